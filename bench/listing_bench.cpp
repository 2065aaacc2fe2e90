// Reading and sorting large directories with the directory reader, against a standalone listing
// built in this same program (getdents64, ICU sort keys in one contiguous buffer, small records
// sorted, all on one thread), against the getdents64 floor (the names listed, nothing else) and
// against `ls -1` on the same directory. 100,000 and 1,000,000 names, on tmpfs and on disk; one
// line per figure. First, the collation and sort alone at a few small counts, on one thread against
// two: where a second thread begins to pay.
//
//   listing_bench [disk directory] [tmpfs directory]      (defaults /var/tmp and /dev/shm)
#include "platform/DirectoryEnum.h"
#include "platform/Heap.h"
#include "platform/qt/Collation.h"
#include "platform/qt/DirectoryReader.h"

#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>
#include <unistd.h>
#include <vector>

#include "BenchSupport.h"

namespace {

// Names in four shapes and mixed case, numbered in an order that is not the sorted one.
std::vector<std::string> MakeNames(int count)
{
    static const char* const Shapes[] = {"IMG_%07d.JPG", "photo %d.jpg", "Report-%d.pdf",
                                         "data_%d.csv"};
    std::vector<std::string> names;
    names.reserve(std::size_t(count));
    char name[64];
    for (int i = 0; i < count; ++i) {
        const long number = (long(i) * 7919) % count;
        std::snprintf(name, sizeof name, Shapes[i % 4], int(number));
        names.emplace_back(name);
    }
    return names;
}

// One getdents64 call's worth of entries: what the kernel hands over at best.
constexpr std::size_t DirentBufferSize = 1 << 20;

struct LinuxDirent64 {
    std::uint64_t ino;
    std::int64_t off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
};

// Calls onEntry(entry) for every entry of the directory, straight from getdents64.
template <typename OnEntry> void ForEachDirent(const std::string& path, OnEntry onEntry)
{
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        FailWithErrno("open " + path);
    }
    const std::unique_ptr<char[]> buffer(new char[DirentBufferSize]);
    for (;;) {
        const long got = syscall(SYS_getdents64, fd, buffer.get(), DirentBufferSize);
        if (got <= 0) {
            break;
        }
        for (long at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer.get() + at);
            onEntry(fd, *entry);
            at += entry->reclen;
        }
    }
    close(fd);
}

// The floor: every name listed, nothing kept.
std::size_t GetdentsFloor(const std::string& path)
{
    std::size_t count = 0;
    ForEachDirent(path, [&](int, const LinuxDirent64&) { ++count; });
    return count;
}

// The standalone listing: plain files listed as the reader lists them, names in one buffer,
// ICU sort keys (en_US, secondary strength, normalization on, punctuation not ignored, digits
// as characters) in one buffer, records {8-byte key prefix, key offset, index} sorted, ties by
// the whole key and then by the names' bytes. Returns the sorted order's length.
std::size_t PrototypeListing(const std::string& path)
{
    std::string names;
    std::vector<std::uint32_t> nameStarts;
    ForEachDirent(path, [&](int fd, const LinuxDirent64& entry) {
        if (entry.name[0] == '.') {
            return;
        }
        bool plainFile = entry.type == DT_REG;
        if (entry.type == DT_LNK || entry.type == DT_UNKNOWN) {
            struct stat target {};
            plainFile = fstatat(fd, entry.name, &target, 0) == 0 && S_ISREG(target.st_mode);
        }
        if (plainFile) {
            nameStarts.push_back(static_cast<std::uint32_t>(names.size()));
            names.append(entry.name, std::strlen(entry.name) + 1);
        }
    });

    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("en_US", &status);
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) {
        throw std::runtime_error("ucol_open failed");
    }
    struct Record {
        std::uint64_t prefix;
        std::uint32_t key;
        std::uint32_t index;
    };
    std::vector<Record> records(nameStarts.size());
    std::vector<std::uint8_t> keys;
    keys.reserve(nameStarts.size() * 24);
    std::vector<UChar> text(256);
    for (std::size_t i = 0; i < nameStarts.size(); ++i) {
        const char* name = names.data() + nameStarts[i];
        int32_t length = 0;
        status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(text.data(), int32_t(text.size()), &length, name, -1, 0xFFFD, nullptr,
                             &status);
        const std::size_t at = keys.size();
        keys.resize(at + 64);
        int32_t size = ucol_getSortKey(collator, text.data(), length, keys.data() + at, 64);
        if (size > 64) {
            keys.resize(at + std::size_t(size));
            size = ucol_getSortKey(collator, text.data(), length, keys.data() + at, size);
        }
        keys.resize(at + std::size_t(size));
        std::uint64_t prefix = 0;
        for (int32_t b = 0; b < 8; ++b) {
            prefix = (prefix << 8) | (b < size ? keys[at + std::size_t(b)] : 0);
        }
        records[i] = {prefix, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(i)};
    }
    ucol_close(collator);
    const auto* keyBytes = reinterpret_cast<const char*>(keys.data());
    std::sort(records.begin(), records.end(), [&](const Record& left, const Record& right) {
        if (left.prefix != right.prefix) {
            return left.prefix < right.prefix;
        }
        const int byKey = std::strcmp(keyBytes + left.key, keyBytes + right.key);
        if (byKey != 0) {
            return byKey < 0;
        }
        return std::strcmp(names.data() + nameStarts[left.index],
                           names.data() + nameStarts[right.index]) < 0;
    });
    return records.size();
}

// Seconds that SortedByCollation takes over names on the threads given, the best of runs.
double SortSeconds(const std::vector<std::string>& names, SortThreads threads, int runs)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        NameList::Builder builder;
        for (const std::string& name : names) {
            builder.push_back(name);
        }
        std::vector<std::uint64_t> companions;
        const auto start = std::chrono::steady_clock::now();
        SortedByCollation(std::move(builder), "en_US", companions, threads);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

void MeasureThreads()
{
    std::printf(
        "Collation and sort alone, in memory: one thread against two (two from %zu names)\n",
        TwoThreadsFrom);
    for (const int count : {2'000, 5'000, 10'000, 20'000, 50'000}) {
        const std::vector<std::string> names = MakeNames(count);
        // One and two take turns, as the reader and the prototype do below.
        double one = 1e300;
        double two = 1e300;
        for (int round = 0; round < 5; ++round) {
            one = std::min(one, SortSeconds(names, SortThreads::One, 5));
            two = std::min(two, SortSeconds(names, SortThreads::Two, 5));
        }
        std::printf("%9d names   one %7.2f ms   two %7.2f ms   two / one = %.2f\n", count,
                    one * 1e3, two * 1e3, two / one);
    }
    std::fflush(stdout);
}

// The environment in which ls sorts by the same locale as the reader: en_US.UTF-8 from the
// system, or compiled into a private directory for this run, or C.UTF-8 when neither works.
struct LsLocale {
    std::vector<std::string> environment;
    std::string description;
};

LsLocale FindLsLocale(const std::string& scratch)
{
    if (RunProgram({"sh", "-c", "locale -a | grep -qix en_US.utf8"}, {}) == 0) {
        return {{"LC_ALL=en_US.UTF-8"}, "en_US.UTF-8"};
    }
    const std::string compiled = scratch + "/en_US.UTF-8";
    if (RunProgram({"localedef", "-i", "en_US", "-f", "UTF-8", compiled}, {}) == 0) {
        return {{"LC_ALL=en_US.UTF-8", "LOCPATH=" + scratch},
                "en_US.UTF-8 (compiled for this run)"};
    }
    return {{"LC_ALL=C.UTF-8"}, "C.UTF-8 (en_US.UTF-8 not available)"};
}

void Measure(const std::string& base, const char* place, int count, int runs,
             const LsLocale& lsLocale)
{
    BenchDirectory directory(base, "listing");
    const double createSeconds = BestSeconds(1, [&] { directory.fill(MakeNames(count)); });
    // Written out first: on disk, the kernel would otherwise still be writing the new files while
    // the readings run, on the core that the reader's second thread wants.
    sync();

    // The reader and the prototype take turns, so that neither always meets a warmer cache.
    std::size_t listed = 0;
    std::size_t prototypeListed = 0;
    double readSeconds = 1e300;
    double prototypeSeconds = 1e300;
    for (int run = 0; run < runs; ++run) {
        readSeconds = std::min(readSeconds, BestSeconds(1, [&] {
                                   DirectoryReader reader;
                                   reader.OpenDirectory(directory.path());
                                   listed = reader.entries().size();
                               }));
        prototypeSeconds =
            std::min(prototypeSeconds,
                     BestSeconds(1, [&] { prototypeListed = PrototypeListing(directory.path()); }));
    }
    if (listed != prototypeListed) {
        throw std::runtime_error("the reader and the prototype listed different counts");
    }
    const DirectoryHandle handle = DirectoryHandle::open(directory.path());
    const double enumerateSeconds = BestSeconds(runs, [&] {
        std::size_t names = 0;
        ListPlainFiles(handle, [&](std::string_view, std::uint64_t) { ++names; });
    });
    const double floorSeconds = BestSeconds(runs, [&] { GetdentsFloor(directory.path()); });
    // ls takes about a minute at a million names: once is enough for a reference.
    const double lsSeconds = BestSeconds(count >= 1'000'000 ? 1 : runs, [&] {
        RunProgram({"ls", "-1", directory.path()}, lsLocale.environment);
    });

    std::printf("%-6s %9d names (%zu listed, created in %.1f s)\n", place, count, listed,
                createSeconds);
    std::printf("    reader     %8.1f ms  (enumeration %.1f ms, collation and sort %.1f ms)\n",
                readSeconds * 1e3, enumerateSeconds * 1e3, (readSeconds - enumerateSeconds) * 1e3);
    // The reader makes the keys and sorts on two threads, the prototype on one.
    std::printf("    prototype  %8.1f ms  reader / prototype = %.2f   (target: at most %.2f)\n",
                prototypeSeconds * 1e3, readSeconds / prototypeSeconds,
                count >= 1'000'000 ? 0.65 : 0.80);
    std::printf("    getdents64 %8.1f ms  reader / floor     = %.2f\n", floorSeconds * 1e3,
                readSeconds / floorSeconds);
    std::printf("    ls -1      %8.1f ms  reader / ls        = %.2f   (%s)\n", lsSeconds * 1e3,
                readSeconds / lsSeconds, lsLocale.description.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // As the program runs: for the prototype as well.
    ReturnLargeBlocksToTheSystem();
    const std::string disk = argc > 1 ? argv[1] : "/var/tmp";
    const std::string tmpfs = argc > 2 ? argv[2] : "/dev/shm";
    try {
        BenchDirectory localeDirectory("/tmp", "locale");
        const LsLocale lsLocale = FindLsLocale(localeDirectory.path());

        std::printf("Directory reading, best of the runs, warm cache; locale en_US\n");
        PrintLoad();
        MeasureThreads();
        struct Place {
            std::string base;
            const char* name;
        };
        for (const Place& place : {Place{tmpfs, "tmpfs"}, Place{disk, "disk"}}) {
            Measure(place.base, place.name, 100'000, 5, lsLocale);
            Measure(place.base, place.name, 1'000'000, 3, lsLocale);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "listing_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
