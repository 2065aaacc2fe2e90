#pragma once

#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "platform/qt/ListedFolder.h"
#include "ui/RunningBatch.h"

#include <QSize>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>

class BatchOptions;
class ClickableImage;
class QCheckBox;
class InputListOrder;
class LinkedLists;
class MirroredPlacement;
class NameFormatChoice;
class NameListModel;
class QAction;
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
    // Ends the input list's order, and with it a reading of dates taken, before the folder it
    // reads goes; lets go of the highlight rectangle when it is one of this window's.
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
    // Beside Auto: opens the "Name format" dialog.
    QToolButton* NameFormatButton;
    QToolButton* SpeedButton5;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    UpDown* UpDown1;
    QLineEdit* Edit3;
    UpDown* UpDown2;
    QProgressBar* ProgressBar1;
    // The numbering's settings beyond the fields, on the example's row at its right: the order
    // in force, whose button opens the submenu "Order", and the two check entries of the input
    // list's context menu as check boxes that follow them.
    QToolButton* OrderButton;
    QCheckBox* SetsBox;
    QCheckBox* RenumberBox;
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
    // The order of the input list, with the submenu "Order" of its context menu; told of every
    // listing.
    InputListOrder* InputOrder;
    // The check entries of the input list's context menu.
    BatchOptions* Options;
    // The format, step and restart of the new names, with their dialog.
    NameFormatChoice* Format;
    // The rename or undo running, if any.
    RunningBatch Running{this};
    // The two lists scrolling and selecting together once a preview is shown.
    LinkedLists* Lists;

    // The window's size as designed, which is also its smallest where its texts fit.
    static constexpr QSize DesignedSize{610, 405};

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
    // The name format's choice.
    std::string FormatText() override;
    std::string StepText() override;
    bool RestartsEachDay() override;
    std::optional<LocalDate> DateOf(std::size_t index) override;
    void ShowWarning(const UserText& text, const UserText& caption) override;
    // Says it on lblBatchEnd: no box, nothing to answer.
    void ShowInformation(const UserText& text, const UserText& caption) override;
    void FlashHighlight(Highlight shape) override;
    void SetSettingsEnabled(bool enabled) override;
    void ResetProgress(int maximum) override;
    void SetProgressPosition(int position) override;
    // Asked of the running batch, which paces the passes over the window's events.
    void ProcessPendingEvents() override;
    bool StopRequested() override;
    // Says on lblBatchEnd that the renumbering goes on to its end.
    void StopDeclined() override;
    // A box that says how many files were moved, and how Ctrl+Z gives them their names back.
    void ShowStopped(Batch batch, std::size_t moved) override;
    // Empties ListBox2 at once. The names added after it are held back and shown together when
    // the preview command returns, in one reset of the list instead of a row insertion each.
    void ClearOutputList() override;
    void AddOutputName(const std::string& name) override;
    // Held back with the preview's names, and shown with them.
    void MarkStoppingRow(std::size_t row, const std::string& holder) override;
    void MarkRefusedRow(std::size_t row, const UserText& reason) override;

    // How long lblBatchEnd says its line, in milliseconds, and its gap to the bar in pixels.
    static constexpr int kBatchLineShown = 6000;
    static constexpr int kBatchLineGap = 8;
    // The top of the settings row in GroupBox3, and the gap between its controls.
    static constexpr int kSettingsRowTop = 48;
    static constexpr int kSettingsRowGap = 6;

protected:
    // While a rename or an undo runs, the window is not closed: the close box asks whether to stop
    // the batch after the file it is moving.
    void closeEvent(QCloseEvent* event) override;
    // The reader's first reading of the start-up directory, started when the window is first
    // shown and done on another thread, so that the window appears at once however large the
    // directory; the commands that use the reader's entries wait for it.
    void showEvent(QShowEvent* event) override;
    // The refresh arrow follows the palette: dark blue on light, light blue on dark.
    void changeEvent(QEvent* event) override;
    // Lays the controls out for the window's size.
    void resizeEvent(QResizeEvent* event) override;
    // A dropped folder is chosen as the folder browser's choice is.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateExample();
    // Shows text on lblBatchEnd and starts BatchEndTimer.
    void ShowBatchLine(const QString& text);
    // Places lblBatchEnd beside the bar for its text and the window's width.
    void PlaceBatchLine();
    // Links the two lists through the rows the preview named, when it named some.
    void LinkListsToThePreview();
    // Places control at leftToRight, its place in its container as designed left to right,
    // mirrored when the window runs right to left.
    void PlaceAt(QWidget* control, const QRect& leftToRight);
    // Gives a text longer than the design's its room (FittedTexts); the window grows as needed,
    // and that size is its smallest. Nothing moves where every text fits.
    void FitTexts();
    // Makes OrderButton, SetsBox and RenumberBox, once the order and the options exist.
    void AddSettingsRow();
    // Writes the order on its button and places the row again.
    void ShowOrder();
    // Places the row for the window's width and its controls' texts.
    void PlaceSettingsRow();
    // The new name of the first file that would be renamed, in the example label; false, and the
    // label as it was, before a directory is chosen, without such a file, or with settings that
    // make no name yet.
    bool ShowFirstNewName();

    TForm2* Form2 = nullptr;
    TAboutBox* AboutBox = nullptr;
    // The controls' places right to left; made once the controls exist.
    MirroredPlacement* Mirrored = nullptr;
    // The example's left edge in GroupBox3, left to right: designed, or after a longer "e.g.".
    int exampleLeft_ = 42;
    bool shownBefore_ = false;
    ExtensionFilter filter_;
    // The preview's new names not yet shown in ListBox2, and the row where the batch would stop
    // with the name that stops it.
    NameList::Builder pendingOutput_;
    std::optional<std::pair<std::size_t, std::string>> pendingStop_;
    // The row whose new name the rename would refuse, and why.
    std::optional<std::pair<std::size_t, UserText>> pendingRefusal_;
    // The rename's progress as values of ProgressBar1; see ResetProgress and
    // SetProgressPosition.
    struct Progress {
        // 1 while a one-file batch is shown on the range 0 to 1, else 0.
        int shift = 0;
        // How many values make one pixel of the bar (at least 1).
        int step = 1;
        // The last value set, which the bar may not have been given yet.
        int value = 0;
        // The files done and the files of the work, for the bar's count.
        int done = 0;
        int total = 0;
    } progress_;

    // Hands the last value set to the bar, if it has not been, with the count "n of N" while
    // the work is not done.
    void ShowProgressValue();
    // The same, once the work has ended however it did: the count goes.
    void EndProgressCount();
};
