#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// O_PATH: the handle names the directory without the right to read it, so that a directory that
// may be entered but not listed can still be chosen (it lists empty) and one that may not be
// entered fails where it is entered, with AccessDenied.
DirectoryHandle DirectoryHandle::open(const std::string& path)
{
    DirectoryHandle handle;
    handle.fd_ = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle.fd_ < 0) {
        const int error = errno;
        throw EInOutError(error == ENOENT ? MissingDirectoryCode(path) : ErrorCodeFromErrno(error));
    }
    return handle;
}

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
{
}

DirectoryHandle& DirectoryHandle::operator=(DirectoryHandle&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DirectoryHandle::~DirectoryHandle()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool DirectoryHandle::isOpen() const noexcept
{
    return fd_ >= 0;
}

bool DirectoryHandle::sameDirectoryAs(const DirectoryHandle& other) const
{
    struct stat mine {};
    struct stat theirs {};
    return ::fstat(fd_, &mine) == 0 && ::fstat(other.fd_, &theirs) == 0 &&
           mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}
