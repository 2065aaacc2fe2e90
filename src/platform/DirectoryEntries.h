#pragma once

#include "engine/DirectoryIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class DirectoryHandle;

// What the engine's folder asks of a directory beyond listing and moving: identities, every
// entry's name, the removal of a second link and the flush of its entries. One implementation
// per system.

// What tells whether a directory still holds the entries that were read after this was taken:
// its identity and its change time, which the system moves on whenever an entry is added,
// removed or renamed in it.
struct EntriesStamp {
    FileIdentity directory;
    std::int64_t changeSeconds = 0;
    std::int64_t changeNanoseconds = 0;
    // Whether the change time lies before the tick of the clock that the file system stamps
    // changes with: only then does every change made after this was taken move it on. A change
    // made within the tick of the last one may be stamped with the very same time.
    bool settled = false;

    friend bool operator==(const EntriesStamp&, const EntriesStamp&) = default;
};

// What the directory's file system tells of a listing before it is read: asked of it once, and
// again for its entries' stamp alone.
struct ListingFacts {
    // Whether the inode numbers that the enumeration gives with the names are the files'
    // identities on the directory's device, so that one listing tells every file's identity
    // instead of a stat of each.
    bool inodesAreIdentities = false;
    // The directory's device, which those identities are on.
    std::uint64_t device = 0;
    // Room that the listing will most likely not outgrow, up to a few million names: at most
    // `names` entries of `bytes` bytes together. Judged from the directory's own size where the
    // file system gives each entry a known least share of it (ext4: 12 bytes, and at least its
    // name's length; tmpfs: 20 bytes); zeros elsewhere. Making this room ahead costs address
    // space, not memory: pages are taken only as they are written, and the buffers never move
    // while they fill.
    std::size_t names = 0;
    std::size_t bytes = 0;
    // The directory's stamp as this asking found it, where the file system keeps a directory's
    // change time as exactly as the system stamps it and moves it on with every change of an
    // entry: the local file systems whose inode numbers are identities. Nothing elsewhere.
    std::optional<EntriesStamp> entriesStamp;
};
ListingFacts ListingFactsOf(const DirectoryHandle& directory);

// The directory's own identity.
FileIdentity DirectoryIdentity(const DirectoryHandle& directory);

// The identity of the entry name in the directory, a symlink itself rather than what it points
// to; nothing when there is no such entry (or it cannot be looked at).
std::optional<FileIdentity> FileIdentityAt(const DirectoryHandle& directory,
                                           const std::string& name);

// The time of the last change of the contents of the file that the entry name holds (through a
// symlink, of the file it points to), in nanoseconds since 1970-01-01 UTC; nothing when it cannot
// be looked at.
std::optional<std::int64_t> ModifiedTimeAt(const DirectoryHandle& directory,
                                           const std::string& name);

// Every entry of the directory but "." and "..": hidden ones, subdirectories and files of any
// kind, read once. Empty when the directory cannot be read.
DirectoryIndex IndexDirectory(const DirectoryHandle& directory);

// Removes name from the directory when it is a second link of file beside keptName, as
// Folder::RemoveSecondLink tells: 0 once it is removed or when it is only another spelling of
// keptName's entry, otherwise the system error code with nothing removed.
int RemoveSecondLink(const DirectoryHandle& directory, const std::string& name,
                     const std::string& keptName, const FileIdentity& file);

// Removes name from the directory when it is an empty placeholder that the mover made (a regular
// file of one link, empty, with the mover's mark), as Folder::RemovePlaceholder tells: 0 once it
// is removed, otherwise the system error code (FileNotFound for anything else) with nothing
// removed.
int RemovePlaceholder(const DirectoryHandle& directory, const std::string& name);

// Writes the directory's entries, its names as moved so far, to disk and returns 0, or the
// system error code (a file system that cannot flush a directory, one that may not be read).
int SyncDirectory(const DirectoryHandle& directory);
