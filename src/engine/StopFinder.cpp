#include "engine/StopFinder.h"

#include <algorithm>
#include <bit>

namespace {

// From this many sources on, recording them sorts their keys first; fewer are probed one by one,
// so that a walk whose hits come one entry apart does not sort at each.
constexpr std::size_t kSourcesBatched = 4096;

} // namespace

StopFinder::StopFinder(DirectoryIndex entries, const NameList& names, Moves moves, Exists exists,
                       bool amongThemselves)
    : entries_(std::move(entries)), tagBits_(static_cast<unsigned>(std::bit_width(names.size()))),
      names_(names), moves_(std::move(moves)), exists_(std::move(exists)),
      amongThemselves_(amongThemselves)
{
}

bool StopFinder::stops(std::size_t index, std::string_view source, const std::string& target)
{
    // A change of letter case alone, where the file system ignores it, is a move to the file's
    // own name.
    if (entries_.sameName(target, source)) {
        return false;
    }
    // A hash that no entry has is a name that is free; a hit is settled on the names.
    const auto slots = slotsOf(target);
    if (slots.first == slots.second) {
        return false;
    }
    recordSourcesBefore(amongThemselves_ ? names_.size() : index);
    return !freedBefore(target, slots) && exists_(target);
}

void StopFinder::addTarget(std::string_view target)
{
    if (targetKeys_.empty()) {
        targetKeys_.reserve(names_.size());
    }
    targetKeys_.push_back(keyOf(target, targetRows_++));
}

void StopFinder::lookUpTargets()
{
    entries_.sortInBucketOrder(targetKeys_);
    mayStop_.assign(targetRows_, false);
    for (const std::uint64_t key : targetKeys_) {
        const auto [first, last] = entries_.findGroup(key, tagBits_);
        if (first != last) {
            const std::size_t row = tagOf(key);
            mayStop_[row] = true;
            lastRowThatMayStop_ = std::max(lastRowThatMayStop_.value_or(0), row);
        }
    }
    std::vector<std::uint64_t>().swap(targetKeys_);
}

void StopFinder::recordSourcesBefore(std::size_t index)
{
    if (sourceOfSlot_.empty()) {
        sourceOfSlot_.assign(entries_.size(), kNoSource);
    }
    if (index - std::min(index, recorded_) < kSourcesBatched) {
        for (; recorded_ < index; ++recorded_) {
            if (moves_(recorded_)) {
                recordSource(recorded_, slotsOf(names_[recorded_]));
            }
        }
        return;
    }
    // Which slot of a group a source takes does not matter, only that the group holds it: the
    // keys are recorded in the index's order, not the list's.
    std::vector<std::uint64_t> keys;
    keys.reserve(index - recorded_);
    for (; recorded_ < index; ++recorded_) {
        if (moves_(recorded_)) {
            keys.push_back(keyOf(names_[recorded_], recorded_));
        }
    }
    entries_.sortInBucketOrder(keys);
    for (const std::uint64_t key : keys) {
        recordSource(tagOf(key), entries_.findGroup(key, tagBits_));
    }
}

void StopFinder::recordSource(std::size_t index, std::pair<std::size_t, std::size_t> slots)
{
    for (std::size_t slot = slots.first; slot < slots.second; ++slot) {
        if (sourceOfSlot_[slot] == kNoSource) {
            sourceOfSlot_[slot] = static_cast<std::uint32_t>(index);
            return;
        }
    }
    // No entry bears this hash (a name listed but gone since) or all of them are taken: only a
    // name that shares its hash with another needs remembering.
    if (slots.first != slots.second) {
        unslotted_.push_back(static_cast<std::uint32_t>(index));
    }
}

bool StopFinder::freedBefore(std::string_view target,
                             std::pair<std::size_t, std::size_t> slots) const
{
    for (std::size_t slot = slots.first; slot < slots.second; ++slot) {
        const std::uint32_t source = sourceOfSlot_[slot];
        // Only moved files are recorded: the name is the old name of a move.
        if (source != kNoSource && entries_.sameName(names_[source], target)) {
            return true;
        }
    }
    return std::any_of(unslotted_.begin(), unslotted_.end(), [&](std::uint32_t source) {
        return entries_.sameName(names_[source], target);
    });
}

std::pair<std::size_t, std::size_t> StopFinder::slotsOf(std::string_view name) const
{
    return entries_.findGroup(entries_.hashOf(name), tagBits_);
}

std::uint64_t StopFinder::keyOf(std::string_view name, std::size_t tag) const
{
    const std::uint64_t tagMask = (std::uint64_t{1} << tagBits_) - 1;
    return (entries_.hashOf(name) & ~tagMask) | tag;
}
