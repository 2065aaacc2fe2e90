#include "engine/NameSets.h"

#include "engine/DirectoryIndex.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <optional>

namespace {

constexpr std::uint32_t kNone = UINT32_MAX;

// The part of name before its last dot: its length, or kNone for a name without a dot or whose
// only dot begins it.
std::uint32_t BaseLength(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return kNone;
    }
    return static_cast<std::uint32_t>(dot);
}

// Byte strings that are the beginnings of listed names, by the name and the length: an
// open-addressing table of 8 bytes a slot (a part of the hash and the name's index), at most
// three quarters full, so that a table of a large listing stays in the cache. Grouping runs before
// every preview with sets, and a hash map of nodes took several times as long.
class PrefixTable {
public:
    // expected: how many strings at most the table takes.
    PrefixTable(const NameList& names, std::size_t expected) : names_(names)
    {
        std::size_t capacity = 16;
        while (3 * capacity < 4 * expected) {
            capacity *= 2;
        }
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
    }

    // The index of the name that was added for text (its first text.size() bytes are text);
    // kNone when none was. length(index) is the length of the string that name index was added
    // for. With add, name add is added for text when none was.
    template <typename Length>
    std::uint32_t find(std::string_view text, Length length, std::uint32_t add = kNone)
    {
        const std::uint64_t hash = NameHash(text);
        const auto tag = static_cast<std::uint32_t>(hash >> 32U);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.index == kNone) {
                if (add != kNone) {
                    slot = {tag, add};
                }
                return kNone;
            }
            if (slot.tag == tag && length(slot.index) == text.size() &&
                std::memcmp(names_[slot.index].data(), text.data(), text.size()) == 0) {
                return slot.index;
            }
        }
    }

private:
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t index = kNone;
    };

    const NameList& names_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

} // namespace

NameSets::NameSets(const NameList& names) : setOf_(names.size()), sharedLength_(names.size())
{
    // A part is a listed name only if some name is as long; lengths past the bitset's all count
    // as possible. The lengths are gathered when a part with a part of its own first needs them.
    constexpr std::size_t kLengths = 256;
    std::optional<std::bitset<kLengths>> nameLengths;
    // Every listed name, for a sidecar to find its file by: made at the first sidecar whose file
    // is not among the few names before it, which in name order it always is.
    std::optional<PrefixTable> wholeNames;
    const auto wholeLength = [&](std::uint32_t index) { return names[index].size(); };
    const auto isListed = [&](std::string_view part, std::size_t i) {
        if (!nameLengths) {
            nameLengths.emplace();
            for (std::size_t j = 0; j < names.size(); ++j) {
                nameLengths->set(std::min(names[j].size(), kLengths - 1));
            }
        }
        if (!nameLengths->test(std::min(part.size(), kLengths - 1))) {
            return false;
        }
        for (std::size_t back = 2; back <= 3 && back <= i; ++back) {
            if (names[i - back] == part) {
                return true;
            }
        }
        if (!wholeNames) {
            // Only a name as long as some name's part before its last dot, where that part has a
            // dot of its own, can be looked for.
            std::bitset<kLengths> ownerLengths;
            for (std::size_t j = 0; j < names.size(); ++j) {
                const std::uint32_t base = BaseLength(names[j]);
                if (base != kNone && BaseLength(names[j].substr(0, base)) != kNone) {
                    ownerLengths.set(std::min<std::size_t>(base, kLengths - 1));
                }
            }
            std::size_t owners = 0;
            for (std::size_t j = 0; j < names.size(); ++j) {
                owners += ownerLengths.test(std::min(names[j].size(), kLengths - 1)) ? 1 : 0;
            }
            wholeNames.emplace(names, owners);
            for (std::size_t j = 0; j < names.size(); ++j) {
                if (ownerLengths.test(std::min(names[j].size(), kLengths - 1))) {
                    wholeNames->find(names[j], wholeLength, static_cast<std::uint32_t>(j));
                }
            }
        }
        return wholeNames->find(part, wholeLength) != kNone;
    };

    // First walk: each name's shared part. A name whose part equals the previous dotted name's
    // joins that name's set with no further look: it is marked kNone in setOf_ until the second
    // walk. The others are counted, and the table of parts below is made only as large. Parts
    // that only ever rise in byte order are all different, and need no table at all: so it is in
    // name order, as long as the names' order agrees with their bytes'.
    std::size_t changes = 0;
    bool rising = true;
    std::string_view previous;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        const std::uint32_t base = BaseLength(name);
        if (base == kNone) {
            sharedLength_[i] = name.find('.') == 0 ? 0 : kNoDot;
            continue;
        }
        std::string_view part = name.substr(0, base);
        // A sidecar's shared part is its file's: climb while the part has a part before its last
        // dot and is a listed name. A file just before its sidecar, as name order puts it, has
        // climbed the rest already: the sidecar joins its set.
        for (std::uint32_t shorter = BaseLength(part); shorter != kNone;
             shorter = BaseLength(part)) {
            if (i > 0 && names[i - 1] == part) {
                sharedLength_[i] = sharedLength_[i - 1];
                setOf_[i] = kNone;
                break;
            }
            if (!isListed(part, i)) {
                break;
            }
            part = part.substr(0, shorter);
        }
        if (setOf_[i] == kNone) {
            continue;
        }
        sharedLength_[i] = static_cast<std::uint32_t>(part.size());
        const int order = part.compare(previous);
        if (order == 0) {
            setOf_[i] = kNone;
        } else {
            rising = rising && order > 0;
            previous = part;
            ++changes;
        }
    }

    // Second walk: the sets, numbered in list order of their first names.
    PrefixTable shared(names, rising ? 0 : changes);
    const auto sharedLength = [&](std::uint32_t index) { return sharedLength_[index]; };
    std::uint32_t previousSet = kNone;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (sharedLength_[i] == 0 || sharedLength_[i] == kNoDot) {
            setOf_[i] = static_cast<std::uint32_t>(count_++);
            continue;
        }
        if (setOf_[i] == kNone) {
            setOf_[i] = previousSet;
            continue;
        }
        const std::uint32_t first = rising
                                        ? kNone
                                        : shared.find(names[i].substr(0, sharedLength_[i]),
                                                      sharedLength, static_cast<std::uint32_t>(i));
        setOf_[i] = first != kNone ? setOf_[first] : static_cast<std::uint32_t>(count_++);
        previousSet = setOf_[i];
    }
}

std::size_t NumbersTaken(const NameList& names, bool setsTogether)
{
    return setsTogether ? NameSets(names).count() : names.size();
}

void NameSets::appendKeptPart(std::string& newName, std::size_t index, std::string_view name) const
{
    if (sharedLength_[index] == kNoDot) {
        newName += '.';
        newName += name;
    } else {
        newName += name.substr(sharedLength_[index]);
    }
}
