#include "app/ConsoleHost.h"
#include "app/ErrorBox.h"
#include "engine/Errors.h"
#include "engine/UndoRename.h"
#include "ui/Main.h"
#include "ui/MessageBox.h"
#include "ui/PathText.h"
#include "ui/SelectExtn.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "../ui/WindowTestSupport.h"

namespace {

// A catalogue of a few of the engine's texts, in German: each pattern keeps its placeholders,
// so that the test sees where the filled-in names and counts go.
class TestTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*,
                      int n) const override
    {
        const auto found = entries_.find({context, sourceText});
        if (found == entries_.end()) {
            return {};
        }
        return n == 1 ? found->second.first : found->second.second;
    }
    bool isEmpty() const override { return false; }

private:
    using Forms = std::pair<QString, QString>;
    static Forms one(const QString& text) { return {text, text}; }

    // The name that is too long, in both of its forms: in bytes, and in UTF-16 units where the
    // file system counts those.
    static Forms tooLong()
    {
        return {"\u201e%1\u201c hat %n Zeichen, mehr als die %2 erlaubten",
                "\u201e%1\u201c hat %n Zeichen, mehr als die %2 erlaubten"};
    }

    std::map<std::pair<std::string, std::string>, Forms> entries_ = {
        {{"EngineHost", "Error"}, one("Fehler")},
        {{"ExtensionFilter", "Rename all files"}, one("Alle Dateien umbenennen")},
        {{"BatchRename", "Error: The new name of \"%1\" cannot be made: %2. Change the settings "
                         "so that every file gets a name of its own that this folder can hold."},
         one("Fehler: Der neue Name von \u201e%1\u201c l\u00e4sst sich nicht bilden: %2.")},
        {{"NameChecks", "\"%1\" has %n bytes, more than the %2 that a name can have here"},
         tooLong()},
        {{"NameChecks", "\"%1\" has %n UTF-16 units, more than the %2 that a name can have on "
                        "Windows and on FAT, exFAT and NTFS disks"},
         tooLong()},
        {{"BatchRename", "%n files got their new names."},
         {"%n Datei hat ihren neuen Namen.", "%n Dateien haben ihre neuen Namen."}},
        {{"Errors", "I/O error %1"}, one("E/A-Fehler %1")},
        {{"UndoRename",
          "These files could not get their old names back and were left as they are:"},
         one("Diese Dateien bekamen ihre alten Namen nicht zur\u00fcck:")},
        {{"UndoRename", "... and %n more."}, {"... und %n weitere.", "... und %n weitere."}},
    };
};

// Makes file name in directory, and removes it again at the end of the test: QTemporaryDir
// removes only the names it can decode.
auto MadeFile(const QTemporaryDir& directory, const QByteArray& name)
{
    const std::string path = bytes(directory.path()) + "/" + name.toStdString();
    createFile(bytes(directory.path()), name.toStdString());
    return qScopeGuard([path] { std::filesystem::remove(path); });
}

// Skips a name that the system cannot hold.
#ifdef Q_OS_WIN
#define SKIP_UNLESS_HELD(name)                                                                     \
    if (QString::fromUtf8(name).toUtf8() != name) {                                                \
        QSKIP("skipped: Windows names are UTF-16 text; no name holds bytes that are no UTF-8");    \
    }
#else
#define SKIP_UNLESS_HELD(name)
#endif

// A prefix whose new names no file system takes: longer than any name may be.
const std::string LongPrefix(300, 'p');

// What the translated warning says of the file name: a new name 305 long, of the 255 allowed.
QString RefusedText(const QString& name)
{
    return QString::fromUtf8("Fehler: Der neue Name von \u201e") + name +
           QString::fromUtf8("\u201c l\u00e4sst sich nicht bilden: \u201e") +
           QString::fromStdString(LongPrefix) +
           QString::fromUtf8("1.jpg\u201c hat 305 Zeichen, "
                             "mehr als die 255 erlaubten.");
}

} // namespace

class TestEngineTexts : public WindowTestCase {
    Q_OBJECT

public:
    TestEngineTexts() { QCoreApplication::installTranslator(&translator_); }

private slots:
    void windowSaysTheCountInTheLanguage_data();
    void windowSaysTheCountInTheLanguage();
    void windowWarningNamesTheFile_data() { fileNames(); }
    void windowWarningNamesTheFile();
    void consoleWarningNamesTheFile_data() { fileNames(); }
    void consoleWarningNamesTheFile();
    void errorBoxSaysTheFailureInTheLanguage();
    void untranslatedTextsStayEnglish();

private:
    static void fileNames();

    TestTranslator translator_;
};

namespace {

struct Window {
    TestWindows windows;
    TForm1& form = windows.form;

    // The window with directory chosen, every file to be renamed prefix + 1, 2...
    explicit Window(const QString& directory, const std::string& prefix)
    {
        form.show();
        windows.chooseDirectory(directory);
        whenShown(windows.form2, [this] {
            QTest::mouseClick(windows.form2.RadioButton1, Qt::LeftButton);
            QTest::mouseClick(windows.form2.Button1, Qt::LeftButton);
        });
        QTest::mouseClick(form.SpeedButton5, Qt::LeftButton);
        const std::pair<QLineEdit*, QString> fields[] = {
            {form.Edit1, QString::fromStdString(prefix)}, {form.Edit2, "1"}, {form.Edit3, "1"}};
        for (const auto& [field, text] : fields) {
            const QSignalBlocker quiet(field);
            field->setText(text);
        }
    }
};

} // namespace

void TestEngineTexts::windowSaysTheCountInTheLanguage_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("said");

    QTest::addRow("one") << 1 << "1 Datei hat ihren neuen Namen.";
    QTest::addRow("two") << 2 << "2 Dateien haben ihre neuen Namen.";
}

void TestEngineTexts::windowSaysTheCountInTheLanguage()
{
    QFETCH(int, files);
    QFETCH(QString, said);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    for (int i = 0; i < files; ++i) {
        createFile(bytes(directory.path()), "f" + std::to_string(i) + ".jpg");
    }
    Window window(directory.path(), "p");
    QCOMPARE(window.form.SpeedButton5->text(), "Alle Dateien umbenennen");

    QTest::mouseClick(window.form.Rea, Qt::LeftButton);
    QCOMPARE(window.form.lblBatchEnd->text(), said);
    QVERIFY(MessageBox::shown().isEmpty());
}

// A name is filled in after the pattern was translated, and in one pass: what it holds is never
// read as a placeholder, and its bytes reach the console as the file system holds them.
void TestEngineTexts::fileNames()
{
    QTest::addColumn<QByteArray>("name");

    QTest::addRow("plain") << QByteArray("a.jpg");
    QTest::addRow("placeholders") << QByteArray("a%1%2%n%9.jpg");
    QTest::addRow("not UTF-8") << QByteArray("\xff%1\xe9.jpg");
}

void TestEngineTexts::windowWarningNamesTheFile()
{
    QFETCH(QByteArray, name);
    SKIP_UNLESS_HELD(name);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const auto made = MadeFile(directory, name);
    Window window(directory.path(), LongPrefix);

    QTest::mouseClick(window.form.Rea, Qt::LeftButton);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().caption, "Fehler");
    QCOMPARE(MessageBox::shown().first().text, RefusedText(PathText(name.toStdString())));
}

void TestEngineTexts::consoleWarningNamesTheFile()
{
    QFETCH(QByteArray, name);
    SKIP_UNLESS_HELD(name);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const auto made = MadeFile(directory, name);
    RenameRequest request;
    request.directory = bytes(directory.path());
    request.prefix = LongPrefix;
    request.start = "1";
    std::ostringstream out;
    std::ostringstream err;

    QCOMPARE(RunRenameCommand(request, out, err, false), ExitStatus::Refused);
    // The name's own bytes between the translated words.
    const QByteArray said = QByteArray::fromStdString(err.str());
    const QByteArray before = RefusedText("\x01").toUtf8();
    const qsizetype at = before.indexOf('\x01');
    QCOMPARE(said, "numerant: " + before.left(at) + name + before.mid(at + 1) + "\n");
}

void TestEngineTexts::errorBoxSaysTheFailureInTheLanguage()
{
    EInOutError failure(7);
    MovesTakenBack back;
    back.failed = 3;
    failure.setAftermath(NotRestoredText(back));
    ShowFailure(failure);

    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text, "E/A-Fehler 7.");
    // What() stays English, for the logs.
    QCOMPARE(std::string(failure.what()), "I/O error 7");
    QCOMPARE(QString::fromStdString(failure.aftermath().English()),
             "These files could not get their old names back and were left as they are:\n"
             "... and 3 more.");
}

// A text that no catalogue has is shown in English, a count of 1 in the singular.
void TestEngineTexts::untranslatedTextsStayEnglish()
{
    QCoreApplication::removeTranslator(&translator_);
    const auto reinstall =
        qScopeGuard([this] { QCoreApplication::installTranslator(&translator_); });
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFile(bytes(directory.path()), "a.jpg");
    Window window(directory.path(), "p");

    QTest::mouseClick(window.form.Rea, Qt::LeftButton);
    QCOMPARE(window.form.lblBatchEnd->text(), "1 file got its new name.");
    QCOMPARE(window.form.SpeedButton5->text(), "Rename all files");
}

NUMERANT_TEST_MAIN(TestEngineTexts)

#include "tst_engine_texts.moc"
