#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The creation time that a movie in the box format (QuickTime's .mov, MP4 and its kin: brands
// "qt  ", "isom", "mp42" and others) records in its movie header: the box mvhd inside the
// top-level box moov, seconds since 1904-01-01 UTC in version 0 (32 bits) or 1 (64 bits).
//
// The reading is bounded whatever the file claims: it reads box headers one by one, at most
// MaxBoxes at the top level and as many inside moov, and then the first bytes of mvhd, so that
// a file costs a few kilobytes of reads and no loop runs on a size field. It finds moov wherever
// it lies, also after the media data at the end of a large file.

// Reads up to size bytes at offset into `into`; gives how many it read, fewer at the end of the
// file or on an error.
using ReadAt = std::function<std::size_t(std::uint64_t offset, char* into, std::size_t size)>;

// How many boxes are looked at in each of the two levels read.
constexpr int MaxBoxes = 256;

// Whether start, the first bytes of a file, begin a movie in the box format: a file type box
// (ftyp) of a brand that is no still image's, or one of the top-level boxes of a QuickTime movie
// without one. A HEIF, AVIF, CR3 or JPEG XL picture shares the format but is a photo.
bool IsMovie(std::string_view start);

// The movie's creation time in nanoseconds since 1970-01-01 UTC; nothing when the movie has no
// header in reach, its header is damaged, or its maker wrote no time (0, or one before 1970).
std::optional<std::int64_t> MovieCreationTime(const ReadAt& readAt);
// The same of a movie held in memory, or of its first bytes.
std::optional<std::int64_t> MovieCreationTime(std::string_view bytes);
