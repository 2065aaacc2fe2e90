#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"
#include "platform/SystemRules.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ScratchDirectory.h"

namespace {

using Files = std::map<std::string, std::string>;

class FileMoverWindows : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        scratch.writeFile("a.txt", "a");
    }

    // Opened anew for each call; the handle is a temporary and is gone before the files are read
    // back.
    DirectoryHandle directory() const { return DirectoryHandle::open(scratch.path()); }

    ScratchDirectory scratch;
};

struct NameRow {
    const char* name;
    std::string oldName;
    std::string newName;
    friend void PrintTo(const NameRow& row, std::ostream* os) { *os << row.name; }
};

// New names that Windows would alter or take for something else, and names that are no
// UTF-8: refused before anything moves, never stored under another name.
class RefusedOnWindows : public FileMoverWindows, public testing::WithParamInterface<NameRow> {};

TEST_P(RefusedOnWindows, IsInvalidNameAndMovesNothing)
{
    EXPECT_EQ(RenameNoReplace(directory(), GetParam().oldName, GetParam().newName),
              ErrorCode::InvalidName);
    EXPECT_EQ(ReadPlainFiles(scratch.path()), (Files{{"a.txt", "a"}}));
}

// A plain Windows path drops trailing dots and spaces, so p1. would be stored as p1; a:stream
// would name a stream of the file a; nul.txt is still the device in spite of its extension. COM
// followed by the bytes C2 B9 is COM with a superscript one, which counts as a port too. In the
// rows that are not UTF-8, C3 opens a sequence that ends with the name, and E9 one that is broken
// off by the dot.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedOnWindows,
    testing::Values(
        NameRow{"TrailingDot", "a.txt", "p1."}, NameRow{"TrailingSpace", "a.txt", "p1 "},
        NameRow{"TrailingDots", "a.txt", "p1.."}, NameRow{"Console", "a.txt", "CON"},
        NameRow{"DeviceWithExtension", "a.txt", "nul.txt"},
        NameRow{"DeviceThenSpaces", "a.txt", "Aux  .jpg"}, NameRow{"Printer", "a.txt", "prn"},
        NameRow{"SerialPort", "a.txt", "COM1.log"}, NameRow{"ParallelPort", "a.txt", "lpt9"},
        NameRow{"SuperscriptPort", "a.txt", "COM\xC2\xB9"},
        NameRow{"ConsoleInput", "a.txt", "conin$"}, NameRow{"LessThan", "a.txt", "a<b"},
        NameRow{"GreaterThan", "a.txt", "a>b"}, NameRow{"Quote", "a.txt", "a\"b"},
        NameRow{"Pipe", "a.txt", "a|b"}, NameRow{"Question", "a.txt", "a?b"},
        NameRow{"Star", "a.txt", "p*.txt"}, NameRow{"Colon", "a.txt", "a:stream"},
        NameRow{"Backslash", "a.txt", "sub\\a.txt"}, NameRow{"Tab", "a.txt", "a\tb"},
        NameRow{"Escape", "a.txt", "a\x1b"}, NameRow{"TargetNotUtf8", "a.txt", "b\xFF.txt"},
        NameRow{"TargetTruncatedUtf8", "a.txt", "b\xC3"},
        NameRow{"SourceNotUtf8", "a\xE9.txt", "b.txt"}, NameRow{"SourceStream", "a.txt:x", "b"}),
    RowName());

// Names that only look like the refused ones move as asked.
class HeldOnWindows : public FileMoverWindows, public testing::WithParamInterface<NameRow> {};

TEST_P(HeldOnWindows, MovesUnderExactlyThatName)
{
    EXPECT_EQ(RenameNoReplace(directory(), GetParam().oldName, GetParam().newName), 0);
    EXPECT_EQ(ReadPlainFiles(scratch.path()), (Files{{GetParam().newName, "a"}}));
}

// Ports have one digit from 1 to 9, so COM10 and lpt0 are ordinary names. Trimming touches only
// the end of the whole name, so p1 .txt keeps its space. The bytes F0 9F 93 B7 are one character
// that takes two units in UTF-16, so the row also covers surrogate pairs.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeldOnWindows,
    testing::Values(NameRow{"DeviceAsPrefix", "a.txt", "CONSOLE.txt"},
                    NameRow{"PortTen", "a.txt", "COM10"}, NameRow{"PortZero", "a.txt", "lpt0"},
                    NameRow{"SpaceBeforeExtension", "a.txt", "p1 .txt"},
                    NameRow{"LeadingDot", "a.txt", ".p1"}, NameRow{"LeadingSpace", "a.txt", " p1"},
                    NameRow{"Unicode", "a.txt", "\xC3\x9C \xE2\x9C\x93 \xF0\x9F\x93\xB7.jpg"}),
    RowName());

// "dot" and "dot." are two files; moving the one must never move the other.
TEST_F(FileMoverWindows, MovesANameWithATrailingDotAndNotItsNamesake)
{
    scratch.writeFile("dot", "plain");
    // A plain path would trim this name to dot and reach the other file; the two contents show
    // which of them moved.
    scratch.writeFile("dot.", "with dot");

    EXPECT_EQ(RenameNoReplace(directory(), "dot.", "p1.txt"), 0);

    EXPECT_EQ(ReadPlainFiles(scratch.path()),
              (Files{{"a.txt", "a"}, {"dot", "plain"}, {"p1.txt", "with dot"}}));
}

struct TakenRow {
    const char* name;
    std::string newName;
    friend void PrintTo(const TakenRow& row, std::ostream* os) { *os << row.name; }
};

class TakenName : public FileMoverWindows, public testing::WithParamInterface<TakenRow> {};

TEST_P(TakenName, IsNeverReplaced)
{
    scratch.writeFile("b.txt", "b");

    EXPECT_EQ(RenameNoReplace(directory(), "a.txt", GetParam().newName), ErrorCode::AlreadyExists);

    // The taken file keeps its spelling b.txt as well as its content, also when asked for as
    // B.TXT.
    EXPECT_EQ(ReadPlainFiles(scratch.path()), (Files{{"a.txt", "a"}, {"b.txt", "b"}}));
}

INSTANTIATE_TEST_SUITE_P(Rows, TakenName,
                         testing::Values(TakenRow{"SameSpelling", "b.txt"},
                                         TakenRow{"OtherLetterCase", "B.TXT"}),
                         RowName());

TEST_F(FileMoverWindows, SameNameSucceedsAndMovesNothing)
{
    EXPECT_EQ(RenameNoReplace(directory(), "a.txt", "a.txt"), 0);
    EXPECT_EQ(ReadPlainFiles(scratch.path()), (Files{{"a.txt", "a"}}));
}

// Another spelling of the same file is that file, not a taken name.
TEST_F(FileMoverWindows, LetterCaseOnlyRenamesTheFile)
{
    EXPECT_EQ(RenameNoReplace(directory(), "a.txt", "A.TXT"), 0);

    const Files files = ReadPlainFiles(scratch.path());
    // Fatal, since the lines below read the first entry, which an empty map does not have.
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(files.begin()->second, "a");
    if (RunningUnderWine()) {
        // Wine keeps the old spelling on its Linux folders; Windows shows the new one.
        EXPECT_TRUE(files.begin()->first == "a.txt" || files.begin()->first == "A.TXT");
    } else {
        EXPECT_EQ(files.begin()->first, "A.TXT");
    }
}

TEST_F(FileMoverWindows, MissingSourceIsFileNotFound)
{
    EXPECT_EQ(RenameNoReplace(directory(), "absent.txt", "b.txt"), ErrorCode::FileNotFound);
    EXPECT_EQ(ReadPlainFiles(scratch.path()), (Files{{"a.txt", "a"}}));
}

// The moves of a batch go through one handle of the directory: names are taken as they are, a
// taken name is never replaced, and another program may rename the directory meanwhile, the moves
// following it there.
TEST_F(FileMoverWindows, MovesOfABatchGoThroughTheDirectorysHeldHandle)
{
    scratch.makeDirectory("d");
    scratch.writeFile("d/dot.", "with dot");
    scratch.writeFile("d/dot", "plain");
    scratch.writeFile("d/b.txt", "b");
    const DirectoryHandle held = DirectoryHandle::open(scratch / "d");
    HoldForMoves(held);

    EXPECT_EQ(RenameNoReplace(held, "dot.", "p1.txt"), 0);
    EXPECT_EQ(RenameNoReplace(held, "dot", "B.TXT"), ErrorCode::AlreadyExists);
    EXPECT_EQ(RenameNoReplace(held, "absent", "p2.txt"), ErrorCode::FileNotFound);
    EXPECT_EQ(RenameNoReplace(held, "dot", "nul.txt"), ErrorCode::InvalidName);
    ASSERT_TRUE(MoveFileExW(LongTestPath(scratch / "d").c_str(),
                            LongTestPath(scratch / "moved").c_str(), 0))
        << GetLastError();
    const int afterMove = RenameNoReplace(held, "b.txt", "p2.txt");
    LetGoOfMoves(held);
    // Let go of, the directory is reached by its path again, which now leads nowhere.
    EXPECT_EQ(RenameNoReplace(held, "dot", "p3.txt"), ErrorCode::FileNotFound);

    if (afterMove == ERROR_INVALID_HANDLE && RunningUnderWine()) {
        GTEST_SKIP() << "skipped: Wine loses a directory's handle once the directory is moved; "
                        "the move fails, and lands nowhere else";
    }
    EXPECT_EQ(afterMove, 0);
    EXPECT_EQ(ReadPlainFiles(scratch / "moved"),
              (Files{{"dot", "plain"}, {"p1.txt", "with dot"}, {"p2.txt", "b"}}));
}

// A file that a program holds open without sharing deletion cannot be moved, and the Restart
// Manager names that program: this one.
TEST_F(FileMoverWindows, FileInUseNamesTheProgramUsingIt)
{
    const HANDLE held =
        CreateFileW(LongTestPath(scratch / "a.txt").c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const int code = RenameNoReplace(directory(), "a.txt", "p1.txt");
    const std::vector<std::string> programs = ProgramsUsing(directory(), "a.txt");
    CloseHandle(held);

    EXPECT_EQ(code, ErrorCode::SharingViolation);
    EXPECT_EQ(ReadPlainFiles(scratch.path()), (Files{{"a.txt", "a"}}));
    EXPECT_TRUE(ProgramsUsing(directory(), "a.txt").empty());
    if (programs.empty() && RunningUnderWine()) {
        GTEST_SKIP() << "skipped: Wine's Restart Manager names no program that uses a file";
    }
    ASSERT_EQ(programs.size(), 1U);
    EXPECT_FALSE(programs.front().empty());
}

// Past the 260 characters of a plain path the long form still reaches the file.
TEST_F(FileMoverWindows, MovesInADirectoryWithALongPath)
{
    std::string deep;
    // Each pass adds 41 characters until the total is 300 or more: from a scratch path of 30 it
    // takes seven passes and ends at 317. Single names stay at 40, so only the path as a whole is
    // long.
    while (scratch.path().size() + deep.size() < 300) {
        deep += std::string(40, 'd') + "/";
    }
    scratch.makeDirectory(deep);
    scratch.writeFile(deep + "a.txt", "deep");

    EXPECT_EQ(RenameNoReplace(DirectoryHandle::open(scratch / deep), "a.txt", "p1.txt"), 0);

    EXPECT_EQ(ReadPlainFiles(scratch / deep), (Files{{"p1.txt", "deep"}}));
}

} // namespace
