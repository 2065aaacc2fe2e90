/*
 * Tests how the program picks its language and what installing one changes on screen. The first
 * tests give lists of languages, or a child process's environment variables, and compare the name
 * chosen, where an empty name stands for English. The later ones install a language through a
 * ProgramLanguage object and read back texts, layout direction and widget positions. That object's
 * effect covers the whole application, so each test keeps it local and it ends with the test. The
 * executable has two roles: main either runs the suite or, started by the suite itself with one
 * special argument, prints the language chosen at start-up.
 */
#include "app/NumerantApplication.h"
#include "app/ProgramLanguage.h"
#include "ui/BatchTexts.h"
#include "ui/Main.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QListView>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <cstdio>

namespace {

using Environment = QList<QPair<QString, QString>>;

// Passed as the sole argument when the suite starts its own executable again; main compares it
// before QTest sees the command line, so it must not match an option or test name that someone
// would pass alone.
const QString ChosenLanguageMode = QStringLiteral("--chosen-language");

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void chosenFromTheSystemsLanguages_data();
    void chosenFromTheSystemsLanguages();
    void chosenFromTheEnvironment_data();
    void chosenFromTheEnvironment();
    void installsNumerantsAndQtsCatalogues_data();
    void installsNumerantsAndQtsCatalogues();
    void englishCountsHaveTheirSingular_data();
    void englishCountsHaveTheirSingular();
    void germanMainWindowReadsGerman();
    void arabicWindowsRunRightToLeft();
    void englishWindowsKeepTheirPlaces();
};

// The lists are read in order of preference. In the second row "sv-SE" and "sv" have no
// translation, so the search goes on to "fr-FR" and yields "fr".
void TestLanguage::chosenFromTheSystemsLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::addRow("first one") << QStringList{"de", "de-Latn-DE", "de-DE"} << "de";
    QTest::addRow("an untranslated one is passed over")
        << QStringList{"sv-SE", "sv", "fr-FR", "fr"} << "fr";
    QTest::addRow("language of a territory") << QStringList{"de-AT", "de"} << "de";
    QTest::addRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    // A shared language code is not enough: "pt-PT" must give English rather than fall back to
    // pt_BR, and the Traditional Chinese row below must likewise not end at zh_CN.
    QTest::addRow("European Portuguese is not Brazilian")
        << QStringList{"pt-PT", "pt-Latn-PT"} << "";
    QTest::addRow("Simplified Chinese by its script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::addRow("Traditional Chinese is not Simplified")
        << QStringList{"zh-TW", "zh-Hant-TW"} << "";
    QTest::addRow("Arabic of a territory") << QStringList{"ar-EG", "ar"} << "ar";
    // English ends the search although it yields an empty name. If it were passed over like an
    // untranslated language, this row would give "de".
    QTest::addRow("English before a translation") << QStringList{"en-GB", "en", "de"} << "";
    QTest::addRow("C locale") << QStringList{"C"} << "";
    QTest::addRow("none") << QStringList{} << "";
}

void TestLanguage::chosenFromTheSystemsLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(ProgramLanguage::Choose(uiLanguages), chosen);
}

void TestLanguage::chosenFromTheEnvironment_data()
{
    // QSKIP in a data function also keeps the test function that belongs to it from running.
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
        QSKIP("skipped: Windows lists the user's languages in its settings, not the environment");
    }
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("chosen");
    QTest::addRow("LANGUAGE") << Environment{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}} << "de";
    // "sv" is passed over and "pt_BR" comes before "de"; LANG is not reached.
    QTest::addRow("LANGUAGE's list in order")
        << Environment{{"LANGUAGE", "sv:pt_BR:de"}, {"LANG", "sv_SE.UTF-8"}} << "pt_BR";
    QTest::addRow("LANGUAGE with English first")
        << Environment{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}} << "";
    QTest::addRow("LC_MESSAGES before LANG")
        << Environment{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}} << "ja";
    QTest::addRow("LC_ALL before LC_MESSAGES")
        << Environment{{"LC_ALL", "ar_EG.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}} << "ar";
    QTest::addRow("LANG") << Environment{{"LANG", "zh_CN.UTF-8"}} << "zh_CN";
    QTest::addRow("English") << Environment{{"LANG", "en_US.UTF-8"}} << "";
}

// Start-up as the program makes it, in a process of its own with the row's environment.
void TestLanguage::chosenFromTheEnvironment()
{
    QFETCH(Environment, environment);
    QFETCH(QString, chosen);
    // The child keeps the rest of the surrounding environment, which it may need to start at all.
    // The four language variables are taken out first, since a value left from the tester's
    // session could outrank the row's: an outer LC_ALL would hide the LANG of the "LANG" row.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        variables.remove(name);
    }
    for (const auto& [name, value] : environment) {
        variables.insert(name, value);
    }
    QProcess child;
    child.setProcessEnvironment(variables);
    child.start(QCoreApplication::applicationFilePath(), {ChosenLanguageMode});
    // False as well when the child could not be started, so that case fails here and not at the
    // comparison of the output.
    QVERIFY(child.waitForFinished(30000));
    // Checked before the output, because a child that failed without printing would look just like
    // one that chose English.
    QCOMPARE(child.exitCode(), 0);
    // Trimming removes the line end that main prints after the name; for English nothing remains,
    // which equals the empty name expected.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), chosen);
}

void TestLanguage::installsNumerantsAndQtsCatalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    const QList<std::tuple<const char*, const char*, Qt::LayoutDirection>> rows = {
        {"de", "Abbrechen", Qt::LeftToRight},   {"fr", "Annuler", Qt::LeftToRight},
        {"es", "Cancelar", Qt::LeftToRight},    {"it", "Annulla", Qt::LeftToRight},
        {"pt_BR", "Cancelar", Qt::LeftToRight}, {"nl", "Annuleren", Qt::LeftToRight},
        {"pl", "Anuluj", Qt::LeftToRight},      {"ru", "Отмена", Qt::LeftToRight},
        {"ja", "キャンセル", Qt::LeftToRight},  {"zh_CN", "取消", Qt::LeftToRight},
        {"ar", "ألغِ", Qt::RightToLeft}};
    for (const auto& [language, cancel, direction] : rows) {
        // The row's name goes through "%s" because addRow takes a printf format. QString reads the
        // caption's bytes as UTF-8, so this source must stay in that encoding.
        QTest::addRow("%s", language) << language << QString(cancel) << direction;
    }
}

void TestLanguage::installsNumerantsAndQtsCatalogues()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(Qt::LayoutDirection, direction);
    // Numerant's catalogue has to be among the program's resources, so a missing one fails the
    // test, unlike a missing catalogue of Qt's below.
    QVERIFY(QFile::exists(QString(":/translations/numerant_%1.qm").arg(language)));
    {
        ProgramLanguage chosen;
        chosen.Install(language);
        QCOMPARE(chosen.language(), language);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        // The Cancel caption comes from Qt's catalogue, which may be built into the program or lie
        // in Qt's translations directory. With neither, only the caption check is left out, with a
        // warning; name and direction are still tested.
        const bool qtsCatalogue =
            QFile::exists(QString(":/translations/qtbase_%1.qm").arg(language)) ||
            QFile::exists(QString("%1/qtbase_%2.qm")
                              .arg(QLibraryInfo::path(QLibraryInfo::TranslationsPath), language));
        if (qtsCatalogue) {
            QDialogButtonBox buttons(QDialogButtonBox::Cancel);
            QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        } else {
            QWARN("skipped: Qt's own catalogues are not installed (qt6-translations-l10n)");
        }
    }
    // Gone with the object: English, left to right.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The sources say a count in the plural; English's catalogue gives it its singular.
void TestLanguage::englishCountsHaveTheirSingular_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("chosen, as Choose names English") << QString();
    QTest::addRow("by its name") << QString("en");
}

void TestLanguage::englishCountsHaveTheirSingular()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    // Loaded on its own first, so that a missing or empty English catalogue is reported as such
    // and not as a wrong count text further down.
    QVERIFY(catalogue.load(":/translations/numerant_en.qm"));
    QVERIFY(!catalogue.isEmpty());
    ProgramLanguage chosen;
    // German goes in first so that the second Install has something to replace; texts left over
    // from it would show in the counts below.
    chosen.Install("de");
    chosen.Install(language);
    QCOMPARE(chosen.language(), language);
    QCOMPARE(RenamedCountText(1),
             QString("1 file got its new name. Ctrl+Z gives it its old name back."));
    QCOMPARE(RenamedCountText(3),
             QString("3 files got their new names. Ctrl+Z gives them their old names back."));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The main window's captions from Numerant's catalogue, which the program carries (on Windows
// too, where this suite also runs).
void TestLanguage::germanMainWindowReadsGerman()
{
    // Declared before the form, so the language is in place when the form is built and outlives
    // it, locals being destroyed in reverse order.
    ProgramLanguage german;
    german.Install("de");
    TForm1 form;
    const QList<std::pair<const char*, const char*>> captions = {
        {"Rea", "Umbenennen"}, {"SpeedButton3", "Vorschau"}, {"SpeedButton4", "Ordner:"}};
    for (const auto& [name, caption] : captions) {
        auto* control = form.findChild<QAbstractButton*>(name);
        QVERIFY2(control != nullptr, name);
        QCOMPARE(control->text(), QString(caption));
    }
}

// The main window mirrored: the input list on the right, the output list on the left, and a
// label that fits its text keeps its right edge where its left one was designed.
void TestLanguage::arabicWindowsRunRightToLeft()
{
    ProgramLanguage arabic;
    arabic.Install("ar");
    TForm1 form;
    QCOMPARE(form.layoutDirection(), Qt::RightToLeft);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* input = form.findChild<QListView*>("ListBox1");
    auto* output = form.findChild<QListView*>("ListBox2");
    auto* directory = form.findChild<QLabel*>("lblDirectory");
    QVERIFY(input != nullptr && output != nullptr && directory != nullptr);
    // Positions are mapped to the form because a widget's own geometry is relative to its parent,
    // which need not be the form.
    const QRect inputPlace(input->mapTo(&form, QPoint(0, 0)), input->size());
    const QRect outputPlace(output->mapTo(&form, QPoint(0, 0)), output->size());
    // QRect::right() is left + width - 1, so the form's last column is width() - 1. The 31 is the
    // list's distance from the left edge in the left-to-right layout, 16 + 15, now measured from
    // the right.
    QCOMPARE(inputPlace.right(), form.width() - 1 - 31);
    QCOMPARE(outputPlace.left(), 8 + 15);
    const int right = directory->geometry().right();
    QCOMPARE(right, form.width() - 1 - 112);
    // A longer text changes the label's width. Resizing alone would keep the left edge and move
    // the right one, so an unchanged right edge shows that the label grew to the left.
    directory->setText("/home/user/Pictures/Holidays");
    directory->adjustSize();
    QCOMPARE(directory->geometry().right(), right);

    // Enlarged, the lists take the room and every control keeps its distance from its mirrored
    // edge.
    form.resize(910, 605);
    // Retries while events are processed, as the window system may apply a new size only later.
    QTRY_COMPARE(form.width(), 910);
    const QRect inputEnlarged(input->mapTo(&form, QPoint(0, 0)), input->size());
    const QRect outputEnlarged(output->mapTo(&form, QPoint(0, 0)), output->size());
    QCOMPARE(inputEnlarged.right(), form.width() - 1 - 31);
    // The window is now 300 wider than the 610 used below (910 - 610), and this list takes half of
    // that, 150, on top of its 215.
    QCOMPARE(inputEnlarged.width(), 215 + 150);
    QCOMPARE(outputEnlarged.left(), 8 + 15);
    auto* rename = form.findChild<QWidget*>("Rea");
    QVERIFY(rename != nullptr);
    // Mirroring turns the distance from the right edge into the new x: a button 74 wide at 524 in
    // a form 610 wide leaves 12 on its right, so it now starts at 12. The wider window must not
    // change that.
    QCOMPARE(rename->x(), 610 - 524 - 74);
    QCOMPARE(directory->geometry().right(), form.width() - 1 - 112);
}

// Left to right, every control stays where it was designed.
void TestLanguage::englishWindowsKeepTheirPlaces()
{
    TForm1 form;
    auto* input = form.findChild<QListView*>("ListBox1");
    QVERIFY(input != nullptr);
    QCOMPARE(input->mapTo(&form, QPoint(0, 0)), QPoint(16 + 15, 76 + 19));
}

int main(int argc, char** argv)
{
    // Built before the arguments are looked at, since start-up is what chooses the language that
    // the child reports.
    NumerantApplication application(argc, argv);
    // The child of chosenFromTheEnvironment: the language that start-up chose.
    if (argc == 2 && argv[1] == ChosenLanguageMode) {
        // English prints an empty line. The child returns before any test runs, so its output
        // holds nothing but the name.
        std::printf("%s\n", qPrintable(application.language().language()));
        return 0;
    }
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
