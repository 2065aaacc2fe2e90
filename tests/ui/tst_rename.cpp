#include "engine/ExtensionFilter.h"
#include "platform/SystemRules.h"
#include "ui/BatchOptions.h"
#include "ui/InputListOrder.h"
#include "ui/LinkedLists.h"
#include "ui/Main.h"
#include "ui/MessageBox.h"
#include "ui/NameListModel.h"
#include "ui/SelectExtn.h"
#include "ui/Shape.h"
#include "ui/StopMark.h"
#include "ui/UpDown.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "WindowTestSupport.h"

using DialogAction = std::function<void(TForm2&)>;
// The macro lets QVariant carry the type, which addColumn and QFETCH need for a column of dialog
// answers. It has to stand outside any namespace, so the alias and the macro come before the
// anonymous one.
Q_DECLARE_METATYPE(DialogAction)
// Something done to the renamed directory between a batch and its undo.
using DiskAction = std::function<void(const std::string& directory)>;
Q_DECLARE_METATYPE(DiskAction)

namespace {

// These texts are compared word for word with what the window shows, so a change of wording there
// has to be made here too. ChosenLeadIn ends in a space because the extensions follow it directly.
const QString NoneChosenCaption = "Click to choose affected extensions";
const QString ChosenLeadIn = "Rename if the file has one of these extensions: ";
const QString EmptyDirectoryText =
    "You know, choosing a directory with some files in it would be a real smart idea right now. "
    "So smart, in fact, that I'm not going to let you select some extensions until you do. So "
    "there.";
const QString TooFewDigitPlacesText = "Error: More files than digit places for new name. "
                                      "Increase digit places, or click the [Auto] button.";

// The entries of a directory as the file system holds them, in byte order.
Names onDisk(const std::string& directory)
{
#ifdef Q_OS_WIN
    Names names;
    const QDir folder(QString::fromStdString(directory));
    // A missing directory would give an empty entry list, which looks just like an empty
    // directory. The one made-up entry makes a comparison fail with the path in its message.
    if (!folder.exists()) {
        return {"(cannot open " + directory + ")"};
    }
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        names.push_back(name.toStdString());
    }
    // QDir sorts by its own rules, while the expected lists are written in byte order, so the
    // converted names are sorted again.
    std::sort(names.begin(), names.end());
    return names;
#else
    Names names;
    // The names are read as raw bytes, because QDir would decode them to QString, and a name that
    // is not UTF-8, such as caf\xe9.jpg, would not come back as it was.
    DIR* stream = ::opendir(directory.c_str());
    if (stream == nullptr) {
        return {"(cannot open " + directory + ")"};
    }
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(stream);
    // readdir promises no order, while the tests compare with lists in byte order.
    std::sort(names.begin(), names.end());
    return names;
#endif
}

// Names for comparisons that print readably: bytes outside ASCII as \xNN.
template <typename List> QStringList printable(const List& names)
{
    // Serves the names read from disk as well as those of the list models, as long as the elements
    // convert to std::string_view. The single byte 0xE9 comes out as the four characters \xe9, so
    // a failed comparison can be read in the log.
    QStringList shown;
    for (const std::string_view name : names) {
        QString text;
        // The byte is taken as unsigned: as a signed char, 0xE9 would be negative, pass as less
        // than 0x80 and be printed as a plain character. Values from 0x80 up have two hex digits,
        // so the field width of 2 adds no padding.
        for (const unsigned char byte : name) {
            text += byte < 0x80 ? QString(QChar(byte)) : QString("\\x%1").arg(byte, 2, 16);
        }
        shown << text;
    }
    return shown;
}

// The six controls that a running rename disables, with their enabled states.
QList<bool> settingsEnabled(const TForm1& form)
{
    // The refresh and preview buttons and SpeedButton4 are left out, because they stay enabled
    // during a batch; settingsDisabledDuringTheBatch checks them separately.
    return {form.Edit1->isEnabled(),        form.Edit2->isEnabled(),        form.Edit3->isEnabled(),
            form.SpeedButton5->isEnabled(), form.SpeedButton2->isEnabled(), form.Rea->isEnabled()};
}

const QList<bool> AllEnabled{true, true, true, true, true, true};

// Makes the directory "work" in scratch, which holds nothing else, with files in it; its path, or
// nothing when it cannot be made.
QString WorkDirectory(const QTemporaryDir& scratch, const Names& files)
{
    // The directory around "work" shows whether a file escaped: after a refused or failed rename
    // it must still hold "work" and nothing more. On failure the result is empty and no files are
    // made, so the caller has to check it before going on.
    if (!scratch.isValid() || !QDir(scratch.path()).mkdir("work")) {
        return {};
    }
    const QString work = scratch.path() + "/work";
    createFiles(bytes(work), files);
    return work;
}

QList<int> progress(const TForm1& form)
{
    // Three values are compared at once in the order minimum, maximum, position. After a complete
    // rename with three files listed they are 0, 2, 2.
    return {form.ProgressBar1->minimum(), form.ProgressBar1->maximum(), form.ProgressBar1->value()};
}

void selectExtensions(TForm2& dialog, const QStringList& captions)
{
    const QAbstractItemModel* model = dialog.ListView1->model();
    for (const QString& caption : captions) {
        // The search starts at the first row and ends at the first exact match, so the caption jpg
        // does not find a longer one that contains it.
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, caption, 1, Qt::MatchExactly);
        // A missing caption marks the test as failed but returns from this helper alone; the
        // calling answer still goes on to its last click.
        QVERIFY2(!found.isEmpty(), qPrintable(caption));
        // Select adds to the selection instead of replacing it, so the captions of one call end up
        // selected together.
        dialog.ListView1->selectionModel()->select(found.first(), QItemSelectionModel::Select);
    }
}

DialogAction everything()
{
    // Real clicks are sent, so the handlers of the dialog's buttons run, unlike in
    // confirmedWithoutExtensions, which ends the dialog by a direct call.
    return [](TForm2& dialog) {
        QTest::mouseClick(dialog.RadioButton1, Qt::LeftButton);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
}

DialogAction extensions(const QStringList& captions)
{
    // The captions are captured by value, since the answer is stored in a row of the data table
    // and runs long after the list passed in is gone.
    return [captions](TForm2& dialog) {
        QTest::mouseClick(dialog.RadioButton2, Qt::LeftButton);
        selectExtensions(dialog, captions);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
}

DialogAction cancelAfterSelecting(const QStringList& captions)
{
    // Does the same as extensions up to the last click, which is on Button2. A window that read
    // the selection without looking at how the dialog ended would take over the new extensions
    // here.
    return [captions](TForm2& dialog) {
        QTest::mouseClick(dialog.RadioButton2, Qt::LeftButton);
        selectExtensions(dialog, captions);
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    };
}

// Confirmed with the second choice and no extension: how the dialog ends when its own warning
// is answered No.
DialogAction confirmedWithoutExtensions()
{
    return [](TForm2& dialog) {
        QTest::mouseClick(dialog.RadioButton2, Qt::LeftButton);
        dialog.ListView1->clearSelection();
        // The result 1 is QDialog::Accepted. The call goes past the click on Button1, so the
        // window meets a confirmed dialog with an empty selection and has to keep the filter it
        // had.
        dialog.done(1);
    };
}

// The program's windows, with the steps that the rename tests take in them.
struct Windows : TestWindows {
    // The extension dialog gets the answer once the button has it on screen.
    void chooseFilter(const DialogAction& answer)
    {
        // Queued before the click, because callers look at the caption and the filter as soon as
        // this method returns. The answer is copied into the lambda and does not depend on the
        // argument's lifetime. When the button refuses to open the dialog, the answer does not
        // run; emptyDirectoryRefusesTheChoice relies on that.
        whenShown(form2, [this, answer] { answer(form2); });
        QTest::mouseClick(form.SpeedButton5, Qt::LeftButton);
    }

    // The window on screen, ready to rename every file of directory to p1, p2...
    void readyToRename(const QString& directory)
    {
        form.show();
        // The directory has to come before the filter: with an empty listing the choose button
        // shows a warning and opens no dialog. One digit place is set at the end, enough for the
        // numbers 1 to 9, so a test that renames with these settings has to stay below ten files.
        chooseDirectory(directory);
        chooseFilter(everything());
        setSettings("p", "1", "1");
    }

    // Only the texts are arranged: the fields' change handlers (the example) are not under test.
    void setSettings(const QString& prefix, const QString& start, const QString& digits)
    {
        const std::pair<QLineEdit*, QString> fields[] = {
            {form.Edit1, prefix}, {form.Edit2, start}, {form.Edit3, digits}};
        for (const auto& [field, text] : fields) {
            // The blocker lasts for one pass of the loop, so a field is silent just while its text
            // is set and reacts again afterwards.
            const QSignalBlocker quiet(field);
            field->setText(text);
        }
    }
};

// Gives the window the clock of a batch whose files seem to take 60 ms each to move, so that
// every reading is due a pass over the events; act(n) runs at the n-th reading, before its pass.
// The batch's start is the first reading, and each file of a rename (each file restored by an
// undo) the next.
void slowBatch(TForm1& form, const std::function<void(int)>& act)
{
    auto readings = std::make_shared<int>(0);
    form.Running.BatchClock = [readings, act] {
        act(++*readings);
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(60) * *readings);
    };
}

// A click on the close box while the batch handles its events after its second file.
void closeDuringTheBatch(TForm1& form)
{
    slowBatch(form, [&form](int reading) {
        if (reading == 3) {
            QTimer::singleShot(0, &form, [&form] { form.close(); });
        }
    });
}

// The last record of the newest journal in directory.
QString lastJournalRecord(const QString& directory)
{
    const QStringList journals = QDir(directory).entryList({"*.journal"}, QDir::Files, QDir::Name);
    if (journals.isEmpty()) {
        return "(no journal)";
    }
    QFile file(directory + "/" + journals.last());
    if (!file.open(QIODevice::ReadOnly)) {
        return "(unreadable journal)";
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The records end in a newline, so the split leaves an empty last piece and the record stands
    // before it: two records give three pieces, and index 3 - 2 = 1 is the second record. A file
    // without a newline has no finished record and gives an empty result.
    return lines.size() < 2 ? QString() : QString::fromUtf8(lines[lines.size() - 2]);
}

// The boxes shown as "caption: text".
QStringList shownBoxes()
{
    QStringList boxes;
    for (const MessageBox::Shown& shown : MessageBox::shown()) {
        // Caption and text are joined so that one comparison covers the number of boxes, their
        // order and their wording.
        boxes << shown.caption + ": " + shown.text;
    }
    return boxes;
}

} // namespace

class TestRename : public WindowTestCase {
    Q_OBJECT

private slots:
    void filterChoice_data();
    void filterChoice();
    void emptyDirectoryRefusesTheChoice();
    void directoryChangeKeepsTheFilter();
    void extensionItemTakesEverySpelling();

    void previewAndRename_data();
    void previewAndRename();
    void refusedPreview_data();
    void refusedPreview();
    void tooFewDigitPlaces_data();
    void tooFewDigitPlaces();
    void failedMove_data();
    void failedMove();
    void failedRenameAgainLeavesTheStoppedOneToUndo_data();
    void failedRenameAgainLeavesTheStoppedOneToUndo();
    void fileInUse_data();
    void fileInUse();
    void longBatchBar_data();
    void longBatchBar();
    void settingsDisabledDuringTheBatch();
    void batchEndLine();

    void startUpDirectoryBeforeAnyChoice();
    void refusedPrefixMovesNothing_data();
    void refusedPrefixMovesNothing();
    void failedChoiceKeepsTheListedDirectory();

    void listsScrollAndSelectTogether();
    void settingsShownInTheWindow();
    void stoppingRowInThePreview_data();
    void stoppingRowInThePreview();
    void previewOfMoreRowsThanALayoutBatch();
    void undoInANewRun_data();
    void undoInANewRun();
    void undoInBothListsContextMenus();
    void batchOptionsInTheInputListsContextMenu();

    void slowBatchAnswersTheWindowAndHoldsItsInput();
    void escStopsTheRenameAndTheUndo();
    void closeBoxAsksBeforeStopping_data();
    void closeBoxAsksBeforeStopping();
    void renumberingRunsToItsEnd_data();
    void renumberingRunsToItsEnd();
    void barCountsTheFiles();
    void autoCountsSets();
};

void TestRename::filterChoice_data()
{
    // One dialog answer per press of the choose-extensions button.
    QTest::addColumn<QList<DialogAction>>("answers");
    QTest::addColumn<QString>("caption");
    // The kind travels as int, so the column needs no metatype for the enum; the test converts the
    // window's kind in the same way.
    QTest::addColumn<int>("kind");
    QTest::addColumn<Names>("chosen");

    // The dialog's entries are selected gif first, yet jpg comes first in the caption and in the
    // filter. The result follows the directory, where a.jpg stands before b.gif, and not the order
    // of the selection.
    QTest::addRow("two extensions")
        << QList<DialogAction>{extensions({"gif", "jpg"})} << ChosenLeadIn + "jpg gif"
        << int(ExtensionFilter::ChosenList) << Names{"jpg", "gif"};
    QTest::addRow("everything") << QList<DialogAction>{everything()} << "Rename all files"
                                << int(ExtensionFilter::AllFiles) << Names{};
    QTest::addRow("a new list replaces the last one")
        << QList<DialogAction>{extensions({"jpg", "gif"}), extensions({"txt"})}
        << ChosenLeadIn + "txt" << int(ExtensionFilter::ChosenList) << Names{"txt"};
    // The second answer selects txt and then cancels, so txt must turn up neither in the caption
    // nor in the filter.
    QTest::addRow("cancel keeps the list")
        << QList<DialogAction>{extensions({"jpg", "gif"}), cancelAfterSelecting({"txt"})}
        << ChosenLeadIn + "jpg gif" << int(ExtensionFilter::ChosenList) << Names{"jpg", "gif"};
    QTest::addRow("cancel keeps nothing chosen")
        << QList<DialogAction>{cancelAfterSelecting({"txt"})} << NoneChosenCaption
        << int(ExtensionFilter::NoneChosen) << Names{};
    // The first answer sets a filter, the second confirms nothing. Without the first, a kept
    // filter could not be told from one that was reset to the start-up state.
    QTest::addRow("no extension confirmed keeps all files")
        << QList<DialogAction>{everything(), confirmedWithoutExtensions()} << "Rename all files"
        << int(ExtensionFilter::AllFiles) << Names{};
    QTest::addRow("no extension confirmed keeps nothing chosen")
        << QList<DialogAction>{confirmedWithoutExtensions()} << NoneChosenCaption
        << int(ExtensionFilter::NoneChosen) << Names{};
}

void TestRename::filterChoice()
{
    QFETCH(QList<DialogAction>, answers);
    QFETCH(QString, caption);
    QFETCH(int, kind);
    QFETCH(Names, chosen);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.jpg", "b.gif", "c.txt"});
    Windows windows;
    windows.chooseDirectory(directory.path());
    QSignalSpy finished(&windows.form2, &QDialog::finished);
    // The number in the new file's name is the count of dialogs finished so far: late0.png exists
    // before the first press, late1.png before the second. After the first press the spy holds 1
    // and the listing 3 + 1 = 4 names, after the second 5. No row selects png, so the extra files
    // leave the expected filter alone.
    for (const DialogAction& answer : answers) {
        // Each press reads the directory again before the dialog scans the list.
        createFile(bytes(directory.path()), "late" + std::to_string(finished.size()) + ".png");
        windows.chooseFilter(answer);
        QCOMPARE(windows.form.ListBox1Items->names().size(), std::size_t(3 + finished.size()));
    }
    // One finish per answer shows that each press opened the dialog once. Cancelling counts as
    // well, since QDialog emits finished for both outcomes.
    QCOMPARE(finished.size(), answers.size());
    QCOMPARE(windows.form.SpeedButton5->text(), caption);
    QCOMPARE(int(windows.form.Filter().kind()), kind);
    QCOMPARE(printable(windows.form.Filter().extensions()), printable(chosen));
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestRename::emptyDirectoryRefusesTheChoice()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    createFile(path, "a.jpg");
    Windows windows;
    windows.chooseDirectory(directory.path());
    // A filter is chosen while there is still a file, so that the last checks can tell a kept
    // filter from the start-up state.
    windows.chooseFilter(everything());
    QVERIFY(QFile::remove(directory.path() + "/a.jpg"));
    // The directory is not empty on disk after this, but it holds no file to list. The refusal has
    // to go by the listed files and not by the directory's entries.
    QVERIFY(QDir(directory.path()).mkdir("subdirectory"));

    bool dialogShown = false;
    // The answer does nothing but set the flag: if the dialog did open, the test would notice it
    // here.
    windows.chooseFilter([&](TForm2&) { dialogShown = true; });
    QVERIFY(!dialogShown);
    QCOMPARE(MessageBox::shown().size(), 1);
    const MessageBox::Shown& box = MessageBox::shown().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.caption, "er... hello?");
    QCOMPARE(box.text, EmptyDirectoryText);
    QCOMPARE(box.buttons, QMessageBox::Ok);
    // The listing was read again, and the filter is the one chosen before.
    QVERIFY(windows.form.ListBox1Items->names().empty());
    QCOMPARE(windows.form.ListBox1->model()->rowCount(), 0);
    QCOMPARE(windows.form.SpeedButton5->text(), "Rename all files");
    QCOMPARE(windows.form.Filter().kind(), ExtensionFilter::AllFiles);
}

void TestRename::directoryChangeKeepsTheFilter()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    createFiles(bytes(first.path()), {"a.jpg", "b.gif"});
    createFiles(bytes(second.path()), {"c.gif", "d.jpg", "e.jpg"});
    Windows windows;
    windows.chooseDirectory(first.path());
    windows.chooseFilter(extensions({"jpg"}));

    windows.chooseDirectory(second.path());
    QCOMPARE(windows.form.SpeedButton5->text(), ChosenLeadIn + "jpg");
    windows.setSettings("p", "1", "1");
    QTest::mouseClick(windows.form.SpeedButton3, Qt::LeftButton);
    // c.gif stands first in the second directory but takes no number, so d.jpg becomes p1.jpg and
    // e.jpg becomes p2.jpg. The filter works on the new listing without being chosen again.
    QCOMPARE(printable(windows.form.ListBox2Items->names()), QStringList({"p1.jpg", "p2.jpg"}));
    QVERIFY(MessageBox::shown().isEmpty());
}

// the dialog offered one item for JPG and jpg, and the filter took only the item's spelling
void TestRename::extensionItemTakesEverySpelling()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.JPG", "b.jpg", "c.Jpg", "d.txt", "e.jpeg"});
    Windows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(directory.path());
    windows.chooseFilter([](TForm2& dialog) {
        QCOMPARE(dialog.ListView1->model()->rowCount(), 3);
        QTest::mouseClick(dialog.RadioButton2, Qt::LeftButton);
        selectExtensions(dialog, {"JPG"});
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    QCOMPARE(form.SpeedButton5->text(), ChosenLeadIn + "JPG");
    windows.setSettings("p", "1", "1");

    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(printable(form.ListBox2Items->names()), QStringList({"p1.JPG", "p2.jpg", "p3.Jpg"}));
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(printable(onDisk(bytes(directory.path()))),
             QStringList({"d.txt", "e.jpeg", "p1.JPG", "p2.jpg", "p3.Jpg"}));
}

void TestRename::previewAndRename_data()
{
    QTest::addColumn<Names>("files");
    // No action: the filter of the start-up, nothing chosen.
    QTest::addColumn<DialogAction>("choice");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<Names>("preview");
    QTest::addColumn<Names>("renamed");
    // Minimum, maximum and position of the progress bar after the rename.
    QTest::addColumn<QList<int>>("bar");
    QTest::addColumn<QStringList>("highlights");

    // The bar counts positions in the listing from 0, skipped files included: three listed files
    // give a maximum of 2 although two are renamed. The numbers go to the renamed files alone, so
    // c.jpg becomes p02.jpg and not p03.jpg.
    QTest::addRow("chosen extension, others skipped")
        << Names{"a.jpg", "b.txt", "c.jpg"} << extensions({"jpg"}) << "p"
        << "2" << Names{"p01.jpg", "p02.jpg"} << Names{"b.txt", "p01.jpg", "p02.jpg"}
        << QList<int>{0, 2, 2} << QStringList{};
    // With nothing chosen the rename is no error: it moves nothing, runs the bar over both listed
    // files to its end and shows no box. The highlight is the one sign that a choice is missing.
    QTest::addRow("nothing chosen") << Names{"a.jpg", "b.txt"} << DialogAction() << "p"
                                    << "1" << Names{} << Names{"a.jpg", "b.txt"}
                                    << QList<int>{0, 1, 1} << QStringList{"ExtnsHighLight"};
    // A range of 0 to 0 would show a busy bar: one file ends on a full bar of 0 to 1.
    QTest::addRow("one file") << Names{"only.txt"} << everything() << "p"
                              << "1" << Names{"p1.txt"} << Names{"p1.txt"} << QList<int>{0, 1, 1}
                              << QStringList{};
#ifdef Q_OS_WIN
    // A name of characters beyond the ANSI code page reaches the file system as it was listed.
    QTest::addRow("name of wide characters")
        << Names{"b.jpg", "\xE6\x97\xA5.jpg"} << everything() << "p"
#else
    // The old name's bytes reach the file system as they were listed.
    QTest::addRow("name that is not UTF-8")
        << Names{"b.jpg", "caf\xe9.jpg"} << everything() << "p"
#endif
        << "1" << Names{"p1.jpg", "p2.jpg"} << Names{"p1.jpg", "p2.jpg"} << QList<int>{0, 1, 1}
        << QStringList{};
    // The literals are split before 01.txt because a hex escape takes in every hex digit that
    // follows: written in one piece, \xa9 and 01 would be read as a single number too large for a
    // char.
    QTest::addRow("prefix beyond ASCII is written as UTF-8")
        << Names{"a.txt"} << everything() << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << "2"
        << Names{"\xc3\xa9t\xc3\xa9"
                 "01.txt"}
        << Names{"\xc3\xa9t\xc3\xa9"
                 "01.txt"}
        << QList<int>{0, 1, 1} << QStringList{};
}

void TestRename::previewAndRename()
{
    QFETCH(Names, files);
    QFETCH(DialogAction, choice);
    QFETCH(QString, prefix);
    QFETCH(QString, digits);
    QFETCH(Names, preview);
    QFETCH(Names, renamed);
    QFETCH(QList<int>, bar);
    QFETCH(QStringList, highlights);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    createFiles(path, files);
    Windows windows;
    TForm1& form = windows.form;
    form.show();
    windows.chooseDirectory(directory.path());
    // A default-made DialogAction is empty and tests as false. Calling it would throw
    // std::bad_function_call, so such a row leaves the choose button unpressed.
    if (choice) {
        windows.chooseFilter(choice);
    }
    windows.setSettings(prefix, "1", digits);
    // A leftover name is planted in the output list, so a preview that added to the old names or
    // left them standing would be noticed.
    form.ListBox2Items->setNames({"last preview.txt"});

    // The spy is set up after the leftover name was put in, so it watches the preview's own change
    // alone.
    QSignalSpy inserted(form.ListBox2Items, &QAbstractItemModel::rowsInserted);
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(printable(form.ListBox2Items->names()), printable(preview));
    QCOMPARE(form.ListBox2->model()->rowCount(), int(preview.size()));
    // The names are announced together, not one row at a time.
    QCOMPARE(inserted.size(), 0);
    // The preview must not touch the disk: the files still bear the names they were created with.
    QCOMPARE(printable(onDisk(path)), printable(files));

    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(printable(onDisk(path)), printable(renamed));
    // The listing read again, in its own order.
    QCOMPARE(printable(form.ListBox1Items->names()), printable(renamed));
    QCOMPARE(progress(form), bar);
    QCOMPARE(settingsEnabled(form), AllEnabled);
    // The preview stays on show after the rename, although the input list has been read again.
    QCOMPARE(printable(form.ListBox2Items->names()), printable(preview));
    QVERIFY(MessageBox::shown().isEmpty());
    // The timer's handler is called by hand, so that the highlights can be checked without waiting
    // for the timer.
    form.Timer1Timer();
    QCOMPARE(visibleHighlights(form), highlights);
}

void TestRename::refusedPreview_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<Names>("listed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("highlights");

    // The first two rows are refused before the output list is touched and keep this name. The
    // third gets as far as the numbering and leaves the list empty, so it matters at which step a
    // setting is rejected.
    const Names kept{"last preview.txt"};
    QTest::addRow("empty prefix") << ""
                                  << "1"
                                  << "1" << kept << QString() << QStringList{"FilenameHighlight"};
    QTest::addRow("start is no number")
        << "p"
        << "x"
        << "1" << kept << "'x' is not a valid integer value." << QStringList{};
    // The first name's number fails after the list was emptied.
    QTest::addRow("too many digit places")
        << "p"
        << "1"
        << "225" << Names{} << "Format string too long." << QStringList{};
}

void TestRename::refusedPreview()
{
    QFETCH(QString, prefix);
    QFETCH(QString, start);
    QFETCH(QString, digits);
    QFETCH(Names, listed);
    QFETCH(QString, box);
    QFETCH(QStringList, highlights);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.txt", "b.txt"});
    Windows windows;
    windows.chooseDirectory(directory.path());
    windows.chooseFilter(everything());
    // Stands for an earlier preview, which makes it visible whether the refusal came before or
    // after the list was emptied.
    windows.form.ListBox2Items->setNames({"last preview.txt"});
    windows.setSettings(prefix, start, digits);

    QTest::mouseClick(windows.form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(printable(windows.form.ListBox2Items->names()), printable(listed));
    QCOMPARE(windows.form.ListBox2->model()->rowCount(), int(listed.size()));
    QStringList texts;
    for (const MessageBox::Shown& shown : MessageBox::shown()) {
        texts << shown.text;
    }
    // A null QString in the row means that no box is expected at all, which is why isNull is
    // asked. Otherwise there has to be exactly one box with that text.
    QCOMPARE(texts, box.isNull() ? QStringList() : QStringList{box});
    windows.form.Timer1Timer();
    QCOMPARE(visibleHighlights(windows.form), highlights);
}

void TestRename::tooFewDigitPlaces_data()
{
    QTest::addColumn<QString>("button");
    // The check is tried on both buttons, since the rename can be pressed without a preview before
    // it and has to refuse by itself.
    QTest::addRow("preview") << "SpeedButton3";
    QTest::addRow("rename") << "Rea";
}

void TestRename::tooFewDigitPlaces()
{
    QFETCH(QString, button);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    Names files;
    // The letters a to j make ten files. Numbered from 1 they need the numbers 1 to 10, and 10 has
    // two digits against the one digit place set below; nine files would still fit.
    for (char letter = 'a'; letter < 'k'; ++letter) {
        files.push_back(std::string(1, letter) + ".txt");
    }
    createFiles(path, files);
    Windows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(directory.path());
    windows.chooseFilter(everything());
    windows.setSettings("p", "1", "1");
    form.ListBox2Items->setNames({"last preview.txt"});
    auto* clicked = form.findChild<QAbstractButton*>(button);
    QVERIFY(clicked != nullptr);

    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(MessageBox::shown().size(), 1);
    const MessageBox::Shown& box = MessageBox::shown().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.caption, "Error");
    QCOMPARE(box.text, TooFewDigitPlacesText);
    QCOMPARE(box.buttons, QMessageBox::Ok);
    form.Timer1Timer();
    QCOMPARE(visibleHighlights(form), QStringList{"AutoHighLight"});
    QCOMPARE(settingsEnabled(form), AllEnabled);
    // The batch never began: the bar keeps its start-up state.
    QCOMPARE(progress(form), (QList<int>{0, 100, 0}));
    QCOMPARE(printable(onDisk(path)), printable(files));
    QCOMPARE(printable(form.ListBox2Items->names()), QStringList{"last preview.txt"});
}

// The system's own words for error 183 (a file of that name exists), as the box ends its
// second line: strerror's on POSIX systems, FormatMessage's on Windows.
QString FileExistsText()
{
#ifdef Q_OS_WIN
    return QString::fromStdString(SystemErrorText(183)) + ".";
#else
    return "File exists.";
#endif
}

void TestRename::failedMove_data()
{
    // The chosen directory is "work" inside a scratch directory that holds nothing else.
    QTest::addColumn<Names>("files");
    QTest::addColumn<QString>("subdirectory");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("box");
    QTest::addColumn<Names>("left");
    QTest::addColumn<Names>("listed");
    // The box's second line: the file, its new name and the system's word where the message
    // is a bare number; then how many files got their new names.
    QTest::addColumn<QString>("details");

    const QString exists = FileExistsText();
    QTest::addRow("target exists")
        << Names{"a.jpg", "p1.jpg"} << QString() << "p"
        << "I/O error 183." << Names{"a.jpg", "p1.jpg"} << Names{"a.jpg", "p1.jpg"}
        << "Stopped at \"a.jpg\", to be renamed \"p1.jpg\".\n" + exists +
               "\nNo file got its new name.";
    // Earlier files keep their new names; the listing is not read again.
    QTest::addRow("stops at the failing file")
        << Names{"a.jpg", "b.jpg", "p2.jpg"} << QString() << "p"
        << "I/O error 183." << Names{"b.jpg", "p1.jpg", "p2.jpg"}
        << Names{"a.jpg", "b.jpg", "p2.jpg"}
        << "Stopped at \"b.jpg\", to be renamed \"p2.jpg\".\n" + exists +
               "\n1 file got its new name. Ctrl+Z gives it its old name back.";
#ifdef Q_OS_WIN
    // names of characters beyond ASCII are shown as they are
    QTest::addRow("name of wide characters")
        << Names{"\xE6\x97\xA5.jpg"} << "p1.jpg"
        << "p"
        << "I/O error 183." << Names{"p1.jpg", "\xE6\x97\xA5.jpg"} << Names{"\xE6\x97\xA5.jpg"}
        << "Stopped at \"\u65E5.jpg\", to be renamed \"p1.jpg\".\n" + exists +
               "\nNo file got its new name.";
#else
    // names that are not UTF-8 are shown with replacement characters
    QTest::addRow("name that is not UTF-8")
        << Names{"\xff.jpg"} << "p1.jpg"
        << "p"
        << "I/O error 183." << Names{"p1.jpg", "\xff.jpg"} << Names{"\xff.jpg"}
        << "Stopped at \"\uFFFD.jpg\", to be renamed \"p1.jpg\".\n" + exists +
               "\nNo file got its new name.";
#endif
}

void TestRename::failedMove()
{
    QFETCH(Names, files);
    QFETCH(QString, subdirectory);
    QFETCH(QString, prefix);
    QFETCH(QString, box);
    QFETCH(Names, left);
    QFETCH(Names, listed);
    QFETCH(QString, details);

    QTemporaryDir scratch;
    const QString work = WorkDirectory(scratch, files);
    // An empty result means that the directory could not be made; going on would choose an empty
    // path.
    QVERIFY(!work.isEmpty());
    if (!subdirectory.isEmpty()) {
        // Made before the directory is chosen, so that the name is taken from the start and is
        // still absent from the listing.
        QVERIFY(QDir(work).mkdir(subdirectory));
    }
    Windows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(work);
    windows.chooseFilter(everything());
    windows.setSettings(prefix, "1", "1");

    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text, box);
    QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Critical);
    QCOMPARE(MessageBox::shown().first().informativeText, details);
    QCOMPARE(printable(onDisk(bytes(work))), printable(left));
    // No file may have slipped out beside "work", nor into the subdirectory with the target's
    // name, which a move onto a directory could also mean.
    QCOMPARE(printable(onDisk(bytes(scratch.path()))), QStringList{"work"});
    if (!subdirectory.isEmpty()) {
        QCOMPARE(printable(onDisk(bytes(work + "/" + subdirectory))), QStringList());
    }
    QCOMPARE(printable(form.ListBox1Items->names()), printable(listed));
    QCOMPARE(settingsEnabled(form), AllEnabled);
}

void TestRename::failedRenameAgainLeavesTheStoppedOneToUndo_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("box");
    QTest::addRow("by a taken name") << false << "Numerant: I/O error 183.";
#ifdef Q_OS_WIN
    QTest::addRow("by a file in use") << true << "Numerant: I/O error 32.";
#endif
}

// A rename stopped partway (at a taken name; on Windows at a file that another program holds),
// then Rename again on the list that still shows the old names: its first move fails at once,
// and its journal hid the stopped rename from the undo, which said "There is no rename to undo"
// with the first files left renamed.
void TestRename::failedRenameAgainLeavesTheStoppedOneToUndo()
{
    QFETCH(bool, held);
    QFETCH(QString, box);
    QTemporaryDir scratch;
    const Names files = held ? Names{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}
                             : Names{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "p3.jpg"};
    const QString work = WorkDirectory(scratch, files);
    QVERIFY(!work.isEmpty());
    // Qt opens a file on Windows sharing reading and writing, not the deletion that a move needs.
    QFile holder(work + "/c.jpg");
    QVERIFY(!held || holder.open(QIODevice::ReadOnly));
    Windows windows;
    TForm1& form = windows.form;
    form.Files.setPause([](std::chrono::milliseconds) {});
    windows.readyToRename(work);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(shownBoxes(), QStringList{box});
    Names left = {"c.jpg", "d.jpg", "p1.jpg", "p2.jpg"};
    if (!held) {
        left.push_back("p3.jpg");
    }
    QCOMPARE(printable(onDisk(bytes(work))), printable(left));
    QCOMPARE(printable(form.ListBox1Items->names()), printable(files));

    resetMessageBoxes();
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(shownBoxes(), QStringList{"Numerant: File not found."});
    QCOMPARE(QDir(journalDirectory()).entryList({"*.journal"}).size(), 1);

    resetMessageBoxes();
    QTest::keyClick(form.ListBox1, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shownBoxes().isEmpty());
    QCOMPARE(form.lblBatchEnd->text(), "2 files got their old names back.");
    QCOMPARE(printable(onDisk(bytes(work))), printable(files));
}

void TestRename::fileInUse_data()
{
    QTest::addColumn<int>("heldForPauses");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<Names>("left");
    QTest::addRow("let go of meanwhile")
        << 3 << QStringList() << Names{"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"};
    QTest::addRow("held throughout") << 100 << QStringList{"Numerant: I/O error 32."}
                                     << Names{"c.jpg", "d.jpg", "p1.jpg", "p2.jpg"};
}

// Another program holds a file open for a moment, as a scanner or a thumbnailer does: the move is
// tried again for about two seconds, through the folder's pause, which sleeps nowhere here. A
// file held beyond that stops the batch with the file named in words.
void TestRename::fileInUse()
{
#ifndef Q_OS_WIN
    QSKIP("skipped: a file that a program holds open is moved all the same on Linux");
#else
    QFETCH(int, heldForPauses);
    QFETCH(QStringList, boxes);
    QFETCH(Names, left);
    QTemporaryDir scratch;
    const QString work = WorkDirectory(scratch, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    QVERIFY(!work.isEmpty());
    // Qt opens a file on Windows sharing reading and writing, not the deletion that a move needs.
    QFile held(work + "/c.jpg");
    QVERIFY(held.open(QIODevice::ReadOnly));
    Windows windows;
    TForm1& form = windows.form;
    int pauses = 0;
    std::chrono::milliseconds waited(0);
    form.Files.setPause([&](std::chrono::milliseconds pause) {
        waited += pause;
        if (++pauses == heldForPauses) {
            held.close();
        }
    });
    windows.readyToRename(work);

    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(shownBoxes(), boxes);
    QCOMPARE(printable(onDisk(bytes(work))), printable(left));
    if (boxes.isEmpty()) {
        QCOMPARE(pauses, heldForPauses);
        return;
    }
    QCOMPARE(waited, std::chrono::milliseconds(2000));
    const QStringList details = MessageBox::shown().first().informativeText.split('\n');
    QCOMPARE(details.first(), "Stopped at \"c.jpg\", to be renamed \"p3.jpg\".");
    QCOMPARE(details.last(),
             "2 files got their new names. Ctrl+Z gives them their old names back.");
    QVERIFY2(details.contains("\"c.jpg\" is in use by another program.") ||
                 details.filter(QRegularExpression("^\"c.jpg\" is in use by .+\\.$")).size() == 1,
             qPrintable(details.join(" | ")));
#endif
}

void TestRename::longBatchBar_data()
{
    // A thousand files a0000.jpg to a0999.jpg: more positions than the bar has pixels.
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QList<int>>("bar");
    // The bar's value while the listing is read again; -1: not read again.
    QTest::addColumn<int>("barWhileReading");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("newNames");

    // The positions run from 0 to 999. The bar is already full while the listing is read again, so
    // it does not jump at the very end.
    QTest::addRow("runs to its end")
        << false << QList<int>{0, 999, 999} << 999 << QStringList{} << 1000;
    // p0500.jpg is listed last; the move of a0500.jpg, at position 500, meets it. The bar
    // stands at the last file moved, not at the last value it happened to draw.
    QTest::addRow("stops at a collision")
        << true << QList<int>{0, 1000, 499} << -1 << QStringList{"I/O error 183."} << 501;
}

void TestRename::longBatchBar()
{
    QFETCH(bool, blocked);
    QFETCH(QList<int>, bar);
    QFETCH(int, barWhileReading);
    QFETCH(QStringList, boxes);
    QFETCH(int, newNames);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    Names files;
    for (int i = 0; i < 1000; ++i) {
        // The number is padded to four digits, 7 giving a0007.jpg, so the order of the names is
        // the order of the numbers. With start 0 and four digit places below, a0500.jpg is due to
        // become p0500.jpg.
        files.push_back(QString("a%1.jpg").arg(i, 4, 10, QChar('0')).toStdString());
    }
    if (blocked) {
        files.push_back("p0500.jpg");
    }
    createFiles(path, files);
    Windows windows;
    TForm1& form = windows.form;
    form.show();
    windows.chooseDirectory(directory.path());
    windows.chooseFilter(everything());
    windows.setSettings("p", "0", "4");
    // A reading of more than 100 names calls the busy hook.
    int readingAt = -1;
    // Set after the directory and the filter were chosen, because both steps read the listing too
    // and would store their own value. What is recorded now comes from the reading after the
    // rename, and readingAt stays -1 if there is none.
    form.FileListBox1.setBusyHooks([&] { readingAt = form.ProgressBar1->value(); }, {});

    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QStringList texts;
    for (const MessageBox::Shown& shown : MessageBox::shown()) {
        texts << shown.text;
    }
    QCOMPARE(texts, boxes);
    QCOMPARE(progress(form), bar);
    QCOMPARE(readingAt, barWhileReading);
    const Names left = onDisk(path);
    QCOMPARE(std::count_if(left.begin(), left.end(),
                           [](const std::string& name) { return name[0] == 'p'; }),
             newNames);
    QCOMPARE(settingsEnabled(form), AllEnabled);
}

void TestRename::settingsDisabledDuringTheBatch()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.jpg", "b.jpg", "c.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    form.show();
    windows.chooseDirectory(directory.path());
    windows.chooseFilter(everything());
    windows.setSettings("p", "1", "1");

    // Runs in the rename's one pass over the waiting events, before the first move.
    bool ran = false;
    QList<bool> settingsDuring;
    QList<bool> othersDuring;
    QList<int> barDuring;
    Names filesDuring;
    // The zero timer fires when events are next handled. ReaClick is called directly below, so
    // that has to happen inside the batch; if no events were handled there, ran would stay false.
    // The values are stored and compared later, since a failed QCOMPARE in the lambda would return
    // from the lambda alone.
    QTimer::singleShot(0, &form, [&] {
        ran = true;
        settingsDuring = settingsEnabled(form);
        othersDuring = {form.SpeedButton1->isEnabled(), form.SpeedButton3->isEnabled(),
                        form.SpeedButton4->isEnabled()};
        barDuring = progress(form);
        filesDuring = onDisk(bytes(directory.path()));
    });
    form.ReaClick();
    QVERIFY(ran);
    QCOMPARE(settingsDuring, (QList<bool>{false, false, false, false, false, false}));
    QCOMPARE(othersDuring, (QList<bool>{true, true, true}));
    // Three listed files set the maximum to 2, and the position is still 0, in line with the
    // files, which have their old names at this moment.
    QCOMPARE(barDuring, (QList<int>{0, 2, 0}));
    QCOMPARE(printable(filesDuring), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
    QCOMPARE(settingsEnabled(form), AllEnabled);
    QCOMPARE(printable(onDisk(bytes(directory.path()))),
             QStringList({"p1.jpg", "p2.jpg", "p3.jpg"}));
}

// a 45-second rename ended with no word in the window
void TestRename::batchEndLine()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.jpg", "b.jpg", "c.jpg", "p4.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    windows.readyToRename(directory.path());
    QVERIFY(form.lblBatchEnd->isHidden());
    windows.setSettings("p", "1", "1");
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(form.lblBatchEnd->text(), "4 files got their new names.");
    QVERIFY(form.lblBatchEnd->isVisible());
    // Right-aligned to the bar, on its line.
    QCOMPARE(form.lblBatchEnd->geometry().right() + 1 + TForm1::kBatchLineGap,
             form.ProgressBar1->x());
    QCOMPARE(form.lblBatchEnd->y(), form.ProgressBar1->y());
    QVERIFY(form.BatchEndTimer->isActive());
    QCOMPARE(form.BatchEndTimer->interval(), TForm1::kBatchLineShown);
    form.BatchEndTimerTimer();
    QVERIFY(form.lblBatchEnd->isHidden());
    QVERIFY(!form.BatchEndTimer->isActive());

    // A failure still shows its box, and says nothing beside the bar.
    createFile(bytes(directory.path()), "q2.jpg");
    windows.setSettings("q", "1", "1");
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(form.lblBatchEnd->isHidden());
}

void TestRename::startUpDirectoryBeforeAnyChoice()
{
    QTemporaryDir start;
    QTemporaryDir elsewhere;
    QVERIFY(start.isValid() && elsewhere.isValid());
    createFiles(bytes(start.path()), {"a.jpg", "b.jpg"});
    // Set before the windows are built, so that the main window starts in this directory without a
    // choice by the user.
    QVERIFY(QDir::setCurrent(start.path()));
    Windows windows;
    TForm1& form = windows.form;
    form.show();
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(printable(form.ListBox1Items->names()), QStringList({"a.jpg", "b.jpg"}));
    windows.chooseFilter(everything());
    windows.setSettings("p", "1", "1");

    // The label (still 19 spaces) does not say where the rename would act: it moves nothing
    // and asks for a directory. The preview may show names.
    QCOMPARE(form.lblDirectory->text(), QString(19, u' '));
    // The current directory changes between the listing and the rename. A rename that worked
    // relative to it would look for the files here, so both directories are checked after the
    // click.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(printable(form.ListBox2Items->names()), QStringList({"p1.jpg", "p2.jpg"}));
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(printable(onDisk(bytes(start.path()))), QStringList({"a.jpg", "b.jpg"}));
    QCOMPARE(printable(onDisk(bytes(elsewhere.path()))), QStringList());
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Warning);
    QVERIFY(MessageBox::shown().first().text.contains("Choose the directory first"));
    QCOMPARE(settingsEnabled(form), AllEnabled);

    // Choosing the start-up directory itself counts as a choice.
    windows.chooseDirectory(start.path());
    // The warning of the refused rename is dropped, so that the last check speaks of the second
    // rename alone.
    MessageBox::clearShown();
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(printable(onDisk(bytes(start.path()))), QStringList({"p1.jpg", "p2.jpg"}));
    QVERIFY(MessageBox::shown().isEmpty());
}

// a leading dot would hide every renamed file from the listing
void TestRename::refusedPrefixMovesNothing_data()
{
    // The chosen directory is "work" inside a scratch directory that holds nothing else.
    QTest::addColumn<QString>("prefix");
    // Part of the warning's text that gives the reason, so that a prefix refused for the wrong
    // reason fails the test too.
    QTest::addColumn<QString>("says");

    QTest::addRow("hidden names") << ".p"
                                  << "hidden files";
    // refused by the mover only at the first file, after the journal was written
    QTest::addRow("climbs out of the directory") << "x/../../x"
                                                 << "\"/\"";
    // The test makes the directory sub beforehand, so a move to sub/x1.jpg would succeed if the
    // prefix were let through.
    QTest::addRow("names a subdirectory") << "sub/x"
                                          << "\"/\"";
}

// With the prefix x/../../x, a.jpg would be sent to work/x/../../x1.jpg, which as a path means
// x1.jpg beside "work". That is why the scratch directory and "sub" are looked at as well as
// "work" itself.
void TestRename::refusedPrefixMovesNothing()
{
    QFETCH(QString, prefix);
    QFETCH(QString, says);
#ifdef Q_OS_WIN
    if (prefix.startsWith('.')) {
        QSKIP("skipped: on Windows a leading dot hides no file, so such a prefix is taken");
    }
#endif

    QTemporaryDir scratch;
    const QString work = WorkDirectory(scratch, {"a.jpg", "b.jpg"});
    QVERIFY(!work.isEmpty());
    QVERIFY(QDir(work).mkdir("sub"));
    Windows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(work);
    windows.chooseFilter(everything());
    windows.setSettings(prefix, "1", "1");

    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(printable(onDisk(bytes(work))), QStringList({"a.jpg", "b.jpg", "sub"}));
    QCOMPARE(printable(onDisk(bytes(work + "/sub"))), QStringList());
    QCOMPARE(printable(onDisk(bytes(scratch.path()))), QStringList{"work"});
    QCOMPARE(MessageBox::shown().size(), 1);
    // A warning and not the critical box of a failed move: the prefix is turned down before the
    // first file is tried.
    QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Warning);
    QVERIFY(MessageBox::shown().first().text.contains(says));
    QCOMPARE(settingsEnabled(form), AllEnabled);
}

void TestRename::failedChoiceKeepsTheListedDirectory()
{
    QTemporaryDir kept;
    QTemporaryDir scratch;
    QVERIFY(kept.isValid() && scratch.isValid());
    createFiles(bytes(kept.path()), {"a.jpg", "b.jpg"});
    const QString missing = scratch.path() + "/missing";
    Windows windows;
    TForm1& form = windows.form;
    form.show();
    windows.chooseDirectory(kept.path());
    windows.chooseFilter(everything());
    windows.setSettings("p", "1", "1");

    windows.chooseDirectory(missing);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text, "File not found.");
    // The label shows the path that failed, so from here on it differs from the directory the
    // window really works in.
    QCOMPARE(form.lblDirectory->text(), QDir::toNativeSeparators(missing));
    // The label's path comes to exist, holding the same names: the rename must not go there.
    QVERIFY(QDir(scratch.path()).mkdir("missing"));
    createFiles(bytes(missing), {"a.jpg", "b.jpg"});
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    // Both directories hold the same names, so this check alone cannot tell which one was read.
    // The disk checks after the rename can: the kept directory has the new names and the other is
    // untouched.
    QCOMPARE(printable(form.ListBox1Items->names()), QStringList({"a.jpg", "b.jpg"}));

    QTest::mouseClick(form.Rea, Qt::LeftButton);
    // Still the one box of the failed choice; neither the refresh nor the rename has added
    // another.
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(printable(onDisk(bytes(kept.path()))), QStringList({"p1.jpg", "p2.jpg"}));
    QCOMPARE(printable(onDisk(bytes(missing))), QStringList({"a.jpg", "b.jpg"}));
    QCOMPARE(form.lblDirectory->text(), QDir::toNativeSeparators(missing));
}

// the two lists scrolled apart: checking which old name gets which new name meant scrolling both
void TestRename::listsScrollAndSelectTogether()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Sixty photos, and a note beside every third, which the preview leaves out.
    Names files;
    for (int i = 0; i < 60; ++i) {
        const std::string base = QString("f%1").arg(i, 2, 10, QChar('0')).toStdString();
        files.push_back(base + ".jpg");
        if (i % 3 == 0) {
            files.push_back(base + ".txt");
        }
    }
    createFiles(bytes(directory.path()), files);
    Windows windows;
    TForm1& form = windows.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    windows.chooseDirectory(directory.path());
    windows.chooseFilter(extensions({"jpg"}));
    windows.setSettings("p", "1", "2");
    const auto topRow = [](QListView* list) { return list->indexAt(QPoint(0, 0)).row(); };
    const auto name = [](QListView* list, int row) {
        return list->model()->index(row, 0).data().toString();
    };

    // Before a preview the lists go their own ways.
    form.ListBox1->scrollTo(form.ListBox1Items->index(30), QAbstractItemView::PositionAtTop);
    QCOMPARE(topRow(form.ListBox2), -1);
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(form.ListBox2Items->rowCount(), 60);
    QVERIFY(form.Lists->Linked());

    // Scrolling either list scrolls the other to the same file: f30.jpg is input row 40.
    form.ListBox1->scrollTo(form.ListBox1Items->index(40), QAbstractItemView::PositionAtTop);
    QCOMPARE(name(form.ListBox1, topRow(form.ListBox1)), "f30.jpg");
    QCOMPARE(name(form.ListBox2, topRow(form.ListBox2)), "p31.jpg");
    form.ListBox2->verticalScrollBar()->setValue(form.ListBox2->verticalScrollBar()->value() - 5);
    QCOMPARE(name(form.ListBox2, topRow(form.ListBox2)), "p26.jpg");
    QCOMPARE(name(form.ListBox1, topRow(form.ListBox1)), "f25.jpg");
    // A note's row scrolls the output list to the photo after it.
    form.ListBox1->scrollTo(form.ListBox1Items->index(1), QAbstractItemView::PositionAtTop);
    QCOMPARE(name(form.ListBox1, topRow(form.ListBox1)), "f00.txt");
    QCOMPARE(name(form.ListBox2, topRow(form.ListBox2)), "p02.jpg");

    // Selecting a row selects the same file's row in the other list.
    form.ListBox2->setCurrentIndex(form.ListBox2Items->index(10));
    QCOMPARE(name(form.ListBox1, form.ListBox1->currentIndex().row()), "f10.jpg");
    form.ListBox1->setCurrentIndex(form.ListBox1Items->index(4));
    QCOMPARE(name(form.ListBox1, 4), "f03.jpg");
    QCOMPARE(name(form.ListBox2, form.ListBox2->currentIndex().row()), "p04.jpg");
    QVERIFY(form.ListBox2->selectionModel()->isSelected(form.ListBox2Items->index(3)));
    // A note has no new name: nothing stays selected there.
    form.ListBox1->setCurrentIndex(form.ListBox1Items->index(5));
    QCOMPARE(name(form.ListBox1, 5), "f03.txt");
    QVERIFY(!form.ListBox2->selectionModel()->hasSelection());

    // A new listing ends the link until the next preview.
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QVERIFY(!form.Lists->Linked());
    const int outputTop = topRow(form.ListBox2);
    form.ListBox1->scrollTo(form.ListBox1Items->index(50), QAbstractItemView::PositionAtTop);
    QCOMPARE(topRow(form.ListBox2), outputTop);
}

// the order, Reverse, sets and renumbering were visible only in a context menu, and stayed on for
// the next folder
void TestRename::settingsShownInTheWindow()
{
    QTemporaryDir directory;
    QTemporaryDir other;
    QVERIFY(directory.isValid() && other.isValid());
    createFiles(bytes(directory.path()), {"a.jpg", "b.jpg", "c.jpg"});
    createFiles(bytes(other.path()), {"d.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    windows.chooseDirectory(directory.path());

    // On the example's row, right of it, clear of the designed controls.
    QCOMPARE(form.OrderButton->text(), "Order: Name");
    QCOMPARE(form.OrderButton->menu(), form.InputOrder->OrderMenu->menu());
    const QRect extensionButton = form.SpeedButton5->geometry();
    QCOMPARE(form.RenumberBox->geometry().right(), extensionButton.right());
    for (QWidget* control :
         std::initializer_list<QWidget*>{form.OrderButton, form.SetsBox, form.RenumberBox}) {
        QVERIFY(control->isVisible());
        QCOMPARE(control->parentWidget(), form.GroupBox3);
        const QRect placed = control->geometry();
        for (QWidget* designed : std::initializer_list<QWidget*>{
                 form.Label7, form.lblExampleFileName, form.ExtnsHighLight, form.AutoHighLight,
                 form.Edit3, form.UpDown2, form.Label6}) {
            QVERIFY2(!placed.intersects(designed->geometry()),
                     qPrintable(control->objectName() + " meets " + designed->objectName()));
        }
    }
    // A long example is cut before the row.
    form.Edit1->setText(QString(60, 'x'));
    QVERIFY(form.lblExampleFileName->geometry().right() < form.OrderButton->x());

    form.InputOrder->OrderModified->trigger();
    form.InputOrder->OrderReverse->trigger();
    QCOMPARE(form.OrderButton->text(), "Order: Date modified, reversed");
    form.InputOrder->MoveFile(0, 1);
    QCOMPARE(form.OrderButton->text(), "Order: By hand");
    QVERIFY(form.RenumberBox->geometry().right() == extensionButton.right());

    // The check boxes and the context menu's entries are the same settings.
    QTest::mouseClick(form.SetsBox, Qt::LeftButton);
    QVERIFY(form.Options->NumberSetsTogetherEntry->isChecked());
    form.Options->RenumberAmongThemselvesEntry->trigger();
    QVERIFY(form.RenumberBox->isChecked());
    QVERIFY(form.NumberSetsTogether() && form.RenumberAmongThemselves());

    // They stay for this folder, through a refresh and its choice again...
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    windows.chooseDirectory(directory.path());
    QVERIFY(form.SetsBox->isChecked() && form.RenumberBox->isChecked());
    // ...and a new folder starts without them, keeping the order.
    form.InputOrder->OrderName->trigger();
    windows.chooseDirectory(other.path());
    QVERIFY(!form.SetsBox->isChecked() && !form.RenumberBox->isChecked());
    QVERIFY(!form.NumberSetsTogether() && !form.RenumberAmongThemselves());
    QCOMPARE(form.OrderButton->text(), "Order: Name, reversed");
}

void TestRename::stoppingRowInThePreview_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addRow("light") << QPalette(QColor(240, 240, 240));
    QTest::addRow("dark") << darkPalette();
}

// The stop row reads at 4.5:1 on the list's background and has marks besides its colour: on the
// dark palette the designed red read at about 2.7:1, and colour was its only mark.
void TestRename::stoppingRowInThePreview()
{
    QFETCH(QPalette, palette);
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    QApplication::setPalette(palette);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.jpg", "b.jpg", "c.jpg", "p3.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(directory.path());
    windows.chooseFilter(everything());
    windows.setSettings("p", "1", "1");

    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    const QAbstractItemModel* rows = form.ListBox2->model();
    QCOMPARE(printable(form.ListBox2Items->names()),
             QStringList({"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));
    const auto tip = [&](int row) { return rows->index(row, 0).data(Qt::ToolTipRole); };
    const auto colour = [&](int row) { return rows->index(row, 0).data(Qt::ForegroundRole); };
    const auto font = [&](int row) { return rows->index(row, 0).data(Qt::FontRole); };
    const auto sign = [&](int row) { return rows->index(row, 0).data(Qt::DecorationRole); };
    QVERIFY(!tip(0).isValid() && !tip(1).isValid());
    for (const int row : {0, 1, 3}) {
        QVERIFY(!colour(row).isValid() && !font(row).isValid() && !sign(row).isValid());
    }
    const QColor background = form.ListBox2->palette().color(QPalette::Base);
    const QColor red = colour(2).value<QColor>();
    QCOMPARE(red.hslHue(), 0);
    QVERIFY2(contrast(red, background) >= 4.5, qPrintable(red.name()));
    QVERIFY(font(2).value<QFont>().bold());
    // The sign is drawn in the same red, and stands out from the background.
    const QImage drawn = sign(2).value<QIcon>().pixmap(11, 11).toImage();
    QVERIFY(!drawn.isNull());
    QVERIFY2(contrast(drawn.pixelColor(5, 1), background) >= 4.5,
             qPrintable(drawn.pixelColor(5, 1).name()));
    QCOMPARE(tip(2).toString(), "p3.jpg already exists in this folder: the rename would stop "
                                "here, after moving 2 files.");
    QCOMPARE(tip(3).toString(), "Not reached: the rename would stop before this file, at p3.jpg.");

    // What the preview foretold.
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text, "I/O error 183.");
    QCOMPARE(printable(onDisk(bytes(directory.path()))),
             QStringList({"c.jpg", "p1.jpg", "p2.jpg", "p3.jpg"}));

    // A preview whose names are all free has no marks.
    windows.setSettings("q", "1", "1");
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(rows->rowCount(), 4);
    for (int row = 0; row < rows->rowCount(); ++row) {
        QVERIFY(!tip(row).isValid() && !colour(row).isValid() && !sign(row).isValid());
    }
}

// The output list lays out its rows a batch at a time between passes over the window's events:
// the model answers as a model must throughout, and the last row is reached in the end.
void TestRename::previewOfMoreRowsThanALayoutBatch()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    std::vector<std::string> names;
    for (int i = 0; i < 10000; ++i) {
        names.push_back(QString("a%1.jpg").arg(i, 5, 10, QChar('0')).toStdString());
    }
    names.push_back("p09000.jpg");
    createFiles(bytes(directory.path()), names);
    Windows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(directory.path());
    windows.chooseFilter(everything());
    windows.setSettings("p", "0", "5");
    const QAbstractItemModelTester tester(form.ListBox2Items,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);

    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    const QModelIndex last = form.ListBox2Items->index(10000);
    for (int pass = 0; pass < 100 && !form.ListBox2->visualRect(last).isValid(); ++pass) {
        QCoreApplication::processEvents();
    }
    QCOMPARE(form.ListBox2Items->rowCount(), 10001);
    QCOMPARE(form.ListBox2Items->index(9000).data(Qt::ForegroundRole).value<QColor>(),
             StopMarkFor(form.ListBox2->palette()).colour);
    form.ListBox2->scrollToBottom();
    QVERIFY(form.ListBox2->viewport()->rect().contains(form.ListBox2->visualRect(last)));
    QCOMPARE(form.ListBox2->indexAt(form.ListBox2->visualRect(last).center()), last);
}

void TestRename::undoInANewRun_data()
{
    QTest::addColumn<DiskAction>("meddle");
    QTest::addColumn<Names>("restored");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("box");

    // Nothing is done to the files here, so this row shows the plain case: three moves, three
    // names given back.
    QTest::addRow("complete batch")
        << DiskAction([](const std::string&) {}) << Names{"a.jpg", "b.jpg", "c.jpg"}
        << QMessageBox::Information << "3 files got their old names back.";
    // p2.jpg is saved anew: another file now bears its name, and it is left alone
    QTest::addRow("file changed since")
        << DiskAction([](const std::string& directory) {
               // The new file is made under another name and then moved onto p2.jpg, replacing it.
               // The name is the same as after the batch, but the file behind it is not, so the
               // undo cannot go by the name alone.
               createFile(directory, "saving");
               std::error_code replaced;
               std::filesystem::rename(std::filesystem::u8path(directory + "/saving"),
                                       std::filesystem::u8path(directory + "/p2.jpg"), replaced);
               // On failure this returns from the lambda alone; the test is marked as failed but
               // goes on with the undo.
               QVERIFY2(!replaced, replaced.message().c_str());
           })
        << Names{"a.jpg", "c.jpg", "p2.jpg"} << QMessageBox::Warning
        << "2 files got their old names back.\n\nThese files could not get their old names back "
           "and were left as they are:\np2.jpg (was b.jpg): it is no longer the file that was "
           "renamed";
}

void TestRename::undoInANewRun()
{
    QFETCH(DiskAction, meddle);
    QFETCH(Names, restored);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, box);

    QTemporaryDir directory;
    QTemporaryDir elsewhere;
    QVERIFY(directory.isValid() && elsewhere.isValid());
    const std::string path = bytes(directory.path());
    createFiles(path, {"a.jpg", "b.jpg", "c.jpg"});
    {
        Windows windows;
        windows.chooseDirectory(directory.path());
        windows.chooseFilter(everything());
        windows.setSettings("p", "1", "1");
        QTest::mouseClick(windows.form.Rea, Qt::LeftButton);
        QVERIFY(MessageBox::shown().isEmpty());
    }
    QCOMPARE(printable(onDisk(path)), QStringList({"p1.jpg", "p2.jpg", "p3.jpg"}));
    meddle(path);

    // The program started again, in another directory.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    Windows windows;
    TForm1& form = windows.form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.ListBox1, Qt::Key_Z, Qt::ControlModifier);
    // An undo that restored every file says so beside the bar, with no box to answer.
    if (icon == QMessageBox::Information) {
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(form.lblBatchEnd->text(), box);
    } else {
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown& shown = MessageBox::shown().first();
        QCOMPARE(shown.caption, "Undo last rename");
        QCOMPARE(shown.icon, icon);
        QCOMPARE(shown.text, box);
    }
    QCOMPARE(printable(onDisk(path)), printable(restored));
    // The listing shows the restored directory.
    QCOMPARE(form.lblDirectory->text(),
             QDir::toNativeSeparators(QDir(directory.path()).canonicalPath()));
    QCOMPARE(printable(form.ListBox1Items->names()), printable(restored));

    // One level: a second undo finds nothing to undo, and changes nothing.
    resetMessageBoxes();
    QTest::keyClick(form.ListBox1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text, "There is no rename to undo.");
    QCOMPARE(printable(onDisk(path)), printable(restored));
}

void TestRename::undoInBothListsContextMenus()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    auto* undo = form.findChild<QAction*>("UndoLastRename");
    QVERIFY(undo != nullptr);
    QCOMPARE(undo->text(), "Undo last rename");
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    for (QListView* list : {form.ListBox1, form.ListBox2}) {
        QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(list->actions().contains(undo));
    }

    undo->trigger();
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().text, "There is no rename to undo.");

    resetMessageBoxes();
    windows.chooseDirectory(directory.path());
    windows.chooseFilter(everything());
    windows.setSettings("p", "1", "1");
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(printable(onDisk(bytes(directory.path()))), QStringList{"p1.jpg"});
    QCOMPARE(printable(form.ListBox2Items->names()), QStringList{"p1.jpg"});
    undo->trigger();
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(form.lblBatchEnd->text(), "1 file got its old name back.");
    QCOMPARE(printable(onDisk(bytes(directory.path()))), QStringList{"a.jpg"});
    QCOMPARE(printable(form.ListBox1Items->names()), QStringList{"a.jpg"});
    // The preview's names were of the files as they were before the undo.
    QVERIFY(form.ListBox2Items->names().empty());
}

// The two check entries, off at start, in the input list's menu alone; the preview and the rename
// follow them.
void TestRename::batchOptionsInTheInputListsContextMenu()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    createFiles(path, {"IMG_0001.CR2", "IMG_0001.CR2.xmp", "IMG_0001.JPG", "p1.JPG"});
    Windows windows;
    TForm1& form = windows.form;
    QCOMPARE(form.Options->NumberSetsTogetherEntry->text(), "Number a photo's files together");
    QCOMPARE(form.Options->RenumberAmongThemselvesEntry->text(), "Renumber among themselves");
    for (QAction* entry :
         {form.Options->NumberSetsTogetherEntry, form.Options->RenumberAmongThemselvesEntry}) {
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
        QVERIFY(form.ListBox1->actions().contains(entry));
        QVERIFY(!form.ListBox2->actions().contains(entry));
    }

    windows.chooseDirectory(directory.path());
    windows.chooseFilter(everything());
    windows.setSettings("p", "1", "1");
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(printable(form.ListBox2Items->names()),
             (QStringList{"p1.CR2", "p2.xmp", "p3.JPG", "p4.JPG"}));

    form.Options->NumberSetsTogetherEntry->trigger();
    form.Options->RenumberAmongThemselvesEntry->trigger();
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(printable(form.ListBox2Items->names()),
             (QStringList{"p1.CR2", "p1.CR2.xmp", "p1.JPG", "p2.JPG"}));
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(printable(onDisk(path)), (QStringList{"p1.CR2", "p1.CR2.xmp", "p1.JPG", "p2.JPG"}));
}

// During a batch the window handles its events (here a timer's) while the files move, under the
// busy cursor; what the user does to it meanwhile (a click on the refresh button, Ctrl+Z) is held
// back, so that nothing changes the list under the batch or starts another.
void TestRename::slowBatchAnswersTheWindowAndHoldsItsInput()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    createFiles(path, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    windows.readyToRename(directory.path());
    // Ctrl+Z reaches its action only in the active window.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    bool refreshed = false;
    // This flag and the spy on the undo action record whether the click and the key reached their
    // targets, since the files alone would not show a refresh.
    connect(form.SpeedButton1, &QToolButton::clicked, &form, [&] { refreshed = true; });
    QSignalSpy undone(form.UndoLastRename, &QAction::triggered);
    Names during;
    // Stays empty if no override cursor is set during the batch, which then fails the comparison
    // instead of passing for some default shape.
    std::optional<Qt::CursorShape> cursor;
    slowBatch(form, [&](int reading) {
        if (reading == 3) {
            // The zero timer leaves the work to the event pass that follows the reading, so the
            // click and the key are sent while the batch is under way and not from inside its
            // clock.
            QTimer::singleShot(0, &form, [&] {
                during = onDisk(path);
                if (const QCursor* shown = QGuiApplication::overrideCursor()) {
                    cursor = shown->shape();
                }
                QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
                QTest::keyClick(form.ListBox1, Qt::Key_Z, Qt::ControlModifier);
            });
        }
    });
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    // At reading 3 two files have been moved: a.jpg and b.jpg have new names, c.jpg and d.jpg
    // still have their old ones.
    QCOMPARE(printable(during), QStringList({"c.jpg", "d.jpg", "p1.jpg", "p2.jpg"}));
    QCOMPARE(cursor, std::optional(Qt::BusyCursor));
    QVERIFY(!refreshed);
    QCOMPARE(undone.count(), 0);
    QCOMPARE(shownBoxes(), QStringList());
    QCOMPARE(printable(onDisk(path)), QStringList({"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));
    // An override cursor counts for the whole application, so one left behind would keep the busy
    // shape after the batch.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The window's input is its own again.
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QVERIFY(refreshed);
}

// Esc stops a rename after the file it is moving, with the journal's record of the moves made;
// the undo gives those back, and stops on Esc the same way, leaving the rest to the next undo.
void TestRename::escStopsTheRenameAndTheUndo()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    createFiles(path, {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    windows.readyToRename(directory.path());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto escAt = [&form](int at) {
        slowBatch(form, [&form, at](int reading) {
            if (reading == at) {
                QCoreApplication::postEvent(
                    form.ListBox1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            }
        });
    };

    escAt(5);
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(shownBoxes(), QStringList({"Renaming stopped: 4 files got their new names. Ctrl+Z "
                                        "gives them their old names back."}));
    QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Information);
    const QStringList stopped{"e.jpg", "f.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"};
    QCOMPARE(printable(onDisk(path)), stopped);
    QCOMPARE(lastJournalRecord(journalDirectory()), "end cancelled 4");
    QCOMPARE(printable(form.ListBox1Items->names()).size(), 6);
    QCOMPARE(settingsEnabled(form), AllEnabled);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    resetMessageBoxes();
    escAt(3);
    QTest::keyClick(form.ListBox1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownBoxes(), QStringList({"Undo last rename: The undo was stopped: 2 files got "
                                        "their old names back. Ctrl+Z gives the other files "
                                        "their old names back."}));
    QCOMPARE(printable(onDisk(path)),
             QStringList({"c.jpg", "d.jpg", "e.jpg", "f.jpg", "p1.jpg", "p2.jpg"}));

    resetMessageBoxes();
    form.Running.BatchClock = std::chrono::steady_clock::now;
    QTest::keyClick(form.ListBox1, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shownBoxes().isEmpty());
    QCOMPARE(form.lblBatchEnd->text(), "2 files got their old names back.");
    QCOMPARE(printable(onDisk(path)),
             QStringList({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"}));
    QCOMPARE(lastJournalRecord(journalDirectory()), "undone");
}

void TestRename::closeBoxAsksBeforeStopping_data()
{
    // Whether the batch is the undo of a rename done first.
    QTest::addColumn<bool>("undo");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("after");

    const QString question = "Numerant: Stop renaming after this file?";
    QTest::addRow("stop") << false << QMessageBox::Yes
                          << QStringList{question, "Renaming stopped: 2 files got their new "
                                                   "names. Ctrl+Z gives them their old names "
                                                   "back."}
                          << QStringList{"c.jpg", "d.jpg", "p1.jpg", "p2.jpg"};
    QTest::addRow("go on") << false << QMessageBox::No << QStringList{question}
                           << QStringList{"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"};
    // it asked "Stop renaming after this file?"; the undo gives the last files back first
    QTest::addRow("stop the undo")
        << true << QMessageBox::Yes
        << QStringList{"Numerant: Stop the undo after this file?",
                       "Undo last rename: The undo was stopped: 2 files got their old names back. "
                       "Ctrl+Z gives the other files their old names back."}
        << QStringList{"c.jpg", "d.jpg", "p1.jpg", "p2.jpg"};
}

// A click on the close box during a batch asks whether to stop it; the window stays either way.
void TestRename::closeBoxAsksBeforeStopping()
{
    QFETCH(bool, undo);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, after);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    createFiles(path, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    windows.readyToRename(directory.path());
    if (undo) {
        QTest::mouseClick(form.Rea, Qt::LeftButton);
    }
    closeDuringTheBatch(form);
    MessageBox::clearAnswers();
    MessageBox::setNextAnswer(answer);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    if (undo) {
        form.UndoLastRename->trigger();
    } else {
        QTest::mouseClick(form.Rea, Qt::LeftButton);
    }
    QCOMPARE(shownBoxes(), boxes);
    const MessageBox::Shown& asked = MessageBox::shown().first();
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(asked.defaultButton, QMessageBox::No);
    QCOMPARE(printable(onDisk(path)), after);
    QVERIFY(form.isVisible());
}

void TestRename::renumberingRunsToItsEnd_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QStringList>("boxes");
    // What the line beside the bar says during the batch, after the stop was asked for.
    QTest::addColumn<QString>("said");

    QTest::addRow("close box") << false
                               << QStringList{"Numerant: Renumbering cannot stop halfway. Close "
                                              "the window when it has finished."}
                               << QString();
    // it did nothing visible
    QTest::addRow("Esc") << true << QStringList{}
                         << "Renumbering cannot stop halfway; it will finish.";
}

// A renumbering cannot stop halfway: asked to, it says so, and the files end as the preview
// showed them.
void TestRename::renumberingRunsToItsEnd()
{
    QFETCH(bool, escape);
    QFETCH(QStringList, boxes);
    QFETCH(QString, said);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    createFiles(path, {"a.jpg", "b.jpg", "p1.jpg", "p2.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    windows.readyToRename(directory.path());
    form.Options->RenumberAmongThemselvesEntry->trigger();
    QString line;
    slowBatch(form, [&form, &line, escape](int reading) {
        if (reading == 3) {
            if (escape) {
                QCoreApplication::postEvent(
                    form.ListBox1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            } else {
                QTimer::singleShot(0, &form, [&form] { form.close(); });
            }
        } else if (reading == 5) {
            line = form.lblBatchEnd->isVisible() ? form.lblBatchEnd->text() : QString();
        }
    });
    MessageBox::clearAnswers();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    QCOMPARE(shownBoxes(), boxes);
    if (!boxes.isEmpty()) {
        QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Information);
    }
    QCOMPARE(line, said);
    QCOMPARE(printable(onDisk(path)), (QStringList{"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));
    QCOMPARE(form.lblBatchEnd->text(), "4 files got their new names.");
    QVERIFY(form.isVisible());
}

// the bar had no count
void TestRename::barCountsTheFiles()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    Windows windows;
    TForm1& form = windows.form;
    windows.readyToRename(directory.path());
    QStringList counts;
    // Read in the pass over the events that follows each file: the batch's start is the first
    // reading of its clock.
    const auto countEachFile = [&form, &counts](int reading) {
        if (reading > 1) {
            QTimer::singleShot(0, &form, [&form, &counts] {
                counts << (form.ProgressBar1->isTextVisible() ? form.ProgressBar1->text() : "-");
            });
        }
    };
    slowBatch(form, countEachFile);
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    // After the last file, the full bar alone.
    QCOMPARE(counts, QStringList({"1 of 4", "2 of 4", "3 of 4", "-"}));
    // Done: the full bar, without a count.
    QVERIFY(!form.ProgressBar1->isTextVisible());
    QCOMPARE(form.ProgressBar1->value(), form.ProgressBar1->maximum());

    counts.clear();
    slowBatch(form, countEachFile);
    form.UndoLastRename->trigger();
    // The undo has no pass after its last file.
    QCOMPARE(counts, QStringList({"1 of 4", "2 of 4", "3 of 4"}));
    QVERIFY(!form.ProgressBar1->isTextVisible());
}

// Auto proposes digit places for the numbers the files take: one a set when a photo's files are
// numbered together.
void TestRename::autoCountsSets()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    std::vector<std::string> names;
    for (char photo = '1'; photo <= '5'; ++photo) {
        names.push_back(std::string("IMG_000") + photo + ".CR2");
        names.push_back(std::string("IMG_000") + photo + ".JPG");
    }
    createFiles(bytes(directory.path()), names);
    Windows windows;
    TForm1& form = windows.form;
    windows.readyToRename(directory.path());
    // A prefix of seven characters asks one digit place of its own.
    windows.setSettings("holiday", "1", "1");
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    QCOMPARE(form.Edit3->text(), "2");
    form.Options->NumberSetsTogetherEntry->trigger();
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    QCOMPARE(form.Edit3->text(), "1");
}

NUMERANT_TEST_MAIN(TestRename)

#include "tst_rename.moc"
