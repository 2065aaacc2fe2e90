#pragma once

#include "engine/DirectoryIndex.h"
#include "platform/DirectoryHandle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The directory reader behind the input list: a directory and the sorted names of its plain
// files. Names are the exact bytes the file system gave.
//
// Listed: regular files and symlinks to regular files. Not listed: directories (and symlinks to
// them), names starting with ".", files marked hidden or system on a file system that carries
// such marks (FAT, NTFS, SMB shares), and everything else (sockets, FIFOs, devices, dangling
// symlinks).
// Order: the user locale's collation, letter case ignored, digits as characters; names equal
// without regard to case keep byte order among themselves.
class DirectoryReader {
public:
    // The directory is the process's current directory; nothing is read until asked.
    DirectoryReader();

    // Reads path, unless it names the directory already held (by identity, not spelling), in
    // which case the last reading stays. Throws EInOutError with the reader unchanged.
    // The process's current directory follows the reader.
    void OpenDirectory(const std::string& path);
    // Reads the held directory again: the very directory that was chosen, also after it has been
    // moved. Throws EInOutError with the entries unchanged, also when it has been removed.
    void ReadEntries();

    const std::string& directory() const noexcept { return directory_; }
    // Whether OpenDirectory has succeeded once: the directory was chosen, not inherited from the
    // start-up.
    bool opened() const noexcept { return opened_; }
    const std::vector<std::string>& entries() const noexcept { return entries_; }
    // The identity of entry index as the last reading found it, with no stat of its own: when
    // that entry is name and the file system's listing tells identities (EntryInodesAreIdentities).
    std::optional<FileIdentity> identityOf(std::size_t index, std::string_view name) const;
    // The directory that entries() was read from.
    const DirectoryHandle& handle() const noexcept { return handle_; }

    // Called once a reading has met its 101st name, and again (done) when that reading ends,
    // also by an error: the busy cursor's hooks.
    void setBusyHooks(std::function<void()> busy, std::function<void()> done);

private:
    std::string directory_;
    std::vector<std::string> entries_;
    // The entries' inode numbers, or none; all on device_.
    std::vector<std::uint64_t> inodes_;
    std::uint64_t device_ = 0;
    DirectoryHandle handle_;
    bool opened_ = false;
    std::function<void()> busy_;
    std::function<void()> done_;
};
