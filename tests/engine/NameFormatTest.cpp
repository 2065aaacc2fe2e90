/*
 * Checks how new names are written from a format, why a name is refused, and how a name given
 * twice is noticed. A format is parsed when it is constructed, which is where a bad one throws,
 * and then appends the text for one file from its prefix, number, old name and date. Name checks
 * return a problem or nothing under one of three sets of rules. The last tests cover two ways to
 * find duplicates, one returning the entry that had the name first, the other the hashes that were
 * repeated. Messages are compared as whole English texts, so a change of wording has to be made
 * here too.
 */
#include "engine/NameFormat.h"

#include "engine/DirectoryIndex.h"
#include "engine/Errors.h"
#include "engine/NameChecks.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "RowName.h"

namespace {

// ---- NameFormat --------------------------------------------------------------------------

// One file: the prefix "img", the number "007", the old name "IMG_1234" without its extension,
// taken at 2024-05-01 09:08:07.
struct FormatRow {
    const char* name;
    std::string format;
    std::string text;
    friend void PrintTo(const FormatRow& row, std::ostream* os) { *os << row.name; }
};

class NameFormatTest : public testing::TestWithParam<FormatRow> {};

TEST_P(NameFormatTest, WritesEachField)
{
    // All six values differ, so a format that swapped two parts, such as month and minute, would
    // give the wrong text. The date is passed by address and therefore needs a named object that
    // outlives the call.
    const std::optional<LocalDate> date = LocalDate{2024, 5, 1, 9, 8, 7};
    std::string text;
    NameFormat(GetParam().format).appendTo(text, {"img", "007", "IMG_1234", &date});
    EXPECT_EQ(text, GetParam().text);
}

// A single date letter writes the bare number and a doubled one pads it to two digits: for May, M
// gives 5 and MM gives 05. Letters with no date meaning, like Q, are copied. Doubled braces stand
// for one literal brace, so "{{n}}{n}" gives "{n}" and then 007. The expected "\xFF" "007" is
// split in two because a hex escape takes in every hex digit after it, and the zeros would become
// part of it.
INSTANTIATE_TEST_SUITE_P(
    Fields, NameFormatTest,
    testing::Values(FormatRow{"Designed", "{prefix}{n}", "img007"},
                    FormatRow{"NameThenNumber", "{name}_{n}", "IMG_1234_007"},
                    FormatRow{"NumberFirst", "{n} - {prefix}", "007 - img"},
                    FormatRow{"DateDefault", "{date}_{n}", "2024-05-01_007"},
                    FormatRow{"DateEveryPart", "{date:yyyyMMdd-HHmmss}", "20240501-090807"},
                    FormatRow{"DateShortParts", "{date:yy.M.d H.m.s}", "24.5.1 9.8.7"},
                    FormatRow{"DateOtherLettersLiteral", "{date:dd Q yyyy}", "01 Q 2024"},
                    FormatRow{"LiteralBraces", "{{n}}{n}", "{n}007"},
                    FormatRow{"LoneClosingBraceLiteral", "a}b{n}", "a}b007"},
                    FormatRow{"LiteralOnly", "photo", "photo"}, FormatRow{"Empty", "", ""},
                    FormatRow{"NonUtf8Literal", "\xFF{n}",
                              "\xFF"
                              "007"}),
    RowName());

// Shares only its suite name with the parameterized fixture, whose cases run under
// Fields/NameFormatTest, so GoogleTest does not see two fixture classes in one suite.
TEST(NameFormatTest, WritesNoDateForAFileWithoutOne)
{
    // The pointer handed over is not null; it is the optional behind it that is empty. The field
    // then writes nothing and the literal "_" stays, giving "_1".
    const std::optional<LocalDate> none;
    std::string text;
    NameFormat("{date}_{n}").appendTo(text, {"p", "1", "a", &none});
    EXPECT_EQ(text, "_1");
}

struct FormatErrorRow {
    const char* name;
    std::string format;
    std::string message;
    friend void PrintTo(const FormatErrorRow& row, std::ostream* os) { *os << row.name; }
};

class NameFormatErrorTest : public testing::TestWithParam<FormatErrorRow> {};

TEST_P(NameFormatErrorTest, NamesTheFieldAndItsPlace)
{
    try {
        // Construction alone must throw. The next line is reached only when the format was
        // accepted, and an exception of another type passes the handler and fails the test as
        // well.
        NameFormat format(GetParam().format);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Places count from 1 and point at the opening brace: "{prefix}" fills characters 1 to 8, so the
// brace after it is at 9. In the last row four characters come before the brace, giving 5, where a
// count of UTF-8 bytes would give 7.
INSTANTIATE_TEST_SUITE_P(
    Refused, NameFormatErrorTest,
    testing::Values(FormatErrorRow{"UnknownField", "{prefix}{num}",
                                   "The name format has an unknown field {num} at character 9"},
                    FormatErrorRow{"EmptyField", "a{}",
                                   "The name format has an unknown field {} at character 2"},
                    FormatErrorRow{"FieldCaseMatters", "{N}",
                                   "The name format has an unknown field {N} at "
                                   "character 1"},
                    FormatErrorRow{"UnclosedBrace", "{prefix}{n",
                                   "The name format has a brace at character 9 that is not closed"},
                    // the place counts characters, not bytes
                    FormatErrorRow{"PlaceInCharacters", "été_{x}",
                                   "The name format has an unknown field {x} at character 5"}),
    RowName());

TEST(NameFormatTest, TellsWhatItUses)
{
    const NameFormat designed;
    EXPECT_TRUE(designed.isDefault());
    EXPECT_TRUE(designed.usesPrefix());
    EXPECT_TRUE(designed.numberTellsApart());
    EXPECT_FALSE(designed.usesDate());
    // Literal text and the prefix leave the number able to tell names apart; the rows below expect
    // false once {name} takes part or {n} appears twice.
    EXPECT_TRUE(NameFormat("x{prefix}-{n}y").numberTellsApart());
    EXPECT_FALSE(NameFormat("x{prefix}-{n}y").isDefault());
    EXPECT_FALSE(NameFormat("{name}_{n}").numberTellsApart());
    EXPECT_FALSE(NameFormat("{n}{n}").numberTellsApart());
    EXPECT_FALSE(NameFormat("{date}").usesNumber());
    EXPECT_TRUE(NameFormat("{date:yyyy}").usesDate());
    // Doubled braces make this the literal text "{prefix}", not a use of the field.
    EXPECT_FALSE(NameFormat("{{prefix}}").usesPrefix());
}

// ---- CheckNewName ------------------------------------------------------------------------

const NameRules kLinux{};
// Refuses a colon and a device name as kWindows does, although kLinux lets both through.
const NameRules kFatOnLinux{true, true, 255, 255};
// The 0 means no limit in bytes: 128 two-byte characters, 256 bytes, pass under these rules. The
// last value limits UTF-16 units instead.
const NameRules kWindows{true, false, 0, 255};

struct CheckRow {
    const char* name;
    std::string newName;
    NameRules rules;
    // The reason, or empty for a name that can be made.
    std::string reason;
    friend void PrintTo(const CheckRow& row, std::ostream* os) { *os << row.name; }
};

class CheckNewNameTest : public testing::TestWithParam<CheckRow> {};

TEST_P(CheckNewNameTest, GivesTheReason)
{
    const std::optional<NameProblem> problem = CheckNewName(GetParam().newName, GetParam().rules);
    // No problem is turned into an empty string, so accepted and refused names share one
    // comparison.
    EXPECT_EQ(problem ? problem->reason.English() : std::string(), GetParam().reason);
}

// Four bytes short of the limit: ".jpg" brings it to exactly 255, which fits, and ".jpeg" to 256,
// which does not.
const std::string k255Bytes(251, 'a');
// 128 characters of two bytes: 256 bytes, 128 UTF-16 units.
std::string TwoByteCharacters(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        // One character inside the BMP, so two bytes in UTF-8 but a single UTF-16 unit.
        text += "\xC3\xA9";
    }
    return text;
}
// 128 characters outside the BMP: 512 bytes, 256 UTF-16 units.
std::string FourByteCharacters(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        // One character above U+FFFF, which UTF-16 writes as a surrogate pair: half as many units
        // as bytes.
        text += "\xF0\x9F\x93\xB7";
    }
    return text;
}

// A device name is recognized in the part before the dot, in any letter case and with the spaces
// before the dot dropped, so "AUX .txt" is refused as AUX. The message repeats the device part as
// it was typed. The whole part has to match: COM10 and CONSOLE pass, as does COM0, while LPT with
// a superscript three is refused. A control character stands raw inside the quoted name and is
// spelled out as U+0001 after it.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckNewNameTest,
    testing::Values(
        CheckRow{"Plain", "p001.jpg", kWindows, ""},
        CheckRow{"Separator", "a/b.jpg", kLinux,
                 "\"a/b.jpg\" holds \"/\", which separates directories"},
        CheckRow{"HiddenOnLinux", ".p1.jpg", kLinux,
                 "\".p1.jpg\" would be a hidden file, which the list cannot show"},
        CheckRow{"DotNotHiddenOnWindows", ".p1.jpg", kWindows, ""},
        CheckRow{"ColonOnLinux", "a:b.jpg", kLinux, ""},
        CheckRow{"ColonOnFat", "a:b.jpg", kFatOnLinux,
                 "\"a:b.jpg\" holds \":\", which names on Windows and on FAT, exFAT and NTFS disks "
                 "cannot hold"},
        CheckRow{"BackslashOnWindows", "a\\b.jpg", kWindows,
                 "\"a\\b.jpg\" holds \"\\\", which names on Windows and on FAT, exFAT and NTFS "
                 "disks cannot hold"},
        CheckRow{"Question", "a?.jpg", kWindows,
                 "\"a?.jpg\" holds \"?\", which names on Windows and on FAT, exFAT and NTFS disks "
                 "cannot hold"},
        CheckRow{"ControlCharacter", "a\x01.jpg", kWindows,
                 "\"a\x01.jpg\" holds the control character U+0001, which names on Windows and on "
                 "FAT, exFAT and NTFS disks cannot hold"},
        CheckRow{"ControlCharacterOnLinux", "a\x01.jpg", kLinux, ""},
        CheckRow{"DeviceWithExtension", "COM1.jpg", kWindows, "COM1 is a device name on Windows"},
        CheckRow{"DeviceAnyCase", "nul.1", kWindows, "nul is a device name on Windows"},
        CheckRow{"DeviceAlone", "PRN", kWindows, "PRN is a device name on Windows"},
        CheckRow{"DeviceBeforeSpaces", "AUX .txt", kWindows, "AUX is a device name on Windows"},
        CheckRow{"DeviceSuperscript", "LPT\xC2\xB3.jpg", kWindows,
                 "LPT\xC2\xB3 is a device name on Windows"},
        CheckRow{"DeviceOnFat", "con.txt", kFatOnLinux, "con is a device name on Windows"},
        CheckRow{"NoDeviceOnLinux", "COM1.jpg", kLinux, ""},
        CheckRow{"ComZeroNoDevice", "COM0.jpg", kWindows, ""},
        CheckRow{"Com10NoDevice", "COM10.jpg", kWindows, ""},
        CheckRow{"DeviceWordInside", "CONSOLE.jpg", kWindows, ""},
        CheckRow{"EndsInDot", "p1.", kWindows,
                 "\"p1.\" ends in a dot, which Windows takes off a name"},
        CheckRow{"EndsInSpace", "p1.jpg ", kWindows,
                 "\"p1.jpg \" ends in a space, which Windows takes off a name"},
        CheckRow{"EndsInDotOnLinux", "p1.", kLinux, ""},
        CheckRow{"255BytesFit", k255Bytes + ".jpg", kLinux, ""},
        CheckRow{"256Bytes", k255Bytes + ".jpeg", kLinux,
                 "\"" + k255Bytes +
                     ".jpeg\" has 256 bytes, more than the 255 that a name can "
                     "have here"},
        // Windows counts UTF-16 units: 128 of them fit where their 256 bytes would not on Linux
        CheckRow{"TwoByteCharactersOnWindows", TwoByteCharacters(128), kWindows, ""},
        CheckRow{"TwoByteCharactersOnLinux", TwoByteCharacters(128), kLinux,
                 "\"" + TwoByteCharacters(128) +
                     "\" has 256 bytes, more than the 255 that a name can have here"},
        CheckRow{"SurrogatePairsOnWindows", FourByteCharacters(128), kWindows,
                 "\"" + FourByteCharacters(128) +
                     "\" has 256 UTF-16 units, more than the 255 that a name can have on Windows "
                     "and on FAT, exFAT and NTFS disks"}),
    RowName());

// ---- NewNamesSeen ------------------------------------------------------------------------

TEST(NewNamesSeenTest, GivesTheEntryThatGotANameFirst)
{
    NewNamesSeen seen;
    // Enough names that the table grows several times.
    for (std::size_t i = 0; i < 5000; ++i) {
        // A new name gives a result that tests false, and its index is kept for later repeats.
        ASSERT_FALSE(seen.add("n" + std::to_string(i), i));
    }
    // A repeat returns the index stored first and does not replace it: after 9000 is offered for
    // "n17", the next call still answers 17.
    EXPECT_EQ(seen.add("n17", 9000), 17U);
    EXPECT_EQ(seen.add("n17", 9001), 17U);
    EXPECT_FALSE(seen.add("n5000", 9002));
    EXPECT_EQ(seen.add("n5000", 9003), 9002U);
    // exact bytes: no folding of letter case, and a name that is another's start is another name
    EXPECT_FALSE(seen.add("N17", 9004));
    EXPECT_FALSE(seen.add("n", 9005));
}

// ---- NameHashes --------------------------------------------------------------------------

TEST(NameHashesTest, FindsEveryNameGivenMoreThanOnce)
{
    NameHashes hashes(0);
    for (int i = 0; i < 3000; ++i) {
        hashes.add("n" + std::to_string(i));
    }
    // Distinct names give an empty result, barring two that share a 64-bit hash by chance.
    EXPECT_EQ(hashes.repeated(), std::vector<std::uint64_t>{});
    // one name a hundred thousand times, as a step of 0 gives it, and two names twice
    NameHashes same(0);
    for (int i = 0; i < 100000; ++i) {
        same.add("p01.jpg");
    }
    // The two names alternate, so a repeat has to be found even when its first occurrence was not
    // the name added just before.
    same.add("a");
    same.add("b");
    same.add("a");
    same.add("b");
    std::vector<std::uint64_t> expected = {NameHash("p01.jpg"), NameHash("a"), NameHash("b")};
    // The result is expected in ascending order of hash, with a repeated hash listed once however
    // often it was added: 100000 additions of "p01.jpg" give one element. The order of the names
    // says nothing about the order of their hashes, hence the sort.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(same.repeated(), expected);
}

} // namespace
