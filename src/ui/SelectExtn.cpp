#include "ui/SelectExtn.h"

#include "engine/ScanExtensions.h"
#include "engine/Utf8.h"
#include "ui/DesignFont.h"
#include "ui/FittedTexts.h"
#include "ui/MessageBox.h"
#include "ui/MirroredPlacement.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

QString Caption(std::string_view extension)
{
    return QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
}

// The scanned extensions as list items: displayed decoded from UTF-8, while Qt::UserRole keeps
// the exact bytes. Replacing the whole list is one model reset, whatever its length.
// Every item answers Qt::SizeHintRole with the size of the widest one: a view with uniform item
// sizes measures a single item, and would otherwise elide every caption longer than that one.
class ExtensionListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // itemSize: the size of the widest item, or an invalid size to let the view measure.
    void setExtensions(NameList extensions, QSize itemSize)
    {
        beginResetModel();
        extensions_ = std::move(extensions);
        itemSize_ = itemSize;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(extensions_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        const std::string_view extension = extensions_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole) {
            return Caption(extension);
        }
        if (role == Qt::SizeHintRole && itemSize_.isValid()) {
            return itemSize_;
        }
        if (role == Qt::UserRole) {
            return QByteArray(extension.data(), static_cast<qsizetype>(extension.size()));
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    NameList extensions_;
    QSize itemSize_;
};

// Measuring a caption exactly (shaping, kerning, fallback fonts) costs about a microsecond;
// a million distinct extensions would take seconds. So every caption is first estimated as the
// sum of its characters' advances, each measured once and kept, and only the captions with the
// largest estimates are measured exactly.
class CaptionWidths {
public:
    explicit CaptionWidths(const QFont& font) : metrics_(font) { ascii_.fill(-1); }

    qreal estimate(std::string_view extension)
    {
        qreal width = 0;
        for (std::size_t at = 0; at < extension.size();) {
            const auto byte = static_cast<unsigned char>(extension[at]);
            if (byte < 0x80) {
                qreal& advance = ascii_[byte];
                if (advance < 0) {
                    advance = metrics_.horizontalAdvance(QChar(byte));
                }
                width += advance;
                ++at;
                continue;
            }
            const Utf8Step step = DecodeUtf8(extension, at);
            // Shown as U+FFFD, one for each byte that is no part of valid UTF-8.
            const char32_t codePoint = step.valid ? step.codePoint : U'\uFFFD';
            auto found = other_.find(codePoint);
            if (found == other_.end()) {
                found = other_.emplace(codePoint, exact(QString::fromUcs4(&codePoint, 1))).first;
            }
            width += found->second;
            at += step.length;
        }
        return width;
    }

    qreal exact(const QString& caption) const { return metrics_.horizontalAdvance(caption); }

private:
    QFontMetricsF metrics_;
    std::array<qreal, 0x80> ascii_;
    std::unordered_map<char32_t, qreal> other_;
};

// How many of the captions with the largest estimates are measured exactly.
constexpr std::size_t MeasuredCaptions = 64;

// The size the view's style gives an item as wide as the widest of the captions in the view's
// font. With more captions than are measured, the width is at least the largest estimate, scaled
// by the most that an exact width exceeded its estimate among those measured (kerning, shaping),
// so that a caption not measured still fits.
QSize WidestItemSize(const QListView* view, const NameList& extensions)
{
    if (extensions.empty()) {
        return {};
    }
    CaptionWidths widths(view->font());
    std::vector<std::pair<qreal, std::size_t>> estimates;
    estimates.reserve(extensions.size());
    for (std::size_t i = 0; i < extensions.size(); ++i) {
        estimates.emplace_back(widths.estimate(extensions[i]), i);
    }
    const std::size_t measured = std::min(MeasuredCaptions, estimates.size());
    std::partial_sort(estimates.begin(), estimates.begin() + static_cast<std::ptrdiff_t>(measured),
                      estimates.end(), std::greater<>());
    QString widest;
    qreal widestAdvance = -1;
    qreal excess = 1;
    for (std::size_t i = 0; i < measured; ++i) {
        const auto [estimate, index] = estimates[i];
        const QString caption = Caption(extensions[index]);
        const qreal advance = widths.exact(caption);
        if (advance > widestAdvance) {
            widest = caption;
            widestAdvance = advance;
        }
        if (estimate > 0) {
            excess = std::max(excess, advance / estimate);
        }
    }
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.text = widest;
    QSize size = view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view);
    if (measured < estimates.size()) {
        const qreal bound = estimates.front().first * excess;
        size.rwidth() += std::max(0, static_cast<int>(std::ceil(bound - widestAdvance)));
    }
    return size;
}

// The dialog's size as designed, its own where its texts fit.
constexpr QSize DesignedSize(374, 253);

} // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Form2");
    //: The caption of the dialog that chooses the extensions of the files to rename.
    setWindowTitle(tr("Select extensions to rename"));
    setFixedSize(DesignedSize);
    setFont(DesignFont());
    // Placed once; later showings appear wherever the user left the dialog.
    move(223, 141);

    //: Shown while the dialog gathers the extensions of the listed files.
    Label1 = new QLabel(tr("Scanning extensions...."), this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(13, 182, 110, 13);
    Label1->setEnabled(false);
    // Sized to its text from the designed top-left corner.
    Label1->adjustSize();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(13, 199, 351, 15);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFocusPolicy(Qt::NoFocus);

    //: The choice of every file, whatever its extension.
    RadioButton1 = new QRadioButton(tr("* (Everything)"), this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setGeometry(12, 10, 113, 17);
    RadioButton1->setChecked(true);

    //: The choice of the files whose extensions are selected in the list below.
    RadioButton2 = new QRadioButton(tr("Files with the following extensions:"), this);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton2->setGeometry(12, 32, 187, 17);

    ListView1 = new QListView(this);
    ListView1->setObjectName("ListView1");
    ListView1->setGeometry(31, 53, 331, 119);
    ListView1->setModel(new ExtensionListModel(ListView1));
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setFlow(QListView::TopToBottom);
    ListView1->setWrapping(true);
    ListView1->setUniformItemSizes(true);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QPalette listPalette = ListView1->palette();
    listPalette.setColor(QPalette::Inactive, QPalette::Highlight,
                         listPalette.color(QPalette::Inactive, QPalette::Base));
    listPalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         listPalette.color(QPalette::Inactive, QPalette::Text));
    ListView1->setPalette(listPalette);
    // Selecting, deselecting or moving the focus between items all count as changes.
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TForm2::ListView1Change);
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TForm2::ListView1Change);

    // Button1 is the default button but does not close by itself: Button1Click decides.
    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(289, 224, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(209, 224, 75, 25);
    Button2->setAutoDefault(true);
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });

    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, ListView1);
    setTabOrder(ListView1, Button1);
    setTabOrder(Button1, Button2);

    const FittedTexts fitted(*this);
    setFixedSize(DesignedSize + fitted.Growth());
    new MirroredPlacement(*this);
}

void TForm2::setInputList(const NameList* names)
{
    names_ = names;
}

std::vector<std::string> TForm2::SelectedExtensions() const
{
    QModelIndexList selected = ListView1->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<std::string> extensions;
    extensions.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected) {
        extensions.push_back(index.data(Qt::UserRole).toByteArray().toStdString());
    }
    return extensions;
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show is the window system restoring the window, not a new showing.
    if (!event->spontaneous()) {
        FormShow();
    }
}

// Runs before the dialog becomes visible, so the user first sees the finished scan. Filling the
// list is not reported as a change of the list: otherwise every showing would switch the dialog
// to "Files with the following extensions:" and lose the choice the user left.
void TForm2::FormShow()
{
    auto* model = static_cast<ExtensionListModel*>(ListView1->model());
    {
        const QSignalBlocker quiet(ListView1->selectionModel());
        model->setExtensions({}, QSize());
    }
    ProgressBar1->setValue(0);
    Label1->setEnabled(true);
    QCoreApplication::processEvents();

    static const NameList NoNames;
    const NameList& names = names_ ? *names_ : NoNames;
    // Ranges from 0 to N - 1. Qt draws the range 0 to 0 as a busy bar that moves for ever, so a
    // single name (or none, which the caller never shows) takes the range 0 to 1 and ends full
    // like any other scan.
    const int last = std::max(static_cast<int>(names.size()) - 1, 1);
    ProgressBar1->setRange(0, last);
    {
        const QSignalBlocker quiet(ListView1->selectionModel());
        NameList extensions = ScanExtensions(names);
        const QSize itemSize = WidestItemSize(ListView1, extensions);
        model->setExtensions(std::move(extensions), itemSize);
    }
    // The bar ends where a per-name update would have left it, without a per-name cost.
    ProgressBar1->setValue(last);
    Label1->setEnabled(false);
}

void TForm2::ListView1Change()
{
    RadioButton2->setChecked(true);
}

void TForm2::Button1Click()
{
    if (RadioButton2->isChecked() && !ListView1->selectionModel()->hasSelection()) {
        //: The caption of a playful warning: OK with no extension selected.
        const QString caption = tr("D'oh!");
        //: Yes, No and Cancel are the box's buttons; the option is the dialog's second choice.
        const QString warning =
            tr("You have chosen the 'Files with the Following Extensions...' option. You forgot to "
               "select any extensions. You are obviously a fool. Would you like me to take care "
               "of it (Yes), Crash (No), or Try Again (Cancel)?");
        const QMessageBox::StandardButton answer = MessageBox::show(
            this, QMessageBox::Warning, caption, warning,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            // Neither choice stays checked; the caller reads that as all files. The group has to
            // stop being exclusive for a moment, since an exclusive group keeps one checked.
            RadioButton2->setAutoExclusive(false);
            RadioButton2->setChecked(false);
            RadioButton2->setAutoExclusive(true);
        } else if (answer != QMessageBox::No) {
            return;
        }
    }
    done(1);
}

void TForm2::reject()
{
    done(2);
}
