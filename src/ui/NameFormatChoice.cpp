/*
 * Holds the accepted format, step and restart, and a cache of dates matched to names by index.
 * Choose() copies the choice into the dialog and back only on OK, so a cancelled edit is
 * overwritten at the next opening. ReadDates() fills the cache for a whole list, and DateOf()
 * falls back to reading a single file where the cache does not fit.
 */
#include "ui/NameFormatChoice.h"

#include "platform/DirectoryEntries.h"
#include "platform/exiv2/DateTaken.h"
#include "platform/qt/NumberingOrder.h"
#include "ui/NameFormatDialog.h"

#include <QAbstractButton>
#include <QDialog>

#include <utility>

namespace {

std::optional<LocalDate> OnTheClock(const std::optional<FileTime>& time)
{
    return time ? std::optional(LocalDateOf(*time)) : std::nullopt;
}

} // namespace

NameFormatChoice::NameFormatChoice(QAbstractButton* button, QWidget* window,
                                   std::function<void()> changed)
    : QObject(window), Dialog(new NameFormatDialog(window)), changed_(std::move(changed))
{
    connect(button, &QAbstractButton::clicked, this, &NameFormatChoice::Choose);
}

void NameFormatChoice::Choose()
{
    Dialog->setChoice(format_, step_, restartsEachDay_);
    if (Dialog->exec() != QDialog::Accepted) {
        return;
    }
    format_ = Dialog->format();
    step_ = Dialog->step();
    restartsEachDay_ = Dialog->restartsEachDay();
    changed_();
}

void NameFormatChoice::ReadDates(
    const DirectoryHandle& directory, const NameList& names,
    const std::optional<std::vector<std::optional<std::int64_t>>>& placed)
{
    // Emptied before the format is checked, so a format without dates leaves no old ones behind
    // for DateOf().
    datesNames_ = NameList();
    dates_.clear();
    if (!NameFormat(FormatText()).usesDate()) {
        return;
    }
    const std::vector<std::optional<FileTime>> times =
        placed ? *placed
               : DatesTakenOrModified(directory, names, DatesTakenReading(directory, names).take());
    dates_.reserve(times.size());
    for (const std::optional<FileTime>& time : times) {
        dates_.push_back(OnTheClock(time));
    }
    datesNames_ = names;
}

std::optional<LocalDate> NameFormatChoice::DateOf(const DirectoryHandle& directory,
                                                  const NameList& names, std::size_t index) const
{
    // Only the entry at this index is compared, so a name that moved from row 2 to row 5 is read
    // afresh unless row 5 held the same name.
    if (index < dates_.size() && index < names.size() && datesNames_[index] == names[index]) {
        return dates_[index];
    }
    const std::string name(names[index]);
    // The date taken comes first; the modified time is read only when there is none.
    const std::optional<DateTaken> taken = DateTakenAt(directory, name);
    return OnTheClock(taken ? std::optional(taken->time) : ModifiedTimeAt(directory, name));
}
