/*
 * Tests how the main window answers the keyboard, a screen reader, a dropped folder and a change
 * of palette. Each test builds its own TForm1, sends it real Qt events and reads the result back
 * from the widgets' public state. Where a key opens a dialog or the folder browser, the answer has
 * to be arranged before the key is sent, because the check on the next line already expects the
 * outcome. The shortcuts under test come from the WindowKeys table, so an entry added there
 * becomes a test row without a change here.
 */
#include "ui/About.h"
#include "ui/ClickableImage.h"
#include "ui/FolderBrowser.h"
#include "ui/Main.h"
#include "ui/NameListModel.h"
#include "ui/SelectExtn.h"
#include "ui/UpDown.h"
#include "ui/WindowKeys.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

#include "WindowTestSupport.h"

namespace {

// A control without an accessibility interface gives the same empty string as one without a name,
// so callers treat both as unnamed.
QString accessibleName(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

// Counts the clicks of a button or of the picture.
std::unique_ptr<QSignalSpy> clickSpy(QWidget* control)
{
    // Anything that is not a button is taken to be a ClickableImage. For another type the cast
    // gives null and the spy records nothing, so the test fails on its click count.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    }
    return std::make_unique<QSignalSpy>(qobject_cast<ClickableImage*>(control),
                                        &ClickableImage::clicked);
}

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot with a _data twin once for
// each row that the twin adds.
class TestReach : public WindowTestCase {
    Q_OBJECT

private slots:
    void keysClickTheirControls_data();
    void keysClickTheirControls();
    void keysReachTheCommands();
    void everyControlHasItsOwnName();
    void directoryLabelIsNamedByItsPath();
    void droppedFolderIsChosen_data();
    void droppedFolderIsChosen();
    void pictureAndLinksReadableOnThePalette_data();
    void pictureAndLinksReadableOnThePalette();
};

void TestReach::keysClickTheirControls_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("control");
    for (const WindowKey& key : WindowKeys) {
        QTest::addRow("%s", key.keys) << QString(key.keys) << QString(key.control);
    }
}

// Sent while the prefix field has the focus, which takes every plain key for itself.
void TestReach::keysClickTheirControls()
{
    QFETCH(QString, keys);
    QFETCH(QString, control);
    TForm1 form;
    // Matched by object name, so the names in WindowKeys must equal those the form gives its
    // widgets.
    auto* target = form.findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    // Only the click is looked at here; the handlers behind the clicks have their own suites.
    QObject::disconnect(target, nullptr, &form, nullptr);
    form.show();
    // Qt matches shortcuts only in the active window; without this wait the key could arrive too
    // early and count as a missed click.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Edit1->setFocus();
    const std::unique_ptr<QSignalSpy> clicks = clickSpy(target);

    QTest::keySequence(form.Edit1, QKeySequence(keys));
    // Exactly one click rules out a key that does nothing and one that fires twice. The empty
    // field shows that the key was not typed into the prefix as well.
    QCOMPARE(clicks->size(), 1);
    QCOMPARE(form.Edit1->text(), QString());

    // The count stays at the 1 from before: a disabled control must not be clicked through its
    // key.
    target->setEnabled(false);
    QTest::keySequence(form.Edit1, QKeySequence(keys));
    QCOMPARE(clicks->size(), 1);
}

// With the keyboard alone: choose the directory, set the prefix, choose every file, preview and
// rename.
void TestReach::keysReachTheCommands()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Created out of name order on purpose: a.jpg still has to come first and take number 0.
    createFiles(bytes(directory.path()), {"b.txt", "a.jpg"});
    TForm1 form;
    TForm2 form2;
    TAboutBox aboutBox;
    form.setDialogs(&form2, &aboutBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    FolderBrowser::setNextDirectory(directory.path());
    QTest::keySequence(&form, QKeySequence("Ctrl+O"));
    QCOMPARE(form.lblDirectory->text(), QDir::toNativeSeparators(directory.path()));

    form.Edit1->setFocus();
    QTest::keyClicks(form.Edit1, "pic");
    // Registered before Alt+E, since the dialog has been answered and closed by the time
    // keySequence returns and the caption is compared.
    whenShown(form2, [&form2] {
        form2.RadioButton1->setChecked(true);
        QTest::keyClick(&form2, Qt::Key_Return);
    });
    QTest::keySequence(form.Edit1, QKeySequence("Alt+E"));
    QCOMPARE(form.SpeedButton5->text(), "Rename all files");
    // The offscreen platform gives the focus back to no window when a dialog closes.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keySequence(form.Edit1, QKeySequence("Alt+A"));
    // Five digit places number the two files 00000 and 00001, which gives pic00000.jpg for a.jpg
    // and pic00001.txt for b.txt.
    QCOMPARE(form.Edit3->text(), "5");
    QTest::keySequence(form.Edit1, QKeySequence("Alt+P"));
    QCOMPARE(form.ListBox2Items->names(), NameList({"pic00000.jpg", "pic00001.txt"}));
    QTest::keySequence(form.Edit1, QKeySequence("Alt+R"));
    // The input list now shows the new names, because a completed rename reads the directory
    // again.
    QCOMPARE(form.ListBox1Items->names(), NameList({"pic00000.jpg", "pic00001.txt"}));

    bool aboutShown = false;
    whenShown(aboutBox, [&aboutShown] { aboutShown = true; });
    QTest::keySequence(form.Edit1, QKeySequence("F1"));
    QVERIFY(aboutShown);
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestReach::everyControlHasItsOwnName()
{
    TForm1 form;
    QList<QWidget*> controls;
    for (const char* name : {"Image1", "lblDirectory", "SpeedButton1", "SpeedButton4", "ListBox1",
                             "ListBox2", "SpeedButton3", "Rea", "Edit1", "Edit2", "UpDown1",
                             "Edit3", "UpDown2", "SpeedButton2", "SpeedButton5", "ProgressBar1"}) {
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, name);
        controls << control;
    }
    // The arrows of an UpDown are separate buttons and each needs a name of its own. If there were
    // only one button, first and last would be the same widget and would collide with itself
    // below.
    for (UpDown* arrows : {form.UpDown1, form.UpDown2}) {
        controls << arrows->findChildren<QToolButton*>().first()
                 << arrows->findChildren<QToolButton*>().last();
    }
    // Distinct also from every other widget of the window (group boxes, labels), letter case
    // ignored: a screen reader says them alike.
    QMap<QString, QString> owners;
    // The other widgets go in first. Two of them may share a name, as the later simply replaces
    // the earlier in the map; only the listed controls must be unique.
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = accessibleName(widget).trimmed().toLower();
        if (!name.isEmpty() && !controls.contains(widget)) {
            owners.insert(name, widget->objectName());
        }
    }
    // Each control is checked before it is added, so it is compared with the other widgets and
    // with the controls before it. "Prefix" would fail against a label "prefix".
    for (QWidget* control : controls) {
        const QString name = accessibleName(control).trimmed();
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!owners.contains(name.toLower()),
                 qPrintable(control->objectName() + " is named as " + owners[name.toLower()]));
        owners.insert(name.toLower(), control->objectName());
    }
    QCOMPARE(accessibleName(form.SpeedButton5), "Click to choose affected extensions");
    // The hints stay the tooltips.
    QCOMPARE(form.SpeedButton1->toolTip(), "Refresh listing");
    QCOMPARE(form.Edit1->toolTip(), "Enter the first part of the filename");
}

void TestReach::directoryLabelIsNamedByItsPath()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    TForm1 form;
    // Before a choice the label holds 19 spaces, which say nothing when read aloud, so its
    // accessible name has to differ from its text.
    QCOMPARE(form.lblDirectory->text(), QString(19, ' '));
    QCOMPARE(accessibleName(form.lblDirectory), "No directory chosen");
    form.ChooseDirectory(directory.path());
    QCOMPARE(accessibleName(form.lblDirectory), directory.path());
}

void TestReach::droppedFolderIsChosen_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<bool>("chosen");
    QTest::addRow("folder") << QStringList({"folder"}) << true;
    QTest::addRow("file") << QStringList({"folder/a.txt"}) << false;
    QTest::addRow("two folders") << QStringList({"folder", "other"}) << false;
}

void TestReach::droppedFolderIsChosen()
{
    QFETCH(QStringList, dropped);
    QFETCH(bool, chosen);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir(root.path()).mkpath("folder");
    QDir(root.path()).mkpath("other");
    const QString folder = root.path() + "/folder";
    createFile(bytes(folder), "a.txt");
    TForm1 form;
    QVERIFY(form.acceptDrops());
    QList<QUrl> urls;
    for (const QString& path : dropped) {
        urls << QUrl::fromLocalFile(root.path() + "/" + path);
    }
    QMimeData data;
    data.setUrls(urls);

    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QCOMPARE(enter.isAccepted(), chosen);
    // Sent even when the enter event was refused, so that the drop handler must itself turn away a
    // file or two folders.
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    if (chosen) {
        QCOMPARE(form.lblDirectory->text(), QDir::toNativeSeparators(folder));
        QCOMPARE(form.ListBox1Items->names(), NameList({"a.txt"}));
        // Choosing a folder must not make it the working directory. The canonical path is compared
        // because currentPath may have symbolic links resolved, and a plain comparison could then
        // pass wrongly.
        QVERIFY(QDir::currentPath() != QDir(folder).canonicalPath());
    } else {
        QCOMPARE(form.lblDirectory->text(), QString(19, ' '));
    }
}

void TestReach::pictureAndLinksReadableOnThePalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("link");
    // QPalette derives its other roles from this one button colour.
    const QPalette light(QColor(240, 240, 240));
    QTest::addRow("light") << light << QColor(Qt::blue);
    QTest::addRow("dark") << darkPalette() << darkPalette().color(QPalette::Link);
}

// The refresh arrow stands out from the window at 3:1 at least, and the About box's links take
// the designed blue on a light window and the palette's link colour on a dark one; also when the
// palette changes while the windows exist.
void TestReach::pictureAndLinksReadableOnThePalette()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, link);
    const QPalette original = QApplication::palette();
    // A failing check returns from the test at once, so a guard restores the application-wide
    // palette for the tests that follow.
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    for (const bool changedLater : {false, true}) {
        // In the first pass the windows are built under the tested palette and the second call
        // changes nothing. In the second pass they are built under the original one and have to
        // follow the change.
        QApplication::setPalette(changedLater ? original : palette);
        TForm1 form;
        TAboutBox box;
        QApplication::setPalette(palette);
        // The windows hear of a new application palette through posted events.
        QCoreApplication::processEvents();
        const QColor window = palette.color(QPalette::Window);
        QVERIFY2(contrast(meanColour(form.SpeedButton1->icon()), window) >= 3.0,
                 qPrintable(meanColour(form.SpeedButton1->icon()).name()));
        QCOMPARE(box.Label3->palette().color(QPalette::WindowText), link);
        QCOMPARE(box.Label4->palette().color(QPalette::WindowText), link);
    }
}

NUMERANT_TEST_MAIN(TestReach)

#include "tst_reach.moc"
