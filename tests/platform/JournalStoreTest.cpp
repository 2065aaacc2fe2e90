#include "platform/JournalStore.h"

#include "engine/BatchJournal.h"
#include "engine/Errors.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ScratchDirectory.h"

namespace {

std::size_t JournalCount(const std::string& directory)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
        ++count;
    }
    return count;
}

TEST(JournalStoreTest, KeepsTheNewestTwentyAndReadsTheNewest)
{
    ScratchDirectory state;
    ASSERT_TRUE(state.isValid());
    const std::string directory = state / "numerant";
    JournalStore store(directory);
    EXPECT_EQ(store.readLast(), std::nullopt);
    for (int batch = 1; batch <= 25; ++batch) {
        store.create();
        store.append("batch " + std::to_string(batch) + "\n");
        store.sync();
        store.finish("end\n");
    }
    EXPECT_EQ(JournalCount(directory), JournalStore::kKept);
    EXPECT_EQ(store.readLast(), std::optional<std::string>("batch 25\nend\n"));
    // The journal read last is the one its outcome is appended to.
    store.finish("undone\n");
    EXPECT_EQ(JournalStore(directory).readLast(),
              std::optional<std::string>("batch 25\nend\nundone\n"));
    struct stat status {};
    ASSERT_EQ(::stat(directory.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700U);
}

// Writes one whole journal holding text.
void WriteJournal(JournalStore& store, const std::string& text)
{
    store.create();
    store.append(text);
    store.sync();
    store.finish("end\n");
}

// A writer killed before its sync left a journal that stood for the newest and could not be read.
TEST(JournalStoreTest, JournalNotSyncedIsNotTheNewest)
{
    ScratchDirectory state;
    ASSERT_TRUE(state.isValid());
    const std::string directory = state / "numerant";
    {
        JournalStore killed(directory);
        killed.create();
    }
    EXPECT_EQ(JournalStore(directory).readLast(), std::nullopt);
    JournalStore store(directory);
    WriteJournal(store, "batch 1\n");
    {
        JournalStore killed(directory);
        killed.create();
        killed.append("batch 2\n");
    }
    EXPECT_EQ(JournalStore(directory).readLast(), std::optional<std::string>("batch 1\nend\n"));
    store.create();
    store.append("batch 3\n");
    EXPECT_EQ(JournalStore(directory).readLast(), std::optional<std::string>("batch 1\nend\n"));
    store.sync();
    EXPECT_EQ(JournalStore(directory).readLast(), std::optional<std::string>("batch 3\n"));
    store.finish("end\n");
    EXPECT_EQ(JournalStore(directory).readLast(), std::optional<std::string>("batch 3\nend\n"));
}

// The outcome of moves that may have been made is kept even for a journal never synced.
TEST(JournalStoreTest, FinishWithoutSyncStillRecordsTheOutcome)
{
    ScratchDirectory state;
    ASSERT_TRUE(state.isValid());
    JournalStore store(state.path());
    store.create();
    store.append("batch\n");
    store.finish("end\n");
    EXPECT_EQ(store.readLast(), std::optional<std::string>("batch\nend\n"));
    EXPECT_EQ(JournalCount(state.path()), 1U);
}

// Leftovers of killed writers go once they are older than every journal kept; a writer still at
// its plan meanwhile keeps it.
TEST(JournalStoreTest, LeftoversOfKilledWritersAreRemovedInTime)
{
    ScratchDirectory state;
    ASSERT_TRUE(state.isValid());
    {
        JournalStore killed(state.path());
        killed.create();
        killed.append("cut short\n");
    }
    JournalStore writing(state.path());
    writing.create();
    JournalStore store(state.path());
    WriteJournal(store, "other\n");
    writing.append("still writing\n");
    EXPECT_NO_THROW(writing.sync());
    writing.finish("end\n");
    for (std::size_t batch = 0; batch < JournalStore::kKept; ++batch) {
        WriteJournal(store, "batch\n");
    }
    EXPECT_EQ(JournalCount(state.path()), JournalStore::kKept);
}

struct OddJournalRow {
    std::string name;
    // The journal's file name, above that of the journal already there.
    std::string fileName;
    // Puts the odd thing at path.
    std::function<void(const std::string& path)> make;
    // What the error names after the path; empty for a name that is no journal's, ignored.
    std::string reason;

    friend void PrintTo(const OddJournalRow& row, std::ostream* os) { *os << row.name; }
};

class OddJournalTest : public testing::TestWithParam<OddJournalRow> {};

// A FIFO hung the undo, a link to a device read until memory ran out, a directory gave a library
// text, and a number beyond 64 bits wrapped around to be taken for another.
TEST_P(OddJournalTest, IsRefusedAtOnceOrIgnored)
{
    const OddJournalRow& row = GetParam();
    ScratchDirectory state;
    ASSERT_TRUE(state.isValid());
    JournalStore store(state.path());
    WriteJournal(store, "batch\n");
    const std::string path = state / row.fileName;
    row.make(path);
    // A read that waits or never ends fails the suite rather than hanging it.
    ::alarm(10);
    if (row.reason.empty()) {
        EXPECT_EQ(store.readLast(), std::optional<std::string>("batch\nend\n"));
    } else {
        try {
            store.readLast();
            ADD_FAILURE() << "no EJournalError";
        } catch (const EJournalError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The journal " + path + " could not be read (" + row.reason + ").");
        }
    }
    ::alarm(0);
}

const std::string kNewest = "09999999999999999999.journal";

INSTANTIATE_TEST_SUITE_P(
    JournalStore, OddJournalTest,
    testing::Values(
        OddJournalRow{"Fifo", kNewest,
                      [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
                      "not a regular file"},
        OddJournalRow{
            "LinkToADevice", kNewest,
            [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
            "not a regular file"},
        OddJournalRow{"Directory", kNewest,
                      [](const std::string& path) { std::filesystem::create_directory(path); },
                      "not a regular file"},
        OddJournalRow{"LargerThanTheCap", kNewest,
                      [](const std::string& path) {
                          std::ofstream(path) << "numerant-journal 1\n";
                          std::filesystem::resize_file(path, JournalStore::kMaxBytes + 1);
                      },
                      "larger than 4 GiB"},
        OddJournalRow{"NumberBeyond64Bits", "99999999999999999999.journal",
                      [](const std::string& path) { std::ofstream(path) << "forged\n"; }, ""}),
    RowName());

// A torn last line fused with the record appended after it, which made the journal unreadable.
TEST(JournalStoreTest, RecordAfterATornLineStartsALineOfItsOwn)
{
    ScratchDirectory state;
    ASSERT_TRUE(state.isValid());
    BatchJournal journal;
    journal.directoryPath = "/work";
    journal.directory = {1, 2};
    journal.moves = {{"a.jpg", "p1.jpg", {1, 3}}};
    const std::string plan = EncodeJournal(journal);
    {
        // killed while writing the outcome
        JournalStore killed(state.path());
        killed.create();
        killed.append(plan + "end do");
        killed.sync();
    }
    JournalStore undo(state.path());
    const std::optional<std::string> text = undo.readLast();
    ASSERT_TRUE(text);
    EXPECT_EQ(DecodeJournal(*text), journal);
    undo.finish(UndoneRecord());
    journal.undone = true;
    EXPECT_EQ(DecodeJournal(undo.readLast().value_or("")), journal);

    JournalStore batch(state.path());
    batch.create();
    batch.append(plan + "move 1 4 b.j");
    batch.sync();
    batch.finish(DoneRecord());
    journal.undone = false;
    journal.end = BatchJournal::End::Done;
    EXPECT_EQ(DecodeJournal(batch.readLast().value_or("")), journal);
}

// an unlistable store read as one without journals: "There is no rename to undo"
TEST(JournalStoreTest, StoreThatCannotBeListedIsAnError)
{
    // 0: both refused; 1: something else. As another user, so that permissions hold.
    const int result = ExitStatusUnprivileged([] {
        const std::string directory =
            "/tmp/numerant-unlistable-" + std::to_string(static_cast<long>(::getpid()));
        if (::mkdir(directory.c_str(), 0700) != 0) {
            return 1;
        }
        JournalStore writer(directory);
        WriteJournal(writer, "batch\n");
        ::chmod(directory.c_str(), 0300);
        JournalStore store(directory);
        bool readRefused = false;
        bool createRefused = false;
        try {
            store.readLast();
        } catch (const EJournalError& error) {
            readRefused =
                std::string(error.what()).find("could not be listed") != std::string::npos;
        }
        try {
            store.create();
        } catch (const EJournalError&) {
            createRefused = true;
        }
        ::chmod(directory.c_str(), 0700);
        std::filesystem::remove_all(directory);
        return readRefused && createRefused ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

TEST(JournalStoreTest, DirectoryFromTheEnvironment)
{
    const char* saved = std::getenv("XDG_STATE_HOME");
    const std::string restore = saved != nullptr ? saved : "";
    ::setenv("XDG_STATE_HOME", "/state/home", 1);
    EXPECT_EQ(JournalDirectory(), std::filesystem::path("/state/home/numerant"));
    // a relative value is not a state directory
    ::setenv("XDG_STATE_HOME", "relative", 1);
    ::setenv("HOME", std::getenv("HOME") != nullptr ? std::getenv("HOME") : "/", 1);
    EXPECT_EQ(JournalDirectory(),
              std::filesystem::path(std::getenv("HOME")) / ".local/state/numerant");
    if (saved != nullptr) {
        ::setenv("XDG_STATE_HOME", restore.c_str(), 1);
    } else {
        ::unsetenv("XDG_STATE_HOME");
    }
}

// A store whose rename of a journal to its number takes effect but reports an I/O error, as
// when a network share loses the reply.
class LostReplyStore : public JournalStore {
public:
    using JournalStore::JournalStore;

protected:
    int renameJournal(JournalFile& file, const std::filesystem::path& from,
                      const std::filesystem::path& to) override
    {
        EXPECT_EQ(JournalStore::renameJournal(file, from, to), 0);
        return 1117;
    }
};

// The journal took its number though the rename said it failed; the batch did not start, but its
// journal stayed the newest, and the next undo "undid" it instead of the batch before.
TEST(JournalStoreTest, RenameThatTookEffectThoughReportedFailed)
{
    ScratchDirectory state;
    ASSERT_TRUE(state.isValid());
    const std::string directory = state / "numerant";
    JournalStore before(directory);
    WriteJournal(before, "batch before\n");
    LostReplyStore store(directory);
    store.create();
    store.append("plan\n");
    EXPECT_THROW(store.sync(), EJournalError);
    // Nothing under a number, nor under a temporary name: the batch before alone.
    EXPECT_EQ(JournalCount(directory), 1U);
    EXPECT_EQ(JournalStore(directory).readLast(),
              std::optional<std::string>("batch before\nend\n"));
    // A journal that takes its number only at its end keeps the outcome there all the same.
    store.create();
    store.append("moves\n");
    EXPECT_TRUE(store.finish("end\n"));
    EXPECT_EQ(JournalStore(directory).readLast(), std::optional<std::string>("moves\nend\n"));
}

// The batch lock of another process excludes this one until that process is gone, however it
// ended: one killed while holding it holds nothing.
TEST(JournalStoreTest, LockOfAnotherProcessHoldsUntilItIsKilled)
{
    ScratchDirectory state;
    ASSERT_TRUE(state.isValid());
    const std::string directory = state / "numerant";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        JournalStore store(directory);
        store.lock();
        const char held = 'h';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &held, 1);
        for (;;) {
            ::pause();
        }
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    JournalStore store(directory);
    try {
        store.lock();
        ADD_FAILURE() << "the lock was taken twice";
    } catch (const EJournalError& error) {
        EXPECT_STREQ(error.what(), "Another rename is running; try again when it has finished.");
    }
    ASSERT_EQ(::kill(holder, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_NO_THROW(store.lock());
    // The store's own journals are not mistaken for the lock's file, nor it for one of them.
    store.create();
    store.append("plan\n");
    store.sync();
    store.finish("end\n");
    EXPECT_EQ(store.readLast(), "plan\nend\n");
    store.unlock();
    ::close(ready[0]);
    ::close(ready[1]);
}

struct LockRow {
    std::string name;
    // Prepares the store at the directory store, which exists, as the user the check runs as.
    std::function<void(const std::string& store)> make;
    // What the refusal says after the lock's path; empty where the first batch takes the lock.
    std::string reason;

    friend void PrintTo(const LockRow& row, std::ostream* os) { *os << row.name; }
};

class LockFailsClosedTest : public testing::TestWithParam<LockRow> {};

// A lock that could not be opened as a regular file let every batch run unlocked: two renames
// ran at once, an undo ran beside a renumbering.
TEST_P(LockFailsClosedTest, SecondBatchIsRefused)
{
    const LockRow& row = GetParam();
    // As another user, so that permissions hold: 0 once every check passed, else the first that
    // failed.
    const int result = ExitStatusUnprivileged([&row] {
        const std::string store =
            "/tmp/numerant-lock-" + row.name + "-" + std::to_string(static_cast<long>(::getpid()));
        if (::mkdir(store.c_str(), 0700) != 0) {
            return 1;
        }
        const std::string lock = store + "/lock";
        row.make(store);
        struct stat before {};
        ::lstat(lock.c_str(), &before);
        const std::string refusal =
            row.reason.empty() ? "Another rename is running; try again when it has finished."
                               : "Cannot lock the journal store: " + lock + " " + row.reason + ".";
        const auto refused = [&refusal](JournalStore& store) {
            try {
                store.lock();
            } catch (const EJournalError& error) {
                return error.what() == refusal;
            }
            return false;
        };
        JournalStore first(store);
        JournalStore second(store);
        int failed = 0;
        if (row.reason.empty()) {
            try {
                first.lock();
            } catch (const EJournalError&) {
                failed = 2;
            }
        } else if (!refused(first)) {
            failed = 3;
        }
        if (failed == 0 && !refused(second)) {
            failed = 4;
        }
        struct stat after {};
        if (failed == 0 && (::lstat(lock.c_str(), &after) != 0 || after.st_ino != before.st_ino ||
                            after.st_mode != before.st_mode)) {
            failed = 5;
        }
        first.unlock();
        ::chmod(store.c_str(), 0700);
        ::chmod(lock.c_str(), 0600);
        std::filesystem::remove_all(store);
        return failed;
    });
    EXPECT_EQ(result, 0);
}

INSTANTIATE_TEST_SUITE_P(
    JournalStore, LockFailsClosedTest,
    testing::Values(
        LockRow{"Directory",
                [](const std::string& store) { ::mkdir((store + "/lock").c_str(), 0700); },
                "is a directory"},
        LockRow{"Symlink",
                [](const std::string& store) {
                    std::ofstream(store + "/elsewhere");
                    ::symlink("elsewhere", (store + "/lock").c_str());
                },
                "is a symbolic link"},
        LockRow{"Fifo", [](const std::string& store) { ::mkfifo((store + "/lock").c_str(), 0600); },
                "is not a regular file"},
        // As a run as another user (sudo -E) leaves it.
        LockRow{"Unreadable",
                [](const std::string& store) {
                    std::ofstream(store + "/lock");
                    ::chmod((store + "/lock").c_str(), 0200);
                },
                "could not be opened (File access denied)"},
        // Read-only is enough to lock: the first batch holds it.
        LockRow{"ReadOnlyStore",
                [](const std::string& store) {
                    std::ofstream(store + "/lock");
                    ::chmod((store + "/lock").c_str(), 0400);
                    ::chmod(store.c_str(), 0500);
                },
                ""}),
    RowName());

} // namespace
