/*
 * Picks, from the file system type found once at construction, one way of reading a file's DOS
 * attributes, then uses it for each name asked about. Every way ends in one 32-bit value tested
 * against the same two bits, and a failed read answers false, so the file stays listed. The choice
 * can change later: a FUSE refusal resets it to None, after which asked() is false.
 */
#include "platform/posix/DosAttributes.h"
#include "platform/posix/FileSystemTypesLinux.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t Hidden = ATTR_HIDDEN;
constexpr std::uint32_t System = ATTR_SYS;

} // namespace

// exFAT carries the attributes too, but neither its kernel driver nor its FUSE one shows them:
// there the listing cannot leave hidden files out, and asks nothing.
DosAttributes::DosAttributes(int dirFd) : dirFd_(dirFd)
{
    struct statfs fileSystem {};
    // On failure source_ keeps its initial None, so the listing goes on without attributes.
    if (::fstatfs(dirFd, &fileSystem) != 0) {
        return;
    }
    switch (static_cast<unsigned long>(fileSystem.f_type)) {
    case MSDOS_SUPER_MAGIC:
        source_ = Source::FatIoctl;
        break;
    case FUSE_SUPER_MAGIC:
        source_ = Source::NtfsAttribBigEndian;
        break;
    case Ntfs3Magic:
        source_ = Source::DosAttribByte;
        break;
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
        source_ = Source::CifsAttrib;
        break;
    default:
        return;
    }
    prefix_ = "/proc/self/fd/" + std::to_string(dirFd) + "/";
}

bool DosAttributes::hiddenOrSystem(const char* name)
{
    std::uint32_t attributes = 0;
    switch (source_) {
    case Source::None:
        return false;
    case Source::FatIoctl: {
        // Follows a symlink, so the target's marks count. O_NONBLOCK keeps the open from hanging
        // if the name now holds a FIFO.
        const int fd = ::openat(dirFd_, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        const bool read = ::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
        ::close(fd);
        if (!read) {
            return false;
        }
        break;
    }
    case Source::NtfsAttribBigEndian: {
        unsigned char bytes[4] = {};
        // A failure's -1 converts to a huge unsigned value here, so it too differs from 4.
        if (::getxattr((prefix_ + name).c_str(), "system.ntfs_attrib_be", bytes, sizeof bytes) !=
            sizeof bytes) {
            // Not ntfs-3g: this FUSE file system has no such attributes.
            if (errno != ENOENT) {
                // ENOENT is excepted because one vanished file says nothing about the rest.
                source_ = Source::None;
            }
            return false;
        }
        // Bytes 0, 0, 0, 2 give 2, the hidden bit, whatever the host's byte order.
        attributes = std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
                     std::uint32_t(bytes[2]) << 8 | bytes[3];
        break;
    }
    case Source::DosAttribByte: {
        unsigned char byte = 0;
        if (::getxattr((prefix_ + name).c_str(), "system.dos_attrib", &byte, 1) != 1) {
            return false;
        }
        attributes = byte;
        break;
    }
    case Source::CifsAttrib:
        if (::getxattr((prefix_ + name).c_str(), "user.cifs.dosattrib", &attributes,
                       sizeof attributes) != sizeof attributes) {
            return false;
        }
        break;
    }
    // Either bit suffices: 0x22 & 0x06 is 2, so true; 0x21 & 0x06 is 0, so false.
    return (attributes & (Hidden | System)) != 0;
}
