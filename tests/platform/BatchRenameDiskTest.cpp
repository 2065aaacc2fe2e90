#include "engine/BatchRename.h"
#include "engine/Errors.h"
#include "engine/ExtensionFilter.h"
#include "platform/SystemRules.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "RenameTestSupport.h"

namespace {

using Files = std::map<std::string, std::string>;

// root/work is the listed directory; root and root/work/sub must stay as they are.
class BatchRenameDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        work = root.path() + "/work";
        root.makeDirectory("work/sub");
    }

    // Creates the files, each holding its own name, and lists them in this order.
    void list(WindowlessHost& host, const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            root.writeFile("work/" + name, name);
        }
        host.names = names;
    }

    // The code of the EInOutError the rename raised, 0 when none.
    static int renameCode(WindowlessHost& host, RecordingFolder& folder)
    {
        return InOutErrorCode([&] { RunRename(host, folder); });
    }

    ScratchDirectory root;
    std::string work;
};

// Names Windows refuses are found before anything moves on Windows and on the disks that keep
// Windows' rules (scripts/test-filesystems.sh says so for its FAT and NTFS images); elsewhere on
// Linux the same names are plain names.
TEST_F(BatchRenameDiskTest, DeviceNamesFollowTheFileSystem)
{
#ifdef _WIN32
    const bool windowsNames = true;
#else
    const bool windowsNames = std::getenv("NUMERANT_TEST_WINDOWS_NAMES") != nullptr;
#endif
    WindowlessHost host;
    RecordingFolder folder(work);
    list(host, {"a.jpg", "b.jpg"});
    host.prefix = "COM";
    host.start = "0";
    EXPECT_EQ(folder.NewNameRules().windowsNames, windowsNames);
    RunPreview(host, folder);
    EXPECT_EQ(host.output, (std::vector<std::string>{"COM0.jpg", "COM1.jpg"}));
    EXPECT_FALSE(host.stoppingRow);
    EXPECT_EQ(renameCode(host, folder), 0);
    if (windowsNames) {
        ASSERT_TRUE(host.refusedRow);
        EXPECT_EQ(*host.refusedRow,
                  (std::pair<std::size_t, std::string>{1, "COM1 is a device name on Windows"}));
        ASSERT_EQ(host.warnings.size(), 1U);
        EXPECT_NE(host.warnings.front().find("COM1 is a device name on Windows"),
                  std::string::npos);
        EXPECT_EQ(ReadPlainFiles(work), (Files{{"a.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}}));
    } else {
        EXPECT_FALSE(host.refusedRow);
        EXPECT_EQ(ReadPlainFiles(work), (Files{{"COM0.jpg", "a.jpg"}, {"COM1.jpg", "b.jpg"}}));
    }
}

// A name held in another letter case stops the batch before anything moves where the file system
// compares names without case: on Windows and, as scripts/test-filesystems.sh says, on its FAT
// image; elsewhere (ext4, ntfs-3g) it is a name of its own.
TEST_F(BatchRenameDiskTest, NameHeldInAnotherLetterCase)
{
#ifdef _WIN32
    const bool foldsCase = true;
#else
    const bool foldsCase = std::getenv("NUMERANT_TEST_FOLDS_CASE") != nullptr;
#endif
    WindowlessHost host;
    RecordingFolder folder(work);
    root.writeFile("work/P1.JPG", "P1.JPG");
    list(host, {"a.jpg"});
    EXPECT_EQ(folder.NewNameRules().foldsCase != nullptr, foldsCase);
    RunPreview(host, folder);
    EXPECT_EQ(host.output, (std::vector<std::string>{"p1.jpg"}));
    if (foldsCase) {
        EXPECT_EQ(host.stoppingRow, (std::pair<std::size_t, std::string>{0, "p1.jpg"}));
        EXPECT_EQ(renameCode(host, folder), ErrorCode::AlreadyExists);
        EXPECT_EQ(ReadPlainFiles(work), (Files{{"P1.JPG", "P1.JPG"}, {"a.jpg", "a.jpg"}}));
    } else {
        EXPECT_FALSE(host.stoppingRow);
        EXPECT_EQ(renameCode(host, folder), 0);
        EXPECT_EQ(ReadPlainFiles(work), (Files{{"P1.JPG", "P1.JPG"}, {"p1.jpg", "a.jpg"}}));
    }
}

TEST_F(BatchRenameDiskTest, MovesChosenExtensionAndLeavesTheRest)
{
    WindowlessHost host;
    RecordingFolder folder(work);
    list(host, {"a.jpg", "b.txt", "c.jpg"});
    host.filter = ExtensionFilter::chosenList({"jpg"});
    host.digits = "2";
    RunPreview(host, folder);
    EXPECT_EQ(host.output, (std::vector<std::string>{"p01.jpg", "p02.jpg"}));
    EXPECT_EQ(renameCode(host, folder), 0);
    EXPECT_EQ(ReadPlainFiles(work),
              (Files{{"p01.jpg", "a.jpg"}, {"b.txt", "b.txt"}, {"p02.jpg", "c.jpg"}}));
    EXPECT_EQ(host.refreshCount, 1);
}

// an untouched file already bears the first new name
TEST_F(BatchRenameDiskTest, ExistingTargetStopsTheBatchBeforeAnyMove)
{
    WindowlessHost host;
    RecordingFolder folder(work);
    list(host, {"a.jpg", "p1.jpg"});
    EXPECT_EQ(renameCode(host, folder), ErrorCode::AlreadyExists);
    EXPECT_EQ(ReadPlainFiles(work), (Files{{"a.jpg", "a.jpg"}, {"p1.jpg", "p1.jpg"}}));
    EXPECT_EQ(host.refreshCount, 0);
}

// a case-only change asks for a name that, on a case-insensitive file system, is the file's own
TEST_F(BatchRenameDiskTest, ChangesOnlyTheLetterCase)
{
    WindowlessHost host;
    RecordingFolder folder(work);
    list(host, {"DSC_0001.JPG", "DSC_0002.JPG"});
    host.prefix = "dsc_";
    host.digits = "4";
    EXPECT_EQ(renameCode(host, folder), 0);
    if (RunningUnderWine()) {
        // Wine keeps the old spelling on its Linux folders; Windows shows the new one.
        EXPECT_EQ(ReadPlainFiles(work),
                  (Files{{"DSC_0001.JPG", "DSC_0001.JPG"}, {"DSC_0002.JPG", "DSC_0002.JPG"}}));
        return;
    }
    EXPECT_EQ(ReadPlainFiles(work),
              (Files{{"dsc_0001.JPG", "DSC_0001.JPG"}, {"dsc_0002.JPG", "DSC_0002.JPG"}}));
}

TEST_F(BatchRenameDiskTest, RunningTheSameNumberingAgainChangesNothing)
{
    WindowlessHost host;
    RecordingFolder folder(work);
    list(host, {"p1.jpg", "p2.txt", "p3.png"});
    EXPECT_EQ(renameCode(host, folder), 0);
    EXPECT_EQ(ReadPlainFiles(work),
              (Files{{"p1.jpg", "p1.jpg"}, {"p2.txt", "p2.txt"}, {"p3.png", "p3.png"}}));
    EXPECT_EQ(host.refreshCount, 1);
}

TEST_F(BatchRenameDiskTest, MissingFileStopsTheBatchThere)
{
    WindowlessHost host;
    RecordingFolder folder(work);
    list(host, {"a.jpg", "c.jpg"});
    host.names = {"a.jpg", "gone.jpg", "c.jpg"};
    EXPECT_EQ(renameCode(host, folder), ErrorCode::FileNotFound);
    EXPECT_EQ(ReadPlainFiles(work), (Files{{"p1.jpg", "a.jpg"}, {"c.jpg", "c.jpg"}}));
}

TEST_F(BatchRenameDiskTest, NamesThatAreNotUtf8KeepTheirBytes)
{
#ifdef _WIN32
    GTEST_SKIP() << "skipped: Windows names are UTF-16; bytes that are no UTF-8 name no file there";
#endif
    WindowlessHost host;
    RecordingFolder folder(work);
    list(host, {"\xff\xfe.j\xe9g", "caf\xe9.txt", "plain"});
    if (!Exists(work + "/caf\xe9.txt")) {
        GTEST_SKIP() << "skipped: this file system takes only names that are UTF-8";
    }
    EXPECT_EQ(renameCode(host, folder), 0);
    EXPECT_EQ(ReadPlainFiles(work), (Files{{"p1.j\xe9g", "\xff\xfe.j\xe9g"},
                                           {"p2.txt", "caf\xe9.txt"},
                                           {"p3.plain", "plain"}}));
}

// Where the preview says the batch would stop, against what the batch then does. All files;
// `make` adds what else the directory holds.
struct StoppingRowRow {
    std::string name;
    std::vector<std::string> listed;
    std::string prefix;
    std::string start;
    std::function<void(const ScratchDirectory& root)> make;
    // The row marked and the name holding its new name; no row: the batch runs to its end.
    std::optional<std::pair<std::size_t, std::string>> stoppingRow;

    friend void PrintTo(const StoppingRowRow& row, std::ostream* os) { *os << row.name; }
};

const std::vector<std::string> kAbc{"a.jpg", "b.jpg", "c.jpg"};

class StoppingRowDiskTest : public BatchRenameDiskTest,
                            public testing::WithParamInterface<StoppingRowRow> {};

TEST_P(StoppingRowDiskTest, PreviewMarksWhereTheRenameStops)
{
    const StoppingRowRow& row = GetParam();
    WindowlessHost host;
    RecordingFolder folder(work);
    list(host, row.listed);
    row.make(root);
    if (IsSkipped()) {
        return;
    }
    host.prefix = row.prefix;
    host.start = row.start;
    RunPreview(host, folder);
    if (MakesHiddenName(row.prefix)) {
        // The preview marks the first hidden name in place of the row where the batch would
        // stop; the rename refuses the prefix before any move.
        ASSERT_TRUE(host.refusedRow);
        EXPECT_EQ(host.refusedRow->first, 0U);
        EXPECT_FALSE(host.stoppingRow);
        EXPECT_EQ(renameCode(host, folder), 0);
        EXPECT_TRUE(folder.moves.empty());
        return;
    }
    EXPECT_EQ(host.stoppingRow, row.stoppingRow);
    const int code = renameCode(host, folder);
    EXPECT_EQ(code, row.stoppingRow ? ErrorCode::AlreadyExists : 0);
    const std::size_t moved = row.stoppingRow ? row.stoppingRow->first : row.listed.size();
    EXPECT_EQ(std::count_if(folder.moves.begin(), folder.moves.end(),
                            [](const RecordingFolder::Move& move) { return move.code == 0; }),
              static_cast<std::ptrdiff_t>(moved));
}

INSTANTIATE_TEST_SUITE_P(
    BatchRename, StoppingRowDiskTest,
    testing::Values(StoppingRowRow{"UntouchedFile", kAbc, "p", "1",
                                   [](const ScratchDirectory& r) { r.writeFile("work/p3.jpg"); },
                                   std::pair<std::size_t, std::string>{2, "p3.jpg"}},
                    StoppingRowRow{"HiddenFile", kAbc, ".p", "1",
                                   [](const ScratchDirectory& r) { r.writeFile("work/.p2.jpg"); },
                                   std::pair<std::size_t, std::string>{1, ".p2.jpg"}},
                    StoppingRowRow{
                        "Subdirectory", kAbc, "p", "1",
                        [](const ScratchDirectory& r) { r.makeDirectory("work/p1.jpg"); },
                        std::pair<std::size_t, std::string>{0, "p1.jpg"}},
                    StoppingRowRow{"DanglingSymlink", kAbc, "p", "1",
                                   [](const ScratchDirectory& r) {
                                       std::error_code error;
                                       std::filesystem::create_symlink("nowhere", r / "work/p2.jpg",
                                                                       error);
                                       if (error) {
                                           GTEST_SKIP() << "skipped: no symbolic link can be made "
                                                           "here: "
                                                        << error.message();
                                       }
                                   },
                                   std::pair<std::size_t, std::string>{1, "p2.jpg"}},
                    // p1.jpg moves to p0.jpg before x.jpg takes its name
                    StoppingRowRow{"NameFreedEarlier",
                                   {"p1.jpg", "x.jpg"},
                                   "p",
                                   "0",
                                   [](const ScratchDirectory&) {},
                                   std::nullopt}),
    RowName());

// A prefix that would lead the new name out of the listed directory is refused before the
// batch begins: before, the mover refused it at the first file, after the journal was written.
struct EscapingPrefixRow {
    std::string name;
    std::function<std::string(const std::string& rootPath)> prefix;

    friend void PrintTo(const EscapingPrefixRow& row, std::ostream* os) { *os << row.name; }
};

class EscapingPrefixTest : public BatchRenameDiskTest,
                           public testing::WithParamInterface<EscapingPrefixRow> {};

TEST_P(EscapingPrefixTest, MovesNothingAnywhere)
{
    WindowlessHost host;
    RecordingFolder folder(work);
    list(host, {"a.jpg", "b.jpg"});
    host.prefix = GetParam().prefix(root.path());
    EXPECT_EQ(renameCode(host, folder), 0);
    ASSERT_EQ(host.warnings.size(), 1U);
    EXPECT_NE(host.warnings.front().find("A prefix with \"/\""), std::string::npos);
    EXPECT_TRUE(folder.moves.empty());
    EXPECT_EQ(ReadPlainFiles(work), (Files{{"a.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}}));
    EXPECT_TRUE(ReadPlainFiles(work + "/sub").empty());
    EXPECT_TRUE(ReadPlainFiles(root.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    BatchRename, EscapingPrefixTest,
    testing::Values(
        EscapingPrefixRow{"IntoSubdirectory", [](const std::string&) { return "sub/"; }},
        EscapingPrefixRow{"IntoParent", [](const std::string&) { return "sub/../../"; }},
        EscapingPrefixRow{"AbsolutePath", [](const std::string& r) { return r + "/"; }}),
    RowName());

} // namespace
