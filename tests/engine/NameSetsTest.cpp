#include "engine/NameSets.h"

#include <gtest/gtest.h>
#include <ostream>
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
        std::string newName;
        sets.composeNewName(newName, i, names[i], "p", std::to_string(sets.setOf(i) + 1));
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
        SetRow{"Empty", {}, {}}),
    RowName());

} // namespace
