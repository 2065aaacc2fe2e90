#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"

#include <algorithm>
#include <cstdint>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>

ListingFacts ListingFactsOf(const DirectoryHandle& directory)
{
    struct statfs information {};
    struct stat status {};
    if (::fstatfs(directory.fd(), &information) != 0 || ::fstat(directory.fd(), &status) != 0) {
        return {};
    }
    const auto type = static_cast<unsigned long>(information.f_type);
    ListingFacts facts;
    facts.device = static_cast<std::uint64_t>(status.st_dev);
    // The inode that readdir gives is the one that stat gives on the local file systems named
    // here. Not on overlay file systems (whose entries may report a lower layer's inode), FUSE
    // (whose daemon chooses freely), network file systems or any other not known here.
    switch (type) {
    case EXT4_SUPER_MAGIC: // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
        facts.inodesAreIdentities = true;
        break;
    default:
        break;
    }
    // A directory keeps the size it grew to after its entries are gone: one that once held tens
    // of millions of names must not ask for gigabytes of address space to list a few.
    constexpr std::size_t MostNames = std::size_t{1} << 22;
    constexpr std::size_t MostBytes = std::size_t{1} << 27;
    const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    if (type == EXT4_SUPER_MAGIC) {
        facts.names = std::min(size / 12, MostNames);
        facts.bytes = std::min(size, MostBytes);
    } else if (type == TMPFS_MAGIC) {
        // Names are not counted in the size here: twice an entry's share is room for most.
        facts.names = std::min(size / 20, MostNames);
        facts.bytes = std::min(2 * size, MostBytes);
    }
    return facts;
}
