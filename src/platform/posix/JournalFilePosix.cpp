#include "platform/JournalFile.h"
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <utility>

int JournalFile::create(const std::filesystem::path& path)
{
    close();
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    return fd_ < 0 ? ErrorCodeFromErrno(errno) : 0;
}

int JournalFile::openForAppend(const std::filesystem::path& path)
{
    close();
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return fd_ < 0 ? ErrorCodeFromErrno(errno) : 0;
}

bool JournalFile::isOpen() const noexcept
{
    return fd_ >= 0;
}

int JournalFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrorCodeFromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A new file's name is only durable once its directory is flushed as well.
int JournalFile::sync(const std::filesystem::path& directory)
{
    if (::fdatasync(fd_) != 0) {
        return ErrorCodeFromErrno(errno);
    }
    const int directoryFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd < 0) {
        return ErrorCodeFromErrno(errno);
    }
    const int code = ::fsync(directoryFd) == 0 ? 0 : ErrorCodeFromErrno(errno);
    ::close(directoryFd);
    return code;
}

void JournalFile::close() noexcept
{
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
}

std::filesystem::path JournalDirectory()
{
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome != nullptr && stateHome[0] == '/') {
        return std::filesystem::path(stateHome) / "numerant";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : "/";
    }
    return std::filesystem::path(home) / ".local" / "state" / "numerant";
}

int SystemErrorCode(const std::error_code& error)
{
    return ErrorCodeFromErrno(error.value());
}
