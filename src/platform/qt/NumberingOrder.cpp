#include "platform/qt/NumberingOrder.h"

#include "platform/DirectoryEntries.h"
#include "platform/qt/DirectoryReader.h"

#include <QDateTime>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>

std::vector<std::uint32_t> DateOrder(const std::vector<std::optional<FileTime>>& dates,
                                     bool reverse)
{
    std::vector<std::uint32_t> order(dates.size());
    std::iota(order.begin(), order.end(), 0U);
    // Stable: equal dates, and the files without one, keep the order they came in, also when
    // the order is reversed. Reversed, the files without a date come first, as they would if the
    // whole order were turned round.
    std::stable_sort(order.begin(), order.end(),
                     [&dates, reverse](std::uint32_t left, std::uint32_t right) {
                         const std::optional<FileTime>& a = dates[left];
                         const std::optional<FileTime>& b = dates[right];
                         if (reverse) {
                             return !b ? false : !a || *a > *b;
                         }
                         return a && (!b || *a < *b);
                     });
    return order;
}

namespace {

// Each of listing's names with its place in listing; a name listed twice keeps its first place.
std::unordered_map<std::string_view, std::uint32_t> PlacesByName(const NameList& listing)
{
    std::unordered_map<std::string_view, std::uint32_t> places;
    places.reserve(listing.size());
    for (std::uint32_t at = 0; at < listing.size(); ++at) {
        places.emplace(listing[at], at);
    }
    return places;
}

} // namespace

std::optional<std::vector<std::optional<FileTime>>>
DatesOfNames(const NameList& names, const NameList& listing,
             const std::vector<std::optional<FileTime>>& dates, UnlistedName unlisted)
{
    const std::unordered_map<std::string_view, std::uint32_t> places = PlacesByName(listing);
    std::vector<std::optional<FileTime>> placed;
    placed.reserve(names.size());
    for (const std::string_view name : names) {
        const auto found = places.find(name);
        if (found != places.end()) {
            placed.push_back(dates[found->second]);
        } else if (unlisted == UnlistedName::Undated) {
            placed.emplace_back();
        } else {
            return std::nullopt;
        }
    }
    return placed;
}

std::vector<std::optional<FileTime>> ModifiedTimes(const DirectoryHandle& directory,
                                                   const NameList& names)
{
    std::vector<std::optional<FileTime>> times;
    times.reserve(names.size());
    std::string name;
    for (const std::string_view listed : names) {
        name.assign(listed);
        times.push_back(ModifiedTimeAt(directory, name));
    }
    return times;
}

void PreferDatesTaken(std::vector<std::optional<FileTime>>& dates,
                      const std::vector<std::optional<FileTime>>& taken)
{
    // Where taken is shorter, or empty as by default, the remaining files keep their modified
    // dates.
    for (std::size_t at = 0; at < dates.size() && at < taken.size(); ++at) {
        if (taken[at]) {
            dates[at] = taken[at];
        }
    }
}

std::vector<std::optional<FileTime>>
DatesTakenOrModified(const DirectoryHandle& directory, const NameList& names,
                     const std::vector<std::optional<FileTime>>& taken)
{
    std::vector<std::optional<FileTime>> dates = ModifiedTimes(directory, names);
    PreferDatesTaken(dates, taken);
    return dates;
}

namespace {

// The civil date of a day counted from 1970-01-01 (the proleptic Gregorian calendar), by eras
// of 400 years.
void CivilFromDays(std::int64_t days, LocalDate& date)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<std::int64_t>(days - era * 146097);
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t by)
{
    return value >= 0 ? value / by : -((-value - 1) / by) - 1;
}

} // namespace

LocalDate LocalDateOf(FileTime time)
{
    constexpr std::int64_t SecondsPerHour = 3600;
    constexpr std::int64_t SecondsPerDay = 86400;
    // Rounded down, so that a time just before midnight stays on its day.
    const std::int64_t seconds = FloorDivide(time, 1'000'000'000);
    // The clock's offset from UTC, asked of the system once an hour of UTC: asking costs a
    // microsecond or more, the files of a batch mostly share their hours, and a change of offset
    // falls on a whole hour of UTC nearly everywhere (where it does not, the files of that one
    // hour take the offset of its start).
    thread_local std::int64_t cachedHour = INT64_MIN;
    thread_local std::int64_t cachedOffset = 0;
    const std::int64_t hour = FloorDivide(seconds, SecondsPerHour);
    if (hour != cachedHour) {
        cachedOffset = QDateTime::fromSecsSinceEpoch(hour * SecondsPerHour).offsetFromUtc();
        cachedHour = hour;
    }
    const std::int64_t local = seconds + cachedOffset;
    const std::int64_t secondOfDay = local - FloorDivide(local, SecondsPerDay) * SecondsPerDay;
    LocalDate date;
    CivilFromDays(FloorDivide(local, SecondsPerDay), date);
    date.hour = static_cast<int>(secondOfDay / SecondsPerHour);
    date.minute = static_cast<int>(secondOfDay / 60 % 60);
    date.second = static_cast<int>(secondOfDay % 60);
    return date;
}

NameList ListingInOrder(DirectoryReader& reader, OrderChoice choice,
                        const std::vector<std::optional<FileTime>>& taken)
{
    reader.setDigits(choice.order == NumberingOrder::NaturalName ? Digits::ByValue
                                                                 : Digits::AsCharacters);
    const NameList& listing = reader.entries();
    if (choice.order == NumberingOrder::Name || choice.order == NumberingOrder::NaturalName) {
        if (!choice.reverse) {
            return listing;
        }
        std::vector<std::uint32_t> order(listing.size());
        std::iota(order.rbegin(), order.rend(), 0U);
        return listing.inOrder(std::move(order));
    }
    const std::vector<std::optional<FileTime>> dates = DatesTakenOrModified(
        reader.handle(), listing,
        choice.order == NumberingOrder::DateTaken ? taken : std::vector<std::optional<FileTime>>());
    return listing.inOrder(DateOrder(dates, choice.reverse));
}

NameList KeepingOrder(const NameList& previous, const NameList& listing)
{
    // An order of the listing's own names, so that the list shares them and each name keeps its
    // place in the listing, where its identity is.
    std::unordered_map<std::string_view, std::uint32_t> listed = PlacesByName(listing);
    std::vector<std::uint32_t> order;
    order.reserve(listing.size());
    for (const std::string_view name : previous) {
        // Erased once placed, so that a name is never placed twice.
        if (const auto found = listed.find(name); found != listed.end()) {
            order.push_back(found->second);
            listed.erase(found);
        }
    }
    for (std::uint32_t at = 0; at < listing.size(); ++at) {
        if (listed.contains(listing[at])) {
            order.push_back(at);
        }
    }
    return listing.inOrder(std::move(order));
}
