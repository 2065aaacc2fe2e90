#include "platform/qt/DirectoryReader.h"

#include "engine/Errors.h"
#include "platform/DirectoryEntries.h"

#include <QLocale>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "ScratchDirectory.h"

namespace {

using Names = std::vector<std::string>;

std::string CurrentDirectory()
{
    return std::filesystem::current_path().string();
}

std::string RealPath(const std::string& path)
{
    return std::filesystem::canonical(path).string();
}

// The reader's entries, for comparisons with Names.
Names Entries(const DirectoryReader& reader)
{
    return {reader.entries().begin(), reader.entries().end()};
}

// f0, f1, ... (count of them).
Names NumberedNames(int count)
{
    Names names;
    for (int i = 0; i < count; ++i) {
        names.push_back("f" + std::to_string(i));
    }
    return names;
}

class DirectoryReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(scratch.isValid());
    }

    // Creates the directory holding the given files.
    std::string directoryWith(const std::string& relative, const Names& files) const
    {
        scratch.makeDirectory(relative);
        for (const std::string& file : files) {
            scratch.writeFile(relative + "/" + file);
        }
        return scratch / relative;
    }

    ScratchDirectory scratch;
};

TEST_F(DirectoryReaderTest, ListsPlainFilesAndLinksToThemOnly)
{
    const std::string dir = directoryWith("d", {"plain.txt", ".hidden", "readonly.txt"});
    ::chmod((dir + "/readonly.txt").c_str(), 0444);
    scratch.makeDirectory("d/sub");
    scratch.makeDirectory("d/.hiddendir");
    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("plain.txt", (dir + "/to-file").c_str()), 0);
    ASSERT_EQ(::symlink("sub", (dir + "/to-dir").c_str()), 0);
    ASSERT_EQ(::symlink("gone.txt", (dir + "/dangling").c_str()), 0);
    ASSERT_EQ(::symlink("plain.txt", (dir + "/.hidden-link").c_str()), 0);
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir + "/socket";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    DirectoryReader reader;
    reader.OpenDirectory(dir);
    ::close(socketFd);

    EXPECT_EQ(Entries(reader), (Names{"plain.txt", "readonly.txt", "to-file"}));
}

// desktop.ini and Thumbs.db marked hidden and system would otherwise take numbers from the photos
TEST_F(DirectoryReaderTest, FilesMarkedHiddenOrSystemAreNotListed)
{
    const std::string directory =
        directoryWith("marked", {"desktop.ini", "Thumbs.db", "secret.jpg", "photo.jpg"});
    // The attribute word of NTFS through ntfs-3g, big-endian: hidden 2, system 4, archive 32.
    const auto mark = [&](const char* name, unsigned char attributes) {
        const unsigned char word[4] = {0, 0, 0, attributes};
        return ::setxattr((directory + "/" + name).c_str(), "system.ntfs_attrib_be", word,
                          sizeof word, 0) == 0;
    };
    if (!mark("desktop.ini", 0x26)) {
        GTEST_SKIP() << "skipped: no hidden or system marks can be set on this file system "
                        "(NTFS through ntfs-3g takes them: scripts/test-filesystems.sh)";
    }
    ASSERT_TRUE(mark("Thumbs.db", 0x04));
    ASSERT_TRUE(mark("secret.jpg", 0x02));
    ASSERT_TRUE(mark("photo.jpg", 0x21)); // read-only and archive files are listed

    DirectoryReader reader;
    reader.OpenDirectory(directory);
    EXPECT_EQ(Entries(reader), Names{"photo.jpg"});
}

TEST_F(DirectoryReaderTest, DirectoryWithoutPlainFilesListsEmpty)
{
    const std::string empty = directoryWith("empty", {});
    const std::string onlyOthers = directoryWith("others", {".hidden"});
    scratch.makeDirectory("others/sub");

    DirectoryReader reader;
    reader.OpenDirectory(onlyOthers);
    EXPECT_EQ(Entries(reader), Names{});
    reader.OpenDirectory(empty);
    EXPECT_EQ(Entries(reader), Names{});
}

// the identities are put into the names' sorted order: each must still be its own file's
TEST_F(DirectoryReaderTest, EveryListedIdentityIsItsOwnFiles)
{
    Names files;
    for (int i = 0; i < 500; ++i) {
        files.push_back((i % 3 == 0 ? "B" : "a") + std::to_string((i * 7919) % 500));
    }
    const std::string directory = directoryWith("identities", files);

    DirectoryReader reader;
    reader.OpenDirectory(directory);
    // Read, read again, sorted again in place with digits by value, and read so.
    for (const int reading : {1, 2, 3, 4}) {
        const NameList& entries = reader.entries();
        ASSERT_EQ(entries.size(), files.size()) << "reading " << reading;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string name(entries[i]);
            struct stat status {};
            ASSERT_EQ(stat((directory + "/" + name).c_str(), &status), 0) << name;
            const std::optional<FileIdentity> identity = reader.identityOf(i, name);
            ASSERT_TRUE(identity.has_value()) << name;
            EXPECT_EQ(identity->inode, status.st_ino) << name;
            EXPECT_EQ(identity->device, status.st_dev) << name;
        }
        if (reading == 2) {
            const std::string before(entries[1]);
            reader.setDigits(Digits::ByValue);
            ASSERT_NE(std::string(reader.entries()[1]), before);
        } else {
            reader.ReadEntries();
        }
    }
}

struct OrderRow {
    const char* name;
    Names created;
    Names listed;
};

class ListingOrder : public DirectoryReaderTest, public testing::WithParamInterface<OrderRow> {};

TEST_P(ListingOrder, SortsByLocaleIgnoringCase)
{
    DirectoryReader reader;
    reader.OpenDirectory(directoryWith("d", GetParam().created));
    EXPECT_EQ(Entries(reader), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ListingOrder,
    testing::Values(
        OrderRow{"CaseOnlyNeighboursTogether",
                 {"c.txt", "B.txt", "a.txt", "C.txt"},
                 {"a.txt", "B.txt", "C.txt", "c.txt"}},
        OrderRow{"DigitsAreCharacters", {"IMG2.jpg", "IMG10.jpg"}, {"IMG10.jpg", "IMG2.jpg"}},
        // names equal but for case keep byte order, whatever order the system gives them in
        OrderRow{"EqualButForCaseInByteOrder",
                 {"ab", "aB", "Ab", "AB", "b"},
                 {"AB", "Ab", "aB", "ab", "b"}},
        OrderRow{"AccentsByAlphabetNotBytes",
                 {"zeta.txt", "\xC3\xA9lan.txt", "eagle.txt", "\xC3\x89tude.txt"},
                 {"eagle.txt", "\xC3\xA9lan.txt", "\xC3\x89tude.txt", "zeta.txt"}},
        OrderRow{"PunctuationBeforeLetters", {"ab", "a-b", "a_b"}, {"a_b", "a-b", "ab"}},
        // a name that is not UTF-8 is sorted by its readable part and listed with its own bytes
        OrderRow{"InvalidUtf8KeepsItsBytes",
                 {"c.txt", "b\xFF\xFE.txt", "a.txt"},
                 {"a.txt", "b\xFF\xFE.txt", "c.txt"}}),
    RowName());

// the C locale (a machine with no locale set) must not fall back to case-sensitive byte order
TEST_F(DirectoryReaderTest, CLocaleStillIgnoresCase)
{
    QLocale::setDefault(QLocale::c());
    DirectoryReader reader;
    reader.OpenDirectory(directoryWith("d", {"c.txt", "B.txt", "a.txt"}));
    EXPECT_EQ(Entries(reader), (Names{"a.txt", "B.txt", "c.txt"}));
}

struct BusyRow {
    const char* name;
    int files;
    int expectedBusy;
};

class BusyHooks : public DirectoryReaderTest, public testing::WithParamInterface<BusyRow> {};

TEST_P(BusyHooks, ShownFromThe101stNameUntilTheEnd)
{
    const std::string dir = directoryWith("d", NumberedNames(GetParam().files));
    std::string events;
    DirectoryReader reader;
    reader.setBusyHooks([&] { events += "busy;"; }, [&] { events += "done;"; });

    reader.OpenDirectory(dir);
    EXPECT_EQ(events, GetParam().expectedBusy ? "busy;done;" : "");
    EXPECT_EQ(Entries(reader).size(), std::size_t(GetParam().files));
    events.clear();
    reader.ReadEntries();
    EXPECT_EQ(events, GetParam().expectedBusy ? "busy;done;" : "");
}

INSTANTIATE_TEST_SUITE_P(Rows, BusyHooks,
                         testing::Values(BusyRow{"Hundred", 100, 0}, BusyRow{"HundredOne", 101, 1},
                                         BusyRow{"HundredFifty", 150, 1}),
                         RowName());

TEST_F(DirectoryReaderTest, BusyEndsAlsoWhenTheReadingFails)
{
    const std::string dir = directoryWith("d", NumberedNames(150));
    DirectoryReader reader;
    reader.OpenDirectory(dir);
    const Names before = Entries(reader);

    // the directory disappears while it is being read
    std::string events;
    reader.setBusyHooks(
        [&] {
            events += "busy;";
            std::filesystem::remove_all(dir);
        },
        [&] { events += "done;"; });

    EXPECT_EQ(InOutErrorCode([&] { reader.ReadEntries(); }), ErrorCode::FileNotFound);
    EXPECT_EQ(events, "busy;done;");
    EXPECT_EQ(Entries(reader), before);
}

TEST_F(DirectoryReaderTest, StartsAtTheCurrentDirectoryWithoutReading)
{
    const std::string dir = directoryWith("start", {"a.txt"});
    ASSERT_EQ(::chdir(dir.c_str()), 0);

    DirectoryReader reader;
    EXPECT_EQ(reader.directory(), RealPath(dir));
    EXPECT_EQ(Entries(reader), Names{});
    reader.ReadEntries();
    EXPECT_EQ(Entries(reader), Names{"a.txt"});
}

// a command run in the directory it renames found the reader holding it unread, and renamed
// nothing
TEST_F(DirectoryReaderTest, ChoosingTheUnreadStartDirectoryReadsIt)
{
    const std::string dir = directoryWith("start", {"a.txt"});
    ASSERT_EQ(::chdir(dir.c_str()), 0);

    DirectoryReader reader;
    reader.OpenDirectory(".");
    EXPECT_EQ(Entries(reader), Names{"a.txt"});
    EXPECT_TRUE(reader.opened());
}

// The start-up reading runs on a thread of its own; whoever asks for the entries, or chooses
// that directory again, gets that reading in full.
TEST_F(DirectoryReaderTest, ReadingStartedAheadIsWaitedFor)
{
    const std::string dir = directoryWith("ahead", {"b.txt", "A.txt", "c.txt"});
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    DirectoryReader reader;
    reader.StartReadingEntries();
    EXPECT_EQ(Entries(reader), (Names{"A.txt", "b.txt", "c.txt"}));

    scratch.writeFile("ahead/d.txt");
    reader.OpenDirectory(dir);
    EXPECT_EQ(Entries(reader), (Names{"A.txt", "b.txt", "c.txt"}));
}

// the reader made the chosen directory the current one, which keeps a disk from being ejected (and
// on Windows the folder from being renamed or moved)
TEST_F(DirectoryReaderTest, CurrentDirectoryStaysWhereItIs)
{
    const std::string first = directoryWith("first", {"1.txt"});
    const std::string second = directoryWith("second", {"2.txt"});
    const std::string start = CurrentDirectory();
    DirectoryReader reader;

    reader.OpenDirectory(first);
    EXPECT_EQ(CurrentDirectory(), start);
    EXPECT_EQ(reader.directory(), RealPath(first));
    reader.ReadEntries();
    reader.OpenDirectory(second);
    EXPECT_EQ(CurrentDirectory(), start);
    EXPECT_EQ(reader.directory(), RealPath(second));
    EXPECT_EQ(Entries(reader), Names{"2.txt"});
}

TEST_F(DirectoryReaderTest, EmptyPathChangesNothing)
{
    const std::string dir = directoryWith("d", {"a.txt"});
    DirectoryReader reader;
    reader.OpenDirectory(dir);
    scratch.writeFile("d/b.txt");
    ASSERT_EQ(::chdir(scratch.path().c_str()), 0);

    reader.OpenDirectory("");

    EXPECT_EQ(reader.directory(), RealPath(dir));
    EXPECT_EQ(Entries(reader), Names{"a.txt"});
    EXPECT_EQ(CurrentDirectory(), RealPath(scratch.path()));
}

struct SpellingRow {
    const char* name;
    std::string spelling; // relative to the scratch directory, which holds d and link -> d
};

class SameDirectoryAgain : public DirectoryReaderTest,
                           public testing::WithParamInterface<SpellingRow> {};

TEST_P(SameDirectoryAgain, KeepsTheLastReadingUntilReadAgain)
{
    const std::string dir = directoryWith("d", {"a.txt"});
    ASSERT_EQ(::symlink("d", (scratch / "link").c_str()), 0);
    DirectoryReader reader;
    reader.OpenDirectory(dir);
    scratch.writeFile("d/b.txt");

    reader.OpenDirectory(scratch / GetParam().spelling);
    EXPECT_EQ(Entries(reader), Names{"a.txt"});
    EXPECT_EQ(reader.directory(), RealPath(dir));

    reader.ReadEntries();
    EXPECT_EQ(Entries(reader), (Names{"a.txt", "b.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Rows, SameDirectoryAgain,
                         testing::Values(SpellingRow{"SamePath", "d"},
                                         SpellingRow{"TrailingSlash", "d/"},
                                         SpellingRow{"Dot", "d/."}, SpellingRow{"DotDot", "d/../d"},
                                         SpellingRow{"Symlink", "link"}),
                         RowName());

TEST_F(DirectoryReaderTest, DirectoriesDifferingInCaseAreDifferent)
{
    const std::string upper = directoryWith("A", {"upper.txt"});
    const std::string lower = directoryWith("a", {"lower.txt"});
    DirectoryReader reader;

    reader.OpenDirectory(upper);
    reader.OpenDirectory(lower);

    EXPECT_EQ(Entries(reader), Names{"lower.txt"});
    EXPECT_EQ(reader.directory(), RealPath(lower));
}

struct ChoiceFailureRow {
    const char* name;
    std::string chosen; // relative to the scratch directory
    int code;
};

class ChoiceFailure : public DirectoryReaderTest,
                      public testing::WithParamInterface<ChoiceFailureRow> {};

TEST_P(ChoiceFailure, LeavesReaderAndCurrentDirectoryUnchanged)
{
    const std::string held = directoryWith("held", {"a.txt"});
    directoryWith("gone/inner", {});
    scratch.writeFile("file.txt");
    DirectoryReader reader;
    reader.OpenDirectory(held);
    std::filesystem::remove_all(scratch / "gone");
    ASSERT_EQ(::chdir(scratch.path().c_str()), 0);

    EXPECT_EQ(InOutErrorCode([&] { reader.OpenDirectory(scratch / GetParam().chosen); }),
              GetParam().code);

    EXPECT_EQ(reader.directory(), RealPath(held));
    EXPECT_EQ(Entries(reader), Names{"a.txt"});
    EXPECT_EQ(CurrentDirectory(), RealPath(scratch.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChoiceFailure,
    testing::Values(ChoiceFailureRow{"Removed", "gone", ErrorCode::FileNotFound},
                    ChoiceFailureRow{"ParentRemovedToo", "gone/inner", ErrorCode::PathNotFound},
                    ChoiceFailureRow{"NotADirectory", "file.txt", ErrorCode::PathNotFound},
                    ChoiceFailureRow{"BelowAFile", "file.txt/inner", ErrorCode::PathNotFound}),
    RowName());

struct RemovedRow {
    const char* name;
    std::string removed; // relative to the scratch directory; the reader holds outer/held
    int code;
};

class HeldDirectoryRemoved : public DirectoryReaderTest,
                             public testing::WithParamInterface<RemovedRow> {};

TEST_P(HeldDirectoryRemoved, ReadEntriesFailsWithEntriesUnchanged)
{
    const std::string held = directoryWith("outer/held", {"a.txt"});
    DirectoryReader reader;
    reader.OpenDirectory(held);
    std::filesystem::remove_all(scratch / GetParam().removed);

    EXPECT_EQ(InOutErrorCode([&] { reader.ReadEntries(); }), GetParam().code);
    EXPECT_EQ(Entries(reader), Names{"a.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeldDirectoryRemoved,
    testing::Values(RemovedRow{"Itself", "outer/held", ErrorCode::FileNotFound},
                    RemovedRow{"WithItsParent", "outer", ErrorCode::PathNotFound}),
    RowName());

// the listing comes from the directory that was chosen, even after it has been moved
TEST_F(DirectoryReaderTest, ReadEntriesFollowsAMovedDirectory)
{
    const std::string dir = directoryWith("d", {"a.txt"});
    DirectoryReader reader;
    reader.OpenDirectory(dir);
    std::filesystem::rename(dir, scratch / "moved");
    directoryWith("d", {"impostor.txt"});
    scratch.writeFile("moved/b.txt");

    reader.ReadEntries();

    EXPECT_EQ(Entries(reader), (Names{"a.txt", "b.txt"}));
}

TEST_F(DirectoryReaderTest, PermissionsOfTheChosenDirectory)
{
    const std::string enterOnly = directoryWith("enter-only", {"a.txt"});
    const std::string closed = directoryWith("closed", {"a.txt"});
    const std::string open = directoryWith("open", {"a.txt"});
    ::chmod(enterOnly.c_str(), 0111);
    ::chmod(closed.c_str(), 0);

    // The error code with the reader unchanged; 1: something else. A directory that may be
    // entered but not read listed empty, and a rename of it did nothing.
    const int enterOnlyResult = ExitStatusUnprivileged([&] {
        DirectoryReader reader;
        reader.OpenDirectory(open);
        const int code = InOutErrorCode([&] { reader.OpenDirectory(enterOnly); });
        const bool unchanged =
            Entries(reader) == Names{"a.txt"} && reader.directory() == RealPath(open);
        return unchanged ? code : 1;
    });
    const int closedResult = ExitStatusUnprivileged([&] {
        DirectoryReader reader;
        reader.OpenDirectory(open);
        const int code = InOutErrorCode([&] { reader.OpenDirectory(closed); });
        const bool unchanged = Entries(reader) == Names{"a.txt"};
        return unchanged ? code : 1;
    });
    ::chmod(enterOnly.c_str(), 0755);
    ::chmod(closed.c_str(), 0755);

    EXPECT_EQ(enterOnlyResult, ErrorCode::AccessDenied);
    EXPECT_EQ(closedResult, ErrorCode::AccessDenied);
}

// Whether the index holds an entry of that name.
bool Holds(const DirectoryIndex& index, std::string_view name)
{
    const auto [first, last] = index.find(NameHash(name));
    return first != last;
}

struct IndexChangeRow {
    const char* name;
    // Changes the directory d, which holds a.jpg, .hidden and sub/.
    std::function<void(const ScratchDirectory& scratch)> change;
    Names added;
    Names removed;
    friend void PrintTo(const IndexChangeRow& row, std::ostream* os) { *os << row.name; }
};

class IndexBetweenPreviews : public DirectoryReaderTest,
                             public testing::WithParamInterface<IndexChangeRow> {
protected:
    // A first index, the row's change, and a second index, asked for ahead (readIndexSoon, as the
    // undo asks) or not.
    void expectChangeSeen(bool askedAhead)
    {
        const std::string dir = directoryWith("d", {"a.jpg", ".hidden"});
        scratch.makeDirectory("d/sub");
        DirectoryReader reader;
        reader.OpenDirectory(dir);
        const DirectoryIndex first = reader.indexOfEntries();
        EXPECT_EQ(first.size(), 3U);
        for (const char* name : {"a.jpg", ".hidden", "sub"}) {
            EXPECT_TRUE(Holds(first, name)) << name;
        }

        GetParam().change(scratch);
        if (askedAhead) {
            reader.readIndexSoon();
        }

        const DirectoryIndex second = reader.indexOfEntries();
        for (const std::string& name : GetParam().added) {
            EXPECT_TRUE(Holds(second, name)) << name;
        }
        for (const std::string& name : GetParam().removed) {
            EXPECT_FALSE(Holds(second, name)) << name;
        }
    }
};

// the preview marks the row whose new name an entry holds: a change between two previews, of any
// entry, must not leave the second with the index of the first
TEST_P(IndexBetweenPreviews, SeesEveryChange)
{
    expectChangeSeen(false);
}

// an index read ahead on the second core is read after the change, never the one kept from before
TEST_P(IndexBetweenPreviews, SeesEveryChangeWhenAskedAhead)
{
    expectChangeSeen(true);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, IndexBetweenPreviews,
    testing::Values(
        IndexChangeRow{"HiddenFileMade",
                       [](const ScratchDirectory& scratch) { scratch.writeFile("d/.new"); },
                       {".new"},
                       {}},
        IndexChangeRow{"SubdirectoryMade",
                       [](const ScratchDirectory& scratch) { scratch.makeDirectory("d/new"); },
                       {"new"},
                       {}},
        IndexChangeRow{"FileMade",
                       [](const ScratchDirectory& scratch) { scratch.writeFile("d/new.jpg"); },
                       {"new.jpg"},
                       {}},
        IndexChangeRow{
            "FileRemoved",
            [](const ScratchDirectory& scratch) { std::filesystem::remove(scratch / "d/a.jpg"); },
            {},
            {"a.jpg"}},
        IndexChangeRow{"FileRenamed",
                       [](const ScratchDirectory& scratch) {
                           std::filesystem::rename(scratch / "d/a.jpg", scratch / "d/p1.jpg");
                       },
                       {"p1.jpg"},
                       {"a.jpg"}}),
    RowName());

// The identity that the index gives a name, where the listing tells identities, is that of the
// file under the name now: also once another file has taken the name, which the undo relies on
// before it moves that name.
TEST_F(DirectoryReaderTest, IndexTellsTheFileUnderEachName)
{
    const std::string dir = directoryWith("d", {"a.jpg", "b.jpg"});
    DirectoryReader reader;
    reader.OpenDirectory(dir);
    const bool identities = ListingFactsOf(reader.handle()).inodesAreIdentities;
    const auto expectFileOf = [&](const char* name) {
        struct stat status {};
        ASSERT_EQ(::lstat((dir + "/" + name).c_str(), &status), 0) << name;
        const std::optional<FileIdentity> identity = reader.indexOfEntries().identityOf(name);
        if (identities) {
            EXPECT_EQ(identity, (FileIdentity{status.st_dev, status.st_ino})) << name;
        } else {
            EXPECT_EQ(identity, std::nullopt) << name;
        }
    };
    expectFileOf("a.jpg");
    std::filesystem::rename(scratch / "d/b.jpg", scratch / "d/a.jpg");
    expectFileOf("a.jpg");
    EXPECT_EQ(reader.indexOfEntries().identityOf("b.jpg"), std::nullopt);
}

// Where the file system's stamp tells every change of the directory, the index is read once after
// the reading and serves every preview until a change, also one that asks for it ahead; elsewhere
// each preview reads it.
TEST_F(DirectoryReaderTest, UnchangedDirectoryIsNotReadAgainForTheIndex)
{
    DirectoryReader reader;
    reader.OpenDirectory(directoryWith("d", {"a.jpg", ".hidden"}));
    const bool stamped = ListingFactsOf(reader.handle()).entriesStamp.has_value();

    for (std::size_t preview = 1; preview <= 3; ++preview) {
        if (preview == 2) {
            reader.readIndexSoon();
        }
        EXPECT_EQ(reader.indexOfEntries().size(), 2U);
        EXPECT_EQ(reader.indexReadings(), stamped ? 1U : preview) << "preview " << preview;
    }
}

} // namespace
