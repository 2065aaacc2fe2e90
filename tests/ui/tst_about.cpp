/*
 * Drives the About box by clicking its buttons and labels, then compares the texts, message boxes,
 * opened URLs and service runs that follow. Two substitutes sit on the service side: an executable
 * registered in the user's settings, which shows what arguments a started process receives, and an
 * in-memory service injected into the box, which shows the order of the box's calls. The
 * registration, the description file beside the suite, the default locale and the record of shown
 * message boxes outlive a single test, so they are reset around each one. Tests that start the
 * executable poll its output file, because it runs as a separate process.
 */
#include "platform/qt/DirectUpdate.h"
#include "platform/qt/VersionMark.h"
#include "ui/About.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString DownloadPage = "https://www.example.com/directupdate/download.htm";
const QString NotInstalledText = "DirectUpdate has not been installed on this PC";
// The 2.5.1 is the value that Register stores as the version, so the two must change together.
const QString InstalledText = "Installed version: 2.5.1 (Qt component v1.00)";

// A file that cannot be opened reads as an empty string, not as a failure, so the output can be
// polled before the program's first run has created it.
QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A stand-in for the service's program: each run appends its arguments, one a line, and "--".
// Its own path holds spaces and, where the system allows one in a name, a quote.
class FakeServiceProgram {
public:
    FakeServiceProgram()
    {
        // The folder gives the program's path a space, and one row of notInstalled registers the
        // folder itself in place of a program.
        QDir(dir_.path()).mkpath("Idyle Software");
#ifdef Q_OS_WIN
        program_ = dir_.filePath("Idyle Software/direct 'update'.exe");
        // The Windows program derives its output file from its own path, so this name has to
        // follow the same rule.
        output_ = program_ + ".calls";
        // Built beside this suite.
        QFile::copy(QCoreApplication::applicationDirPath() + "/fake_direct_update.exe", program_);
#else
        program_ = dir_.filePath("Idyle Software/direct \"update\".sh");
        // This path is put between single quotes in the script below, so it must not hold a single
        // quote itself.
        output_ = dir_.filePath("calls.txt");
        QFile script(program_);
        if (script.open(QIODevice::WriteOnly)) {
            // The shell's printf repeats its format for each argument, and the quoted "$@" keeps
            // an argument with spaces in one piece. A run with /selfupdate appends "/selfupdate"
            // and "--" on two lines; a run without arguments appends just "--".
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" -- >> '" + output_.toUtf8() + "'\n");
            script.close();
        }
        // Without the owner's execute permission the program would count as not installed, as the
        // "program not executable" row of notInstalled expects.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    }

    QString program() const
    {
        return program_;
    }
    // The output grows over all runs of this object's program, so a later expectation has to
    // include the earlier runs as well.
    QString calls() const
    {
        return ReadAll(output_);
    }
    QString filePath(const QString& name) const
    {
        return dir_.filePath(name);
    }

    // Stores the program where the service component looks for it. The box reads the settings
    // through an object of its own, so the values are synced at once and not left to a later
    // write.
    static void Register(const QString& program)
    {
        QSettings registration(QSettings::NativeFormat, QSettings::UserScope, "Idyle Software",
                               "DirectUpdate");
        registration.setValue("Exec", program);
        registration.setValue("Version", "2.5.1");
        registration.sync();
    }

    // Clears all values under this organisation and application, not just the two that Register
    // sets. Besides resetting between tests, it plays the removal of the service while the box is
    // open.
    static void Unregister()
    {
        QSettings registration(QSettings::NativeFormat, QSettings::UserScope, "Idyle Software",
                               "DirectUpdate");
        registration.clear();
        registration.sync();
    }

private:
    // The directory is deleted together with this object, so a test has to wait for the expected
    // calls before it lets the object go.
    QTemporaryDir dir_;
    QString program_;
    QString output_;
};

// The URLs the box asked to open, answered with a fixed result.
struct UrlRecorder {
    QList<QUrl> opened;
    // Read at each opening, not when the opener is made, so a test may change it in between.
    bool succeeds = true;

    // The returned function keeps a pointer to this recorder. The recorder must therefore outlive
    // the box that holds the function, which is why tests declare it before the box.
    TDirectUpdate::UrlOpener opener()
    {
        return [this](const QUrl& url) {
            opened << url;
            return succeeds;
        };
    }
};

// Records the operations the box calls, in order; installation is whatever the test says.
class RecordingService : public UpdateService {
public:
    // Not owned: the list belongs to the test and must outlive the box that owns this service.
    QStringList* log;
    // What the next check will find, whereas installed is what the last check found. Keeping them
    // apart lets a test change the outside world without the box learning of it until it checks.
    bool present = false;
    bool installed = false;
    QString duf = "numerant.duf";

    explicit RecordingService(QStringList* calls) : log(calls) {}

    void CheckInstallation() override
    {
        *log << "check";
        installed = present;
    }
    void StartDownload() override { *log << "download"; }
    // The path is logged as it stands at the call, which proves that the box set it before it
    // asked for the update.
    void RunUpdate() override { *log << "update " + duf; }
    void RunSelfUpdate() override { *log << "selfupdate"; }
    QString CmpVersion() const override { return "1.00"; }
    bool Installed() const override { return installed; }
    QString Version() const override { return installed ? "9" : QString(); }
    QString DUFfilename() const override { return duf; }
    void setDUFfilename(const QString& path) override { duf = path; }
};

// The file does not exist unless a test creates it, and cleanup removes it again.
QString ProgramDescriptionFile()
{
    return QCoreApplication::applicationDirPath() + "/numerant.duf";
}

} // namespace

// Qt Test calls the private slots as tests, one call for each row where a slot of the same name
// ending in _data supplies rows; init and cleanup surround each of these calls.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    // Test mode applies to the whole process and moves the standard locations away from the user's
    // own, so it is switched on before the first box is made.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Clears the registration although cleanup does so too, because a run that was killed never
    // reached its cleanup.
    void init()
    {
        MessageBox::clearShown();
        FakeServiceProgram::Unregister();
        QLocale::setDefault(QLocale::c());
    }

    void cleanup()
    {
        FakeServiceProgram::Unregister();
        // A file left behind would change the row that expects an upgrade check to pass no path.
        QFile::remove(ProgramDescriptionFile());
        QLocale::setDefault(QLocale::c());
    }

    // A null text means that the text is not compared, as for the panel, the icon and the group
    // box. The last column marks labels whose size follows their font, so their designed width and
    // height are not held against them.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sizedToText");
        QTest::addRow("SpeedButton1")
            << "SpeedButton1"
            << "AboutBox" << QRect(7, 121, 102, 22) << "Check for upgrade" << false;
        QTest::addRow("Panel1") << "Panel1"
                                << "AboutBox" << QRect(9, 8, 304, 104) << QString() << false;
        QTest::addRow("ProgramIcon") << "ProgramIcon"
                                     << "Panel1" << QRect(8, 8, 65, 61) << QString() << false;
        QTest::addRow("ProductName") << "ProductName"
                                     << "Panel1" << QRect(88, 16, 62, 13) << "Numerant99" << true;
        // This is the designed text, seen because the box is not shown in this test; versionLabel
        // expects 1.01 once it has been shown.
        QTest::addRow("Version") << "Version"
                                 << "Panel1" << QRect(88, 40, 15, 13) << "1.0" << true;
        QTest::addRow("Copyright")
            << "Copyright"
            << "Panel1" << QRect(7, 69, 147, 13) << "(c) 2026 Varnholme Software" << true;
        QTest::addRow("Label4") << "Label4"
                                << "Panel1" << QRect(178, 69, 115, 13) << "numerant@example.com"
                                << true;
        QTest::addRow("Label3") << "Label3"
                                << "Panel1" << QRect(126, 86, 167, 13) << "http://www.example.com/"
                                << true;
        QTest::addRow("OKButton") << "OKButton"
                                  << "AboutBox" << QRect(238, 120, 75, 25) << "OK" << false;
        QTest::addRow("GroupBox1") << "GroupBox1"
                                   << "AboutBox" << QRect(321, 4, 289, 144) << QString() << false;
        QTest::addRow("Label1") << "Label1"
                                << "GroupBox1" << QRect(10, 18, 149, 31)
                                << "Numerant uses Idyle Software's DirectUpdate component."
                                << false;
        QTest::addRow("Button1") << "Button1"
                                 << "GroupBox1" << QRect(35, 52, 219, 25) << "Download DirectUpdate"
                                 << false;
        QTest::addRow("Button2") << "Button2"
                                 << "GroupBox1" << QRect(35, 85, 219, 25) << "Update DirectUpdate"
                                 << false;
        // Plain text, although it looks like markup.
        QTest::addRow("Label2") << "Label2"
                                << "GroupBox1" << QRect(10, 120, 83, 13) << "<DU Information>"
                                << true;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, sizedToText);
        TAboutBox box;
        auto* control = box.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // A label sized to its text keeps only the designed top-left corner.
        if (sizedToText) {
            QCOMPARE(control->pos(), geometry.topLeft());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
        // Tests for null, not for empty: a row that gave an empty text would still be compared.
        if (!text.isNull()) {
            // Reading the text as a property by name lets one comparison serve both labels and
            // buttons.
            QCOMPARE(control->property("text").toString(), text);
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    void window()
    {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), "About");
        // Equal minimum and maximum sizes keep the user from resizing the box.
        QCOMPARE(box.minimumSize(), QSize(616, 154));
        QCOMPARE(box.maximumSize(), QSize(616, 154));
        QVERIFY(box.OKButton->isDefault());
        QVERIFY(box.ProductName->font().bold());
        QCOMPARE(box.GroupBox1->title(), "DirectUpdate");
        QCOMPARE(box.ProgramIcon->pixmap().size(), QSize(32, 32));
        QCOMPARE(box.ProgramIcon->alignment(), Qt::AlignLeft | Qt::AlignTop);
        for (QLabel* link : {box.Label3, box.Label4}) {
            QVERIFY(link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        }
        QList<QWidget*> cycle;
        // The focus chain is a ring, so the walk ends when it is back at the OK button. It also
        // passes widgets that Tab skips, and these are filtered out; the order left is OK,
        // Button1, Button2, then OK again.
        for (QWidget* next = box.OKButton->nextInFocusChain(); next != box.OKButton;
             next = next->nextInFocusChain()) {
            if (next->focusPolicy() & Qt::TabFocus) {
                cycle << next;
            }
        }
        QCOMPARE(cycle, (QList<QWidget*>{box.Button1, box.Button2}));

        box.show();
        // No cancel button: Escape leaves the box open; OK closes it with 1.
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(box.isVisible());
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), 1);
    }

    void placement()
    {
        TAboutBox box;
        box.show();
        const QPoint screenCentre = box.screen()->availableGeometry().center();
        // The distance is the sum of the horizontal and vertical offsets, so a centre one pixel
        // off in both directions gives 1 + 1 = 2 and still passes. This leaves room for rounding
        // when sizes are odd.
        QVERIFY((box.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
        // The box is centred at its first showing only; a position it was moved to has to survive
        // hiding and showing again.
        box.move(10, 20);
        box.hide();
        box.show();
        QCOMPARE(box.pos(), QPoint(10, 20));
    }

    // The version text is made afresh at every showing, with the locale's separator.
    void versionLabel()
    {
        TAboutBox box;
        box.show();
        QCOMPARE(box.Version->text(), "1.01");
        // The new text is longer than the designed one, so the label has to be resized with it.
        QVERIFY(box.Version->width() >= box.Version->sizeHint().width());
        box.hide();
        // The new default locale takes effect at the next showing; cleanup puts the plain C locale
        // back for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        box.show();
        QCOMPARE(box.Version->text(), "1,01");
    }

    // The fallback faces are wider than the designed one: no text may be cut by its own label,
    // by the label's parent, or run into a neighbouring control.
    void labelShowsWholeText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("installed");
        for (const char* name :
             {"ProductName", "Version", "Copyright", "Label4", "Label3", "Label1"}) {
            QTest::addRow("%s", name) << name << false;
        }
        QTest::addRow("Label2 not installed") << "Label2" << false;
        QTest::addRow("Label2 installed") << "Label2" << true;
    }

    void labelShowsWholeText()
    {
        // The symbol exists in Wine's ntdll alone; on other systems the lookup gives null and the
        // test goes on.
        if (QLibrary::resolve("ntdll", "wine_get_version") != nullptr) { // under Wine
            QSKIP("skipped: Wine has none of the design's fonts, and its stand-ins are wider");
        }
        QFETCH(QString, name);
        QFETCH(bool, installed);
        QStringList log;
        auto service = std::make_unique<RecordingService>(&log);
        // Set before the box is shown, because showing makes the check that decides which status
        // text Label2 gets.
        service->present = installed;
        TAboutBox box(std::move(service));
        box.show();
        auto* label = box.findChild<QLabel*>(name);
        QVERIFY(label);
        const QRect inside = label->contentsRect();
        // A wrapped label may break its text over several lines, so it is measured by the height
        // it needs at its present width. The others must fit their text on one line.
        if (label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(QString::number(label->heightForWidth(label->width()))));
        } else {
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= inside.width(),
                     qPrintable(label->text()));
            QVERIFY(metrics.height() <= inside.height());
        }
        QWidget* parent = label->parentWidget();
        QVERIFY(parent->contentsRect().contains(label->geometry()));
        // Direct children alone are compared, since their geometry uses the same parent
        // coordinates as the label's; deeper descendants use other origins.
        for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(sibling == label || !sibling->geometry().intersects(label->geometry()),
                     qPrintable(sibling->objectName()));
        }
    }

    void notInstalled_data()
    {
        QTest::addColumn<QString>("registered");
        QTest::addRow("nothing registered") << QString();
        QTest::addRow("program missing") << "missing.sh";
        QTest::addRow("program not executable") << "plain.sh";
        QTest::addRow("a folder") << "Idyle Software";
    }

    void notInstalled()
    {
        QFETCH(QString, registered);
        FakeServiceProgram service;
        // Created for all rows, although a single row registers it; a file newly made this way has
        // no execute permission.
        QFile plain(service.filePath("plain.sh"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        if (!registered.isNull()) {
            FakeServiceProgram::Register(service.filePath(registered));
        }
        UrlRecorder urls;
        TAboutBox box;
        box.setUrlOpener(urls.opener());
        box.show();
        QCOMPARE(box.Label2->text(), NotInstalledText);
        QVERIFY(box.Label2->width() >= box.Label2->sizeHint().width());

        // The answer has to be set before the click, because the message box comes and goes within
        // it.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(box.SpeedButton1, Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown& shown = MessageBox::shown().first();
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.caption, "Error updating Numerant");
        QCOMPARE(shown.text, "DirectUpdate is not installed.");
        QCOMPARE(shown.buttons, QMessageBox::Ok);
        // Still the initial bare name: a refused upgrade check must not set the full path, which
        // installed() expects after a successful one.
        QCOMPARE(box.DirectUpdate1->DUFfilename(), "numerant.duf");

        QTest::mouseClick(box.Button1, Qt::LeftButton);
        QTest::mouseClick(box.Button2, Qt::LeftButton);
        // Without the service both buttons lead to the download page. The message count below
        // stays at 1, so an address that opens brings up no further box.
        QCOMPARE(urls.opened, (QList<QUrl>{QUrl(DownloadPage), QUrl(DownloadPage)}));
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    void downloadPageThatCannotOpen()
    {
        UrlRecorder urls;
        // Makes the opener report failure, upon which the box has to show the address for the user
        // to open by hand.
        urls.succeeds = false;
        TAboutBox box;
        box.setUrlOpener(urls.opener());
        box.show();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(box.Button1, Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown& shown = MessageBox::shown().first();
        QCOMPARE(shown.caption, "Numerant");
        QCOMPARE(shown.text, "Please download : \n" + DownloadPage);
        QCOMPARE(shown.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }

    // The expected calls are the exact output of one run: its arguments, one a line, then "--".
    // The two upgrade rows differ just in whether the description file exists.
    void installed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("descriptionFile");
        QTest::addColumn<QString>("calls");
        QTest::addRow("Update DirectUpdate: self-update")
            << "Button2" << false << "/selfupdate\n--\n";
        QTest::addRow("Check for upgrade without description file")
            << "SpeedButton1" << false << "--\n";
        QTest::addRow("Check for upgrade with description file")
            << "SpeedButton1" << true
            << QDir::toNativeSeparators(ProgramDescriptionFile()) + "\n--\n";
    }

    void installed()
    {
        QFETCH(QString, button);
        QFETCH(bool, descriptionFile);
        QFETCH(QString, calls);
        // An empty file is enough, as its existence alone decides whether its path is passed.
        if (descriptionFile) {
            QFile file(ProgramDescriptionFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        FakeServiceProgram service;
        FakeServiceProgram::Register(service.program());
        UrlRecorder urls;
        TAboutBox box;
        box.setUrlOpener(urls.opener());
        box.show();
        QCOMPARE(box.Label2->text(), InstalledText);

        // With the service installed the download button does nothing, so no address may be
        // recorded.
        QTest::mouseClick(box.Button1, Qt::LeftButton);
        QVERIFY(urls.opened.isEmpty());

        auto* command = box.findChild<QAbstractButton*>(button);
        QVERIFY(command);
        QTest::mouseClick(command, Qt::LeftButton);
        // The click returns without waiting for the started program, so the comparison is repeated
        // until the output arrives or the time limit passes.
        QTRY_COMPARE(service.calls(), calls);
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(urls.opened.isEmpty());
        if (button == "SpeedButton1") {
            // The path is set in both upgrade rows, even where the file is missing. The bare "--"
            // in that row therefore shows that a missing file is dropped when the arguments are
            // built.
            QCOMPARE(box.DirectUpdate1->DUFfilename(), ProgramDescriptionFile());
        }
    }

    void argumentsStayWhole()
    {
        FakeServiceProgram service;
        FakeServiceProgram::Register(service.program());
#ifdef Q_OS_WIN
        // Windows names hold no quotation mark.
        const QString duf = service.filePath("it's a 'new' file.duf");
#else
        const QString duf = service.filePath("it's a \"new\" file.duf");
#endif
        // The file has to exist, or its path would be left out of the arguments.
        QFile file(duf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        TDirectUpdate update([](const QString&) {});
        update.setDUFfilename(duf);
        // The dollar sign, semicolon, quotes and spaces would be expanded or split if a shell read
        // them. The whole string is expected as one argument.
        update.setExecParams("-q $HOME; 'x y'");
        update.RunUpdate();
        // Three lines prove two arguments: the path, the parameters unchanged, and the end mark.
        // Had the parameters been split at spaces, "-q" would stand on a line of its own.
        QTRY_COMPARE(service.calls(), QDir::toNativeSeparators(duf) + "\n-q $HOME; 'x y'\n--\n");
    }

    // The status label belongs to the showing; the service buttons follow the last check,
    // whoever made it, while "Check for upgrade" always checks anew.
    void serviceRemovedWhileOpen()
    {
        FakeServiceProgram service;
        FakeServiceProgram::Register(service.program());
        UrlRecorder urls;
        TAboutBox box;
        box.setUrlOpener(urls.opener());
        box.show();
        // Done after the showing, so the box still holds the result of a check that found the
        // service.
        FakeServiceProgram::Unregister();

        QTest::mouseClick(box.Button1, Qt::LeftButton);
        QVERIFY(urls.opened.isEmpty());
        QTest::mouseClick(box.Button2, Qt::LeftButton); // checks inside the service: gone
        QVERIFY(urls.opened.isEmpty());
        // The same click that did nothing before now opens the page, since the click on Button2
        // made a check that failed.
        QTest::mouseClick(box.Button1, Qt::LeftButton);
        QCOMPARE(urls.opened, QList<QUrl>{QUrl(DownloadPage)});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(box.SpeedButton1, Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        // The status text still tells what was found at the showing, although the service is gone
        // and the box has just reported so.
        QCOMPARE(box.Label2->text(), InstalledText);

        box.hide();
        box.show();
        QCOMPARE(box.Label2->text(), NotInstalledText);
    }

    void serviceInstalledWhileOpen()
    {
        FakeServiceProgram service;
        UrlRecorder urls;
        TAboutBox box;
        box.setUrlOpener(urls.opener());
        box.show();
        FakeServiceProgram::Register(service.program());

        // The box still goes by the check made at its showing, so this click leads to the download
        // page and not to the service just registered.
        QTest::mouseClick(box.Button2, Qt::LeftButton);
        QCOMPARE(urls.opened, QList<QUrl>{QUrl(DownloadPage)});
        // The fresh check finds the program and starts it. No description file exists here, so the
        // run passes no arguments and leaves just "--".
        QTest::mouseClick(box.SpeedButton1, Qt::LeftButton);
        QTRY_COMPARE(service.calls(), "--\n");
        QTest::mouseClick(box.Button2, Qt::LeftButton);
        QTRY_COMPARE(service.calls(), "--\n/selfupdate\n--\n");
        // Once the service has been found, the second click on Button2 reaches it and no longer
        // opens the page.
        QCOMPARE(urls.opened.size(), 1);
        QCOMPARE(box.Label2->text(), NotInstalledText);
    }

    // One check per showing and per "Check for upgrade"; the other buttons make none.
    void operationsCalled()
    {
        QStringList log;
        auto owned = std::make_unique<RecordingService>(&log);
        // Kept before the ownership moves into the box, so that the test can still change present;
        // valid for as long as the box lives.
        RecordingService* service = owned.get();
        TAboutBox box(std::move(owned));
        service->present = true;
        box.show();
        // The two clicks that follow must still act on the earlier check: Button1 logs nothing and
        // Button2 logs the self-update. A check made by either would show up as an extra entry.
        service->present = false;
        QTest::mouseClick(box.Button1, Qt::LeftButton);
        QTest::mouseClick(box.Button2, Qt::LeftButton);
        service->present = true;
        QTest::mouseClick(box.SpeedButton1, Qt::LeftButton);
        box.hide();
        service->present = false;
        box.show();
        QTest::mouseClick(box.Button1, Qt::LeftButton);
        QTest::mouseClick(box.Button2, Qt::LeftButton);
        // The first showing and Button2 give the first two entries, the upgrade click the next
        // two, the second showing the fifth. With present false by then, each of the last two
        // clicks logs a download.
        const QStringList expected{
            "check", "selfupdate", "check",   "update " + ProgramDescriptionFile(),
            "check", "download",   "download"};
        QCOMPARE(log, expected);
    }

    void links_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QUrl>("url");
        // The address opened names a page that the label's own text leaves out.
        QTest::addRow("web") << "Label3" << QUrl("http://www.example.com/index.htm");
        QTest::addRow("mail") << "Label4" << QUrl("mailto:numerant@example.com");
    }

    void links()
    {
        QFETCH(QString, label);
        QFETCH(QUrl, url);
        UrlRecorder urls;
        // A link that cannot be opened stays silent, unlike the download button, which then shows
        // a message.
        urls.succeeds = false;
        TAboutBox box;
        box.setUrlOpener(urls.opener());
        box.show();
        auto* link = box.findChild<QLabel*>(label);
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(urls.opened, QList<QUrl>{url});
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The two root rows already end in a slash and must not get a second one; the others need one
    // added.
    void descriptionFilePath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::addRow("folder") << "/opt/numerant"
                                << "/opt/numerant/numerant.duf";
        QTest::addRow("folder with spaces") << "/opt/my apps"
                                            << "/opt/my apps/numerant.duf";
        QTest::addRow("root") << "/"
                              << "/numerant.duf";
        QTest::addRow("drive root") << "C:/"
                                    << "C:/numerant.duf";
    }

    void descriptionFilePath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(DescriptionFilePath(folder), path);
    }
};

// Supplies main with the application object that the widgets and applicationDirPath depend on. The
// generated moc code is included after the class because the class is declared in a source file,
// not in a header.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
