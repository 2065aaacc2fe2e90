#pragma once

#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "engine/NameList.h"
#include "platform/qt/ListedFolder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

// The figures of a loaded machine are not comparable with others: say how loaded it was.
inline void PrintLoad()
{
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3) {
        std::printf("load average %.2f %.2f %.2f on %ld processors\n", load[0], load[1], load[2],
                    sysconf(_SC_NPROCESSORS_ONLN));
    }
}

// Seconds that action takes, the best of `runs` runs.
inline double BestSeconds(int runs, const std::function<void()>& action)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        action();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Runs the program (searched in PATH) with the arguments as given, no shell between, with the
// extra environment entries added, standard input from `input` and output to /dev/null. Returns
// its exit status, -1 when it could not run.
inline int RunProgram(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& extraEnvironment,
                      const std::string& input = "/dev/null")
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : extraEnvironment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    for (char** entry = environ; *entry != nullptr; ++entry) {
        envp.push_back(*entry);
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Throws the failure of the last system call, errno's text after what.
[[noreturn]] inline void FailWithErrno(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The names that format gives the numbers first, first + 1, ... (count of them).
inline std::vector<std::string> NumberedNames(const char* format, int first, int count)
{
    std::vector<std::string> names;
    names.reserve(std::size_t(count));
    char name[64];
    for (int i = first; i < first + count; ++i) {
        std::snprintf(name, sizeof name, format, i);
        names.emplace_back(name);
    }
    return names;
}

// Whether directory holds every one of names (so that a contender really did the whole job).
inline bool AllPresent(const std::string& directory, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (access((directory + "/" + name).c_str(), F_OK) != 0) {
            return false;
        }
    }
    return true;
}

// Throws unless directory holds every one of newNames; who is named in the message.
inline void ExpectRenamed(const std::string& directory, const std::vector<std::string>& newNames,
                          const std::string& who)
{
    if (!AllPresent(directory, newNames)) {
        throw std::runtime_error(who + " did not rename every file");
    }
}

// A fresh directory under base, removed with its content at the end. Failures throw, so that
// the directories made before are removed too.
class BenchDirectory {
public:
    BenchDirectory(const std::string& base, const char* tag)
    {
        std::string pattern = base + "/numerant-" + tag + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            FailWithErrno("mkdtemp " + pattern);
        }
        path_ = pattern;
    }
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;
    ~BenchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

    // Creates an empty file of each name.
    void fill(const std::vector<std::string>& names) const
    {
        const int dir = open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        for (const std::string& name : names) {
            const int file =
                openat(dir, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
            if (file < 0) {
                close(dir);
                FailWithErrno("create " + path_ + "/" + name);
            }
            close(file);
        }
        close(dir);
    }

private:
    std::string path_;
};

// Empty files of the given names in a fresh directory under base, for the directory reader.
class ScratchFiles {
public:
    ScratchFiles(const std::string& base, const char* tag, const std::vector<std::string>& names)
        : directory_(base, tag)
    {
        directory_.fill(names);
    }
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;

    const std::string& path() const { return directory_.path(); }

private:
    BenchDirectory directory_;
};

// The window side of the engine without a window, for timing the batch: all files, prefix p,
// numbers from 0 in six places, nothing shown. A subclass gives the input list and what reading
// the listing again does; the files are a ListedFolder's, as the window's are.
class WindowFreeHostBase : public EngineHost {
public:
    std::string PrefixText() override { return "p"; }
    std::string StartText() override { return "0"; }
    std::string DigitsText() override { return "6"; }
    const ExtensionFilter& Filter() override { return filter_; }
    void ShowWarning(const UserText&, const UserText&) override {}
    void ShowInformation(const UserText&, const UserText&) override {}
    void FlashHighlight(Highlight) override {}
    void SetSettingsEnabled(bool) override {}
    void ResetProgress(int) override {}
    void SetProgressPosition(int) override {}
    void ProcessPendingEvents() override {}
    bool StopRequested() override { return false; }
    void ShowStopped(Batch, std::size_t) override {}
    void ClearOutputList() override {}
    void AddOutputName(const std::string&) override {}
    void MarkStoppingRow(std::size_t, const std::string&) override {}
    void MarkRefusedRow(std::size_t, const UserText&) override {}

private:
    ExtensionFilter filter_ = ExtensionFilter::allFiles();
};

// The preview's host without a window: the folder's listing as the input list, numbers in
// digits places, the names shown nowhere, the stopping row kept.
class PreviewHost : public WindowFreeHostBase {
public:
    PreviewHost(ListedFolder& folder, int digits) : folder_(folder), digits_(digits) {}

    std::string DigitsText() override { return std::to_string(digits_); }
    const NameList& InputList() override { return folder_.reader().entries(); }
    void RefreshListing() override { folder_.reader().ReadEntries(); }
    void ClearOutputList() override { stoppingRow.reset(); }
    void MarkStoppingRow(std::size_t row, const std::string&) override { stoppingRow = row; }
    void MarkRefusedRow(std::size_t row, const UserText&) override { stoppingRow = row; }

    std::optional<std::size_t> stoppingRow;

private:
    ListedFolder& folder_;
    int digits_;
};
