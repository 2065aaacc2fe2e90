#include "engine/BatchRename.h"
#include "engine/Errors.h"
#include "engine/ExtensionFilter.h"
#include "engine/UndoRename.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RenameTestSupport.h"

namespace {

using Files = std::map<std::string, std::string>;

const std::string kNothingUndone = "Undo last rename: No file got its old name back.";

// root/work is the renamed directory, root/journals the journal store.
class RenumberDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        root.makeDirectory("work");
        root.makeDirectory("journals");
        work = root / "work";
        journals = root / "journals";
    }

    // Creates the files, each holding its own name.
    void make(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            root.writeFile("work/" + name, name);
        }
    }

    // Every file of the directory, hidden ones too: its name and its content.
    Files files() const
    {
        Files found;
        for (const auto& entry : std::filesystem::directory_iterator(work)) {
            found[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
        }
        return found;
    }

    // Renumbers the files listed in this order, through partners of its own.
    void renumber(const std::vector<std::string>& names)
    {
        WindowlessHost host;
        RecordingFolder folder(work, journals);
        host.names = names;
        host.renumber = true;
        RunRename(host, folder);
    }

    // The undo through partners of its own, as after a restart; its boxes.
    std::vector<std::string> undo()
    {
        WindowlessHost host;
        RecordingFolder folder(work, journals);
        RunUndo(host, folder);
        std::vector<std::string> boxes = host.warnings;
        boxes.insert(boxes.end(), host.notes.begin(), host.notes.end());
        return boxes;
    }

    ScratchDirectory root;
    std::string work;
    std::string journals;
};

// Files made and listed in this order (each holding its name), renumbered among themselves: the
// preview's names, marked nowhere; the files afterwards; and the undo brings back the first.
struct RenumberRow {
    std::string name;
    std::vector<std::string> listed;
    bool sets;
    std::vector<std::string> preview;
    Files renamed;

    friend void PrintTo(const RenumberRow& row, std::ostream* os) { *os << row.name; }
};

class RenumberTableTest : public RenumberDiskTest,
                          public testing::WithParamInterface<RenumberRow> {};

TEST_P(RenumberTableTest, EndsAsThePreviewAndUndoesExactly)
{
    const RenumberRow& row = GetParam();
    make(row.listed);
    const Files before = files();
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = row.listed;
    host.renumber = true;
    host.sets = row.sets;
    RunPreview(host, folder);
    EXPECT_EQ(host.output, row.preview);
    EXPECT_FALSE(host.stoppingRow.has_value());
    EXPECT_EQ(InOutErrorCode([&] { RunRename(host, folder); }), 0);
    EXPECT_EQ(files(), row.renamed);
    EXPECT_TRUE(host.warnings.empty());
    const std::vector<std::string> boxes = undo();
    EXPECT_EQ(files(), before);
    EXPECT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes.front().find("Undo last rename: "), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Renumber, RenumberTableTest,
    testing::Values(RenumberRow{"Cycle",
                                {"p2.jpg", "p1.jpg"},
                                false,
                                {"p1.jpg", "p2.jpg"},
                                {{"p1.jpg", "p2.jpg"}, {"p2.jpg", "p1.jpg"}}},
                    RenumberRow{"CycleOfThree",
                                {"p3.jpg", "p1.jpg", "p2.jpg"},
                                false,
                                {"p1.jpg", "p2.jpg", "p3.jpg"},
                                {{"p1.jpg", "p3.jpg"}, {"p2.jpg", "p1.jpg"}, {"p3.jpg", "p2.jpg"}}},
                    // a new photo first: every name is held by the next file of the chain
                    RenumberRow{
                        "ChainFromANewFile",
                        {"DSC_0040.JPG", "p1.JPG", "p2.JPG"},
                        false,
                        {"p1.JPG", "p2.JPG", "p3.JPG"},
                        {{"p1.JPG", "DSC_0040.JPG"}, {"p2.JPG", "p1.JPG"}, {"p3.JPG", "p2.JPG"}}},
                    RenumberRow{"SomeKeepTheirNames",
                                {"p1.jpg", "p3.jpg", "x.jpg"},
                                false,
                                {"p1.jpg", "p2.jpg", "p3.jpg"},
                                {{"p1.jpg", "p1.jpg"}, {"p2.jpg", "p3.jpg"}, {"p3.jpg", "x.jpg"}}},
                    RenumberRow{"SetsOfAPhotosFiles",
                                {"a.CR2", "a.JPG", "p1.CR2", "p1.CR2.xmp", "p1.JPG"},
                                true,
                                {"p1.CR2", "p1.JPG", "p2.CR2", "p2.CR2.xmp", "p2.JPG"},
                                {{"p1.CR2", "a.CR2"},
                                 {"p1.JPG", "a.JPG"},
                                 {"p2.CR2", "p1.CR2"},
                                 {"p2.CR2.xmp", "p1.CR2.xmp"},
                                 {"p2.JPG", "p1.JPG"}}}),
    RowName());

// without the option the batch stops at the first name another file of it holds, as it always did
TEST_F(RenumberDiskTest, WithoutTheOptionATakenNameStillStops)
{
    make({"DSC_0040.JPG", "p1.JPG"});
    const Files before = files();
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = {"DSC_0040.JPG", "p1.JPG"};
    RunPreview(host, folder);
    EXPECT_EQ(host.stoppingRow, (std::pair<std::size_t, std::string>{0, "p1.JPG"}));
    EXPECT_EQ(InOutErrorCode([&] { RunRename(host, folder); }), ErrorCode::AlreadyExists);
    EXPECT_EQ(files(), before);
}

// a file outside the batch holding a new name stops the renumbering before any move, and the
// preview marks that row alone
TEST_F(RenumberDiskTest, FileOutsideTheBatchStopsItBeforeAnyMove)
{
    make({"a.jpg", "p1.jpg", "p2.jpg"});
    const Files before = files();
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = {"a.jpg", "p1.jpg"};
    host.renumber = true;
    RunPreview(host, folder);
    EXPECT_EQ(host.stoppingRow, (std::pair<std::size_t, std::string>{1, "p2.jpg"}));
    EXPECT_EQ(InOutErrorCode([&] { RunRename(host, folder); }), ErrorCode::AlreadyExists);
    EXPECT_TRUE(folder.moves.empty());
    EXPECT_EQ(files(), before);
    EXPECT_EQ(undo(), std::vector<std::string>{"Undo last rename: There is no rename to undo."});
}

// a stop asked for during a renumbering or its undo would leave files under temporary names: both
// run to their end
TEST_F(RenumberDiskTest, RunsToItsEndThoughAskedToStop)
{
    make({"p2.jpg", "p1.jpg"});
    const Files before = files();
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = {"p2.jpg", "p1.jpg"};
    host.renumber = true;
    host.stopAtCall = 1;
    RunRename(host, folder);
    EXPECT_EQ(files(), (Files{{"p1.jpg", "p2.jpg"}, {"p2.jpg", "p1.jpg"}}));
    RunUndo(host, folder);
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(host.stops.empty());
    EXPECT_EQ(host.notes,
              (std::vector<std::string>{"Rename: 2 files got their new names.",
                                        "Undo last rename: 2 files got their old names back."}));
}

// a file changed since the renumbering is named by its new name and its old one; the file whose
// old name it took keeps its new name instead of staying under a temporary one
TEST_F(RenumberDiskTest, FileChangedSinceIsNamedAsTheUserKnowsIt)
{
    make({"p2.jpg", "p1.jpg"});
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = {"p2.jpg", "p1.jpg"};
    host.renumber = true;
    RunRename(host, folder);
    // Saved over it as an editor saves: written beside it, then moved over it.
    root.writeFile("work/saving", "new");
    std::filesystem::rename(work + "/saving", work + "/p2.jpg");
    // The system's own words for the error follow.
    const std::string said = "Undo last rename: No file got its old name back.\n\nThese files "
                             "could not get their old names back and were left as they are:\n"
                             "p2.jpg (was p1.jpg): it is no longer the file that was renamed\n"
                             "p1.jpg (was p2.jpg): I/O error 183";
    const std::vector<std::string> boxes = undo();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes.front().substr(0, said.size()), said);
    EXPECT_EQ(files(), (Files{{"p2.jpg", "new"}, {"p1.jpg", "p2.jpg"}}));
}

struct CrashRow {
    std::string name;
    int crashAt;
    // What the undo says.
    std::string box;

    friend void PrintTo(const CrashRow& row, std::ostream* os) { *os << row.name; }
};

class RenumberCrashTest : public RenumberDiskTest, public testing::WithParamInterface<CrashRow> {};

// three files, three moves to temporary names and three on to the new names: cut short anywhere,
// the undo gives every file its old name back and leaves no temporary name
TEST_P(RenumberCrashTest, UndoRestoresTheOldNames)
{
    make({"DSC_0040.JPG", "p1.JPG", "p2.JPG"});
    const Files before = files();
    {
        WindowlessHost host;
        CrashingFolder folder(work, journals, GetParam().crashAt);
        host.names = {"DSC_0040.JPG", "p1.JPG", "p2.JPG"};
        host.renumber = true;
        EXPECT_THROW(RunRename(host, folder), Crash);
    }
    EXPECT_NE(files(), before);
    EXPECT_EQ(undo(), std::vector<std::string>{GetParam().box});
    EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Renumber, RenumberCrashTest,
    testing::Values(
        CrashRow{"InTheFirstPhase", 3, "Undo last rename: 2 files got their old names back."},
        CrashRow{"BetweenThePhases", 4, "Undo last rename: 3 files got their old names back."},
        CrashRow{"InTheSecondPhase", 6, "Undo last rename: 3 files got their old names back."}),
    RowName());

// Whether name is one of the renumbering's temporary names.
bool IsTemporary(const std::string& name)
{
    return name.starts_with(".numerant-");
}

// A folder whose move from a temporary name number failAt (from 1) fails with code without
// moving, as a share that drops does, and with lasting every one after it too; with
// ErrorCode::AlreadyExists, another program takes the new name just before the move instead, and
// the mover finds it taken. With blind, no temporary name can be looked at either once the
// first move failed.
class FaultyFolder : public RecordingFolder {
public:
    FaultyFolder(const std::string& directory, const std::string& journals, int failAt, int code,
                 bool lasting, bool blind = false)
        : RecordingFolder(directory, journals), failAt_(failAt), code_(code), lasting_(lasting),
          blind_(blind)
    {
    }

    std::optional<FileIdentity> IdentityOf(const std::string& name) override
    {
        if (blind_ && faulted_ && IsTemporary(name)) {
            return std::nullopt;
        }
        return RecordingFolder::IdentityOf(name);
    }
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        const int number = IsTemporary(sourceName) ? ++fromTemporary_ : 0;
        if (number == failAt_ || (lasting_ && number > failAt_)) {
            faulted_ = true;
            if (code_ != ErrorCode::AlreadyExists) {
                return code_;
            }
            std::ofstream(path() + "/" + targetName) << "taken meanwhile";
        }
        return RecordingFolder::RenameOnDisk(sourceName, targetName);
    }

private:
    int failAt_;
    int code_;
    bool lasting_;
    bool blind_;
    bool faulted_ = false;
    int fromTemporary_ = 0;
};

// A row of a table of injected failures: the system error code; for the undo, whether the
// temporary names can be looked at once it failed, and what is said of a file left under one.
struct FaultRow {
    std::string name;
    int code;
    bool blind = false;
    std::string left = "; it is left under this temporary name";

    friend void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }
};

class SecondPhaseStopTest : public RenumberDiskTest,
                            public testing::WithParamInterface<FaultRow> {};

// a renumbering that failed in its second phase left every file not yet moved on under a hidden
// name, and named one of them
TEST_P(SecondPhaseStopTest, TakesEveryFileBack)
{
    make({"a.jpg", "p1.jpg", "b.jpg"});
    Files before = files();
    WindowlessHost host;
    // The second move on from a temporary name, to p2.jpg, a name no file of the batch had.
    FaultyFolder folder(work, journals, 2, GetParam().code, false);
    host.names = {"a.jpg", "p1.jpg", "b.jpg"};
    host.renumber = true;
    try {
        RunRename(host, folder);
        FAIL() << "no EInOutError";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.code(), GetParam().code);
        EXPECT_EQ(error.fileName(), "p1.jpg");
        EXPECT_EQ(error.newName(), "p2.jpg");
        EXPECT_EQ(error.aftermath().English(),
                  "Nothing was renamed: every file of the batch has its old name again.");
    }
    if (GetParam().code == ErrorCode::AlreadyExists) {
        before["p2.jpg"] = "taken meanwhile";
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(undo(), std::vector<std::string>{"Undo last rename: There is no rename to undo."});
}

INSTANTIATE_TEST_SUITE_P(Renumber, SecondPhaseStopTest,
                         testing::Values(FaultRow{"NameTooLong", 206},
                                         FaultRow{"NameTakenMeanwhile", ErrorCode::AlreadyExists},
                                         FaultRow{"IoError", 1117}),
                         RowName());

// only when the way back fails too are files left under temporary names: each is named, and the
// undo takes them back
TEST_F(RenumberDiskTest, WayBackThatFailsNamesEveryHiddenFile)
{
    make({"a.jpg", "p1.jpg", "b.jpg"});
    const Files before = files();
    WindowlessHost host;
    FaultyFolder folder(work, journals, 2, 1117, true);
    host.names = {"a.jpg", "p1.jpg", "b.jpg"};
    host.renumber = true;
    std::string aftermath;
    try {
        RunRename(host, folder);
    } catch (const EInOutError& error) {
        aftermath = error.aftermath().English();
    }
    std::size_t hidden = 0;
    for (const auto& [name, content] : files()) {
        if (IsTemporary(name)) {
            ++hidden;
            EXPECT_NE(aftermath.find("\n" + name + " (was " + content + "): I/O error 1117"),
                      std::string::npos)
                << aftermath;
        }
    }
    EXPECT_EQ(hidden, 3U);
    EXPECT_TRUE(
        aftermath.ends_with("\nUndo the last rename (Ctrl+Z) to give them their old names back."));
    EXPECT_EQ(undo(), std::vector<std::string>{"Undo last rename: 3 files got their old names "
                                               "back."});
    EXPECT_EQ(files(), before);
}

// A folder whose journal takes no record after its plan, as on a disk that filled up.
class FullJournalFolder : public RecordingFolder {
public:
    using RecordingFolder::RecordingFolder;

    void RecordInJournal(std::string_view) override
    {
        throw EJournalError("The journal could not be written (Disk full).");
    }
};

// the second phase begins only once the journal says so: one that cannot say it takes the first
// phase back
TEST_F(RenumberDiskTest, SecondPhaseThatCannotBeRecordedTakesTheFirstBack)
{
    make({"a.jpg", "p1.jpg", "b.jpg"});
    const Files before = files();
    WindowlessHost host;
    FullJournalFolder folder(work, journals);
    host.names = {"a.jpg", "p1.jpg", "b.jpg"};
    host.renumber = true;
    try {
        RunRename(host, folder);
        FAIL() << "no EJournalError";
    } catch (const EJournalError& error) {
        EXPECT_STREQ(error.what(), "The journal could not be written (Disk full).\nNothing was "
                                   "renamed: every file of the batch has its old name again.");
    }
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(ReadWholeFile(OnlyJournal(journals)).ends_with("\nend cancelled 3\nundone\n"));
    EXPECT_EQ(undo(), std::vector<std::string>{"Undo last rename: There is no rename to undo."});
}

// a prefix whose names are longer than the system allows moved every file to a temporary name
// and stopped there
TEST_F(RenumberDiskTest, NameTooLongIsRefusedBeforeAnyMove)
{
    make({"p2.jpg", "p1.jpg"});
    const Files before = files();
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = {"p2.jpg", "p1.jpg"};
    host.prefix = std::string(252, 'p');
    host.renumber = true;
    // refused by the checks of the new names, with the reason, as a prefix that cannot be taken
    EXPECT_EQ(InOutErrorCode([&] { RunRename(host, folder); }), 0);
    ASSERT_EQ(host.warnings.size(), 1U);
    EXPECT_NE(host.warnings.front().find("more than the 255 that a name can have"),
              std::string::npos)
        << host.warnings.front();
    EXPECT_TRUE(folder.moves.empty());
    EXPECT_EQ(files(), before);
    EXPECT_EQ(OnlyJournal(journals), "");
}

class UndoLeavesHiddenTest : public RenumberDiskTest,
                             public testing::WithParamInterface<FaultRow> {};

// an undo whose moves out of temporary names failed marked the journal undone and listed the
// files under names they were not under: out of the next undo's reach
TEST_P(UndoLeavesHiddenTest, NoUndoneWhileAFileIsHidden)
{
    make({"p2.jpg", "p1.jpg"});
    const Files before = files();
    renumber({"p2.jpg", "p1.jpg"});
    WindowlessHost host;
    FaultyFolder folder(work, journals, 1, GetParam().code, true, GetParam().blind);
    RunUndo(host, folder);
    ASSERT_EQ(host.warnings.size(), 1U);
    const std::string& box = host.warnings.front();
    std::size_t hidden = 0;
    for (const auto& [name, content] : files()) {
        if (IsTemporary(name)) {
            ++hidden;
            const std::size_t line = box.find("\n" + name + " (was " + content + "): ");
            ASSERT_NE(line, std::string::npos) << box;
            const std::size_t end = std::min(box.find('\n', line + 1), box.size());
            EXPECT_TRUE(box.substr(line, end - line).ends_with(GetParam().left)) << box;
        }
    }
    EXPECT_EQ(hidden, 2U);
    EXPECT_FALSE(ReadWholeFile(OnlyJournal(journals)).ends_with("undone\n"));
    // The next undo takes them back.
    EXPECT_EQ(undo(), std::vector<std::string>{"Undo last rename: 2 files got their old names "
                                               "back."});
    EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(Renumber, UndoLeavesHiddenTest,
                         testing::Values(FaultRow{"IoError", 1117},
                                         FaultRow{"AccessDenied", ErrorCode::AccessDenied},
                                         // a share that dropped
                                         FaultRow{"NothingSeen", 1117, true,
                                                  "; it is under neither name now and may be "
                                                  "left under this temporary name"}),
                         RowName());

// A new batch while a renumbering's files are under temporary names became the newest journal
// and put them out of the undo's reach.
TEST_F(RenumberDiskTest, BatchIsRefusedWhileTemporaryNamesAreLeft)
{
    make({"p2.jpg", "p1.jpg"});
    {
        WindowlessHost host;
        CrashingFolder folder(work, journals, 2);
        host.names = {"p2.jpg", "p1.jpg"};
        host.renumber = true;
        EXPECT_THROW(RunRename(host, folder), Crash);
    }
    const Files left = files();
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = {"p1.jpg"};
    host.prefix = "q";
    RunRename(host, folder);
    EXPECT_EQ(host.warnings,
              std::vector<std::string>{"Error: Error: This folder still holds files of the last "
                                       "renumbering under temporary names. Undo the last rename "
                                       "(Ctrl+Z) first: it gives them their old names back."});
    EXPECT_TRUE(folder.moves.empty());
    EXPECT_EQ(files(), left);
}

// Files of equal size, where the file system's identities are fingerprints of the size (FAT
// through FUSE): the undo of a renumbering cut short in its first phase took the settle records'
// new names, the old names of other files, for the files it had moved, and moved files that had
// never moved.
TEST_F(RenumberDiskTest, CutInTheFirstPhaseFilesThatNeverMovedKeepTheirNames)
{
    const std::vector<std::string> names = {"p8.raw", "p1.raw", "p2.raw", "p3.raw",
                                            "p4.raw", "p5.raw", "p6.raw", "p7.raw"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        root.writeFile("work/" + names[i], "same size " + std::to_string(i));
    }
    const Files before = files();
    {
        WindowlessHost host;
        // After three moves to temporary names.
        CrashingFolder folder(work, journals, 4);
        host.names = names;
        host.renumber = true;
        EXPECT_THROW(RunRename(host, folder), Crash);
    }
    EXPECT_EQ(undo(), std::vector<std::string>{"Undo last rename: 3 files got their old names "
                                               "back."});
    EXPECT_EQ(files(), before);
}

// the files of a photo take one number, in the place of the first of them; the filter decides
// for each file, and the digit places need to write the sets alone
TEST_F(RenumberDiskTest, PhotosFilesTakeOneNumber)
{
    const std::vector<std::string> names = {
        "img_0002.txt",   "img_0001.cr2", "img_0001.jpg", "img_0001.cr2.xmp", "img_0002.jpg",
        "my.holiday.jpg", "my.png",       "img_0003.jpg", "img_0003.xmp",     "img_0004.jpg"};
    make(names);
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = names;
    host.filter = ExtensionFilter::chosenList({"cr2", "jpg", "xmp"});
    host.sets = true;
    RunPreview(host, folder);
    const std::vector<std::string> preview = {"p1.cr2", "p1.jpg", "p1.cr2.xmp", "p2.jpg",
                                              "p3.jpg", "p4.jpg", "p4.xmp",     "p5.jpg"};
    EXPECT_EQ(host.output, preview);
    EXPECT_EQ(InOutErrorCode([&] { RunRename(host, folder); }), 0);
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_EQ(files(), (Files{{"img_0002.txt", "img_0002.txt"},
                              {"p1.cr2", "img_0001.cr2"},
                              {"p1.jpg", "img_0001.jpg"},
                              {"p1.cr2.xmp", "img_0001.cr2.xmp"},
                              {"p2.jpg", "img_0002.jpg"},
                              {"p3.jpg", "my.holiday.jpg"},
                              {"my.png", "my.png"},
                              {"p4.jpg", "img_0003.jpg"},
                              {"p4.xmp", "img_0003.xmp"},
                              {"p5.jpg", "img_0004.jpg"}}));
    // ten files but six sets: one digit place writes them, as Auto counts them
    host.sets = false;
    host.output.clear();
    RunPreview(host, folder);
    EXPECT_EQ(host.warnings.size(), 1U);
    EXPECT_TRUE(host.output.empty());
}

// the preview marks the first new name a file outside the batch holds, as without sets
TEST_F(RenumberDiskTest, SetsKeepTheStoppingRow)
{
    make({"a.jpg", "a.xmp", "b.jpg", "b.xmp", "p2.xmp"});
    WindowlessHost host;
    RecordingFolder folder(work, journals);
    host.names = {"a.jpg", "a.xmp", "b.jpg", "b.xmp"};
    host.sets = true;
    RunPreview(host, folder);
    EXPECT_EQ(host.output, (std::vector<std::string>{"p1.jpg", "p1.xmp", "p2.jpg", "p2.xmp"}));
    EXPECT_EQ(host.stoppingRow, (std::pair<std::size_t, std::string>{3, "p2.xmp"}));
}

} // namespace
