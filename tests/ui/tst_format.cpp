/*
 * Tests how the format of new names is chosen in the format dialog and then used by the main
 * window. The tests build a TestWindows, and inFormatDialog clicks the format button and works the
 * dialog from a queued call while that click is still being handled. An accepted dialog hands its
 * format, step and daily restart to the window, where the tests read them back or see them at work
 * in the example label, the preview list and the rename. Tests that need real files go through
 * openFiles first. Saved formats live in a configuration file that outlasts a single test, so the
 * tests that compare them begin with forgetSavedFormats.
 */
#include "engine/NameFormat.h"
#include "ui/InputListOrder.h"
#include "ui/Main.h"
#include "ui/MessageBox.h"
#include "ui/NameFormatDialog.h"
#include "ui/NameListModel.h"
#include "ui/SavedFormats.h"
#include "ui/SelectExtn.h"
#include "ui/StopMark.h"

#include <QCheckBox>
#include <QColor>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>

#include "WindowTestSupport.h"

namespace {

// Clicks the window's format button and, once the dialog is up, runs act in it.
void inFormatDialog(TForm1& form, const std::function<void(NameFormatDialog&)>& act)
{
    // The dialog exists as a named child of the window before it is ever opened, so it can be
    // found ahead of the click.
    auto* dialog = form.findChild<NameFormatDialog*>("NameFormatDialog");
    QVERIFY(dialog != nullptr);
    // Queued before the click, because the click does not return until the dialog has closed. The
    // lambda holds its own copy of act, as it runs later from the event loop.
    whenShown(*dialog, [dialog, act] { act(*dialog); });
    QTest::mouseClick(form.NameFormatButton, Qt::LeftButton);
}

// Presses the real OK button, so that the dialog's check of its fields runs as it does for a user;
// with a faulty format the dialog is still open when this returns.
void accept(NameFormatDialog& dialog)
{
    auto* ok = dialog.findChild<QDialogButtonBox*>("ButtonBox")->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Starts a test without saved formats.
void forgetSavedFormats()
{
    // The path is the tests' own only while QStandardPaths is in test mode, which the constructor
    // of TestFormat turns on; without it this would delete the user's formats. A file that is not
    // there makes remove return false, which is fine here.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                  "/name-formats.ini");
    // Also shows that the file removed is the one SavedFormats reads: formats left over from an
    // earlier run would turn up here.
    QVERIFY(SavedFormats::all().isEmpty());
}

// The names in the order SavedFormats::all() returns them, for checks that do not care about the
// other fields.
QStringList savedNames()
{
    QStringList names;
    for (const SavedFormat& saved : SavedFormats::all()) {
        names << saved.name;
    }
    return names;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared, with the base class's
// init before each, so a test starts with no message box recorded and the next box already
// answered. The constructor runs before qExec, which puts test mode in force before the first
// access to the saved formats.
class TestFormat : public WindowTestCase {
    Q_OBJECT

public:
    // The saved formats go to a test's own configuration.
    TestFormat() { QStandardPaths::setTestModeEnabled(true); }

private slots:
    void buttonBesideAutoInTheDesignedWindow();
    void dialogChoiceNamesThePreview();
    void formatMistakeKeepsTheDialogOpen();
    void restartOnlyWithADate();
    void savedFormatsAreKeptChosenRenamedAndDeleted();
    void windowStartsWithTheDesignedFormat();
    void exampleShowsTheFirstFileOnceADirectoryIsChosen();
    void previewMarksANameTheRenameRefuses();
    void dateFormatTakesTheDatesTheOrderRead();

private:
    // The directory of the files, and the windows on it with every file chosen.
    void openFiles(TestWindows& windows, const Names& names);
    // A member, so that the directory outlives openFiles and the tests can still change or look
    // for its files. The next call of openFiles replaces it, which deletes the old directory.
    std::unique_ptr<QTemporaryDir> files_;
};

// The files must exist before the directory is chosen, since choosing is what reads it. The
// extension dialog is then answered by a call queued ahead of the click on SpeedButton5 that opens
// it.
void TestFormat::openFiles(TestWindows& windows, const Names& names)
{
    files_ = std::make_unique<QTemporaryDir>();
    QVERIFY(files_->isValid());
    createFiles(bytes(files_->path()), names);
    windows.chooseDirectory(files_->path());
    whenShown(windows.form2, [&windows] {
        QTest::mouseClick(windows.form2.RadioButton1, Qt::LeftButton);
        QTest::mouseClick(windows.form2.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(windows.form.SpeedButton5, Qt::LeftButton);
}

// Every designed control keeps its place, the window its size; the button sits in the Settings
// group right of Auto's highlight, clear of every other control.
void TestFormat::buttonBesideAutoInTheDesignedWindow()
{
    TestWindows windows;
    TForm1& form = windows.form;
    QCOMPARE(form.size(), QSize(610, 405));
    QToolButton* button = form.findChild<QToolButton*>("NameFormatButton");
    QVERIFY(button != nullptr);
    // The same parent as the highlight and the other settings, so the geometries compared below
    // share one coordinate system.
    QCOMPARE(button->parentWidget(), form.GroupBox3);
    QVERIFY(button->autoRaise());
    QCOMPARE(button->toolTip(), "Name format");
    QCOMPARE(form.SpeedButton2->geometry(), QRect(521, 21, 23, 22));
    // The highlight is designed at x 520, 25 wide, and QRect::right() is the last column inside,
    // 520 + 25 - 1 = 544. The button may therefore start at 544 at the earliest.
    QVERIFY(button->geometry().left() >= form.AutoHighLight->geometry().right());
    QVERIFY(form.GroupBox3->rect().contains(button->geometry()));
    // Direct children only: the geometry of a deeper widget is relative to its own parent and
    // could not be compared with the button's.
    for (QWidget* other : form.GroupBox3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Wine has none of the design's fonts, and its wider stand-ins stretch the labels.
        const bool stretched = RunningUnderWine() && qobject_cast<QLabel*>(other) != nullptr;
        // The highlights are frames laid around other controls and are left out. A button starting
        // at column 544 would share that column with AutoHighLight and count as intersecting it.
        if (other != button && other != form.AutoHighLight && other != form.ExtnsHighLight &&
            other != form.FilenameHighlight && !stretched) {
            QVERIFY2(!other->geometry().intersects(button->geometry()),
                     qPrintable(other->objectName()));
        }
    }
    // disabled with the other settings while a batch runs
    form.SetSettingsEnabled(false);
    QVERIFY(!button->isEnabled());
    form.SetSettingsEnabled(true);
    QVERIFY(button->isEnabled());
}

// Follows a choice from the dialog to the preview: start 10, two digit places and step -5 give 10,
// 05 and 00 for the three files, while {name} is the old name without its extension.
void TestFormat::dialogChoiceNamesThePreview()
{
    TestWindows windows;
    openFiles(windows, {"a.jpg", "b.jpg", "c.jpg"});
    TForm1& form = windows.form;
    form.Edit2->setText("10");
    form.Edit3->setText("2");
    inFormatDialog(form, [](NameFormatDialog& dialog) {
        // Before anything is chosen the dialog opens with the designed format and a step of 1.
        QCOMPARE(dialog.FormatEdit->text(), "{prefix}{n}");
        QCOMPARE(dialog.StepEdit->text(), "1");
        dialog.FormatEdit->setText("{name}_{n}");
        dialog.StepEdit->setText("-5");
        accept(dialog);
    });
    // The window has the new texts as soon as the click that opened the dialog returns.
    QCOMPARE(form.FormatText(), "{name}_{n}");
    QCOMPARE(form.StepText(), "-5");
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(form.ListBox2Items->names(), NameList({"a_10.jpg", "b_05.jpg", "c_00.jpg"}));
    // Cancel leaves the choice as it was
    inFormatDialog(form, [](NameFormatDialog& dialog) {
        dialog.FormatEdit->setText("{n}");
        dialog.reject();
    });
    QCOMPARE(form.FormatText(), "{name}_{n}");
}

// A format with an unknown field is refused on OK: one message, the dialog still open and the
// window's format untouched.
void TestFormat::formatMistakeKeepsTheDialogOpen()
{
    TestWindows windows;
    bool stillOpen = false;
    inFormatDialog(windows.form, [&stillOpen](NameFormatDialog& dialog) {
        // {prefix} fills characters 1 to 8, so the unknown field begins at character 9, the
        // position the message gives.
        dialog.FormatEdit->setText("{prefix}{x}");
        accept(dialog);
        // Recorded inside the call, because whenShown closes a dialog left open as soon as the
        // call ends. That close passes -1, which is no acceptance, so the default format is still
        // in place below.
        stillOpen = dialog.isVisible();
    });
    QVERIFY(stillOpen);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().front().text,
             "The name format has an unknown field {x} at character 9.");
    QCOMPARE(windows.form.FormatText(), NameFormat::Default);
}

// The daily restart depends on {date} in the format: the box is enabled as the text gains the
// field, and a format accepted without it turns the restart off.
void TestFormat::restartOnlyWithADate()
{
    TestWindows windows;
    inFormatDialog(windows.form, [](NameFormatDialog& dialog) {
        QVERIFY(!dialog.RestartEachDay->isEnabled());
        dialog.FormatEdit->setText("{date}_{n}");
        QVERIFY(dialog.RestartEachDay->isEnabled());
        dialog.RestartEachDay->setChecked(true);
        accept(dialog);
    });
    QVERIFY(windows.form.RestartsEachDay());
    inFormatDialog(windows.form, [](NameFormatDialog& dialog) {
        // The dialog reopens with what the window holds, so the tick from the first visit is back.
        QVERIFY(dialog.RestartEachDay->isChecked());
        // The box is not unticked by hand; taking {date} out of the format is enough to end the
        // restart.
        dialog.FormatEdit->setText("{n}");
        accept(dialog);
    });
    QVERIFY(!windows.form.RestartsEachDay());
}

// Takes two formats through saving, choosing, renaming and deleting, over several openings of one
// dialog, and compares what SavedFormats holds in between.
void TestFormat::savedFormatsAreKeptChosenRenamedAndDeleted()
{
    forgetSavedFormats();
    TestWindows windows;
    inFormatDialog(windows.form, [](NameFormatDialog& dialog) {
        dialog.FormatEdit->setText("{date}_{n}");
        dialog.RestartEachDay->setChecked(true);
        // Answers the name prompt in advance, as nobody is there to type; a null string stands for
        // Cancel.
        NameFormatDialog::setNextName("Trip");
        QTest::mouseClick(dialog.SaveAsButton, Qt::LeftButton);
        dialog.FormatEdit->setText("{name}_{n}");
        dialog.RestartEachDay->setChecked(false);
        dialog.StepEdit->setText("2");
        NameFormatDialog::setNextName("Old name kept");
        QTest::mouseClick(dialog.SaveAsButton, Qt::LeftButton);
        // Cancel saves nothing
        NameFormatDialog::setNextName(QString());
        QTest::mouseClick(dialog.SaveAsButton, Qt::LeftButton);
        QCOMPARE(dialog.SavedFormatsList->count(), 2);
        // Cancelling the dialog does not undo the saves: both formats are found below, in the
        // order they were saved. The first has step "1" because its step was never edited.
        dialog.reject();
    });
    QCOMPARE(SavedFormats::all(),
             (QList<SavedFormat>{{"Trip", "{date}_{n}", "1", true},
                                 {"Old name kept", "{name}_{n}", "2", false}}));

    // a new dialog lists them; choosing one fills the fields, which OK takes
    inFormatDialog(windows.form, [](NameFormatDialog& dialog) {
        QCOMPARE(dialog.SavedFormatsList->count(), 2);
        // No row is current yet, so there is nothing to delete.
        QVERIFY(!dialog.DeleteFormatButton->isEnabled());
        QListWidgetItem* trip = dialog.SavedFormatsList->item(0);
        // List items are not widgets, so the click goes to the viewport at the middle of the
        // item's rectangle, which is given in viewport coordinates.
        QTest::mouseClick(dialog.SavedFormatsList->viewport(), Qt::LeftButton, {},
                          dialog.SavedFormatsList->visualItemRect(trip).center());
        QCOMPARE(dialog.FormatEdit->text(), "{date}_{n}");
        QVERIFY(dialog.RestartEachDay->isChecked());
        accept(dialog);
    });
    QCOMPARE(windows.form.FormatText(), "{date}_{n}");
    QVERIFY(windows.form.RestartsEachDay());

    inFormatDialog(windows.form, [](NameFormatDialog& dialog) {
        dialog.SavedFormatsList->setCurrentRow(0);
        // a name another format has already is refused
        NameFormatDialog::setNextName("Old name kept");
        QTest::mouseClick(dialog.RenameFormatButton, Qt::LeftButton);
        // The refused name brings up one message and leaves the row current, so the second attempt
        // renames the same format.
        QCOMPARE(MessageBox::shown().size(), 1);
        NameFormatDialog::setNextName("Holiday");
        QTest::mouseClick(dialog.RenameFormatButton, Qt::LeftButton);
        QCOMPARE(dialog.SavedFormatsList->currentItem()->text(), "Holiday");
        // Renaming kept the order, so row 1 is still "Old name kept"; after its deletion only
        // "Holiday" remains.
        dialog.SavedFormatsList->setCurrentRow(1);
        QTest::mouseClick(dialog.DeleteFormatButton, Qt::LeftButton);
        QCOMPARE(dialog.SavedFormatsList->count(), 1);
        dialog.reject();
    });
    QCOMPARE(savedNames(), QStringList{"Holiday"});
    // The rename changed the name alone; the format text is still the one saved as "Trip".
    QCOMPARE(SavedFormats::all().front().format, "{date}_{n}");
}

// Only the saved formats outlive a window: the next one starts with the designed texts.
void TestFormat::windowStartsWithTheDesignedFormat()
{
    forgetSavedFormats();
    // Saved with values unlike the designed ones, so that a window taking them up by itself would
    // show.
    SavedFormats::save({"Trip", "{date}_{n}", "3", true});
    {
        // The inner scope destroys this window, with the format it accepted, before the second one
        // is made.
        TestWindows windows;
        inFormatDialog(windows.form, [](NameFormatDialog& dialog) {
            dialog.FormatEdit->setText("{name}");
            accept(dialog);
        });
    }
    TestWindows windows;
    QCOMPARE(windows.form.FormatText(), NameFormat::Default);
    QCOMPARE(windows.form.StepText(), "1");
    QVERIFY(!windows.form.RestartsEachDay());
    QCOMPARE(windows.form.lblExampleFileName->text(), "(Type some text to see an example)");
    QCOMPARE(windows.form.Edit1->text(), "");
    QCOMPARE(savedNames(), QStringList{"Trip"});
}

// The example label keeps the pattern with ".ext" while the format is the designed one, even with
// files listed; another format makes it show the new name of the first file.
void TestFormat::exampleShowsTheFirstFileOnceADirectoryIsChosen()
{
    TestWindows windows;
    TForm1& form = windows.form;
    // before a directory is chosen, and with the designed format, the designed pattern
    form.Edit1->setText("img");
    QCOMPARE(form.lblExampleFileName->text(), "img0.ext");
    openFiles(windows, {"b.png", "a.jpg"});
    form.Edit2->setText("1");
    form.Edit3->setText("3");
    QCOMPARE(form.lblExampleFileName->text(), "img001.ext");
    inFormatDialog(form, [](NameFormatDialog& dialog) {
        dialog.FormatEdit->setText("{name} {prefix}-{n}");
        accept(dialog);
    });
    // The first file is a.jpg, by the list's order and not by the order of creation. Its name, the
    // prefix and 1 in three places give "a img-001", and its own extension follows.
    QCOMPARE(form.lblExampleFileName->text(), "a img-001.jpg");
    QCOMPARE(form.lblExampleFileName->size(), form.lblExampleFileName->sizeHint());
    // settings that make no name yet keep the designed behaviour: the pattern of the real start
    form.Edit2->setText("1.5");
    QCOMPARE(form.lblExampleFileName->text(), "img002.ext");
}

// The first name the rename would refuse is marked red with the reason in its tooltip; the
// rename then moves nothing.
void TestFormat::previewMarksANameTheRenameRefuses()
{
    TestWindows windows;
    openFiles(windows, {"a.jpg", "b.jpg"});
    TForm1& form = windows.form;
    // With {prefix} alone both files would become p.jpg, so the second row is the first that
    // cannot be carried out.
    form.Edit1->setText("p");
    inFormatDialog(form, [](NameFormatDialog& dialog) {
        dialog.FormatEdit->setText("{prefix}");
        accept(dialog);
    });
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    const QAbstractItemModel* rows = form.ListBox2->model();
    QCOMPARE(rows->rowCount(), 2);
    // An invalid QVariant means that the row has no colour of its own and is drawn like any other.
    QCOMPARE(rows->index(0, 0).data(Qt::ForegroundRole), QVariant());
    QCOMPARE(rows->index(1, 0).data(Qt::ForegroundRole).value<QColor>(),
             StopMarkFor(form.ListBox2->palette()).colour);
    QCOMPARE(rows->index(1, 0).data(Qt::ToolTipRole).toString(),
             "\"p.jpg\" is the new name of \"a.jpg\" too.");
    // The count below must cover the rename alone.
    MessageBox::clearShown();
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::shown().front().text.contains("\"p.jpg\" is the new name of \"a.jpg\""));
    QVERIFY(QFile::exists(files_->filePath("a.jpg")));
    QVERIFY(QFile::exists(files_->filePath("b.jpg")));
}

// With the "Date taken" order, {date} writes the dates that placed the files, read once: a file
// modified since keeps the date it was placed by.
void TestFormat::dateFormatTakesTheDatesTheOrderRead()
{
    TestWindows windows;
    openFiles(windows, {"a.jpg", "b.jpg"});
    // QFile::setFileTime works on an open file only, so the file is opened first. Nothing is
    // written to it.
    const auto modify = [this](const char* name, const QDateTime& time) {
        QFile file(files_->filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    modify("a.jpg", QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    // One second before midnight, so that b.jpg belongs to the day before a.jpg and comes first.
    modify("b.jpg", QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59)));
    TForm1& form = windows.form;
    form.InputOrder->OrderTaken->trigger();
    // The reading must be over before a.jpg is changed, or the later date could be the one read.
    form.InputOrder->FinishDatesReading();
    modify("a.jpg", QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
    inFormatDialog(form, [](NameFormatDialog& dialog) {
        dialog.FormatEdit->setText("{date}_{n}");
        dialog.RestartEachDay->setChecked(true);
        accept(dialog);
    });
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    // Each day has one file, so the restart numbers both 0. A second reading of the dates would
    // have given a.jpg the name 2030-01-01_0.jpg.
    QCOMPARE(form.ListBox2Items->names(), NameList({"2024-05-01_0.jpg", "2024-05-02_0.jpg"}));
}

NUMERANT_TEST_MAIN(TestFormat)
#include "tst_format.moc"
