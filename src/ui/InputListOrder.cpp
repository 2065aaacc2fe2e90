#include "ui/InputListOrder.h"

#include "engine/EngineHost.h"
#include "platform/exiv2/DateTaken.h"
#include "platform/qt/DirectoryReader.h"
#include "ui/NameListModel.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QDropEvent>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

InputListOrder::InputListOrder(QListView* list, NameListModel* items, DirectoryReader& reader,
                               EngineHost& progress, QWidget* window)
    : QObject(window), list_(list), items_(items), reader_(reader), progress_(progress)
{
    auto* menu = new QMenu(window);
    OrderGroup = new QActionGroup(this);
    const auto entry = [this, menu](const char* name, const QString& text) {
        auto* action = menu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, &InputListOrder::OrderExecute);
        return action;
    };
    //: An order of the input list: by file name.
    OrderName = entry("OrderName", tr("Name"));
    //: An order of the input list: by file name, the numbers in names by their value (2 before
    //: 10).
    OrderNatural = entry("OrderNatural", tr("Name, numbers by value"));
    //: An order of the input list: by the date a photo was taken.
    OrderTaken = entry("OrderTaken", tr("Date taken"));
    //: An order of the input list: by the date a file was last modified.
    OrderModified = entry("OrderModified", tr("Date modified"));
    for (QAction* action : {OrderName, OrderNatural, OrderTaken, OrderModified}) {
        OrderGroup->addAction(action);
    }
    OrderName->setChecked(true);
    menu->addSeparator();
    //: A check entry of the order menu: the order in force turned round.
    OrderReverse = entry("OrderReverse", tr("Reverse"));
    //: The input list's context submenu of the orders in which the files are numbered.
    OrderMenu = new QAction(tr("Order"), this);
    OrderMenu->setObjectName("OrderMenu");
    OrderMenu->setMenu(menu);
    list_->addAction(OrderMenu);

    // A row dragged within the list is moved where it is dropped (see eventFilter); the model is
    // never asked to take a drop, so the view removes no row of its own.
    items_->setRowsDraggable(true);
    list_->setDragEnabled(true);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->viewport()->installEventFilter(this);
    for (const auto& [key, step] : {std::pair{Qt::Key_Up, -1}, std::pair{Qt::Key_Down, 1}}) {
        auto* move = new QShortcut(QKeySequence(Qt::ALT | key), list_);
        move->setContext(Qt::WidgetShortcut);
        connect(move, &QShortcut::activated, this, [this, step] { MoveSelectedFile(step); });
    }

    datesTimer_ = new QTimer(this);
    datesTimer_->setObjectName("datesTimer");
    datesTimer_->setInterval(50);
    connect(datesTimer_, &QTimer::timeout, this, [this] {
        if (datesReading_->finished()) {
            ShowDatesTaken();
        } else {
            progress_.SetProgressPosition(static_cast<int>(datesReading_->filesRead()) - 1);
        }
    });
}

InputListOrder::~InputListOrder()
{
    StopDatesReading();
}

void InputListOrder::OrderExecute()
{
    // Choosing the entry already checked, or Reverse, orders the list again from the listing:
    // a row moved by hand goes back to its place.
    orderedByHand_ = false;
    // Reverse chosen while a row moved by hand left no entry checked orders by Name.
    const QList<QAction*> entries = OrderGroup->actions();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [](const QAction* entry) { return entry->isChecked(); });
    const QAction* checked = found == entries.end() ? OrderName : *found;
    for (QAction* entry : entries) {
        entry->setChecked(entry == checked);
    }
    order_.order = checked == OrderNatural    ? NumberingOrder::NaturalName
                   : checked == OrderTaken    ? NumberingOrder::DateTaken
                   : checked == OrderModified ? NumberingOrder::DateModified
                                              : NumberingOrder::Name;
    order_.reverse = OrderReverse->isChecked();
    ShowListing();
    emit orderChanged();
}

void InputListOrder::ShowListing()
{
    StopDatesReading();
    items_->setToolTips({});
    if (orderedByHand_) {
        items_->setNames(KeepingOrder(items_->names(), reader_.entries()));
        return;
    }
    if (order_.order == NumberingOrder::DateTaken) {
        StartDatesReading();
        return;
    }
    items_->setNames(ListingInOrder(reader_, order_));
}

std::optional<std::vector<std::optional<FileTime>>>
InputListOrder::PlacingDates(const NameList& names) const
{
    if (datedNames_.empty()) {
        return std::nullopt;
    }
    return DatesOfNames(names, datedNames_, placingDates_, UnlistedName::NoDates);
}

void InputListOrder::StartDatesReading()
{
    // The listing by name, its digits as characters, as the dates are read in its order.
    const NameList listing = ListingInOrder(reader_, {NumberingOrder::Name, false});
    datesModified_ = ModifiedTimes(reader_.handle(), listing);
    items_->setNames(listing.inOrder(DateOrder(datesModified_, order_.reverse)));
    if (listing.empty()) {
        return;
    }
    datesReading_ = dateReader_ ? std::make_unique<DatesTakenReading>(listing, dateReader_)
                                : std::make_unique<DatesTakenReading>(reader_.handle(), listing);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Counted as a rename counts its files: position i once file i is read, -1 before.
    progress_.ResetProgress(static_cast<int>(listing.size()) - 1);
    datesTimer_->start();
}

void InputListOrder::StopDatesReading()
{
    datedNames_ = NameList();
    placingDates_.clear();
    if (!datesReading_) {
        return;
    }
    datesTimer_->stop();
    datesReading_.reset();
    datesModified_.clear();
    QGuiApplication::restoreOverrideCursor();
    emit datesReadingStopped();
}

void InputListOrder::setDateReader(DatesTakenReading::DateReader dateOf)
{
    dateReader_ = std::move(dateOf);
}

void InputListOrder::FinishDatesReading()
{
    if (datesReading_) {
        ShowDatesTaken();
    }
}

void InputListOrder::ShowDatesTaken()
{
    datesTimer_->stop();
    const std::vector<std::optional<FileTime>> taken = datesReading_->take();
    const NameList listing = datesReading_->names();
    datesReading_.reset();
    QGuiApplication::restoreOverrideCursor();
    progress_.SetProgressPosition(static_cast<int>(listing.size()) - 1);
    std::vector<std::optional<FileTime>> dates = std::move(datesModified_);
    datesModified_.clear();
    PreferDatesTaken(dates, taken);
    const std::vector<std::uint32_t> order = DateOrder(dates, order_.reverse);
    // What placed each row, for its tooltip, in 8 bytes: the date in milliseconds, twice over,
    // plus 1 when it was taken; NoDate when the file has neither date.
    constexpr std::int64_t NoDate = std::numeric_limits<std::int64_t>::min();
    std::vector<std::int64_t> placed;
    placed.reserve(order.size());
    for (const std::uint32_t at : order) {
        placed.push_back(dates[at] ? *dates[at] / 1'000'000 * 2 + (taken[at] ? 1 : 0) : NoDate);
    }
    datedNames_ = listing;
    placingDates_ = std::move(dates);
    items_->setNames(listing.inOrder(order));
    items_->setToolTips([placed = std::move(placed)](int row) {
        const std::int64_t date = placed[static_cast<std::size_t>(row)];
        if (date == NoDate) {
            //: A file's tooltip in the input list ordered by date: a file without any date.
            return tr("No date taken");
        }
        const QString when =
            QDateTime::fromMSecsSinceEpoch(date >> 1).toString("yyyy-MM-dd hh:mm:ss");
        if ((date & 1) != 0) {
            //: A file's tooltip in the input list ordered by date; %1 is the date and time the
            //: photo was taken.
            return tr("Taken %1").arg(when);
        }
        //: A file's tooltip in the input list ordered by date; %1 is the date and time the file
        //: was last modified.
        return tr("No date taken; modified %1").arg(when);
    });
}

void InputListOrder::MoveSelectedFile(int step)
{
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const int to = std::clamp(current.row() + step, 0, items_->rowCount() - 1);
    MoveFile(current.row(), to);
}

void InputListOrder::MoveFile(int from, int to)
{
    const int count = items_->rowCount();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) {
        return;
    }
    // An order of the user's own from now on: dates still being read would undo the move.
    StopDatesReading();
    std::vector<std::uint32_t> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0U);
    const auto first = order.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    items_->setNames(items_->names().inOrder(order));
    // Each file keeps what it says of itself (the date that placed it) where it goes.
    items_->moveToolTips(order);
    orderedByHand_ = true;
    // No entry tells an order of the user's own; choosing one orders the list again. The group
    // stays exclusive, so that its entries keep the look of radio buttons, none of them checked.
    for (QAction* action : OrderGroup->actions()) {
        action->setChecked(false);
    }
    list_->setCurrentIndex(items_->index(to));
    emit orderChanged();
}

QString InputListOrder::OrderText() const
{
    if (orderedByHand_) {
        //: The order in force after a file was moved by hand in the input list.
        return tr("By hand");
    }
    QString text = order_.order == NumberingOrder::NaturalName    ? OrderNatural->text()
                   : order_.order == NumberingOrder::DateTaken    ? OrderTaken->text()
                   : order_.order == NumberingOrder::DateModified ? OrderModified->text()
                                                                  : OrderName->text();
    //: The order in force, turned round; %1 is its name ("Date taken").
    return order_.reverse ? tr("%1, reversed").arg(text) : text;
}

bool InputListOrder::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched != list_->viewport() ||
        (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)) {
        return QObject::eventFilter(watched, event);
    }
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->source() != list_) {
        return false;
    }
    if (type == QEvent::Drop) {
        const QModelIndex at = list_->indexAt(drop->position().toPoint());
        MoveFile(list_->currentIndex().row(), at.isValid() ? at.row() : items_->rowCount() - 1);
    }
    // Not a move for the view: it would take the dragged row out of the list itself.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    return true;
}
