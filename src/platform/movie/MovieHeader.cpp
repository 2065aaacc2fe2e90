#include "platform/movie/MovieHeader.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::uint64_t Unbounded = std::numeric_limits<std::uint64_t>::max();

std::uint64_t BigEndian(const char* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

struct Box {
    std::string_view type;
    // Where its content begins, and where the box ends (never past its container's end).
    std::uint64_t content;
    std::uint64_t end;
};

// Reads the header of the box at `at` within a container that ends at `end` (Unbounded where
// the file's end is the container's). Nothing where the header is cut off or claims a size
// smaller than itself, or where the header itself passes the container's end; a box that claims
// to reach past its container is cut at the container's end. header holds the returned type.
std::optional<Box> BoxAt(const ReadAt& readAt, std::uint64_t at, std::uint64_t end,
                         std::array<char, 16>& header)
{
    if (end != Unbounded && (at >= end || end - at < 8)) {
        return std::nullopt;
    }
    const std::size_t got = readAt(at, header.data(), header.size());
    if (got < 8) {
        return std::nullopt;
    }
    std::uint64_t size = BigEndian(header.data(), 4);
    std::uint64_t headerSize = 8;
    if (size == 1) {
        // The size in 64 bits, after the type.
        if (got < 16) {
            return std::nullopt;
        }
        size = BigEndian(header.data() + 8, 8);
        headerSize = 16;
    } else if (size == 0) {
        // The box reaches to the end of its container.
        size = end == Unbounded ? Unbounded : end - at;
    }
    if (size < headerSize || (end != Unbounded && end - at < headerSize)) {
        return std::nullopt;
    }
    const std::uint64_t boxEnd = size > Unbounded - at ? Unbounded : at + size;
    return Box{std::string_view(header.data() + 4, 4), at + headerSize, std::min(boxEnd, end)};
}

// The first box of `type` among the boxes from `at` to `end`, looking at MaxBoxes at most.
std::optional<Box> FindBox(const ReadAt& readAt, std::uint64_t at, std::uint64_t end,
                           std::string_view type, std::array<char, 16>& header)
{
    for (int looked = 0; looked < MaxBoxes; ++looked) {
        const std::optional<Box> box = BoxAt(readAt, at, end, header);
        if (!box) {
            return std::nullopt;
        }
        if (box->type == type) {
            return box;
        }
        // Every step moves on by at least a header: the walk ends after MaxBoxes steps or at
        // the end, whatever the sizes.
        if (box->end == Unbounded || box->end == end) {
            return std::nullopt;
        }
        at = box->end;
    }
    return std::nullopt;
}

} // namespace

bool IsMovie(std::string_view start)
{
    if (start.size() < 8) {
        return false;
    }
    const std::string_view type = start.substr(4, 4);
    if (type == "ftyp") {
        // The major brand tells what the file is; a still image's brands are few.
        const std::string_view brand = start.substr(8, 4);
        for (const std::string_view image :
             {"avif", "avis", "heic", "heim", "heis", "heix", "mif1", "msf1", "crx ", "jxl "}) {
            if (brand == image) {
                return false;
            }
        }
        return true;
    }
    for (const std::string_view movie :
         {"moov", "mdat", "free", "skip", "wide", "pnot", "junk", "uuid", "PICT", "pict"}) {
        if (type == movie) {
            return true;
        }
    }
    return false;
}

std::optional<std::int64_t> MovieCreationTime(const ReadAt& readAt)
{
    std::array<char, 16> header{};
    const std::optional<Box> movie = FindBox(readAt, 0, Unbounded, "moov", header);
    if (!movie) {
        return std::nullopt;
    }
    const std::optional<Box> movieHeader =
        FindBox(readAt, movie->content, movie->end, "mvhd", header);
    if (!movieHeader) {
        return std::nullopt;
    }
    // Version and flags, then the creation time: 4 bytes in version 0, 8 in version 1.
    std::array<char, 12> fields{};
    const std::uint64_t available = movieHeader->end - movieHeader->content;
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(available, fields.size()));
    const std::size_t got = readAt(movieHeader->content, fields.data(), wanted);
    if (got < 8) {
        return std::nullopt;
    }
    const int version = static_cast<unsigned char>(fields[0]);
    std::uint64_t seconds = 0;
    if (version == 0) {
        seconds = BigEndian(fields.data() + 4, 4);
    } else if (version == 1 && got == 12) {
        seconds = BigEndian(fields.data() + 4, 8);
    } else {
        return std::nullopt;
    }
    constexpr std::uint64_t From1904To1970 = 2'082'844'800;
    constexpr std::uint64_t Latest = std::numeric_limits<std::int64_t>::max() / 1'000'000'000;
    if (seconds <= From1904To1970 || seconds - From1904To1970 > Latest) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(seconds - From1904To1970) * 1'000'000'000;
}

std::optional<std::int64_t> MovieCreationTime(std::string_view bytes)
{
    return MovieCreationTime([bytes](std::uint64_t offset, char* into, std::size_t size) {
        if (offset >= bytes.size()) {
            return std::size_t{0};
        }
        const std::string_view part = bytes.substr(static_cast<std::size_t>(offset), size);
        std::copy(part.begin(), part.end(), into);
        return part.size();
    });
}
