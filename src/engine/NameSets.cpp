#include "engine/NameSets.h"

#include <optional>
#include <unordered_map>

namespace {

constexpr std::uint32_t kNone = UINT32_MAX;

// What the grouping knows of one byte string: the listed name that it is, and the set whose
// shared part it is.
struct Entry {
    std::uint32_t name = kNone;
    std::uint32_t set = kNone;
};

// The part of name before its last dot; nothing for a name without one or whose only dot begins
// it.
std::optional<std::string_view> Base(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    return name.substr(0, dot);
}

} // namespace

NameSets::NameSets(const NameList& names) : setOf_(names.size()), sharedLength_(names.size())
{
    std::unordered_map<std::string_view, Entry> entries;
    entries.reserve(names.size() * 2);
    for (std::size_t i = 0; i < names.size(); ++i) {
        entries[names[i]].name = static_cast<std::uint32_t>(i);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::optional<std::string_view> base = Base(names[i]);
        if (!base) {
            setOf_[i] = static_cast<std::uint32_t>(count_++);
            sharedLength_[i] = names[i].find('.') == 0 ? 0 : kNoDot;
            continue;
        }
        // A sidecar's shared part is its owner's: climb while the base is a listed name that has
        // a base of its own.
        std::string_view shared = *base;
        for (;;) {
            const auto owner = entries.find(shared);
            const std::optional<std::string_view> ownerBase = Base(shared);
            if (owner == entries.end() || owner->second.name == kNone || !ownerBase) {
                break;
            }
            shared = *ownerBase;
        }
        Entry& entry = entries[shared];
        if (entry.set == kNone) {
            entry.set = static_cast<std::uint32_t>(count_++);
        }
        setOf_[i] = entry.set;
        sharedLength_[i] = static_cast<std::uint32_t>(shared.size());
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
