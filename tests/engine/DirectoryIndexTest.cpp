#include "engine/DirectoryIndex.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("IMG_" + std::to_string(i) + ".jpg");
    }
    return names;
}

// Every entry is found with its own identity, at any size, and a name that is not there almost
// never is (a hash shared by chance, one in 2^64 an entry).
TEST(DirectoryIndex, FindsEveryEntryAndItsIdentity)
{
    for (const int count : {0, 1, 2, 5, 1000, 70000}) {
        const std::vector<std::string> names = Names(count);
        DirectoryIndex index(42);
        for (int i = 0; i < count; ++i) {
            index.add(names[static_cast<std::size_t>(i)], 1000 + static_cast<std::uint64_t>(i));
        }
        index.seal();
        ASSERT_EQ(index.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const std::string& name = names[static_cast<std::size_t>(i)];
            ASSERT_EQ(index.identityOf(name),
                      (FileIdentity{42, 1000 + static_cast<std::uint64_t>(i)}))
                << count << " " << name;
        }
        int absentFound = 0;
        for (int i = count; i < count + 1000; ++i) {
            const auto [first, last] = index.find(NameHash("IMG_" + std::to_string(i) + ".jpg"));
            absentFound += first != last ? 1 : 0;
        }
        EXPECT_EQ(absentFound, 0) << count;
    }
}

// One name twice (as two readings might give it) is two entries of one hash, and so no identity;
// an index of names alone has none either.
TEST(DirectoryIndex, SharedHashesAndNamesAlone)
{
    DirectoryIndex twice(42);
    twice.add("a.jpg", 1);
    twice.add("a.jpg", 2);
    twice.add("b.jpg", 3);
    twice.seal();
    const auto [first, last] = twice.find(NameHash("a.jpg"));
    EXPECT_EQ(last - first, 2U);
    EXPECT_EQ(twice.identityOf("a.jpg"), std::nullopt);
    EXPECT_EQ(twice.identityOf("b.jpg"), (FileIdentity{42, 3}));

    DirectoryIndex namesAlone;
    namesAlone.add("a.jpg");
    namesAlone.seal();
    const auto [from, to] = namesAlone.find(NameHash("a.jpg"));
    EXPECT_EQ(to - from, 1U);
    EXPECT_EQ(namesAlone.identityOf("a.jpg"), std::nullopt);
    EXPECT_EQ(DirectoryIndex().find(NameHash("a.jpg")).second, 0U);
}

// Keys put in bucket order are the same keys, and looking them up one after another goes through
// the index from its start to its end, whatever their low bits carry (back only within a bucket,
// a handful of entries); few keys and many alike.
TEST(DirectoryIndex, SortsKeysIntoItsOrder)
{
    const std::vector<std::string> names = Names(70000);
    DirectoryIndex index;
    for (const std::string& name : names) {
        index.add(name);
    }
    index.seal();
    for (const std::size_t count : {std::size_t{0}, std::size_t{7}, std::size_t{20000}}) {
        std::vector<std::uint64_t> keys;
        for (std::size_t i = 0; i < count; ++i) {
            // Every third one is in the index; the low 16 bits carry i.
            const std::string name =
                i % 3 == 0 ? names[(i * 7919) % names.size()] : "absent" + std::to_string(i);
            keys.push_back((NameHash(name) & ~std::uint64_t{0xFFFF}) | (i & 0xFFFF));
        }
        std::vector<std::uint64_t> sorted = keys;
        index.sortInBucketOrder(sorted);
        std::size_t furthest = 0;
        for (const std::uint64_t key : sorted) {
            const std::size_t at = index.findGroup(key, 16).first;
            ASSERT_GE(at + 32, furthest) << count;
            furthest = std::max(furthest, at);
        }
        std::sort(keys.begin(), keys.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, keys) << count;
    }
}

} // namespace
