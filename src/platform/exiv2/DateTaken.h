#pragma once

#include "engine/NameList.h"
#include "platform/DirectoryHandle.h"
#include "platform/movie/MovieHeader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The date a photo or a video was taken, from the file's own metadata. A photo's is read by
// libexiv2: EXIF DateTimeOriginal with SubSecTimeOriginal where present, else DateTimeDigitized
// with SubSecTimeDigitized, else XMP's DateTimeOriginal, DateCreated or CreateDate. EXIF gives
// the camera's clock without a zone: it is taken as the system's local time, as a date modified
// is shown. A movie in the box format (QuickTime, MP4) tells the creation time of its header,
// read by MovieCreationTime; the library's video readers, whose cost follows the sizes a file
// claims, are given no file, so AVI, Matroska and ASF files tell no date.
struct DateTaken {
    // Nanoseconds since 1970-01-01 UTC.
    std::int64_t time = 0;

    friend bool operator==(const DateTaken&, const DateTaken&) = default;
};

// How much of a photo is read at most: its first ReadCap bytes, into memory that the reader
// holds, so that a file's reading is bounded whatever it holds; the metadata of the photo formats
// read lies at their start. A movie costs a few kilobytes of reads wherever its header lies.
constexpr std::size_t ReadCap = 1024 * 1024;
// What is read first: the metadata of a JPEG lies in its first 64 KiB.
constexpr std::size_t FirstRead = 64 * 1024;

// The date taken of the file that the entry name (UTF-8) of directory holds; nothing when it has
// none, when its metadata is damaged or lies beyond ReadCap, or when it cannot be opened. Never
// throws: the library's errors mean no date. Safe to call on several threads at once.
std::optional<DateTaken> DateTakenAt(const DirectoryHandle& directory, const std::string& name);

// The date of metadata of bytes, as DateTakenAt reads them.
std::optional<DateTaken> DateTakenOf(std::string_view bytes);

// The date taken of an open file as DateTakenAt reads it, through its reads at offsets.
std::optional<DateTaken> DateTakenRead(const ReadAt& readAt);

// An EXIF date "YYYY:MM:DD HH:MM:SS" with its sub-second digits (may be empty) as local time;
// nothing for a text that is not such a date (all zeros or blanks: no date).
std::optional<DateTaken> ExifDate(std::string_view text, std::string_view subSeconds);

// The dates taken of a listing's files, read on a thread of its own from the moment it is made;
// nothing of it blocks but take(). Its end abandons the reading and never waits: the thread
// drops what it read and ends by itself after the file it is on, however long that one takes
// (a share that hangs), so that a stalled file never holds up the reading's owner. The directory
// is held by a handle of the thread's own, so that the reading goes on in the same directory
// whatever its first handle becomes.
class DatesTakenReading {
public:
    using Dates = std::vector<std::optional<std::int64_t>>;
    // The date taken of one name, called on the reading's thread.
    using DateReader = std::function<std::optional<DateTaken>(const std::string& name)>;

    DatesTakenReading(const DirectoryHandle& directory, NameList names);
    // Reads the date of each name with dateOf, which the thread owns and destroys as it ends.
    DatesTakenReading(NameList names, DateReader dateOf);
    DatesTakenReading(const DatesTakenReading&) = delete;
    DatesTakenReading& operator=(const DatesTakenReading&) = delete;
    ~DatesTakenReading();

    // How many files have been read, of names().size().
    std::size_t filesRead() const noexcept;
    bool finished() const noexcept;
    const NameList& names() const noexcept;
    // Waits for the reading to end, then gives the dates, one per name, in the names' order
    // (DateTaken::time, nothing where a file has none).
    Dates take();

private:
    // What the thread and its owner share; the last of them to let go destroys it.
    struct State;
    std::shared_ptr<State> state_;
};
