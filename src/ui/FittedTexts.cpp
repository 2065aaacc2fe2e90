#include "ui/FittedTexts.h"

#include "ui/MirroredPlacement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool TextsTranslated = false;

// Controls nearer to each other than this, on one row, belong together.
constexpr int kAdjacent = 12;
// The gap kept after a text that reaches over its neighbour from the start.
constexpr int kSpacing = 4;

// A button's text as drawn: the accelerator's & left out, && shown as one &.
QString ShownText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text.at(i);
    }
    return shown;
}

// The part of button that its style gives to its text and picture, for the kinds of button
// whose style names one.
std::optional<QStyle::SubElement> ContentsElement(const QAbstractButton& button)
{
    if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        return QStyle::SE_PushButtonContents;
    }
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        return QStyle::SE_CheckBoxContents;
    }
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        return QStyle::SE_RadioButtonContents;
    }
    return std::nullopt;
}

// How many pixels a button's text (with its picture) lacks in the room its style gives it; 0 or
// less where it fits.
int ButtonOverflow(const QAbstractButton& button)
{
    const QString text = ShownText(button.text());
    if (text.isEmpty()) {
        return 0;
    }
    const int picture = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    const int needed = button.fontMetrics().horizontalAdvance(text) + picture;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle* style = button.style();
    if (const std::optional<QStyle::SubElement> contents = ContentsElement(button)) {
        return needed - style->subElementRect(*contents, &option, &button).width();
    }
    // A tool button draws its label within its frame.
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    const bool textOnly = tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonTextOnly;
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return (textOnly ? needed - picture : needed) + 2 * frame - button.width();
}

// The size at which control shows its text whole, from designed; room is the width its
// container leaves it, within which a label that wraps widens before it grows taller.
QSize FittingSize(const QWidget& control, const QRect& designed, int room)
{
    const QSize size = designed.size();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) {
            return size;
        }
        if (!label->wordWrap()) {
            return size.expandedTo(label->sizeHint());
        }
        if (label->heightForWidth(size.width()) <= size.height()) {
            return size;
        }
        int fits = std::max(size.width(), room);
        if (label->heightForWidth(fits) > size.height()) {
            return {fits, label->heightForWidth(fits)};
        }
        // The narrowest width that keeps the designed height.
        int lacks = size.width();
        while (fits - lacks > 1) {
            const int middle = lacks + (fits - lacks) / 2;
            (label->heightForWidth(middle) <= size.height() ? fits : lacks) = middle;
        }
        return {fits, size.height()};
    }
    return {FittedTexts::FittingWidth(control), size.height()};
}

bool HasText(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return !label->text().isEmpty();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return !button->text().isEmpty();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return !box->title().isEmpty();
    }
    return false;
}

struct Item {
    QWidget* control;
    QRect designed;
    QSize size;
    QPoint shift;
    bool placed;
    bool text;
};

// One axis of the rows: x, with rows of controls whose designed heights overlap; the other
// axis is the same on transposed rectangles.
QRect Transposed(const QRect& rect)
{
    return {rect.y(), rect.x(), rect.height(), rect.width()};
}

// Shifts each item along x behind the items before it on its row, as far as their sizes push it.
void ShiftAlong(std::vector<Item>& items, bool across)
{
    const auto rect = [across](const QRect& r) { return across ? Transposed(r) : r; };
    const auto length = [across](QSize s) { return across ? s.height() : s.width(); };
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rect(items[a].designed).left() < rect(items[b].designed).left();
    });
    for (std::size_t at = 0; at < order.size(); ++at) {
        Item& item = items[order[at]];
        if (item.placed) {
            continue;
        }
        const QRect designed = rect(item.designed);
        int shift = 0;
        for (std::size_t before = 0; before < at; ++before) {
            const Item& other = items[order[before]];
            const QRect previous = rect(other.designed);
            if (other.placed || previous.left() >= designed.left() ||
                previous.bottom() < designed.top() || previous.top() > designed.bottom()) {
                continue;
            }
            const int gap = designed.left() - (previous.left() + previous.width());
            // Overlapping from the start: a frame drawn around the control, or controls side by
            // side seen across their row; only a text that reaches over its follower pushes it.
            if (gap < 0 && (across || !other.text)) {
                continue;
            }
            const int kept = gap >= 0 && gap <= kAdjacent ? gap : kSpacing;
            const int otherShift = across ? other.shift.y() : other.shift.x();
            shift = std::max(shift, previous.left() + otherShift + length(other.size) + kept -
                                        designed.left());
        }
        (across ? item.shift.ry() : item.shift.rx()) = shift;
    }
}

// The designed margin between a container's edge and its controls nearest to it.
int Inset(const std::vector<Item>& items, int extent, bool across)
{
    int inset = extent;
    for (const Item& item : items) {
        const int end = across ? item.designed.y() + item.designed.height()
                               : item.designed.x() + item.designed.width();
        // A text that reaches past the edge already is no margin of the design.
        if (end <= extent) {
            inset = std::min(inset, extent - end);
        }
    }
    return inset;
}

} // namespace

FittedTexts::FittedTexts(QWidget& window, QList<QWidget*> placedByWindow)
    : window_(window), placedByWindow_(std::move(placedByWindow))
{
    for (QWidget* container : PlacedContainers(window)) {
        designed_.insert(container, container->geometry());
        for (QWidget* control : PlacedControls(*container)) {
            designed_.insert(control, control->geometry());
        }
    }
    Fit(nullptr);
}

int FittedTexts::FittingWidth(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return std::max(control.width(), box->minimumSizeHint().width());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        const int overflow = ButtonOverflow(*button);
        return overflow > 0 ? std::max(control.width() + overflow, control.sizeHint().width())
                            : control.width();
    }
    if (qobject_cast<const QLabel*>(&control) != nullptr && HasText(control)) {
        return std::max(control.width(), control.sizeHint().width());
    }
    return control.width();
}

void FittedTexts::SetTranslated(bool translated)
{
    TextsTranslated = translated;
}

bool FittedTexts::Fitting()
{
    // Without any font Qt draws each character as a box as wide as the font is high, which
    // measures no text.
    return TextsTranslated && !QFontDatabase::families().isEmpty();
}

void FittedTexts::Fit(MirroredPlacement* mirrored)
{
    if (!Fitting()) {
        return;
    }
    growth_ = fitContainer(window_, mirrored);
}

QSize FittedTexts::fitContainer(QWidget& container, MirroredPlacement* mirrored)
{
    const QSize extent = designed_.value(&container).size();
    std::vector<Item> items;
    for (QWidget* control : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto designed = designed_.find(control);
        if (designed == designed_.end()) {
            continue;
        }
        const bool placed = placedByWindow_.contains(control);
        items.push_back({control, *designed, designed->size(), {}, placed, HasText(*control)});
    }
    const int insetX = Inset(items, extent.width(), false);
    const int insetY = Inset(items, extent.height(), true);
    // The containers within the window, fitted first; the window, listed with them, is none of
    // its own items.
    const QList<QWidget*> inner =
        &container == &window_ ? PlacedContainers(window_) : QList<QWidget*>();
    for (Item& item : items) {
        // Measured at the designed size: a text set since may need less room than the last.
        if (!item.placed) {
            item.control->resize(item.designed.size());
        }
        if (inner.contains(item.control)) {
            const QSize growth = fitContainer(*item.control, mirrored);
            item.size = (item.size + growth).expandedTo({FittingWidth(*item.control), 0});
        } else if (item.text && !item.placed) {
            const int room = extent.width() - insetX - item.designed.x();
            item.size = FittingSize(*item.control, item.designed, room);
        }
    }
    ShiftAlong(items, false);
    ShiftAlong(items, true);
    QSize needed = extent;
    for (const Item& item : items) {
        const QRect fitted(item.designed.topLeft() + item.shift, item.size);
        if (!item.placed) {
            if (mirrored != nullptr) {
                mirrored->Place(*item.control, fitted);
            } else {
                item.control->setGeometry(fitted);
            }
        }
        needed = needed.expandedTo(
            {fitted.x() + fitted.width() + insetX, fitted.y() + fitted.height() + insetY});
    }
    return needed - extent;
}
