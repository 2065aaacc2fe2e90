#include "engine/NameSets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "RowName.h"

namespace {

// The rule of a photo's files: the listed names, and the new name each takes with prefix "p",
// every set numbered in the order of its first name from 1.
struct SetRow {
    std::string name;
    std::vector<std::string> names;
    std::vector<std::string> newNames;

    friend void PrintTo(const SetRow& row, std::ostream* os) { *os << row.name; }
};

class NameSetsTest : public testing::TestWithParam<SetRow> {};

TEST_P(NameSetsTest, GivesEachSetOneNumber)
{
    const NameList names(GetParam().names);
    const NameSets sets(names);
    std::vector<std::string> newNames;
    std::size_t highest = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string newName = "p" + std::to_string(sets.setOf(i) + 1);
        sets.appendKeptPart(newName, i, names[i]);
        newNames.push_back(newName);
        highest = std::max<std::size_t>(highest, sets.setOf(i) + 1);
    }
    EXPECT_EQ(newNames, GetParam().newNames);
    EXPECT_EQ(sets.count(), highest);
}

INSTANTIATE_TEST_SUITE_P(
    NameSets, NameSetsTest,
    testing::Values(
        SetRow{"RawAndJpegAndSidecar",
               {"IMG_0001.CR2", "IMG_0001.JPG", "IMG_0001.xmp", "IMG_0002.JPG"},
               {"p1.CR2", "p1.JPG", "p1.xmp", "p2.JPG"}},
        // a sidecar named after a member's whole name keeps its double extension
        SetRow{"SidecarOfAWholeName",
               {"IMG_0001.CR2", "IMG_0001.CR2.xmp", "IMG_0001.JPG", "IMG_0001.JPG.xmp"},
               {"p1.CR2", "p1.CR2.xmp", "p1.JPG", "p1.JPG.xmp"}},
        // listed before the file it belongs to, it still joins it
        SetRow{"SidecarListedFirst", {"a.CR2.xmp", "a.CR2"}, {"p1.CR2.xmp", "p1.CR2"}},
        SetRow{"SidecarOfASidecar",
               {"IMG_0001.CR2", "IMG_0001.CR2.xmp", "IMG_0001.CR2.xmp.bak"},
               {"p1.CR2", "p1.CR2.xmp", "p1.CR2.xmp.bak"}},
        // without the file it is named after, a double extension is a name's own dots
        SetRow{"SidecarWithoutItsFile", {"IMG_0001.CR2.xmp", "IMG_0001.JPG"}, {"p1.xmp", "p2.JPG"}},
        SetRow{"DotsOfItsOwnAndNoPartner",
               {"my.holiday.jpg", "my.jpg", "holiday.jpg"},
               {"p1.jpg", "p2.jpg", "p3.jpg"}},
        SetRow{
            "DotsOfItsOwnWithAPartner", {"my.holiday.jpg", "my.holiday.png"}, {"p1.jpg", "p1.png"}},
        // names are bytes: extensions differing in case are two members, names in two sets
        SetRow{"ExtensionsDifferingInCase", {"a.JPG", "a.jpg"}, {"p1.JPG", "p1.jpg"}},
        SetRow{"NamesDifferingInCase", {"IMG.jpg", "img.xmp"}, {"p1.jpg", "p2.xmp"}},
        SetRow{"SidecarDifferingInCase", {"a.CR2", "a.cr2.xmp"}, {"p1.CR2", "p2.xmp"}},
        // a name without a dot takes the whole name as its extension, as outside a set, and no
        // file joins it
        SetRow{"NoExtension",
               {"README", "README.txt", "LICENSE"},
               {"p1.README", "p2.txt", "p3.LICENSE"}},
        SetRow{"EndsWithADot", {"a.", "a.jpg"}, {"p1.", "p1.jpg"}},
        SetRow{"EmptyExtensionSidecar", {"a.jpg", "a.jpg."}, {"p1.jpg", "p1.jpg."}},
        // a name whose only dot begins it shares nothing
        SetRow{"Hidden",
               {".jpg", ".png", ".a.jpg", ".a.xmp"},
               {"p1.jpg", "p2.png", "p3.jpg", "p3.xmp"}},
        SetRow{"NotUtf8",
               {"caf\xe9.jpg", "caf\xe9.xmp", "caf\xe9.jpg.xmp", "caf\xc3\xa9.jpg"},
               {"p1.jpg", "p1.xmp", "p1.jpg.xmp", "p2.jpg"}},
        // a set's files need not follow each other
        SetRow{"MembersApart", {"b.jpg", "a.jpg", "b.xmp"}, {"p1.jpg", "p2.jpg", "p1.xmp"}},
        SetRow{
            "MembersApartInByteOrder", {"a.jpg", "b.jpg", "a.xmp"}, {"p1.jpg", "p2.jpg", "p1.xmp"}},
        SetRow{"SidecarFarFromItsFile",
               {"a.CR2", "b.jpg", "c.jpg", "d.jpg", "a.CR2.xmp"},
               {"p1.CR2", "p2.jpg", "p3.jpg", "p4.jpg", "p1.CR2.xmp"}},
        SetRow{"Empty", {}, {}}),
    RowName());

// The sets do not depend on the order the names come in: a listing of photos with sidecars,
// names with dots of their own and names without a dot, in name order and shuffled, groups alike,
// and the sets are numbered in the order of their first names.
TEST(NameSets, GroupAlikeInEveryOrder)
{
    std::vector<std::string> listing;
    for (int photo = 0; photo < 400; ++photo) {
        const std::string base = "IMG_" + std::to_string(1000 + photo);
        listing.push_back(base + ".CR2");
        if (photo % 2 == 0) {
            listing.push_back(base + ".JPG");
        }
        if (photo % 3 == 0) {
            listing.push_back(base + ".CR2.xmp");
        }
        if (photo % 5 == 0) {
            listing.push_back(base + ".v2.jpg");
        }
        if (photo % 7 == 0) {
            listing.push_back(base);
        }
    }
    std::sort(listing.begin(), listing.end());
    // The set of each name, as the first name of its set in listing order.
    const auto groups = [](const std::vector<std::string>& names) {
        const NameSets sets{NameList(names)};
        std::vector<std::string> firstOfSet(sets.count());
        std::map<std::string, std::string> group;
        std::uint32_t next = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::uint32_t set = sets.setOf(i);
            if (firstOfSet[set].empty()) {
                EXPECT_EQ(set, next++) << names[i];
                firstOfSet[set] = names[i];
            }
            group[names[i]] = firstOfSet[set];
        }
        EXPECT_EQ(next, sets.count());
        return group;
    };
    const std::map<std::string, std::string> inNameOrder = groups(listing);
    EXPECT_EQ(inNameOrder.at("IMG_1003.CR2.xmp"), "IMG_1003.CR2");
    EXPECT_EQ(inNameOrder.at("IMG_1005.v2.jpg"), "IMG_1005.v2.jpg");
    std::mt19937 random(7);
    for (int round = 0; round < 4; ++round) {
        std::vector<std::string> shuffled = listing;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        std::map<std::string, std::string> inThisOrder = groups(shuffled);
        // The same partition: each name's set holds the same names.
        std::map<std::string, std::set<std::string>> byName;
        std::map<std::string, std::set<std::string>> members;
        for (const auto& [name, first] : inThisOrder) {
            members[first].insert(name);
        }
        for (const auto& [name, first] : inNameOrder) {
            byName[first].insert(name);
        }
        for (const auto& [name, first] : inNameOrder) {
            EXPECT_EQ(members[inThisOrder[name]], byName[first]) << name;
        }
    }
}

} // namespace
