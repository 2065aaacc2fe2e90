#include "platform/CaseFold.h"

#include <gtest/gtest.h>
#include <string>

#include "../engine/RowName.h"

namespace {

// A name and the form that a file system comparing names without letter case keeps it by.
struct FoldRow {
    std::string name;
    std::string given;
    std::string folded;

    friend void PrintTo(const FoldRow& row, std::ostream* os) { *os << row.name; }
};

class CaseFoldTest : public testing::TestWithParam<FoldRow> {};

TEST_P(CaseFoldTest, FoldsAsTheFileSystemCompares)
{
    EXPECT_EQ(FoldNameCase(GetParam().given), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CaseFoldTest,
    testing::Values(FoldRow{"Ascii", "P1.JPG", "p1.jpg"},
                    FoldRow{"AlreadyFolded", "p1.jpg", "p1.jpg"},
                    FoldRow{"Accents", "ÉTÉ Noël.JPG", "été noël.jpg"},
                    FoldRow{"GreekAndCyrillic", "ΣΟΦΙΑ Мир", "σοφια мир"},
                    // one character to one: the sharp s stays, the Kelvin sign is a k
                    FoldRow{"SimpleFolding", "Straße \u212A", "straße k"},
                    FoldRow{"NoLetters", "夏 2024_01.jpg", "夏 2024_01.jpg"},
                    // not UTF-8: the bytes as they are, ASCII letters too
                    FoldRow{"NotUtf8", "P\xC9T\xFF.JPG", "P\xC9T\xFF.JPG"},
                    FoldRow{"Empty", "", ""}),
    RowName());

} // namespace
