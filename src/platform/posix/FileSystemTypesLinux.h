#pragma once

#include <linux/magic.h>

// Magic numbers that not every version of linux/magic.h has: the old NTFS driver's, and the
// kernel's ntfs3 driver's.
constexpr unsigned long NtfsMagic = 0x5346544e;
constexpr unsigned long Ntfs3Magic = 0x7366746e;

// Whether a file system of this statfs type is a local one that the kernel keeps itself: its
// inodes and change times are the kernel's own, and it makes a no-replace rename itself. Not
// overlay file systems, FUSE, network file systems or any other not known here.
inline bool IsKernelLocalFileSystem(unsigned long type)
{
    switch (type) {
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
