/*
 * Checks that a rename within one directory replaces no other file and leaves the moved one under
 * at least one name. The first tests run RenameNoReplace on real files in a scratch directory. The
 * scripted ones run MoveNoReplaceAt with FakeCalls, whose lambdas go through Answer; it consults
 * the global fake and either performs the call or reports a scripted failure. A row sets fake
 * before its move and TearDown clears it, and the verdict is the returned code plus the whole
 * directory afterwards. The last tables pin the codes and messages that errno values turn into.
 */
#include "platform/FileMover.h"

#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/posix/PosixFileSystem.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ScratchDirectory.h"

namespace {

class FileMoverTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a directory that
    // was not made.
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
    // A way that first makes the new name and then fails must not leave it behind.
    EXPECT_FALSE(Exists(scratch / "new.txt"));
}

// the handle keeps naming the removed directory; nothing lands in a new one of the same name
TEST_F(FileMoverTest, DirectoryRemovedAfterOpeningIsFileNotFound)
{
    scratch.makeDirectory("d");
    const DirectoryHandle dir = DirectoryHandle::open(scratch / "d");
    // remove takes the directory only while it is empty, so a.txt is written into the second d.
    // The handle still refers to the first, which has no a.txt; a mover that went by path would
    // find the file and rename it.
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

    // Root passes over the mode bits, so the move runs as another user. Mode 0555 still lets that
    // user open the directory and see a.txt; only changing its entries is refused. The mode is set
    // back afterwards, as deleting the contents needs write permission again.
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

    friend void PrintTo(const NameRow& row, std::ostream* os) { *os << row.name; }
};

class RefusedName : public FileMoverTest, public testing::WithParamInterface<NameRow> {};

TEST_P(RefusedName, IsInvalidNameAndMovesNothing)
{
    // The names are tried one level down, so that ../a.txt would land inside the scratch
    // directory. sub exists, so that sub/a.txt would be a possible move if it were let through.
    scratch.makeDirectory("d/sub");
    scratch.writeFile("d/a.txt", "content");
    const DirectoryHandle dir = DirectoryHandle::open(scratch / "d");

    EXPECT_EQ(RenameNoReplace(dir, GetParam().oldName, GetParam().newName), ErrorCode::InvalidName);

    EXPECT_EQ(ReadWholeFile(scratch / "d/a.txt"), "content");
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch / "d")) {
        ++count;
    }
    // The two entries are a.txt and sub; a third would be a file made under some altered name. The
    // iterator does not descend, so sub is checked separately.
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(std::filesystem::is_empty(scratch / "d/sub"));
}

// The names with a NUL are built with their length, as a literal alone would end at the NUL.
// Passed on as C strings, the target of 6 bytes would be cut to b and the source of 7 bytes to
// a.txt, both usable names, and the move would succeed under a name nobody asked for.
// SourceWithPath leads back to the existing d/a.txt and is refused all the same.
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

// The mover's system calls, each passed to the system unless the running row scripts its
// result: a failure with nothing done, or the call done and a failure reported all the same (a
// reply lost on the way back from a network server).
enum class Call { RenameAt2, RenameAt, LinkAt, UnlinkAt, OpenAt, FstatAt, ListNames };

struct Scripted {
    Call call;
    int occurrence; // 1 for the first call of that kind in the move
    int error;
    bool tookEffect = false;
};

// A directory that folds letter case, as FAT does: every name reaches the disk in lower case,
// and the listing shows the spelling it was given. With perSpellingInodes, each spelling also
// reports an inode number of its own, as FUSE file systems without inode numbers of their own do.
struct FakeDirectory {
    std::vector<Scripted> script;
    bool foldsCase = false;
    bool perSpellingInodes = false;
    std::map<Call, int> counts;
    // Name on disk to name as spelled, in a directory that folds case.
    std::map<std::string, std::string> spelled;
};

// Shared by the lambdas in FakeCalls, which capture nothing and so have no other way to the
// running row.
FakeDirectory fake;

// With foldsCase, DSC.JPG and dsc.JPG both become dsc.jpg; without it the name is unchanged. This
// lets a file system that tells case apart act as one that does not.
std::string OnDisk(const char* name)
{
    std::string folded = name;
    if (fake.foldsCase) {
        for (char& c : folded) {
            // tolower is undefined for negative values, which a plain char above 0x7F can have,
            // hence the cast.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

// Runs call unless the script answers for it; returns what the caller sees.
int Answer(Call call, const std::function<int()>& real)
{
    // Counted before the script is searched and for performed calls as well, so the first call of
    // a kind is occurrence 1 and an unscripted one still moves the number on.
    const int occurrence = ++fake.counts[call];
    for (const Scripted& step : fake.script) {
        if (step.call == call && step.occurrence == occurrence) {
            if (step.tookEffect) {
                real();
            }
            // Set after the real call, which may itself change errno.
            errno = step.error;
            return -1;
        }
    }
    return real();
}

// The entries are given by position, so their order must follow the members of FileSystemCalls.
// Names pass through OnDisk on their way to the system, and Answer decides whether the wrapped
// call runs and whether its result is shown.
const FileSystemCalls FakeCalls{
    [](int oldFd, const char* oldName, int newFd, const char* newName, unsigned int flags) {
        return Answer(Call::RenameAt2, [&] {
            return ::renameat2(oldFd, OnDisk(oldName).c_str(), newFd, OnDisk(newName).c_str(),
                               flags);
        });
    },
    [](int oldFd, const char* oldName, int newFd, const char* newName) {
        return Answer(Call::RenameAt, [&] {
            const int result =
                ::renameat(oldFd, OnDisk(oldName).c_str(), newFd, OnDisk(newName).c_str());
            if (result == 0 && fake.foldsCase) {
                // The old entry goes first, because a change of case alone has the same key for
                // both names: DSC.JPG to dsc.JPG erases dsc.jpg and then maps it to dsc.JPG. The
                // other order would delete the new spelling.
                fake.spelled.erase(OnDisk(oldName));
                fake.spelled[OnDisk(newName)] = newName;
            }
            return result;
        });
    },
    [](int oldFd, const char* oldName, int newFd, const char* newName, int flags) {
        return Answer(Call::LinkAt, [&] {
            return ::linkat(oldFd, OnDisk(oldName).c_str(), newFd, OnDisk(newName).c_str(), flags);
        });
    },
    [](int dirFd, const char* name, int flags) {
        return Answer(Call::UnlinkAt,
                      [&] { return ::unlinkat(dirFd, OnDisk(name).c_str(), flags); });
    },
    [](int dirFd, const char* name, int flags, unsigned int mode) {
        int opened = -1;
        const int result = Answer(Call::OpenAt, [&] {
            opened = ::openat(dirFd, OnDisk(name).c_str(), flags, mode);
            return opened;
        });
        // For an open that took effect but is reported as failed, Answer returns -1 and the mover
        // never gets the descriptor, so it is closed here. The file just made stays, as
        // PlaceholderDoneButFailed expects.
        if (result < 0 && opened >= 0) {
            ::close(opened);
        }
        return result;
    },
    [](int dirFd, const char* name, struct stat* status, int flags) {
        return Answer(Call::FstatAt, [&] {
            const int result = ::fstatat(dirFd, OnDisk(name).c_str(), status, flags);
            // The offset of 1 to 1000 comes from the spelling as given, not from the name on disk,
            // so one file has a number for DSC.JPG and one for dsc.JPG, each the same at every
            // call. An empty name, which with AT_EMPTY_PATH means the descriptor itself, keeps its
            // real number.
            if (result == 0 && fake.perSpellingInodes && *name != '\0') {
                status->st_ino += 1 + std::hash<std::string>()(name) % 1000;
            }
            return result;
        });
    },
    [](int dirFd, std::vector<std::string>& names) {
        return Answer(Call::ListNames, [&] {
                   const bool listed = SystemFileSystemCalls().listNames(dirFd, names);
                   for (std::string& name : names) {
                       // The disk holds folded names; an entry in spelled puts back the spelling
                       // last given, and a name without one is listed as it is.
                       if (const auto spelling = fake.spelled.find(name);
                           spelling != fake.spelled.end()) {
                           name = spelling->second;
                       }
                   }
                   // Answer deals in 0 and -1, so the bool takes that form here and the comparison
                   // below turns it back; a scripted -1 becomes false.
                   return listed ? 0 : -1;
               }) == 0;
    },
};

using Files = std::map<std::string, std::string>;

// Reads each entry as a file, so the directory must hold no subdirectories. The map makes the
// comparison independent of listing order and shows extra names too.
Files FilesIn(const std::string& directory)
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        files[entry.path().filename().string()] = ReadWholeFile(entry.path());
    }
    return files;
}

// One move: the files before it, the script, and the code and files expected after it. The rows
// fill the members by position, so a member added in the middle would shift the values after it.
struct MoveRow {
    const char* name;
    Files before;
    std::string oldName;
    std::string newName;
    std::vector<Scripted> script;
    int code;
    // As read from the disk, so a folded name appears here in lower case even after a change of
    // spelling.
    Files after;
    bool foldsCase = false;
    bool perSpellingInodes = false;
    // Made a hard link of oldName before the move.
    const char* secondLink = nullptr;

    friend void PrintTo(const MoveRow& row, std::ostream* os) { *os << row.name; }
};

class ScriptedMove : public FileMoverTest, public testing::WithParamInterface<MoveRow> {
protected:
    // Clears script and counts, so that no step is left over for the next row.
    void TearDown() override { fake = {}; }
};

// Whatever the calls answer, the file keeps at least one name and no other file is replaced.
TEST_P(ScriptedMove, LeavesTheNamesItsCommentsPromise)
{
    const MoveRow& row = GetParam();
    for (const auto& [name, content] : row.before) {
        scratch.writeFile(name, content);
    }
    if (row.secondLink != nullptr) {
        ASSERT_EQ(::link((scratch / row.oldName).c_str(), (scratch / row.secondLink).c_str()), 0);
    }
    const DirectoryHandle dir = DirectoryHandle::open(scratch.path());
    // Set once the files exist. The empty counts make occurrence 1 the first call within the move.
    fake = {row.script, row.foldsCase, row.perSpellingInodes, {}, {}};
    if (row.foldsCase) {
        // The file was written as dsc.jpg; this entry makes the listing show DSC.JPG, as a disk
        // that folds case but keeps the spelling would.
        fake.spelled[OnDisk(row.oldName.c_str())] = row.oldName;
    }

    EXPECT_EQ(MoveNoReplaceAt(dir.fd(), row.oldName.c_str(), row.newName.c_str(), FakeCalls),
              row.code);

    EXPECT_EQ(FilesIn(scratch.path()), row.after);
}

const Files Alone{{"a.txt", "first"}};
const Files Moved{{"b.txt", "first"}};
const Files Taken{{"a.txt", "first"}, {"b.txt", "second"}};
const Files BothNames{{"a.txt", "first"}, {"b.txt", "first"}};
// The empty b.txt is the placeholder that reserves the name where neither the flag nor a hard link
// can.
const Files WithPlaceholder{{"a.txt", "first"}, {"b.txt", ""}};
constexpr int IoError = 1117;

// renameat2 answers EINVAL where the file system does not support the flag; this sends the move on
// to link and unlink.
const Scripted FlagRefused{Call::RenameAt2, 1, EINVAL};
// linkat answers EPERM on a file system without hard links; after FlagRefused it leads to the
// placeholder way.
const Scripted NoHardLinks{Call::LinkAt, 1, EPERM};

MoveRow Move(const char* name, const Files& before, std::vector<Scripted> script, int code,
             const Files& after)
{
    return MoveRow{name, before, "a.txt", "b.txt", std::move(script), code, after};
}

// The occurrence numbers follow the order of the mover's calls, so an added or dropped call there
// shifts them. In UnlinkFailed the link has made b.txt, the first unlink fails, the third status
// call still finds a.txt, and the second unlink takes b.txt back, which leaves Alone. In
// UnlinkDoneButFailed a.txt is really gone, so b.txt is the last name and must stay. If that third
// status call fails, both names are kept. In RenameOntoPlaceholderDoneButFailed b.txt already
// holds the moved file, so it must not be removed as a placeholder.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScriptedMove,
    testing::Values(
        Move("NoReplaceFlag", Alone, {}, 0, Moved),
        Move("NoReplaceTargetTaken", Taken, {}, ErrorCode::AlreadyExists, Taken),
        // any other failure is reported, never worked around
        Move("OtherFailure", Alone, {{Call::RenameAt2, 1, EXDEV}}, 17, Alone),
        Move("OtherFailureTargetTaken", Taken, {{Call::RenameAt2, 1, EIO}}, IoError, Taken),
        Move("RenameDoneButFailed", Alone, {{Call::RenameAt2, 1, EIO, true}}, IoError, Moved),
        Move("RenameDoneButExists", Alone, {{Call::RenameAt2, 1, EEXIST, true}},
             ErrorCode::AlreadyExists, Moved),
        // the link and unlink way, where the flag is refused
        Move("FlagInvalid", Alone, {FlagRefused}, 0, Moved),
        Move("CallMissing", Alone, {{Call::RenameAt2, 1, ENOSYS}}, 0, Moved),
        Move("FlagInvalidTargetTaken", Taken, {FlagRefused}, ErrorCode::AlreadyExists, Taken),
        Move("LinkFailed", Alone, {FlagRefused, {Call::LinkAt, 1, EIO}}, IoError, Alone),
        Move("LinkDoneButFailed", Alone, {FlagRefused, {Call::LinkAt, 1, EIO, true}}, IoError,
             BothNames),
        Move("SourceUnseenAfterLink", Alone, {FlagRefused, {Call::FstatAt, 1, EIO}}, IoError,
             BothNames),
        Move("LinkUnseenAfterLink", Alone, {FlagRefused, {Call::FstatAt, 2, EIO}}, IoError,
             BothNames),
        Move("UnlinkFailed", Alone, {FlagRefused, {Call::UnlinkAt, 1, EIO}}, IoError, Alone),
        // a network file system removed the old name and lost the reply
        Move("UnlinkDoneButFailed", Alone, {FlagRefused, {Call::UnlinkAt, 1, EIO, true}}, IoError,
             Moved),
        Move("UnlinkAndTakingBackFailed", Alone,
             {FlagRefused, {Call::UnlinkAt, 1, EIO}, {Call::UnlinkAt, 2, EIO}}, IoError, BothNames),
        Move("UnlinkFailedTakingBackDoneButFailed", Alone,
             {FlagRefused, {Call::UnlinkAt, 1, EIO}, {Call::UnlinkAt, 2, EIO, true}}, IoError,
             Alone),
        Move("OldNameUnseenAfterFailedUnlink", Alone,
             {FlagRefused, {Call::UnlinkAt, 1, EIO}, {Call::FstatAt, 3, EIO}}, IoError, BothNames),
        // the placeholder way, where hard links are refused as well
        Move("NoHardLinks", Alone, {FlagRefused, NoHardLinks}, 0, Moved),
        Move("LinksNotSupported", Alone, {FlagRefused, {Call::LinkAt, 1, EOPNOTSUPP}}, 0, Moved),
        Move("NoHardLinksTargetTaken", Taken, {FlagRefused, NoHardLinks}, ErrorCode::AlreadyExists,
             Taken),
        Move("PlaceholderRefused", Alone, {FlagRefused, NoHardLinks, {Call::OpenAt, 1, EACCES}},
             ErrorCode::AccessDenied, Alone),
        Move("PlaceholderDoneButFailed", Alone,
             {FlagRefused, NoHardLinks, {Call::OpenAt, 1, EIO, true}}, IoError, WithPlaceholder),
        Move("PlaceholderUnseen", Alone, {FlagRefused, NoHardLinks, {Call::FstatAt, 1, EIO}},
             IoError, WithPlaceholder),
        Move("RenameOntoPlaceholderFailed", Alone,
             {FlagRefused, NoHardLinks, {Call::RenameAt, 1, EIO}}, IoError, Alone),
        Move("RenameOntoPlaceholderDoneButFailed", Alone,
             {FlagRefused, NoHardLinks, {Call::RenameAt, 1, EIO, true}}, IoError, Moved),
        Move("PlaceholderRemovalFailed", Alone,
             {FlagRefused, NoHardLinks, {Call::RenameAt, 1, EIO}, {Call::UnlinkAt, 1, EIO}},
             IoError, WithPlaceholder),
        Move("PlaceholderUnseenAfterFailedRename", Alone,
             {FlagRefused, NoHardLinks, {Call::RenameAt, 1, EIO}, {Call::FstatAt, 2, EIO}}, IoError,
             WithPlaceholder),
        // a target that names the source
        MoveRow{"SameName", Alone, "a.txt", "a.txt", {}, 0, Alone},
        MoveRow{"SameNameMissing", {}, "a.txt", "a.txt", {}, ErrorCode::FileNotFound, {}},
        MoveRow{"OtherSpellingSameFile",
                {{"dsc.jpg", "first"}},
                "DSC.JPG",
                "dsc.JPG",
                {},
                0,
                {{"dsc.jpg", "first"}},
                true},
        MoveRow{"OtherSpellingRenameFailed",
                {{"dsc.jpg", "first"}},
                "DSC.JPG",
                "dsc.JPG",
                {{Call::RenameAt, 1, EIO}},
                IoError,
                {{"dsc.jpg", "first"}},
                true},
        MoveRow{"OtherSpellingOwnInodes",
                {{"dsc.jpg", "first"}},
                "DSC.JPG",
                "dsc.JPG",
                {},
                0,
                {{"dsc.jpg", "first"}},
                true,
                true},
        MoveRow{"OtherSpellingOwnInodesUnlisted",
                {{"dsc.jpg", "first"}},
                "DSC.JPG",
                "dsc.JPG",
                {{Call::ListNames, 1, EIO}},
                ErrorCode::AlreadyExists,
                {{"dsc.jpg", "first"}},
                true,
                true},
        // on a file system that tells case apart, two spellings are two files
        MoveRow{"OtherSpellingOtherFile",
                {{"a.txt", "first"}, {"A.txt", "second"}},
                "a.txt",
                "A.txt",
                {},
                ErrorCode::AlreadyExists,
                {{"a.txt", "first"}, {"A.txt", "second"}}},
        // two hard links of one file stay two
        MoveRow{"SecondLink",
                Alone,
                "a.txt",
                "b.txt",
                {},
                ErrorCode::AlreadyExists,
                BothNames,
                false,
                false,
                "b.txt"}),
    RowName());

struct ErrnoRow {
    const char* name;
    int errnoValue;
    int code;

    friend void PrintTo(const ErrnoRow& row, std::ostream* os) { *os << row.name; }
};

class ErrnoMapping : public testing::TestWithParam<ErrnoRow> {};

TEST_P(ErrnoMapping, GivesTheWindowsCode)
{
    EXPECT_EQ(ErrorCodeFromErrno(GetParam().errnoValue), GetParam().code);
}

// Several causes share one code: EACCES, EPERM, EROFS and EISDIR all give 5. ENOLINK stands for
// the values without an entry of their own, which fall back to 1117, the code of EIO.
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
    // ENOSPC becomes 101 and EROFS becomes 5, which have texts of their own; EEXIST becomes 183,
    // which has none and is shown by its number.
    EXPECT_STREQ(EInOutError(ErrorCodeFromErrno(ENOSPC)).what(), "Disk full");
    EXPECT_STREQ(EInOutError(ErrorCodeFromErrno(EROFS)).what(), "File access denied");
    EXPECT_STREQ(EInOutError(ErrorCodeFromErrno(EEXIST)).what(), "I/O error 183");
}

} // namespace
