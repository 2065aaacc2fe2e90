#include "engine/BatchRename.h"
#include "engine/Errors.h"
#include "engine/UndoRename.h"
#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"
#include "platform/SystemRules.h"
#ifndef _WIN32
#include "platform/posix/PosixFileSystem.h"
#endif

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "RenameTestSupport.h"

namespace {

using Files = std::map<std::string, std::string>;

// root/work is the renamed directory, root/journals the journal store; a.jpg b.jpg c.jpg are
// listed and renamed to p1.jpg p2.jpg p3.jpg, each file holding its old name.
class UndoRenameDiskTest : public testing::Test {
public:
    // Puts a new file in place of name, as an editor saves: written beside it, then moved over it.
    void replace(const std::string& name, const std::string& content)
    {
        root.writeFile("work/saving", content);
        std::filesystem::rename(work + "/saving", work + "/" + name);
    }
    void move(const std::string& from, const std::string& to)
    {
        ASSERT_EQ(::rename((work + "/" + from).c_str(), (work + "/" + to).c_str()), 0);
    }
    // Gives the file under from the second name to, as a move by link cut short leaves it; skips
    // the test where the file system has no hard links.
    void link(const std::string& from, const std::string& to)
    {
        std::error_code error;
        std::filesystem::create_hard_link(work + "/" + from, work + "/" + to, error);
        if (error) {
            GTEST_SKIP() << "skipped: no hard link can be made here: " << error.message();
        }
    }
    // Cuts the journal's end record, as a crash before it was written does.
    void dropEndRecord()
    {
        const std::string path = OnlyJournal(journals);
        std::string text = ReadWholeFile(path);
        const std::size_t end = text.rfind("end ");
        ASSERT_NE(end, std::string::npos);
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(end)), 0);
    }
    void writeFile(const std::string& name, const std::string& content)
    {
        root.writeFile("work/" + name, content);
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        root.makeDirectory("work");
        root.makeDirectory("journals");
        work = root / "work";
        journals = root / "journals";
        for (const std::string name : {"a.jpg", "b.jpg", "c.jpg"}) {
            root.writeFile("work/" + name, name);
        }
    }

    // The batch, through partners that are gone afterwards, as after a restart.
    int renameCode()
    {
        WindowlessHost host;
        RecordingFolder folder(work, journals);
        host.names = {"a.jpg", "b.jpg", "c.jpg"};
        return InOutErrorCode([&] { RunRename(host, folder); });
    }

    // The undo through partners of its own, listing another directory first; its warnings.
    std::vector<std::string> undo()
    {
        root.makeDirectory("elsewhere");
        WindowlessHost host;
        RecordingFolder folder(root / "elsewhere", journals);
        RunUndo(host, folder);
        return host.warnings;
    }

    ScratchDirectory root;
    std::string work;
    std::string journals;
};

const std::string kNothingToUndo = "Undo last rename: There is no rename to undo.";
// The undo's warning about files it could not restore, after the count of those it did.
const std::string kTwoRestored = "Undo last rename: 2 files got their old names back.\n\n";
const std::string kLeadIn =
    "These files could not get their old names back and were left as they are:";

struct UndoRow {
    std::string name;
    // Files besides a.jpg b.jpg c.jpg before the batch.
    Files before;
    int renameCode;
    // What happens between the batch and the undo.
    std::function<void(UndoRenameDiskTest&)> meddle;
    Files after;
    std::vector<std::string> warnings;

    friend void PrintTo(const UndoRow& row, std::ostream* os) { *os << row.name; }
};

class UndoTableTest : public UndoRenameDiskTest, public testing::WithParamInterface<UndoRow> {};

TEST_P(UndoTableTest, RestoresWhatItMayAndReportsTheRest)
{
    const UndoRow& row = GetParam();
    for (const auto& [name, content] : row.before) {
        root.writeFile("work/" + name, content);
    }
    ASSERT_EQ(renameCode(), row.renameCode);
    row.meddle(*this);
    if (IsSkipped()) {
        return;
    }
    EXPECT_EQ(undo(), row.warnings);
    EXPECT_EQ(ReadPlainFiles(work), row.after);
    // One level: the batch is undone, and nothing older is.
    EXPECT_EQ(undo(), std::vector<std::string>{kNothingToUndo});
    EXPECT_EQ(ReadPlainFiles(work), row.after);
}

const Files kRestored{{"a.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}, {"c.jpg", "c.jpg"}};

INSTANTIATE_TEST_SUITE_P(
    UndoRename, UndoTableTest,
    testing::Values(
        UndoRow{"CompleteBatch", {}, 0, [](UndoRenameDiskTest&) {}, kRestored, {}},
        // the batch stopped at c.jpg: p3.jpg is no file of the batch and stays
        UndoRow{"StoppedBatch",
                {{"p3.jpg", "old p3"}},
                ErrorCode::AlreadyExists,
                [](UndoRenameDiskTest&) {},
                {{"a.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}, {"c.jpg", "c.jpg"}, {"p3.jpg", "old p3"}},
                {}},
        // power went before c.jpg moved: the journal has the plan but no end record
        UndoRow{"CutShortBatch",
                {},
                0,
                [](UndoRenameDiskTest& t) {
                    t.move("p3.jpg", "c.jpg");
                    t.dropEndRecord();
                },
                kRestored,
                {}},
        // cut short between link and unlink: undo left p3.jpg, a second link numbered again later
        UndoRow{"CutShortBetweenLinkAndRemoval",
                {},
                0,
                [](UndoRenameDiskTest& t) {
                    t.link("p3.jpg", "c.jpg");
                    t.dropEndRecord();
                },
                kRestored,
                {}},
        UndoRow{"FileChangedSince",
                {},
                0,
                [](UndoRenameDiskTest& t) { t.replace("p2.jpg", "new content"); },
                {{"a.jpg", "a.jpg"}, {"p2.jpg", "new content"}, {"c.jpg", "c.jpg"}},
                {kTwoRestored + kLeadIn +
                 "\np2.jpg (was b.jpg): it is no longer the file that was renamed"}},
        UndoRow{
            "OldNameTakenSince",
            {},
            0,
            [](UndoRenameDiskTest& t) { t.writeFile("a.jpg", "another a"); },
            {{"a.jpg", "another a"}, {"p1.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}, {"c.jpg", "c.jpg"}},
            // with the system's own words, as the rename's failure has them
            {kTwoRestored + kLeadIn + "\np1.jpg (was a.jpg): I/O error 183 (" +
             SystemErrorText(ErrorCode::AlreadyExists) + ")"}}),
    RowName());

// the warning lists the first thirty files it could not restore, and only counts the rest
TEST_F(UndoRenameDiskTest, ManyFailuresListThirtyAndCountTheRest)
{
    {
        WindowlessHost batch;
        RecordingFolder folder(work, journals);
        batch.digits = "2";
        batch.names = {"a.jpg", "b.jpg", "c.jpg"};
        for (int i = 10; i < 42; ++i) {
            // Appended, not prepended: GCC 12 at -O3 warns of an overlapping copy in "f" + text.
            const std::string name = std::string("f").append(std::to_string(i)).append(".jpg");
            writeFile(name, name);
            batch.names.push_back(name);
        }
        ASSERT_EQ(InOutErrorCode([&] { RunRename(batch, folder); }), 0);
        ASSERT_EQ(folder.moves.size(), 35U);
        for (const RecordingFolder::Move& move : folder.moves) {
            replace(move.target, "edited");
        }
    }

    const std::vector<std::string> warnings = undo();
    ASSERT_EQ(warnings.size(), 1U);
    const std::string& text = warnings.front();
    EXPECT_EQ(text.rfind("Undo last rename: No file got its old name back.\n\n" + kLeadIn +
                             "\np35.jpg (was f41.jpg): ",
                         0),
              0U)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 33);
    EXPECT_TRUE(text.ends_with("\np06.jpg (was f12.jpg): it is no longer the file that was "
                               "renamed\n... and 5 more."))
        << text;
}

// a move that took effect but reported failure is undone too
TEST_F(UndoRenameDiskTest, MoveMadeThoughReportedFailedIsUndone)
{
    {
        WindowlessHost host;
        RecordingFolder folder(work, journals);
        host.names = {"a.jpg", "b.jpg", "c.jpg"};
        folder.lostReplies["b.jpg"] = ErrorCode::AccessDenied;
        ASSERT_EQ(InOutErrorCode([&] { RunRename(host, folder); }), ErrorCode::AccessDenied);
    }
    ASSERT_EQ(ReadPlainFiles(work),
              (Files{{"p1.jpg", "a.jpg"}, {"p2.jpg", "b.jpg"}, {"c.jpg", "c.jpg"}}));
    EXPECT_EQ(undo(), std::vector<std::string>{});
    EXPECT_EQ(ReadPlainFiles(work), kRestored);
}

// nothing but a second link of the file, beside the name it keeps, is ever removed
TEST_F(UndoRenameDiskTest, RemovesANameOnlyAsASecondLinkOfTheFile)
{
    RecordingFolder folder(work, journals);
    const FileIdentity a = folder.IdentityOf("a.jpg").value();
    EXPECT_EQ(folder.RemoveSecondLink("a.jpg", "a.jpg", a), ErrorCode::InvalidName);
    EXPECT_EQ(folder.RemoveSecondLink("b.jpg", "a.jpg", a), ErrorCode::FileNotFound);
    EXPECT_EQ(folder.RemoveSecondLink("a.jpg", "b.jpg", a), ErrorCode::FileNotFound);
    link("a.jpg", "second.jpg");
    if (IsSkipped()) {
        return;
    }
    EXPECT_EQ(folder.RemoveSecondLink("second.jpg", "b.jpg", a), ErrorCode::FileNotFound);
    // Where letter case is ignored, A.JPG is a.jpg's own entry: no second name to remove.
    if (folder.IdentityOf("A.JPG") == a) {
        EXPECT_EQ(folder.RemoveSecondLink("A.JPG", "a.jpg", a), 0);
        EXPECT_EQ(folder.RemoveSecondLink("a.jpg", "A.JPG", a), 0);
    }
    ASSERT_EQ(ReadPlainFiles(work).size(), 4U);
    EXPECT_EQ(folder.RemoveSecondLink("second.jpg", "a.jpg", a), 0);
    EXPECT_EQ(ReadPlainFiles(work), kRestored);
}

TEST_F(UndoRenameDiskTest, DirectoryFlushSucceedsOnARealDirectory)
{
    RecordingFolder folder(work, journals);
    EXPECT_EQ(SyncDirectory(DirectoryHandle::open(work)), 0);
    EXPECT_NO_THROW(folder.SyncDirectory());
}

TEST_F(UndoRenameDiskTest, NothingToUndoBeforeAnyBatch)
{
    EXPECT_EQ(undo(), std::vector<std::string>{kNothingToUndo});
}

// a batch stopped at its first file became the last rename, and undo said there was nothing to
// undo while the batch before it stood
TEST_F(UndoRenameDiskTest, BatchThatMovedNothingLeavesTheOneBeforeToUndo)
{
    ASSERT_EQ(renameCode(), 0);
    root.writeFile("work/x.jpg", "x.jpg");
    root.writeFile("work/q1.jpg", "q1.jpg");
    {
        WindowlessHost host;
        RecordingFolder folder(work, journals);
        host.names = {"x.jpg"};
        host.prefix = "q";
        ASSERT_EQ(InOutErrorCode([&] { RunRename(host, folder); }), ErrorCode::AlreadyExists);
    }
    EXPECT_EQ(undo(), std::vector<std::string>{});
    Files restored = kRestored;
    restored["x.jpg"] = "x.jpg";
    restored["q1.jpg"] = "q1.jpg";
    EXPECT_EQ(ReadPlainFiles(work), restored);
}

// the directory the journal names has been replaced by another of the same path
TEST_F(UndoRenameDiskTest, AnotherDirectoryAtThePathIsLeftAlone)
{
    ASSERT_EQ(renameCode(), 0);
    std::filesystem::rename(work, root / "moved");
    root.makeDirectory("work");
    root.writeFile("work/p1.jpg", "other");
    root.makeDirectory("elsewhere");
    WindowlessHost host;
    RecordingFolder folder(root / "elsewhere", journals);
    RunUndo(host, folder);
    EXPECT_EQ(host.warnings,
              std::vector<std::string>{"Undo last rename: The folder " + work +
                                       " is no longer the one that was renamed: nothing was "
                                       "restored."});
    EXPECT_EQ(ReadPlainFiles(work), (Files{{"p1.jpg", "other"}}));
    EXPECT_EQ(ReadPlainFiles(root / "moved"),
              (Files{{"p1.jpg", "a.jpg"}, {"p2.jpg", "b.jpg"}, {"p3.jpg", "c.jpg"}}));
}

TEST_F(UndoRenameDiskTest, BatchDoesNotStartWithoutItsJournal)
{
    root.writeFile("not-a-directory");
    WindowlessHost host;
    RecordingFolder folder(work, root / "not-a-directory/journals");
    host.names = {"a.jpg", "b.jpg", "c.jpg"};
    try {
        RunRename(host, folder);
        FAIL() << "no EJournalError";
    } catch (const EJournalError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot lock the journal store: " + root / "not-a-directory/journals" +
                      " could not be made (Invalid filename).");
    }
    EXPECT_TRUE(folder.moves.empty());
    EXPECT_EQ(ReadPlainFiles(work), kRestored);
}

// the user stopped the batch after its first file: the journal tells the undo how far it went
TEST_F(UndoRenameDiskTest, StoppedBatchIsUndoneAsFarAsItWent)
{
    {
        WindowlessHost host;
        RecordingFolder folder(work, journals);
        host.names = {"a.jpg", "b.jpg", "c.jpg"};
        host.stopAtCall = 1;
        RunRename(host, folder);
        EXPECT_EQ(host.stops, std::vector<std::string>{"Rename: 1"});
        EXPECT_EQ(host.refreshCount, 1);
    }
    EXPECT_EQ(ReadPlainFiles(work),
              (Files{{"p1.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}, {"c.jpg", "c.jpg"}}));
    EXPECT_TRUE(ReadWholeFile(OnlyJournal(journals)).ends_with("\nend cancelled 1\n"));
    EXPECT_EQ(undo(), std::vector<std::string>{});
    EXPECT_EQ(ReadPlainFiles(work), kRestored);
}

// while one batch holds the lock of the journal store, another neither renames nor undoes
TEST_F(UndoRenameDiskTest, OneBatchAtATime)
{
    ASSERT_EQ(renameCode(), 0);
    const std::string busy = "Another rename is running; try again when it has finished.";
    RecordingFolder holder(work, journals);
    holder.LockBatches();
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = {"p1.jpg", "p2.jpg", "p3.jpg"};
    host.prefix = "q";
    for (const auto& batch : std::vector<std::function<void()>>{[&] { RunRename(host, folder); },
                                                                [&] { RunUndo(host, folder); }}) {
        try {
            batch();
            ADD_FAILURE() << "a batch ran beside another";
        } catch (const EJournalError& error) {
            EXPECT_EQ(error.what(), busy);
        }
    }
    EXPECT_TRUE(folder.moves.empty());
    const Files renamed{{"p1.jpg", "a.jpg"}, {"p2.jpg", "b.jpg"}, {"p3.jpg", "c.jpg"}};
    EXPECT_EQ(ReadPlainFiles(work), renamed);
    holder.UnlockBatches();
    EXPECT_EQ(undo(), std::vector<std::string>{});
    EXPECT_EQ(ReadPlainFiles(work), kRestored);
}

// a lock that could not be taken let the batch run unlocked; on every system the batch is refused
// and what stands there stays
TEST_F(UndoRenameDiskTest, LockThatIsADirectoryRefusesTheBatch)
{
    root.makeDirectory("journals/lock");
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = {"a.jpg", "b.jpg", "c.jpg"};
    const std::string lock = (std::filesystem::path(journals) / "lock").string();
    for (const auto& batch : std::vector<std::function<void()>>{[&] { RunRename(host, folder); },
                                                                [&] { RunUndo(host, folder); }}) {
        try {
            batch();
            ADD_FAILURE() << "a batch ran without the lock";
        } catch (const EJournalError& error) {
            EXPECT_EQ(error.what(), "Cannot lock the journal store: " + lock + " is a directory.");
        }
    }
    EXPECT_TRUE(folder.moves.empty());
    EXPECT_TRUE(std::filesystem::is_directory(lock));
    EXPECT_EQ(ReadPlainFiles(work), kRestored);
}

// a move back that took effect though its reply was lost was listed as one that failed
TEST_F(UndoRenameDiskTest, MoveBackWhoseReplyWasLostIsRestored)
{
    ASSERT_EQ(renameCode(), 0);
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    folder.lostReplies["p2.jpg"] = 1117;
    RunUndo(host, folder);
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_EQ(host.notes,
              std::vector<std::string>{"Undo last rename: 3 files got their old names back."});
    EXPECT_EQ(ReadPlainFiles(work), kRestored);
}

// The process killed before the move of a file: thrown by the folder, it ends the batch there
// with nothing after it run, its journal without an outcome.
struct Killed {};

class KilledFolder : public RecordingFolder {
public:
    KilledFolder(const std::string& directory, const std::string& journals, std::string dying)
        : RecordingFolder(directory, journals), dying_(std::move(dying))
    {
    }

    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        if (sourceName == dying_) {
            throw Killed{};
        }
        return RecordingFolder::RenameOnDisk(sourceName, targetName);
    }

private:
    std::string dying_;
};

// A batch with a format and a step, killed in its middle, is undone exactly.
TEST_F(UndoRenameDiskTest, FormattedBatchKilledInItsMiddleIsUndone)
{
    {
        WindowlessHost host;
        KilledFolder folder(work, journals, "c.jpg");
        host.names = {"a.jpg", "b.jpg", "c.jpg"};
        host.format = "{n} {name} {{{prefix}}}";
        host.start = "9";
        host.step = "-4";
        EXPECT_THROW(RunRename(host, folder), Killed);
    }
    EXPECT_EQ(ReadPlainFiles(work),
              (Files{{"9 a {p}.jpg", "a.jpg"}, {"5 b {p}.jpg", "b.jpg"}, {"c.jpg", "c.jpg"}}));
    EXPECT_EQ(undo(), std::vector<std::string>{});
    EXPECT_EQ(ReadPlainFiles(work), kRestored);
}

#ifndef _WIN32
// An undo on a store that cannot be written worked but could not mark its journal undone, said
// nothing, and a second undo ran again.
TEST_F(UndoRenameDiskTest, UndoThatCannotMarkItsJournalSaysSo)
{
    // 0 once the undo said so; as another user, so that permissions hold.
    const int result = ExitStatusUnprivileged([] {
        const std::string top = "/tmp/numerant-read-only-" + std::to_string(::getpid());
        const std::string directory = top + "/work";
        const std::string store = top + "/journals";
        if (::mkdir(top.c_str(), 0700) != 0 || ::mkdir(directory.c_str(), 0700) != 0) {
            return 1;
        }
        std::ofstream(directory + "/a.jpg") << "a.jpg";
        WindowlessHost host;
        host.names = {"a.jpg"};
        {
            RecordingFolder folder(directory, store);
            RunRename(host, folder);
        }
        const std::string journal = OnlyJournal(store);
        ::chmod(journal.c_str(), 0400);
        ::chmod(store.c_str(), 0500);
        RecordingFolder folder(directory, store);
        RunUndo(host, folder);
        const bool said =
            host.warnings == std::vector<std::string>{"Undo last rename: 1 file got its old name "
                                                      "back.\n\nThe journal could not be marked "
                                                      "as undone: another undo would look at these "
                                                      "files again."};
        const bool restored = Exists(directory + "/a.jpg");
        ::chmod(store.c_str(), 0700);
        std::filesystem::remove_all(top);
        return said && restored ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
}

// The mover's calls on a file system without a no-replace rename and without hard links (FAT
// through FUSE), whose rename onto the placeholder never comes: the process dies first.
const FileSystemCalls& CrashingBeforeTheRenameOntoThePlaceholder()
{
    static const FileSystemCalls calls = [] {
        FileSystemCalls crashing = SystemFileSystemCalls();
        crashing.renameAt2 = [](int, const char*, int, const char*, unsigned int) {
            errno = EINVAL;
            return -1;
        };
        crashing.linkAt = [](int, const char*, int, const char*, int) {
            errno = EPERM;
            return -1;
        };
        crashing.renameAt = [](int, const char*, int, const char*) -> int { throw Crash{}; };
        return crashing;
    }();
    return calls;
}

// A folder whose move of the file named dying dies before the rename onto its placeholder. Its
// mover is that of a file system without hard links wherever the test runs, so that it removes
// the placeholders it finds.
class DyingFolder : public RecordingFolder {
public:
    DyingFolder(const std::string& directory, const std::string& journals, std::string dying)
        : RecordingFolder(directory, journals), dying_(std::move(dying))
    {
    }

    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        if (sourceName != dying_) {
            return RecordingFolder::RenameOnDisk(sourceName, targetName);
        }
        return MoveNoReplaceAt(handle().fd(), sourceName.c_str(), targetName.c_str(),
                               CrashingBeforeTheRenameOntoThePlaceholder());
    }
    int RemovePlaceholder(const std::string& name) override
    {
        return ::RemovePlaceholder(handle(), name);
    }

private:
    std::string dying_;
};

// killed between a placeholder and the rename onto it, in the batch and then in its undo: the
// placeholders, empty files under names of the batch, were left for the next batch to stop at
TEST_F(UndoRenameDiskTest, PlaceholdersOfMovesCutShortAreRemoved)
{
    {
        WindowlessHost host;
        DyingFolder folder(work, journals, "b.jpg");
        host.names = {"a.jpg", "b.jpg", "c.jpg"};
        EXPECT_THROW(RunRename(host, folder), Crash);
    }
    EXPECT_EQ(ReadPlainFiles(work),
              (Files{{"p1.jpg", "a.jpg"}, {"p2.jpg", ""}, {"b.jpg", "b.jpg"}, {"c.jpg", "c.jpg"}}));
    {
        root.makeDirectory("elsewhere");
        WindowlessHost host;
        DyingFolder folder(root / "elsewhere", journals, "p1.jpg");
        EXPECT_THROW(RunUndo(host, folder), Crash);
    }
    EXPECT_EQ(ReadPlainFiles(work),
              (Files{{"p1.jpg", "a.jpg"}, {"a.jpg", ""}, {"b.jpg", "b.jpg"}, {"c.jpg", "c.jpg"}}));
    WindowlessHost host;
    DyingFolder folder(work, journals, "");
    RunUndo(host, folder);
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_EQ(ReadPlainFiles(work), kRestored);
}

// an empty file of the batch that bears the placeholder's mark (a camera whose clock was never
// set) was removed by the undo of a batch cut short, on a file system where the mover never
// makes placeholders
TEST_F(UndoRenameDiskTest, MarkedEmptyFileIsNoPlaceholderWhereTheMoverMakesNone)
{
    if (MakesPlaceholders(DirectoryHandle::open(work))) {
        GTEST_SKIP() << "skipped: the mover may make placeholders on this file system";
    }
    writeFile("p2.jpg", "");
    const timespec marked[2] = {{kPlaceholderTime, 0}, {kPlaceholderTime, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (work + "/p2.jpg").c_str(), marked, 0), 0);
    {
        // Killed after its first move: b.jpg never went to p2.jpg, which still holds its file.
        WindowlessHost host;
        CrashingFolder folder(work, journals, 2);
        host.names = {"a.jpg", "b.jpg", "p2.jpg"};
        EXPECT_THROW(RunRename(host, folder), Crash);
    }
    EXPECT_EQ(undo(), std::vector<std::string>{});
    Files left = kRestored;
    left["p2.jpg"] = "";
    EXPECT_EQ(ReadPlainFiles(work), left);
}

// an empty file that the mover did not make is no placeholder, and stays
TEST_F(UndoRenameDiskTest, EmptyFileOfTheUsersUnderANewNameStays)
{
    ASSERT_EQ(renameCode(), 0);
    std::filesystem::rename(work + "/p2.jpg", work + "/b.jpg");
    writeFile("p2.jpg", "");
    EXPECT_EQ(undo(), std::vector<std::string>{});
    Files left = kRestored;
    left["p2.jpg"] = "";
    EXPECT_EQ(ReadPlainFiles(work), left);
}
#endif

} // namespace
