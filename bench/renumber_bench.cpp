// The two options of the batch at 100,000 files. Renumbering among themselves, through temporary
// names, against the plain rename of the same files in the same run, on identical directories
// (once on tmpfs and once on disk), each undone again; and numbering a photo's files together:
// the grouping into sets as a share of the preview that makes it (50,000 photos of two files, on
// tmpfs). Every directory made here is removed again.
//
//   renumber_bench [disk directory] [tmpfs directory]
//
// The disk directory defaults to the one holding this program (a build tree), the tmpfs one to
// /dev/shm.

#include "engine/BatchRename.h"
#include "engine/NameSets.h"
#include "engine/UndoRename.h"
#include "platform/qt/ListedFolder.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

constexpr int kFiles = 100000;
constexpr int kRounds = 3;
// The previews take a few milliseconds: more rounds, so that the best of them is not one that
// another process disturbed.
constexpr int kPreviewRounds = 15;

const std::vector<std::string> kOldNames = NumberedNames("f%06d.jpg", 0, kFiles);
const std::vector<std::string> kNewNames = NumberedNames("p%06d.jpg", 0, kFiles);

// The folder's listing as the input list, nothing shown; the two options as set.
class OptionsHost : public WindowFreeHostBase {
public:
    explicit OptionsHost(ListedFolder& folder) : folder_(folder) {}

    bool sets = false;
    bool renumber = false;

    // The names in another order than the reader's, when set.
    std::optional<NameList> order;

    const NameList& InputList() override { return order ? *order : folder_.reader().entries(); }
    void RefreshListing() override {}
    bool NumberSetsTogether() override { return sets; }
    bool RenumberAmongThemselves() override { return renumber; }

private:
    ListedFolder& folder_;
};

// The rename of a fresh directory of the old names, plain or renumbering, checked and undone; its
// time.
double TimeRename(const std::string& parent, const std::string& journals, bool renumber)
{
    const ScratchFiles files(parent, renumber ? "renumber" : "plain", kOldNames);
    ListedFolder folder(journals);
    folder.OpenDirectory(files.path());
    OptionsHost host(folder);
    host.renumber = renumber;
    const double seconds = BestSeconds(1, [&] { RunRename(host, folder); });
    ExpectRenamed(files.path(), kNewNames, renumber ? "the renumbering" : "the plain rename");
    RunUndo(host, folder);
    if (!AllPresent(files.path(), kOldNames)) {
        throw std::runtime_error("the undo did not give every file its old name back");
    }
    return seconds;
}

void MeasureRenumbering(const std::string& parent)
{
    const BenchDirectory journals(parent, "journals");
    double plain = 1e9;
    double renumbering = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        // Alternate which goes first, so that neither always meets a warmer cache.
        if (round % 2 == 0) {
            plain = std::min(plain, TimeRename(parent, journals.path(), false));
            renumbering = std::min(renumbering, TimeRename(parent, journals.path(), true));
        } else {
            renumbering = std::min(renumbering, TimeRename(parent, journals.path(), true));
            plain = std::min(plain, TimeRename(parent, journals.path(), false));
        }
    }
    std::printf("\nRename of %d files in %s, best of %d\n", kFiles, parent.c_str(), kRounds);
    std::printf("  plain rename               %8.3f s  %6.2f us/file\n", plain,
                plain * 1e6 / kFiles);
    std::printf("  renumbering                %8.3f s  %6.2f us/file\n", renumbering,
                renumbering * 1e6 / kFiles);
    std::printf("  renumbering / plain        %8.2f x   (target: at most 2.20 x)\n",
                renumbering / plain);
}

// The processor time of this thread that action takes, the best of `runs` runs: on a machine that
// others keep busy, the wall time of a few milliseconds is mostly theirs.
double BestThreadSeconds(int runs, const std::function<void()>& action)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const double start = now();
        action();
        best = std::min(best, now() - start);
    }
    return best;
}

// names: the files of kFiles / 2 photos, which must form one set a photo.
void MeasureSets(const std::string& parent, const char* what, std::vector<std::string> names)
{
    const ScratchFiles files(parent, "sets", names);
    ListedFolder folder;
    folder.OpenDirectory(files.path());
    OptionsHost host(folder);
    const NameList& listed = host.InputList();
    const auto preview = [&] { RunPreview(host, folder); };
    preview();
    const double without = BestSeconds(kPreviewRounds, preview);
    const double withoutCpu = BestThreadSeconds(kPreviewRounds, preview);
    host.sets = true;
    const double with = BestSeconds(kPreviewRounds, preview);
    const double withCpu = BestThreadSeconds(kPreviewRounds, preview);
    std::size_t count = 0;
    const auto group = [&] { count = NameSets(listed).count(); };
    const double grouping = BestSeconds(kPreviewRounds, group);
    const double groupingCpu = BestThreadSeconds(kPreviewRounds, group);
    if (count != static_cast<std::size_t>(kFiles / 2)) {
        throw std::runtime_error("the names did not form one set a photo");
    }
    std::printf("\nPreview of %zu files (%s) in %zu sets in %s, best of %d\n", names.size(), what,
                count, parent.c_str(), kPreviewRounds);
    std::printf("                             wall time   thread time\n");
    std::printf("  preview without sets       %8.4f s  %8.4f s\n", without, withoutCpu);
    std::printf("  preview with sets          %8.4f s  %8.4f s\n", with, withCpu);
    std::printf("  of it the grouping         %8.4f s  %8.4f s\n", grouping, groupingCpu);
    std::printf("  grouping / preview         %8.1f %%  %8.1f %%   (target: at most 10 %%)\n",
                100 * grouping / with, 100 * groupingCpu / withCpu);
    // In an order other than the names' (a date order), the sets need their table of parts.
    std::vector<std::uint32_t> order(listed.size());
    std::iota(order.begin(), order.end(), 0U);
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
    host.order = listed.inOrder(std::move(order));
    const double shuffledPreviewCpu = BestThreadSeconds(kPreviewRounds, preview);
    const double shuffledCpu =
        BestThreadSeconds(kPreviewRounds, [&] { count = NameSets(*host.order).count(); });
    std::printf("  names shuffled: preview with sets      %8.4f s\n", shuffledPreviewCpu);
    std::printf("  of it the grouping                     %8.4f s  (%.1f %%)\n", shuffledCpu,
                100 * shuffledCpu / shuffledPreviewCpu);
}

std::string OwnDirectory()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::string disk = argc > 1 ? argv[1] : OwnDirectory();
    const std::string tmpfs = argc > 2 ? argv[2] : "/dev/shm";
    try {
        PrintLoad();
        std::vector<std::string> pairs = NumberedNames("IMG_%06d.CR2", 0, kFiles / 2);
        for (const std::string& name : NumberedNames("IMG_%06d.JPG", 0, kFiles / 2)) {
            pairs.push_back(name);
        }
        MeasureSets(tmpfs, "RAW and JPEG", pairs);
        std::vector<std::string> sidecars = NumberedNames("IMG_%06d.CR2", 0, kFiles / 2);
        for (const std::string& name : NumberedNames("IMG_%06d.CR2.xmp", 0, kFiles / 2)) {
            sidecars.push_back(name);
        }
        MeasureSets(tmpfs, "RAW and sidecar", sidecars);
        MeasureRenumbering(tmpfs);
        MeasureRenumbering(disk);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "renumber_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
