// Build-time tool: draws the program's pictures at each scale of an icon, in the light and the
// dark palette, as PNG images with a Qt resource file that lists them, for a build of the
// program without Qt SVG (PicturesRendered.cpp).
//
//   numerant_picture_renderer <output directory>
//
// Writes <dir>/<name>[-dark]@<ratio>x.png and <dir>/pictures.qrc.

#include "ui/Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    // QPixmap needs an application, and none of its windows.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    QString resources = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
                                       "<qresource prefix=\"/pictures\">\n");
    for (const char* name : PictureNames) {
        for (const bool dark : {false, true}) {
            for (const qreal ratio : PictureRatios) {
                const QString file =
                    QStringLiteral("%1%2@%3x.png")
                        .arg(QLatin1String(name), dark ? QStringLiteral("-dark") : QString())
                        .arg(ratio);
                const QPixmap picture = Picture(name, ratio, dark);
                if (picture.isNull() || !picture.save(output.filePath(file), "PNG")) {
                    std::fprintf(stderr, "cannot draw %s\n", qPrintable(file));
                    return 1;
                }
                resources += QStringLiteral("    <file>%1</file>\n").arg(file);
            }
        }
    }
    resources += QStringLiteral("</qresource>\n</RCC>\n");
    QFile list(output.filePath(QStringLiteral("pictures.qrc")));
    if (!list.open(QIODevice::WriteOnly) || list.write(resources.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write pictures.qrc\n");
        return 1;
    }
    return 0;
}
