#pragma once

#include <QObject>

#include <cstdint>
#include <vector>

class QListView;
class QModelIndex;

// The input and output lists side by side once a preview is shown: they scroll together, and a
// row selected in one selects the same file's row in the other. The output list names only the
// eligible files, so the rows meet through the input row of each output row. A new listing, a
// new order or another preview ends the link until the next preview makes it again.
class LinkedLists : public QObject {
    Q_OBJECT

public:
    // Both lists have their models; owner owns this object, and the lists must outlive it.
    LinkedLists(QListView* input, QListView* output, QObject* owner);

    // inputRows: the input list's row of each row of the output list, ascending.
    void Link(std::vector<std::uint32_t> inputRows);
    void Unlink();
    bool Linked() const { return linked_; }

private:
    // The output row of the file at input row, or of the first file after it that has one;
    // the number of output rows when none has.
    int OutputRowAtOrAfter(int inputRow) const;
    // The output row of the file at input row exactly; -1 when it has none.
    int OutputRowOf(int inputRow) const;
    // Scrolls the other list so that the file at the top of from is at its top, unless from
    // follows the other list already.
    void FollowScroll(QListView* from);
    void Align(QListView* from);
    void FollowCurrent(QListView* from, const QModelIndex& current);
    // Puts row at the top of list, as far as the list scrolls.
    static void ShowAtTop(QListView* list, int row);

    QListView* input_;
    QListView* output_;
    std::vector<std::uint32_t> inputRows_;
    bool linked_ = false;
    // Set while one list follows the other, so that the other does not follow back.
    bool following_ = false;
};
