#include "platform/qt/NumberingOrder.h"

#include "platform/DirectoryEntries.h"
#include "platform/qt/DirectoryReader.h"

#include <algorithm>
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
    for (std::size_t at = 0; at < dates.size() && at < taken.size(); ++at) {
        if (taken[at]) {
            dates[at] = taken[at];
        }
    }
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
    std::vector<std::optional<FileTime>> dates = ModifiedTimes(reader.handle(), listing);
    if (choice.order == NumberingOrder::DateTaken) {
        PreferDatesTaken(dates, taken);
    }
    return listing.inOrder(DateOrder(dates, choice.reverse));
}

NameList KeepingOrder(const NameList& previous, const NameList& listing)
{
    // An order of the listing's own names, so that the list shares them and each name keeps its
    // place in the listing, where its identity is.
    std::unordered_map<std::string_view, std::uint32_t> listed;
    listed.reserve(listing.size());
    for (std::uint32_t at = 0; at < listing.size(); ++at) {
        listed.emplace(listing[at], at);
    }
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
