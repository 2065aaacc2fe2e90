#include "ui/About.h"

#include "platform/qt/UserLocale.h"
#include "platform/qt/VersionMark.h"
#include "ui/DesignFont.h"
#include "ui/FittedTexts.h"
#include "ui/MessageBox.h"
#include "ui/MirroredPlacement.h"
#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include <utility>

namespace {

// The box's size as designed, its own where its texts fit.
constexpr QSize DesignedSize(616, 154);

// Label3Click appends a page name straight to this text, so it must end with a slash.
const QString WebAddress = "http://www.example.com/";
const QString MailAddress = "numerant@example.com";

// The parent owns the label. The geometry is relative to that parent, so labels in Panel1 and
// GroupBox1 count from the corners of those boxes.
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text always: "<DU Information>" must not be taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

// A label that sizes itself to its text keeps its top-left corner.
void SetAutoSizedText(QLabel* label, const QString& text)
{
    // The text goes in first: adjustSize measures what the label holds at that moment.
    label->setText(text);
    label->adjustSize();
}

// The designed blue, or on a dark window, where that blue is hard to read, the palette's own
// link colour.
void ColourLink(QLabel* label, const QPalette& windowPalette)
{
    // Works on a copy with one role replaced. Once set, the label's WindowText no longer follows
    // the window, so changeEvent has to call this again.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, IsDarkPalette(windowPalette)
                                               ? windowPalette.color(QPalette::Link)
                                               : QColor(Qt::blue));
    label->setPalette(palette);
}

void MakeLink(QLabel* label)
{
    // The label has no colour of its own yet, so its palette is still the one inherited from the
    // window.
    ColourLink(label, label->palette());
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
}

} // namespace

// "C:/" gives "C:/numerant.duf" and "C:/App" gives "C:/App/numerant.duf".
QString DescriptionFilePath(const QString& programFolder)
{
    return programFolder.endsWith('/') ? programFolder + "numerant.duf"
                                       : programFolder + "/numerant.duf";
}

// Both lambdas capture this before the box is complete, so they must not be called during
// construction. The second reads openUrl_ at each call, so an opener set later through
// setUrlOpener reaches the service too.
TAboutBox::TAboutBox(QWidget* parent)
    : TAboutBox(std::make_unique<TDirectUpdate>(
                    [this](const QString& text) {
                        MessageBox::show(this, QMessageBox::NoIcon, "Numerant", text,
                                         QMessageBox::Ok | QMessageBox::Cancel);
                    },
                    [this](const QUrl& url) { return openUrl_(url); }),
                parent)
{
}

TAboutBox::TAboutBox(std::unique_ptr<UpdateService> service, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      DirectUpdate1(service.get()), service_(std::move(service)),
      openUrl_(&QDesktopServices::openUrl)
{
    setObjectName("AboutBox");
    //: The caption of the About box.
    setWindowTitle(tr("About"));
    setFixedSize(DesignedSize);
    setFont(DesignFont());

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    //: A flat button: runs the update service's check for a newer Numerant.
    SpeedButton1->setText(tr("Check for upgrade"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setGeometry(7, 121, 102, 22);
    connect(SpeedButton1, &QToolButton::clicked, this, &TAboutBox::SpeedButton1Click);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(9, 8, 304, 104);
    // Lowered outside, raised inside: an etched edge.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    ProgramIcon = MakeLabel("ProgramIcon", QString(), Panel1, {8, 8, 65, 61});
    ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProgramIcon->setPixmap(Picture("numerant", devicePixelRatioF()));

    ProductName = MakeLabel("ProductName", "Numerant99", Panel1, {88, 16, 62, 13});
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);

    Version = MakeLabel("Version", "1.0", Panel1, {88, 40, 15, 13});
    Copyright = MakeLabel("Copyright", "(c) 2026 Varnholme Software", Panel1, {7, 69, 147, 13});

    Label4 = MakeLabel("Label4", MailAddress, Panel1, {178, 69, 115, 13});
    MakeLink(Label4);
    Label4->installEventFilter(this);

    Label3 = MakeLabel("Label3", WebAddress, Panel1, {126, 86, 167, 13});
    MakeLink(Label3);
    Label3->installEventFilter(this);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(238, 120, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });

    GroupBox1 = new QGroupBox("DirectUpdate", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(321, 4, 289, 144);

    //: DirectUpdate is the name of an update service, by Idyle Software: both stay as they are.
    Label1 = MakeLabel("Label1", tr("Numerant uses Idyle Software's DirectUpdate component."),
                       GroupBox1, {10, 18, 149, 31});
    Label1->setWordWrap(true);
    // Fixed size: a pixel less than the box's font keeps the text on two lines, above Button1.
    QFont smaller = Label1->font();
    smaller.setPixelSize(smaller.pixelSize() - 1);
    Label1->setFont(smaller);

    //: A button: opens the update service's download page.
    Button1 = new QPushButton(tr("Download DirectUpdate"), GroupBox1);
    Button1->setObjectName("Button1");
    Button1->setGeometry(35, 52, 219, 25);
    connect(Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);

    //: A button: updates the update service itself.
    Button2 = new QPushButton(tr("Update DirectUpdate"), GroupBox1);
    Button2->setObjectName("Button2");
    Button2->setGeometry(35, 85, 219, 25);
    connect(Button2, &QPushButton::clicked, this, &TAboutBox::Button2Click);

    Label2 = MakeLabel("Label2", "<DU Information>", GroupBox1, {10, 120, 83, 13});

    setTabOrder(OKButton, Button1);
    setTabOrder(Button1, Button2);

    // The other labels size themselves to their text and font from the designed top-left corner;
    // the designed sizes were taken for a narrower face.
    for (QLabel* label : {ProductName, Version, Copyright, Label4, Label3, Label2}) {
        label->adjustSize();
    }
    Fitted = std::make_unique<FittedTexts>(*this);
    setFixedSize(DesignedSize + Fitted->Growth());
    Mirrored = new MirroredPlacement(*this);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::setUrlOpener(TDirectUpdate::UrlOpener openUrl)
{
    openUrl_ = std::move(openUrl);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // they do not run FormShow again.
    if (event->spontaneous()) {
        return;
    }
    // The dialog has just been centred for its first showing; from now on it stays wherever
    // it was left.
    setAttribute(Qt::WA_Moved);
    FormShow();
}

void TAboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ColourLink(Label3, palette());
        ColourLink(Label4, palette());
    }
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // The box has no cancel button, so Escape does not close it.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler would reject the dialog on Escape, so the key must not reach it.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, which is valid only for mouse events. A left release on
    // a link is consumed; other events go on to the base class.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label3) {
            Label3Click();
            return true;
        }
        if (watched == Label4) {
            Label4Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::FormShow()
{
    SetAutoSizedText(Version, QString::fromStdString(ProgramVersionText(UserDecimalSeparator())));
    DirectUpdate1->CheckInstallation();
    if (DirectUpdate1->Installed()) {
        //: %1 is the update service's version ("2.5.1"), %2 that of its component ("1.00").
        SetAutoSizedText(Label2, tr("Installed version: %1 (Qt component v%2)")
                                     .arg(DirectUpdate1->Version(), DirectUpdate1->CmpVersion()));
    } else {
        SetAutoSizedText(Label2, tr("DirectUpdate has not been installed on this PC"));
    }
    // The texts just set may need more room than those the box was made with.
    Fitted->Fit(Mirrored);
    setFixedSize(DesignedSize + Fitted->Growth());
}

void TAboutBox::SpeedButton1Click()
{
    DirectUpdate1->CheckInstallation();
    if (!DirectUpdate1->Installed()) {
        //: The caption of the box that says that the update service is missing.
        MessageBox::show(this, QMessageBox::Warning, tr("Error updating Numerant"),
                         tr("DirectUpdate is not installed."));
        return;
    }
    DirectUpdate1->setDUFfilename(DescriptionFilePath(QCoreApplication::applicationDirPath()));
    DirectUpdate1->RunUpdate();
}

// The two service buttons act on the last installation check; they make none of their own.
void TAboutBox::Button1Click()
{
    if (!DirectUpdate1->Installed()) {
        DirectUpdate1->StartDownload();
    }
}

// Button1Click does nothing once DirectUpdate is installed; this one acts either way, falling back
// to the download when there is nothing to update.
void TAboutBox::Button2Click()
{
    if (DirectUpdate1->Installed()) {
        DirectUpdate1->RunSelfUpdate();
    } else {
        DirectUpdate1->StartDownload();
    }
}

// A link that cannot be opened is not reported.
void TAboutBox::Label3Click()
{
    openUrl_(QUrl(Label3->text() + "index.htm"));
}

void TAboutBox::Label4Click()
{
    // The label shows a bare address; the scheme makes it a URL that the desktop can hand to a
    // mail program.
    openUrl_(QUrl("mailto:" + Label4->text()));
}
