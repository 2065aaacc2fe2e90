#include "ui/Pictures.h"

#include <QFile>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

// Q_INIT_RESOURCE may not stand inside a namespace; the resources live in a static library,
// whose automatic registration the linker may drop, so they are registered before first use.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(numerant);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

// The navy arrow and its outline have a contrast of about 1.2:1 against a dark grey window;
// these blues have more than 4.5:1 there.
QByteArray ForDarkPalette(QByteArray svg)
{
    return svg.replace("#1030a0", "#8ab4ff").replace("#000060", "#d0e0ff");
}

} // namespace

namespace {

// The named picture's drawing, parsed once for as many sizes as are drawn from it; not valid
// when there is no such picture.
std::unique_ptr<QSvgRenderer> Drawing(const char* name, bool dark)
{
    registerPictures();
    QFile source(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)));
    if (!source.open(QIODevice::ReadOnly)) {
        return std::make_unique<QSvgRenderer>();
    }
    const QByteArray svg = source.readAll();
    return std::make_unique<QSvgRenderer>(dark ? ForDarkPalette(svg) : svg);
}

QPixmap Drawn(QSvgRenderer& drawing, qreal devicePixelRatio)
{
    if (!drawing.isValid()) {
        return QPixmap();
    }
    const QSize size = drawing.defaultSize();
    QPixmap picture(std::lround(size.width() * devicePixelRatio),
                    std::lround(size.height() * devicePixelRatio));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

} // namespace

QPixmap Picture(const char* name, qreal devicePixelRatio, bool dark)
{
    return Drawn(*Drawing(name, dark), devicePixelRatio);
}

QIcon PictureIcon(const char* name, bool dark)
{
    // Each drawing stands for its own pixel size; the icon picks the one that fits the size
    // and scale asked for.
    const std::unique_ptr<QSvgRenderer> drawing = Drawing(name, dark);
    QIcon icon;
    for (const qreal ratio : PictureRatios) {
        QPixmap picture = Drawn(*drawing, ratio);
        picture.setDevicePixelRatio(1.0);
        icon.addPixmap(picture);
    }
    return icon;
}

QIcon ProgramIcon()
{
    return PictureIcon("numerant");
}

bool IsDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}
