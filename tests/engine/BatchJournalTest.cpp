/*
 * Checks the text form of the rename journal in both directions. Journals built in memory are
 * encoded, decoded and compared as a whole, with file names chosen to collide with the format's
 * own separators and escapes; hand-written texts then show what the decoder refuses. A last line
 * without its line break is dropped, while a complete line that breaks the format makes the whole
 * text no journal. JournalDirectory is checked alongside, as it needs only the first two lines.
 */
#include "engine/BatchJournal.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "RowName.h"

namespace {

const std::string kHeadOfOldJournal = "numerant-journal 1\ndirectory 1 2 /d\n";

// Every byte value once, in one name.
std::string AllBytes()
{
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. The result holds a zero byte, so it must not pass through a C string.
    for (int value = 0; value < 256; ++value) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

BatchJournal JournalOf(std::vector<JournalMove> moves, BatchJournal::End end)
{
    BatchJournal journal;
    // A line break and a space would split the record if written raw, and the literal "%20" must
    // come back as those three characters, not as a space.
    journal.directoryPath = "/home/u/Pictures/holiday 2024\n%20";
    journal.directory = {2049, 1234567};
    journal.moves = std::move(moves);
    journal.end = end;
    return journal;
}

// Each name attacks one part of the format: line breaks, tabs, text that looks like an escape, and
// bytes that are not UTF-8. The third identity holds the largest 64-bit value,
// 18446744073709551615, which must still be read.
std::vector<JournalMove> HostileMoves()
{
    return {
        {"line\nbreak.jpg", "p1.jpg", {1, 2}},
        {"tab\there.jpg", "p 2.jpg", {1, 3}},
        {"%41 is not A.jpg", "%%.jpg", {18446744073709551615ULL, 18446744073709551614ULL}},
        {"caf\xe9\xff\xfe.jpg", "\xc3\xa9t\xc3\xa9.jpg", {0, 0}},
        {"\r\v\f\x7f.jpg", "p5.jpg", {9, 9}},
        {AllBytes(), "p6", {7, 7}},
    };
}

struct RoundTripRow {
    std::string name;
    BatchJournal journal;

    // Makes a failing test print the row's name instead of the raw bytes of the journal.
    friend void PrintTo(const RoundTripRow& row, std::ostream* os) { *os << row.name; }
};

class JournalRoundTripTest : public testing::TestWithParam<RoundTripRow> {};

TEST_P(JournalRoundTripTest, ComesBackByteForByte)
{
    const BatchJournal& journal = GetParam().journal;
    const std::string text = EncodeJournal(journal);
    const std::optional<BatchJournal> decoded = DecodeJournal(text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, journal);
    // One record a line, whatever the names hold: no byte of a name splits or ends a record.
    const std::size_t records = 2 + journal.moves.size() +
                                (journal.end != BatchJournal::End::Unfinished ? 1 : 0) +
                                (journal.secondPhase ? 1 : 0) + (journal.undone ? 1 : 0);
    // The two fixed lines are the version and the directory. Stopped() gives 2 + 6 moves + 1 end =
    // 9 lines, and Undone() gives 10 with its undone record.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), records);
    // Two of the hostile names contain a tab, so finding none shows that it was escaped.
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_EQ(JournalDirectory(text), journal.directory);
}

// The position counts from 0 and must lie within the plan: 3 is the fourth of six moves. The error
// code is stored with it.
BatchJournal Stopped()
{
    BatchJournal journal = JournalOf(HostileMoves(), BatchJournal::End::Stopped);
    journal.stoppedAt = 3;
    journal.errorCode = 183;
    return journal;
}

// Carries no error code, unlike a stop by failure; the number tells how many moves were made.
BatchJournal Cancelled()
{
    BatchJournal journal = JournalOf(HostileMoves(), BatchJournal::End::Cancelled);
    journal.stoppedAt = 2;
    return journal;
}

BatchJournal Undone()
{
    BatchJournal journal = JournalOf(HostileMoves(), BatchJournal::End::Done);
    journal.undone = true;
    return journal;
}

// A renumbering: each file to a temporary name, then on from there to its new name.
BatchJournal Renumbered()
{
    std::vector<JournalMove> moves = HostileMoves();
    // Taken before the loop, because the vector grows while it runs and only the original entries
    // are to be split.
    const std::size_t count = moves.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::string temporary = ".numerant-0123456789abcdef-" + std::to_string(k);
        // The second move has to be built before the next line overwrites newName. For k = 0, the
        // entry leading to p1.jpg is redirected to the temporary name ending in "-0", and a
        // seventh entry leads from there to p1.jpg with the same identity. Six moves become
        // twelve, all first steps ahead of all second ones.
        moves.push_back({temporary, moves[k].newName, moves[k].file, true});
        moves[k].newName = temporary;
    }
    return JournalOf(std::move(moves), BatchJournal::End::Done);
}

// A renumbering that records when its second phase begins, cut short before it or after.
BatchJournal RenumberedCutShort(bool inTheSecondPhase)
{
    BatchJournal journal = Renumbered();
    journal.end = BatchJournal::End::Unfinished;
    // This flag has no line of its own in the record count, yet it must survive the round trip
    // even when the second phase never began; the version number in the first line tells it.
    journal.recordsSecondPhase = true;
    journal.secondPhase = inTheSecondPhase;
    return journal;
}

// An undone record may follow the moves directly, without an end record between them.
BatchJournal UndoneAfterACrash()
{
    BatchJournal journal = JournalOf(HostileMoves(), BatchJournal::End::Unfinished);
    journal.undone = true;
    return journal;
}

INSTANTIATE_TEST_SUITE_P(
    BatchJournal, JournalRoundTripTest,
    testing::Values(RoundTripRow{"Done", JournalOf(HostileMoves(), BatchJournal::End::Done)},
                    RoundTripRow{"Stopped", Stopped()}, RoundTripRow{"Cancelled", Cancelled()},
                    RoundTripRow{"CutShort",
                                 JournalOf(HostileMoves(), BatchJournal::End::Unfinished)},
                    RoundTripRow{"Undone", Undone()},
                    RoundTripRow{"UndoneAfterACrash", UndoneAfterACrash()},
                    RoundTripRow{"NoMoves", JournalOf({}, BatchJournal::End::Done)},
                    RoundTripRow{"Renumbered", Renumbered()},
                    RoundTripRow{"CutShortInTheFirstPhase", RenumberedCutShort(false)},
                    RoundTripRow{"CutShortInTheSecondPhase", RenumberedCutShort(true)}),
    RowName());

// a journal written before settle records existed reads as it always did: every move the file's own
TEST(JournalDecodeTest, JournalWithoutSettleRecordsHasNoTemporaryMoves)
{
    const std::optional<BatchJournal> decoded =
        DecodeJournal(kHeadOfOldJournal + "move 1 2 a.jpg p1.jpg\nend done\n");
    ASSERT_TRUE(decoded.has_value());
    // The last field tells whether a move starts from a temporary name; a "move" record leaves it
    // false.
    EXPECT_EQ(decoded->moves, (std::vector<JournalMove>{{"a.jpg", "p1.jpg", {1, 2}, false}}));
}

// a crash while a record was being written leaves a last line without its line break
TEST(JournalDecodeTest, TornLastRecordIsNotRead)
{
    const BatchJournal journal = JournalOf(HostileMoves(), BatchJournal::End::Unfinished);
    const std::string text = EncodeJournal(journal);
    const std::optional<BatchJournal> decoded = DecodeJournal(text + "end st");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, journal);
    // The last record ends in " p6" and a line break, so cutting four characters takes its new
    // name as well. That record is dropped and the five before it are kept.
    const std::optional<BatchJournal> cutInAMove = DecodeJournal(text.substr(0, text.size() - 4));
    ASSERT_TRUE(cutInAMove.has_value());
    EXPECT_EQ(cutInAMove->moves.size(), journal.moves.size() - 1);
}

struct MalformedRow {
    std::string name;
    std::string text;

    friend void PrintTo(const MalformedRow& row, std::ostream* os) { *os << row.name; }
};

class JournalMalformedTest : public testing::TestWithParam<MalformedRow> {};

const std::string kHead = "numerant-journal 1\ndirectory 1 2 /d\n";
const std::string kHeadRecordingSecondPhase = "numerant-journal 2\ndirectory 1 2 /d\n";

TEST_P(JournalMalformedTest, IsNoJournal)
{
    EXPECT_FALSE(DecodeJournal(GetParam().text).has_value());
    // The header alone tells the directory, whatever follows it.
    const bool wholeHeader = GetParam().text.starts_with(kHead) ||
                             GetParam().text.starts_with(kHeadRecordingSecondPhase);
    // A refused journal still tells its directory, device 1 and inode 2, if both header lines are
    // whole and the version is 1 or 2. Version 3 or a missing directory line gives nothing.
    EXPECT_EQ(JournalDirectory(GetParam().text),
              wholeHeader ? std::optional<FileIdentity>(FileIdentity{1, 2}) : std::nullopt);
}

// Every text but the empty one ends in a line break, so no row can pass as a torn last record.
// InodeTooLarge is 2 to the power of 64, one more than the largest value that the round trip
// accepts. In StoppedPastThePlan the only move has position 0, so position 1 does not exist.
// CarriageReturnEnding is refused because a raw carriage return would belong to the name, where it
// has to be escaped. Records after an end are refused too, except a single undone.
INSTANTIATE_TEST_SUITE_P(
    BatchJournal, JournalMalformedTest,
    testing::Values(MalformedRow{"Empty", ""}, MalformedRow{"HeaderOnly", "numerant-journal 1\n"},
                    MalformedRow{"OtherVersion", "numerant-journal 3\ndirectory 1 2 /d\n"},
                    MalformedRow{"SecondPhaseInVersion1", kHead + "move 1 2 a b\nsecond-phase\n"},
                    MalformedRow{"SecondPhaseTwice",
                                 kHeadRecordingSecondPhase + "second-phase\nsecond-phase\n"},
                    MalformedRow{"SettleAfterTheSecondPhase",
                                 kHeadRecordingSecondPhase + "second-phase\nsettle 1 2 a b\n"},
                    MalformedRow{"NoDirectory", "numerant-journal 1\nmove 1 2 a b\n"},
                    MalformedRow{"RawSpaceInName", kHead + "move 1 2 a b c\n"},
                    MalformedRow{"RawTabInName", kHead + "move 1 2 a\tb c\n"},
                    MalformedRow{"ShortEscape", kHead + "move 1 2 a%4 b\n"},
                    MalformedRow{"LowerCaseEscape", kHead + "move 1 2 a%4a b\n"},
                    MalformedRow{"NotAHexEscape", kHead + "move 1 2 a%G1 b\n"},
                    MalformedRow{"NegativeInode", kHead + "move 1 -2 a b\n"},
                    MalformedRow{"InodeTooLarge", kHead + "move 1 18446744073709551616 a b\n"},
                    MalformedRow{"UnknownRecord", kHead + "copy 1 2 a b\n"},
                    MalformedRow{"SettleWithoutNewName", kHead + "settle 1 2 a\n"},
                    MalformedRow{"SettleAfterTheEnd", kHead + "end done\nsettle 1 2 a b\n"},
                    MalformedRow{"MoveAfterTheEnd", kHead + "end done\nmove 1 2 a b\n"},
                    MalformedRow{"TwoEnds", kHead + "move 1 2 a b\nend done\nend done\n"},
                    MalformedRow{"StoppedPastThePlan", kHead + "move 1 2 a b\nend stopped 1 183\n"},
                    MalformedRow{"StoppedWithoutCode", kHead + "move 1 2 a b\nend stopped 0\n"},
                    MalformedRow{"CancelledPastThePlan", kHead + "move 1 2 a b\nend cancelled 2\n"},
                    MalformedRow{"CancelledWithoutCount", kHead + "move 1 2 a b\nend cancelled\n"},
                    MalformedRow{"TwiceUndone", kHead + "end done\nundone\nundone\n"},
                    MalformedRow{"CarriageReturnEnding", kHead + "move 1 2 a b\r\n"},
                    MalformedRow{"ManyFields", kHead + "move 1 2 a b c d e f g h i j\n"}),
    RowName());

} // namespace
