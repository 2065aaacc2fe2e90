/*
 * Turns the names of a directory into a sorted array of hashes, and answers lookups by jumping to
 * the bucket of a hash's top bits and searching there. Adding only appends, so the array has no
 * usable order until seal() sorts it and lays down the bucket bounds. identityOf() builds on
 * find() and reads the inode at the position found, which holds because seal() keeps hashes and
 * inodes parallel.
 */
#include "engine/DirectoryIndex.h"

#include <algorithm>
#include <functional>

std::uint64_t NameHash(std::string_view name)
{
    // std::hash promises equal results only within one run of the program, so these values must
    // not be stored for a later one.
    return std::hash<std::string_view>{}(name);
}

void DirectoryIndex::add(std::string_view name)
{
    entries_->hashes.push_back(NameHash(name));
}

void DirectoryIndex::add(std::string_view name, std::uint64_t inode)
{
    entries_->hashes.push_back(NameHash(name));
    entries_->inodes.push_back(inode);
}

void DirectoryIndex::seal()
{
    std::vector<std::uint64_t>& hashes = entries_->hashes;
    std::vector<std::uint64_t>& inodes = entries_->inodes;
    if (inodes.empty()) {
        std::sort(hashes.begin(), hashes.end());
    } else {
        // Sorted as pairs, then parted again: the lookups walk the hashes alone.
        std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
        pairs.reserve(hashes.size());
        for (std::size_t i = 0; i < hashes.size(); ++i) {
            pairs.emplace_back(hashes[i], inodes[i]);
        }
        std::sort(pairs.begin(), pairs.end());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            hashes[i] = pairs[i].first;
            inodes[i] = pairs[i].second;
        }
    }
    // The hashes are spread evenly over 64 bits: two buckets at least, and about one for every
    // four entries.
    unsigned bits = 1;
    // With 100 hashes, 8, 16, 32 and 64 are below 100 and 128 is not, so bits ends at 5: 32
    // buckets and a shift of 59. Starting at 1 keeps the shift at 63 or less; shifting a 64-bit
    // value by 64 is undefined.
    while (bits < 32 && (std::size_t{1} << (bits + 2)) < hashes.size()) {
        ++bits;
    }
    entries_->shift = 64 - bits;
    std::vector<std::uint32_t>& starts = entries_->bucketStarts;
    starts.assign((std::size_t{1} << bits) + 1, 0);
    std::size_t entry = 0;
    // One pass is enough as the hashes are sorted. A bucket without hashes gets the same start as
    // its successor, hence an empty range.
    for (std::size_t bucket = 0; bucket + 1 < starts.size(); ++bucket) {
        starts[bucket] = static_cast<std::uint32_t>(entry);
        while (entry < hashes.size() && (hashes[entry] >> entries_->shift) == bucket) {
            ++entry;
        }
    }
    starts.back() = static_cast<std::uint32_t>(hashes.size());
}

std::optional<FileIdentity> DirectoryIndex::identityOf(std::string_view name) const
{
    if (!device_ || entries_->inodes.size() != entries_->hashes.size()) {
        return std::nullopt;
    }
    const auto [first, last] = find(NameHash(name));
    if (last - first != 1) {
        return std::nullopt;
    }
    return FileIdentity{*device_, entries_->inodes[first]};
}

std::pair<std::size_t, std::size_t> DirectoryIndex::find(std::uint64_t hash) const
{
    const std::vector<std::uint32_t>& starts = entries_->bucketStarts;
    // Before seal() there are no buckets, so nothing is found even if names were added.
    if (starts.empty()) {
        return {0, 0};
    }
    const std::vector<std::uint64_t>& hashes = entries_->hashes;
    const std::size_t bucket = hash >> entries_->shift;
    const auto begin = hashes.begin();
    const std::size_t end = starts[bucket + 1];
    // A binary search, should names be made to crowd into one bucket.
    const auto first = static_cast<std::size_t>(
        std::lower_bound(begin + starts[bucket], begin + static_cast<std::ptrdiff_t>(end), hash) -
        begin);
    std::size_t last = first;
    while (last < end && hashes[last] == hash) {
        ++last;
    }
    return {first, last};
}
