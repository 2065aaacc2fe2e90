#pragma once

#include "engine/NameFormat.h"
#include "engine/NameList.h"

#include <cstdint>
#include <optional>
#include <vector>

class DirectoryHandle;
class DirectoryReader;

// The orders in which the files of the listing can be numbered: the listing's own (Name), the
// same with runs of digits compared by their value, and by date. Reverse turns the order round,
// files of equal dates keeping the listing's order among themselves.
enum class NumberingOrder { Name, NaturalName, DateTaken, DateModified };

struct OrderChoice {
    NumberingOrder order = NumberingOrder::Name;
    bool reverse = false;

    friend bool operator==(const OrderChoice&, const OrderChoice&) = default;
};

// A time in nanoseconds since 1970-01-01 UTC.
using FileTime = std::int64_t;

// The positions of dates in order: earlier dates first, a date equal to another after it when it
// comes later in dates, and the positions without a date last, in their order. When reverse,
// later dates first and the positions without a date before them, equal dates still in the order
// they have in dates.
std::vector<std::uint32_t> DateOrder(const std::vector<std::optional<FileTime>>& dates,
                                     bool reverse);

// The time of the last change of every name's file, as ModifiedTimeAt tells it, in the order of
// names; nothing for a file that cannot be looked at.
std::vector<std::optional<FileTime>> ModifiedTimes(const DirectoryHandle& directory,
                                                   const NameList& names);

// dates, each file's date modified, with the date taken in its place wherever taken (in the same
// order) has one: the dates that place the files in DateTaken order.
void PreferDatesTaken(std::vector<std::optional<FileTime>>& dates,
                      const std::vector<std::optional<FileTime>>& taken);

// Each name's date as the DateTaken order reads it: its date taken (taken, in the order of names;
// nothing where a file has none), else its date modified; nothing where neither can be read.
std::vector<std::optional<FileTime>>
DatesTakenOrModified(const DirectoryHandle& directory, const NameList& names,
                     const std::vector<std::optional<FileTime>>& taken);

// What DatesOfNames does with a name that the listing lacks.
enum class UnlistedName { Undated, NoDates };

// The dates of names, from dates, those of listing's names in listing's order (listing's names
// are unique). A name that listing lacks has no date when unlisted is Undated; when it is
// NoDates, there are no dates at all.
std::optional<std::vector<std::optional<FileTime>>>
DatesOfNames(const NameList& names, const NameList& listing,
             const std::vector<std::optional<FileTime>>& dates, UnlistedName unlisted);

// The date and time of time on the user's clock.
LocalDate LocalDateOf(FileTime time);

// The reader's names in the order chosen, read from its directory as it is now; the reader's own
// digits are set to the order's (by value for NaturalName, as characters otherwise). For
// DateTaken, dates are the files' dates taken in the reader's order, nothing where a file has
// none, which then goes by its date modified.
NameList ListingInOrder(DirectoryReader& reader, OrderChoice choice,
                        const std::vector<std::optional<FileTime>>& taken = {});

// The names of listing in the order of previous, for an order set by hand: the names still
// listed keep the places previous gave them, and the others follow in listing order.
NameList KeepingOrder(const NameList& previous, const NameList& listing);
