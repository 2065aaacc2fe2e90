#pragma once

#include <string>

// The hidden and system attributes of the files of one directory, on the file systems that carry
// them (FAT, NTFS, SMB shares). Asks the file system's type once; elsewhere it asks nothing at
// all, so that listing ext4 or tmpfs costs no call per name.
class DosAttributes {
public:
    // dirFd is a directory open for reading; it must stay open while this is used.
    explicit DosAttributes(int dirFd);

    // Whether the directory's file system may mark files hidden or system here.
    bool asked() const noexcept { return source_ != Source::None; }
    // Whether the file name of the directory is marked hidden or system. A file whose
    // attributes cannot be read counts as neither.
    bool hiddenOrSystem(const char* name);

private:
    enum class Source {
        None,
        // vfat: the attribute byte through an ioctl on the opened file.
        FatIoctl,
        // ntfs-3g, a FUSE file system: the extended attribute system.ntfs_attrib_be, four bytes
        // in big-endian order. Other FUSE file systems lack it; the first refusal ends asking.
        NtfsAttribBigEndian,
        // The kernel's ntfs3: system.dos_attrib, one byte.
        DosAttribByte,
        // cifs (SMB 1 to 3): user.cifs.dosattrib, four bytes in host order.
        CifsAttrib,
    };

    int dirFd_;
    Source source_ = Source::None;
    // /proc/self/fd/N/: extended attributes are read by path, relative to the open directory.
    std::string prefix_;
};
