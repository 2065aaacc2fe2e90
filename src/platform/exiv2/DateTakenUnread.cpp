#include "platform/exiv2/DateTaken.h"

// The build without libexiv2: no file tells a date taken, so an order by date taken is the
// order by date modified. ExifDate and DateTakenRead, which only the library's reading uses, are
// not defined.

std::optional<DateTaken> DateTakenOf(std::string_view)
{
    return std::nullopt;
}

std::optional<DateTaken> DateTakenAt(const DirectoryHandle&, const std::string&)
{
    return std::nullopt;
}

DatesTakenReading::DatesTakenReading(const DirectoryHandle&, NameList names)
    : DatesTakenReading(std::move(names), [](const std::string&) { return std::nullopt; })
{
}
