/*
 * Takes the separator from Qt's default locale, which QLocale::setDefault can replace.
 */
#include "platform/qt/UserLocale.h"

#include <QLocale>

std::string UserDecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}
