#include "platform/FileMover.h"

#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/PosixFileSystem.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "ScratchDirectory.h"

namespace {

class FileMoverTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch.isValid()); }

    ScratchDirectory scratch;
};

TEST_F(FileMoverTest, MovesToAFreeName)
{
    scratch.writeFile("old.txt", "content");
    const DirectoryHandle dir = DirectoryHandle::open(scratch.path());

    EXPECT_EQ(RenameNoReplace(dir, "old.txt", "new.txt"), 0);

    EXPECT_FALSE(Exists(scratch / "old.txt"));
    EXPECT_EQ(ReadWholeFile(scratch / "new.txt"), "content");
}

// names that are not UTF-8 move with their bytes unchanged
TEST_F(FileMoverTest, MovesNamesThatAreNotUtf8)
{
    scratch.writeFile("a\xFF.txt", "content");
    const DirectoryHandle dir = DirectoryHandle::open(scratch.path());

    EXPECT_EQ(RenameNoReplace(dir, "a\xFF.txt", "b\xFE.txt"), 0);

    EXPECT_EQ(ReadWholeFile(scratch / "b\xFE.txt"), "content");
}

TEST_F(FileMoverTest, NeverReplacesAnExistingFile)
{
    scratch.writeFile("a.txt", "first");
    scratch.writeFile("b.txt", "second");
    const DirectoryHandle dir = DirectoryHandle::open(scratch.path());

    EXPECT_EQ(RenameNoReplace(dir, "a.txt", "b.txt"), ErrorCode::AlreadyExists);

    EXPECT_EQ(ReadWholeFile(scratch / "a.txt"), "first");
    EXPECT_EQ(ReadWholeFile(scratch / "b.txt"), "second");
}

TEST_F(FileMoverTest, MissingSourceIsFileNotFound)
{
    const DirectoryHandle dir = DirectoryHandle::open(scratch.path());

    EXPECT_EQ(RenameNoReplace(dir, "absent.txt", "new.txt"), ErrorCode::FileNotFound);
    EXPECT_FALSE(Exists(scratch / "new.txt"));
}

// the handle keeps naming the removed directory; nothing lands in a new one of the same name
TEST_F(FileMoverTest, DirectoryRemovedAfterOpeningIsFileNotFound)
{
    scratch.makeDirectory("d");
    const DirectoryHandle dir = DirectoryHandle::open(scratch / "d");
    std::filesystem::remove(scratch / "d");
    scratch.makeDirectory("d");
    scratch.writeFile("d/a.txt");

    EXPECT_EQ(RenameNoReplace(dir, "a.txt", "b.txt"), ErrorCode::FileNotFound);
    EXPECT_TRUE(Exists(scratch / "d/a.txt"));
}

TEST_F(FileMoverTest, DirectoryNotWritableIsAccessDenied)
{
    scratch.makeDirectory("locked");
    scratch.writeFile("locked/a.txt");
    ::chmod((scratch / "locked").c_str(), 0555);

    const int code = ExitStatusUnprivileged([&] {
        return RenameNoReplace(DirectoryHandle::open(scratch / "locked"), "a.txt", "b.txt");
    });
    ::chmod((scratch / "locked").c_str(), 0755);

    EXPECT_EQ(code, ErrorCode::AccessDenied);
    EXPECT_TRUE(Exists(scratch / "locked/a.txt"));
}

struct NameRow {
    const char* name;
    std::string oldName;
    std::string newName;
};

class RefusedName : public FileMoverTest, public testing::WithParamInterface<NameRow> {};

TEST_P(RefusedName, IsInvalidNameAndMovesNothing)
{
    scratch.makeDirectory("d/sub");
    scratch.writeFile("d/a.txt", "content");
    const DirectoryHandle dir = DirectoryHandle::open(scratch / "d");

    EXPECT_EQ(RenameNoReplace(dir, GetParam().oldName, GetParam().newName), ErrorCode::InvalidName);

    EXPECT_EQ(ReadWholeFile(scratch / "d/a.txt"), "content");
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch / "d")) {
        ++count;
    }
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(std::filesystem::is_empty(scratch / "d/sub"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedName,
    testing::Values(
        NameRow{"EmptyTarget", "a.txt", ""}, NameRow{"DotTarget", "a.txt", "."},
        NameRow{"DotDotTarget", "a.txt", ".."}, NameRow{"IntoSubdirectory", "a.txt", "sub/a.txt"},
        NameRow{"AbsoluteTarget", "a.txt", "/tmp/numerant-escaped.txt"},
        NameRow{"UpAndOut", "a.txt", "../a.txt"}, NameRow{"TrailingSlash", "a.txt", "b/"},
        NameRow{"NulInTarget", "a.txt", std::string("b\0.txt", 6)},
        NameRow{"EmptySource", "", "b.txt"}, NameRow{"SourceWithPath", "../d/a.txt", "b.txt"},
        NameRow{"NulInSource", std::string("a.txt\0x", 7), "b.txt"}),
    RowName());

// RENAME_NOREPLACE refused by the file system as it would be: the reason comes from the row
int refusal = 0;

int RefusingRename(int, const char*, int, const char*, unsigned int)
{
    errno = refusal;
    return -1;
}

struct FallbackRow {
    const char* name;
    int refusal;
    bool targetTaken;
    int code;
    bool moved;
};

class RenameRefused : public FileMoverTest, public testing::WithParamInterface<FallbackRow> {};

TEST_P(RenameRefused, LinksAndUnlinksOnlyWhenTheFlagIsUnsupported)
{
    const FallbackRow& row = GetParam();
    scratch.writeFile("a.txt", "first");
    if (row.targetTaken) {
        scratch.writeFile("b.txt", "second");
    }
    const DirectoryHandle dir = DirectoryHandle::open(scratch.path());
    refusal = row.refusal;

    EXPECT_EQ(MoveNoReplaceAt(dir.fd(), "a.txt", "b.txt", &RefusingRename), row.code);

    if (row.moved) {
        EXPECT_FALSE(Exists(scratch / "a.txt"));
        EXPECT_EQ(ReadWholeFile(scratch / "b.txt"), "first");
        struct stat status {};
        ASSERT_EQ(::stat((scratch / "b.txt").c_str(), &status), 0);
        EXPECT_EQ(status.st_nlink, 1U);
    } else {
        EXPECT_EQ(ReadWholeFile(scratch / "a.txt"), "first");
        EXPECT_EQ(Exists(scratch / "b.txt"), row.targetTaken);
    }
    if (row.targetTaken) {
        EXPECT_EQ(ReadWholeFile(scratch / "b.txt"), "second");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RenameRefused,
                         testing::Values(FallbackRow{"FlagInvalid", EINVAL, false, 0, true},
                                         FallbackRow{"CallMissing", ENOSYS, false, 0, true},
                                         FallbackRow{"FlagInvalidTargetTaken", EINVAL, true,
                                                     ErrorCode::AlreadyExists, false},
                                         // any other failure is reported, never worked around
                                         FallbackRow{"OtherFailure", EXDEV, false, 17, false},
                                         FallbackRow{"OtherFailureTargetTaken", EIO, true, 1117,
                                                     false}),
                         RowName());

struct ErrnoRow {
    const char* name;
    int errnoValue;
    int code;
};

class ErrnoMapping : public testing::TestWithParam<ErrnoRow> {};

TEST_P(ErrnoMapping, GivesTheWindowsCode)
{
    EXPECT_EQ(ErrorCodeFromErrno(GetParam().errnoValue), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ErrnoMapping,
    testing::Values(ErrnoRow{"NoEntry", ENOENT, 2}, ErrnoRow{"NotDirectory", ENOTDIR, 3},
                    ErrnoRow{"ProcessFiles", EMFILE, 4}, ErrnoRow{"SystemFiles", ENFILE, 4},
                    ErrnoRow{"Access", EACCES, 5}, ErrnoRow{"Permission", EPERM, 5},
                    ErrnoRow{"ReadOnlyFileSystem", EROFS, 5}, ErrnoRow{"IsDirectory", EISDIR, 5},
                    ErrnoRow{"NoSpace", ENOSPC, 101}, ErrnoRow{"Quota", EDQUOT, 101},
                    ErrnoRow{"Exists", EEXIST, 183}, ErrnoRow{"NotEmpty", ENOTEMPTY, 183},
                    ErrnoRow{"NameTooLong", ENAMETOOLONG, 206}, ErrnoRow{"Invalid", EINVAL, 87},
                    ErrnoRow{"CrossDevice", EXDEV, 17}, ErrnoRow{"Busy", EBUSY, 32},
                    ErrnoRow{"TextBusy", ETXTBSY, 32}, ErrnoRow{"Loop", ELOOP, 1921},
                    ErrnoRow{"TooManyLinks", EMLINK, 1142}, ErrnoRow{"NoMemory", ENOMEM, 8},
                    ErrnoRow{"BadDescriptor", EBADF, 6}, ErrnoRow{"NotImplemented", ENOSYS, 50},
                    ErrnoRow{"NotSupported", EOPNOTSUPP, 50}, ErrnoRow{"Stale", ESTALE, 21},
                    ErrnoRow{"InputOutput", EIO, 1117}, ErrnoRow{"Unlisted", ENOLINK, 1117}),
    RowName());

// the codes the user reads: disk full and access denied keep their own messages
TEST(ErrnoMessages, ReachTheMessageTable)
{
    EXPECT_STREQ(EInOutError(ErrorCodeFromErrno(ENOSPC)).what(), "Disk full");
    EXPECT_STREQ(EInOutError(ErrorCodeFromErrno(EROFS)).what(), "File access denied");
    EXPECT_STREQ(EInOutError(ErrorCodeFromErrno(EEXIST)).what(), "I/O error 183");
}

} // namespace
