/*
 * Serves a flat list of names to a view, computing text, colours and tooltips on request instead
 * of storing them per row. One row number splits the list for tooltips: rows before the stopping
 * row use the tooltip function, that row and those after it use two fixed texts. Tooltips can
 * follow reordered rows through a table of source rows, which setNames() leaves alone.
 */
#include "ui/NameListModel.h"

#include <QColor>
#include <QFont>
#include <QSize>

#include <utility>

NameListModel::NameListModel(QObject* parent)
    : QAbstractListModel(parent), stopMark_{QColor(Qt::red), QIcon()}
{
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QModelIndex NameListModel::index(int row, int column, const QModelIndex& parent) const
{
    return row >= 0 && column == 0 && !parent.isValid() &&
                   static_cast<std::size_t>(row) < names_.size()
               ? createIndex(row, column)
               : QModelIndex();
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    // The row is checked again because an index may have been made when the list was longer.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole: {
        const std::string_view name = names_[static_cast<std::size_t>(index.row())];
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    case Qt::SizeHintRole:
        return QSize(0, RowHeight);
    case Qt::ForegroundRole:
        return index.row() == stoppingRow_ ? QVariant(stopMark_.colour) : QVariant();
    case Qt::FontRole: {
        if (index.row() != stoppingRow_) {
            return {};
        }
        // Only the weight is set: the rest comes from the list's font.
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::DecorationRole:
        return index.row() == stoppingRow_ ? QVariant(stopMark_.sign) : QVariant();
    case Qt::ToolTipRole:
        // With the mark on row 3, rows 0 to 2 ask tips_, row 3 shows stopTip_ and row 4 onwards
        // laterTip_. A value of -1 means no mark, so every row asks tips_.
        if (stoppingRow_ < 0 || index.row() < stoppingRow_) {
            if (!tips_) {
                return {};
            }
            return tips_(tipRows_.empty()
                             ? index.row()
                             : static_cast<int>(tipRows_[static_cast<std::size_t>(index.row())]));
        }
        return index.row() == stoppingRow_ ? stopTip_ : laterTip_;
    default:
        return {};
    }
}

Qt::ItemFlags NameListModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractListModel::flags(index);
    return rowsDraggable_ && index.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

void NameListModel::setNames(NameList names)
{
    beginResetModel();
    names_ = std::move(names);
    // The mark belongs to a row of the old names, so it goes within the reset; markStoppingRow()
    // therefore has to come after setNames().
    stoppingRow_ = -1;
    stopTip_.clear();
    laterTip_.clear();
    endResetModel();
}

void NameListModel::clear()
{
    setNames({});
}

void NameListModel::markStoppingRow(int row, const QString& stopTip, const QString& laterTip)
{
    stoppingRow_ = row;
    stopTip_ = stopTip;
    laterTip_ = laterTip;
    if (row >= 0 && row < rowCount()) {
        // The range runs to the last row because the later rows' tooltips change as well.
        emit dataChanged(index(row), index(rowCount() - 1),
                         {Qt::ForegroundRole, Qt::FontRole, Qt::DecorationRole, Qt::ToolTipRole});
    }
}

void NameListModel::moveToolTips(const std::vector<std::uint32_t>& order)
{
    std::vector<std::uint32_t> rows;
    rows.reserve(order.size());
    for (const std::uint32_t from : order) {
        // Successive moves are combined, so the table always leads back to the rows tips_ knows:
        // after {2, 0, 1}, an order of {1, 2, 0} gives {0, 1, 2}.
        rows.push_back(tipRows_.empty() ? from : tipRows_[from]);
    }
    tipRows_ = std::move(rows);
}

void NameListModel::setStopMark(StopMark mark)
{
    stopMark_ = std::move(mark);
    if (stoppingRow_ >= 0 && stoppingRow_ < rowCount()) {
        emit dataChanged(index(stoppingRow_), index(stoppingRow_),
                         {Qt::ForegroundRole, Qt::DecorationRole});
    }
}
