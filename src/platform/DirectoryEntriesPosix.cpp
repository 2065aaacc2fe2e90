#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

struct CloseStream {
    void operator()(DIR* stream) const { ::closedir(stream); }
};

FileIdentity IdentityFrom(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Whether the inode that readdir gives with a name is the one stat gives, so that one reading
// of the directory tells every file's identity instead of a stat per file. So on the local file
// systems named here; not on overlay file systems (whose entries may report the inode of a lower
// layer), FUSE (whose daemon chooses freely) or network file systems, which are asked per entry.
bool EntryInodesAreTrue(int directoryFd)
{
    struct statfs information {};
    if (::fstatfs(directoryFd, &information) != 0) {
        return false;
    }
    switch (static_cast<unsigned long>(information.f_type)) {
    case EXT4_SUPER_MAGIC: // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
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

DirectoryIndex IndexDirectory(const DirectoryHandle& directory, bool withIdentities)
{
    DirectoryIndex index;
    const int readFd = ::openat(directory.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readFd < 0) {
        return index;
    }
    const std::unique_ptr<DIR, CloseStream> stream(::fdopendir(readFd));
    if (!stream) {
        ::close(readFd);
        return index;
    }
    struct stat directoryStatus {};
    const bool entryInodes =
        withIdentities && ::fstat(readFd, &directoryStatus) == 0 && EntryInodesAreTrue(readFd);
    while (const dirent* entry = ::readdir(stream.get())) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
            continue;
        }
        if (!withIdentities) {
            index.add(name);
            continue;
        }
        struct stat status {};
        if (entryInodes) {
            index.add(name, {static_cast<std::uint64_t>(directoryStatus.st_dev),
                             static_cast<std::uint64_t>(entry->d_ino)});
        } else if (::fstatat(readFd, name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            index.add(name, IdentityFrom(status));
        } else {
            index.add(name, {});
        }
    }
    index.seal();
    return index;
}
