#include "engine/StopFinder.h"

#include <algorithm>

StopFinder::StopFinder(DirectoryIndex entries, SourceName sourceName, Exists exists)
    : entries_(std::move(entries)), sourceOfSlot_(entries_.size(), kNoSource),
      sourceName_(std::move(sourceName)), exists_(std::move(exists))
{
}

bool StopFinder::stops(std::size_t index, std::string_view source, const std::string& target)
{
    bool held = false;
    if (target != source) {
        const auto slots = entries_.find(NameHash(target));
        // A hash that no entry has is a name that is free; a hit is settled on the names.
        held = slots.first != slots.second && !freedBefore(target, slots) && exists_(target);
    }
    recordSource(index, source);
    return held;
}

bool StopFinder::freedBefore(std::string_view target,
                             std::pair<std::size_t, std::size_t> slots) const
{
    for (std::size_t slot = slots.first; slot < slots.second; ++slot) {
        const std::uint32_t source = sourceOfSlot_[slot];
        if (source != kNoSource && sourceName_(source) == target) {
            return true;
        }
    }
    return std::find(unslotted_.begin(), unslotted_.end(), target) != unslotted_.end();
}

void StopFinder::recordSource(std::size_t index, std::string_view source)
{
    const auto slots = entries_.find(NameHash(source));
    for (std::size_t slot = slots.first; slot < slots.second; ++slot) {
        if (sourceOfSlot_[slot] == kNoSource) {
            sourceOfSlot_[slot] = static_cast<std::uint32_t>(index);
            return;
        }
    }
    // No entry bears this hash (a name listed but gone since) or all of them are taken: only a
    // name that shares its hash with another needs remembering.
    if (slots.first != slots.second) {
        unslotted_.emplace_back(source);
    }
}
