#pragma once

#include "engine/NameList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The sets of a photo's files that take one number between them. Names equal up to their last
// extension form a set (IMG_0001.CR2, IMG_0001.JPG, IMG_0001.xmp); a name that is another listed
// name plus one extension (IMG_0001.CR2.xmp) is that file's sidecar and joins its set, however
// long the chain (IMG_0001.CR2.xmp.bak). Names are compared as exact bytes, letter case included.
// A name without a dot, or whose only dot begins it, has no part to share and is a set of its own,
// and no sidecar joins it. The filter plays no part: every listed name belongs to one set.
//
// A member's new name keeps everything after its set's shared part: p0001.CR2, p0001.CR2.xmp.
// Memory: two 32-bit values per name, and a hash table of views into the list while grouping.
class NameSets {
public:
    // Keeps no view into names.
    explicit NameSets(const NameList& names);

    // How many sets the names form.
    std::size_t count() const { return count_; }
    // The set of list entry index, numbered from 0 in list order of each set's first name.
    std::uint32_t setOf(std::size_t index) const { return setOf_[index]; }
    // Appends to newName, which holds the set's formatted part, what list entry index, name,
    // keeps of its own: everything after the set's shared part.
    void appendKeptPart(std::string& newName, std::size_t index, std::string_view name) const;
    // The part that list entry index, name, shares with its set, which {name} writes; empty for a
    // name without a dot, whose whole name is kept as its extension.
    std::string_view sharedPart(std::size_t index, std::string_view name) const
    {
        return sharedLength_[index] == kNoDot ? std::string_view()
                                              : name.substr(0, sharedLength_[index]);
    }

private:
    // The shared part's length of a name without a dot: its new name is made as every name's
    // outside a set, with "." and the whole name as its extension.
    static constexpr std::uint32_t kNoDot = UINT32_MAX;

    std::vector<std::uint32_t> setOf_;
    std::vector<std::uint32_t> sharedLength_;
    std::size_t count_ = 0;
};

// How many numbers names take: one a set when a photo's files are numbered together, else one a
// name. What the digit places must write, and what Auto proposes them for.
std::size_t NumbersTaken(const NameList& names, bool setsTogether);
