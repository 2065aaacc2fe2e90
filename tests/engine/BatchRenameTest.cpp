#include "engine/BatchRename.h"

#include "engine/BatchJournal.h"
#include "engine/EngineHost.h"
#include "engine/Errors.h"
#include "engine/ExtensionFilter.h"
#include "engine/Folder.h"
#include "engine/NameFormat.h"
#include "engine/UndoRename.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "RowName.h"

namespace {

using Calls = std::vector<std::string>;

const std::string kWarning = "ShowWarning(Error: More files than digit places for new name. "
                             "Increase digit places, or click the [Auto] button.|Error)";

const std::string kNoDirectoryWarning = "ShowWarning(Error: No directory chosen. Choose the "
                                        "directory first with the [Directory:] button.|Error)";
const std::string kSeparatorPrefixWarning =
    "ShowWarning(Error: A prefix with \"/\" would move the files out of this directory. Choose "
    "a prefix without \"/\".|Error)";
const std::string kHiddenPrefixWarning =
    "ShowWarning(Error: New names beginning with this prefix would be hidden files, which the "
    "list cannot show. Choose a prefix that does not make hidden files.|Error)";

const char* HighlightName(EngineHost::Highlight shape)
{
    switch (shape) {
    case EngineHost::Highlight::AutoHighLight:
        return "AutoHighLight";
    case EngineHost::Highlight::FilenameHighlight:
        return "FilenameHighlight";
    case EngineHost::Highlight::ExtnsHighLight:
        return "ExtnsHighLight";
    }
    return "?";
}

// The window side: its inputs and what it shows.
class RecordingHost : public EngineHost {
public:
    std::string prefix = "p";
    std::string start = "1";
    std::string digits = "2";
    ExtensionFilter filter = ExtensionFilter::chosenList({"jpg"});
    std::function<void(RecordingHost&)> onPendingEvents;
    // The user asks the batch to stop at this call of StopRequested (from 1), if set.
    std::optional<int> stopAtCall;
    // The output list as the window would show it.
    std::vector<std::string> output{"earlier.jpg"};
    // The name format's settings and the batch's options, read without a record: a host that
    // does not offer them reads nothing.
    std::string format = NameFormat::Default;
    std::string step = "1";
    bool restartsEachDay = false;
    bool sets = false;
    bool renumber = false;
    // The date of each list entry by its index; none for the others.
    std::map<std::size_t, LocalDate> dates;

    explicit RecordingHost(Calls& calls) : calls_(calls) { setList({"a.jpg", "b.txt", "c.jpg"}); }

    // Puts a new list in place of the old one. The old one stays alive and unchanged, so that a
    // reference taken before the change still reads the old names instead of crashing.
    void setList(const std::vector<std::string>& names) { lists_.emplace_back(names); }
    // The list as it stands, read without a call being recorded.
    const NameList& currentList() const { return lists_.back(); }

    std::string FormatText() override { return format; }
    std::string StepText() override { return step; }
    bool RestartsEachDay() override { return restartsEachDay; }
    bool NumberSetsTogether() override { return sets; }
    bool RenumberAmongThemselves() override { return renumber; }
    std::optional<LocalDate> DateOf(std::size_t index) override
    {
        const auto found = dates.find(index);
        return found == dates.end() ? std::nullopt : std::optional(found->second);
    }
    std::string PrefixText() override { return read("PrefixText", prefix); }
    std::string StartText() override { return read("StartText", start); }
    std::string DigitsText() override { return read("DigitsText", digits); }
    const NameList& InputList() override
    {
        calls_.push_back("read InputList");
        return lists_.back();
    }
    const ExtensionFilter& Filter() override
    {
        calls_.push_back("read Filter");
        return filter;
    }

    void ShowWarning(const UserText& text, const UserText& caption) override
    {
        calls_.push_back("ShowWarning(" + text.English() + "|" + caption.English() + ")");
    }
    void ShowInformation(const UserText& text, const UserText& caption) override
    {
        calls_.push_back("ShowInformation(" + text.English() + "|" + caption.English() + ")");
    }
    void FlashHighlight(Highlight shape) override
    {
        calls_.push_back(std::string("Flash(") + HighlightName(shape) + ")");
    }
    void SetSettingsEnabled(bool enabled) override
    {
        calls_.push_back(enabled ? "SetSettingsEnabled(true)" : "SetSettingsEnabled(false)");
    }
    void ResetProgress(int maximum) override
    {
        calls_.push_back("ResetProgress(" + std::to_string(maximum) + ")");
    }
    void SetProgressPosition(int position) override
    {
        calls_.push_back("Position(" + std::to_string(position) + ")");
    }
    void ProcessPendingEvents() override
    {
        calls_.push_back("ProcessPendingEvents");
        if (onPendingEvents) {
            onPendingEvents(*this);
        }
    }
    // Recorded as a read: the window's event passes are not actions of the engine.
    bool StopRequested() override
    {
        calls_.push_back("read StopRequested");
        return stopAtCall && ++stopCalls_ >= *stopAtCall;
    }
    void ShowStopped(Batch batch, std::size_t moved) override
    {
        calls_.push_back(
            std::string(batch == Batch::Rename ? "ShowStopped(Rename," : "ShowStopped(Undo,") +
            std::to_string(moved) + ")");
    }
    void ClearOutputList() override
    {
        calls_.push_back("ClearOutputList");
        output.clear();
    }
    void AddOutputName(const std::string& name) override
    {
        calls_.push_back("AddOutputName(" + name + ")");
        output.push_back(name);
    }
    void RefreshListing() override { calls_.push_back("RefreshListing"); }
    void MarkStoppingRow(std::size_t row, const std::string& holder) override
    {
        calls_.push_back("MarkStoppingRow(" + std::to_string(row) + "," + holder + ")");
    }
    void MarkRefusedRow(std::size_t row, const UserText& reason) override
    {
        calls_.push_back("MarkRefusedRow(" + std::to_string(row) + "," + reason.English() + ")");
    }

private:
    std::string read(const char* name, const std::string& value)
    {
        calls_.push_back(std::string("read ") + name);
        return value;
    }

    Calls& calls_;
    std::deque<NameList> lists_;
    int stopCalls_ = 0;
};

// The file side. Its entries follow the host's list as it stands at each call, as a directory
// read again would.
class RecordingFolder : public Folder {
public:
    // Source names whose move fails, with the code it returns.
    std::map<std::string, int> failingMoves;
    bool directoryChosen = true;
    // The listed directory's entries; unset, the names of the host's list, each with an identity
    // of its own.
    std::optional<std::map<std::string, FileIdentity>> disk;
    // The journal as written, and the journal operations in order, with the directory's flushes
    // among them, since a record must not reach the disk before the moves it tells of.
    std::string journal;
    Calls journalCalls;
    // Whether CreateJournal fails.
    bool journalFails = false;
    // The rules of the file system for new names.
    NameRules rules;
    bool listingKnowsIdentities = true;
    // Whether the index of the directory's entries tells the identities of their files (all on
    // device 7), as a reading on a local file system does.
    bool indexKnowsIdentities = false;
    // The hash by which the index keeps names, where a test makes names share one.
    DirectoryIndex::Hash indexHash = nullptr;
    // The journal operations made before the first move.
    std::optional<Calls> journalAtFirstMove;
    // Names whose removal as a second link fails, with the code it returns.
    std::map<std::string, int> failingRemovals;
    // Names that hold a placeholder of the mover, left by a move cut short.
    std::set<std::string> placeholders;
    // Another batch holds the lock; and whether this one holds it now.
    bool lockTaken = false;
    bool locked = false;
    // The journal operations and moves made without the lock.
    Calls unlocked;

    RecordingFolder(Calls& calls, const RecordingHost& host) : calls_(calls), host_(host) {}

    // Source names that are in use by another program for this many tries, and the programs the
    // system names for them.
    std::map<std::string, int> inUseFor;
    std::vector<std::string> users;

    void PauseBeforeRetry(std::chrono::milliseconds pause) override
    {
        calls_.push_back("PauseBeforeRetry(" + std::to_string(pause.count()) + ")");
    }
    std::vector<std::string> ProgramsUsing(const std::string& name) override
    {
        calls_.push_back("read ProgramsUsing(" + name + ")");
        return users;
    }
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        needsLock("RenameOnDisk");
        if (const auto inUse = inUseFor.find(sourceName);
            inUse != inUseFor.end() && inUse->second-- > 0) {
            calls_.push_back("RenameOnDisk(" + sourceName + "," + targetName + ") in use");
            return ErrorCode::SharingViolation;
        }
        if (!journalAtFirstMove) {
            journalAtFirstMove = journalCalls;
        }
        calls_.push_back("RenameOnDisk(" + sourceName + "," + targetName + ")");
        if (placeholders.contains(targetName)) {
            return ErrorCode::AlreadyExists;
        }
        const auto failing = failingMoves.find(sourceName);
        return failing == failingMoves.end() ? 0 : failing->second;
    }
    int RemoveSecondLink(const std::string& name, const std::string& keptName,
                         const FileIdentity& file) override
    {
        calls_.push_back("RemoveSecondLink(" + name + "," + keptName + "," +
                         std::to_string(file.device) + ":" + std::to_string(file.inode) + ")");
        const auto failing = failingRemovals.find(name);
        return failing == failingRemovals.end() ? 0 : failing->second;
    }
    int RemovePlaceholder(const std::string& name) override
    {
        calls_.push_back("RemovePlaceholder(" + name + ")");
        return placeholders.erase(name) == 1 ? 0 : ErrorCode::FileNotFound;
    }
    void SyncDirectory() override
    {
        calls_.push_back("SyncDirectory");
        journalCalls.push_back("SyncDirectory");
    }
    Directory ListedDirectory() override
    {
        calls_.push_back("read ListedDirectory");
        return {"/listed", {1, 2}};
    }
    std::optional<FileIdentity> IdentityOf(const std::string& name) override
    {
        calls_.push_back("read IdentityOf(" + name + ")");
        const std::map<std::string, FileIdentity> entries = diskEntries();
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.first == name ||
                   (rules.foldsCase && rules.foldsCase(entry.first) == rules.foldsCase(name));
        });
        return found == entries.end() ? std::nullopt : std::optional(found->second);
    }
    // The listing knows the identities of the names it holds when listingKnowsIdentities.
    std::optional<FileIdentity> ListedIdentity(std::size_t, std::string_view name) override
    {
        if (!listingKnowsIdentities) {
            return std::nullopt;
        }
        const std::map<std::string, FileIdentity> entries = diskEntries();
        const auto found = entries.find(std::string(name));
        return found == entries.end() ? std::nullopt : std::optional(found->second);
    }
    void IndexSoon() override { calls_.push_back("read IndexSoon"); }
    DirectoryIndex IndexListedDirectory() override
    {
        calls_.push_back("read IndexListedDirectory");
        DirectoryIndex index = indexKnowsIdentities ? DirectoryIndex(7) : DirectoryIndex();
        if (indexHash != nullptr) {
            index.hashNamesWith(indexHash);
        }
        if (rules.foldsCase) {
            index.compareNamesWith(rules.foldsCase);
        }
        for (const auto& [name, identity] : diskEntries()) {
            if (indexKnowsIdentities) {
                index.add(name, identity.inode);
            } else {
                index.add(name);
            }
        }
        index.seal();
        return index;
    }
    void LockBatches() override
    {
        if (lockTaken) {
            throw EJournalError("Another rename is running; try again when it has finished.");
        }
        locked = true;
    }
    void UnlockBatches() noexcept override { locked = false; }
    void CreateJournal() override
    {
        needsLock("CreateJournal");
        journalCalls.push_back("CreateJournal");
        if (journalFails) {
            throw EJournalError("no journal");
        }
    }
    void AppendJournal(std::string_view bytes) override
    {
        journalCalls.push_back("AppendJournal");
        journal += bytes;
    }
    void SyncJournal() override { journalCalls.push_back("SyncJournal"); }
    bool FinishJournal(std::string_view record) override
    {
        needsLock("FinishJournal");
        journalCalls.push_back("FinishJournal");
        journal += record;
        return true;
    }
    void RecordInJournal(std::string_view record) override
    {
        needsLock("RecordInJournal");
        journalCalls.push_back("RecordInJournal");
        journal += record;
    }
    int NameRefused(const std::string& name) override
    {
        return name.size() > 255 ? ErrorCode::InvalidName : 0;
    }
    void DiscardJournal() override
    {
        needsLock("DiscardJournal");
        journalCalls.push_back("DiscardJournal");
        journal.clear();
    }
    std::optional<std::string> ReadLastJournal() override
    {
        needsLock("ReadLastJournal");
        return journal;
    }
    void OpenDirectory(const std::string& path) override
    {
        calls_.push_back("OpenDirectory(" + path + ")");
    }
    bool DirectoryChosen() override
    {
        calls_.push_back("read DirectoryChosen");
        return directoryChosen;
    }
    // As on Linux: a leading dot hides a name.
    bool MakesHiddenName(const std::string& prefix) override
    {
        calls_.push_back("read MakesHiddenName(" + prefix + ")");
        return prefix.starts_with('.');
    }
    NameRules NewNameRules() override { return rules; }
    std::string SystemErrorText(int code) override { return "system text " + std::to_string(code); }

private:
    void needsLock(const char* operation)
    {
        if (!locked) {
            unlocked.push_back(operation);
        }
    }

    std::map<std::string, FileIdentity> diskEntries() const
    {
        if (disk) {
            return *disk;
        }
        std::map<std::string, FileIdentity> entries;
        std::uint64_t inode = 100;
        for (const std::string_view name : host_.currentList()) {
            entries[std::string(name)] = {7, inode++};
        }
        return entries;
    }

    Calls& calls_;
    const RecordingHost& host_;
};

// Both partners of a run, writing to one log in call order, so that a test sees how the window's
// calls and the folder's calls interleave. Reads are recorded as "read <name>", so that actions()
// can leave them out.
struct Partners {
    Calls calls;
    RecordingHost host{calls};
    RecordingFolder folder{calls, host};

    Partners() = default;
    // The fakes hold references into this object.
    Partners(const Partners&) = delete;
    Partners& operator=(const Partners&) = delete;
    // Whatever a test did, the journal and the files were touched only under the batch lock, and
    // the lock was let go.
    ~Partners()
    {
        EXPECT_EQ(folder.unlocked, Calls{});
        EXPECT_FALSE(folder.locked);
    }

    Calls actions() const
    {
        Calls result;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(result),
                     [](const std::string& call) { return !call.starts_with("read "); });
        return result;
    }

    // actions() without the settings controls and the progress, which every batch moves alike.
    Calls effects() const
    {
        Calls result;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(result),
                     [](const std::string& call) {
                         return !call.starts_with("read ") && !call.starts_with("Position(") &&
                                !call.starts_with("ResetProgress(") &&
                                !call.starts_with("SetSettingsEnabled(");
                     });
        return result;
    }

    Calls renamedTargets() const
    {
        Calls targets;
        for (const std::string& call : calls) {
            if (call.starts_with("RenameOnDisk(")) {
                targets.push_back(call.substr(call.find(',') + 1, std::string::npos));
                targets.back().pop_back();
            }
        }
        return targets;
    }
};

std::vector<std::string> JpgFiles(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("f" + std::to_string(i) + ".jpg");
    }
    return names;
}

TEST(RunPreviewTest, ListsEligibleNamesReadingEachInputAtItsStep)
{
    Partners p;
    RunPreview(p.host, p.folder);
    EXPECT_EQ(p.calls, (Calls{"read InputList", "read DigitsText", "read DigitsText",
                              "read PrefixText", "read StartText", "ClearOutputList", "read Filter",
                              "read IndexListedDirectory", "AddOutputName(p01.jpg)",
                              "AddOutputName(p02.jpg)"}));
    EXPECT_EQ(p.host.output, (Calls{"p01.jpg", "p02.jpg"}));
}

TEST(RunRenameTest, MovesEligibleFilesInListOrderWithProgress)
{
    Partners p;
    RunRename(p.host, p.folder);
    EXPECT_EQ(p.calls, (Calls{"read InputList",
                              "read DirectoryChosen",
                              "read DigitsText",
                              "SetSettingsEnabled(false)",
                              "ResetProgress(2)",
                              "ProcessPendingEvents",
                              "read DigitsText",
                              "read PrefixText",
                              "read StartText",
                              "read MakesHiddenName(p)",
                              "read InputList",
                              "read Filter",
                              "read ListedDirectory",
                              "read IdentityOf(p01.jpg)",
                              "RenameOnDisk(a.jpg,p01.jpg)",
                              "Position(0)",
                              "read StopRequested",
                              "Position(1)",
                              "read StopRequested",
                              "RenameOnDisk(c.jpg,p02.jpg)",
                              "Position(2)",
                              "read StopRequested",
                              "SetSettingsEnabled(true)",
                              "RefreshListing",
                              "ShowInformation(2 files got their new names.|Rename)"}));
    EXPECT_EQ(p.host.output, Calls{"earlier.jpg"}); // the rename leaves the output list alone
}

TEST(RunRenameTest, ReadsListAndSettingsAfterThePendingEvents)
{
    Partners p;
    p.host.onPendingEvents = [](RecordingHost& h) {
        h.setList({"x.png", "y.jpg"});
        h.prefix = "q";
        h.start = "7";
        h.digits = "3";
        h.filter = ExtensionFilter::allFiles();
    };
    RunRename(p.host, p.folder);
    EXPECT_EQ(p.actions(),
              (Calls{"SetSettingsEnabled(false)", "ResetProgress(2)", "ProcessPendingEvents",
                     "RenameOnDisk(x.png,q007.png)", "Position(0)", "RenameOnDisk(y.jpg,q008.jpg)",
                     "Position(1)", "SetSettingsEnabled(true)", "RefreshListing",
                     "ShowInformation(2 files got their new names.|Rename)"}));
}

TEST(RunRenameTest, FailedMoveStopsTheBatchAndSkipsTheRefresh)
{
    Partners p;
    p.host.setList({"a.jpg", "b.jpg", "c.jpg"});
    p.host.filter = ExtensionFilter::allFiles();
    p.host.digits = "1";
    p.folder.failingMoves["b.jpg"] = ErrorCode::AlreadyExists;
    try {
        RunRename(p.host, p.folder);
        FAIL() << "no EInOutError";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.code(), ErrorCode::AlreadyExists);
        EXPECT_STREQ(error.what(), "I/O error 183");
        EXPECT_EQ(error.fileName(), "b.jpg");
        EXPECT_EQ(error.newName(), "p2.jpg");
        EXPECT_EQ(error.systemText(), "system text 183");
        EXPECT_EQ(error.renamedBefore(), 1U);
        EXPECT_TRUE(error.usedBy().empty());
    }
    EXPECT_EQ(p.actions(),
              (Calls{"SetSettingsEnabled(false)", "ResetProgress(2)", "ProcessPendingEvents",
                     "RenameOnDisk(a.jpg,p1.jpg)", "Position(0)", "RenameOnDisk(b.jpg,p2.jpg)",
                     "SetSettingsEnabled(true)"}));
}

// A file that another program holds for a moment is moved once it is free: every 100 ms for two
// seconds, the window answering meanwhile; then the batch stops, naming the programs using it.
TEST(RunRenameTest, FileInUseIsTriedAgainForTwoSeconds)
{
    for (const int busyTries : {3, 21}) {
        SCOPED_TRACE(std::to_string(busyTries) + " tries in use");
        Partners p;
        p.folder.inUseFor["c.jpg"] = busyTries;
        p.folder.users = {"Viewer"};
        std::optional<EInOutError> failure;
        try {
            RunRename(p.host, p.folder);
        } catch (const EInOutError& error) {
            failure = error;
        }
        const auto count = [&](const std::string& call) {
            return std::count(p.calls.begin(), p.calls.end(), call);
        };
        const auto pauses = std::min(busyTries, 20);
        EXPECT_EQ(count("PauseBeforeRetry(100)"), pauses);
        // Once after each pause, and once after each entry reached (a.jpg, b.png, c.jpg).
        EXPECT_EQ(count("read StopRequested"), pauses + (failure ? 2 : 3));
        if (busyTries <= 20) {
            EXPECT_FALSE(failure);
            EXPECT_EQ(p.folder.journalCalls.back(), "FinishJournal");
            EXPECT_NE(p.folder.journal.find("end done"), std::string::npos);
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->code(), ErrorCode::SharingViolation);
        EXPECT_EQ(failure->fileName(), "c.jpg");
        EXPECT_EQ(failure->usedBy(), std::vector<std::string>{"Viewer"});
        EXPECT_EQ(failure->renamedBefore(), 1U);
        EXPECT_EQ(count("read ProgramsUsing(c.jpg)"), 1);
    }
}

// a code with a message of its own needs no description from the system
TEST(RunRenameTest, FailedMoveWithAMessageOfItsOwnAsksTheSystemForNothing)
{
    Partners p;
    p.folder.failingMoves["a.jpg"] = ErrorCode::AccessDenied;
    try {
        RunRename(p.host, p.folder);
        FAIL() << "no EInOutError";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), "File access denied");
        EXPECT_EQ(error.fileName(), "a.jpg");
        EXPECT_EQ(error.newName(), "p01.jpg");
        EXPECT_EQ(error.systemText(), "");
    }
}

// Both operations walk the list with the same counter: the preview shows what the rename gives.
struct NumberingRow {
    std::string name;
    std::string start;
    std::string digits;
    int fileCount;
    Calls expected;

    friend void PrintTo(const NumberingRow& row, std::ostream* os) { *os << row.name; }
};

class NumberingTest : public testing::TestWithParam<NumberingRow> {};

TEST_P(NumberingTest, PreviewAndRenameGiveTheSameNames)
{
    const NumberingRow& row = GetParam();
    Partners p;
    p.host.setList(JpgFiles(row.fileCount));
    p.host.filter = ExtensionFilter::allFiles();
    p.host.start = row.start;
    p.host.digits = row.digits;
    RunPreview(p.host, p.folder);
    EXPECT_EQ(p.host.output, row.expected);
    RunRename(p.host, p.folder);
    EXPECT_EQ(p.renamedTargets(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BatchRename, NumberingTest,
    testing::Values(
        // the check counts files, not numbers: longer numbers are written in full
        NumberingRow{"StartAt95PastTwoDigits",
                     "95",
                     "2",
                     10,
                     {"p95.jpg", "p96.jpg", "p97.jpg", "p98.jpg", "p99.jpg", "p100.jpg", "p101.jpg",
                      "p102.jpg", "p103.jpg", "p104.jpg"}},
        NumberingRow{"NegativeStart", "-1", "3", 3, {"p-001.jpg", "p000.jpg", "p001.jpg"}},
        NumberingRow{"LargestCounterWrapsToSmallest",
                     "2147483647",
                     "2",
                     2,
                     {"p2147483647.jpg", "p-2147483648.jpg"}}),
    RowName());

// Ways a run ends without an error. Base: a.jpg b.txt c.jpg, filter jpg, p, 1, two places.
struct OutcomeRow {
    std::string name;
    std::function<void(Partners&)> setUp;
    Calls previewActions;
    Calls renameActions;

    friend void PrintTo(const OutcomeRow& row, std::ostream* os) { *os << row.name; }
};

class OutcomeTest : public testing::TestWithParam<OutcomeRow> {};

TEST_P(OutcomeTest, Preview)
{
    Partners p;
    GetParam().setUp(p);
    RunPreview(p.host, p.folder);
    EXPECT_EQ(p.actions(), GetParam().previewActions);
}

TEST_P(OutcomeTest, Rename)
{
    Partners p;
    GetParam().setUp(p);
    RunRename(p.host, p.folder);
    EXPECT_EQ(p.actions(), GetParam().renameActions);
}

INSTANTIATE_TEST_SUITE_P(
    BatchRename, OutcomeTest,
    testing::Values(
        // neither the start number nor the filter plays a part in the check
        OutcomeRow{"TenFilesOneDigitPlace",
                   [](Partners& p) {
                       p.host.setList(JpgFiles(10));
                       p.host.digits = "1";
                       p.host.start = "0";
                       p.host.filter = ExtensionFilter();
                   },
                   {kWarning, "Flash(AutoHighLight)"},
                   {kWarning, "Flash(AutoHighLight)"}},
        // the start text is not even read with an empty prefix
        OutcomeRow{"EmptyPrefix",
                   [](Partners& p) {
                       p.host.prefix.clear();
                       p.host.start = "bad";
                   },
                   {"Flash(FilenameHighlight)"},
                   {"SetSettingsEnabled(false)", "ResetProgress(2)", "ProcessPendingEvents",
                    "Flash(FilenameHighlight)", "SetSettingsEnabled(true)"}},
        OutcomeRow{"NothingEligibleBeforeAnyChoice",
                   [](Partners& p) { p.host.filter = ExtensionFilter(); },
                   {"ClearOutputList", "Flash(ExtnsHighLight)"},
                   {"SetSettingsEnabled(false)", "ResetProgress(2)", "ProcessPendingEvents",
                    "Position(0)", "Position(1)", "Position(2)", "Flash(ExtnsHighLight)",
                    "SetSettingsEnabled(true)", "RefreshListing"}},
        // the listing may hold the start-up directory; the preview may show it, nothing moves
        OutcomeRow{"NoDirectoryChosen",
                   [](Partners& p) { p.folder.directoryChosen = false; },
                   {"ClearOutputList", "AddOutputName(p01.jpg)", "AddOutputName(p02.jpg)"},
                   {kNoDirectoryWarning}},
        OutcomeRow{"PrefixMakesHiddenNames",
                   [](Partners& p) { p.host.prefix = ".p"; },
                   {"ClearOutputList", "AddOutputName(.p01.jpg)", "AddOutputName(.p02.jpg)",
                    "MarkRefusedRow(0,\".p01.jpg\" would be a hidden file, which the list cannot "
                    "show)"},
                   {"SetSettingsEnabled(false)", "ResetProgress(2)", "ProcessPendingEvents",
                    kHiddenPrefixWarning, "SetSettingsEnabled(true)"}},
        // refused before the journal; the preview marks the first new name
        OutcomeRow{"PrefixWithASeparator",
                   [](Partners& p) { p.host.prefix = "sub/p"; },
                   {"ClearOutputList", "AddOutputName(sub/p01.jpg)", "AddOutputName(sub/p02.jpg)",
                    "MarkRefusedRow(0,\"sub/p01.jpg\" holds \"/\", which separates "
                    "directories)"},
                   {"SetSettingsEnabled(false)", "ResetProgress(2)", "ProcessPendingEvents",
                    kSeparatorPrefixWarning, "SetSettingsEnabled(true)"}},
        OutcomeRow{"EmptyList",
                   [](Partners& p) { p.host.setList({}); },
                   {"ClearOutputList", "Flash(ExtnsHighLight)"},
                   {}}),
    RowName());

// Conversion errors. Base: a.jpg b.txt c.jpg and no file eligible, so that an error of the number
// text cannot depend on a file being eligible.
struct ConversionErrorRow {
    std::string name;
    std::function<void(Partners&)> setUp;
    std::string message;
    Calls previewActions;
    Calls renameActions;

    friend void PrintTo(const ConversionErrorRow& row, std::ostream* os) { *os << row.name; }
};

class ConversionErrorTest : public testing::TestWithParam<ConversionErrorRow> {
protected:
    void SetUp() override
    {
        p.host.filter = ExtensionFilter();
        GetParam().setUp(p);
    }

    void expectConvertError(void (*run)(EngineHost&, Folder&))
    {
        try {
            run(p.host, p.folder);
            FAIL() << "no EConvertError";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), GetParam().message);
        }
    }

    Partners p;
};

TEST_P(ConversionErrorTest, Preview)
{
    expectConvertError(RunPreview);
    EXPECT_EQ(p.actions(), GetParam().previewActions);
}

TEST_P(ConversionErrorTest, Rename)
{
    expectConvertError(RunRename);
    EXPECT_EQ(p.actions(), GetParam().renameActions);
}

INSTANTIATE_TEST_SUITE_P(
    BatchRename, ConversionErrorTest,
    testing::Values(ConversionErrorRow{"DigitsNotAnInteger",
                                       [](Partners& p) { p.host.digits = "2x"; },
                                       "'2x' is not a valid integer value",
                                       {},
                                       {}},
                    ConversionErrorRow{"StartNotAnInteger",
                                       [](Partners& p) { p.host.start = "one"; },
                                       "'one' is not a valid integer value",
                                       {},
                                       {"SetSettingsEnabled(false)", "ResetProgress(2)",
                                        "ProcessPendingEvents", "SetSettingsEnabled(true)"}},
                    // raised by the first entry's number text, after the output list was emptied
                    ConversionErrorRow{"TooManyDigitPlaces",
                                       [](Partners& p) { p.host.digits = "225"; },
                                       "Format string too long",
                                       {"ClearOutputList"},
                                       {"SetSettingsEnabled(false)", "ResetProgress(2)",
                                        "ProcessPendingEvents", "SetSettingsEnabled(true)"}}),
    RowName());

// Where the preview says the batch would stop. Base: all files, prefix p, start 1, one digit
// place; the directory holds the listed files and `extra`.
struct StoppingRowRow {
    std::string name;
    std::vector<std::string> listed;
    std::vector<std::string> extra;
    std::string start;
    // The MarkStoppingRow call, or none.
    Calls marks;

    friend void PrintTo(const StoppingRowRow& row, std::ostream* os) { *os << row.name; }
};

class StoppingRowTest : public testing::TestWithParam<StoppingRowRow> {};

// A directory that holds the listed files and extra, each a file of its own.
std::map<std::string, FileIdentity> DiskOf(const std::vector<std::string>& listed,
                                           const std::vector<std::string>& extra)
{
    std::map<std::string, FileIdentity> disk;
    std::uint64_t inode = 1;
    for (const auto* names : {&listed, &extra}) {
        for (const std::string& name : *names) {
            disk[name] = {1, inode++};
        }
    }
    return disk;
}

// The MarkStoppingRow calls of a preview of listed: all files, prefix p; the directory holds the
// listed files and extra, and its index keeps their names by hash (NameHash where null).
Calls StoppingMarks(const std::vector<std::string>& listed, const std::vector<std::string>& extra,
                    const std::string& start, const std::string& digits,
                    DirectoryIndex::Hash hash = nullptr)
{
    Partners p;
    p.host.setList(listed);
    p.host.filter = ExtensionFilter::allFiles();
    p.host.digits = digits;
    p.host.start = start;
    p.folder.indexHash = hash;
    p.folder.disk = DiskOf(listed, extra);
    RunPreview(p.host, p.folder);
    Calls marks;
    std::copy_if(p.calls.begin(), p.calls.end(), std::back_inserter(marks),
                 [](const std::string& call) { return call.starts_with("MarkStoppingRow"); });
    return marks;
}

TEST_P(StoppingRowTest, Preview)
{
    const StoppingRowRow& row = GetParam();
    EXPECT_EQ(StoppingMarks(row.listed, row.extra, row.start, "1"), row.marks);
}

INSTANTIATE_TEST_SUITE_P(
    BatchRename, StoppingRowTest,
    testing::Values(
        StoppingRowRow{"UntouchedFileHoldsTheName",
                       {"a.jpg", "b.jpg", "c.jpg"},
                       {"p3.jpg"},
                       "1",
                       {"MarkStoppingRow(2,p3.jpg)"}},
        // p1.jpg moves to p0.jpg first, so x.jpg may take its name
        StoppingRowRow{"NameFreedEarlierInTheBatch", {"p1.jpg", "x.jpg"}, {}, "0", {}},
        // the listed file bearing the name comes later and has not moved yet
        StoppingRowRow{
            "LaterFileHoldsTheName", {"a.jpg", "p1.jpg"}, {}, "1", {"MarkStoppingRow(0,p1.jpg)"}},
        StoppingRowRow{"OwnNames", {"p1.jpg", "p2.jpg"}, {}, "1", {}},
        StoppingRowRow{"OnlyTheFirstStop",
                       {"a.jpg", "b.jpg", "c.jpg"},
                       {"p1.jpg", "p3.jpg"},
                       "1",
                       {"MarkStoppingRow(0,p1.jpg)"}},
        StoppingRowRow{"NoCollision", {"a.jpg", "b.jpg"}, {"p3.jpg", "q1.jpg"}, "1", {}}),
    RowName());

// How a fake file system that compares names without letter case sees a name: ASCII letters
// alone are folded.
std::string FoldAscii(std::string_view name)
{
    std::string folded(name);
    for (char& byte : folded) {
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<char>(byte - 'A' + 'a');
        }
    }
    return folded;
}

// A file system that compares names without letter case, as FAT does: the preview's marks and
// the renumbering's refusal take a name in another case for the same name. Base: all files,
// prefix p, one digit place; the directory holds the listed files and `extra`.
struct LetterCaseRow {
    std::string name;
    std::vector<std::string> listed;
    std::vector<std::string> extra;
    std::string start;
    bool renumber;
    // The MarkStoppingRow calls where names are compared without case, and where they are not.
    Calls foldedMarks;
    Calls exactMarks;

    friend void PrintTo(const LetterCaseRow& row, std::ostream* os) { *os << row.name; }
};

class LetterCaseTest : public testing::TestWithParam<LetterCaseRow> {
protected:
    static void setUp(Partners& p, const LetterCaseRow& row, bool folds)
    {
        p.host.setList(row.listed);
        p.host.filter = ExtensionFilter::allFiles();
        p.host.digits = "1";
        p.host.start = row.start;
        p.host.renumber = row.renumber;
        p.folder.rules.foldsCase = folds ? FoldAscii : nullptr;
        p.folder.disk = DiskOf(row.listed, row.extra);
    }
};

TEST_P(LetterCaseTest, PreviewMarksAndRenumberingRefuses)
{
    const LetterCaseRow& row = GetParam();
    for (const bool folds : {true, false}) {
        SCOPED_TRACE(folds ? "without case" : "with case");
        Partners preview;
        setUp(preview, row, folds);
        RunPreview(preview.host, preview.folder);
        Calls marks;
        std::copy_if(preview.calls.begin(), preview.calls.end(), std::back_inserter(marks),
                     [](const std::string& call) { return call.starts_with("Mark"); });
        EXPECT_EQ(marks, folds ? row.foldedMarks : row.exactMarks);
        // The renumbering plans every move before the first, and refuses a name held outside
        // the batch there: nothing moves. Without a stop, each file gets the preview's name
        // through a temporary one.
        if (row.renumber) {
            Partners rename;
            setUp(rename, row, folds);
            int code = 0;
            try {
                RunRename(rename.host, rename.folder);
            } catch (const EInOutError& error) {
                code = error.code();
            }
            EXPECT_EQ(code, marks.empty() ? 0 : ErrorCode::AlreadyExists);
            Calls finalNames;
            for (const std::string& target : rename.renamedTargets()) {
                if (!target.starts_with(".numerant-")) {
                    finalNames.push_back(target);
                }
            }
            EXPECT_EQ(finalNames, marks.empty() ? preview.host.output : Calls{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BatchRename, LetterCaseTest,
    testing::Values(
        LetterCaseRow{"HeldInAnotherCase",
                      {"a.jpg", "b.jpg"},
                      {"P2.JPG"},
                      "1",
                      false,
                      {"MarkStoppingRow(1,p2.jpg)"},
                      {}},
        // P1.JPG moves to p0.JPG first, so x.jpg may take p1.jpg
        LetterCaseRow{
            "FreedInAnotherCaseEarlierInTheBatch", {"P1.JPG", "x.jpg"}, {}, "0", false, {}, {}},
        LetterCaseRow{"LaterFileHoldsItInAnotherCase",
                      {"a.jpg", "P1.JPG"},
                      {},
                      "1",
                      false,
                      {"MarkStoppingRow(0,p1.jpg)"},
                      {}},
        // the same file in the new letter case
        LetterCaseRow{"CaseOnlyChangeOfTheSameFile", {"P1.JPG", "P2.jpg"}, {}, "1", false, {}, {}},
        LetterCaseRow{"RenumberingHeldOutsideInAnotherCase",
                      {"a.jpg", "b.jpg"},
                      {"P2.JPG"},
                      "1",
                      true,
                      {"MarkStoppingRow(1,p2.jpg)"},
                      {}},
        // every file of the batch moves to a temporary name first
        LetterCaseRow{"RenumberingHeldInAnotherCaseWithinTheBatch",
                      {"P2.JPG", "a.jpg"},
                      {},
                      "1",
                      true,
                      {},
                      {}},
        LetterCaseRow{"RenumberingCaseOnlyChange", {"P1.JPG"}, {}, "1", true, {}, {}}),
    RowName());

// The batch lookup of the preview's new names, under hashes that the index and the lookup share
// with other names: the same stopping row as ever. Base: all files, prefix p; the directory
// holds the listed files and `extra`.
struct BatchLookupRow {
    std::string name;
    std::vector<std::string> listed;
    std::vector<std::string> extra;
    std::string start;
    std::string digits;
    DirectoryIndex::Hash hash;
    Calls marks;

    friend void PrintTo(const BatchLookupRow& row, std::ostream* os) { *os << row.name; }
};

class BatchLookupTest : public testing::TestWithParam<BatchLookupRow> {};

TEST_P(BatchLookupTest, StopsWhereTheMoveWouldFail)
{
    const BatchLookupRow& row = GetParam();
    EXPECT_EQ(StoppingMarks(row.listed, row.extra, row.start, row.digits, row.hash), row.marks);
}

// Every name shares one hash: each new name is a hit, settled on the names alone.
std::uint64_t OneHash(std::string_view)
{
    return 42;
}

// Hashes that differ in their lowest 12 bits alone, where a key carries its row instead.
std::uint64_t LowBitsAlone(std::string_view name)
{
    return 0xC0FFEE0000000000U | (NameHash(name) & 0xFFFU);
}

// The names with "48" after their first letter share one hash; the others keep their own.
std::uint64_t FortyEightsShared(std::string_view name)
{
    return name.substr(1, 2) == "48" ? 48 : NameHash(name);
}

// p4801.jpg, then f0000.jpg to f4998.jpg: row r moves to p<r + 1>, and p4801.jpg, freed by the
// first move, is free again when row 4800 takes it. Long enough for the lookups to sort and the
// sources to be recorded as batches.
std::vector<std::string> LongList()
{
    std::vector<std::string> names{"p4801.jpg"};
    char name[16];
    for (int i = 0; i < 4999; ++i) {
        std::snprintf(name, sizeof name, "f%04d.jpg", i);
        names.emplace_back(name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    BatchRename, BatchLookupTest,
    testing::Values(
        BatchLookupRow{"NameHeld",
                       {"a.jpg", "b.jpg", "c.jpg"},
                       {"p3.jpg"},
                       "1",
                       "1",
                       OneHash,
                       {"MarkStoppingRow(2,p3.jpg)"}},
        BatchLookupRow{"LaterFileHoldsTheName",
                       {"a.jpg", "p1.jpg"},
                       {},
                       "1",
                       "1",
                       OneHash,
                       {"MarkStoppingRow(0,p1.jpg)"}},
        // p1.jpg moves to p0.jpg first, so x.jpg may take its name
        BatchLookupRow{
            "NameFreedEarlierInTheBatch", {"p1.jpg", "x.jpg"}, {}, "0", "1", OneHash, {}},
        BatchLookupRow{"OwnNames", {"p1.jpg", "p2.jpg"}, {}, "1", "1", OneHash, {}},
        BatchLookupRow{"FreeNamesSharingAHash",
                       {"a.jpg", "b.jpg"},
                       {"q1.jpg", "p.jpg"},
                       "1",
                       "1",
                       OneHash,
                       {}},
        BatchLookupRow{"HashesDifferingInTheLowBitsAlone",
                       {"a.jpg", "b.jpg", "c.jpg"},
                       {"p1.jpeg", "p3.jpg"},
                       "1",
                       "1",
                       LowBitsAlone,
                       {"MarkStoppingRow(2,p3.jpg)"}},
        BatchLookupRow{"EmptyFolder", {}, {}, "1", "1", nullptr, {}},
        BatchLookupRow{
            "OneNameHeld", {"a.jpg"}, {"p1.jpg"}, "1", "1", nullptr, {"MarkStoppingRow(0,p1.jpg)"}},
        BatchLookupRow{"OneNameFree", {"a.jpg"}, {"p2.jpg"}, "1", "1", nullptr, {}},
        BatchLookupRow{"LongList",
                       LongList(),
                       {"p4851.jpg"},
                       "1",
                       "4",
                       nullptr,
                       {"MarkStoppingRow(4850,p4851.jpg)"}},
        BatchLookupRow{"LongListSharingHashes",
                       LongList(),
                       {"p4851.jpg"},
                       "1",
                       "4",
                       FortyEightsShared,
                       {"MarkStoppingRow(4850,p4851.jpg)"}},
        BatchLookupRow{"LongListAllOneHash",
                       LongList(),
                       {"p4851.jpg"},
                       "1",
                       "4",
                       OneHash,
                       {"MarkStoppingRow(4850,p4851.jpg)"}},
        BatchLookupRow{
            "LongListFree", LongList(), {"p5001.jpg", "q0001.jpg"}, "1", "4", LowBitsAlone, {}}),
    RowName());

// Base: a.jpg b.txt c.jpg, filter jpg, p, 1, two places; each listed name has identity 7:100+i.
struct JournalRow {
    std::string name;
    std::function<void(Partners&)> setUp;
    std::string journal;
    Calls journalCalls;

    friend void PrintTo(const JournalRow& row, std::ostream* os) { *os << row.name; }
};

class RenameJournalTest : public testing::TestWithParam<JournalRow> {};

TEST_P(RenameJournalTest, WrittenWholeBeforeTheFirstMove)
{
    const JournalRow& row = GetParam();
    Partners p;
    row.setUp(p);
    try {
        RunRename(p.host, p.folder);
    } catch (const EInOutError&) {
    }
    EXPECT_EQ(p.folder.journal, row.journal);
    EXPECT_EQ(p.folder.journalCalls, row.journalCalls);
    if (p.folder.journalAtFirstMove) {
        EXPECT_EQ(*p.folder.journalAtFirstMove,
                  (Calls{"CreateJournal", "AppendJournal", "SyncJournal"}));
    }
}

const std::string kPlan = "numerant-journal 1\n"
                          "directory 1 2 /listed\n"
                          "move 7 100 a.jpg p01.jpg\n"
                          "move 7 102 c.jpg p02.jpg\n";
const Calls kWritten{"CreateJournal", "AppendJournal", "SyncJournal", "FinishJournal"};

INSTANTIATE_TEST_SUITE_P(
    BatchRename, RenameJournalTest,
    testing::Values(
        JournalRow{"Done", [](Partners&) {}, kPlan + "end done\n", kWritten},
        JournalRow{"Stopped",
                   [](Partners& p) { p.folder.failingMoves["c.jpg"] = ErrorCode::AccessDenied; },
                   kPlan + "end stopped 1 5\n", kWritten},
        // a file that is gone since the listing, its identity unknown, is moved by nothing: its
        // journal hid the batch before from undo (a list showing the names a stopped batch
        // changed, renamed again)
        JournalRow{"ListedFileGone",
                   [](Partners& p) {
                       p.folder.listingKnowsIdentities = false;
                       p.folder.disk = std::map<std::string, FileIdentity>{{"c.jpg", {7, 102}}};
                       p.folder.failingMoves["a.jpg"] = ErrorCode::FileNotFound;
                   },
                   "",
                   {"CreateJournal", "AppendJournal", "SyncJournal", "DiscardJournal"}},
        // a batch that moved nothing became the last rename and hid the one before from undo
        JournalRow{"FirstMoveMadeNothing",
                   [](Partners& p) { p.folder.failingMoves["a.jpg"] = ErrorCode::AlreadyExists; },
                   "",
                   {"CreateJournal", "AppendJournal", "SyncJournal", "DiscardJournal"}},
        JournalRow{
            "NothingEligible", [](Partners& p) { p.host.filter = ExtensionFilter(); }, "", {}},
        JournalRow{"EmptyPrefix", [](Partners& p) { p.host.prefix.clear(); }, "", {}}),
    RowName());

TEST(RenameJournalTest, BatchDoesNotStartWithoutItsJournal)
{
    Partners p;
    p.folder.journalFails = true;
    EXPECT_THROW(RunRename(p.host, p.folder), EJournalError);
    EXPECT_EQ(p.renamedTargets(), Calls{});
    EXPECT_EQ(p.calls.back(), "SetSettingsEnabled(true)");
}

const Calls kUndoneBoth{"OpenDirectory(/listed)",
                        "RenameOnDisk(p02.jpg,c.jpg)",
                        "RenameOnDisk(p01.jpg,a.jpg)",
                        "SyncDirectory",
                        "ClearOutputList",
                        "RefreshListing",
                        "ShowInformation(2 files got their old names back.|Undo last rename)"};
const Calls kUndoneFirst{
    "OpenDirectory(/listed)", "RenameOnDisk(p01.jpg,a.jpg)",
    "SyncDirectory",          "ClearOutputList",
    "RefreshListing",         "ShowInformation(1 file got its old name back.|Undo last rename)"};

// the undone record is written only once the moves back are on disk
TEST(RunUndoTest, FlushesTheDirectoryAfterTheMovesAndBeforeTheUndoneRecord)
{
    Partners p;
    p.folder.journal = kPlan + "end done\n";
    p.folder.disk =
        std::map<std::string, FileIdentity>{{"p01.jpg", {7, 100}}, {"p02.jpg", {7, 102}}};
    RunUndo(p.host, p.folder);
    EXPECT_EQ(p.effects(), kUndoneBoth);
    EXPECT_EQ(p.folder.journalCalls, (Calls{"SyncDirectory", "FinishJournal"}));
    EXPECT_TRUE(p.folder.journal.ends_with("end done\nundone\n"));
}

// A file that another program holds for a moment is moved back once it is free, as the rename's
// moves are.
TEST(RunUndoTest, FileInUseIsTriedAgain)
{
    Partners p;
    p.folder.journal = kPlan + "end done\n";
    p.folder.disk =
        std::map<std::string, FileIdentity>{{"p01.jpg", {7, 100}}, {"p02.jpg", {7, 102}}};
    p.folder.inUseFor["p02.jpg"] = 3;
    RunUndo(p.host, p.folder);
    EXPECT_EQ(std::count(p.calls.begin(), p.calls.end(), "PauseBeforeRetry(100)"), 3);
    EXPECT_EQ(std::count(p.calls.begin(), p.calls.end(), "RenameOnDisk(p02.jpg,c.jpg)"), 1);
    EXPECT_TRUE(p.folder.journal.ends_with("end done\nundone\n"));
}

// The undo of kPlan's batch, ended as its end record says (none: cut short), against the
// directory it finds.
struct UndoFromDiskRow {
    std::string name;
    std::string end;
    // The directory when the undo begins.
    std::map<std::string, FileIdentity> disk;
    Calls actions;

    friend void PrintTo(const UndoFromDiskRow& row, std::ostream* os) { *os << row.name; }
};

class UndoFromDiskTest : public testing::TestWithParam<UndoFromDiskRow> {};

TEST_P(UndoFromDiskTest, UndoesWhatTheDiskShowsMade)
{
    const UndoFromDiskRow& row = GetParam();
    Partners p;
    p.folder.journal = kPlan + row.end;
    p.folder.disk = row.disk;
    RunUndo(p.host, p.folder);
    EXPECT_EQ(p.effects(), row.actions);
    // The journal is marked undone when the undo runs to its end.
    const bool undone =
        std::find(row.actions.begin(), row.actions.end(), "RefreshListing") != row.actions.end();
    EXPECT_EQ(p.folder.journalCalls, undone ? (Calls{"SyncDirectory", "FinishJournal"}) : Calls{});
}

INSTANTIATE_TEST_SUITE_P(
    UndoRename, UndoFromDiskTest,
    testing::Values(
        // a move that took effect but reported failure is undone too
        UndoFromDiskRow{"StoppingMoveMade",
                        "end stopped 1 5\n",
                        {{"p01.jpg", {7, 100}}, {"p02.jpg", {7, 102}}},
                        kUndoneBoth},
        UndoFromDiskRow{"StoppingMoveNotMade",
                        "end stopped 1 5\n",
                        {{"p01.jpg", {7, 100}}, {"c.jpg", {7, 102}}},
                        kUndoneFirst},
        // its file was gone: the move made nothing, and nothing is reported of it
        UndoFromDiskRow{
            "StoppingMoveFoundNoFile", "end stopped 1 2\n", {{"p01.jpg", {7, 100}}}, kUndoneFirst},
        // the user stopped the batch after its first move
        UndoFromDiskRow{"CancelledAfterTheFirstMove",
                        "end cancelled 1\n",
                        {{"p01.jpg", {7, 100}}, {"c.jpg", {7, 102}}},
                        kUndoneFirst},
        UndoFromDiskRow{"FirstMoveMade",
                        "end stopped 0 5\n",
                        {{"p01.jpg", {7, 100}}, {"c.jpg", {7, 102}}},
                        kUndoneFirst},
        // the batch renamed nothing, and its journal is left as it was
        UndoFromDiskRow{"FirstMoveNotMade",
                        "end stopped 0 5\n",
                        {{"a.jpg", {7, 100}}, {"c.jpg", {7, 102}}},
                        {"OpenDirectory(/listed)",
                         "ShowWarning(There is no rename to undo.|Undo last rename)"}},
        // cut short between link and unlink: undo left p02.jpg, a second link of c.jpg's file
        UndoFromDiskRow{"CutShortWithBothNames",
                        "",
                        {{"p01.jpg", {7, 100}}, {"c.jpg", {7, 102}}, {"p02.jpg", {7, 102}}},
                        {"OpenDirectory(/listed)", "RemoveSecondLink(p02.jpg,c.jpg,7:102)",
                         "RenameOnDisk(p01.jpg,a.jpg)", "SyncDirectory", "ClearOutputList",
                         "RefreshListing",
                         "ShowInformation(2 files got their old names back.|Undo last rename)"}},
        // p02.jpg holds another file, which stays unless it is a placeholder of the mover
        UndoFromDiskRow{"CutShortWithAnotherFileUnderTheNewName",
                        "",
                        {{"p01.jpg", {7, 100}}, {"c.jpg", {7, 102}}, {"p02.jpg", {7, 999}}},
                        {"OpenDirectory(/listed)", "RemovePlaceholder(p02.jpg)",
                         "RenameOnDisk(p01.jpg,a.jpg)", "SyncDirectory", "ClearOutputList",
                         "RefreshListing",
                         "ShowInformation(1 file got its old name back.|Undo last rename)"}}),
    RowName());

// Where the index tells the identities, the undo looks at no file of its own before moving it
// back, as the rename moves by the listing's: only a new name that holds another file than the
// one renamed gets the looks that tell what to do with it, and that file stays.
TEST(RunUndoTest, TakesTheFilesFromTheIndexWhereItTellsThem)
{
    for (const bool indexKnowsIdentities : {false, true}) {
        SCOPED_TRACE(indexKnowsIdentities ? "index with identities" : "index of names");
        Partners p;
        p.folder.journal = kPlan + "end done\n";
        p.folder.disk =
            std::map<std::string, FileIdentity>{{"p01.jpg", {7, 100}}, {"p02.jpg", {7, 999}}};
        p.folder.indexKnowsIdentities = indexKnowsIdentities;
        RunUndo(p.host, p.folder);
        EXPECT_EQ(p.effects(),
                  (Calls{"OpenDirectory(/listed)", "RenameOnDisk(p01.jpg,a.jpg)", "SyncDirectory",
                         "ClearOutputList", "RefreshListing",
                         "ShowWarning(1 file got its old name back.\n\nThese files could not get "
                         "their old names back and were left as they are:\np02.jpg (was c.jpg): "
                         "it is no longer the file that was renamed|Undo last rename)"}));
        Calls looks;
        std::copy_if(p.calls.begin(), p.calls.end(), std::back_inserter(looks),
                     [](const std::string& call) { return call.starts_with("read IdentityOf"); });
        EXPECT_EQ(looks, indexKnowsIdentities
                             ? (Calls{"read IdentityOf(c.jpg)", "read IdentityOf(p02.jpg)"})
                             : (Calls{"read IdentityOf(p02.jpg)", "read IdentityOf(c.jpg)",
                                      "read IdentityOf(p02.jpg)", "read IdentityOf(p01.jpg)"}));
    }
}

// The index is asked for ahead, to be read while the moves are decoded, only where the batch's
// directory is the one held: another directory's index would be read for nothing.
TEST(RunUndoTest, AsksForTheIndexAheadOnlyInTheHeldDirectory)
{
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held directory" : "another directory");
        Partners p;
        p.folder.journal = (held ? kPlan
                                 : "numerant-journal 1\ndirectory 1 3 /other\n" +
                                       kPlan.substr(kPlan.find("move"))) +
                           "end done\n";
        RunUndo(p.host, p.folder);
        Calls index;
        std::copy_if(p.calls.begin(), p.calls.end(), std::back_inserter(index),
                     [](const std::string& call) { return call.starts_with("read Index"); });
        EXPECT_EQ(index, held ? (Calls{"read IndexSoon", "read IndexListedDirectory"}) : Calls{});
    }
}

// an undo cut short after the placeholder of its move back left that under the old name
TEST(RunUndoTest, PlaceholderUnderTheOldNameGoesBeforeTheMoveBack)
{
    Partners p;
    p.folder.journal = kPlan + "end done\n";
    p.folder.disk = std::map<std::string, FileIdentity>{
        {"p01.jpg", {7, 100}}, {"c.jpg", {7, 555}}, {"p02.jpg", {7, 102}}};
    p.folder.placeholders = {"c.jpg"};
    RunUndo(p.host, p.folder);
    EXPECT_EQ(
        p.effects(),
        (Calls{"OpenDirectory(/listed)", "RenameOnDisk(p02.jpg,c.jpg)", "RemovePlaceholder(c.jpg)",
               "RenameOnDisk(p02.jpg,c.jpg)", "RenameOnDisk(p01.jpg,a.jpg)", "SyncDirectory",
               "ClearOutputList", "RefreshListing",
               "ShowInformation(2 files got their old names back.|Undo last rename)"}));
}

// a file whose new name is its old one has no second name to remove
TEST(RunUndoTest, FileThatKeptItsNameIsLeftAlone)
{
    Partners p;
    p.folder.journal = "numerant-journal 1\ndirectory 1 2 /listed\nmove 7 100 p01.jpg p01.jpg\n"
                       "end done\n";
    p.folder.disk = std::map<std::string, FileIdentity>{{"p01.jpg", {7, 100}}};
    RunUndo(p.host, p.folder);
    EXPECT_EQ(p.effects(),
              (Calls{"OpenDirectory(/listed)", "SyncDirectory", "ClearOutputList", "RefreshListing",
                     "ShowInformation(No file got its old name back.|Undo last rename)"}));
}

// a second name that cannot be removed is listed like a file that cannot be moved back
TEST(RunUndoTest, FailedRemovalOfASecondLinkIsReported)
{
    Partners p;
    p.folder.journal = kPlan;
    p.folder.disk = std::map<std::string, FileIdentity>{
        {"a.jpg", {7, 100}}, {"c.jpg", {7, 102}}, {"p02.jpg", {7, 102}}};
    p.folder.failingRemovals["p02.jpg"] = 32;
    RunUndo(p.host, p.folder);
    EXPECT_EQ(p.effects(),
              (Calls{"OpenDirectory(/listed)", "RemoveSecondLink(p02.jpg,c.jpg,7:102)",
                     "SyncDirectory", "ClearOutputList", "RefreshListing",
                     "ShowWarning(No file got its old name back.\n\nThese files could not get "
                     "their old names back and were left as they are:\np02.jpg (was c.jpg): I/O "
                     "error 32 (system text 32)|Undo last rename)"}));
}

// The user stops the rename at a call of StopRequested: it ends before its next move, with the
// journal's record of the moves made, the listing read again, and the box that counts them.
struct StopRow {
    std::string name;
    std::vector<std::string> list;
    int stopAtCall;
    Calls effects;
    // The journal's last record; empty when the journal was discarded.
    std::string journalEnd;

    friend void PrintTo(const StopRow& row, std::ostream* os) { *os << row.name; }
};

class RenameStopTest : public testing::TestWithParam<StopRow> {};

TEST_P(RenameStopTest, EndsBeforeTheNextMove)
{
    const StopRow& row = GetParam();
    Partners p;
    p.host.setList(row.list);
    p.host.stopAtCall = row.stopAtCall;
    RunRename(p.host, p.folder);
    EXPECT_EQ(p.effects(), row.effects);
    if (row.journalEnd.empty()) {
        EXPECT_EQ(p.folder.journal, "");
    } else {
        EXPECT_TRUE(p.folder.journal.ends_with(row.journalEnd)) << p.folder.journal;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RunRename, RenameStopTest,
    testing::Values(StopRow{"AfterTheFirstMove",
                            {"a.jpg", "b.txt", "c.jpg"},
                            1,
                            {"ProcessPendingEvents", "RenameOnDisk(a.jpg,p01.jpg)",
                             "RefreshListing", "ShowStopped(Rename,1)"},
                            "move 7 102 c.jpg p02.jpg\nend cancelled 1\n"},
                    // nothing moved: no journal is left to hide the batch before from the undo
                    StopRow{"BeforeAnyMove",
                            {"b.txt", "a.jpg"},
                            1,
                            {"ProcessPendingEvents", "RefreshListing", "ShowStopped(Rename,0)"},
                            ""},
                    // the stop comes once every move is made: the batch is whole
                    StopRow{"OnceEveryMoveIsMade",
                            {"a.jpg", "c.jpg", "b.txt"},
                            2,
                            {"ProcessPendingEvents", "RenameOnDisk(a.jpg,p01.jpg)",
                             "RenameOnDisk(c.jpg,p02.jpg)", "RefreshListing",
                             "ShowInformation(2 files got their new names.|Rename)"},
                            "end done\n"}),
    RowName());

// An undo stopped after its first file leaves the journal unmarked, and the next one restores the
// rest; the settings are disabled and the progress moves as in the rename.
TEST(RunUndoTest, StoppedUndoLeavesTheRestToTheNext)
{
    Partners p;
    p.folder.journal = kPlan + "end done\n";
    p.folder.disk =
        std::map<std::string, FileIdentity>{{"p01.jpg", {7, 100}}, {"p02.jpg", {7, 102}}};
    p.host.stopAtCall = 1;
    RunUndo(p.host, p.folder);
    EXPECT_EQ(p.actions(), (Calls{"OpenDirectory(/listed)", "SetSettingsEnabled(false)",
                                  "ResetProgress(1)", "RenameOnDisk(p02.jpg,c.jpg)", "Position(0)",
                                  "SyncDirectory", "SetSettingsEnabled(true)", "ClearOutputList",
                                  "RefreshListing", "ShowStopped(Undo,1)"}));
    EXPECT_EQ(p.folder.journalCalls, Calls{"SyncDirectory"});

    p.calls.clear();
    p.host.stopAtCall.reset();
    p.folder.disk = std::map<std::string, FileIdentity>{{"p01.jpg", {7, 100}}, {"c.jpg", {7, 102}}};
    RunUndo(p.host, p.folder);
    EXPECT_EQ(p.effects(), kUndoneFirst);
    EXPECT_TRUE(p.folder.journal.ends_with("end done\nundone\n"));
}

// While another batch holds the lock, neither the rename nor the undo touches a file or a journal.
TEST(BatchLockTest, AnotherBatchRunningMovesNothing)
{
    Partners p;
    p.folder.lockTaken = true;
    EXPECT_THROW(RunRename(p.host, p.folder), EJournalError);
    EXPECT_EQ(p.calls.back(), "SetSettingsEnabled(true)");

    p.folder.journal = kPlan + "end done\n";
    p.folder.disk =
        std::map<std::string, FileIdentity>{{"p01.jpg", {7, 100}}, {"p02.jpg", {7, 102}}};
    try {
        RunUndo(p.host, p.folder);
        ADD_FAILURE() << "the undo ran beside another batch";
    } catch (const EJournalError& error) {
        EXPECT_STREQ(error.what(), "Another rename is running; try again when it has finished.");
    }
    EXPECT_EQ(p.folder.journalCalls, Calls{});
    EXPECT_EQ(p.renamedTargets(), Calls{});
}

// ---- Name formats ------------------------------------------------------------------------

const LocalDate kMay1Late{2024, 5, 1, 23, 59, 59};
const LocalDate kMay2Midnight{2024, 5, 2, 0, 0, 0};
const LocalDate kMay2Noon{2024, 5, 2, 12, 0, 0};

// A batch with a format. Base: a.jpg b.txt c.jpg, filter jpg, p, 1, two places.
struct FormatBatchRow {
    std::string name;
    std::function<void(Partners&)> setUp;
    // The preview's names, and its mark of a refused row, if any.
    Calls newNames;
    Calls marks;
    // The rename's warning when it refuses the batch; empty when it moves every file to the
    // preview's name.
    std::string warning;

    friend void PrintTo(const FormatBatchRow& row, std::ostream* os) { *os << row.name; }
};

class FormatBatchTest : public testing::TestWithParam<FormatBatchRow> {};

TEST_P(FormatBatchTest, PreviewShowsWhatTheRenameDoes)
{
    const FormatBatchRow& row = GetParam();
    Partners preview;
    row.setUp(preview);
    RunPreview(preview.host, preview.folder);
    EXPECT_EQ(preview.host.output, row.newNames);
    Calls marks;
    std::copy_if(preview.calls.begin(), preview.calls.end(), std::back_inserter(marks),
                 [](const std::string& call) { return call.starts_with("Mark"); });
    EXPECT_EQ(marks, row.marks);

    Partners rename;
    row.setUp(rename);
    RunRename(rename.host, rename.folder);
    if (row.warning.empty()) {
        EXPECT_EQ(rename.renamedTargets(), row.newNames);
    } else {
        // refused before the journal: nothing written, nothing moved
        EXPECT_EQ(rename.effects(),
                  (Calls{"ProcessPendingEvents", "ShowWarning(" + row.warning + "|Error)"}));
        EXPECT_EQ(rename.folder.journalCalls, Calls{});
    }
}

std::function<void(Partners&)> Listing(std::vector<std::string> names,
                                       std::function<void(Partners&)> more)
{
    return [names = std::move(names), more = std::move(more)](Partners& p) {
        p.host.setList(names);
        p.host.filter = ExtensionFilter::allFiles();
        more(p);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatBatchTest,
    testing::Values(
        FormatBatchRow{"DesignedByDefault", [](Partners&) {}, {"p01.jpg", "p02.jpg"}, {}, ""},
        FormatBatchRow{"NameThenNumber",
                       [](Partners& p) { p.host.format = "{name}_{n}"; },
                       {"a_01.jpg", "c_02.jpg"},
                       {},
                       ""},
        // the old name's whole text is its extension when it has no dot
        FormatBatchRow{
            "NameOfANameWithoutADot",
            Listing({"README", "x.tar.gz"}, [](Partners& p) { p.host.format = "{name}-{n}"; }),
            {"-01.README", "x.tar-02.gz"},
            {},
            ""},
        // with no {prefix} an empty prefix is no mistake, and without {n} nor are the places
        FormatBatchRow{"NoPrefixNoNumber",
                       Listing(JpgFiles(12),
                               [](Partners& p) {
                                   p.host.prefix.clear();
                                   p.host.digits = "1";
                                   p.host.format = "old {name}";
                               }),
                       {"old f0.jpg", "old f1.jpg", "old f2.jpg", "old f3.jpg", "old f4.jpg",
                        "old f5.jpg", "old f6.jpg", "old f7.jpg", "old f8.jpg", "old f9.jpg",
                        "old f10.jpg", "old f11.jpg"},
                       {},
                       ""},
        FormatBatchRow{"StepTwo",
                       Listing(JpgFiles(3), [](Partners& p) { p.host.step = "2"; }),
                       {"p01.jpg", "p03.jpg", "p05.jpg"},
                       {},
                       ""},
        FormatBatchRow{"NegativeStepCountsDownPastZero",
                       Listing(JpgFiles(3),
                               [](Partners& p) {
                                   p.host.step = "-2";
                                   p.host.start = "2";
                               }),
                       {"p02.jpg", "p00.jpg", "p-02.jpg"},
                       {},
                       ""},
        // sets take one number, and {name} is the part the set shares
        FormatBatchRow{"SetsShareNameAndNumber",
                       Listing({"IMG_1.CR2", "IMG_1.JPG", "IMG_1.CR2.xmp", "IMG_2.JPG"},
                               [](Partners& p) {
                                   p.host.sets = true;
                                   p.host.format = "{name}_{n}";
                               }),
                       {"IMG_1_01.CR2", "IMG_1_01.JPG", "IMG_1_01.CR2.xmp", "IMG_2_02.JPG"},
                       {},
                       ""},
        FormatBatchRow{
            "DailyRestartAcrossMidnight",
            Listing(JpgFiles(3),
                    [](Partners& p) {
                        p.host.format = "{date}_{n}";
                        p.host.restartsEachDay = true;
                        p.host.dates = {{0, kMay1Late}, {1, kMay2Midnight}, {2, kMay2Noon}};
                    }),
            {"2024-05-01_01.jpg", "2024-05-02_01.jpg", "2024-05-02_02.jpg"},
            {},
            ""},
        FormatBatchRow{
            "NoRestartWithoutTheOption",
            Listing(JpgFiles(3),
                    [](Partners& p) {
                        p.host.format = "{date}_{n}";
                        p.host.dates = {{0, kMay1Late}, {1, kMay2Midnight}, {2, kMay2Noon}};
                    }),
            {"2024-05-01_01.jpg", "2024-05-02_02.jpg", "2024-05-02_03.jpg"},
            {},
            ""},
        // files whose date cannot be read count as one day of their own
        FormatBatchRow{"DailyRestartAcrossFilesWithoutDates",
                       Listing(JpgFiles(4),
                               [](Partners& p) {
                                   p.host.format = "{date}_{n}";
                                   p.host.restartsEachDay = true;
                                   p.host.dates = {{0, kMay1Late}, {3, kMay2Noon}};
                               }),
                       {"2024-05-01_01.jpg", "_01.jpg", "_02.jpg", "2024-05-02_01.jpg"},
                       {},
                       ""},
        FormatBatchRow{"SameDateTwiceWithoutNumber",
                       Listing(JpgFiles(3),
                               [](Partners& p) {
                                   p.host.format = "{date:yyyy-MM-dd HH.mm}";
                                   p.host.dates = {{0, kMay1Late}, {1, kMay2Noon}, {2, kMay2Noon}};
                               }),
                       {"2024-05-01 23.59.jpg", "2024-05-02 12.00.jpg", "2024-05-02 12.00.jpg"},
                       {"MarkRefusedRow(2,\"2024-05-02 12.00.jpg\" is the new name of \"f1.jpg\" "
                        "too)"},
                       "Error: The new name of \"f2.jpg\" cannot be made: \"2024-05-02 12.00.jpg\" "
                       "is the new name of \"f1.jpg\" too. Change the settings so that every file "
                       "gets a name of its own that this folder can hold."},
        FormatBatchRow{"StepZeroGivesOneNumber",
                       Listing(JpgFiles(2), [](Partners& p) { p.host.step = "0"; }),
                       {"p01.jpg", "p01.jpg"},
                       {"MarkRefusedRow(1,\"p01.jpg\" is the new name of \"f0.jpg\" too)"},
                       "Error: The new name of \"f1.jpg\" cannot be made: \"p01.jpg\" is the new "
                       "name of \"f0.jpg\" too. Change the settings so that every file gets a name "
                       "of its own that this folder can hold."},
        // renumbering would otherwise stop between its two phases
        FormatBatchRow{"RenumberingWithOneNameTwice",
                       Listing(JpgFiles(2),
                               [](Partners& p) {
                                   p.host.renumber = true;
                                   p.host.format = "same";
                               }),
                       {"same.jpg", "same.jpg"},
                       {"MarkRefusedRow(1,\"same.jpg\" is the new name of \"f0.jpg\" too)"},
                       "Error: The new name of \"f1.jpg\" cannot be made: \"same.jpg\" is the new "
                       "name of \"f0.jpg\" too. Change the settings so that every file gets a name "
                       "of its own that this folder can hold."},
        // the second new name is the first to a file system that compares names without case
        FormatBatchRow{"OneNameTwiceInAnotherCase",
                       Listing({"a.JPG", "b.jpg"},
                               [](Partners& p) {
                                   p.host.format = "same";
                                   p.folder.rules.foldsCase = FoldAscii;
                               }),
                       {"same.JPG", "same.jpg"},
                       {"MarkRefusedRow(1,\"same.jpg\" is the new name of \"a.JPG\" too)"},
                       "Error: The new name of \"b.jpg\" cannot be made: \"same.jpg\" is the new "
                       "name of \"a.JPG\" too. Change the settings so that every file gets a name "
                       "of its own that this folder can hold."},
        FormatBatchRow{"NamesDifferingInCaseWhereCaseCounts",
                       Listing({"a.JPG", "b.jpg"}, [](Partners& p) { p.host.format = "same"; }),
                       {"same.JPG", "same.jpg"},
                       {},
                       ""},
        // the designed prefix makes a device name with its first number
        FormatBatchRow{"DeviceNameOnWindows",
                       Listing(JpgFiles(2),
                               [](Partners& p) {
                                   p.host.prefix = "COM";
                                   p.host.start = "0";
                                   p.host.digits = "1";
                                   p.folder.rules = NameRules{true, false, 0, 255};
                               }),
                       {"COM0.jpg", "COM1.jpg"},
                       {"MarkRefusedRow(1,COM1 is a device name on Windows)"},
                       "Error: The new name of \"f1.jpg\" cannot be made: COM1 is a device name on "
                       "Windows. Change the settings so that every file gets a name of its own "
                       "that this folder can hold."},
        FormatBatchRow{"SlashFromADateFormat",
                       Listing(JpgFiles(1),
                               [](Partners& p) {
                                   p.host.format = "{date:yyyy/MM}-{n}";
                                   p.host.dates = {{0, kMay1Late}};
                               }),
                       {"2024/05-01.jpg"},
                       {"MarkRefusedRow(0,\"2024/05-01.jpg\" holds \"/\", which separates "
                        "directories)"},
                       "Error: The new name of \"f0.jpg\" cannot be made: \"2024/05-01.jpg\" holds "
                       "\"/\", which separates directories. Change the settings so that every file "
                       "gets a name of its own that this folder can hold."}),
    RowName());

// A number outside the counter's range is refused before the journal, and the preview says so
// too; the designed step of 1 still wraps (NumberingTest).
TEST(FormatBatchTest, StepLeavingTheRangeIsRefusedBeforeAnythingMoves)
{
    for (const auto& [start, step] :
         {std::pair{"2147483646", "2"}, std::pair{"-2147483647", "-3"}}) {
        Partners p;
        p.host.setList(JpgFiles(2));
        p.host.filter = ExtensionFilter::allFiles();
        p.host.start = start;
        p.host.step = step;
        try {
            RunRename(p.host, p.folder);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_TRUE(std::string(error.what())
                            .starts_with(std::string("Counting from ") + start + " in steps of " +
                                         step + ", the number of \"f1.jpg\" would be"))
                << error.what();
        }
        EXPECT_EQ(p.folder.journalCalls, Calls{});
        EXPECT_EQ(p.renamedTargets(), Calls{});
        EXPECT_THROW(RunPreview(p.host, p.folder), EConvertError);
    }
}

TEST(FormatBatchTest, FormatErrorsComeBeforeAnythingElse)
{
    Partners p;
    p.host.format = "{prefix}{x}";
    EXPECT_THROW(RunPreview(p.host, p.folder), EConvertError);
    EXPECT_EQ(p.host.output, Calls{"earlier.jpg"});
    EXPECT_THROW(RunRename(p.host, p.folder), EConvertError);
    EXPECT_EQ(p.folder.journalCalls, Calls{});
}

// The journal of a formatted batch takes every file back to its own name, also when the batch
// was cut short: the undo reads the moves the journal planned and finds where the disk shows them.
TEST(FormatBatchTest, UndoRestoresAFormattedBatchCutShort)
{
    Partners p;
    p.host.setList({"a.jpg", "b.jpg", "c.jpg"});
    p.host.filter = ExtensionFilter::allFiles();
    p.host.format = "{date}_{name}_{n}";
    p.host.dates = {{0, kMay1Late}, {1, kMay2Midnight}, {2, kMay2Noon}};
    p.host.restartsEachDay = true;
    p.folder.failingMoves = {{"c.jpg", ErrorCode::AccessDenied}};
    EXPECT_THROW(RunRename(p.host, p.folder), EInOutError);
    EXPECT_EQ(p.renamedTargets(),
              (Calls{"2024-05-01_a_01.jpg", "2024-05-02_b_01.jpg", "2024-05-02_c_02.jpg"}));
    // as a kill after the second move leaves it: the plan, and no outcome
    const std::string planned = p.folder.journal.substr(0, p.folder.journal.find("end "));
    p.calls.clear();
    p.folder.journal = planned;
    p.folder.failingMoves.clear();
    p.folder.disk = std::map<std::string, FileIdentity>{
        {"2024-05-01_a_01.jpg", {7, 100}}, {"2024-05-02_b_01.jpg", {7, 101}}, {"c.jpg", {7, 102}}};
    RunUndo(p.host, p.folder);
    EXPECT_EQ(p.renamedTargets(), (Calls{"b.jpg", "a.jpg"}));
}

} // namespace
