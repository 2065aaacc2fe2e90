#pragma once

#include "platform/exiv2/DateTaken.h"
#include "platform/qt/NumberingOrder.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class DirectoryReader;
class EngineHost;
class NameListModel;
class QAction;
class QActionGroup;
class QListView;
class QTimer;
class QWidget;

// The order in which the input list shows the reader's entries, and so numbers them: the
// submenu "Order" of the list's context menu, the dates taken read on a thread of their own, and
// the rows moved by hand (Alt+Up, Alt+Down, a drag within the list). The window tells it of every
// new listing; the list's items are then the listing in the order chosen.
class InputListOrder : public QObject {
    Q_OBJECT

public:
    // Adds the submenu to list's context menu and fills items (the list's model) from reader.
    // progress shows how many dates taken were read, on its ResetProgress and
    // SetProgressPosition. window owns this object and the submenu; list, items, reader and
    // progress must outlive it.
    InputListOrder(QListView* list, NameListModel* items, DirectoryReader& reader,
                   EngineHost& progress, QWidget* window);
    InputListOrder(const InputListOrder&) = delete;
    InputListOrder& operator=(const InputListOrder&) = delete;
    // Leaves a reading of dates taken at once, as StopDatesReading does.
    ~InputListOrder() override;

    // The submenu "Order": one radio entry is checked, "Name" at start, unless a file was moved
    // by hand; "Reverse" turns the order round.
    QAction* OrderMenu;
    QActionGroup* OrderGroup;
    QAction* OrderName;
    QAction* OrderNatural;
    QAction* OrderTaken;
    QAction* OrderModified;
    QAction* OrderReverse;

    // An entry of the submenu "Order" was chosen: the input list is ordered again.
    void OrderExecute();
    // The reader's entries into the input list, in the order chosen, or by hand.
    void ShowListing();
    // Moves the selected row of the input list by step places (-1 up, +1 down), as far as the
    // list reaches; the order is then the user's own.
    void MoveSelectedFile(int step);
    // Moves the input list's row from to the place to, the rows between making room.
    void MoveFile(int from, int to);
    // Waits for the dates taken being read, if any, and orders the input list by them; what
    // uses the list's order (the preview, the rename) calls it first.
    void FinishDatesReading();
    // Leaves the reading in progress, if any, at once, and takes the busy cursor away: its dates
    // are dropped, and its thread ends by itself after the file it is on, however slow that is.
    void StopDatesReading();
    // The dates by which the last reading of dates taken placed names (taken, else modified),
    // for {date}; nothing when a name was not placed by it, and its dates must be read.
    std::optional<std::vector<std::optional<FileTime>>> PlacingDates(const NameList& names) const;
    // Reads the dates taken through dateOf instead of from the listed files, from the next
    // reading on; nothing goes back to the files. A seam for a test that holds a reading.
    void setDateReader(DatesTakenReading::DateReader dateOf);
    // The order in force in the words of its entry ("Date taken", "Name, reversed"), or "By
    // hand".
    QString OrderText() const;

signals:
    // A reading of dates taken ended before all of them were read.
    void datesReadingStopped();
    // Another order is in force: OrderText has changed.
    void orderChanged();

protected:
    // A row dragged within the list is moved where it is dropped; such a drag is taken here.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Starts reading the dates taken of the listing on a thread of its own, under the busy
    // cursor, the progress counting the files read; the list is ordered by date modified
    // meanwhile.
    void StartDatesReading();
    // Orders the input list by the dates of the reading that has ended.
    void ShowDatesTaken();

    QListView* list_;
    NameListModel* items_;
    DirectoryReader& reader_;
    EngineHost& progress_;
    // The order the input list follows; by hand once a row was moved, until an entry is chosen.
    OrderChoice order_;
    bool orderedByHand_ = false;
    // The dates taken being read, and the timer by which the list follows the reading.
    std::unique_ptr<DatesTakenReading> datesReading_;
    QTimer* datesTimer_;
    // Empty: the dates are read from the files.
    DatesTakenReading::DateReader dateReader_;
    // The dates modified of the files being read, in the listing's order: the order shown during
    // the reading, and afterwards the place of each file without a date taken.
    std::vector<std::optional<FileTime>> datesModified_;
    // The names of the reading that ended, and the date that placed each; only while the listing
    // they were read from is the one shown.
    NameList datedNames_;
    std::vector<std::optional<FileTime>> placingDates_;
};
