#include "platform/CaseFold.h"
#include "platform/SystemRules.h"
#include "platform/posix/FileSystemTypesLinux.h"

#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The flag of a directory whose names ext4 and F2FS compare without letter case.
constexpr long CasefoldFlag = 0x40000000;

// A FUSE file system tells its kind only in the mount table: the type of the mount of device
// (major:minor) in /proc/self/mountinfo, "fuseblk" or "fuse.<kind>"; empty when not found.
std::string FuseTypeOf(dev_t device)
{
    std::ifstream mounts("/proc/self/mountinfo");
    const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string id, parent, numbers;
        fields >> id >> parent >> numbers;
        if (numbers != wanted) {
            continue;
        }
        // The optional fields end at " - ", then the type.
        const std::size_t dash = line.find(" - ");
        if (dash == std::string::npos) {
            return {};
        }
        std::istringstream rest(line.substr(dash + 3));
        std::string type;
        rest >> type;
        return type;
    }
    return {};
}

// Whether a FUSE file system of this type keeps names as Windows does: ntfs-3g, fusefat and
// exFAT's FUSE driver; "fuseblk" is what ntfs-3g and exfat-fuse mount a block device as.
bool FuseTakesWindowsNames(const std::string& type)
{
    return type == "fuseblk" || type == "fuse.fusefat" || type == "fuse.ntfs-3g" ||
           type == "fuse.lowntfs-3g" || type == "fuse.exfat" || type == "fuse.ntfs";
}

// Whether the directory is one whose names ext4 or F2FS compare without letter case (made with
// `chattr +F`). Asked through a descriptor opened for reading: the handle's takes no ioctl.
bool FoldsCaseByFlag(const DirectoryHandle& directory)
{
    const int readFd = ::openat(directory.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readFd < 0) {
        return false;
    }
    long flags = 0;
    const bool folds = ::ioctl(readFd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & CasefoldFlag) != 0;
    ::close(readFd);
    return folds;
}

} // namespace

// Linux takes any byte but "/" and NUL, and most file systems 255 bytes a name; FAT, exFAT and
// NTFS keep names in UTF-16 as Windows does, and their drivers refuse what Windows refuses. FAT
// and exFAT compare names without letter case, and so do ext4 and F2FS in a directory marked for
// it; ntfs-3g and the kernel's NTFS drivers tell letter case apart.
NameRules NameRulesOf(const DirectoryHandle& directory)
{
    NameRules rules;
    struct statfs fileSystem {};
    if (::fstatfs(directory.fd(), &fileSystem) != 0) {
        return rules;
    }
    bool windowsNames = false;
    bool foldsCase = false;
    switch (static_cast<unsigned long>(fileSystem.f_type)) {
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
        windowsNames = true;
        foldsCase = true;
        break;
    case NtfsMagic:
    case Ntfs3Magic:
        windowsNames = true;
        break;
    case FUSE_SUPER_MAGIC: {
        struct stat status {};
        // ntfs-3g mounting an image file names no kind at all ("fuse"), but shows the NTFS
        // attributes of each file (asked by path: the handle may be one that takes no calls).
        unsigned char attributes[4];
        const std::string type =
            ::fstat(directory.fd(), &status) == 0 ? FuseTypeOf(status.st_dev) : std::string();
        foldsCase = type == "fuse.fusefat" || type == "fuse.exfat";
        windowsNames =
            FuseTakesWindowsNames(type) ||
            ::getxattr(("/proc/self/fd/" + std::to_string(directory.fd())).c_str(),
                       "system.ntfs_attrib_be", attributes, sizeof attributes) == sizeof attributes;
        break;
    }
    case EXT4_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
        foldsCase = FoldsCaseByFlag(directory);
        break;
    default:
        break;
    }
    if (windowsNames) {
        rules.windowsNames = true;
        rules.maxUtf16Units = 255;
    }
    if (foldsCase) {
        rules.foldsCase = FoldNameCase;
    }
    return rules;
}
