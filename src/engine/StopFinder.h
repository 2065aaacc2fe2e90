#pragma once

#include "engine/DirectoryIndex.h"
#include "engine/NameList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Works out, while the preview walks the batch in order, the first move that would fail because
// its new name is taken: by any entry of the directory (hidden files, subdirectories and unlisted
// files as well) that the batch has not moved away before that point. A name freed by an earlier
// move of the same batch is no obstacle, nor is a new name equal to the file's own name.
//
// Memory: the directory's name hashes, and only once a new name meets one of them, one 32-bit
// slot per entry recording which listed file bears that entry's name; no names are copied. Every
// hit of a hash is settled on the names themselves (the listed name's bytes, or the disk), so the
// answer is exact.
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

private:
    // Records the sources of the moves before index that are not recorded yet.
    void recordSourcesBefore(std::size_t index);
    void recordSource(std::size_t index, std::string_view source);
    // Whether target is the old name of a file moved before (slots: target's hash group).
    bool freedBefore(std::string_view target, std::pair<std::size_t, std::size_t> slots) const;

    static constexpr std::uint32_t kNoSource = UINT32_MAX;

    DirectoryIndex entries_;
    // Which list entry bears each entry's name, for the entries recorded so far; made at the
    // first hit, so that a batch whose new names are all free never pays for it.
    std::vector<std::uint32_t> sourceOfSlot_;
    std::size_t recorded_ = 0;
    // Sources whose hash found every slot of its group taken (names that share a hash with
    // another): kept by name, since no slot can say which file they are. Empty in practice.
    std::vector<std::string> unslotted_;
    const NameList& names_;
    Moves moves_;
    Exists exists_;
    bool amongThemselves_;
};
