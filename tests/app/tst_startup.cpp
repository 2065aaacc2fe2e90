/*
 * Checks start-up and error reporting from the outside: the tests build the real windows or call
 * the error box functions, then read what MessageBox recorded instead of a person seeing it. The
 * init step runs before each test function and data row; it empties that record and points the
 * user settings at a temporary directory, so box counts start from zero and no real settings are
 * touched. Locale, settings path and current directory belong to the whole process, so a test that
 * changes one puts it back or relies on init to do so.
 */
#include "app/ErrorBox.h"
#include "app/Startup.h"
#include "engine/Errors.h"
#include "ui/MessageBox.h"
#include "ui/NameListModel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "../ui/WindowTestSupport.h"

namespace {

const QString Organisation = "Varnholme Software";
// Both names select the settings store, so they have to equal what the program itself uses;
// otherwise storedVersionMark() would look into another store and find nothing.
const QString Application = "Numerant";

// Opens the store afresh on each call, because QSettings::setPath affects only objects created
// after it. A mark that was never written comes back as an invalid QVariant.
QVariant storedVersionMark()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Application)
        .value("LastRunVersion");
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The path is set again each time because versionMark and the refused-mark test point it at
    // directories of their own, which are gone once those tests return.
    void init()
    {
        resetMessageBoxes();
        QVERIFY(store_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store_.path());
    }

    void applicationTitle();
    void errorBoxText_data();
    void errorBoxText();
    void errorBoxLooksAsAStopBox();
    void errorBoxSaysWhatBecameOfTheBatch();
    void runGuardedGoesOn();

    void versionMark_data();
    void versionMark();
    void refusedVersionMarkIsReportedAndStartUpGoesOn();
    void failingHandlerReachesTheErrorBox();
    void startDirectoryIsChosenAsTheBrowserWould_data();
    void startDirectoryIsChosenAsTheBrowserWould();
    void directoryNameThatIsNoUtf8ReachesTheReader();

private:
    // One directory serves the whole run, so what one test stores is still there for the next; a
    // test that needs an empty store has to make its own.
    QTemporaryDir store_;
};

// Nothing here sets these properties: they must be in place before the first test function runs.
void TestStartup::applicationTitle()
{
    QCOMPARE(QApplication::applicationName(), Application);
    QCOMPARE(QApplication::applicationDisplayName(), Application);
    QCOMPARE(QApplication::organizationName(), Organisation);
    QVERIFY(!QApplication::windowIcon().isNull());
}

// The rows pin one rule: a full stop is added when the last byte sorts after "." (0x2E). "/" is
// 0x2F and gains one, while "-" is 0x2D and does not; these two are the neighbours on either side
// of the limit.
void TestStartup::errorBoxText_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");

    QTest::addRow("letter gains a full stop")
        << QByteArray("File not found") << QByteArray("File not found.");
    QTest::addRow("long text gains one")
        << QByteArray("Format string too long") << QByteArray("Format string too long.");
    QTest::addRow("digit gains one") << QByteArray("I/O error 1") << QByteArray("I/O error 1.");
    QTest::addRow("slash sorts after the stop") << QByteArray("a/") << QByteArray("a/.");
    QTest::addRow("apostrophe") << QByteArray("Failed to set data for 'x'")
                                << QByteArray("Failed to set data for 'x'");
    QTest::addRow("full stop") << QByteArray("a.") << QByteArray("a.");
    QTest::addRow("closing parenthesis") << QByteArray("(a)") << QByteArray("(a)");
    QTest::addRow("space") << QByteArray("a ") << QByteArray("a ");
    QTest::addRow("hyphen") << QByteArray("a-") << QByteArray("a-");
    QTest::addRow("empty") << QByteArray() << QByteArray();
    // A byte above 127 compares as unsigned: it sorts after the stop.
    QTest::addRow("non-ASCII last character")
        << QByteArray("caf\xc3\xa9") << QByteArray("caf\xc3\xa9.");
}

void TestStartup::errorBoxText()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(ErrorBoxText(message.toStdString())), shown);
}

// a renumbering that failed and took its files back said only which move failed
void TestStartup::errorBoxSaysWhatBecameOfTheBatch()
{
    EInOutError failure(ErrorCode::DiskFull, "a.jpg", "p1.jpg", "");
    failure.setAftermath(
        UserText::Verbatim("Nothing was renamed: every file of the batch has its old name again."));
    // The aftermath follows on a line of its own, after the sentence that names the old and the
    // new name.
    QCOMPARE(ErrorBoxDetails(failure),
             "Stopped at \"a.jpg\", to be renamed \"p1.jpg\".\nNothing was renamed: every file of "
             "the batch has its old name again.");
}

void TestStartup::errorBoxLooksAsAStopBox()
{
    ShowErrorBox("File not found");
    QCOMPARE(MessageBox::shown().size(), 1);
    const MessageBox::Shown& box = MessageBox::shown().first();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.caption, Application);
    QCOMPARE(box.text, "File not found.");
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestStartup::runGuardedGoesOn()
{
    bool after = false;
    RunGuarded([&] {
        throw EInOutError(ErrorCode::AccessDenied);
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(MessageBox::shown().size(), 1);
    // The expected text is built with the same functions, so a change of wording does not break
    // this test; it checks only that the thrown code reaches the box.
    QCOMPARE(
        MessageBox::shown().first().text,
        QString::fromStdString(ErrorBoxText(InOutErrorText(ErrorCode::AccessDenied).English())));
}

// The mark is text in the notation of the default locale, hence "1,01" for German. An invalid
// "before" means that nothing is stored beforehand.
void TestStartup::versionMark_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QString>("written");

    QTest::addRow("full stop, first run") << QLocale::c() << QVariant() << "1.01";
    QTest::addRow("decimal comma")
        << QLocale(QLocale::German, QLocale::Germany) << QVariant() << "1,01";
    QTest::addRow("replaces another value") << QLocale::c() << QVariant(42) << "1.01";
}

void TestStartup::versionMark()
{
    QFETCH(QLocale, locale);
    QFETCH(QVariant, before);
    QFETCH(QString, written);

    // A store for each row: in the shared one, a mark left by an earlier start-up could pass for
    // the one this row expects.
    QTemporaryDir store;
    QVERIFY(store.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.path());
    if (before.isValid()) {
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // out before start-up opens the store.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Application)
            .setValue("LastRunVersion", before);
    }
    // A default-constructed QLocale takes the current default, so it has to be made before the
    // next line replaces that.
    const QLocale previous;
    QLocale::setDefault(locale);
    const ProgramWindows windows = CreateProgramWindows();
    // Restored before the first comparison, since a failing QCOMPARE returns at once and would
    // leave the changed locale to the later tests.
    QLocale::setDefault(previous);

    QCOMPARE(storedVersionMark(), QVariant(written));
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestStartup::refusedVersionMarkIsReportedAndStartUpGoesOn()
{
#ifdef Q_OS_WIN
    QSKIP("skipped: the version mark is a registry value on Windows, whose store cannot be made "
          "to refuse it here");
#endif
    // A store below a regular file cannot be created, not even by root.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QFile blocker(scratch.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       scratch.filePath("blocker/settings"));

    const ProgramWindows windows = CreateProgramWindows();
    QCOMPARE(MessageBox::shown().size(), 1);
    const MessageBox::Shown& box = MessageBox::shown().first();
    // The message ends in an apostrophe, which sorts before the full stop, so none is added.
    QCOMPARE(box.text, "Failed to set data for 'LastRunVersion'");
    QCOMPARE(box.caption, Application);
    QCOMPARE(box.icon, QMessageBox::Critical);
    // Reported before the main window shows; then start-up completes.
    QVERIFY(windows.Form1 != nullptr);
    QVERIFY(!windows.Form1->isVisible());
    QVERIFY(windows.Form2 != nullptr);
    QVERIFY(windows.AboutBox != nullptr);
    windows.Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.Form1.get()));
}

void TestStartup::failingHandlerReachesTheErrorBox()
{
    const ProgramWindows windows = CreateProgramWindows();
    windows.Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.Form1.get()));
    auto* digits = windows.Form1->findChild<QLineEdit*>("Edit3");
    QVERIFY(digits != nullptr);
    // Drops whatever start-up reported, so that the count below covers the typing alone.
    resetMessageBoxes();
    MessageBox::setNextAnswer(QMessageBox::Ok);

    // With the old text selected, the first key replaces it. The field then holds "a", "ab" and
    // "abc" in turn, none of them a number, which makes three boxes, the last one quoting "abc".
    digits->selectAll();
    QTest::keyClicks(digits, "abc");
    QCOMPARE(MessageBox::shown().size(), 3);
    QCOMPARE(MessageBox::shown().last().text, "'abc' is not a valid integer value.");
    QCOMPARE(MessageBox::shown().last().caption, Application);
    QCOMPARE(digits->text(), "abc");
    QVERIFY(windows.Form1->isVisible());
}

// "@" stands for the temporary root, which does not exist yet when the rows are made. An empty
// "box" means that the folder is created and has to open without a report.
void TestStartup::startDirectoryIsChosenAsTheBrowserWould_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("box");
    QTest::addRow("relative, trailing separator") << "photos/"
                                                  << "photos" << QString();
    QTest::addRow("absolute, with dots") << "@/photos/../photos/."
                                         << "photos" << QString();
    // through the ANSI code page on Windows they named no folder: "File not found"
    QTest::addRow("CJK and accents") << "@/\u590F \u00E9t\u00E9"
                                     << "\u590F \u00E9t\u00E9" << QString();
    QTest::addRow("diaeresis") << "No\u00EBl"
                               << "No\u00EBl" << QString();
    QTest::addRow("missing") << "gone"
                             << "gone"
                             << "File not found.";
}

// As if the folder browser had answered with the folder: label and listing, the current directory
// left where it was; a folder that cannot be read is reported in the error box, as a failed
// choice is.
void TestStartup::startDirectoryIsChosenAsTheBrowserWould()
{
    QFETCH(QString, argument);
    QFETCH(QString, chosen);
    QFETCH(QString, box);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    if (box.isEmpty()) {
        QVERIFY(QDir(root.path()).mkpath(chosen));
        createFile(bytes(root.path() + "/" + chosen), "a.jpg");
    }
    const QString start = QDir::currentPath();
    // Relative arguments such as "photos/" are resolved against the current directory, so it has
    // to be the root during the call.
    QDir::setCurrent(root.path());
    TForm1 form;
    ChooseStartDirectory(form, bytes(argument.replace("@", root.path())));
    // Read before the old directory is restored, as it shows whether the call moved it. The
    // restore comes ahead of the comparisons, which may return early, and before the root is
    // deleted.
    const QString current = QDir::currentPath();
    QDir::setCurrent(start);

    // Holds for the missing folder too: the label shows the chosen path even though the error box
    // appears.
    QCOMPARE(form.lblDirectory->text(), QDir::toNativeSeparators(root.path() + "/" + chosen));
    if (box.isEmpty()) {
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(form.ListBox1Items->names(), NameList({"a.jpg"}));
        // The canonical path is compared because the temporary directory may be reached through a
        // symbolic link, which the system's current directory does not show.
        QCOMPARE(current, QDir(root.path()).canonicalPath());
    } else {
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, box);
    }
}

// a directory named by bytes that are no UTF-8, as given on the command line or read back from
// the undo's journal: decoded to text and back it would name another, missing directory
void TestStartup::directoryNameThatIsNoUtf8ReachesTheReader()
{
#ifdef Q_OS_WIN
    QSKIP("skipped: Windows names are UTF-16 text; no name holds bytes that are no UTF-8");
#else
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, so the name is kept in a std::string
    // and the directory is made with mkdir rather than through QString.
    const std::string directory = bytes(root.path()) + "/scans\xFF\xFE";
    QVERIFY(::mkdir(directory.c_str(), 0700) == 0);
    createFile(directory, "a.jpg");
    const QString start = QDir::currentPath();
    TForm1 fromCommandLine;
    // The "/." suffix makes the path go through the same tidying as in the rows above, here
    // without a loss of bytes.
    ChooseStartDirectory(fromCommandLine, directory + "/.");
    QDir::setCurrent(start);
    TForm1 fromJournal;
    // The second way in: the path is handed to the form's folder directly, without
    // ChooseStartDirectory.
    fromJournal.Files.OpenDirectory(directory);
    QDir::setCurrent(start);

    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(fromCommandLine.ListBox1Items->names(), NameList({"a.jpg"}));
    QCOMPARE(fromJournal.ListBox1Items->names(), NameList({"a.jpg"}));
#endif
}

NUMERANT_TEST_MAIN(TestStartup)

#include "tst_startup.moc"
