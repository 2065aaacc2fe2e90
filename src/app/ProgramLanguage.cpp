#include "app/ProgramLanguage.h"

#include "ui/FittedTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

const QString Catalogues = QStringLiteral(":/translations");

QString CataloguePath(const QString& folder, const QString& name, const QString& language)
{
    return QStringLiteral("%1/%2_%3.qm").arg(folder, name, language);
}

// The names a tag's catalogue may have, most particular first: "pt_BR" and "pt" for "pt-BR",
// and for a bare language the name of its likely territory ("zh" is read as "zh_CN").
QStringList CatalogueNames(const QLocale& locale)
{
    return {locale.name(), QLocale::languageToCode(locale.language())};
}

// Qt reads the direction from this entry of the catalogues when they change, unless it was set
// explicitly; it is set here, so that it holds before any window exists. A console command runs
// in a plain QCoreApplication, which has no direction: QGuiApplication's setter would take it
// for a QGuiApplication.
void FollowDirection()
{
    if (QCoreApplication::instance() != nullptr &&
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    //: "RTL" for a language written from right to left, "LTR" otherwise (not shown).
    const bool rightToLeft =
        QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == u"RTL";
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

} // namespace

ProgramLanguage::~ProgramLanguage()
{
    Uninstall();
    FollowDirection();
}

QString ProgramLanguage::Choose(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        const QLocale locale(tag);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
            return QString();
        }
        for (const QString& name : CatalogueNames(locale)) {
            if (QFile::exists(CataloguePath(Catalogues, "numerant", name))) {
                return name;
            }
        }
    }
    return QString();
}

void ProgramLanguage::Install(const QString& language)
{
    Uninstall();
    language_ = language;
    // English's catalogue gives the counts their singular; the sources say them in the plural.
    const bool english = language.isEmpty() || language == u"en";
    if (numerant_.load(CataloguePath(Catalogues, "numerant", english ? "en" : language))) {
        QCoreApplication::installTranslator(&numerant_);
    }
    if (!english) {
        // Embedded where the program carries them (Windows), else from Qt's own folder; without
        // them Qt's texts stay English.
        for (const QString& folder :
             {Catalogues, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
            const QString path = CataloguePath(folder, "qtbase", language);
            if (QFile::exists(path) && qt_.load(path)) {
                QCoreApplication::installTranslator(&qt_);
                break;
            }
        }
    }
    FittedTexts::SetTranslated(!english);
    FollowDirection();
}

void ProgramLanguage::Uninstall()
{
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&numerant_);
    }
    language_.clear();
    FittedTexts::SetTranslated(false);
}
