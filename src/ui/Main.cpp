#include "ui/Main.h"

#include "engine/BatchRename.h"
#include "engine/Errors.h"
#include "engine/NameFormat.h"
#include "engine/NameSets.h"
#include "engine/NamingRules.h"
#include "engine/ScanExtensions.h"
#include "engine/UndoRename.h"
#include "platform/qt/UserLocale.h"
#include "platform/qt/VersionMark.h"
#include "ui/About.h"
#include "ui/BatchOptions.h"
#include "ui/BatchTexts.h"
#include "ui/ClickableImage.h"
#include "ui/DesignFont.h"
#include "ui/EngineText.h"
#include "ui/FittedTexts.h"
#include "ui/FolderBrowser.h"
#include "ui/InputListOrder.h"
#include "ui/LinkedLists.h"
#include "ui/MessageBox.h"
#include "ui/MirroredPlacement.h"
#include "ui/NameFormatChoice.h"
#include "ui/NameListModel.h"
#include "ui/NameListView.h"
#include "ui/PathText.h"
#include "ui/Pictures.h"
#include "ui/SelectExtn.h"
#include "ui/Shape.h"
#include "ui/UpDown.h"
#include "ui/WindowReach.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The rectangle on which the two highlight timers act: one for the whole program, whichever
// window asked last. QPointer, so that a destroyed window leaves no dangling rectangle.
QPointer<Shape> CurrentHighlight;

// The preview button's designed place, between the lists.
constexpr QRect PreviewPlace(276, 168, 71, 22);

// The title's face, with the same fallbacks as the window's.
const QStringList TitleFontFamilies = {"Arial", "Liberation Sans", "DejaVu Sans"};

template <typename Control>
Control* place(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

// A label whose size follows its text from the given top-left corner.
QLabel* autoSizeLabel(QWidget* parent, const char* name, int left, int top, const QString& text)
{
    auto* label = place<QLabel>(parent, name, left, top, 0, 0);
    label->setText(text);
    label->adjustSize();
    return label;
}

// A flat button that never takes the keyboard focus; a picture goes left of any text.
QToolButton* speedButton(QWidget* parent, const char* name, QRect geometry, const QString& text,
                         const QString& hint, const char* picture = nullptr)
{
    auto* button = place<QToolButton>(parent, name, geometry.left(), geometry.top(),
                                      geometry.width(), geometry.height());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(text);
    button->setToolTip(hint);
    if (picture == nullptr) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        button->setIcon(PictureIcon(picture, IsDarkPalette(parent->palette())));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly
                                                  : Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

QListView* listBox(QWidget* parent, const char* name, NameListModel* items)
{
    QListView* list = place<NameListView>(parent, name, 15, 19, 215, 169);
    list->setModel(items);
    // One row height for all rows: a million names lay out without measuring each one.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long name is cut at the list's edge, as in a plain list box, not shortened with "...".
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    // A row's picture (the stop mark's sign) fits within its height.
    list->setIconSize(QSize(NameListModel::RowHeight - 2, NameListModel::RowHeight - 2));
    return list;
}

QLineEdit* edit(QWidget* parent, const char* name, QRect geometry, const QString& text,
                const QString& hint)
{
    auto* field = place<QLineEdit>(parent, name, geometry.left(), geometry.top(), geometry.width(),
                                   geometry.height());
    field->setText(text);
    field->setToolTip(hint);
    return field;
}

UpDown* upDown(QWidget* parent, const char* name, QRect geometry, QLineEdit* associate, int minimum,
               int maximum, const QString& hint)
{
    auto* arrows = place<UpDown>(parent, name, geometry.left(), geometry.top(), geometry.width(),
                                 geometry.height());
    arrows->setRange(minimum, maximum);
    arrows->setPosition(minimum);
    arrows->setAssociate(associate);
    arrows->setToolTip(hint);
    return arrows;
}

// The rows of ListBox2 laid out between two passes over the window's events: a fraction of a
// millisecond's work.
constexpr int kOutputLayoutBatch = 4096;

// The tooltips of the row where the batch would stop and of the rows after it.
QString StopTip(const std::string& holder, std::size_t moved)
{
    const QString name = QString::fromUtf8(holder.data(), static_cast<qsizetype>(holder.size()));
    if (moved == 0) {
        //: A row's tooltip in the preview; %1 is the name of a file that the folder holds already.
        return TForm1::tr("%1 already exists in this folder: the rename would stop here, before "
                          "moving any file.")
            .arg(name);
    }
    const int count = static_cast<int>(moved);
    //: A row's tooltip in the preview; %1 is the name of a file that the folder holds already.
    return TForm1::tr("%1 already exists in this folder: the rename would stop here, after moving "
                      "%n files.",
                      nullptr, count)
        .arg(name);
}

QString LaterTip(const std::string& holder)
{
    //: A row's tooltip in the preview; %1 is the name of a file that the folder holds already.
    return TForm1::tr("Not reached: the rename would stop before this file, at %1.")
        .arg(QString::fromUtf8(holder.data(), static_cast<qsizetype>(holder.size())));
}

// The tooltips of the row whose new name the rename would refuse, and of the rows after it.
QString RefusalTip(const UserText& reason)
{
    //: A preview row's tooltip: why the rename refuses the row's new name, made a sentence; %1:
    //: the reason, such as "The name is too long".
    return TForm1::tr("%1.").arg(ShownText(reason));
}

QString RefusedLaterTip()
{
    //: The tooltip of the preview's rows after the one whose new name the rename refuses.
    return TForm1::tr("Not renamed: the rename refuses the whole batch for the name marked above.");
}

QTimer* timer(QObject* owner, const char* name, int interval)
{
    auto* ticker = new QTimer(owner);
    ticker->setObjectName(name);
    ticker->setInterval(interval);
    return ticker;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form1");
    setWindowTitle("Numerant");
    setWindowIcon(ProgramIcon());
    // The designed size is the smallest: the window opens at it and may be enlarged.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(DesignedSize);
    resize(DesignedSize);
    move(216, 120);
    const QFont windowFont = DesignFont();
    setFont(windowFont);

    Label1 = place<QLabel>(this, "Label1", 46, 9, 109, 24);
    QFont titleFont = windowFont;
    titleFont.setFamilies(TitleFontFamilies);
    titleFont.setPixelSize(21);
    titleFont.setBold(true);
    Label1->setFont(titleFont);
    Label1->setText("Numerant99");
    Label1->adjustSize();

    Image1 = place<ClickableImage>(this, "Image1", 6, 5, 32, 32);
    Image1->setPixmap(Picture("numerant", devicePixelRatioF()));
    Image1->adjustSize();
    //: The program's picture at the top left, which opens the About box.
    Image1->setToolTip(tr("Click for About info"));

    lblDirectory = autoSizeLabel(this, "lblDirectory", 112, 52, QString(19, u' '));
    SpeedButton1 = speedButton(this, "SpeedButton1", {18, 47, 23, 22}, QString(),
                               tr("Refresh listing"), "refresh");
    //: The button that shows the new names in the output list, and its hint.
    const QString preview = tr("Preview");
    SpeedButton3 = speedButton(this, "SpeedButton3", PreviewPlace, preview, preview, "camera");
    // lupdate drops a translator's comment at a closing brace: the text of a control placed by a
    // braced rectangle is taken beforehand.
    //: The button that opens the folder browser; the chosen folder's path follows it.
    const QString directory = tr("Directory:");
    SpeedButton4 = speedButton(this, "SpeedButton4", {45, 47, 62, 22}, directory, QString());

    GroupBox1 = place<QGroupBox>(this, "GroupBox1", 16, 76, 245, 202);
    GroupBox1->setTitle(tr("Input Filenames"));
    ListBox1Items = new NameListModel(this);
    ListBox1 = listBox(GroupBox1, "ListBox1", ListBox1Items);

    GroupBox2 = place<QGroupBox>(this, "GroupBox2", 357, 76, 245, 202);
    GroupBox2->setTitle(tr("Output Filenames"));
    ListBox2Items = new NameListModel(this);
    ListBox2 = listBox(GroupBox2, "ListBox2", ListBox2Items);
    // A preview's rows are laid out a batch at a time between the window's events: the first
    // page is painted at once, not after the layout of a million rows.
    ListBox2->setLayoutMode(QListView::Batched);
    ListBox2->setBatchSize(kOutputLayoutBatch);

    Rea = place<QPushButton>(this, "Rea", 524, 44, 74, 25);
    //: The button that renames the files.
    Rea->setText(tr("Rename"));
    Rea->setAutoDefault(false);

    GroupBox3 = place<QGroupBox>(this, "GroupBox3", 19, 287, 584, 105);
    GroupBox3->setTitle(tr("Settings"));
    // Created before the controls they frame, so they lie below them.
    FilenameHighlight = place<Shape>(GroupBox3, "FilenameHighlight", 76, 21, 115, 23);
    ExtnsHighLight = place<Shape>(GroupBox3, "ExtnsHighLight", 16, 71, 554, 24);
    AutoHighLight = place<Shape>(GroupBox3, "AutoHighLight", 520, 20, 25, 24);
    for (Shape* highlight : {FilenameHighlight, ExtnsHighLight, AutoHighLight}) {
        highlight->hide();
    }
    // One line of labels between the fields: "Filename is: [prefix] plus number, starting at [0]
    // with [1] digit places."
    //: Before the field of the new names' first part (the prefix).
    Label3 = autoSizeLabel(GroupBox3, "Label3", 15, 26, tr("Filename is:"));
    //: Between the prefix's field and the field of the first number.
    Label4 = autoSizeLabel(GroupBox3, "Label4", 197, 26, tr("plus number, starting at"));
    //: Between the first number's field and the field of the number's digit places.
    Label5 = autoSizeLabel(GroupBox3, "Label5", 376, 26, tr("with"));
    //: After the field of the number's digit places.
    Label6 = autoSizeLabel(GroupBox3, "Label6", 458, 26, tr("digit places."));
    //: "For example", before the new name of a file as the settings make it.
    Label7 = autoSizeLabel(GroupBox3, "Label7", 19, 53, tr("e.g."));
    lblExampleFileName = autoSizeLabel(GroupBox3, "lblExampleFileName", 42, 53,
                                       tr("(Type some text to see an example)"));
    //: The hint of the button that proposes the digit places for the files listed.
    const QString autoHint = tr("Auto");
    SpeedButton2 =
        speedButton(GroupBox3, "SpeedButton2", {521, 21, 23, 22}, QString(), autoHint, "formpen");
    //: The hint of the button that opens the dialog of the new names' format.
    const QString formatHint = tr("Name format");
    NameFormatButton =
        speedButton(GroupBox3, "NameFormatButton", {547, 21, 23, 22}, "{ }", formatHint);
    //: The extension button's caption until extensions are chosen.
    const QString extensions = tr("Click to choose affected extensions");
    SpeedButton5 = speedButton(GroupBox3, "SpeedButton5", {17, 72, 552, 22}, extensions, QString());
    Edit1 = edit(GroupBox3, "Edit1", {77, 22, 113, 21}, QString(),
                 tr("Enter the first part of the filename"));
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    const QString startHint =
        tr("Enter the number at which files should start being numbered [0-32767]");
    Edit2 = edit(GroupBox3, "Edit2", {312, 22, 40, 21}, "0", startHint);
    UpDown1 = upDown(GroupBox3, "UpDown1", {352, 22, 15, 21}, Edit2, 0, 32767, startHint);
    //: The hint of the digit places' field.
    const QString digitsHint =
        tr("Enter the number of digit places the numbers should use [0-240]");
    Edit3 = edit(GroupBox3, "Edit3", {402, 22, 36, 21}, "1", digitsHint);
    //: The hint of the digit places' up-down arrows.
    const QString arrowsHint =
        tr("Enter the number of digit places the numbers should use [1-240]");
    UpDown2 = upDown(GroupBox3, "UpDown2", {438, 22, 15, 21}, Edit3, 1, 240, arrowsHint);

    ProgressBar1 = place<QProgressBar>(this, "ProgressBar1", 448, 17, 150, 16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Timer1 = timer(this, "Timer1", 200);
    Timer2 = timer(this, "Timer2", 3500);

    // Beside the bar, on the bar's line: how the last batch ended, for a few seconds.
    lblBatchEnd = place<QLabel>(this, "lblBatchEnd", ProgressBar1->x() - kBatchLineGap, 17, 0, 16);
    lblBatchEnd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblBatchEnd->hide();
    BatchEndTimer = timer(this, "BatchEndTimer", kBatchLineShown);
    BatchEndTimer->setSingleShot(true);

    setTabOrder(ListBox1, ListBox2);
    setTabOrder(ListBox2, Rea);
    setTabOrder(Rea, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);

    //: The entry of the lists' context menu (Ctrl+Z) that gives the last renamed files their
    //: old names back.
    UndoLastRename = new QAction(tr("Undo last rename"), this);
    UndoLastRename->setObjectName("UndoLastRename");
    UndoLastRename->setShortcut(QKeySequence::Undo);
    addAction(UndoLastRename);
    for (QListView* list : {ListBox1, ListBox2}) {
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        list->addAction(UndoLastRename);
    }
    // Shift+F10 opens the context menu as the menu key does, where the system does not already.
    auto* contextKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), ListBox1);
    contextKey->setContext(Qt::WidgetShortcut);
    connect(contextKey, &QShortcut::activated, this, [this] {
        const QModelIndex current = ListBox1->currentIndex();
        const QPoint at = current.isValid() ? ListBox1->visualRect(current).center() : QPoint(0, 0);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at,
                                ListBox1->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(ListBox1->viewport(), &event);
    });
    InputOrder = new InputListOrder(ListBox1, ListBox1Items, FileListBox1, *this, this);
    Options = new BatchOptions(ListBox1, this);
    connect(InputOrder, &InputListOrder::datesReadingStopped, this, &TForm1::EndProgressCount);
    AddSettingsRow();
    Lists = new LinkedLists(ListBox1, ListBox2, this);
    Format = new NameFormatChoice(NameFormatButton, this, [this] { UpdateExample(); });

    FileListBox1.setBusyHooks([] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); },
                              [] { QGuiApplication::restoreOverrideCursor(); });
    // The label shows the chosen path even when opening it fails; the input list is emptied
    // first and filled only from a reading.
    Files.setChoiceHooks(
        [this](const std::string& path) {
            const QString shown = PathText(path);
            lblDirectory->setText(shown);
            lblDirectory->setAccessibleName(shown);
            lblDirectory->adjustSize();
            Options->FolderChosen(path);
            InputOrder->StopDatesReading();
            ListBox1Items->clear();
        },
        [this] {
            InputOrder->ShowListing();
            ShowFirstNewName();
        });

    connect(Image1, &ClickableImage::clicked, this, &TForm1::Image1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(Rea, &QPushButton::clicked, this, &TForm1::ReaClick);
    // textChanged comes only with a real change: setting the text a field holds runs nothing.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TForm1::Edit3Change);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(BatchEndTimer, &QTimer::timeout, this, &TForm1::BatchEndTimerTimer);
    Running.BeforePass = [this] { ShowProgressValue(); };
    connect(UndoLastRename, &QAction::triggered, this, &TForm1::UndoLastRenameExecute);

    FitTexts();
    MakeReachable(*this);
    Mirrored = new MirroredPlacement(*this);
    setAcceptDrops(true);
}

TForm1::~TForm1()
{
    delete InputOrder;
    // A QPointer keeps its guard block while it points anywhere, even after the object is gone;
    // cleared here, nothing of this window outlives it.
    if (CurrentHighlight.isNull() || CurrentHighlight->window() == this) {
        CurrentHighlight.clear();
    }
}

void TForm1::FitTexts()
{
    if (!FittedTexts::Fitting()) {
        return;
    }
    // Rename keeps its right edge; Preview widens the gap between the lists, which keep their
    // distances to it. The rest that the window places as it grows (the lists, the bar, the
    // settings box with the extension button spanning it and the row beside the example) are
    // left in place, and the window grows by what they need.
    const int renameWidth = FittedTexts::FittingWidth(*Rea);
    Rea->setGeometry(Rea->x() + Rea->width() - renameWidth, Rea->y(), renameWidth, Rea->height());
    SpeedButton3->resize(FittedTexts::FittingWidth(*SpeedButton3), SpeedButton3->height());
    const FittedTexts fitted(*this, {GroupBox1, GroupBox2, SpeedButton3, Rea, ProgressBar1,
                                     lblBatchEnd, GroupBox3, SpeedButton5, ExtnsHighLight,
                                     OrderButton, SetsBox, RenumberBox});
    // The example's own text ends before the settings row, which is right-aligned beside it.
    exampleLeft_ = lblExampleFileName->x();
    int exampleRow = exampleLeft_ + lblExampleFileName->sizeHint().width();
    for (QWidget* control : std::initializer_list<QWidget*>{OrderButton, SetsBox, RenumberBox}) {
        exampleRow += kSettingsRowGap + control->sizeHint().width();
    }
    const int exampleRowGrowth = exampleRow - (SpeedButton5->x() + SpeedButton5->width());
    const QSize growth(std::max({fitted.Growth().width(), exampleRowGrowth,
                                 SpeedButton3->width() - PreviewPlace.width()}),
                       fitted.Growth().height());
    setMinimumSize(DesignedSize + growth);
    resize(minimumSize());
}

void TForm1::AddSettingsRow()
{
    OrderButton = new QToolButton(GroupBox3);
    OrderButton->setObjectName("OrderButton");
    OrderButton->setAutoRaise(true);
    OrderButton->setPopupMode(QToolButton::InstantPopup);
    OrderButton->setMenu(InputOrder->OrderMenu->menu());
    OrderButton->setToolTip(tr("The order in which the files are numbered"));
    //: A check box, short for its hint "Number a photo's files together".
    SetsBox = new QCheckBox(tr("Sets"), GroupBox3);
    SetsBox->setObjectName("SetsBox");
    SetsBox->setToolTip(Options->NumberSetsTogetherEntry->text());
    //: A check box, short for its hint "Renumber among themselves".
    RenumberBox = new QCheckBox(tr("Renumber"), GroupBox3);
    RenumberBox->setObjectName("RenumberBox");
    RenumberBox->setToolTip(Options->RenumberAmongThemselvesEntry->text());
    // Out of the designed tab cycle, as the flat buttons are; the keys reach the same settings
    // through the input list's context menu.
    for (QWidget* control : std::initializer_list<QWidget*>{OrderButton, SetsBox, RenumberBox}) {
        control->setFocusPolicy(Qt::NoFocus);
    }
    for (const auto& [box, entry] :
         {std::pair{SetsBox, Options->NumberSetsTogetherEntry},
          std::pair{RenumberBox, Options->RenumberAmongThemselvesEntry}}) {
        box->setChecked(entry->isChecked());
        // Each follows the other; setting the state a control holds already emits nothing.
        connect(box, &QCheckBox::toggled, entry, &QAction::setChecked);
        connect(entry, &QAction::toggled, box, &QCheckBox::setChecked);
    }
    connect(InputOrder, &InputListOrder::orderChanged, this, &TForm1::ShowOrder);
    ShowOrder();
}

void TForm1::ShowOrder()
{
    //: A button that opens the menu of orders; %1 is the order in force ("Date taken").
    OrderButton->setText(tr("Order: %1").arg(InputOrder->OrderText()));
    PlaceSettingsRow();
}

void TForm1::PlaceSettingsRow()
{
    // Right-aligned to the extension button's right edge, on the example's row; each control as
    // wide as its text in the window's font.
    int right = 17 + SpeedButton5->width();
    for (QWidget* control : std::initializer_list<QWidget*>{RenumberBox, SetsBox, OrderButton}) {
        const QSize size = control->sizeHint();
        right -= size.width();
        PlaceAt(control, {QPoint(right, kSettingsRowTop), size});
        right -= kSettingsRowGap;
    }
    // A long example is cut where the row begins; one cut before has its room back.
    lblExampleFileName->setMaximumWidth(right - exampleLeft_);
    lblExampleFileName->adjustSize();
}

void TForm1::setDialogs(TForm2* form2, TAboutBox* aboutBox)
{
    Form2 = form2;
    AboutBox = aboutBox;
    Form2->setInputList(&ListBox1Items->names());
}

bool TForm1::NumberSetsTogether()
{
    return Options->NumberSetsTogetherEntry->isChecked();
}

bool TForm1::RenumberAmongThemselves()
{
    return Options->RenumberAmongThemselvesEntry->isChecked();
}

std::string TForm1::FormatText()
{
    return Format->FormatText();
}

std::string TForm1::StepText()
{
    return Format->StepText();
}

bool TForm1::RestartsEachDay()
{
    return Format->RestartsEachDay();
}

std::optional<LocalDate> TForm1::DateOf(std::size_t index)
{
    return Format->DateOf(FileListBox1.handle(), InputList(), index);
}

void TForm1::FormCreate()
{
    WriteVersionMark(ProgramVersionText(UserDecimalSeparator()));
}

void TForm1::Image1Click()
{
    AboutBox->exec();
}

void TForm1::SpeedButton1Click()
{
    RefreshListing();
}

void TForm1::SpeedButton2Click()
{
    Edit3->setText(QString::number(AutoDigitPlaces(Edit1->text().toStdString())));
    const int needed =
        DigitsNeeded(static_cast<int>(NumbersTaken(ListBox1Items->names(), NumberSetsTogether())));
    if (ParseInteger(Edit3->text().toStdString()) < needed) {
        Edit3->setText(QString::number(needed));
    }
}

void TForm1::SpeedButton3Click()
{
    InputOrder->FinishDatesReading();
    // However the preview leaves, the names it gave so far are shown.
    const auto showNames = qScopeGuard([this] {
        if (!pendingOutput_.empty()) {
            ListBox2Items->setNames(pendingOutput_.build());
        }
        pendingOutput_.clear();
        if (pendingRefusal_) {
            const auto [row, reason] = *std::exchange(pendingRefusal_, std::nullopt);
            ListBox2Items->markStoppingRow(static_cast<int>(row), RefusalTip(reason),
                                           RefusedLaterTip());
        }
        if (pendingStop_) {
            const auto [row, holder] = *std::exchange(pendingStop_, std::nullopt);
            ListBox2Items->markStoppingRow(static_cast<int>(row), StopTip(holder, row),
                                           LaterTip(holder));
        }
        LinkListsToThePreview();
    });
    Format->ReadDates(FileListBox1.handle(), InputList(), InputOrder->PlacingDates(InputList()));
    RunPreview(*this, Files);
}

void TForm1::LinkListsToThePreview()
{
    // The preview names the eligible entries, one row each, in list order.
    const NameList& names = ListBox1Items->names();
    std::vector<std::uint32_t> rows;
    for (std::uint32_t row = 0; row < names.size(); ++row) {
        if (IsEligible(filter_, ExtensionOf(names[row]))) {
            rows.push_back(row);
        }
    }
    if (!rows.empty() && rows.size() == static_cast<std::size_t>(ListBox2Items->rowCount())) {
        Lists->Link(std::move(rows));
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The lists take the room, half each; the rest keep their designed distances from the edges
    // they are anchored to: the top-left (title, directory), the top-right (Rename, the bar),
    // the middle (Preview) and the bottom (Settings, the extension button spanning it).
    const int wider = std::max(0, width() - DesignedSize.width());
    const int taller = std::max(0, height() - DesignedSize.height());
    const int preview = SpeedButton3->width() - PreviewPlace.width();
    const int left = std::max(0, wider - preview) / 2;
    const int right = std::max(0, wider - preview) - left;
    const auto at = [](QWidget* control, int x, int y) {
        return QRect(QPoint(x, y), control->size());
    };
    // Containers first: their controls are placed within them.
    PlaceAt(GroupBox1, {16, 76, 245 + left, 202 + taller});
    PlaceAt(ListBox1, {15, 19, 215 + left, 169 + taller});
    PlaceAt(GroupBox2, {357 + left + preview, 76, 245 + right, 202 + taller});
    PlaceAt(ListBox2, {15, 19, 215 + right, 169 + taller});
    PlaceAt(SpeedButton3, at(SpeedButton3, PreviewPlace.x() + left, PreviewPlace.y() + taller / 2));
    PlaceAt(Rea, at(Rea, 524 + 74 - Rea->width() + wider, 44));
    PlaceAt(ProgressBar1, at(ProgressBar1, 448 + wider, 17));
    PlaceBatchLine();
    PlaceAt(GroupBox3, {19, 287 + taller, 584 + wider, 105});
    PlaceAt(ExtnsHighLight, {16, 71, 554 + wider, 24});
    PlaceAt(SpeedButton5, {17, 72, 552 + wider, 22});
    PlaceSettingsRow();
}

void TForm1::SpeedButton4Click()
{
    const std::optional<QString> chosen =
        //: The folder browser's caption.
        FolderBrowser::chooseDirectory(this, tr("Select directory to order"));
    if (!chosen) {
        return;
    }
    ChooseDirectory(*chosen);
}

void TForm1::ChooseDirectory(const QString& path)
{
    ChooseDirectory(PathBytes(path));
}

void TForm1::ChooseDirectory(const std::string& path)
{
    Files.OpenDirectory(path);
}

void TForm1::SpeedButton5Click()
{
    RefreshListing();
    if (ListBox1Items->names().empty()) {
        //: The caption of a playful warning: extensions were asked for before any folder with
        //: files was chosen.
        MessageBox::show(this, QMessageBox::Warning, tr("er... hello?"),
                         tr("You know, choosing a directory with some files in it would be a real "
                            "smart idea right now. So smart, in fact, that I'm not going to let "
                            "you select some extensions until you do. So there."),
                         QMessageBox::Ok);
        return;
    }
    if (Form2->exec() != 1) {
        return;
    }
    if (Form2->RadioButton2->isChecked()) {
        std::vector<std::string> chosen = Form2->SelectedExtensions();
        // Confirmed without any extension (the dialog's own warning answered No): there is no
        // caption for an empty list, so the filter in force stays, caption and all.
        if (chosen.empty()) {
            return;
        }
        // An item stands for every spelling of its extension in the listing the dialog scanned.
        filter_ = AnyCaseFilter(ListBox1Items->names(), std::move(chosen));
    } else {
        // Also when neither choice is checked.
        filter_ = ExtensionFilter::allFiles();
    }
    SpeedButton5->setText(ShownText(FilterCaption(filter_)));
    ShowFirstNewName();
}

void TForm1::ReaClick()
{
    InputOrder->FinishDatesReading();
    // However the rename leaves, the bar shows the last position it reached.
    const auto showPosition = qScopeGuard([this] { EndProgressCount(); });
    // A renumbering runs to its end: stopped halfway, files would be left under hidden names.
    const RunningBatch::Scope batch(Running, Batch::Rename, !RenumberAmongThemselves());
    Format->ReadDates(FileListBox1.handle(), InputList(), InputOrder->PlacingDates(InputList()));
    RunRename(*this, Files);
}

void TForm1::Edit1Change()
{
    UpdateExample();
}

void TForm1::Edit2Change()
{
    UpdateExample();
}

void TForm1::Edit3Change()
{
    UpdateExample();
}

void TForm1::UndoLastRenameExecute()
{
    const auto showPosition = qScopeGuard([this] { EndProgressCount(); });
    const RunningBatch::Scope batch(Running, Batch::Undo, true);
    RunUndo(*this, Files);
}

void TForm1::FlashHighlight(Shape* shape)
{
    CurrentHighlight = shape;
    // Starting an active timer would restart its interval; a running flash keeps its times.
    if (!Timer1->isActive()) {
        Timer1->start();
    }
    if (!Timer2->isActive()) {
        Timer2->start();
    }
}

void TForm1::Timer1Timer()
{
    if (CurrentHighlight) {
        CurrentHighlight->setVisible(CurrentHighlight->isHidden());
    }
}

void TForm1::Timer2Timer()
{
    Timer1->stop();
    if (CurrentHighlight) {
        CurrentHighlight->hide();
    }
    Timer2->stop();
}

void TForm1::RefreshListing()
{
    FileListBox1.ReadEntries();
    InputOrder->ShowListing();
}

std::string TForm1::PrefixText()
{
    return Edit1->text().toStdString();
}

std::string TForm1::StartText()
{
    return Edit2->text().toStdString();
}

std::string TForm1::DigitsText()
{
    return Edit3->text().toStdString();
}

const NameList& TForm1::InputList()
{
    return ListBox1Items->names();
}

const ExtensionFilter& TForm1::Filter()
{
    return filter_;
}

void TForm1::ShowWarning(const UserText& text, const UserText& caption)
{
    Running.ShowBox(QMessageBox::Warning, ShownText(caption), ShownText(text));
}

void TForm1::ShowInformation(const UserText& text, const UserText&)
{
    ShowBatchLine(ShownText(text));
}

void TForm1::ShowBatchLine(const QString& text)
{
    lblBatchEnd->setText(text);
    lblBatchEnd->setAccessibleName(text);
    PlaceBatchLine();
    lblBatchEnd->show();
    BatchEndTimer->start();
}

void TForm1::PlaceBatchLine()
{
    // Right-aligned to the bar: it grows to the left, up to the title. A longer line of a
    // translation wraps there, centred on the bar's line within the title's height; English keeps
    // the designed line.
    const int barLeft = 448 + std::max(0, width() - DesignedSize.width());
    const QRect title = QStyle::visualRect(layoutDirection(), rect(), Label1->geometry());
    const int room = barLeft - kBatchLineGap - (title.x() + title.width() + kBatchLineGap);
    // Measured on one line. Setting the wrap relays the label out even where it does not change,
    // so it is set only where it does: in English, never.
    if (lblBatchEnd->wordWrap()) {
        lblBatchEnd->setWordWrap(false);
    }
    const bool said = !lblBatchEnd->text().isEmpty();
    const int oneLine = said ? lblBatchEnd->sizeHint().width() : lblBatchEnd->width();
    const bool wraps = said && oneLine > room && FittedTexts::Fitting();
    if (wraps) {
        lblBatchEnd->setWordWrap(true);
    }
    const int lineWidth = wraps ? room : oneLine;
    const int lineHeight = wraps ? lblBatchEnd->heightForWidth(room) : ProgressBar1->height();
    PlaceAt(lblBatchEnd, {barLeft - kBatchLineGap - lineWidth,
                          17 + (ProgressBar1->height() - lineHeight) / 2, lineWidth, lineHeight});
}

void TForm1::PlaceAt(QWidget* control, const QRect& leftToRight)
{
    if (Mirrored != nullptr) {
        Mirrored->Place(*control, leftToRight);
    } else {
        control->setGeometry(leftToRight);
    }
}

void TForm1::BatchEndTimerTimer()
{
    BatchEndTimer->stop();
    lblBatchEnd->hide();
    lblBatchEnd->clear();
}

void TForm1::StopDeclined()
{
    //: The line beside the progress bar when a renumbering was asked to stop.
    ShowBatchLine(tr("Renumbering cannot stop halfway; it will finish."));
}

void TForm1::ShowStopped(Batch batch, std::size_t moved)
{
    if (batch == Batch::Rename) {
        //: The caption of the box that says how many files a stopped rename renamed.
        Running.ShowBox(QMessageBox::Information, tr("Renaming stopped"), RenamedCountText(moved));
        return;
    }
    //: %1: how many files got their old names back, a sentence such as "2 files got their old
    //: names back."
    Running.ShowBox(
        QMessageBox::Information, ShownText(kUndoCaption),
        tr("The undo was stopped: %1 Ctrl+Z gives the other files their old names back.")
            .arg(ShownText(RestoredText(moved))));
}

void TForm1::FlashHighlight(Highlight shape)
{
    switch (shape) {
    case Highlight::AutoHighLight:
        FlashHighlight(AutoHighLight);
        break;
    case Highlight::FilenameHighlight:
        FlashHighlight(FilenameHighlight);
        break;
    case Highlight::ExtnsHighLight:
        FlashHighlight(ExtnsHighLight);
        break;
    }
}

void TForm1::SetSettingsEnabled(bool enabled)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, SpeedButton5, SpeedButton2, Rea}) {
        control->setEnabled(enabled);
    }
    // After the designed six: the format is a setting too.
    NameFormatButton->setEnabled(enabled);
}

void TForm1::ResetProgress(int maximum)
{
    // Qt draws the range 0 to 0 as a busy bar that moves for ever. A one-file batch is shown on
    // the range 0 to 1 instead, its one position one step on: empty before the move, full at
    // the end, as any other batch.
    progress_.shift = maximum == 0 ? 1 : 0;
    ProgressBar1->setMinimum(0);
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(maximum + progress_.shift);
    progress_.step = std::max(1, ProgressBar1->maximum() / std::max(1, ProgressBar1->width()));
    progress_.value = 0;
    progress_.done = 0;
    progress_.total = maximum + 1;
    ShowProgressValue();
}

void TForm1::SetProgressPosition(int position)
{
    // Called once per file. QProgressBar::setValue spends about a microsecond on every call
    // asking the style whether the drawn bar changes, a fifth of what a whole move takes on
    // tmpfs; so the bar is given the values that move it by a pixel, and its end at once (the
    // full bar shows while the listing is read again); the count follows at every pass over the
    // window's events as well. A batch that stops short of the end has its last value handed on
    // by ReaClick. Position -1 stands before the first file.
    progress_.done = position + 1;
    progress_.value = std::max(position, 0) + progress_.shift;
    if (std::abs(progress_.value - ProgressBar1->value()) >= progress_.step ||
        progress_.value == ProgressBar1->maximum()) {
        ShowProgressValue();
    }
}

void TForm1::ShowProgressValue()
{
    // "n of N" while the work runs; the full bar alone once it is done.
    const bool counting = progress_.done < progress_.total;
    if (counting) {
        const QLocale locale;
        //: On the progress bar: %1 files of %2 done.
        ProgressBar1->setFormat(
            tr("%1 of %2").arg(locale.toString(progress_.done), locale.toString(progress_.total)));
    }
    ProgressBar1->setTextVisible(counting);
    if (progress_.value != ProgressBar1->value()) {
        ProgressBar1->setValue(progress_.value);
    }
}

void TForm1::EndProgressCount()
{
    ShowProgressValue();
    ProgressBar1->setTextVisible(false);
}

void TForm1::ProcessPendingEvents()
{
    Running.ProcessPendingEvents();
}

bool TForm1::StopRequested()
{
    return Running.StopRequested();
}

void TForm1::ClearOutputList()
{
    const std::size_t lastBytes = ListBox2Items->names().byteCount();
    ListBox2Items->clear();
    pendingOutput_.clear();
    pendingStop_.reset();
    pendingRefusal_.reset();
    // Room for a new name a listed file, in as many bytes as the last preview's names took (the
    // listing's at the first), so that a million names are not copied again each time their
    // buffer grows. Room that is not written takes no memory.
    const NameList& names = InputList();
    pendingOutput_.reserve(names.size(), lastBytes > 0 ? lastBytes : names.byteCount());
}

void TForm1::AddOutputName(const std::string& name)
{
    pendingOutput_.push_back(name);
}

void TForm1::MarkStoppingRow(std::size_t row, const std::string& holder)
{
    pendingStop_.emplace(row, holder);
}

void TForm1::MarkRefusedRow(std::size_t row, const UserText& reason)
{
    pendingRefusal_.emplace(row, reason);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!Running.Running()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    Running.CloseAsked();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        FileListBox1.StartReadingEntries();
    }
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        SpeedButton1->setIcon(PictureIcon("refresh", IsDarkPalette(palette())));
    }
}

namespace {

// The folder of a drag that carries exactly one local folder; empty otherwise.
QString DraggedFolder(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile()) {
        return QString();
    }
    const QString path = data->urls().front().toLocalFile();
    return QFileInfo(path).isDir() ? path : QString();
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DraggedFolder(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString folder = DraggedFolder(event->mimeData());
    if (folder.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    ChooseDirectory(FolderBrowser::pathAsChosen(folder));
}

bool TForm1::ShowFirstNewName()
{
    if (!Files.DirectoryChosen() || Format->FormatText() == NameFormat::Default) {
        return false;
    }
    try {
        if (const std::optional<std::string> first = FirstNewName(*this)) {
            lblExampleFileName->setText(PathText(*first));
            lblExampleFileName->adjustSize();
            return true;
        }
    } catch (const EConvertError&) {
        // Settings that make no name yet: the example's pattern reports them in its own words.
    }
    return false;
}

void TForm1::UpdateExample()
{
    // With a format of the user's own, once a directory is chosen, the new name of its first file
    // that would be renamed; with the designed format, where there is no such file, or where the
    // settings make no name yet, the designed pattern.
    if (ShowFirstNewName()) {
        return;
    }
    // The digit places are checked first, so a bad value is reported even without a prefix.
    const int digitPlaces = ParseInteger(Edit3->text().toStdString());
    const std::string prefix = Edit1->text().toStdString();
    if (prefix.empty()) {
        return;
    }
    const std::string separator = UserDecimalSeparator();
    const long double start = ParseReal(Edit2->text().toStdString(), separator);
    lblExampleFileName->setText(
        QString::fromStdString(prefix + NumberText(digitPlaces, start, separator) + ".ext"));
    lblExampleFileName->adjustSize();
}
