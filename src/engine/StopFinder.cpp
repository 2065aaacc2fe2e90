#include "engine/StopFinder.h"

#include <algorithm>

StopFinder::StopFinder(DirectoryIndex entries, const NameList& names, Moves moves, Exists exists,
                       bool amongThemselves)
    : entries_(std::move(entries)), names_(names), moves_(std::move(moves)),
      exists_(std::move(exists)), amongThemselves_(amongThemselves)
{
}

bool StopFinder::stops(std::size_t index, std::string_view source, const std::string& target)
{
    if (target == source) {
        return false;
    }
    // A hash that no entry has is a name that is free; a hit is settled on the names.
    const auto slots = entries_.find(NameHash(target));
    if (slots.first == slots.second) {
        return false;
    }
    recordSourcesBefore(amongThemselves_ ? names_.size() : index);
    return !freedBefore(target, slots) && exists_(target);
}

void StopFinder::recordSourcesBefore(std::size_t index)
{
    if (sourceOfSlot_.empty()) {
        sourceOfSlot_.assign(entries_.size(), kNoSource);
    }
    for (; recorded_ < index; ++recorded_) {
        if (moves_(recorded_)) {
            recordSource(recorded_, names_[recorded_]);
        }
    }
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

bool StopFinder::freedBefore(std::string_view target,
                             std::pair<std::size_t, std::size_t> slots) const
{
    for (std::size_t slot = slots.first; slot < slots.second; ++slot) {
        const std::uint32_t source = sourceOfSlot_[slot];
        // Only moved files are recorded: the name is the old name of a move.
        if (source != kNoSource && names_[source] == target) {
            return true;
        }
    }
    return std::find(unslotted_.begin(), unslotted_.end(), target) != unslotted_.end();
}
