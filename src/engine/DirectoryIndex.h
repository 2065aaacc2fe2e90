#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// What tells one file from another on its file system: the device and the inode (on Windows,
// the volume serial number and the file index).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// A name's 64-bit hash: DirectoryIndex keeps names by it, the extension scan its keys.
std::uint64_t NameHash(std::string_view name);

// The entries of one directory as the 64-bit hashes of their names: 8 bytes an entry instead of
// the names themselves. A hash says that a name may be there; whoever needs certainty confirms a
// hit on the name itself.
class DirectoryIndex {
public:
    // Adds entries; call seal() once all are in, before the first lookup.
    void add(std::string_view name);
    void seal();

    std::size_t size() const noexcept { return hashes_.size(); }
    // The positions [first, last) of the entries whose names hash to hash; empty when no name
    // does. More than one position means different names that share a hash.
    std::pair<std::size_t, std::size_t> find(std::uint64_t hash) const;

private:
    std::vector<std::uint64_t> hashes_;
};
