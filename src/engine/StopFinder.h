#pragma once

#include "engine/DirectoryIndex.h"
#include "engine/NameList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Works out, while the preview walks the batch in order, the first move that would fail because
// its new name is taken: by any entry of the directory (hidden files, subdirectories and unlisted
// files as well) that the batch has not moved away before that point. A name freed by an earlier
// move of the same batch is no obstacle, nor is a new name equal to the file's own name. Names are
// compared as the index of the directory compares them: where the file system ignores letter
// case, P1.JPG holds p1.jpg, and a.JPG to a.jpg is a move to the file's own name.
//
// Memory: the directory's name hashes, and only once a new name meets one of them, one 32-bit
// slot per entry recording which listed file bears that entry's name; no names are copied. A
// batch lookup adds 8 bytes a name while it runs (16 while its keys are sorted), and a bit a row
// after it. Every hit of a hash is settled on the names themselves (the listed name's bytes, or
// the disk), so the answer is exact.
//
// A hash is a hit where it agrees with an entry's in all but its low bits, as many as it takes to
// write a list index (a 64-bit key carries the hash and the index together): one chance in 2^44 a
// pair at a million names, settled on the names as any hit is.
//
// The preview looks its new names up as one batch instead of one probe each, which would wait for
// memory at a random place of the index for every name: it adds every new name (addTarget), in
// walk order, then has them looked up together (lookUpTargets), and then asks stops() only for
// the rows that mayStop; every other row's new name is free. The sources that a hit needs
// recorded are looked up in a batch the same way.
//
// A batch that renumbers among themselves moves its files through temporary names first: then a
// new name that any file of the batch bears, earlier or later in the walk, is no obstacle, and
// only the entries outside the batch stop it.
class StopFinder {
public:
    // Whether the batch moves list entry index (it is eligible).
    using Moves = std::function<bool(std::size_t index)>;
    // Whether an entry of that name exists in the directory now.
    using Exists = std::function<bool(const std::string& name)>;

    // names: the input list, which must outlive the finder.
    StopFinder(DirectoryIndex entries, const NameList& names, Moves moves, Exists exists,
               bool amongThemselves = false);

    // The next move of the walk: list entry index, from source to target (index grows with each
    // call); true when it would stop the batch. After the first true, stop asking.
    bool stops(std::size_t index, std::string_view source, const std::string& target);

    // The batch: the new name of each row (output row, from 0), in row order.
    void addTarget(std::string_view target);
    // Looks the rows added up together, after the last addTarget.
    void lookUpTargets();
    // Whether row's new name shares its hash with an entry, so that stops() must settle it; a row
    // that does not is free. The last row that does, if any.
    bool mayStop(std::size_t row) const { return mayStop_[row]; }
    std::optional<std::size_t> lastRowThatMayStop() const { return lastRowThatMayStop_; }

private:
    // Records the sources of the moves before index that are not recorded yet.
    void recordSourcesBefore(std::size_t index);
    void recordSource(std::size_t index, std::pair<std::size_t, std::size_t> slots);
    // Whether target is the old name of a file moved before (slots: target's hash group).
    bool freedBefore(std::string_view target, std::pair<std::size_t, std::size_t> slots) const;
    // The hash group of name, and the key that carries name's hash with tag.
    std::pair<std::size_t, std::size_t> slotsOf(std::string_view name) const;
    std::uint64_t keyOf(std::string_view name, std::size_t tag) const;
    std::size_t tagOf(std::uint64_t key) const
    {
        return key & ((std::uint64_t{1} << tagBits_) - 1);
    }

    static constexpr std::uint32_t kNoSource = UINT32_MAX;

    DirectoryIndex entries_;
    // The low bits of a key that hold a row or a list index, instead of the hash's.
    unsigned tagBits_;
    std::vector<std::uint64_t> targetKeys_;
    std::size_t targetRows_ = 0;
    std::vector<bool> mayStop_;
    std::optional<std::size_t> lastRowThatMayStop_;
    // Which list entry bears each entry's name, for the entries recorded so far; made at the
    // first hit, so that a batch whose new names are all free never pays for it.
    std::vector<std::uint32_t> sourceOfSlot_;
    std::size_t recorded_ = 0;
    // Sources whose hash found every slot of its group taken (names that share a hash with
    // another): kept by list index, since no slot can say which file they are. Empty in practice.
    std::vector<std::uint32_t> unslotted_;
    const NameList& names_;
    Moves moves_;
    Exists exists_;
    bool amongThemselves_;
};
