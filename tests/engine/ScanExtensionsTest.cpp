/*
 * Checks that ScanExtensions gives each distinct extension once, in order of first occurrence and
 * in the spelling met first, with letter case ignored except in bytes that are not UTF-8. A table
 * of listings drives one parameterised test; a separate test feeds a listing of ten thousand
 * names.
 */
#include "engine/ScanExtensions.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "RowName.h"

namespace {

using Names = std::vector<std::string>;

struct ScanRow {
    // Becomes the test's name suffix through RowName, so it must be unique, not empty, and hold
    // only ASCII letters, digits and underscores, as GoogleTest demands.
    const char* name;
    Names names;
    // Expected result: the text after the last dot, or the whole name when it has none, so
    // "README" stays whole and "a." gives "".
    Names extensions;
    friend void PrintTo(const ScanRow& row, std::ostream* os) { *os << row.name; }
};

class ScanExtensionsTest : public testing::TestWithParam<ScanRow> {};

TEST_P(ScanExtensionsTest, ListsDistinctExtensionsInFirstOccurrenceOrder)
{
    const NameList extensions = ScanExtensions(NameList(GetParam().names));
    // Compares exact bytes, so a wrong order or a later spelling fails too.
    EXPECT_EQ(Names(extensions.begin(), extensions.end()), GetParam().extensions);
}

INSTANTIATE_TEST_SUITE_P(
    Listings, ScanExtensionsTest,
    testing::Values(
        ScanRow{"Empty", {}, {}},
        ScanRow{"FirstCaseKept", {"a.JPG", "b.jpg", "c.txt"}, {"JPG", "txt"}},
        ScanRow{"MixedCaseAscii", {"a.Txt", "b.TXT", "c.txt", "d.tXt"}, {"Txt"}},
        ScanRow{"ExtensionRules",
                {"archive.tar.gz", "README", ".profile", "x.gz"},
                {"gz", "README", "profile"}},
        ScanRow{"EmptyExtensionOnce", {"a.", "b", "c."}, {"", "b"}},
        ScanRow{"HundredAlike", Names(100, "same.dat"), {"dat"}},
        ScanRow{"AccentedLettersFold", {"a.\xC3\x89", "b.\xC3\xA9"}, {"\xC3\x89"}},
        // Latin-1 bytes are not UTF-8: they compare exactly, never by letter case
        ScanRow{"InvalidBytesExact", {"a.\xE9", "b.\xC9"}, {"\xE9", "\xC9"}},
        ScanRow{"InvalidByteNotItsLatin1Letter",
                {"a.\xE9", "b.\xC3\xA9", "c.\xC3\x89"},
                {"\xE9", "\xC3\xA9"}},
        ScanRow{"InvalidByteNotDropped", {"a.x\xE9", "b.x", "c.X\xE9"}, {"x\xE9", "x"}},
        ScanRow{"InvalidByteNotMarkerLookalike", {"a.\xFF\xE9", "b.\xE9"}, {"\xFF\xE9", "\xE9"}},
        ScanRow{"KelvinSignFoldsToK", {"a.k", "b.\xE2\x84\xAA"}, {"k"}},
        ScanRow{"FinalSigmaFolds", {"a.\xCE\xA3", "b.\xCF\x83", "c.\xCF\x82"}, {"\xCE\xA3"}},
        // simple folding keeps sharp s one letter: it never equals "ss"
        ScanRow{"SharpSIsNotDoubleS",
                {"a.\xC3\x9F", "b.ss", "c.SS", "d.\xE1\xBA\x9E"},
                {"\xC3\x9F", "ss"}}),
    RowName());

// the set of keys grows many times over while it fills; none may be lost or found twice
TEST(ScanExtensionsGrowth, ThousandsOfDistinctExtensionsEachOnceInOrder)
{
    Names names;
    Names expected;
    // The second round repeats each key in the other case once all 5000 are stored: "f.E42" must
    // find "e42", including keys added before the set last grew.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5000; ++i) {
            const std::string extension = (round == 0 ? "e" : "E") + std::to_string(i);
            names.push_back("f." + extension);
            if (round == 0) {
                expected.push_back(extension);
            }
        }
    }
    const NameList extensions = ScanExtensions(NameList(names));
    EXPECT_EQ(Names(extensions.begin(), extensions.end()), expected);
}

} // namespace
