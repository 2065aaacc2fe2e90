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
// open-addressing table of 8 bytes a slot (a part of the hash and the name's index), so that a
// table of a large listing stays in the cache. Grouping runs before every preview with sets, and
// a hash map of nodes took several times as long.
class PrefixTable {
public:
    // expected: how many strings at most the table takes.
    PrefixTable(const NameList& names, std::size_t expected) : names_(names)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * expected) {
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
    // A name can be a sidecar only when the part before its last dot holds a dot of its own; its
    // file's name is then as long as that part. Lengths past the bitset's all count as possible.
    constexpr std::size_t kLengths = 256;
    std::bitset<kLengths> ownerLengths;
    bool sidecars = false;
    // How many times the part before the last dot changes from one name to the next: without
    // sidecars, at most so many parts go into the table below, which is made only as large.
    std::size_t changes = 0;
    std::string_view previousBase;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::uint32_t base = BaseLength(names[i]);
        sharedLength_[i] = base;
        if (base != kNone && names[i].substr(0, base) != previousBase) {
            previousBase = names[i].substr(0, base);
            ++changes;
        }
        if (base != kNone && BaseLength(names[i].substr(0, base)) != kNone) {
            sidecars = true;
            ownerLengths.set(std::min<std::size_t>(base, kLengths - 1));
        }
    }
    const auto mayOwn = [&](std::size_t length) {
        return ownerLengths.test(std::min(length, kLengths - 1));
    };
    // The whole names that may be a sidecar's file, for the sidecars to find it.
    std::optional<PrefixTable> wholeNames;
    const auto wholeLength = [&](std::uint32_t index) { return names[index].size(); };
    if (sidecars) {
        wholeNames.emplace(names, names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (mayOwn(names[i].size())) {
                wholeNames->find(names[i], wholeLength, static_cast<std::uint32_t>(i));
            }
        }
    }
    // Whether part is a listed name, for name i. A sidecar's file mostly comes just before it: the
    // few names before it are looked at first, without the table.
    const auto isListed = [&](std::string_view part, std::size_t i) {
        for (std::size_t back = 1; back <= 3 && back <= i; ++back) {
            if (names[i - back] == part) {
                return true;
            }
        }
        return wholeNames->find(part, wholeLength) != kNone;
    };
    PrefixTable shared(names, sidecars ? names.size() : changes);
    const auto sharedLength = [&](std::uint32_t index) { return sharedLength_[index]; };
    std::string_view previous;
    std::uint32_t previousSet = kNone;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        if (sharedLength_[i] == kNone) {
            setOf_[i] = static_cast<std::uint32_t>(count_++);
            sharedLength_[i] = name.find('.') == 0 ? 0 : kNoDot;
            continue;
        }
        std::string_view part = name.substr(0, sharedLength_[i]);
        // A sidecar's shared part is its file's: climb while the part has a part before its last
        // dot and is a listed name.
        if (wholeNames) {
            for (std::uint32_t base = BaseLength(part);
                 base != kNone && mayOwn(part.size()) && isListed(part, i);
                 base = BaseLength(part)) {
                part = part.substr(0, base);
            }
        }
        sharedLength_[i] = static_cast<std::uint32_t>(part.size());
        // The files of a photo mostly follow each other: the previous name's set needs no look.
        if (part == previous) {
            setOf_[i] = previousSet;
            continue;
        }
        const std::uint32_t first = shared.find(part, sharedLength, static_cast<std::uint32_t>(i));
        setOf_[i] = first != kNone ? setOf_[first] : static_cast<std::uint32_t>(count_++);
        previous = part;
        previousSet = setOf_[i];
    }
}

std::size_t NumbersTaken(const NameList& names, bool setsTogether)
{
    return setsTogether ? NameSets(names).count() : names.size();
}

void NameSets::composeNewName(std::string& newName, std::size_t index, std::string_view name,
                              std::string_view prefix, std::string_view number) const
{
    newName.assign(prefix);
    newName += number;
    if (sharedLength_[index] == kNoDot) {
        newName += '.';
        newName += name;
    } else {
        newName += name.substr(sharedLength_[index]);
    }
}
