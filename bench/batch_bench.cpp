// Renames 100,000 files with the engine's batch and the real mover, and on identical directories
// with a plain loop of renameat2 calls (what the file system allows at best) and with
// file-rename (Perl). Once on tmpfs and once on disk; prints the times and their ratios.
//
//   batch_bench [disk directory] [tmpfs directory]
//
// The disk directory defaults to the one holding this program (a build tree), the tmpfs one to
// /dev/shm. Every directory made here is removed again, whatever happens.

#include "engine/BatchRename.h"
#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <stdexcept>
#include <string>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kFiles = 100000;
constexpr int kRounds = 3;

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::string> Names(const char* format)
{
    std::vector<std::string> names;
    names.reserve(kFiles);
    char buffer[32];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(buffer, sizeof buffer, format, i);
        names.emplace_back(buffer);
    }
    return names;
}

const std::vector<std::string> kOldNames = Names("f%06d.jpg");
const std::vector<std::string> kNewNames = Names("p%06d.jpg");

// A fresh directory filled with the old names, removed when this goes.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& parent)
    {
        std::string pattern = parent + "/batch_bench.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            Fail("mkdtemp in " + parent);
        }
        path_ = pattern;
        for (const std::string& name : kOldNames) {
            const std::string file = path_ + "/" + name;
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) {
                Fail("create " + file);
            }
            ::close(fd);
        }
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

    // Throws unless every file now bears its new name.
    void expectRenamed(const char* how) const
    {
        for (const std::string& name : {kNewNames.front(), kNewNames.back()}) {
            if (::access((path_ + "/" + name).c_str(), F_OK) != 0) {
                Fail(std::string(how) + " left no " + name);
            }
        }
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            count += entry.path().filename().string().starts_with('p') ? 1 : 0;
        }
        if (count != kFiles) {
            throw std::runtime_error(std::string(how) + " renamed " + std::to_string(count) +
                                     " files");
        }
    }

    // Writes the new files' metadata out, so that one run does not pay for another's.
    void flush() const
    {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            ::syncfs(fd);
            ::close(fd);
        }
    }

private:
    std::string path_;
};

// The least a host can be: no window, the moves through the real mover.
class BenchHost : public EngineHost {
public:
    explicit BenchHost(const std::string& directory)
        : directory_(DirectoryHandle::open(directory)), filter_(ExtensionFilter::allFiles())
    {
    }

    std::string PrefixText() override { return "p"; }
    std::string StartText() override { return "0"; }
    std::string DigitsText() override { return "6"; }
    const std::vector<std::string>& InputList() override { return kOldNames; }
    const ExtensionFilter& Filter() override { return filter_; }
    void ShowWarning(const std::string&, const std::string&) override {}
    void FlashHighlight(Highlight) override {}
    void SetSettingsEnabled(bool) override {}
    void ResetProgress(int) override {}
    void SetProgressPosition(int) override {}
    void ProcessPendingEvents() override {}
    void ClearOutputList() override {}
    void AddOutputName(const std::string&) override {}
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        return RenameNoReplace(directory_, sourceName, targetName);
    }
    void RefreshListing() override {}

private:
    DirectoryHandle directory_;
    ExtensionFilter filter_;
};

double TimeEngine(const ScratchDirectory& directory)
{
    BenchHost host(directory.path());
    const auto start = Clock::now();
    RunRename(host);
    const double seconds = SecondsSince(start);
    directory.expectRenamed("the engine");
    return seconds;
}

double TimePlainLoop(const ScratchDirectory& directory)
{
    const int fd = ::open(directory.path().c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        Fail("open " + directory.path());
    }
    const auto start = Clock::now();
    for (int i = 0; i < kFiles; ++i) {
        if (::renameat2(fd, kOldNames[i].c_str(), fd, kNewNames[i].c_str(), RENAME_NOREPLACE) !=
            0) {
            Fail("renameat2 " + kOldNames[i]);
        }
    }
    const double seconds = SecondsSince(start);
    ::close(fd);
    directory.expectRenamed("the plain loop");
    return seconds;
}

// file-rename reads the names from its standard input, in the same order as the engine's list,
// and numbers them with a Perl counter; no shell is involved.
double TimeFileRename(const ScratchDirectory& directory)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        Fail("pipe");
    }
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        Fail("fork");
    }
    if (child == 0) {
        ::close(pipeEnds[1]);
        if (::dup2(pipeEnds[0], STDIN_FILENO) < 0 || ::chdir(directory.path().c_str()) != 0) {
            ::_exit(127);
        }
        ::execlp("file-rename", "file-rename", "-0", R"(our $i; s/^f\d+/sprintf("p%06d", $i++)/e)",
                 static_cast<char*>(nullptr));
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
            Fail("write to file-rename");
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(pipeEnds[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const double seconds = SecondsSince(start);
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
    double plain = 1e9;
    double engine = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const ScratchDirectory forPlain(parent);
        const ScratchDirectory forEngine(parent);
        forPlain.flush();
        // Alternate which goes first, so that neither always meets a warmer cache.
        if (round % 2 == 0) {
            plain = std::min(plain, TimePlainLoop(forPlain));
            engine = std::min(engine, TimeEngine(forEngine));
        } else {
            engine = std::min(engine, TimeEngine(forEngine));
            plain = std::min(plain, TimePlainLoop(forPlain));
        }
    }
    const ScratchDirectory forPerl(parent);
    forPerl.flush();
    const double perl = TimeFileRename(forPerl);

    const auto line = [](const char* what, double seconds) {
        std::printf("  %-26s %8.3f s  %6.2f us/file\n", what, seconds, seconds * 1e6 / kFiles);
    };
    line("plain renameat2 loop", plain);
    line("engine RunRename", engine);
    line("file-rename (Perl)", perl);
    std::printf("  engine / plain loop      %8.2f x   (target: at most 1.20 x)\n", engine / plain);
    std::printf("  file-rename / engine     %8.2f x\n", perl / engine);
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
