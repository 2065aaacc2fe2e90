#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"
#include "platform/posix/FileSystemTypesLinux.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>

namespace {

// Linux stamps a change with the tick of the coarse real-time clock that it happens in (since
// 6.13, on some file systems, with a finer time where the last one has been looked at, which
// also tells the next change from it), cut to what the file system keeps: nanoseconds, or whole
// seconds on ext4 with small inodes, whose times then end in .000000000. Any change after the
// stat is stamped with a tick at least `tick`, read before it: the change time is settled when
// such a tick is past it, even after being cut to a second.
EntriesStamp StampOf(const struct stat& status, const timespec& tick)
{
    const timespec& change = status.st_ctim;
    const bool settled = change.tv_nsec == 0
                             ? tick.tv_sec > change.tv_sec
                             : tick.tv_sec > change.tv_sec ||
                                   (tick.tv_sec == change.tv_sec && tick.tv_nsec > change.tv_nsec);
    return {{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
            static_cast<std::int64_t>(change.tv_sec),
            static_cast<std::int64_t>(change.tv_nsec),
            settled};
}

} // namespace

ListingFacts ListingFactsOf(const DirectoryHandle& directory)
{
    timespec tick{};
    struct statfs information {};
    struct stat status {};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &tick) != 0 ||
        ::fstatfs(directory.fd(), &information) != 0 || ::fstat(directory.fd(), &status) != 0) {
        return {};
    }
    const auto type = static_cast<unsigned long>(information.f_type);
    ListingFacts facts;
    facts.device = static_cast<std::uint64_t>(status.st_dev);
    // The inode that readdir gives is the one that stat gives on the local file systems named
    // here, and their directories' change times are the kernel's own, kept to the nanosecond
    // (ext4's small inodes aside). Not on overlay file systems (whose entries may report a lower
    // layer's inode), FUSE (whose daemon chooses both freely), network file systems (whose times
    // are the server's, cached, and may not show another client's change yet) or any other not
    // known here.
    if (IsKernelLocalFileSystem(type)) {
        facts.inodesAreIdentities = true;
        facts.entriesStamp = StampOf(status, tick);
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
