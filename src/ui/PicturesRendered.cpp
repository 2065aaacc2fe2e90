#include "ui/Pictures.h"

#include <QImage>
#include <QString>

#include <cmath>

// Q_INIT_RESOURCE may not stand inside a namespace; the resources live in a static library,
// whose automatic registration the linker may drop, so they are registered before first use.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

QString RenderedPath(const char* name, qreal ratio, bool dark)
{
    return QStringLiteral(":/pictures/%1%2@%3x.png")
        .arg(QLatin1String(name), dark ? QStringLiteral("-dark") : QString())
        .arg(ratio);
}

// The drawing at exactly ratio, or a null image when none was rendered at it.
QImage Rendered(const char* name, qreal ratio, bool dark)
{
    registerPictures();
    return QImage(RenderedPath(name, ratio, dark));
}

} // namespace

QPixmap Picture(const char* name, qreal devicePixelRatio, bool dark)
{
    // The smallest drawing at least as fine as the screen, so that scaling only ever reduces.
    qreal source = PictureRatios[std::size(PictureRatios) - 1];
    for (const qreal ratio : PictureRatios) {
        if (ratio >= devicePixelRatio) {
            source = ratio;
            break;
        }
    }
    QImage image = Rendered(name, source, dark);
    if (image.isNull()) {
        return QPixmap();
    }
    if (source != devicePixelRatio) {
        const QImage designSize = Rendered(name, 1.0, dark);
        image = image.scaled(std::lround(designSize.width() * devicePixelRatio),
                             std::lround(designSize.height() * devicePixelRatio),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QIcon PictureIcon(const char* name, bool dark)
{
    // Each drawing stands for its own pixel size; the icon picks the one that fits the size
    // and scale asked for.
    QIcon icon;
    for (const qreal ratio : PictureRatios) {
        const QImage image = Rendered(name, ratio, dark);
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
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
