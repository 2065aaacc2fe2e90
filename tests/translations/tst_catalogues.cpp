/*
 * Checks the shipped catalogues, the packaging files that must speak the same languages, and the
 * helpers that do the checking. The catalogue and packaging tests run once for each language, with
 * rows that translatedCatalogues makes from the catalogue paths; the language code comes from the
 * file name. The rows for MessageFaults and PseudoText are written out by hand, and the translator
 * test writes a small catalogue of its own into a temporary folder.
 */
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <stdexcept>

#include "Catalogue.h"
#include "PseudoLanguage.h"

namespace {

// One string holds all paths, divided by |, so no path may contain that character.
const QStringList Catalogues = QString(NUMERANT_CATALOGUES).split('|');
// English's: the sources' texts are English, so it holds only the forms of their counts.
const QString PluralsCatalogue = NUMERANT_PLURALS_CATALOGUE;
const QString Packaging = NUMERANT_PACKAGING;

// The names of NSIS's language files.
const QHash<QString, QString> InstallerLanguages = {
    {"de", "German"},          {"fr", "French"},         {"es", "Spanish"}, {"it", "Italian"},
    {"pt_BR", "PortugueseBR"}, {"nl", "Dutch"},          {"pl", "Polish"},  {"ru", "Russian"},
    {"ja", "Japanese"},        {"zh_CN", "SimpChinese"}, {"ar", "Arabic"}};

// Decodes the file as UTF-8 and leaves its line ends as they are, since it is not opened in text
// mode. A missing file throws instead of giving an empty text, which would let comparisons of
// counts succeed with 0 on both sides.
QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return QString::fromUtf8(file.readAll());
}

// The keys of a desktop file's lines, "Name" and "Name[de]" alike, each as often as it occurs.
QStringList DesktopKeys(const QString& path)
{
    QStringList keys;
    for (const QString& line : ReadText(path).split('\n')) {
        if (!line.startsWith('#') && line.contains('=')) {
            // Only the part before the first = is the key, so a value may contain further ones:
            // "Name[de]=a=b" gives "Name[de]". Group headings have no = and are dropped, which
            // means that keys of all groups land in one list.
            keys.append(line.section('=', 0, 0));
        }
    }
    return keys;
}

// "de" from ".../numerant_de.ts".
QString LanguageOfFile(const QString& path)
{
    // Everything after the first underscore counts, so "numerant_pt_BR.ts" gives "pt_BR". The part
    // before the language must therefore have no underscore of its own.
    return QFileInfo(path).completeBaseName().section('_', 1);
}

// Builds an entry without a file, for the rows below. Without a type it counts as finished, so
// that a row shows just the faults of its texts.
CatalogueMessage Message(const QString& source, const QStringList& translations,
                         const QString& type = QString())
{
    CatalogueMessage message;
    message.context = "TForm1";
    message.source = source;
    message.numerus = source.contains("%n");
    message.translations = translations;
    message.type = type;
    return message;
}

} // namespace

// Qt Test stores the values of a column through Qt's meta-type system; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(CatalogueMessage)

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and finds the rows of each by its name with _data
    // added, so the two must be renamed together.
    void everyCatalogueIsCompleteAndSound_data();
    void everyCatalogueIsCompleteAndSound();
    void englishHoldsThePluralFormsOnly();
    void directionEntryFollowsTheLanguage_data() { translatedCatalogues(); }
    void directionEntryFollowsTheLanguage();
    void faultsAreFound_data();
    void faultsAreFound();
    void packagingSpeaksEveryLanguage_data() { translatedCatalogues(); }
    void packagingSpeaksEveryLanguage();

    void pseudoTextIsLongerAndKeepsWhatMatters_data();
    void pseudoTextIsLongerAndKeepsWhatMatters();
    void pseudoTextLooks();
    void pseudoTranslatorAnswersTheCatalogueOnly();

private:
    // Being no slot, this is not run as a test; the _data slots call it.
    static void translatedCatalogues();
};

// The catalogues of the languages that the program is translated into, one row each.
void TestCatalogues::translatedCatalogues()
{
    // The column has to exist before the first row is added. The language names the row, so a
    // failure tells which catalogue it concerns.
    QTest::addColumn<QString>("path");
    for (const QString& path : Catalogues) {
        QTest::addRow("%s", qPrintable(LanguageOfFile(path))) << path;
    }
}

void TestCatalogues::everyCatalogueIsCompleteAndSound_data()
{
    // This call also adds the path column that the English row below relies on.
    translatedCatalogues();
    QTest::addRow("%s", qPrintable(LanguageOfFile(PluralsCatalogue))) << PluralsCatalogue;
}

void TestCatalogues::everyCatalogueIsCompleteAndSound()
{
    QFETCH(QString, path);
    const Catalogue catalogue = ReadCatalogue(path);
    // The packaging test goes by the file name and Qt's direction by the attribute, so the two
    // must agree to the letter.
    QCOMPARE(catalogue.language, LanguageOfFile(path));
    // Without an entry the loop below would find no fault, and an empty catalogue would pass.
    QVERIFY(!catalogue.messages.empty());
    // The faults of all entries are gathered before the check, so that one run lists everything a
    // translator has to mend.
    QStringList faults;
    for (const CatalogueMessage& message : catalogue.messages) {
        for (const QString& fault : MessageFaults(message)) {
            faults.append(QString("%1 \"%2\": %3").arg(message.context, message.source, fault));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// English's catalogue gives each count its singular, and its plural is the source itself.
void TestCatalogues::englishHoldsThePluralFormsOnly()
{
    const Catalogue catalogue = ReadCatalogue(PluralsCatalogue);
    for (const CatalogueMessage& message : catalogue.messages) {
        QVERIFY2(message.numerus, qPrintable(message.source));
        // The size is checked first because last() needs a list that is not empty; the singular
        // comes first, the plural second.
        QVERIFY2(message.translations.size() == 2, qPrintable(message.source));
        QCOMPARE(message.translations.last(), message.source);
    }
}

// Qt takes the windows' direction from this entry.
void TestCatalogues::directionEntryFollowsTheLanguage()
{
    QFETCH(QString, path);
    const Catalogue catalogue = ReadCatalogue(path);
    const auto entry =
        std::find_if(catalogue.messages.begin(), catalogue.messages.end(), [](const auto& m) {
            return m.context == "QGuiApplication" && m.source == "QT_LAYOUT_DIRECTION";
        });
    // The entry must be found before it is dereferenced below.
    QVERIFY(entry != catalogue.messages.end());
    // The expected value comes from Qt's own locale data: "ar" is written right to left and needs
    // "RTL", "de" needs "LTR". The entry must hold exactly this one form.
    const bool rightToLeft = QLocale(catalogue.language).textDirection() == Qt::RightToLeft;
    QCOMPARE(entry->translations, QStringList(rightToLeft ? "RTL" : "LTR"));
}

// The desktop entries, the AppStream data and the installer: each text once in every language.
void TestCatalogues::packagingSpeaksEveryLanguage()
{
    QFETCH(QString, path);
    const QString language = LanguageOfFile(path);
    const QList<QPair<QString, QStringList>> desktopFiles = {
        {"com.example.numerant.desktop", {"GenericName", "Comment", "Keywords"}},
        {"numerant-servicemenu.desktop", {"Name"}},
        {"numerant.nemo_action", {"Name", "Comment"}}};
    for (const auto& [file, keys] : desktopFiles) {
        const QStringList found = DesktopKeys(Packaging + "/" + file);
        for (const QString& key : keys) {
            // Equal counts, not mere presence: a file with two Name lines needs two Name[de] lines
            // as well. Whole keys are compared, so GenericName does not count as Name.
            QVERIFY2(found.count(QString("%1[%2]").arg(key, language)) == found.count(key),
                     qPrintable(QString("%1: %2[%3]").arg(file, key, language)));
        }
    }

    const QString metainfo = ReadText(Packaging + "/com.example.numerant.metainfo.xml");
    for (const char* element : {"summary", "p", "li"}) {
        // This compares plain text, not parsed XML: a translated element must be written exactly
        // as <p xml:lang="de">, with no other attribute, and an English one as <p>.
        QVERIFY2(metainfo.count(QString("<%1 xml:lang=\"%2\">").arg(element, language)) ==
                     metainfo.count(QString("<%1>").arg(element)),
                 qPrintable(QString("AppStream <%1> in %2").arg(element, language)));
    }

    const QString installer = ReadText(Packaging + "/windows/languages.nsh");
    // A new language needs its entry in InstallerLanguages first; otherwise value() would give an
    // empty name and the checks below would search for the wrong text.
    QVERIFY(InstallerLanguages.contains(language));
    const QString nsisName = InstallerLanguages.value(language);
    QVERIFY(installer.contains(QString("!insertmacro MUI_LANGUAGE \"%1\"").arg(nsisName)));
    // The English lines serve as the list of texts. The multiline option lets ^ match at the start
    // of each line, not just at the start of the file.
    const QRegularExpression englishText("^LangString (\\w+) \\$\\{LANG_ENGLISH\\}",
                                         QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& text : englishText.globalMatch(installer)) {
        // The constant is the language's name in capitals, so for pt_BR the text must follow
        // ${LANG_PORTUGUESEBR}. Single spaces and the opening quote are part of the match.
        QVERIFY2(
            installer.contains(
                QString("LangString %1 ${LANG_%2} \"").arg(text.captured(1), nsisName.toUpper())),
            qPrintable(text.captured(1)));
    }
}

void TestCatalogues::faultsAreFound_data()
{
    // Each row pairs an entry with the number of faults expected, 0 for a sound one.
    QTest::addColumn<CatalogueMessage>("message");
    QTest::addColumn<int>("faults");
    QTest::addRow("sound") << Message("Stopped at \"%1\", to be renamed \"%2\".",
                                      {"Angehalten bei „%1“, umzubenennen in „%2“."})
                           << 0;
    QTest::addRow("placeholders in another order") << Message("%1 of %2", {"%2 の %1"}) << 0;
    QTest::addRow("a localised placeholder is the same")
        << Message("%1 files", {"%L1 Dateien"}) << 0;
    // Two faults: one for the type, one for the empty form.
    QTest::addRow("unfinished") << Message("Rename", {""}, "unfinished") << 2;
    QTest::addRow("vanished") << Message("Rename", {"Umbenennen"}, "vanished") << 1;
    QTest::addRow("no translation") << Message("Rename", {}) << 1;
    QTest::addRow("placeholder lost") << Message("%1 already exists.", {"Existiert schon."}) << 1;
    // Duplicates count: the form gives %1 twice, the source once.
    QTest::addRow("placeholder twice") << Message("%1 files", {"%1 Dateien (%1)"}) << 1;
    QTest::addRow("another placeholder") << Message("%1 files", {"%2 Dateien"}) << 1;
    // Each form is judged by itself, so the first passes and only the second is reported.
    QTest::addRow("count lost in one plural form")
        << Message("%n files got their new names.",
                   {"%n Datei hat ihren neuen Namen.", "Die Dateien haben ihre neuen Namen."})
        << 1;
    QTest::addRow("empty plural form") << Message("%n files", {"%n Datei", ""}) << 1;
    QTest::addRow("accelerator kept") << Message("&Rename", {"&Umbenennen"}) << 0;
    // The accelerator may stand anywhere and on another letter; only whether there is one is
    // compared.
    QTest::addRow("accelerator in brackets, as in Japanese")
        << Message("&Rename", {"名前の変更(&R)"}) << 0;
    QTest::addRow("accelerator lost") << Message("&Rename", {"Umbenennen"}) << 1;
    QTest::addRow("accelerator added") << Message("Rename", {"&Umbenennen"}) << 1;
    QTest::addRow("a doubled & is no accelerator")
        << Message("Drag && drop", {"Ziehen und ablegen"}) << 0;
    QTest::addRow("an entity is no accelerator")
        << Message("<a href=\"x\">Web&nbsp;page</a>", {"<a href=\"x\">Webseite</a>"}) << 0;
}

void TestCatalogues::faultsAreFound()
{
    QFETCH(CatalogueMessage, message);
    QFETCH(int, faults);
    const QStringList found = MessageFaults(message);
    // Only the number is compared, so the wording of a fault can change freely; the texts found
    // are printed when the number differs.
    QVERIFY2(found.size() == faults, qPrintable(found.join('\n')));
}

void TestCatalogues::pseudoTextIsLongerAndKeepsWhatMatters_data()
{
    QTest::addColumn<QString>("source");
    // None of these sources has a tag: the test below would take a tag's letters for plain ones
    // left unaccented. Tags are covered in pseudoTextLooks.
    for (const char* source :
         {"Rename", "OK", "Click to choose affected extensions", "&Rename", "Drag && drop",
          "%1 already exists in this folder: the rename would stop here, %2.",
          "%n files got their new names.", "%L1 of %L2", "%1", "e.g.", "Undo last rename",
          "Enter the number at which files should start being numbered [0-32767]"}) {
        // The source goes in as an argument, not as the format, because its % signs would be read
        // as conversions.
        QTest::addRow("%s", source) << QString(source);
    }
}

void TestCatalogues::pseudoTextIsLongerAndKeepsWhatMatters()
{
    QFETCH(QString, source);
    const QString pseudo = PseudoText(source);
    // The pseudo-text is judged as if it were a translation, so it must keep the placeholders and
    // the accelerator of its source.
    QVERIFY2(MessageFaults(Message(source, {pseudo})).isEmpty(),
             qPrintable(MessageFaults(Message(source, {pseudo})).join('\n')));
    QString shownSource = source;
    // Both texts are reduced to what a window shows. Doubled ampersands become single first; the
    // one in "Drag & drop" then stays, as a space follows it, while the one of "&Rename" goes.
    shownSource.replace("&&", "&");
    shownSource.remove(QRegularExpression("&(?=\\S)"));
    QString shown = pseudo;
    shown.replace("&&", "&");
    shown.remove(QRegularExpression("&(?=\\S)"));
    // At least 1.4 times as long, in whole numbers: "Rename" needs 6 * 7 = 42 and its 11
    // characters give 55.
    QVERIFY2(shown.size() * 5 >= shownSource.size() * 7, qPrintable(pseudo));
    // No plain letter is left outside a placeholder.
    QString letters = pseudo;
    // Placeholders go first, since their n and L are plain letters that have to stay.
    letters.remove(QRegularExpression("%L?[1-9n]"));
    QVERIFY2(!letters.contains(QRegularExpression("[A-Za-z]")), qPrintable(pseudo));
}

void TestCatalogues::pseudoTextLooks()
{
    QCOMPARE(PseudoText("Rename"), QString("[ŔéñáɱéŔéñ]"));
    // The & stands outside the word, so Yes has 3 letters and gains (6 + 4) / 5 = 2.
    QCOMPARE(PseudoText("&Yes"), QString("[&ÝéšÝé]"));
    // Two characters call for 3, and the brackets already make it 4, so no ~ is added.
    QCOMPARE(PseudoText("%1"), QString("[%1]"));
    QCOMPARE(PseudoText("%1 / %2"), QString("[%1 / %2~]"));
    // Tags and entities stay as they are; only the text between them changes.
    QCOMPARE(PseudoText("<a href=\"x\">Web&nbsp;page</a>"),
             QString("[<a href=\"x\">ŴéƀŴé&nbsp;þáĝéþá</a>]"));
    QCOMPARE(PseudoText(QString()), QString());
}

void TestCatalogues::pseudoTranslatorAnswersTheCatalogueOnly()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("numerant_xx.ts");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation><numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
)");
    // Closing writes out what is still buffered; the translator opens the same path next and must
    // find the whole file.
    file.close();

    PseudoTranslator pseudo(path);
    // Qt keeps just the pointer, so pseudo has to outlive its time as an installed translator.
    QVERIFY(QCoreApplication::installTranslator(&pseudo));
    QCOMPARE(QCoreApplication::translate("TForm1", "Rename"), PseudoText("Rename"));
    // Qt puts the count in place of %n after the translator has answered, which works only because
    // PseudoText keeps %n; the expected text gets the same replacement.
    QCOMPARE(QCoreApplication::translate("TForm1", "%n files got their new names.", nullptr, 3),
             PseudoText("%n files got their new names.").replace("%n", "3"));
    // Not in the catalogue: left as it is, so that a text missing from the catalogues shows.
    QCOMPARE(QCoreApplication::translate("TForm1", "Preview"), QString("Preview"));
    // The file has this entry, but the constructor skips it, so the key itself comes back.
    QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
             QString("QT_LAYOUT_DIRECTION"));
    QCoreApplication::removeTranslator(&pseudo);

    // ReadCatalogue's exception leaves the constructor unchanged when the file does not exist.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, PseudoTranslator(folder.filePath("none.ts")));
}

// Supplies main with the application object that installing a translator requires.
QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
