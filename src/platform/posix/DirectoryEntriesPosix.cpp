#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileIdentity IdentityFrom(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

} // namespace

FileIdentity DirectoryIdentity(const DirectoryHandle& directory)
{
    struct stat status {};
    return ::fstat(directory.fd(), &status) == 0 ? IdentityFrom(status) : FileIdentity{};
}

std::optional<FileIdentity> FileIdentityAt(const DirectoryHandle& directory,
                                           const std::string& name)
{
    struct stat status {};
    if (name.empty() ||
        ::fstatat(directory.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return IdentityFrom(status);
}

// fsync refuses the handle's O_PATH descriptor; one opened for reading through it names the very
// same directory.
int SyncDirectory(const DirectoryHandle& directory)
{
    const int readFd = ::openat(directory.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readFd < 0) {
        return ErrorCodeFromErrno(errno);
    }
    const int code = ::fsync(readFd) == 0 ? 0 : ErrorCodeFromErrno(errno);
    ::close(readFd);
    return code;
}

DirectoryIndex IndexDirectory(const DirectoryHandle& directory)
{
    DirectoryIndex index;
    ForEachEntry(directory.fd(), [&](int, const dirent& entry) {
        const char* name = entry.d_name;
        if (name[0] != '.' || (name[1] != '\0' && (name[1] != '.' || name[2] != '\0'))) {
            index.add(name);
        }
    });
    index.seal();
    return index;
}
