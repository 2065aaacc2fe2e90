/*
 * Checks how the extensions in a listing are grouped without regard to letter case, and how a
 * filter is built from the groups. ScanExtensions reduces a listing to one entry per group, in the
 * spelling met first. ExtensionSpellings goes the other way, from an extension to the spellings
 * the listing holds, with their counts. AnyCaseFilter needs the listing for the same reason: the
 * filter compares exact texts, so the spellings must be known when it is made.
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
    const char* name;
    Names names;
    Names extensions;
    friend void PrintTo(const ScanRow& row, std::ostream* os) { *os << row.name; }
};

class ScanExtensionsTest : public testing::TestWithParam<ScanRow> {};

TEST_P(ScanExtensionsTest, ListsDistinctExtensionsInFirstOccurrenceOrder)
{
    // The result is copied into a plain vector through its iterators, to be compared with the
    // row's list.
    const NameList extensions = ScanExtensions(NameList(GetParam().names));
    EXPECT_EQ(Names(extensions.begin(), extensions.end()), GetParam().extensions);
}

// An empty extension is an entry like any other, and a name without a dot adds itself. Valid
// letters still fold beside an invalid byte: "X\xE9" joins "x\xE9", while "x" stays separate.
// Folding maps one character to one character, so the capital sharp s joins the small one.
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
    // The second round repeats the numbers with a capital E, after all 5000 keys are in. A key
    // lost during growth would let its "E" spelling through as an extra entry.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5000; ++i) {
            const std::string extension = (round == 0 ? "e" : "E") + std::to_string(i);
            names.push_back("f." + extension);
            // The first round alone supplies the expected list, as the first spelling is the one
            // kept.
            if (round == 0) {
                expected.push_back(extension);
            }
        }
    }
    const NameList extensions = ScanExtensions(NameList(names));
    EXPECT_EQ(Names(extensions.begin(), extensions.end()), expected);
}

struct SpellingsRow {
    const char* name;
    Names names;
    Names asked;
    // One inner list for each asked extension, in the order asked. Inside it, spellings stand in
    // order of first occurrence, with the number of files that use them.
    std::vector<std::vector<Spelling>> spellings;
    friend void PrintTo(const SpellingsRow& row, std::ostream* os) { *os << row.name; }
};

class ExtensionSpellingsTest : public testing::TestWithParam<SpellingsRow> {};

TEST_P(ExtensionSpellingsTest, FindsEverySpellingOfEachExtension)
{
    EXPECT_EQ(ExtensionSpellings(NameList(GetParam().names), GetParam().asked),
              GetParam().spellings);
}

// An extension the listing doesn't hold still gets its own empty list, so results line up with the
// questions by index. Two questions that fold to the same key both get the full answer. The
// spelling asked for need not occur itself: "jpg" finds a lone "JPG".
INSTANTIATE_TEST_SUITE_P(
    Listings, ExtensionSpellingsTest,
    testing::Values(SpellingsRow{"CameraFolder",
                                 {"a.JPG", "b.jpg", "c.Jpg", "d.jpg", "e.txt"},
                                 {"JPG"},
                                 {{{"JPG", 1}, {"jpg", 2}, {"Jpg", 1}}}},
                    SpellingsRow{"EachInItsOrder",
                                 {"a.txt", "b.JPG", "c.TXT"},
                                 {"jpg", "txt"},
                                 {{{"JPG", 1}}, {{"txt", 1}, {"TXT", 1}}}},
                    SpellingsRow{"NoneHeld", {"a.txt"}, {"jpg"}, {{}}},
                    // whole extensions only, as the filter matches them
                    SpellingsRow{"WholeExtensions", {"a.jpeg", "b.jp", "c.jpg.txt"}, {"jpg"}, {{}}},
                    SpellingsRow{"AccentedLettersFold",
                                 {"a.\xC3\x89", "b.\xC3\xA9"},
                                 {"\xC3\xA9"},
                                 {{{"\xC3\x89", 1}, {"\xC3\xA9", 1}}}},
                    SpellingsRow{
                        "InvalidBytesExact", {"a.\xE9", "b.\xC9"}, {"\xE9"}, {{{"\xE9", 1}}}},
                    SpellingsRow{"SameKeyTwice",
                                 {"a.jpg", "b.JPG"},
                                 {"jpg", "JPG"},
                                 {{{"jpg", 1}, {"JPG", 1}}, {{"jpg", 1}, {"JPG", 1}}}}),
    RowName());

// the dialog offered one item for jpg and JPG, and the filter took only the item's spelling
TEST(AnyCaseFilter, AnItemTakesEverySpellingTheListingHolds)
{
    const NameList names(Names{"a.JPG", "b.jpg", "c.Jpg", "d.jpeg", "e.txt"});
    const ExtensionFilter filter = AnyCaseFilter(names, {"JPG", "txt"});
    EXPECT_EQ(filter.kind(), ExtensionFilter::ChosenList);
    // The filter lists just the chosen items. The extra spellings "jpg" and "Jpg" stay out of this
    // list and out of the caption built below.
    EXPECT_EQ(filter.extensions(), (Names{"JPG", "txt"}));
    EXPECT_EQ(FilterCaption(filter).English(),
              "Rename if the file has one of these extensions: JPG txt");
    // "jpg" and "Jpg" were not chosen by name; they are taken because the listing holds them
    // beside "JPG".
    for (const char* eligible : {"JPG", "jpg", "Jpg", "txt"}) {
        EXPECT_TRUE(IsEligible(filter, eligible)) << eligible;
    }
    // Spellings the listing does not hold are not taken: the filter matches exact texts.
    for (const char* refused : {"jpeg", "jPG", "TXT"}) {
        EXPECT_FALSE(IsEligible(filter, refused)) << refused;
    }
}

} // namespace
