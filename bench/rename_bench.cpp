// Moving 100,000 files to numbered names: the no-replace mover, against a plain loop of
// renameat2 calls and against file-rename with a counter, each on an identical directory of its
// own. Prints one block per file system; no arguments.
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

// Names are numbered from 1 to this count in six digits, so the last is f100000.dat and still fits
// the width. The script's own format must give the same names.
constexpr int FileCount = 100'000;

// Times each contender on its own directory filled with the same source names, then checks the
// targets outside the timed part. Both move loops add to one failure count; the script is judged
// apart, by its exit status and its targets.
void Measure(const std::string& base, const char* place)
{
    const std::vector<std::string> sources = NumberedNames("f%06d.dat", 1, FileCount);
    const std::vector<std::string> targets = NumberedNames("p%06d.dat", 1, FileCount);

    // Two rounds, alternating, each on fresh directories: the best of each counts, so that the
    // first contender does not pay alone for a cold file system.
    int failures = 0;
    // Larger than a real timing, so the first round's figure replaces it in std::min.
    double moverSeconds = 1e300;
    double systemCallSeconds = 1e300;
    for (int round = 0; round < 2; ++round) {
        BenchDirectory viaMover(base, "mover");
        viaMover.fill(sources);
        // One run per directory: a second would find the sources already moved. The best-of comes
        // from the outer loop.
        moverSeconds =
            std::min(moverSeconds, BestSeconds(1, [&] {
                         // Opening the directory is timed here and in the renameat2 loop alike, so
                         // the ratio compares like with like.
                         const DirectoryHandle handle = DirectoryHandle::open(viaMover.path());
                         for (int i = 0; i < FileCount; ++i) {
                             failures += RenameNoReplace(handle, sources[i], targets[i]) != 0;
                         }
                     }));
        failures += !AllPresent(viaMover.path(), targets);

        BenchDirectory viaSystemCall(base, "renameat2");
        viaSystemCall.fill(sources);
        systemCallSeconds =
            std::min(systemCallSeconds, BestSeconds(1, [&] {
                         // If this open fails, dir is -1, and each renameat2 on a relative name
                         // then fails and is counted.
                         const int dir =
                             open(viaSystemCall.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
                         for (int i = 0; i < FileCount; ++i) {
                             failures += renameat2(dir, sources[i].c_str(), dir, targets[i].c_str(),
                                                   RENAME_NOREPLACE) != 0;
                         }
                         close(dir);
                     }));
        failures += !AllPresent(viaSystemCall.path(), targets);
    }

    BenchDirectory viaScript(base, "file-rename");
    viaScript.fill(sources);
    BenchDirectory listDirectory("/tmp", "names");
    const std::string list = listDirectory.path() + "/names";
    {
        // The inner block closes the stream, so the whole list is written before the script
        // starts.
        std::ofstream out(list);
        for (const std::string& source : sources) {
            out << source << '\n';
        }
    }
    // Stays -1 if chdir fails, which leads to the "not measured" line.
    int scriptStatus = -1;
    const double scriptSeconds = BestSeconds(1, [&] {
        if (chdir(viaScript.path().c_str()) == 0) {
            // The package variable $n lives on from name to name, so f000001.dat, first in the
            // list, becomes p000001.dat, matching targets. Program start-up is part of this time.
            scriptStatus = RunProgram(
                {"file-rename", "-e", "our $n; $_ = sprintf(\"p%06d.dat\", ++$n)"}, {}, list);
        }
    });
    if (chdir("/") != 0) {
        std::perror("chdir");
    }

    // Microseconds per file: 0.25 s over 100,000 files gives 2.5.
    const auto perFile = [](double seconds) { return seconds / FileCount * 1e6; };
    std::printf("%s, %d files%s\n", place, FileCount, failures == 0 ? "" : "  (MOVES FAILED)");
    std::printf("    RenameNoReplace  %8.1f ms  %5.2f us/file  mover / renameat2 = %.2f\n",
                moverSeconds * 1e3, perFile(moverSeconds), moverSeconds / systemCallSeconds);
    std::printf("    renameat2 loop   %8.1f ms  %5.2f us/file\n", systemCallSeconds * 1e3,
                perFile(systemCallSeconds));
    if (scriptStatus == 0 && AllPresent(viaScript.path(), targets)) {
        std::printf("    file-rename      %8.1f ms  %5.2f us/file  mover / file-rename = %.2f\n",
                    scriptSeconds * 1e3, perFile(scriptSeconds), moverSeconds / scriptSeconds);
    } else {
        std::printf("    file-rename      not measured (exit status %d; package rename)\n",
                    scriptStatus);
    }
    std::fflush(stdout);
}

} // namespace

int main()
{
    std::printf("Batch of moves to numbered names, fresh directories\n");
    PrintLoad();
    try {
        Measure("/dev/shm", "tmpfs");
        Measure("/tmp", "disk");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rename_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
