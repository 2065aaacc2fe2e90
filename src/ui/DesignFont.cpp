/*
 * Builds a font sized in pixels, so point-size scaling does not affect it.
 */
#include "ui/DesignFont.h"

#include <QStringList>

QFont DesignFont()
{
    QFont font;
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setPixelSize(11);
    return font;
}
