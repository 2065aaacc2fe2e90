#pragma once

#include "platform/DirectoryHandle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What the directory reader needs from the system: one implementation per system.

// The full path of the opened directory, which path named, as the system spells it (on POSIX
// systems without symbolic links). Throws EInOutError when it no longer exists (FileNotFound, or
// PathNotFound when path has lost a parent as well). The process's current directory is never
// made the directory: a current directory keeps other programs from moving, renaming or removing
// its folder on Windows, and its disk from being ejected.
std::string FullDirectoryPath(const DirectoryHandle& directory, const std::string& path);

// The full path of the process's current directory as the system reports it; empty when the
// system cannot name it (removed meanwhile).
std::string CurrentDirectoryPath();

// Calls onName with the bytes of every name that the reader lists (plain files and links to
// them, not hidden), in the order the system gives them, and the inode number the enumeration
// gives with it (0 where it gives none); the bytes are valid during the call. Returns 0, or the
// system error code of an enumeration that failed (a directory that may not be read, an error
// partway): the names given until then are not the directory's.
int ListPlainFiles(const DirectoryHandle& directory,
                   const std::function<void(std::string_view, std::uint64_t inode)>& onName);
