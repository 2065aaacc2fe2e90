#pragma once

#include "engine/DirectoryIndex.h"
#include "engine/NameList.h"
#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"
#include "platform/qt/Collation.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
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
// Order: the user locale's collation, letter case ignored, digits as characters unless the
// digits are set to compare by value; names equal without regard to case keep byte order among
// themselves.
class DirectoryReader {
public:
    // The directory is the process's current directory; nothing is read until asked.
    DirectoryReader();
    ~DirectoryReader();

    // Reads path, unless it names the directory already held (by identity, not spelling) and
    // read, in which case the last reading stays. Throws EInOutError with the reader unchanged.
    // The process's current directory stays where it is.
    void OpenDirectory(const std::string& path);
    // Reads the held directory again: the very directory that was chosen, also after it has been
    // moved. Throws EInOutError with the entries unchanged, also when it has been removed.
    void ReadEntries();
    // ReadEntries with the reading on a thread of its own, for a reading that nobody waits for
    // (the start-up's), so that the caller goes on at once. The directory is checked now
    // (EInOutError as ReadEntries); the busy hooks are not called. Every operation of the reader
    // that reads or replaces the entries first waits for that reading to end.
    void StartReadingEntries();

    // How the readings from now on compare runs of digits; the entries held are sorted again
    // at once when it changes (no reading of the directory).
    void setDigits(Digits digits);
    Digits digits() const noexcept { return digits_; }

    const std::string& directory() const noexcept { return directory_; }
    // Whether OpenDirectory has succeeded once: the directory was chosen, not inherited from the
    // start-up.
    bool opened() const noexcept { return opened_; }
    // A copy shares the names (NameList), so that a list showing them need not hold them twice.
    const NameList& entries() const;
    // The identity of entry index as the last reading found it, with no stat of its own: when
    // that entry is name and the file system's listing tells identities
    // (ListingFacts::inodesAreIdentities).
    std::optional<FileIdentity> identityOf(std::size_t index, std::string_view name) const;
    // The directory that entries() was read from.
    const DirectoryHandle& handle() const noexcept { return handle_; }
    // Every entry of that directory, as IndexDirectory gives them (hidden ones, subdirectories,
    // files of any kind): the index read after the last reading, on a thread of its own, while
    // the directory's stamp (ListingFacts::entriesStamp) shows no change since; otherwise read
    // now, and kept in its place. Where the file system gives no stamp, read at every call.
    DirectoryIndex indexOfEntries();
    // Has the thread read that index now, without waiting for the delay after a reading, or
    // starts one to read it where none is kept for the directory as it is now: for a caller that
    // will ask indexOfEntries soon and has other work meanwhile. Returns at once.
    void readIndexSoon();
    // How often the directory has been read for that index, by the thread or by indexOfEntries:
    // what tells a kept index's use from a reading. Waits for the thread's reading to end.
    std::size_t indexReadings() const;

    // Called once a reading has met its 101st name, and again (done) when that reading ends,
    // also by an error: the busy cursor's hooks.
    void setBusyHooks(std::function<void()> busy, std::function<void()> done);

private:
    // The names of a reading and, where the file system's listing tells identities, their inode
    // numbers in the same order, on device.
    struct Reading {
        NameList names;
        std::vector<std::uint64_t> inodes;
        std::uint64_t device = 0;
    };
    // An index of every entry and the stamp that the directory had before it was read: true for
    // as long as the directory keeps that stamp.
    struct KeptIndex {
        DirectoryIndex index;
        EntriesStamp stamp;
    };

    // Frees the inode numbers and the index of every entry before a new reading, so that two sets
    // are never held at once at a million names; an index still being read is dropped once its
    // thread has ended. The inode numbers only spare the rename a stat per file: entries that a
    // failed reading leaves in place are then identified by that stat (identityOf answers
    // nothing), and the preview reads the index itself.
    void letGoOfInodesAndIndex();
    // Takes the result of a reading started by StartReadingEntries, once it has ended.
    void finishReading() const;
    // Makes the reading's names the entries, with their inode numbers and device.
    void take(Reading&& reading) const;
    // Reads the index of every entry of the held directory on a thread of its own, after a
    // reading has been taken (readIndex), so that the preview finds it read while the caller
    // shows the names; not where the file system gives no stamp. Stops the one before first.
    void startIndexing() const;
    // The thread's work: waits for IndexDelay to pass, or for a preview to hurry it, and for the
    // directory's stamp to settle, then reads the index. Nothing where the file system gives no
    // stamp, where it does not settle, or once abandoned.
    std::optional<KeptIndex> readIndex() const;
    // Tells the index thread, if any, to read at once.
    void hurryIndexing() const;
    // Waits for the index being read, if any, and keeps it.
    void finishIndexing() const;
    // Has the thread drop its index, or not read it at all, and waits for it to end; what it
    // read, or failed with, is let go.
    void stopIndexing() const;
    // Lists and sorts the directory's names, with the busy hooks around the reading; last is the
    // previous reading, whose size tells the room to make ahead where the directory cannot.
    static Reading ReadNames(const DirectoryHandle& directory, const std::string& locale,
                             Digits digits, const NameList& last, const std::function<void()>& busy,
                             const std::function<void()>& done);

    std::string directory_;
    mutable NameList entries_;
    // The entries' inode numbers, or none; all on device_.
    mutable std::vector<std::uint64_t> inodes_;
    mutable std::uint64_t device_ = 0;
    // Whether a reading has been taken since the reader was made.
    mutable bool read_ = false;
    DirectoryHandle handle_;
    bool opened_ = false;
    Digits digits_ = Digits::AsCharacters;
    std::function<void()> busy_;
    std::function<void()> done_;
    mutable std::optional<KeptIndex> kept_;
    mutable std::atomic<std::size_t> indexReadings_ = 0;
    // What the index thread is told, under indexMutex_: to read at once, or to drop its index.
    mutable std::mutex indexMutex_;
    mutable std::condition_variable indexWake_;
    mutable bool indexHurried_ = false;
    mutable bool indexAbandoned_ = false;
    // Last, so that they are waited for before what they use is gone.
    mutable std::future<std::optional<KeptIndex>> indexing_;
    mutable std::future<std::optional<Reading>> reading_;
};
