/*
 * Checks how a Windows directory is listed and held open, working on real files in a scratch
 * directory that each test makes for itself. A test opens a DirectoryHandle, changes the disk
 * through Win32 calls or the scratch helpers, and then compares what listing, path lookup and
 * renaming report through that handle. The order matters in the tests of a held directory: the
 * handle is opened before the folder is moved or removed, and stays open until the test ends.
 */
#include "engine/Errors.h"
#include "platform/DirectoryEnum.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "ScratchDirectory.h"

namespace {

// Gathers the names in a set, so that comparisons don't depend on the order in which the file
// system reports them.
std::set<std::string> Listed(const DirectoryHandle& directory)
{
    std::set<std::string> names;
    ListPlainFiles(directory, [&](std::string_view name, std::uint64_t) { names.emplace(name); });
    return names;
}

void SetAttributes(const std::string& path, DWORD attributes)
{
    // A failed ASSERT leaves only this helper: the calling test is marked failed but runs on.
    ASSERT_TRUE(SetFileAttributesW(LongTestPath(path).c_str(), attributes)) << path;
}

// Hidden means the hidden or system attribute; a leading "." makes an ordinary file.
TEST(DirectoryEnumWindows, ListsByAttributes)
{
    ScratchDirectory scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const char* name : {"plain.txt", ".profile", "readonly.txt", "archived", "hidden.txt",
                             "system.txt", "both"}) {
        scratch.writeFile(name);
    }
    scratch.makeDirectory("sub");
    scratch.makeDirectory(".dotsub");
    SetAttributes(scratch / "readonly.txt", FILE_ATTRIBUTE_READONLY);
    SetAttributes(scratch / "archived", FILE_ATTRIBUTE_ARCHIVE);
    SetAttributes(scratch / "hidden.txt", FILE_ATTRIBUTE_HIDDEN);
    SetAttributes(scratch / "system.txt", FILE_ATTRIBUTE_SYSTEM);
    // SetFileAttributesW replaces the whole attribute set, so both bits go in one call; a second
    // call would drop the first bit.
    SetAttributes(scratch / "both", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

    // Wine marks names with a leading "." hidden unless told otherwise (ShowDotFiles, which
    // scripts/check-windows.sh sets); Windows never does.
    EXPECT_EQ(Listed(DirectoryHandle::open(scratch.path())),
              (std::set<std::string>{"plain.txt", ".profile", "readonly.txt", "archived"}));
}

TEST(DirectoryEnumWindows, ListsNamesAsUtf8)
{
    ScratchDirectory scratch;
    ASSERT_TRUE(scratch.isValid());
    scratch.writeFile("caf\xC3\xA9 \xE2\x9C\x93.txt");
    // Usual Win32 path handling strips a trailing dot, so this name survives only where that step
    // is bypassed.
    scratch.writeFile("trailing dot.");

    EXPECT_EQ(Listed(DirectoryHandle::open(scratch.path())),
              (std::set<std::string>{"caf\xC3\xA9 \xE2\x9C\x93.txt", "trailing dot."}));
}

// The opened folder moved away or removed, and a stranger's folder made under its name: the
// stranger's folder is never listed, entered or renamed in.
struct GoneRow {
    const char* name;
    // True leaves the opened folder alive under "away"; false deletes it with its file.
    bool moved;
    friend void PrintTo(const GoneRow& row, std::ostream* os) { *os << row.name; }
};

class HeldDirectory : public testing::TestWithParam<GoneRow> {};

TEST_P(HeldDirectory, IsNeverTakenForAnotherOfTheSameName)
{
    ScratchDirectory scratch;
    ASSERT_TRUE(scratch.isValid());
    scratch.makeDirectory("chosen");
    scratch.writeFile("chosen/mine.txt", "mine");
    const DirectoryHandle directory = DirectoryHandle::open(scratch / "chosen");
    // Shows that the handle does list, so the empty listing expected later can't come from one
    // that never worked.
    ASSERT_EQ(Listed(directory), (std::set<std::string>{"mine.txt"}));

    if (GetParam().moved) {
        ASSERT_TRUE(MoveFileExW(LongTestPath(scratch / "chosen").c_str(),
                                LongTestPath(scratch / "away").c_str(), 0));
    } else {
        RemoveTree(LongTestPath(scratch / "chosen"));
    }
    scratch.makeDirectory("chosen");
    scratch.writeFile("chosen/stranger.txt", "stranger");
    // If both folders have the same identity, the checks below can't tell them apart, so the test
    // stops here.
    if (RunningUnderWine() &&
        DirectoryHandle::open(scratch / "chosen").sameDirectoryAs(directory)) {
        // Windows keeps a held directory's file index (and, until it is closed, its name)
        GTEST_SKIP() << "skipped: Wine's file index is the inode number, which Linux gave the "
                        "new directory at once";
    }

    // Empty in both rows and without an error, even for Moved, where mine.txt still exists under
    // "away".
    EXPECT_TRUE(Listed(directory).empty());
    EXPECT_EQ(InOutErrorCode([&] { FullDirectoryPath(directory, scratch / "chosen"); }),
              ErrorCode::FileNotFound);
    // The first rename would succeed if it went by the folder's old path, the second if it
    // followed the moved folder; both must fail.
    EXPECT_EQ(RenameNoReplace(directory, "stranger.txt", "p1.txt"), ErrorCode::FileNotFound);
    EXPECT_EQ(RenameNoReplace(directory, "mine.txt", "p1.txt"), ErrorCode::FileNotFound);

    EXPECT_EQ(ReadPlainFiles(scratch / "chosen"),
              (std::map<std::string, std::string>{{"stranger.txt", "stranger"}}));
    if (GetParam().moved) {
        EXPECT_EQ(ReadPlainFiles(scratch / "away"),
                  (std::map<std::string, std::string>{{"mine.txt", "mine"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HeldDirectory,
                         testing::Values(GoneRow{"Moved", true}, GoneRow{"Removed", false}),
                         RowName());

// the chosen folder was the current directory, which no other program could rename, move or
// remove ("Sharing violation"), nor eject its disk
TEST(DirectoryEnumWindows, HeldDirectoryIsNeitherEnteredNorLocked)
{
    ScratchDirectory scratch;
    ASSERT_TRUE(scratch.isValid());
    scratch.makeDirectory("chosen");
    const std::string start = CurrentDirectoryPath();
    const DirectoryHandle directory = DirectoryHandle::open(scratch / "chosen/");

    EXPECT_EQ(FullDirectoryPath(directory, scratch / "chosen"), scratch / "chosen");
    EXPECT_EQ(CurrentDirectoryPath(), start);
    // The handle is still open here, so the move succeeds only if the handle shares delete access.
    EXPECT_TRUE(MoveFileExW(LongTestPath(scratch / "chosen").c_str(),
                            LongTestPath(scratch / "renamed").c_str(), 0))
        << GetLastError();
}

TEST(DirectoryEnumWindows, MissingDirectoryCodes)
{
    ScratchDirectory scratch;
    ASSERT_TRUE(scratch.isValid());
    EXPECT_EQ(InOutErrorCode([&] { DirectoryHandle::open(scratch / "absent"); }),
              ErrorCode::FileNotFound);
    EXPECT_EQ(InOutErrorCode([&] { DirectoryHandle::open(scratch / "absent/below"); }),
              ErrorCode::PathNotFound);
    // The byte FF never occurs in UTF-8, so this name has no UTF-16 form and is refused as
    // invalid, not reported as missing.
    EXPECT_EQ(InOutErrorCode([&] { DirectoryHandle::open(scratch / "a\xFF"); }),
              ErrorCode::InvalidName);
}

} // namespace
