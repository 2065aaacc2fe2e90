#pragma once

#include "platform/JournalFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The journals of the last batches, one file each, in one directory that is made when first
// needed (0700): files named by a 20-digit number that grows with each journal, so that the
// newest sorts last. Creating a journal removes all but the newest kKept.
// A journal is written under a temporary name (a dot before its number) and takes its number
// only once it is on disk, so that a plan cut short is never taken for the newest journal; such
// a leftover is removed once it is older than every journal kept.
// Failures to write or read are EJournalError, whose text names the file and the system's reason.
class JournalStore {
public:
    static constexpr std::size_t kKept = 20;
    // The largest journal read: 4 GiB, more than the plan of millions of moves of the longest
    // names needs, so that only something that is no journal is refused.
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{1} << 32U;

    // An empty directory stands for JournalDirectory(), looked up at each use.
    explicit JournalStore(std::filesystem::path directory = {});
    virtual ~JournalStore() = default;

    // Begins a new journal, the newest once synced; it is the current one until finish().
    void create();
    // Appends to the current journal. A failure removes the journal before it throws, so that
    // no half-written plan is left to be taken for a batch.
    void append(std::string_view bytes);
    // Returns once the current journal is on disk under its number: only from then on may
    // readLast() take it.
    void sync();
    // Appends the last record to the current journal, on a line of its own, and closes it;
    // whether the record was written. A journal not synced yet takes its number first, so that
    // the record is not lost with it.
    bool finish(std::string_view record) noexcept;
    // Appends record to the current journal, synced, which stays open; throws EJournalError,
    // and the journal stays as it was on disk, when it cannot be written.
    void record(std::string_view record);
    // Removes the current journal and closes it; failures are ignored.
    void remove() noexcept;
    // The bytes of the newest journal, which becomes the current one; nothing when there is none.
    // Only a regular file of at most kMaxBytes is read.
    std::optional<std::string> readLast();

    // Takes the batch lock, the lock of the file "lock" in the directory, until unlock(). Throws
    // EJournalError when another store, in this process or another, holds it, and when it cannot
    // be taken at all (the directory cannot be made; "lock" is no regular file, or cannot be
    // opened even for reading), with the file and the reason: no batch runs unlocked. What stands
    // under "lock" is never removed or replaced.
    void lock();
    void unlock() noexcept;

protected:
    // Gives the open journal at from the name to: JournalFile::rename, the seam where a test
    // makes the system's reply get lost.
    virtual int renameJournal(JournalFile& file, const std::filesystem::path& from,
                              const std::filesystem::path& to);

private:
    std::filesystem::path directory() const;
    // Gives the current journal its number unless it has it; 0 or the code. A rename that
    // reported failure but took effect leaves the current journal under its number all the same.
    int takeNumber();
    // Leaves the current journal; one never synced is removed.
    void abandon() noexcept;
    // Removes the current journal, half written, and throws for code.
    [[noreturn]] void discard(int code);

    std::filesystem::path directory_;
    // Where the current journal is now, and the name with its number that it takes at sync(),
    // empty once it has it.
    std::filesystem::path current_;
    std::filesystem::path numbered_;
    JournalFile file_;
    FileLock lock_;
};
