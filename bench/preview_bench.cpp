// The preview of a large directory on tmpfs through the window's folder (ListedFolder) and a
// window-free host, at 100,000 and a million names: choosing the directory and a preview at once
// after it, which reads the index of every entry then and there; a reading again, the index read
// after it on the other core, and the first preview once it is there; the next previews of the
// unchanged directory; and a preview after the directory changed. Each preview stops at a
// subdirectory that holds one of the new names, so that the index is checked as well as timed.
// Every directory made here is removed again.
//
//   preview_bench [tmpfs directory]      (default /dev/shm)

#include "engine/BatchRename.h"
#include "platform/qt/ListedFolder.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

#include "BenchSupport.h"

namespace {

constexpr int kRounds = 3;

void Measure(const std::string& base, int count, double target)
{
    const ScratchFiles files(base, "preview", NumberedNames("f%07d.jpg", 0, count));
    // The new name of the file in the middle is a subdirectory's: the preview stops there.
    const int held = count / 2;
    const std::string holder = NumberedNames("p%07d.jpg", held, 1).front();
    if (mkdir((files.path() + "/" + holder).c_str(), 0755) != 0) {
        FailWithErrno("mkdir " + holder);
    }
    ListedFolder folder;
    PreviewHost host(folder, 7);
    const auto preview = [&] {
        RunPreview(host, folder);
        if (host.stoppingRow != std::size_t(held)) {
            throw std::runtime_error("the preview did not stop at " + holder);
        }
    };

    DirectoryReader& reader = folder.reader();
    const double choosing = BestSeconds(1, [&] { folder.OpenDirectory(files.path()); });
    const double atOnce = BestSeconds(1, preview);
    const double reading = BestSeconds(1, [&] { reader.ReadEntries(); });
    std::size_t indexReadings = 0;
    const double indexed = BestSeconds(1, [&] { indexReadings = reader.indexReadings(); });
    const double first = BestSeconds(1, preview);
    const double unchanged = BestSeconds(kRounds, preview);
    const std::size_t previewReadings = reader.indexReadings() - indexReadings;
    int change = 0;
    const double changed = BestSeconds(kRounds, [&] {
        const std::string added = files.path() + "/.added" + std::to_string(change++);
        if (mkdir(added.c_str(), 0755) != 0) {
            FailWithErrno("mkdir " + added);
        }
        preview();
    });
    std::printf("Preview of %d names\n", count);
    std::printf("  choosing the directory             %8.3f s\n", choosing);
    std::printf("  a preview at once after it         %8.3f s   (waits for the index, read then)\n",
                atOnce);
    std::printf("  reading it again                   %8.3f s\n", reading);
    std::printf("  then the index, on the other core  %8.3f s   (its pause after the reading "
                "included)\n",
                indexed);
    std::printf("  first preview after it             %8.3f s   (target: at most %.3f s)\n", first,
                target);
    std::printf("  unchanged directory, best of %d     %8.3f s   (target: at most %.3f s)\n",
                kRounds, unchanged, target);
    std::printf("  these %d previews read the index   %8zu times\n", 1 + kRounds, previewReadings);
    std::printf("  after a change, best of %d          %8.3f s\n", kRounds, changed);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    try {
        const std::string base = argc > 1 ? argv[1] : "/dev/shm";
        PrintLoad();
        Measure(base, 100'000, 0.040);
        Measure(base, 1'000'000, 0.150);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "preview_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
