#include "engine/DirectoryIndex.h"

#include <algorithm>
#include <functional>

std::uint64_t NameHash(std::string_view name)
{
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
        return;
    }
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

// The hashes are spread evenly over 64 bits, so a hash's place in the sorted list is close to
// its share of the range: the search starts there and widens in doubling steps, touching a few
// neighbouring cache lines instead of the whole depth of a binary search.
std::pair<std::size_t, std::size_t> DirectoryIndex::find(std::uint64_t hash) const
{
    const std::vector<std::uint64_t>& hashes = entries_->hashes;
    const std::size_t count = hashes.size();
    if (count == 0) {
        return {0, 0};
    }
    // The top 32 bits place it well enough; the product fits in 64 bits for any count below 2^32.
    const std::size_t guess =
        std::min(count - 1, static_cast<std::size_t>(((hash >> 32U) * count) >> 32U));
    std::size_t low = guess;
    for (std::size_t step = 1; low > 0 && hashes[low] >= hash; step *= 2) {
        low = low > step ? low - step : 0;
    }
    std::size_t high = guess;
    for (std::size_t step = 1; high < count && hashes[high] < hash; step *= 2) {
        high = std::min(count, high + step);
    }
    const auto first = static_cast<std::size_t>(
        std::lower_bound(hashes.begin() + static_cast<std::ptrdiff_t>(low),
                         hashes.begin() + static_cast<std::ptrdiff_t>(high), hash) -
        hashes.begin());
    std::size_t last = first;
    while (last < count && hashes[last] == hash) {
        ++last;
    }
    return {first, last};
}
