// Reading and sorting large directories with the directory reader, against `ls -1` on the same
// directory as the reference. Prints one line per directory; no arguments.
#include "platform/DirectoryEnum.h"
#include "platform/DirectoryReader.h"

#include <QLocale>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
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

    std::size_t listed = 0;
    const double readSeconds = BestSeconds(runs, [&] {
        // The reader starts at the current directory, and would not read it again.
        if (chdir("/") != 0) {
            std::perror("chdir");
        }
        DirectoryReader reader;
        reader.OpenDirectory(directory.path());
        listed = reader.entries().size();
    });
    const DirectoryHandle handle = DirectoryHandle::open(directory.path());
    const double enumerateSeconds = BestSeconds(runs, [&] {
        std::size_t names = 0;
        ListPlainFiles(handle, [&](std::string&&, std::uint64_t) { ++names; });
    });
    const double lsSeconds = BestSeconds(runs, [&] {
        RunProgram({"ls", "-1", directory.path()}, lsLocale.environment);
    });
    const double lsBytewiseSeconds = BestSeconds(runs, [&] {
        RunProgram({"ls", "-1", directory.path()}, {"LC_ALL=C.UTF-8"});
    });

    std::printf("%-8s %9d names (%zu listed, created in %.1f s)\n", place, count, listed,
                createSeconds);
    std::printf("    reader %8.1f ms  (enumeration %.1f ms, collation and sort %.1f ms)\n",
                readSeconds * 1e3, enumerateSeconds * 1e3, (readSeconds - enumerateSeconds) * 1e3);
    std::printf("    ls -1  %8.1f ms  %-40s reader / ls = %.2f\n", lsSeconds * 1e3,
                lsLocale.description.c_str(), readSeconds / lsSeconds);
    std::printf("    ls -1  %8.1f ms  %-40s reader / ls = %.2f\n", lsBytewiseSeconds * 1e3,
                "C.UTF-8 (byte order)", readSeconds / lsBytewiseSeconds);
    std::fflush(stdout);
}

} // namespace

int main()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    try {
        BenchDirectory localeDirectory("/tmp", "locale");
        const LsLocale lsLocale = FindLsLocale(localeDirectory.path());

        std::printf("Directory reading, best of the runs, warm cache; reader locale en_US\n");
        PrintLoad();
        struct Place {
            const char* base;
            const char* name;
        };
        for (const Place place : {Place{"/dev/shm", "tmpfs"}, Place{"/tmp", "disk"}}) {
            Measure(place.base, place.name, 100'000, 3, lsLocale);
            Measure(place.base, place.name, 1'000'000, 1, lsLocale);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "listing_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
