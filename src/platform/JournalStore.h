#pragma once

#include "platform/JournalFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The journals of the last batches, one file each, in one directory that is made when first
// needed (0700): files named by a 20-digit number that grows with each journal, so that the
// newest sorts last. Creating a journal removes all but the newest kKept.
// Failures to write or read are EJournalError, whose text names the file and the system's reason.
class JournalStore {
public:
    static constexpr std::size_t kKept = 20;

    // An empty directory stands for JournalDirectory(), looked up at each use.
    explicit JournalStore(std::filesystem::path directory = {});

    // Begins a new journal, the newest; it is the current one until finish().
    void create();
    // Appends to the current journal. A failure removes the journal before it throws, so that
    // no half-written plan is left to be taken for a batch.
    void append(std::string_view bytes);
    // Returns once the current journal and its directory entry are on disk.
    void sync();
    // Appends the last record to the current journal and closes it; failures are ignored.
    void finish(std::string_view record) noexcept;
    // The bytes of the newest journal, which becomes the current one; nothing when there is none.
    std::optional<std::string> readLast();

private:
    std::filesystem::path directory() const;
    // Removes the current journal, half written, and throws for code.
    [[noreturn]] void discard(int code);

    std::filesystem::path directory_;
    std::filesystem::path current_;
    JournalFile file_;
};
