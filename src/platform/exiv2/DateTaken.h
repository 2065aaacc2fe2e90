#pragma once

#include "engine/NameList.h"
#include "platform/DirectoryHandle.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The date a photo or a video was taken, from the file's own metadata, read by libexiv2:
// EXIF DateTimeOriginal with SubSecTimeOriginal where present, else DateTimeDigitized with
// SubSecTimeDigitized, else XMP's DateTimeOriginal, DateCreated or CreateDate, else the creation
// time in a QuickTime movie's header (libexiv2 0.27 takes no MP4 file for a movie). EXIF gives
// the camera's clock without a zone: it is taken as the system's local time, as a date modified
// is shown.
struct DateTaken {
    // Nanoseconds since 1970-01-01 UTC.
    std::int64_t time = 0;
};

// How much of a file is read at most: its first ReadCap bytes, into memory that the reader
// holds, so that a file's reading is bounded whatever it holds. The metadata of the formats
// read lies at their start; a movie whose header box was written at its end is read as one
// without a date.
constexpr std::size_t ReadCap = 1024 * 1024;
// What is read first: the metadata of a JPEG lies in its first 64 KiB.
constexpr std::size_t FirstRead = 64 * 1024;

// The date taken of the file that the entry name (UTF-8) of directory holds; nothing when it has
// none, when its metadata is damaged or lies beyond ReadCap, or when it cannot be opened. Never
// throws: the library's errors mean no date. Safe to call on several threads at once.
std::optional<DateTaken> DateTakenAt(const DirectoryHandle& directory, const std::string& name);

// The date of metadata of bytes, as DateTakenAt reads them.
std::optional<DateTaken> DateTakenOf(std::string_view bytes);

// The date taken of an open file as DateTakenAt reads it: readSome(into, size) reads on from where
// the last call stopped and gives how many bytes it put into `into`, 0 at the end or on an error.
std::optional<DateTaken>
DateTakenRead(const std::function<std::size_t(char* into, std::size_t size)>& readSome);

// An EXIF date "YYYY:MM:DD HH:MM:SS" with its sub-second digits (may be empty) as local time;
// nothing for a text that is not such a date (all zeros or blanks: no date).
std::optional<DateTaken> ExifDate(std::string_view text, std::string_view subSeconds);

// The dates taken of a listing's files, read on a thread of its own from the moment it is made;
// nothing of it blocks but take() and the end of its life. The directory is held by a handle of
// its own, so that the reading goes on in the same directory whatever its first handle becomes.
class DatesTakenReading {
public:
    using Dates = std::vector<std::optional<std::int64_t>>;

    DatesTakenReading(const DirectoryHandle& directory, NameList names);
    DatesTakenReading(const DatesTakenReading&) = delete;
    DatesTakenReading& operator=(const DatesTakenReading&) = delete;
    // Stops the reading after the file being read, and waits for that.
    ~DatesTakenReading();

    // How many files have been read, of names().size().
    std::size_t filesRead() const noexcept { return read_.load(std::memory_order_relaxed); }
    bool finished() const noexcept { return finished_.load(std::memory_order_acquire); }
    const NameList& names() const noexcept { return names_; }
    // Waits for the reading to end, then gives the dates, one per name, in the names' order
    // (DateTaken::time, nothing where a file has none).
    Dates take();

private:
    // Reads the date of each name with dateOf on thread_, until all are read or stopped_ is set.
    void start(std::function<std::optional<DateTaken>(const std::string& name)> dateOf);

    NameList names_;
    // The reading's own hold on the directory: a duplicate of its descriptor, or on Windows a
    // handle opened by its path and checked to be the same directory; closed where that failed.
#ifdef _WIN32
    DirectoryHandle directory_;
#else
    int fd_ = -1;
#endif
    Dates dates_;
    std::atomic<std::size_t> read_ = 0;
    std::atomic<bool> finished_ = false;
    std::atomic<bool> stopped_ = false;
    std::thread thread_;
};
