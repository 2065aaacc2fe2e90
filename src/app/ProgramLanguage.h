#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The language of the program's texts: Numerant's own catalogue, embedded in the program, and
// Qt's (the standard buttons, the folder browser), embedded too or from Qt's translations folder,
// installed into the running application as long as this object lives.
class ProgramLanguage {
public:
    ProgramLanguage() = default;
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // The catalogue's name ("de", "pt_BR") of the first of uiLanguages (BCP 47 tags, most
    // preferred first, as QLocale::uiLanguages() lists them) that Numerant is translated into;
    // empty for English, the sources' own, where English comes first or none is translated.
    static QString Choose(const QStringList& uiLanguages);

    // Replaces the installed catalogues with those of language, a name that Choose gave (empty:
    // English, whose catalogue holds only the plural forms of the counts), and sets the
    // application's layout direction from them.
    void Install(const QString& language);

    QString language() const { return language_; }

private:
    void Uninstall();

    QTranslator numerant_;
    QTranslator qt_;
    QString language_;
};
