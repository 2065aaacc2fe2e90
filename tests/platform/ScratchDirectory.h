#pragma once

#include "engine/Errors.h"

#include <functional>

#include "../engine/RowName.h"

// The code of the EInOutError that action raised; 0 when it raised none.
inline int InOutErrorCode(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInOutError& error) {
        return error.code();
    }
    return 0;
}

#ifdef _WIN32
#include "ScratchDirectoryWindows.h"
#else

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../engine/RowName.h"

// Wine runs only the Windows build of these suites.
inline bool RunningUnderWine()
{
    return false;
}

// Where scratch directories go: NUMERANT_TEST_ROOT when set (scripts/test-filesystems.sh points it
// at FAT and NTFS images), else /tmp.
inline std::string ScratchRoot()
{
    const char* root = std::getenv("NUMERANT_TEST_ROOT");
    return root != nullptr && *root != '\0' ? root : "/tmp";
}

// A fresh directory under ScratchRoot() (or `base`), removed with everything in it at the end.
// Names are bytes and used unchanged. The process's current directory is put back on
// destruction, since the directory reader moves it.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& base = ScratchRoot())
        : savedDirectory_(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC))
    {
        std::string pattern = base + "/numerant-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            // Other users may pass through, for the checks run as an unprivileged user.
            ::chmod(path_.c_str(), 0711);
        }
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory()
    {
        if (savedDirectory_ >= 0) {
            [[maybe_unused]] const int back = ::fchdir(savedDirectory_);
            ::close(savedDirectory_);
        }
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }

    bool isValid() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

    // Creates the file (relative to the scratch directory) holding content.
    void writeFile(const std::string& relative, const std::string& content = "x") const
    {
        std::ofstream(*this / relative, std::ios::binary) << content;
    }
    void makeDirectory(const std::string& relative) const
    {
        std::filesystem::create_directories(*this / relative);
    }

private:
    int savedDirectory_;
    std::string path_;
};

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool Exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Runs check in a child process as the user "nobody" when the tests run as root (permissions
// bind root only through such a change) and as the current user otherwise. Returns the child's
// exit status, the value check returned; 255 when the child could not drop its rights.
inline int ExitStatusUnprivileged(const std::function<int()>& check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 && (::setresgid(Nobody, Nobody, Nobody) != 0 ||
                                 ::setresuid(Nobody, Nobody, Nobody) != 0)) {
            ::_exit(255);
        }
        ::_exit(check());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

#endif
