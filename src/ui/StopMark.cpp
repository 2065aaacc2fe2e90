#include "ui/StopMark.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// A little above the 4.5:1 asked of text, so that rounding to 8-bit channels never falls short.
constexpr double TextContrast = 4.6;

double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The red of full saturation whose lightness is nearest to the designed red's (0.5) and that
// reads on background: darker on a light background, lighter on a dark one.
QColor ReadableRed(const QColor& background)
{
    const bool darkBackground = RelativeLuminance(background) < 0.18;
    const double step = darkBackground ? 0.01 : -0.01;
    QColor red = QColor::fromHslF(0, 1, 0.5);
    for (double lightness = 0.5; lightness >= 0 && lightness <= 1; lightness += step) {
        red = QColor::fromHslF(0, 1, static_cast<float>(lightness));
        if (ContrastRatio(red, background) >= TextContrast) {
            break;
        }
    }
    return red;
}

// An octagon in colour with a bar across it in the background's colour, drawn at size pixels.
QPixmap StopSign(int size, const QColor& colour, const QColor& background)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = size / (1 + std::sqrt(2.0));
    const double corner = (size - side) / 2;
    QPainterPath octagon;
    octagon.moveTo(corner, 0);
    octagon.lineTo(corner + side, 0);
    octagon.lineTo(size, corner);
    octagon.lineTo(size, corner + side);
    octagon.lineTo(corner + side, size);
    octagon.lineTo(corner, size);
    octagon.lineTo(0, corner + side);
    octagon.lineTo(0, corner);
    octagon.closeSubpath();
    painter.fillPath(octagon, colour);
    const double bar = std::max(1.0, size / 5.0);
    painter.fillRect(QRectF(size * 0.2, (size - bar) / 2, size * 0.6, bar), background);
    return picture;
}

} // namespace

double ContrastRatio(const QColor& one, const QColor& other)
{
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

StopMark StopMarkFor(const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Active, QPalette::Base);
    StopMark mark;
    mark.colour = ReadableRed(background);
    // The sizes of the list's icon at the usual screen scales.
    for (const int size : {11, 22, 33, 44}) {
        mark.sign.addPixmap(StopSign(size, mark.colour, background));
    }
    return mark;
}
