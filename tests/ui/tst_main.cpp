/*
 * Tests the main window: its designed layout and how it grows, its start state, the blinking
 * highlights, the number fields with their arrows, the example label, and the listing of a
 * directory. Most tests build a fresh TForm1, act on it by clicks, keys or direct calls of its
 * handlers, and read the result from its public controls and list models. The directory tests make
 * real files in a QTemporaryDir, hand its path to FolderBrowser as the next answer and then press
 * the directory button. The window keeps apart the directory its reader holds, the path on its
 * label and the names listed, and several tests check what happens when these differ.
 */
#include "engine/Errors.h"
#include "ui/About.h"
#include "ui/ClickableImage.h"
#include "ui/FolderBrowser.h"
#include "ui/Main.h"
#include "ui/MessageBox.h"
#include "ui/NameListModel.h"
#include "ui/SelectExtn.h"
#include "ui/Shape.h"
#include "ui/UpDown.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <unistd.h>
#include <vector>

#include "WindowTestSupport.h"

namespace {

// The input list's names, for comparisons that print readably.
QStringList listed(const TForm1& form)
{
    QStringList names;
    // A string_view need not end in a null character, so its length is passed along. Bytes that
    // are not UTF-8 would come out as replacement characters here, so tests about raw bytes
    // compare names() instead.
    for (const std::string_view name : form.ListBox1Items->names()) {
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return names;
}

} // namespace

// A slot ending in _data fills a table, and Qt Test then runs the slot of the same name once for
// each row, with init and cleanup around every run.
class TestMain : public WindowTestCase {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void labelsFitBeforeTheirNeighbours_data();
    void labelsFitBeforeTheirNeighbours();
    void window();
    void enlargedWindowGivesTheListsTheRoom();
    void initialState();
    void tabOrder();

    void flashTimeline_data();
    void flashTimeline();

    void upDownSteps_data();
    void upDownSteps();
    void upDownStepUpdatesTheExample();

    void example_data();
    void example();
    void autoDigitPlaces_data();
    void autoDigitPlaces();

    void imageClickShowsAboutBox();

    void startUpDirectoryIsReadButNotListed();
    void chooseDirectoryListsSortedNames();
    void shownFolderIsNotLocked();
    void cancelledChoiceChangesNothing();
    void sameDirectoryAgainKeepsLastReading();
    void removedDirectoryIsReported();
    void longReadingRestoresTheCursor();
    void nameThatIsNotUtf8KeepsItsBytes();
    void nameOfWideCharactersIsListedAsItIs();
};

// The designed controls, one row each, with geometries relative to the parent named in the row.
void TestMain::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("parent");
    // An empty size stands for a label whose size follows its text.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    // Shared by Edit2 and its arrows UpDown1, which must show the same hint.
    const QString startHint =
        "Enter the number at which files should start being numbered [0-32767]";
    struct Row {
        const char* name;
        const char* kind;
        const char* parent;
        QRect geometry;
        QString text;
        QString hint;
    };
    // Edit3 and UpDown2 differ in their hints because 0 digit places can be typed, while the
    // arrows stop at 1. lblDirectory starts as 19 spaces, its text until a directory is chosen.
    const Row rows[] = {
        {"Label1", "QLabel", "Form1", {46, 9, 0, 0}, "Numerant99", ""},
        {"Image1", "ClickableImage", "Form1", {6, 5, 32, 32}, "", "Click for About info"},
        {"lblDirectory", "QLabel", "Form1", {112, 52, 0, 0}, QString(19, u' '), ""},
        {"SpeedButton1", "QToolButton", "Form1", {18, 47, 23, 22}, "", "Refresh listing"},
        {"SpeedButton3", "QToolButton", "Form1", {276, 168, 71, 22}, "Preview", "Preview"},
        {"SpeedButton4", "QToolButton", "Form1", {45, 47, 62, 22}, "Directory:", ""},
        {"GroupBox1", "QGroupBox", "Form1", {16, 76, 245, 202}, "Input Filenames", ""},
        {"ListBox1", "NameListView", "GroupBox1", {15, 19, 215, 169}, "", ""},
        {"GroupBox2", "QGroupBox", "Form1", {357, 76, 245, 202}, "Output Filenames", ""},
        {"ListBox2", "NameListView", "GroupBox2", {15, 19, 215, 169}, "", ""},
        {"Rea", "QPushButton", "Form1", {524, 44, 74, 25}, "Rename", ""},
        {"GroupBox3", "QGroupBox", "Form1", {19, 287, 584, 105}, "Settings", ""},
        {"FilenameHighlight", "Shape", "GroupBox3", {76, 21, 115, 23}, "", ""},
        {"ExtnsHighLight", "Shape", "GroupBox3", {16, 71, 554, 24}, "", ""},
        {"AutoHighLight", "Shape", "GroupBox3", {520, 20, 25, 24}, "", ""},
        {"Label3", "QLabel", "GroupBox3", {15, 26, 0, 0}, "Filename is:", ""},
        {"Label4", "QLabel", "GroupBox3", {197, 26, 0, 0}, "plus number, starting at", ""},
        {"Label5", "QLabel", "GroupBox3", {376, 26, 0, 0}, "with", ""},
        {"Label6", "QLabel", "GroupBox3", {458, 26, 0, 0}, "digit places.", ""},
        {"Label7", "QLabel", "GroupBox3", {19, 53, 0, 0}, "e.g.", ""},
        {"lblExampleFileName",
         "QLabel",
         "GroupBox3",
         {42, 53, 0, 0},
         "(Type some text to see an example)",
         ""},
        {"SpeedButton2", "QToolButton", "GroupBox3", {521, 21, 23, 22}, "", "Auto"},
        {"SpeedButton5",
         "QToolButton",
         "GroupBox3",
         {17, 72, 552, 22},
         "Click to choose affected extensions",
         ""},
        {"Edit1",
         "QLineEdit",
         "GroupBox3",
         {77, 22, 113, 21},
         "",
         "Enter the first part of the filename"},
        {"Edit2", "QLineEdit", "GroupBox3", {312, 22, 40, 21}, "0", startHint},
        {"UpDown1", "UpDown", "GroupBox3", {352, 22, 15, 21}, "", startHint},
        {"Edit3",
         "QLineEdit",
         "GroupBox3",
         {402, 22, 36, 21},
         "1",
         "Enter the number of digit places the numbers should use [0-240]"},
        {"UpDown2",
         "UpDown",
         "GroupBox3",
         {438, 22, 15, 21},
         "",
         "Enter the number of digit places the numbers should use [1-240]"},
        {"ProgressBar1", "QProgressBar", "Form1", {448, 17, 150, 16}, "", ""},
    };
    for (const Row& row : rows) {
        // Qt Test stores a const char* as a QString, which suits name and parent; kind is wrapped
        // because its column is a QByteArray and the types must match exactly.
        QTest::addRow("%s", row.name) << row.name << QByteArray(row.kind) << row.parent
                                      << row.geometry << row.text << row.hint;
    }
}

// Looks one control up by name in a new window and compares its class, parent, place, text and
// hint with the row.
void TestMain::layout()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    TForm1 form;
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // The class name from the meta-object is the control's own class, so a plain QLabel in place
    // of a ClickableImage fails, where a cast to the base class would pass.
    QCOMPARE(QByteArray(control->metaObject()->className()), kind);
    QVERIFY(control->parentWidget() != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // QSize(0, 0) counts as empty, which is how a row asks for the label check.
    if (geometry.size().isEmpty()) {
        // As wide as its text, as far as the room before its neighbour on the row reaches (the
        // example ends where the settings row begins).
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint().boundedTo(control->maximumSize()));
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    QString shown;
    // Group boxes keep their text in title, the other kinds in text. For lists, shapes and the
    // like, shown stays a null QString, which compares equal to the empty text in their rows.
    if (const auto* group = qobject_cast<QGroupBox*>(control)) {
        shown = group->title();
    } else if (qobject_cast<QLabel*>(control) != nullptr ||
               qobject_cast<QAbstractButton*>(control) != nullptr ||
               qobject_cast<QLineEdit*>(control) != nullptr) {
        // Read as a property, which QLabel, QAbstractButton and QLineEdit all have, so one line
        // serves the three.
        shown = control->property("text").toString();
    }
    QCOMPARE(shown, text);
    QCOMPARE(control->toolTip(), hint);
}

// Pairs a label with the control to its right. Where a highlight frames that control, the
// highlight is the neighbour, since it reaches further left: FilenameHighlight starts at 76, Edit1
// at 77.
void TestMain::labelsFitBeforeTheirNeighbours_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("neighbour");

    // The window's fonts must leave every label clear of the control to its right.
    QTest::addRow("title before the progress bar") << "Label1"
                                                   << "ProgressBar1";
    QTest::addRow("prefix label before its field") << "Label3"
                                                   << "FilenameHighlight";
    QTest::addRow("start label before its field") << "Label4"
                                                  << "Edit2";
    QTest::addRow("with before the digit places") << "Label5"
                                                  << "Edit3";
    QTest::addRow("digit places before Auto") << "Label6"
                                              << "AutoHighLight";
}

// Both controls of a pair have the same parent, so their x positions can be compared directly.
void TestMain::labelsFitBeforeTheirNeighbours()
{
    if (RunningUnderWine()) {
        QSKIP("skipped: Wine has none of the design's fonts, and its stand-ins are wider");
    }
    QFETCH(QString, label);
    QFETCH(QString, neighbour);

    TForm1 form;
    auto* left = form.findChild<QLabel*>(label);
    auto* right = form.findChild<QWidget*>(neighbour);
    QVERIFY(left != nullptr);
    QVERIFY(right != nullptr);
    // right() is the last column inside the label, so a label may touch its neighbour but not
    // enter it. Label5 starts at 376 and Edit3 at 402, which leaves room for a text 26 pixels
    // wide: 376 + 26 - 1 = 401.
    QVERIFY2(left->geometry().right() < right->geometry().left(),
             qPrintable(QString("%1 ends at %2").arg(label).arg(left->geometry().right())));
}

// the window could not grow: each list showed 13 rows
void TestMain::enlargedWindowGivesTheListsTheRoom()
{
    TForm1 form;
    form.show();
    // The geometries are taken once the window is really on screen, after its first layout.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Takes a snapshot of the controls by name, so that the three states, designed, enlarged and
    // restored, can be compared with each other.
    const auto geometries = [&form] {
        QMap<QString, QRect> placed;
        for (const char* name :
             {"GroupBox1", "ListBox1", "GroupBox2", "ListBox2", "SpeedButton3", "Rea",
              "ProgressBar1", "GroupBox3", "SpeedButton5", "ExtnsHighLight", "Edit1", "Label1",
              "lblDirectory", "SpeedButton4", "SpeedButton2", "OrderButton"}) {
            const auto* control = form.findChild<QWidget*>(name);
            placed[name] = control ? control->geometry() : QRect();
        }
        return placed;
    };
    const QMap<QString, QRect> designed = geometries();
    QCOMPARE(designed["ListBox1"], QRect(15, 19, 215, 169));
    QCOMPARE(designed["GroupBox3"], QRect(19, 287, 584, 105));

    // 300 more across and 200 more down than the designed 610 x 405; the numbers below follow from
    // these two.
    form.resize(910, 605);
    // The window system may apply a new size later, so the comparison is repeated until it holds
    // or time runs out.
    QTRY_COMPARE(form.size(), QSize(910, 605));
    const QMap<QString, QRect> enlarged = geometries();
    // The lists take the room, half the width each and all the height.
    QCOMPARE(enlarged["GroupBox1"], QRect(16, 76, 395, 402));
    // 215 + 150 wide and 169 + 200 high. The position stays at 15, 19 because it is relative to
    // the group box, which did the moving.
    QCOMPARE(enlarged["ListBox1"], QRect(15, 19, 365, 369));
    // Its left edge moves by the 150 that the first group gained, from 357 to 507, and its width
    // grows by the other 150.
    QCOMPARE(enlarged["GroupBox2"], QRect(507, 76, 395, 402));
    QCOMPARE(enlarged["ListBox2"], QRect(15, 19, 365, 369));
    // Preview stays between them; the rest keep their distances from the edges they belong to.
    QCOMPARE(enlarged["SpeedButton3"], designed["SpeedButton3"].translated(150, 100));
    QCOMPARE(enlarged["Rea"], designed["Rea"].translated(300, 0));
    QCOMPARE(enlarged["ProgressBar1"], designed["ProgressBar1"].translated(300, 0));
    // The settings stay at the bottom, 287 + 200 = 487, and take the full extra width, 584 + 300 =
    // 884, without growing in height.
    QCOMPARE(enlarged["GroupBox3"], QRect(19, 487, 884, 105));
    // The extension button and its highlight grow with the settings group, so the frame still fits
    // around the button.
    QCOMPARE(enlarged["SpeedButton5"], designed["SpeedButton5"].adjusted(0, 0, 300, 0));
    QCOMPARE(enlarged["ExtnsHighLight"], designed["ExtnsHighLight"].adjusted(0, 0, 300, 0));
    QCOMPARE(enlarged["OrderButton"], designed["OrderButton"].translated(300, 0));
    // Controls tied to the left or top edge, or to the designed row of settings, do not move at
    // all.
    for (const char* fixed : {"Edit1", "Label1", "lblDirectory", "SpeedButton4", "SpeedButton2"}) {
        QCOMPARE(enlarged[fixed], designed[fixed]);
    }
    // The lists show more rows.
    QVERIFY(form.ListBox1->viewport()->height() > 2 * 169);

    // Back at the designed size, everything is where it was designed; smaller it does not go.
    form.resize(610, 405);
    QTRY_COMPARE(form.size(), QSize(610, 405));
    // The whole snapshot must match, so growing and shrinking may leave no pixel of difference
    // behind.
    QCOMPARE(geometries(), designed);
    // Smaller than the minimum both ways. resize() bounds the size to the minimum itself, so this
    // needs no waiting.
    form.resize(500, 300);
    QCOMPARE(form.size(), QSize(610, 405));
}

// Checks the window before it is shown, so that the position and size are those the program sets
// and not what a window manager makes of them.
void TestMain::window()
{
    TForm1 form;
    QCOMPARE(form.objectName(), "Form1");
    QCOMPARE(form.windowTitle(), "Numerant");
    // Opens at its designed size, which is the smallest; it may be enlarged.
    QCOMPARE(form.size(), QSize(610, 405));
    QCOMPARE(form.minimumSize(), QSize(610, 405));
    QVERIFY(form.maximumSize().width() > 610 && form.maximumSize().height() > 405);
    QCOMPARE(form.pos(), QPoint(216, 120));
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!form.windowIcon().isNull());
    // pixelSize() is -1 for a font set in points, so this also checks the unit: sizes in pixels do
    // not change with the screen's resolution, and the fixed layout relies on that.
    QCOMPARE(form.font().pixelSize(), 11);
    // families() gives the families asked for, not the one the system found, so the check holds on
    // machines without this font.
    QCOMPARE(form.font().families().first(), "MS Sans Serif");
    QCOMPARE(form.Label1->font().pixelSize(), 21);
    QCOMPARE(form.Label1->font().families().first(), "Arial");
    QVERIFY(form.Label1->font().bold());
    QVERIFY(form.Image1->pixmap().size() == QSize(32, 32));
}

// The state of a new window before any input: timers at rest, highlights hidden, lists empty and
// number fields at their limits.
void TestMain::initialState()
{
    TForm1 form;
    const QTimer* blink = form.findChild<QTimer*>("Timer1");
    const QTimer* stop = form.findChild<QTimer*>("Timer2");
    QVERIFY(blink != nullptr);
    QVERIFY(stop != nullptr);
    // Timer1 blinks and Timer2 ends the flash. In 3500 ms there is time for 17 ticks of 200 ms;
    // the first shows the rectangle, so the 17th does too, and it is left to the stop tick to hide
    // it.
    QCOMPARE(blink->interval(), 200);
    QCOMPARE(stop->interval(), 3500);
    QVERIFY(!blink->isActive());
    QVERIFY(!stop->isActive());
    // visibleHighlights asks isHidden() and not isVisible(), which would be false for every
    // control of a window that is not shown, as here.
    QCOMPARE(visibleHighlights(form), QStringList());

    // The pattern keeps to the designed speed buttons; the window has other tool buttons, such as
    // OrderButton, that are not meant here.
    for (const QToolButton* button : form.findChildren<QToolButton*>(
             QRegularExpression("^SpeedButton"), Qt::FindChildrenRecursively)) {
        QVERIFY2(button->autoRaise(), qPrintable(button->objectName()));
        // Without focus of their own, these buttons take no part in the Tab order and leave the
        // focus in the field being edited.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    // The exact count also makes sure that the loop above had buttons to check.
    QCOMPARE(form.findChildren<QToolButton*>(QRegularExpression("^SpeedButton")).size(), 5);

    for (const QListView* list : {form.ListBox1, form.ListBox2}) {
        // With uniform sizes the view measures one row and not every name, which matters for
        // directories with many files.
        QVERIFY(list->uniformItemSizes());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(list->model()->rowCount(), 0);
    }
    QCOMPARE(form.ProgressBar1->minimum(), 0);
    QCOMPARE(form.ProgressBar1->maximum(), 100);
    QCOMPARE(form.ProgressBar1->value(), 0);
    QVERIFY(!form.ProgressBar1->isTextVisible());
    QCOMPARE(form.UpDown1->minimum(), 0);
    QCOMPARE(form.UpDown1->maximum(), 32767);
    QCOMPARE(form.UpDown1->position(), 0);
    QCOMPARE(form.UpDown2->minimum(), 1);
    QCOMPARE(form.UpDown2->maximum(), 240);
    // The arrows start at 1, their lowest value, which agrees with the text "1" that Edit3 starts
    // with.
    QCOMPARE(form.UpDown2->position(), 1);
    // QLineEdit allows 32767 characters unless told otherwise, so this shows that the limit was
    // raised.
    QVERIFY(form.Edit1->maxLength() > 1'000'000);
    // Neither default nor auto-default, so Enter pressed in a field cannot set off a rename.
    QVERIFY(!form.Rea->isDefault());
    QVERIFY(!form.Rea->autoDefault());
}

// Walks the focus round the window with real Tab keys and records the stops.
void TestMain::tabOrder()
{
    TForm1 form;
    form.show();
    // No widget has the focus until the window is active, and focusWidget() would return null.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ListBox1->setFocus();
    QStringList visited;
    // Six controls take the focus; the seventh stop must be the first one again, which shows that
    // the circle closes.
    for (int stop = 0; stop < 7; ++stop) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        visited << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited,
             QStringList({"ListBox1", "ListBox2", "Rea", "Edit1", "Edit2", "Edit3", "ListBox1"}));
}

// Tables of handler calls in place of elapsed time. The names shown are joined by a space in the
// order visibleHighlights goes through them, so FilenameHighlight comes before ExtnsHighLight
// whichever flashed first.
void TestMain::flashTimeline_data()
{
    // Each step is "flash <rectangle>", "tick" (the blink timer) or "stop" (the stop timer);
    // after each step, the rectangles shown and whether the timers run.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<bool>>("running");

    // A flash starts hidden and toggles at every tick. After the third tick the rectangle is
    // shown, so the stop has to hide it as well as end the timers.
    QTest::addRow("a flash blinks, then ends hidden")
        << QStringList{"flash FilenameHighlight", "tick", "tick", "tick", "stop"}
        << QStringList{"", "FilenameHighlight", "", "FilenameHighlight", ""}
        << QList<bool>{true, true, true, true, false};
    // 1000 ms in, 5 ticks: the rectangle is shown; the second flash changes nothing, and the
    // one stop tick ends both.
    QTest::addRow("a second flash of the same rectangle ends with the first")
        << QStringList{"flash AutoHighLight", "tick", "tick", "tick", "tick", "tick",
                       "flash AutoHighLight", "tick", "stop"}
        << QStringList{"",
                       "AutoHighLight",
                       "",
                       "AutoHighLight",
                       "",
                       "AutoHighLight",
                       "AutoHighLight",
                       "",
                       ""}
        << QList<bool>{true, true, true, true, true, true, true, true, false};
    // The second flash changes only which rectangle blinks. FilenameHighlight was shown at that
    // moment and no later tick or stop touches it, so it is still shown at the end.
    QTest::addRow("another rectangle takes over at the next tick; the first stays as it was")
        << QStringList{"flash FilenameHighlight",
                       "tick",
                       "flash ExtnsHighLight",
                       "tick",
                       "tick",
                       "stop"}
        << QStringList{"",
                       "FilenameHighlight",
                       "FilenameHighlight",
                       "FilenameHighlight ExtnsHighLight",
                       "FilenameHighlight",
                       "FilenameHighlight"}
        << QList<bool>{true, true, true, true, true, false};
    // After a stop the next flash starts both timers again and begins hidden, with nothing carried
    // over from the first.
    QTest::addRow("a later flash runs like the first")
        << QStringList{"flash ExtnsHighLight", "tick", "stop",
                       "flash ExtnsHighLight", "tick", "stop"}
        << QStringList{"", "ExtnsHighLight", "", "", "ExtnsHighLight", ""}
        << QList<bool>{true, true, false, true, true, false};
}

// Calls the timers' handlers directly and never returns to the event loop in between, so the real
// timers cannot fire and the steps run in exactly the order of the row.
void TestMain::flashTimeline()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(QList<bool>, running);

    TForm1 form;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString& step = steps[i];
        if (step.startsWith("flash ")) {
            // "flash " is six characters long; the rest of the step is the object name.
            auto* shape = form.findChild<Shape*>(step.mid(6));
            QVERIFY(shape != nullptr);
            form.FlashHighlight(shape);
        } else if (step == "tick") {
            form.Timer1Timer();
        } else {
            form.Timer2Timer();
        }
        const QString context = QString("after step %1 (%2)").arg(i + 1).arg(step);
        QVERIFY2(visibleHighlights(form).join(' ') == shown[i],
                 qPrintable(context + ": " + visibleHighlights(form).join(' ')));
        // One expected value serves both timers, since a flash starts them together and a stop
        // ends them together.
        QVERIFY2(form.Timer1->isActive() == running[i], qPrintable(context));
        QVERIFY2(form.Timer2->isActive() == running[i], qPrintable(context));
    }
}

// A single step from a typed text, by arrow button or by key. The sign of steps gives the
// direction, 1 for up and -1 for down; it is not a count.
void TestMain::upDownSteps_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("expected");

    QTest::addRow("start number stays at its top") << "Edit2"
                                                   << "32767" << 1 << false << "32767";
    QTest::addRow("start number stays at zero") << "Edit2"
                                                << "0" << -1 << false << "0";
    QTest::addRow("start number steps past 999") << "Edit2"
                                                 << "999" << 1 << false << "1000";
    QTest::addRow("Up key in the start field") << "Edit2"
                                               << "41" << 1 << true << "42";
    QTest::addRow("Down key at zero") << "Edit2"
                                      << "0" << -1 << true << "0";
    QTest::addRow("digit places stay at 240") << "Edit3"
                                              << "240" << 1 << false << "240";
    QTest::addRow("digit places stay at 1") << "Edit3"
                                            << "1" << -1 << true << "1";
    QTest::addRow("digit places step down") << "Edit3"
                                            << "12" << -1 << false << "11";
    // A text that is no number in range leaves the held position (1) to step from.
    QTest::addRow("letters step from the held position") << "Edit3"
                                                         << "abc" << 1 << false << "2";
    // 500 lies above the limit of 240, so the held position 1 counts, and a step down from there
    // stays at 1. Had 500 been cut to 240, the result would be 239.
    QTest::addRow("out of range steps from the held position") << "Edit3"
                                                               << "500" << -1 << true << "1";
    // The locale of the tests would group 1000 as "1,000", yet the arrows do not read it so. They
    // step from their held position 0 to 1.
    QTest::addRow("grouped digits are no whole number") << "Edit2"
                                                        << "1,000" << 1 << true << "1";
}

void TestMain::upDownSteps()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(bool, byKey);
    QFETCH(QString, expected);

    TForm1 form;
    auto* edit = form.findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    // The arrows that belong to the field: UpDown1 for the start number, UpDown2 for the digit
    // places.
    UpDown* arrows = edit == form.Edit2 ? form.UpDown1 : form.UpDown2;
    {
        // Only the text is arranged here; the field's change handler is not under test.
        const QSignalBlocker quiet(edit);
        edit->setText(typed);
    }
    // The field's signals were blocked while the text was set, so the arrows must read the field
    // at the moment of the step. A position kept up only through textChanged would fail here.
    if (byKey) {
        // The key goes to the field and not to the arrows, so this also covers passing Up and Down
        // on from one to the other.
        QTest::keyClick(edit, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
    } else {
        QTest::mouseClick(steps > 0 ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
    }
    QCOMPARE(edit->text(), expected);
    // The position must follow the text, since it is what the next step starts from if the text is
    // then spoilt.
    QCOMPARE(arrows->position(), expected.toInt());
}

// A step of the arrows must reach the example through the field, just as typing does.
void TestMain::upDownStepUpdatesTheExample()
{
    TForm1 form;
    form.Edit2->setText("999");
    form.Edit3->setText("3");
    form.Edit1->setText("img");
    QCOMPARE(form.lblExampleFileName->text(), "img999.ext");
    // Made after the fields are filled, so only the step is counted: one click writes the field
    // once, without an intermediate text.
    QSignalSpy changes(form.Edit2, &QLineEdit::textChanged);
    QTest::mouseClick(form.UpDown1->upButton(), Qt::LeftButton);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(form.Edit2->text(), "1000");
    // Digit places are a least width. With three places 999 fits exactly, and 1000 is written in
    // full and not cut.
    QCOMPARE(form.lblExampleFileName->text(), "img1000.ext");
    QCOMPARE(form.lblExampleFileName->size(), form.lblExampleFileName->sizeHint());
}

// Start and digit texts with the example they give, under the locale that reads and writes the
// decimal separator.
void TestMain::example_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("expected");

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString initial = "(Type some text to see an example)";
    QTest::addRow("initial settings") << c << "img"
                                      << "0"
                                      << "1"
                                      << "img0.ext";
    // With digit places the start is rounded to a whole number, 1.5 to 2, and then padded to three
    // places.
    QTest::addRow("rounded and padded") << c << "img"
                                        << "1.5"
                                        << "3"
                                        << "img002.ext";
    // With 0 digit places there is neither rounding nor padding: the fraction is written as it
    // stands.
    QTest::addRow("no digit places") << c << "img"
                                     << "1.5"
                                     << "0"
                                     << "img1.5.ext";
    // The German locale takes the comma as the decimal separator and writes the number with it
    // again.
    QTest::addRow("no digit places, comma") << german << "img"
                                            << "1,5"
                                            << "0"
                                            << "img1,5.ext";
    // The start text is not read while the prefix is empty, so it is not reported either.
    QTest::addRow("empty prefix") << c << ""
                                  << "not a number"
                                  << "3" << initial;
}

void TestMain::example()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, prefix);
    QFETCH(QString, start);
    QFETCH(QString, digits);
    QFETCH(QString, expected);

    // A default-constructed QLocale is a copy of the current default, here kept to be put back.
    const QLocale previous;
    // Set before the window is made and the fields are filled, so that both work under the row's
    // locale.
    QLocale::setDefault(locale);
    TForm1 form;
    form.Edit2->setText(start);
    form.Edit3->setText(digits);
    // The prefix comes last: while it is empty the example is not worked out, so the start and
    // digits are both in place when it first is.
    form.Edit1->setText(prefix);
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the locale changed for later rows and tests.
    QLocale::setDefault(previous);
    QCOMPARE(form.lblExampleFileName->text(), expected);
}

// The column written lists the texts that one press of Auto puts in the digit field, in order. In
// these rows a prefix shorter than eight characters is filled up to eight, so an empty one gives
// 8, and from eight characters on the proposal is 4.
void TestMain::autoDigitPlaces_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QStringList>("written");

    QTest::addRow("empty prefix") << "" << 0 << "1" << QStringList{"8"};
    // Filling up to eight leaves one place, too few for 250 names, so 1 is written first and then
    // replaced by 3.
    QTest::addRow("seven characters, 250 names")
        << "abcdefg" << 250 << "2" << QStringList{"1", "3"};
    QTest::addRow("eight characters") << "abcdefgh" << 0 << "1" << QStringList{"4"};
    // The proposal of 4 has room for 250 names already, so no second text follows.
    QTest::addRow("nine characters, 250 names") << "abcdefghi" << 250 << "1" << QStringList{"4"};
    // 8 - 4 = 4 is in the field already and wide enough for 12 names. Setting an equal text sends
    // no textChanged, so the list is empty.
    QTest::addRow("proposal already in place") << "abcd" << 12 << "4" << QStringList{};
}

void TestMain::autoDigitPlaces()
{
    QFETCH(QString, prefix);
    QFETCH(int, count);
    QFETCH(QString, digits);
    QFETCH(QStringList, written);

    TForm1 form;
    form.Edit1->setText(prefix);
    form.Edit3->setText(digits);
    // Fills the model directly with equal names; only how many there are matters to the proposal.
    form.ListBox1Items->setNames(NameList(Names(static_cast<std::size_t>(count), "name.txt")));
    // Connected after the digits are set, so that the arrangement itself is not recorded.
    QSignalSpy changes(form.Edit3, &QLineEdit::textChanged);
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    QStringList seen;
    for (const QList<QVariant>& change : changes) {
        seen << change.first().toString();
    }
    QCOMPARE(seen, written);
    QVERIFY(MessageBox::shown().isEmpty());
}

// The picture opens the About box as a modal dialog over the window, and closing the box leaves
// the window open.
void TestMain::imageClickShowsAboutBox()
{
    TForm1 form;
    TForm2 form2;
    TAboutBox aboutBox;
    form.setDialogs(&form2, &aboutBox);
    form.show();
    bool shownModal = false;
    // Queued before the click, which does not return while the box is open.
    QTimer::singleShot(0, &aboutBox, [&] {
        // Kept in a variable and checked later: a failing QVERIFY here would leave the lambda
        // before reject() and the box would stay open.
        shownModal = QApplication::activeModalWidget() == &aboutBox;
        aboutBox.reject();
    });
    QTest::mouseClick(form.Image1, Qt::LeftButton);
    QVERIFY(shownModal);
    QVERIFY(!aboutBox.isVisible());
    QVERIFY(form.isVisible());
}

// The window reads the current directory when it is made, but lists the names only when asked to.
void TestMain::startUpDirectoryIsReadButNotListed()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"one.txt", "two.txt"});
    // Must come before the window is made. The base class's cleanup goes back to the directory the
    // suite started in.
    QVERIFY(QDir::setCurrent(directory.path()));

    TForm1 form;
    form.show();
    QCOMPARE(form.FileListBox1.entries(), NameList({"one.txt", "two.txt"}));
    QCOMPARE(listed(form), QStringList());
    QCOMPARE(form.lblDirectory->text(), QString(19, u' '));

    // Refresh lists the reader's directory. The label keeps its 19 spaces, as no directory has
    // been chosen.
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(listed(form), QStringList({"one.txt", "two.txt"}));
    QCOMPARE(form.lblDirectory->text(), QString(19, u' '));
}

// Choosing a directory fills the input list and the label and leaves the output list alone.
void TestMain::chooseDirectoryListsSortedNames()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Created out of order and in mixed case. B sorts between a and c, so case does not count, and
    // IMG10 comes before IMG2 because digits are compared one by one and not as numbers.
    createFiles(bytes(directory.path()), {"c.txt", "B.txt", "a.txt", "IMG2.jpg", "IMG10.jpg"});
    QVERIFY(QDir(directory.path()).mkdir("subdirectory"));
    TForm1 form;
    // A name placed beforehand, to show below that the choice does not clear the output list.
    form.ListBox2Items->setNames({"kept.txt"});

    // Answers the folder dialog in advance, so that the click on the button returns without a
    // user.
    FolderBrowser::setNextDirectory(directory.path());
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(form.lblDirectory->text(), QDir::toNativeSeparators(directory.path()));
    QCOMPARE(form.lblDirectory->size(), form.lblDirectory->sizeHint());
    QCOMPARE(listed(form), QStringList({"a.txt", "B.txt", "c.txt", "IMG10.jpg", "IMG2.jpg"}));
    QCOMPARE(form.ListBox1->model()->index(1, 0).data().toString(), "B.txt");
    QCOMPARE(form.ListBox2Items->names(), NameList({"kept.txt"}));
    // The chosen folder is never made the current directory, which would lock it.
    QVERIFY(QDir::currentPath() != QDir(directory.path()).canonicalPath());
    QVERIFY(MessageBox::shown().isEmpty());
}

// the shown folder was the current directory: no other program could rename or move it
// ("Sharing violation" on Windows), nor eject its disk
void TestMain::shownFolderIsNotLocked()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkdir("shown"));
    createFiles(bytes(root.path() + "/shown"), {"a.jpg"});
    TForm1 form;
    form.show();
    FolderBrowser::setNextDirectory(root.path() + "/shown");
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(listed(form), QStringList{"a.jpg"});

    // Another process does the moving while the window is still open, as it is other programs that
    // a held folder would stop.
    QProcess mover;
#ifdef Q_OS_WIN
    // move is a command built into cmd.exe and not a program of its own, so it cannot be started
    // directly.
    mover.start("cmd.exe", {"/c", "move", QDir::toNativeSeparators(root.path() + "/shown"),
                            QDir::toNativeSeparators(root.path() + "/moved")});
#else
    mover.start("mv", {root.path() + "/shown", root.path() + "/moved"});
#endif
    QVERIFY(mover.waitForFinished(30000));
    // The exit code tells of a refused move; the checks after it make sure that the folder really
    // changed its name with its file inside.
    QCOMPARE(mover.exitCode(), 0);
    QVERIFY(!QDir(root.path() + "/shown").exists());
    QVERIFY(QFile::exists(root.path() + "/moved/a.jpg"));
    QVERIFY(MessageBox::shown().isEmpty());
}

// Cancel in the folder dialog leaves the label and the list as the choice before it made them.
void TestMain::cancelledChoiceChangesNothing()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFile(bytes(directory.path()), "only.txt");
    TForm1 form;
    FolderBrowser::setNextDirectory(directory.path());
    form.SpeedButton4Click();

    // Watches only from here on, so the resets of the first choice do not count.
    QSignalSpy resets(form.ListBox1Items, &QAbstractItemModel::modelReset);
    // No value stands for a cancelled dialog.
    FolderBrowser::setNextDirectory(std::nullopt);
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(form.lblDirectory->text(), QDir::toNativeSeparators(directory.path()));
    QCOMPARE(listed(form), QStringList({"only.txt"}));
    // The names alone would not tell a cancel from a second filling with the same directory; the
    // missing reset does.
    QCOMPARE(resets.size(), 0);
}

// Choosing the directory already held does not read the disk again, while Refresh does.
void TestMain::sameDirectoryAgainKeepsLastReading()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFile(bytes(directory.path()), "first.txt");
    TForm1 form;
    FolderBrowser::setNextDirectory(directory.path());
    form.SpeedButton4Click();
    // Added after the reading, so whether it is listed tells if the directory was read again.
    createFile(bytes(directory.path()), "second.txt");

    // The reader holds this directory already: the list is refilled from its last reading.
    FolderBrowser::setNextDirectory(directory.path() + "/.");
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(listed(form), QStringList({"first.txt"}));

    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(listed(form), QStringList({"first.txt", "second.txt"}));
    QVERIFY(MessageBox::shown().isEmpty());
}

// A directory that is gone brings one message and an empty list, and the reader stays with the
// last directory it could read.
void TestMain::removedDirectoryIsReported()
{
    QTemporaryDir kept;
    QVERIFY(kept.isValid());
    createFile(bytes(kept.path()), "kept.txt");
    QString removed;
    {
        // The directory is deleted at the end of this scope, which leaves a path that was valid a
        // moment ago and now leads nowhere.
        QTemporaryDir gone;
        QVERIFY(gone.isValid());
        removed = gone.path();
    }
    TForm1 form;
    form.show();
    FolderBrowser::setNextDirectory(kept.path());
    // Gives the reader a directory to fall back on, which the refresh at the end lists.
    form.SpeedButton4Click();

    FolderBrowser::setNextDirectory(removed);
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text, "File not found.");
    QCOMPARE(MessageBox::shown().first().caption, "Numerant");
    QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Critical);
    // The label takes the chosen path even though the reading failed, and the old names are
    // cleared, so they never stand beside the wrong path.
    QCOMPARE(form.lblDirectory->text(), QDir::toNativeSeparators(removed));
    QCOMPARE(listed(form), QStringList());
    QVERIFY(form.isVisible());

    // The reader kept its directory: a refresh lists it while the label shows the failed path.
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(listed(form), QStringList({"kept.txt"}));
}

void TestMain::longReadingRestoresTheCursor()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    for (int i = 0; i < 150; ++i) {
        // Counting from 1000 gives every name the same length, file1000.txt to file1149.txt.
        createFile(bytes(directory.path()), "file" + std::to_string(1000 + i) + ".txt");
    }
    TForm1 form;
    QSignalSpy resets(form.ListBox1Items, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(form.ListBox1Items, &QAbstractItemModel::rowsInserted);
    FolderBrowser::setNextDirectory(directory.path());
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(form.ListBox1Items->names().size(), std::size_t{150});
    // Qt keeps override cursors on a stack, so one that was set and not restored would still be
    // found here.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // Cleared, then filled: two resets, never one insertion per name.
    QCOMPARE(resets.size(), 2);
    QCOMPARE(inserts.size(), 0);

    // Refresh is a second way into the reading and must restore the cursor as well.
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestMain::nameThatIsNotUtf8KeepsItsBytes()
{
#ifdef Q_OS_WIN
    QSKIP("skipped: Windows names are UTF-16 text; no name holds bytes that are no UTF-8");
#else
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // The byte e9 would have to open a sequence of three bytes in UTF-8, and the full stop after
    // it cannot continue one, so the name is not valid UTF-8.
    const std::string latin1Name = "caf\xe9.txt";
    createFile(bytes(directory.path()), latin1Name);
    TForm1 form;
    FolderBrowser::setNextDirectory(directory.path());
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    // The list keeps the bytes as the directory gave them, so the file can still be found by this
    // name; only the text displayed has the replacement character.
    QCOMPARE(form.ListBox1Items->names(), NameList({latin1Name}));
    QCOMPARE(form.ListBox1->model()->index(0, 0).data().toString(),
             QString::fromUtf16(u"caf\uFFFD.txt"));
    // QTemporaryDir removes by decoded names, which cannot reach this one.
    const std::string path = bytes(directory.path()) + "/" + latin1Name;
    QCOMPARE(::unlink(path.c_str()), 0);
#endif
}

// Characters that no ANSI code page holds, one of them outside the basic plane: on Windows they
// reach the list only through the system's wide calls
void TestMain::nameOfWideCharactersIsListedAsItIs()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Written as UTF-8 bytes, so that the test does not depend on how the compiler reads this
    // source. The four-byte sequence takes two units in UTF-16, which a conversion unit by unit
    // would break.
    const std::string wideName = "\xE6\x97\xA5\xE8\xAA\x9E \xF0\x9F\x98\x80.txt";
    createFile(bytes(directory.path()), wideName);
    TForm1 form;
    FolderBrowser::setNextDirectory(directory.path());
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    // The names held are compared first and the text displayed after, since either conversion
    // could lose characters without the other.
    QCOMPARE(form.ListBox1Items->names(), NameList({wideName}));
    QCOMPARE(form.ListBox1->model()->index(0, 0).data().toString(),
             QString::fromStdString(wideName));
}

// The class with Q_OBJECT is defined in this source and not in a header, so the code moc makes for
// it has to be included at the end.
NUMERANT_TEST_MAIN(TestMain)

#include "tst_main.moc"
