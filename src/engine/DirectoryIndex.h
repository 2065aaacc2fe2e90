#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

// A name as a file system that compares names without letter case sees it: two names are one
// name there exactly when their folded forms are equal. A name that is not valid UTF-8 is its
// bytes.
using NameFold = std::string (*)(std::string_view name);

// A name's 64-bit hash: DirectoryIndex keeps names by it, the extension scan its keys.
std::uint64_t NameHash(std::string_view name);

// The entries of one directory as the 64-bit hashes of their names: 8 bytes an entry instead of
// the names themselves, and 8 more for each entry's inode number where the reading tells the
// files' identities. A hash says that a name may be there; whoever needs certainty confirms a
// hit on the name itself.
//
// Copies share the entries, so that the index kept beside a listing serves each preview and undo
// without a copy of its own: an index is made (add, seal) before it is first copied, and is only
// read after.
class DirectoryIndex {
public:
    using Hash = std::uint64_t (*)(std::string_view name);

    // An index of names alone.
    DirectoryIndex() = default;
    // An index whose entries come with their inode numbers, the files' identities on device.
    explicit DirectoryIndex(std::uint64_t device) : device_(device) {}

    // Keeps the names by hash instead of NameHash: a test's seam, to make names share a hash.
    // Before the first add.
    void hashNamesWith(Hash hash) { entries_->hash = hash; }
    // Keeps each name by its folded form, for a file system that compares names as fold does:
    // there a name in another letter case is the same name. Before the first add.
    void compareNamesWith(NameFold fold) { entries_->fold = fold; }
    // The hash by which the index keeps name: what every lookup of a name asks for.
    std::uint64_t hashOf(std::string_view name) const
    {
        return entries_->fold ? entries_->hash(entries_->fold(name)) : entries_->hash(name);
    }
    // Whether the file system takes left and right for one name, as the index compares them.
    bool sameName(std::string_view left, std::string_view right) const
    {
        return left == right || (entries_->fold && entries_->fold(left) == entries_->fold(right));
    }

    // Adds entries, with their inode numbers exactly when the index was made with a device; call
    // seal() once all are in, before the first lookup.
    void add(std::string_view name);
    void add(std::string_view name, std::uint64_t inode);
    void seal();

    std::size_t size() const noexcept { return entries_->hashes.size(); }
    // The positions [first, last) of the entries whose names hash to hash; empty when no name
    // does. More than one position means different names that share a hash.
    std::pair<std::size_t, std::size_t> find(std::uint64_t hash) const;
    // The same for the entries whose hashes agree with hash but for their low lowBits bits (at
    // most 32): a group of entries that is never split between buckets.
    std::pair<std::size_t, std::size_t> findGroup(std::uint64_t hash, unsigned lowBits) const;
    // Puts 64-bit keys whose high bits are hashes (the low bits may carry anything) into the
    // order of the buckets that the index keeps its hashes in (a radix sort of the buckets'
    // bits), so that looking them up one after another reads the index once from its start to
    // its end, not at a random place for each. Keys within one bucket stay in no order.
    void sortInBucketOrder(std::vector<std::uint64_t>& keys) const;
    // The identity of the file that the entry name held when the directory was read: where the
    // index has identities and one entry alone has name's hash. Another name of the same hash
    // in name's place, one chance in 2^64 for each entry, would give that entry's file: this
    // suits a check before an operation on name itself, which finds no name to act on then.
    std::optional<FileIdentity> identityOf(std::string_view name) const;

private:
    struct Entries {
        std::vector<std::uint64_t> hashes;
        // The inode numbers, each at its entry's hash; none without a device.
        std::vector<std::uint64_t> inodes;
        // Where the sorted hashes of each bucket begin, a bucket being the hashes that share
        // their top bits (hash >> shift), with the end of the hashes last: about one bucket for
        // every four entries, so that a lookup reads the bucket's two bounds and one cache line
        // of hashes.
        std::vector<std::uint32_t> bucketStarts;
        unsigned shift = 63;
        Hash hash = NameHash;
        NameFold fold = nullptr;
    };

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
    std::optional<std::uint64_t> device_;
};
