#include "platform/JournalFile.h"
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Opens path with flags when it names a regular file, into fd and status: never through a
// symbolic link, and never waiting on a FIFO or a device (O_NONBLOCK, which a regular file
// ignores). 0 or the code.
int OpenRegularFile(const std::filesystem::path& path, int flags, int& fd, struct stat& status)
{
    fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ELOOP: the name is a symbolic link, which O_NOFOLLOW refuses.
        return errno == ELOOP ? JournalFile::kNotRegularFile : ErrorCodeFromErrno(errno);
    }
    int code = 0;
    if (::fstat(fd, &status) != 0) {
        code = ErrorCodeFromErrno(errno);
    } else if (!S_ISREG(status.st_mode)) {
        code = JournalFile::kNotRegularFile;
    }
    if (code != 0) {
        ::close(std::exchange(fd, -1));
    }
    return code;
}

// The length of the file fd up to and with its last line break (0 without one), reading
// backwards from its end of size bytes; -1 with errno set when it cannot be read.
off_t LengthOfWholeLines(int fd, off_t size)
{
    char buffer[4096];
    for (off_t end = size; end > 0;) {
        const off_t start = end > off_t{sizeof buffer} ? end - off_t{sizeof buffer} : 0;
        const ssize_t got = ::pread(fd, buffer, static_cast<std::size_t>(end - start), start);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        for (ssize_t i = got; i-- > 0;) {
            if (buffer[i] == '\n') {
                return start + i + 1;
            }
        }
        end = start;
    }
    return 0;
}

} // namespace

int JournalFile::create(const std::filesystem::path& path)
{
    close();
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    return fd_ < 0 ? ErrorCodeFromErrno(errno) : 0;
}

int JournalFile::openForAppend(const std::filesystem::path& path)
{
    close();
    int fd = -1;
    struct stat status {};
    if (const int code = OpenRegularFile(path, O_RDWR | O_APPEND, fd, status); code != 0) {
        return code;
    }
    const off_t length = LengthOfWholeLines(fd, status.st_size);
    if (length < 0 || (length < status.st_size && ::ftruncate(fd, length) != 0)) {
        const int code = ErrorCodeFromErrno(errno);
        ::close(fd);
        return code;
    }
    fd_ = fd;
    return 0;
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

int JournalFile::flush()
{
    return ::fdatasync(fd_) == 0 ? 0 : ErrorCodeFromErrno(errno);
}

// A name is only durable once its directory is flushed as well.
int JournalFile::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const int directoryFd = ::open(from.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd < 0) {
        return ErrorCodeFromErrno(errno);
    }
    int code = MoveNoReplaceAt(directoryFd, from.filename().c_str(), to.filename().c_str(),
                               SystemFileSystemCalls());
    if (code == 0 && ::fsync(directoryFd) != 0) {
        code = ErrorCodeFromErrno(errno);
    }
    ::close(directoryFd);
    return code;
}

bool JournalFile::isAt(const std::filesystem::path& path) const
{
    struct stat open {};
    struct stat there {};
    return fd_ >= 0 && ::fstat(fd_, &open) == 0 && ::lstat(path.c_str(), &there) == 0 &&
           open.st_dev == there.st_dev && open.st_ino == there.st_ino;
}

void JournalFile::close() noexcept
{
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
}

// flock rather than a record lock: it belongs to the open file, so that two holders in one process
// exclude each other as two processes do, and closing another descriptor of the file keeps it.
// Read-only is enough for flock, so that a store that cannot be written still locks where the
// file exists; a missing file is made, exclusively, and a name that holds anything but a regular
// file is never followed, replaced or removed.
int FileLock::acquire(const std::filesystem::path& path)
{
    release();
    constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = -1;
    while (fd < 0) {
        fd = ::open(path.c_str(), kFlags);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
        }
        // EEXIST: another made it between the two opens; EINTR: opened again.
        if (fd < 0 && errno != EEXIST && errno != EINTR) {
            return errno == ELOOP ? JournalFile::kNotRegularFile : ErrorCodeFromErrno(errno);
        }
    }
    struct stat status {};
    int code = 0;
    if (::fstat(fd, &status) != 0) {
        code = ErrorCodeFromErrno(errno);
    } else if (!S_ISREG(status.st_mode)) {
        code = JournalFile::kNotRegularFile;
    } else {
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EINTR) {
                code = errno == EWOULDBLOCK ? kHeld : ErrorCodeFromErrno(errno);
                break;
            }
        }
    }
    if (code != 0) {
        ::close(fd);
        return code;
    }
    fd_ = fd;
    return 0;
}

void FileLock::release() noexcept
{
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
}

int ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes, std::string& text)
{
    int fd = -1;
    struct stat status {};
    if (const int code = OpenRegularFile(path, O_RDONLY, fd, status); code != 0) {
        return code;
    }
    int code = 0;
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        code = JournalFile::kTooLarge;
    } else {
        text.clear();
        text.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[65536];
        // Up to the end as it is now: a file that has grown past maxBytes meanwhile is too large.
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                code = got < 0 ? ErrorCodeFromErrno(errno) : 0;
                break;
            }
            if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
                code = JournalFile::kTooLarge;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return code;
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
