// The orders of the numbering, one line per figure:
// - the date taken of 10,000 JPEG files (warm cache) read by DatesTakenReading, against
//   `exiv2 -g Exif.Photo.DateTimeOriginal -Pv` over the same files in one process, and against
//   a loop that only reads each file's first 64 KiB (the floor);
// - the date taken of 1,000 MP4 files of 64 MiB (sparse) whose header follows their media, and
//   of an 80-byte movie whose first box claims 0x08000014 bytes (and 0xFFFFFFF0);
// - "Name, numbers by value" against "Name": the listing's sort of 1,000,000 names, both ways;
// - the memory that a date order adds per name, on the heap (mallinfo2), at 1,000,000 names.
//
//   order_bench [directory]       (default /var/tmp; the photos are made in a folder of it)
#include "platform/DirectoryHandle.h"
#include "platform/exiv2/DateTaken.h"
#include "platform/qt/Collation.h"
#include "platform/qt/NumberingOrder.h"

#include <cstdio>
#include <exiv2/exiv2.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Photos.h"

namespace {

// Reads each file's first 64 KiB, and nothing else.
void ReadFirst64KiB(const std::string& directory, const NameList& names)
{
    std::vector<char> buffer(64 * 1024);
    for (const std::string_view name : names) {
        const int fd = ::open((directory + "/" + std::string(name)).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            if (::read(fd, buffer.data(), buffer.size()) < 0) {
                std::perror("read");
            }
            ::close(fd);
        }
    }
}

constexpr int MovieCount = 1'000;
constexpr std::size_t MediaSize = 64 * 1024 * 1024;

std::string Word(std::uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// An MP4 of MediaSize bytes of media, left as a hole, then its movie header.
void MakeMovie(const std::string& path)
{
    const std::string start =
        Word(20) + "ftypisom" + Word(0x200) + "isom" + Word(std::uint32_t(8 + MediaSize)) + "mdat";
    const std::string header = Word(0) + Word(3'800'000'000U) + Word(3'800'000'000U) + Word(600) +
                               Word(0) + std::string(80, '\0');
    const std::string end = Word(std::uint32_t(16 + header.size())) + "moov" +
                            Word(std::uint32_t(8 + header.size())) + "mvhd" + header;
    std::ofstream out(path, std::ios::binary);
    out << start;
    out.seekp(std::streamoff(start.size() + MediaSize));
    out << end;
}

void MovieFigures(const std::string& directory)
{
    NameList::Builder builder;
    for (int index = 0; index < MovieCount; ++index) {
        builder.push_back("MOV_" + std::to_string(index) + ".MP4");
        MakeMovie(directory + "/MOV_" + std::to_string(index) + ".MP4");
    }
    const NameList movies = builder.build();
    const DirectoryHandle handle = DirectoryHandle::open(directory);
    std::size_t dated = 0;
    const double read = BestSeconds(3, [&] {
        const DatesTakenReading::Dates dates = DatesTakenReading(handle, movies).take();
        dated = std::size_t(std::count_if(dates.begin(), dates.end(),
                                          [](const auto& date) { return date.has_value(); }));
    });
    std::printf("date taken, %d MP4 files of %zu MiB, header at the end: %.1f ms (%zu dated)\n",
                MovieCount, MediaSize >> 20, read * 1e3, dated);
    for (const std::uint32_t size : {0x08000014U, 0xFFFFFFF0U}) {
        std::string movie = Word(size) + "ftypqt  " + Word(0x200) + "qt  ";
        movie.resize(80, '\0');
        const double once = BestSeconds(3, [&] { DateTakenOf(movie); });
        std::printf("  80-byte movie, first box of 0x%08X bytes: %.1f us\n", size, once * 1e6);
    }
}

std::vector<std::string> MillionNames()
{
    static const char* const Shapes[] = {"IMG_%d.JPG", "page %d.pdf", "s%de%d.mkv", "data_%d.csv"};
    std::vector<std::string> names;
    names.reserve(1'000'000);
    char name[64];
    for (int i = 0; i < 1'000'000; ++i) {
        const int number = int((long(i) * 7919) % 1'000'000);
        std::snprintf(name, sizeof name, Shapes[i % 4], number, number % 13);
        names.emplace_back(name);
    }
    return names;
}

NameList Sorted(const std::vector<std::string>& names, Digits digits)
{
    NameList::Builder builder;
    for (const std::string& name : names) {
        builder.push_back(name);
    }
    std::vector<std::uint64_t> none;
    return SortedByCollation(std::move(builder), "en_US", none, digits);
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

} // namespace

int main(int argc, char** argv)
{
    PrintLoad();
    const std::string base = argc > 1 ? argv[1] : "/var/tmp";
    const std::string directory = base + "/numerant-order-bench";
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    MakePhotos(directory);
    NameList::Builder builder;
    for (int index = 0; index < PhotoCount; ++index) {
        builder.push_back(PhotoName(index));
    }
    const NameList photos = builder.build();
    const DirectoryHandle handle = DirectoryHandle::open(directory);
    // Warm: every file read once before the figures.
    ReadFirst64KiB(directory, photos);
    std::size_t dated = 0;
    const double ours = BestSeconds(3, [&] {
        const DatesTakenReading::Dates dates = DatesTakenReading(handle, photos).take();
        dated = std::size_t(std::count_if(dates.begin(), dates.end(),
                                          [](const auto& date) { return date.has_value(); }));
    });
    std::printf("date taken, %d JPEG files of %zu KiB: %.1f ms (%zu dated)\n", PhotoCount,
                PhotoSize / 1024, ours * 1e3, dated);
    const double floor = BestSeconds(3, [&] { ReadFirst64KiB(directory, photos); });
    std::printf("  first 64 KiB of each file (floor): %.1f ms; date taken %.2fx\n", floor * 1e3,
                ours / floor);
    std::vector<std::string> command = {"exiv2", "-q", "-g", "Exif.Photo.DateTimeOriginal", "-Pv"};
    for (const std::string_view name : photos) {
        command.push_back(directory + "/" + std::string(name));
    }
    if (RunProgram({"exiv2", "--version"}, {}) != 0) {
        std::printf("  exiv2 -g Exif.Photo.DateTimeOriginal -Pv: skipped: the exiv2 program "
                    "was not found in PATH (Debian package exiv2)\n");
    } else {
        const double tool = BestSeconds(3, [&] { RunProgram(command, {}); });
        std::printf("  exiv2 -g Exif.Photo.DateTimeOriginal -Pv, one process: %.1f ms; date "
                    "taken %.2fx\n",
                    tool * 1e3, ours / tool);
    }
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    MovieFigures(directory);
    std::filesystem::remove_all(directory);

    const std::vector<std::string> names = MillionNames();
    const double byName = BestSeconds(3, [&] { Sorted(names, Digits::AsCharacters); });
    const double byValue = BestSeconds(3, [&] { Sorted(names, Digits::ByValue); });
    std::printf("sort of 1,000,000 names: Name %.1f ms, Name numbers by value %.1f ms: %.2fx\n",
                byName * 1e3, byValue * 1e3, byValue / byName);

    // A date order held beside the listing: the names in their new order and the dates that
    // placed them, as the window keeps them; the work of ordering is let go.
    const NameList listing = Sorted(names, Digits::AsCharacters);
    std::vector<std::optional<FileTime>> dates(listing.size());
    for (std::size_t at = 0; at < dates.size(); ++at) {
        dates[at] = FileTime(at * 7919 % 1'000'000);
    }
    const std::size_t before = HeapInUse();
    NameList ordered;
    // As the window keeps them for the tooltips: 8 bytes a row.
    std::vector<std::int64_t> placed;
    {
        const std::vector<std::uint32_t> order = DateOrder(dates, false);
        placed.reserve(order.size());
        for (const std::uint32_t at : order) {
            placed.push_back(*dates[at] / 1'000'000 * 2 + 1);
        }
        ordered = listing.inOrder(order);
    }
    const std::size_t after = HeapInUse();
    std::printf("memory of a date order at 1,000,000 names (%.1f bytes a name listed): %.1f "
                "bytes a name more\n",
                double(listing.byteCount() + 4 * listing.size()) / double(listing.size()),
                double(after - before) / double(listing.size()));
    return 0;
}
