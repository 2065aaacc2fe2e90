#include "engine/DirectoryIndex.h"

#include <algorithm>
#include <functional>
#include <utility>

std::uint64_t NameHash(std::string_view name)
{
    // std::hash promises equal results only within one run of the program, so these values must
    // not be stored for a later one.
    return std::hash<std::string_view>{}(name);
}

void DirectoryIndex::add(std::string_view name)
{
    entries_->hashes.push_back(hashOf(name));
}

void DirectoryIndex::add(std::string_view name, std::uint64_t inode)
{
    entries_->hashes.push_back(hashOf(name));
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
    const auto [first, last] = find(hashOf(name));
    if (last - first != 1) {
        return std::nullopt;
    }
    return FileIdentity{*device_, entries_->inodes[first]};
}

std::pair<std::size_t, std::size_t> DirectoryIndex::find(std::uint64_t hash) const
{
    return findGroup(hash, 0);
}

std::pair<std::size_t, std::size_t> DirectoryIndex::findGroup(std::uint64_t hash,
                                                              unsigned lowBits) const
{
    const std::vector<std::uint32_t>& starts = entries_->bucketStarts;
    if (starts.empty()) {
        return {0, 0};
    }
    const std::vector<std::uint64_t>& hashes = entries_->hashes;
    const std::size_t bucket = hash >> entries_->shift;
    const std::size_t end = starts[bucket + 1];
    // A bucket has 32 bits at most, so lowBits never reach into them.
    const std::uint64_t group = hash >> lowBits;
    const std::uint64_t lowest = group << lowBits;
    // A binary search, should names be made to crowd into one bucket; without a branch on the
    // hashes, which a batch of lookups would mispredict at every other step.
    std::size_t first = starts[bucket];
    for (std::size_t count = end - first; count > 1;) {
        const std::size_t half = count / 2;
        first = hashes[first + half] < lowest ? first + half : first;
        count -= half;
    }
    if (first < end && hashes[first] < lowest) {
        ++first;
    }
    std::size_t last = first;
    while (last < end && hashes[last] >> lowBits == group) {
        ++last;
    }
    return {first, last};
}

void DirectoryIndex::sortInBucketOrder(std::vector<std::uint64_t>& keys) const
{
    // Below this, the radix sort's counting costs more than a comparison sort, whose full order
    // is a bucket order too.
    constexpr std::size_t kFewKeys = 1024;
    if (keys.size() < kFewKeys) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    // The buckets' bits, least significant digit first, in digits of at most 11 bits: a count
    // for each digit value fits in the first level cache.
    const unsigned shift = entries_->shift;
    const unsigned bits = 64 - shift;
    const unsigned passes = (bits + 10) / 11;
    const unsigned width = (bits + passes - 1) / passes;
    const std::uint64_t digitMask = (std::uint64_t{1} << width) - 1;
    std::vector<std::uint64_t> sorted(keys.size());
    std::vector<std::size_t> places(std::size_t{1} << width);
    for (unsigned low = shift; low < 64; low += width) {
        std::fill(places.begin(), places.end(), 0);
        for (const std::uint64_t key : keys) {
            ++places[(key >> low) & digitMask];
        }
        std::size_t place = 0;
        for (std::size_t& count : places) {
            place += std::exchange(count, place);
        }
        for (const std::uint64_t key : keys) {
            sorted[places[(key >> low) & digitMask]++] = key;
        }
        keys.swap(sorted);
    }
}
