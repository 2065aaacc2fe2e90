#pragma once

#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "platform/qt/ListedFolder.h"
#include "platform/qt/NumberingOrder.h"

#include <QMessageBox>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class ClickableImage;
class QAction;
class QActionGroup;
class DatesTakenReading;
class NameListModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class Shape;
class TAboutBox;
class TForm2;
class UpDown;

// The main window: the chosen directory, the input and output lists, the naming settings and
// the commands on them. Its state lives in its controls; every handler reads them afresh.
// Failures leave a handler as exceptions, for the top-level error box. It hosts the engine: the
// preview and the rename read the settings, lists and filter and show their work through its
// EngineHost operations, and act on the files through its folder.
class TForm1 : public QWidget, public EngineHost {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    // Lets go of the highlight rectangle when it is one of this window's; stops a reading of
    // dates taken.
    ~TForm1() override;

    // The dialogs shown from this window; they must outlive it. form2 keeps a pointer to the
    // input list's names.
    void setDialogs(TForm2* form2, TAboutBox* aboutBox);

    // The controls, each named as its objectName.
    QLabel* Label1;
    ClickableImage* Image1;
    QLabel* lblDirectory;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QGroupBox* GroupBox1;
    QListView* ListBox1;
    QGroupBox* GroupBox2;
    QListView* ListBox2;
    QPushButton* Rea;
    QGroupBox* GroupBox3;
    Shape* FilenameHighlight;
    Shape* ExtnsHighLight;
    Shape* AutoHighLight;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* lblExampleFileName;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton5;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    UpDown* UpDown1;
    QLineEdit* Edit3;
    UpDown* UpDown2;
    QProgressBar* ProgressBar1;
    QTimer* Timer1;
    QTimer* Timer2;
    // Left of the bar, on its line: how the last rename or undo ended ("20 files got their new
    // names."), or that a renumbering asked to stop will finish; hidden again by BatchEndTimer,
    // kBatchLineShown later.
    QLabel* lblBatchEnd;
    QTimer* BatchEndTimer;
    // The items of the two lists: the input list (the listing) and the output list.
    NameListModel* ListBox1Items;
    NameListModel* ListBox2Items;
    // The chosen directory as the engine's folder, with the journals of the batches where the
    // environment says (JournalDirectory()). The label and the input list follow its choices.
    ListedFolder Files;
    // The directory reader behind the input list, the folder's; a reader without a window.
    DirectoryReader& FileListBox1 = Files.reader();
    // "Undo last rename": Ctrl+Z in the window and the context menu of both lists.
    QAction* UndoLastRename;
    // The submenu "Order" of the input list's context menu: the order in which the input list
    // shows the files, and so numbers them. One radio entry is checked, "Name" at start, unless
    // a file was moved by hand; "Reverse" turns the order round.
    QAction* OrderMenu;
    QActionGroup* OrderGroup;
    QAction* OrderName;
    QAction* OrderNatural;
    QAction* OrderTaken;
    QAction* OrderModified;
    QAction* OrderReverse;
    // "Number a photo's files together" and "Renumber among themselves": check entries of the
    // input list's context menu, off at start, that the preview, the rename and Auto follow.
    QAction* NumberSetsTogetherEntry;
    QAction* RenumberAmongThemselvesEntry;
    // The clock by which a running batch times its passes over the window's events; a test
    // gives its own.
    std::function<std::chrono::steady_clock::time_point()> BatchClock =
        std::chrono::steady_clock::now;

    // Writes the version mark; start-up runs it once the controls exist.
    void FormCreate();
    void Image1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void ReaClick();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Timer1Timer();
    void Timer2Timer();
    void BatchEndTimerTimer();
    void UndoLastRenameExecute();
    // An entry of the submenu "Order" was chosen: the input list is ordered again.
    void OrderExecute();
    // Moves the selected row of the input list by step places (-1 up, +1 down), as far as the
    // list reaches; the order is then the user's own.
    void MoveSelectedFile(int step);
    // Moves the input list's row from to the place to, the rows between making room.
    void MoveFile(int from, int to);
    // Waits for the dates taken being read, if any, and orders the input list by them; what
    // uses the list's order (the preview, the rename) calls it first.
    void FinishDatesReading();

    // The directory choice once the folder browser has answered with path (as
    // FolderBrowser::pathAsChosen gives it); also for a directory dropped on the window.
    void ChooseDirectory(const QString& path);
    // The same for a path as bytes (a command line's), which reach the reader unaltered; the label
    // shows them decoded.
    void ChooseDirectory(const std::string& path);

    // Blinks shape (one of the three highlight rectangles) for 3500 ms from the first of the
    // flashes that overlap; returns at once.
    void FlashHighlight(Shape* shape);
    // Reads the reader's directory again and shows its names in the input list.
    void RefreshListing() override;

    // EngineHost. The texts of the fields are given as UTF-8.
    std::string PrefixText() override;
    std::string StartText() override;
    std::string DigitsText() override;
    const NameList& InputList() override;
    // NoneChosen until the choose-extensions command sets it; shown on SpeedButton5.
    const ExtensionFilter& Filter() override;
    // The check entries of the same names.
    bool NumberSetsTogether() override;
    bool RenumberAmongThemselves() override;
    void ShowWarning(const std::string& text, const std::string& caption) override;
    // Says it on lblBatchEnd: no box, nothing to answer.
    void ShowInformation(const std::string& text, const std::string& caption) override;
    void FlashHighlight(Highlight shape) override;
    void SetSettingsEnabled(bool enabled) override;
    void ResetProgress(int maximum) override;
    void SetProgressPosition(int position) override;
    void ProcessPendingEvents() override;
    // Handles the waiting events once BatchClock says that kEventPassInterval has passed since
    // the last pass; Esc and the close box have their say there.
    bool StopRequested() override;
    // A box that says how many files were moved, and how Ctrl+Z gives them their names back.
    void ShowStopped(Batch batch, std::size_t moved) override;
    // Empties ListBox2 at once. The names added after it are held back and shown together when
    // the preview command returns, in one reset of the list instead of a row insertion each.
    void ClearOutputList() override;
    void AddOutputName(const std::string& name) override;
    // Held back with the preview's names, and shown with them.
    void MarkStoppingRow(std::size_t row, const std::string& holder) override;

    // The longest time between two passes over the window's events while a batch runs, not
    // counting the move it waits for.
    static constexpr std::chrono::milliseconds kEventPassInterval{50};
    // How long lblBatchEnd says its line, in milliseconds, and its gap to the bar in pixels.
    static constexpr int kBatchLineShown = 6000;
    static constexpr int kBatchLineGap = 8;

protected:
    // While a rename or an undo runs, the window is not closed: the close box asks whether to stop
    // the batch after the file it is moving.
    void closeEvent(QCloseEvent* event) override;
    // While a batch runs, holds back the user's input to the window, and takes Esc as the request
    // to stop it; a box the batch opens gets its input.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The reader's first reading of the start-up directory, started when the window is first
    // shown and done on another thread, so that the window appears at once however large the
    // directory; the commands that use the reader's entries wait for it.
    void showEvent(QShowEvent* event) override;
    // The refresh arrow follows the palette: dark blue on light, light blue on dark.
    void changeEvent(QEvent* event) override;
    // A dropped folder is chosen as the folder browser's choice is.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // For its lifetime, a rename or an undo runs: the busy cursor, and the window's input held.
    class BatchScope;

    void UpdateExample();
    // Shows text on lblBatchEnd and starts BatchEndTimer.
    void ShowBatchLine(const QString& text);
    // The submenu "Order", Alt+Up and Alt+Down, and dragging a row within the input list.
    void AddOrderMenu();
    // The reader's entries into the input list, in the order chosen, or by hand.
    void ShowListing();
    // A row of the input list dragged within it: true when event was such a drag, taken here.
    bool DragWithinInputList(QEvent* event);
    // Starts reading the dates taken of the listing on a thread of its own, under the busy
    // cursor, ProgressBar1 counting the files read; the list is ordered by date modified
    // meanwhile.
    void StartDatesReading();
    // Stops the reading in progress, if any, and takes the busy cursor away.
    void StopDatesReading();
    // Orders the input list by the dates of the reading that has ended.
    void ShowDatesTaken();
    // Makes the batch's two check entries and puts them in the input list's context menu, after
    // a separator.
    void AddBatchOptions();
    // Every box of this window: during a batch it shows the arrow cursor over the box.
    QMessageBox::StandardButton
    ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    TForm2* Form2 = nullptr;
    TAboutBox* AboutBox = nullptr;
    bool shownBefore_ = false;
    ExtensionFilter filter_;
    // The order the input list follows; by hand once a row was moved, until an entry is chosen.
    OrderChoice order_;
    bool orderedByHand_ = false;
    // The dates taken being read, and the timer by which the window follows the reading.
    std::unique_ptr<DatesTakenReading> datesReading_;
    QTimer* datesTimer_;
    // The dates modified of the files being read, in the listing's order: the order shown during
    // the reading, and afterwards the place of each file without a date taken.
    std::vector<std::optional<FileTime>> datesModified_;
    // The preview's new names not yet shown in ListBox2, and the row where the batch would stop
    // with the name that stops it.
    NameList::Builder pendingOutput_;
    std::optional<std::pair<std::size_t, std::string>> pendingStop_;
    // The rename's progress as values of ProgressBar1; see ResetProgress and
    // SetProgressPosition.
    struct Progress {
        // 1 while a one-file batch is shown on the range 0 to 1, else 0.
        int shift = 0;
        // How many values make one pixel of the bar (at least 1).
        int step = 1;
        // The last value set, which the bar may not have been given yet.
        int value = 0;
    } progress_;

    // Hands the last value set to the bar, if it has not been.
    void ShowProgressValue();

    // The state of a running batch: whether one runs, whether the user's input is held back
    // (not in the one pass over the events before a rename reads the list), whether the user
    // has asked it to stop and whether it can stop, and when the events were last handled.
    bool batchRunning_ = false;
    bool inputHeld_ = false;
    bool stopAsked_ = false;
    bool batchStoppable_ = true;
    std::chrono::steady_clock::time_point lastEventPass_;
};
