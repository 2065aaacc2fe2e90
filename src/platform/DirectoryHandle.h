#pragma once

#include <cstdint>
#include <string>

// An open directory: the identity of the directory a listing was read from, so that later
// operations act on that very directory even when its path now names another one.
// On Windows, where files are acted on by path, the operations refuse (FileNotFound) once the
// path it was opened by leads to another directory; there no system handle is held between
// operations, so that the folder can be renamed, moved or ejected meanwhile. Move-only; closes
// on destruction.
class DirectoryHandle {
public:
    DirectoryHandle() = default;
    // Opens the directory; throws EInOutError (2 when it is gone, 3 when a parent is gone too).
    static DirectoryHandle open(const std::string& path);

    DirectoryHandle(DirectoryHandle&& other) noexcept;
    DirectoryHandle& operator=(DirectoryHandle&& other) noexcept;
    DirectoryHandle(const DirectoryHandle&) = delete;
    DirectoryHandle& operator=(const DirectoryHandle&) = delete;
    ~DirectoryHandle();

    bool isOpen() const noexcept;
    // Whether both name the same directory (device and inode, or the file id on Windows).
    bool sameDirectoryAs(const DirectoryHandle& other) const;

#ifdef _WIN32
    // The long form (\\?\...) of the full path the directory was opened by, without a trailing
    // separator unless it is a drive's root.
    const std::wstring& path() const noexcept
    {
        return path_;
    }
    // Whether the open handle names this very directory (volume serial and file index).
    bool isSameAs(void* handle) const;
    // The serial of the volume that holds it, the device of its files' identities.
    unsigned long volumeSerial() const noexcept
    {
        return volumeSerial_;
    }
    // A handle on the directory held for the moves of a batch (HoldForMoves), shared in every
    // way; nullptr outside a batch, or when the path no longer led to the directory.
    void* heldForMoves() const noexcept
    {
        return held_;
    }
    void holdForMoves() const;
    void letGoOfMoves() const noexcept;
#else
    int fd() const noexcept
    {
        return fd_;
    }
    // Where the file system numbers its files afresh once the kernel forgets them or at each
    // mount (FAT and exFAT, and FUSE, whose device number is new at each mount), a device and
    // inode number outlive neither a remount nor a restart. Then files are told apart by their
    // size and modification time instead, and the directory by the path it was opened by and
    // its file system: this is their fingerprint. 0 where identities last.
    std::uint64_t placeFingerprint() const noexcept
    {
        return placeFingerprint_;
    }
#endif

private:
#ifdef _WIN32
    std::wstring path_;
    bool open_ = false;
    mutable void* held_ = nullptr;
    // Read once at opening (Wine reports serial 0 for a directory moved since).
    unsigned long volumeSerial_ = 0;
    unsigned long long fileIndex_ = 0;
#else
    int fd_ = -1;
    std::uint64_t placeFingerprint_ = 0;
#endif
};
