/*
 * Keeps two list views in step through inputRows_, whose index is an output row and whose value is
 * that file's input row. Link stores the table and aligns the lists; after that, scroll and
 * current-row signals reach FollowScroll and FollowCurrent, which act only while linked_ is set
 * and following_ is clear. A reset of either model drops the table.
 */
#include "ui/LinkedLists.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <utility>

LinkedLists::LinkedLists(QListView* input, QListView* output, QObject* owner)
    : QObject(owner), input_(input), output_(output)
{
    for (QListView* list : {input_, output_}) {
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, list] { FollowScroll(list); });
        // setModel gives a view a new selection model, so the lists need their models before this
        // connection is made.
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, list](const QModelIndex& current) { FollowCurrent(list, current); });
        // A list filled anew no longer shows what the other one does.
        connect(list->model(), &QAbstractItemModel::modelReset, this, &LinkedLists::Unlink);
    }
}

void LinkedLists::Link(std::vector<std::uint32_t> inputRows)
{
    inputRows_ = std::move(inputRows);
    // Set before the two calls below, which return at once while it is false.
    linked_ = true;
    FollowScroll(input_);
    // The row one list has as its current one, the other selects too.
    QListView* selected = input_->currentIndex().isValid() ? input_ : output_;
    FollowCurrent(selected, selected->currentIndex());
}

void LinkedLists::Unlink()
{
    linked_ = false;
    inputRows_.clear();
}

int LinkedLists::OutputRowAtOrAfter(int inputRow) const
{
    // The binary search relies on ascending rows. With {0, 2, 5}, input row 3 gives output row 2,
    // and row 6 gives 3, one past the end.
    const auto at = std::lower_bound(inputRows_.begin(), inputRows_.end(),
                                     static_cast<std::uint32_t>(std::max(inputRow, 0)));
    return static_cast<int>(at - inputRows_.begin());
}

int LinkedLists::OutputRowOf(int inputRow) const
{
    const int row = OutputRowAtOrAfter(inputRow);
    return row < static_cast<int>(inputRows_.size()) &&
                   inputRows_[static_cast<std::size_t>(row)] == static_cast<std::uint32_t>(inputRow)
               ? row
               : -1;
}

void LinkedLists::ShowAtTop(QListView* list, int row)
{
    const int rows = list->model()->rowCount();
    if (rows == 0) {
        return;
    }
    // The row may be one past the last, which the clamp turns into the last row.
    list->scrollTo(list->model()->index(std::clamp(row, 0, rows - 1), 0),
                   QAbstractItemView::PositionAtTop);
}

void LinkedLists::FollowScroll(QListView* from)
{
    if (!linked_ || following_) {
        return;
    }
    // Scrolling the other list emits its valueChanged, which comes back here and stops at the
    // check above.
    const QScopedValueRollback<bool> following(following_, true);
    Align(from);
}

void LinkedLists::Align(QListView* from)
{
    // The row is -1 where no item lies at the corner, as in an empty list.
    const int top = from->indexAt(QPoint(0, 0)).row();
    if (top < 0) {
        return;
    }
    if (from == input_) {
        ShowAtTop(output_, OutputRowAtOrAfter(top));
    } else if (static_cast<std::size_t>(top) < inputRows_.size()) {
        ShowAtTop(input_, static_cast<int>(inputRows_[static_cast<std::size_t>(top)]));
    }
}

void LinkedLists::FollowCurrent(QListView* from, const QModelIndex& current)
{
    if (!linked_ || following_ || !current.isValid()) {
        return;
    }
    const QScopedValueRollback<bool> following(following_, true);
    int row = -1;
    QListView* other = from == input_ ? output_ : input_;
    if (from == input_) {
        row = OutputRowOf(current.row());
    } else if (static_cast<std::size_t>(current.row()) < inputRows_.size()) {
        row = static_cast<int>(inputRows_[static_cast<std::size_t>(current.row())]);
    }
    if (row < 0) {
        // A file the preview left out has no new name to select.
        other->selectionModel()->clear();
        return;
    }
    other->setCurrentIndex(other->model()->index(row, 0));
    // The other list shows the row, and this one scrolls with it.
    other->scrollTo(other->currentIndex());
    // The scroll signal of scrollTo was ignored because following_ is set, so this list is aligned
    // explicitly.
    Align(other);
}
