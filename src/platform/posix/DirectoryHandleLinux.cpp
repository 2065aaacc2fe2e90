#include "engine/DirectoryIndex.h"
#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <utility>

namespace {

// The fingerprint of path on the file system of the directory fd, where that file system's
// identities do not last; 0 where they do, and where it cannot be told.
std::uint64_t PlaceFingerprint(int fd, const std::string& path)
{
    struct statfs information {};
    if (::fstatfs(fd, &information) != 0) {
        return 0;
    }
    const auto type = static_cast<std::uint64_t>(information.f_type);
    switch (type) {
    case MSDOS_SUPER_MAGIC: // also vfat
    case EXFAT_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC:
        break;
    default:
        return 0;
    }
    std::string place = std::to_string(type);
    place += '\0';
    place += path;
    // Never 0, which says that identities last.
    return NameHash(place) | 1U;
}

} // namespace

// O_PATH: the handle names the directory without the right to read it, so that one that may not
// be read fails where it is read, with AccessDenied.
DirectoryHandle DirectoryHandle::open(const std::string& path)
{
    DirectoryHandle handle;
    handle.fd_ = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle.fd_ < 0) {
        const int error = errno;
        throw EInOutError(error == ENOENT ? MissingDirectoryCode(path) : ErrorCodeFromErrno(error));
    }
    handle.placeFingerprint_ = PlaceFingerprint(handle.fd_, path);
    return handle;
}

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      placeFingerprint_(std::exchange(other.placeFingerprint_, 0))
{
}

DirectoryHandle& DirectoryHandle::operator=(DirectoryHandle&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        placeFingerprint_ = std::exchange(other.placeFingerprint_, 0);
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
