#pragma once

#include "engine/NameList.h"
#include "ui/StopMark.h"

#include <QAbstractListModel>

#include <cstdint>
#include <functional>
#include <vector>

// The names of a list box, kept as the exact bytes they came with. They are shown decoded as
// UTF-8; a byte that is no part of valid UTF-8 shows as U+FFFD, while the name held here, and
// so every later use of it, keeps the original bytes.
class NameListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The height of every row, so that a view can lay out a million rows without asking each.
    static constexpr int RowHeight = 13;

    explicit NameListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The view asks for the index of every row at each layout of the list: checked against the
    // names at hand, without the base class's calls of rowCount and columnCount.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Rows can be dragged once setRowsDraggable(true); where they go is the view's owner's to say.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void setRowsDraggable(bool draggable) { rowsDraggable_ = draggable; }
    // The tooltip of each row, asked as a row is pointed at; none: the rows have none (but
    // for a stopping row's mark). Kept through setNames, which comes first when both change.
    void setToolTips(std::function<QString(int row)> tips)
    {
        tips_ = std::move(tips);
        tipRows_.clear();
    }
    // The rows were put in order (row i now shows what row order[i] showed), as setNames of
    // names().inOrder(order) does: each row's tooltip goes with it.
    void moveToolTips(const std::vector<std::uint32_t>& order);

    // Replaces every name in one reset, never one insertion per name. The list is shared, not
    // copied (NameList). names() stays the same object, so a pointer to it remains valid.
    void setNames(NameList names);
    void clear();
    const NameList& names() const noexcept { return names_; }

    // Marks the row at which a batch would stop: drawn with the stop mark (in its red, bold,
    // after its sign) with stopTip as its tooltip, and every row after it with laterTip; the
    // other rows have none. One row and two texts are kept, whatever the number of rows.
    // setNames and clear remove the mark.
    void markStoppingRow(int row, const QString& stopTip, const QString& laterTip);
    // The mark for the palette the list is drawn with (NameListView gives it); red text without
    // a sign until then.
    void setStopMark(StopMark mark);

private:
    NameList names_;
    bool rowsDraggable_ = false;
    std::function<QString(int)> tips_;
    // The row of tips_ whose tooltip each row shows, after rows were moved; empty: its own.
    std::vector<std::uint32_t> tipRows_;
    int stoppingRow_ = -1;
    StopMark stopMark_;
    QString stopTip_;
    QString laterTip_;
};
