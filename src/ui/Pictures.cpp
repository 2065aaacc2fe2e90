#include "ui/Pictures.h"

#include <QString>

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

QPixmap Picture(const char* name)
{
    registerPictures();
    return QPixmap(QStringLiteral(":/pictures/%1.xpm").arg(QLatin1String(name)));
}

QIcon ProgramIcon()
{
    return QIcon(Picture("numerant"));
}
