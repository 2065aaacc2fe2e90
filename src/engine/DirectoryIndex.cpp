#include "engine/DirectoryIndex.h"

#include <algorithm>
#include <functional>

std::uint64_t NameHash(std::string_view name)
{
    return std::hash<std::string_view>{}(name);
}

void DirectoryIndex::add(std::string_view name)
{
    hashes_.push_back(NameHash(name));
}

void DirectoryIndex::add(std::string_view name, std::uint64_t inode)
{
    hashes_.push_back(NameHash(name));
    inodes_.push_back(inode);
}

void DirectoryIndex::seal()
{
    if (inodes_.empty()) {
        std::sort(hashes_.begin(), hashes_.end());
        return;
    }
    // Sorted as pairs, then parted again: the lookups walk the hashes alone.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> entries;
    entries.reserve(hashes_.size());
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
        entries.emplace_back(hashes_[i], inodes_[i]);
    }
    std::sort(entries.begin(), entries.end());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        hashes_[i] = entries[i].first;
        inodes_[i] = entries[i].second;
    }
}

std::optional<FileIdentity> DirectoryIndex::identityOf(std::string_view name) const
{
    if (!device_ || inodes_.size() != hashes_.size()) {
        return std::nullopt;
    }
    const auto [first, last] = find(NameHash(name));
    if (last - first != 1) {
        return std::nullopt;
    }
    return FileIdentity{*device_, inodes_[first]};
}

// The hashes are spread evenly over 64 bits, so a hash's place in the sorted list is close to
// its share of the range: the search starts there and widens in doubling steps, touching a few
// neighbouring cache lines instead of the whole depth of a binary search.
std::pair<std::size_t, std::size_t> DirectoryIndex::find(std::uint64_t hash) const
{
    const std::size_t count = hashes_.size();
    if (count == 0) {
        return {0, 0};
    }
    // The top 32 bits place it well enough; the product fits in 64 bits for any count below 2^32.
    const std::size_t guess =
        std::min(count - 1, static_cast<std::size_t>(((hash >> 32U) * count) >> 32U));
    std::size_t low = guess;
    for (std::size_t step = 1; low > 0 && hashes_[low] >= hash; step *= 2) {
        low = low > step ? low - step : 0;
    }
    std::size_t high = guess;
    for (std::size_t step = 1; high < count && hashes_[high] < hash; step *= 2) {
        high = std::min(count, high + step);
    }
    const auto first = static_cast<std::size_t>(
        std::lower_bound(hashes_.begin() + static_cast<std::ptrdiff_t>(low),
                         hashes_.begin() + static_cast<std::ptrdiff_t>(high), hash) -
        hashes_.begin());
    std::size_t last = first;
    while (last < count && hashes_[last] == hash) {
        ++last;
    }
    return {first, last};
}
