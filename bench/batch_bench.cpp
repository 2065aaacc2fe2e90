// Renames 200,000 files with the engine's batch and the real mover, and on identical directories
// with a plain loop of renameat2 calls (what the file system allows at best) and with
// file-rename (Perl). Once on tmpfs and once on disk; prints the times and their ratios, the
// share of the batch that its journal takes (all the work before the first move, journals kept
// beside the files), the engine's undo of its batch against the batch (the directory's index
// read by the undo, and kept from before as in the window) and against the same batch renamed
// again after the undo, and what a stat of every file would cost instead of the inodes that the
// listing gives. The undo always meets a directory renamed before, which on tmpfs costs the file
// system more than a fresh one: the plain loop's second pass over its directory shows how much.
//
//   batch_bench [disk directory] [tmpfs directory]
//
// The disk directory defaults to the one holding this program (a build tree), the tmpfs one to
// /dev/shm. Every directory made here is removed again, whatever happens.

#include "engine/BatchRename.h"
#include "engine/UndoRename.h"
#include "platform/qt/ListedFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BenchSupport.h"

namespace {

constexpr int kFiles = 200000;
constexpr int kRounds = 4;

const std::vector<std::string> kOldNames = NumberedNames("f%06d.jpg", 0, kFiles);
const std::vector<std::string> kNewNames = NumberedNames("p%06d.jpg", 0, kFiles);

// A fresh directory filled with the old names, removed when this goes.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& parent) : directory_(parent, "batch")
    {
        directory_.fill(kOldNames);
    }

    const std::string& path() const { return directory_.path(); }

    // Throws unless every file now bears its new name.
    void expectRenamed(const char* how) const { ExpectRenamed(path(), kNewNames, how); }

    // Writes the new files' metadata out, so that one run does not pay for another's.
    void flush() const
    {
        const int fd = ::open(path().c_str(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            ::syncfs(fd);
            ::close(fd);
        }
    }

private:
    BenchDirectory directory_;
};

// The least a host can be: the folder's listing (read when the folder is made, as the window's
// is before a batch) as the input list, nothing shown.
class BenchHost : public WindowFreeHostBase {
public:
    explicit BenchHost(ListedFolder& folder) : folder_(folder) {}

    const NameList& InputList() override { return folder_.reader().entries(); }
    void RefreshListing() override {}

private:
    ListedFolder& folder_;
};

// The window's kind of folder with the journals in a directory beside the files. It notes when
// the first move begins: everything before it is the journal's work (the settings are a few
// fields).
class BenchFolder : public ListedFolder {
public:
    BenchFolder(const std::string& directory, const std::string& journals) : ListedFolder(journals)
    {
        OpenDirectory(directory);
    }

    std::chrono::steady_clock::time_point firstMove;

    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        if (firstMove == std::chrono::steady_clock::time_point()) {
            firstMove = std::chrono::steady_clock::now();
        }
        return ListedFolder::RenameOnDisk(sourceName, targetName);
    }
};

// The whole batch, the part of it spent before the first move (the journal's), its undo: with
// the index of the directory's entries read by the undo, as a command's undo reads it, and with
// the index kept from before, as the window's undo finds it, read in the background after the
// listing that follows the rename; and the batch run again once undone.
struct EngineTimes {
    double whole = 1e9;
    double journal = 1e9;
    double undo = 1e9;
    double undoIndexKept = 1e9;
    double again = 1e9;
};

EngineTimes TimeEngine(const ScratchDirectory& directory, const std::string& journals,
                       bool keepIndex)
{
    BenchFolder folder(directory.path(), journals);
    BenchHost host(folder);
    if (host.InputList() != NameList(kOldNames)) {
        throw std::runtime_error("the listing is not the old names in order");
    }
    const auto start = std::chrono::steady_clock::now();
    RunRename(host, folder);
    const auto end = std::chrono::steady_clock::now();
    directory.expectRenamed("the engine");
    if (keepIndex) {
        // The index is kept once the directory's change time lies a clock tick in the past.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        folder.IndexListedDirectory();
    }
    const auto undoStart = std::chrono::steady_clock::now();
    RunUndo(host, folder);
    const auto undone = std::chrono::steady_clock::now();
    if (!AllPresent(directory.path(), kOldNames)) {
        throw std::runtime_error("the undo did not give every file its old name back");
    }
    const double undo = std::chrono::duration<double>(undone - undoStart).count();
    const double again = BestSeconds(1, [&] { RunRename(host, folder); });
    directory.expectRenamed("the engine, again");
    return {std::chrono::duration<double>(end - start).count(),
            std::chrono::duration<double>(folder.firstMove - start).count(), keepIndex ? 1e9 : undo,
            keepIndex ? undo : 1e9, again};
}

// What taking every file's identity by a stat of its name would cost instead of the inode that
// the directory's reading gives with each name.
double TimeStatEveryFile(const ScratchDirectory& directory)
{
    const int fd = ::open(directory.path().c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        FailWithErrno("open " + directory.path());
    }
    const double seconds = BestSeconds(1, [&] {
        struct stat status {};
        for (const std::string& name : kOldNames) {
            if (::fstatat(fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                FailWithErrno("fstatat " + name);
            }
        }
    });
    ::close(fd);
    return seconds;
}

// The plain loop's pass over a fresh directory, and its second pass back over the same one, in
// the undo's order.
struct PlainTimes {
    double first = 1e9;
    double back = 1e9;
};

PlainTimes TimePlainLoop(const ScratchDirectory& directory)
{
    const int fd = ::open(directory.path().c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        FailWithErrno("open " + directory.path());
    }
    const auto move = [fd](const std::string& from, const std::string& to) {
        if (::renameat2(fd, from.c_str(), fd, to.c_str(), RENAME_NOREPLACE) != 0) {
            FailWithErrno("renameat2 " + from);
        }
    };
    PlainTimes times;
    times.first = BestSeconds(1, [&] {
        for (int i = 0; i < kFiles; ++i) {
            move(kOldNames[i], kNewNames[i]);
        }
    });
    directory.expectRenamed("the plain loop");
    times.back = BestSeconds(1, [&] {
        for (int i = kFiles; i-- > 0;) {
            move(kNewNames[i], kOldNames[i]);
        }
    });
    ::close(fd);
    return times;
}

// file-rename reads the names from its standard input, in the same order as the engine's list,
// and numbers them with a Perl counter; no shell is involved.
double TimeFileRename(const ScratchDirectory& directory)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        FailWithErrno("pipe");
    }
    int status = 0;
    const double seconds = BestSeconds(1, [&] {
        const pid_t child = ::fork();
        if (child < 0) {
            FailWithErrno("fork");
        }
        if (child == 0) {
            ::close(pipeEnds[1]);
            if (::dup2(pipeEnds[0], STDIN_FILENO) < 0 || ::chdir(directory.path().c_str()) != 0) {
                ::_exit(127);
            }
            ::execlp("file-rename", "file-rename", "-0",
                     R"(our $i; s/^f\d+/sprintf("p%06d", $i++)/e)", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[0]);
        std::string input;
        for (const std::string& name : kOldNames) {
            input += name;
            input += '\0';
        }
        for (std::size_t written = 0; written < input.size();) {
            const ssize_t n = ::write(pipeEnds[1], input.data() + written, input.size() - written);
            if (n < 0) {
                ::close(pipeEnds[1]);
                FailWithErrno("write to file-rename");
            }
            written += static_cast<std::size_t>(n);
        }
        ::close(pipeEnds[1]);
        ::waitpid(child, &status, 0);
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("file-rename failed (is the package rename installed?)");
    }
    directory.expectRenamed("file-rename");
    return seconds;
}

bool IsTmpfs(const std::string& path)
{
    struct statfs info {};
    return ::statfs(path.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC;
}

void Measure(const std::string& parent)
{
    std::printf("\n%s (%s)\n", parent.c_str(), IsTmpfs(parent) ? "tmpfs" : "not tmpfs");
    const BenchDirectory journals(parent, "journals");
    PlainTimes plain;
    EngineTimes engine;
    double statEveryFile = 1e9;
    int engineRuns = 0;
    const auto timeEngine = [&](const ScratchDirectory& directory) {
        const EngineTimes times = TimeEngine(directory, journals.path(), engineRuns++ % 2 == 1);
        if (times.whole < engine.whole) {
            engine.whole = times.whole;
            engine.journal = times.journal;
        }
        engine.undo = std::min(engine.undo, times.undo);
        engine.undoIndexKept = std::min(engine.undoIndexKept, times.undoIndexKept);
        engine.again = std::min(engine.again, times.again);
    };
    const auto timePlain = [&](const ScratchDirectory& directory) {
        const PlainTimes times = TimePlainLoop(directory);
        plain.first = std::min(plain.first, times.first);
        plain.back = std::min(plain.back, times.back);
    };
    for (int round = 0; round < kRounds; ++round) {
        const ScratchDirectory forPlain(parent);
        const ScratchDirectory forEngine(parent);
        forPlain.flush();
        statEveryFile = std::min(statEveryFile, TimeStatEveryFile(forPlain));
        // Alternate which goes first, so that neither always meets a warmer cache.
        if (round % 2 == 0) {
            timePlain(forPlain);
            timeEngine(forEngine);
        } else {
            timeEngine(forEngine);
            timePlain(forPlain);
        }
    }
    const ScratchDirectory forPerl(parent);
    forPerl.flush();
    const double perl = TimeFileRename(forPerl);

    const auto line = [](const char* what, double seconds) {
        std::printf("  %-26s %8.3f s  %6.2f us/file\n", what, seconds, seconds * 1e6 / kFiles);
    };
    line("plain renameat2 loop", plain.first);
    line("  back again", plain.back);
    line("engine RunRename", engine.whole);
    line("  of it the journal", engine.journal);
    line("engine RunUndo", engine.undo);
    line("  with the index kept", engine.undoIndexKept);
    line("engine RunRename again", engine.again);
    line("a stat of every file", statEveryFile);
    line("file-rename (Perl)", perl);
    const double moves = engine.whole - engine.journal;
    std::printf("  engine / plain loop      %8.2f x   (target: at most 1.20 x)\n",
                engine.whole / plain.first);
    std::printf("  journal / the moves      %8.1f %%   (target: at most 5 %%)\n",
                100 * engine.journal / moves);
    std::printf("  a stat per file / moves  %8.1f %%   (the identities the journal does not "
                "stat for)\n",
                100 * statEveryFile / moves);
    std::printf("  plain loop back / first  %8.2f x   (a directory renamed before)\n",
                plain.back / plain.first);
    std::printf("  undo / rename            %8.2f x\n", engine.undo / engine.whole);
    std::printf("    with the index kept    %8.2f x\n", engine.undoIndexKept / engine.whole);
    std::printf("  undo / rename again      %8.2f x   (target: at most 1.20 x)\n",
                engine.undo / engine.again);
    std::printf("    with the index kept    %8.2f x\n", engine.undoIndexKept / engine.again);
    std::printf("  file-rename / engine     %8.2f x\n", perl / engine.whole);
}

std::string OwnDirectory()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string disk = argc > 1 ? argv[1] : OwnDirectory();
    const std::string tmpfs = argc > 2 ? argv[2] : "/dev/shm";
    std::printf("Batch rename of %d files; plain loop and engine best of %d rounds\n", kFiles,
                kRounds);
    try {
        Measure(tmpfs);
        Measure(disk);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "batch_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
