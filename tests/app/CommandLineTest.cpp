/*
 * Checks the console side of the program at three levels: ParseCommandLine on argument lists,
 * RunRenameCommand and RunUndoCommand called in this process on scratch directories, and the built
 * executable run through a pipe. Tables of rows drive the parameterised suites, with one test body
 * for each table. The files written mostly hold their own old names, so a listing of names and
 * contents afterwards tells which file moved where. Two global environments surround the tests:
 * one holds the application object, the other sends the rename journals to a scratch directory,
 * from which the undo commands read the last batch.
 */
#include "app/CommandLine.h"

#include "app/ConsoleHost.h"
#include "platform/SystemRules.h"
#include "platform/qt/TerminalText.h"
#include "ui/WindowKeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "../engine/RowName.h"
#include "../platform/ExifFixtures.h"
#include "../platform/RenameTestSupport.h"

namespace {

using Action = CommandLine::Action;
using Args = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

// The console commands run with an application object, as in the program, which gives their
// English its plural forms (numerant_test_english installs them as the object is made).
class ConsoleApplication : public testing::Environment {
public:
    // The application is made here and not in a constructor, because the environment object itself
    // is built during static initialisation, before main; SetUp runs when googletest starts the
    // tests.
    void SetUp() override { application_ = std::make_unique<QCoreApplication>(argc_, argv_); }
    // Ends the application while the test run is still in order. Its destructor runs the post
    // routines, among them the one with which EnglishTexts.cpp drops the installed texts.
    void TearDown() override { application_.reset(); }

private:
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are members and not locals of SetUp. They are declared before application_ and therefore
    // destroyed after it.
    int argc_ = 1;
    // A writable array, since argv is made of char* and a string literal is const. The 18
    // characters and the closing NUL fit into the 20 bytes.
    char name_[20] = "command_line_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> application_;
};

// The initialiser registers the environment before main runs, and googletest owns the object from
// then on. Nothing reads the pointer, hence maybe_unused. Environments are set up in the order of
// their registration, so the application object exists before StateHome, registered at the end, is
// set up.
[[maybe_unused]] testing::Environment* const consoleApplication =
    testing::AddGlobalTestEnvironment(new ConsoleApplication);

// Characters of names beyond ASCII, and a name with a control character: bytes that are no
// UTF-8 and a tab where names are bytes; on Windows, whose names are UTF-16 text without
// control characters, characters of two UTF-8 bytes and a space.
#ifdef _WIN32
const std::string Odd = "\xC3\xBF";
const std::string OtherOdd = "\xC3\xBE";
const std::string Spaced = "d e.jpg";
// A space needs no escape, so the name is shown as it is.
const std::string SpacedShown = Spaced;
#else
// The bytes 0xFF and 0xFE occur in no valid UTF-8, so a name that was turned into text and back on
// its way would not come out the same.
const std::string Odd = "\xff";
const std::string OtherOdd = "\xfe";
const std::string Spaced = "d\te.jpg";
// Its tab would end the name's column.
const std::string SpacedShown = "d\\te.jpg";
#endif

// Sets the two fields that nearly every request needs and leaves the rest at RenameRequest's
// defaults, so that each caller states only what differs. An empty prefix is the same as none
// given.
RenameRequest Request(std::string directory, std::string prefix)
{
    RenameRequest request;
    request.directory = std::move(directory);
    request.prefix = std::move(prefix);
    return request;
}

// --- the parser ------------------------------------------------------------------------------

struct ValidRow {
    std::string name;
    // Without the program's name, which the test puts in front.
    Args arguments;
    Action action;
    // The folder to open the window on. Rows of a rename leave it empty, because their directory
    // is expected in rename.directory.
    std::optional<std::string> directory = std::nullopt;
    // Compared for every action, so a row that leaves it out demands that the parser kept the
    // defaults.
    RenameRequest rename = {};
    // The two undo flags come last and have defaults, so that only the undo rows need to spell
    // them out.
    bool undoDryRun = false;
    bool undoNullSeparated = false;
};

class ValidArguments : public testing::TestWithParam<ValidRow> {};

TEST_P(ValidArguments, Parse)
{
    const ValidRow& row = GetParam();
    Args arguments = row.arguments;
    // The parser expects the arguments as argv has them, with the program's name first. The row is
    // const, hence the copy.
    arguments.insert(arguments.begin(), "numerant");
    const CommandLine command = ParseCommandLine(arguments);
    // Fatal, since the other fields mean little once the action is wrong; the parser's own message
    // then says why it refused.
    ASSERT_EQ(command.action, row.action) << command.error;
    EXPECT_EQ(command.directory, row.directory);
    // The fields are compared one by one, so that a failure names the one that differs. A field
    // added to RenameRequest is checked only once it has a line here.
    const RenameRequest& got = command.rename;
    EXPECT_EQ(got.directory, row.rename.directory);
    EXPECT_EQ(got.prefix, row.rename.prefix);
    EXPECT_EQ(got.start, row.rename.start);
    EXPECT_EQ(got.digits, row.rename.digits);
    EXPECT_EQ(got.autoDigits, row.rename.autoDigits);
    EXPECT_EQ(got.extensions, row.rename.extensions);
    EXPECT_EQ(got.extensionsAnyCase, row.rename.extensionsAnyCase);
    EXPECT_EQ(got.dryRun, row.rename.dryRun);
    EXPECT_EQ(got.nullSeparated, row.rename.nullSeparated);
    EXPECT_EQ(got.order, row.rename.order);
    EXPECT_EQ(got.sets, row.rename.sets);
    EXPECT_EQ(got.renumber, row.rename.renumber);
    EXPECT_EQ(got.format, row.rename.format);
    EXPECT_EQ(got.step, row.rename.step);
    EXPECT_EQ(got.restartDaily, row.rename.restartDaily);
    EXPECT_EQ(command.undo.dryRun, row.undoDryRun);
    EXPECT_EQ(command.undo.nullSeparated, row.undoNullSeparated);
}

// The expectation for "--ext jpg,,PNG": the empty item between the commas is dropped, and the
// letter case stays as typed. The numbers remain text, since the parser hands --start and --digits
// on unconverted. "-5" also shows that a value may begin with a dash without being taken for an
// option.
RenameRequest Everything()
{
    RenameRequest request = Request("d", "img");
    request.start = "-5";
    request.digits = "3";
    request.extensions = std::vector<std::string>{"jpg", "PNG"};
    request.dryRun = true;
    return request;
}

// The row gives --all as well, yet no extension list is expected: choosing every file is the same
// request as giving no --ext at all.
RenameRequest Automatic()
{
    RenameRequest request = Request("d", "p");
    request.autoDigits = true;
    return request;
}

// Both --ext options fill one list in the order given: "jpg", then "png,gif", make jpg, png, gif.
RenameRequest ExtensionsAddedUp()
{
    RenameRequest request = Request("d", "p");
    request.extensions = std::vector<std::string>{"jpg", "png", "gif"};
    return request;
}

// The habits of a shell's patterns and of other programs: ".jpg" and "*.jpg" for jpg.
RenameRequest ExtensionsAsPatterns()
{
    RenameRequest request = Request("d", "p");
    // The last item comes from "..x": one leading dot is taken off and the second stays, so the
    // extension sought is ".x".
    request.extensions = std::vector<std::string>{"jpg", "png", "gif", ".x"};
    request.extensionsAnyCase = true;
    return request;
}

// Both flags are set because --null is refused without --dry-run, as the row null_without_dry_run
// shows.
RenameRequest NullSeparated()
{
    RenameRequest request = Request("d", "p");
    request.dryRun = true;
    request.nullSeparated = true;
    return request;
}

// Key and direction are separate, so --reverse may stand on either side of --order: the row
// reverse_of_name gives it first, order_taken_reversed last.
RenameRequest Ordered(NumberingOrder order, bool reverse)
{
    RenameRequest request = Request("d", "p");
    request.order = {order, reverse};
    return request;
}

RenameRequest BothOptions()
{
    RenameRequest request = Request("d", "p");
    request.sets = true;
    request.renumber = true;
    request.dryRun = true;
    return request;
}

// With a format the prefix may stay empty. The step is kept as the text "-2", like the other
// numbers. The daily restart is accepted because the format contains {date}; the row
// restart_without_a_date shows the refusal without it.
RenameRequest Formatted()
{
    RenameRequest request = Request("d", "");
    request.format = "{date}_{n}";
    request.step = "-2";
    request.restartDaily = true;
    request.dryRun = true;
    return request;
}

// The bytes that are no UTF-8 and the space at the prefix's end have to arrive unchanged. "$1F" is
// passed on as it stands, because whether a start is a number is judged when the command runs, not
// by the parser.
RenameRequest Undecoded()
{
    RenameRequest request = Request("d\xe9", "\xff\xfe ");
    request.start = "$1F";
    return request;
}

// A first argument "rename" or "undo" selects a command; anything else belongs to the window, so a
// folder called rename has to be written "./rename". In qt_options_pass_by the word "Fusion" is
// the value of -style and must not be taken for the directory, which leaves "photos". The names of
// the rows become the names of the cases, so they must differ from each other within the table.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ValidArguments,
    testing::Values(
        ValidRow{"nothing_opens_the_window", {}, Action::OpenWindow},
        ValidRow{"directory", {"photos"}, Action::OpenWindow, "photos"},
        ValidRow{"directory_named_rename", {"./rename"}, Action::OpenWindow, "./rename"},
        ValidRow{"directory_after_double_dash", {"--", "-odd"}, Action::OpenWindow, "-odd"},
        // they were taken for letters of short options: "Unknown options: s, t, y, l, e."
        ValidRow{"qt_options_pass_by",
                 {"-style", "Fusion", "--platform=offscreen", "-reverse", "photos"},
                 Action::OpenWindow,
                 "photos"},
        ValidRow{"help", {"--help"}, Action::ShowHelp},
        ValidRow{"short_help", {"-h"}, Action::ShowHelp},
        ValidRow{"version", {"--version"}, Action::ShowVersion},
        ValidRow{"short_version", {"-v"}, Action::ShowVersion},
        ValidRow{"help_of_rename", {"rename", "--help"}, Action::ShowHelp},
#ifdef _WIN32
        // the Windows habit opened the window on a folder "/?": "I/O error 123"
        ValidRow{"slash_question", {"/?"}, Action::ShowHelp},
        ValidRow{"slash_question_of_rename", {"rename", "/?"}, Action::ShowHelp},
#else
        ValidRow{"slash_question_is_a_path", {"/?"}, Action::OpenWindow, "/?"},
#endif
        ValidRow{"rename_with_defaults",
                 {"rename", "--prefix", "p", "d"},
                 Action::Rename,
                 std::nullopt,
                 Request("d", "p")},
        ValidRow{"rename_without_prefix_left_to_the_engine",
                 {"rename", "d"},
                 Action::Rename,
                 std::nullopt,
                 Request("d", "")},
        ValidRow{"rename_with_everything",
                 {"rename", "--prefix=img", "--start", "-5", "--digits", "3", "--ext", "jpg,,PNG",
                  "--dry-run", "d"},
                 Action::Rename,
                 std::nullopt,
                 Everything()},
        ValidRow{"rename_auto",
                 {"rename", "--auto", "--prefix", "p", "--all", "d"},
                 Action::Rename,
                 std::nullopt,
                 Automatic()},
        ValidRow{"ext_given_twice_adds_up",
                 {"rename", "--prefix", "p", "--ext", "jpg", "--ext", "png,gif", "d"},
                 Action::Rename,
                 std::nullopt,
                 ExtensionsAddedUp()},
        ValidRow{"ext_leading_dot_or_pattern",
                 {"rename", "--prefix", "p", "--ext", ".jpg,*.png", "--ext", "gif,..x",
                  "--ext-any-case", "d"},
                 Action::Rename,
                 std::nullopt,
                 ExtensionsAsPatterns()},
        ValidRow{"dry_run_null_separated",
                 {"rename", "--prefix", "p", "--dry-run", "--null", "d"},
                 Action::Rename,
                 std::nullopt,
                 NullSeparated()},
        ValidRow{"bytes_kept_as_given",
                 {"rename", "--prefix", "\xff\xfe ", "--start", "$1F", "d\xe9"},
                 Action::Rename,
                 std::nullopt,
                 Undecoded()},
        ValidRow{"order_natural",
                 {"rename", "--prefix", "p", "--order", "natural", "d"},
                 Action::Rename,
                 std::nullopt,
                 Ordered(NumberingOrder::NaturalName, false)},
        ValidRow{"order_taken_reversed",
                 {"rename", "--prefix", "p", "--order=taken", "--reverse", "d"},
                 Action::Rename,
                 std::nullopt,
                 Ordered(NumberingOrder::DateTaken, true)},
        ValidRow{"order_modified",
                 {"rename", "--prefix", "p", "--order", "modified", "d"},
                 Action::Rename,
                 std::nullopt,
                 Ordered(NumberingOrder::DateModified, false)},
        ValidRow{"reverse_of_name",
                 {"rename", "--prefix", "p", "--reverse", "--order", "name", "d"},
                 Action::Rename,
                 std::nullopt,
                 Ordered(NumberingOrder::Name, true)},
        ValidRow{"rename_sets_and_renumber",
                 {"rename", "--sets", "--prefix", "p", "--renumber", "--dry-run", "d"},
                 Action::Rename,
                 std::nullopt,
                 BothOptions()},
        ValidRow{
            "rename_format_step_restart",
            {"rename", "--format", "{date}_{n}", "--step=-2", "--restart", "day", "--dry-run", "d"},
            Action::Rename,
            std::nullopt,
            Formatted()},
        ValidRow{"restart_never_is_the_default",
                 {"rename", "--prefix", "p", "--restart", "never", "d"},
                 Action::Rename,
                 std::nullopt,
                 Request("d", "p")},
        ValidRow{"undo", {"undo"}, Action::Undo},
        ValidRow{"undo_dry_run", {"undo", "--dry-run"}, Action::Undo, std::nullopt, {}, true},
        ValidRow{"undo_dry_run_null_separated",
                 {"undo", "--null", "--dry-run"},
                 Action::Undo,
                 std::nullopt,
                 {},
                 true,
                 true}),
    RowName());

// A command line to be refused. The expected part of the message names the culprit or the missing
// partner, so that a refusal for some other reason does not pass.
struct InvalidRow {
    std::string name;
    Args arguments;
    // A part of the message.
    std::string says;
};

class InvalidArguments : public testing::TestWithParam<InvalidRow> {};

TEST_P(InvalidArguments, Refused)
{
    Args arguments = GetParam().arguments;
    arguments.insert(arguments.begin(), "numerant");
    const CommandLine command = ParseCommandLine(arguments);
    // Not fatal, so that a line accepted by mistake also shows which message was missing.
    EXPECT_EQ(command.action, Action::Refuse);
    EXPECT_NE(command.error.find(GetParam().says), std::string::npos) << command.error;
}

// The rows cover unknown options and missing values, options that exclude each other (--digits and
// --auto, --ext and --all), options that need a partner (--null, --ext-any-case, --restart day),
// and options that belong to another command. An empty item in --ext is skipped only while an
// extension remains: "jpg,,PNG" is valid, "," is not. An item like "*." refuses the whole list,
// even beside a good one. Values are compared with their letter case, so "Name" is no order.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, InvalidArguments,
    testing::Values(
        InvalidRow{"unknown_option", {"--bogus"}, "bogus"},
        InvalidRow{"two_directories", {"a", "b"}, "'b'"},
        InvalidRow{"rename_without_directory", {"rename", "--prefix", "p"}, "directory"},
        InvalidRow{"rename_two_directories", {"rename", "a", "b"}, "'b'"},
        // an empty directory left the listing unread: the command did nothing and said nothing
        InvalidRow{"rename_empty_directory", {"rename", "--prefix", "x", ""}, "'' names none"},
        InvalidRow{"missing_value", {"rename", "d", "--prefix"}, "prefix"},
        InvalidRow{"digits_and_auto", {"rename", "--digits", "2", "--auto", "d"}, "--auto"},
        InvalidRow{"ext_and_all", {"rename", "--ext", "jpg", "--all", "d"}, "--all"},
        InvalidRow{"ext_without_extension", {"rename", "--ext", ",", "d"}, "--ext"},
        InvalidRow{"ext_pattern_without_extension",
                   {"rename", "--ext", "jpg,*.", "d"},
                   "--ext: '*.' names no extension"},
        InvalidRow{
            "ext_any_case_without_ext", {"rename", "--ext-any-case", "d"}, "goes with --ext"},
        InvalidRow{"null_without_dry_run", {"rename", "--null", "d"}, "goes with --dry-run"},
        InvalidRow{"undo_null_without_dry_run", {"undo", "--null"}, "goes with --dry-run"},
        InvalidRow{"window_option_after_rename", {"rename", "--version", "d"}, "version"},
        InvalidRow{"order_unknown", {"rename", "--order", "size", "d"}, "not 'size'"},
        InvalidRow{"order_without_value", {"rename", "d", "--order"}, "order"},
        InvalidRow{"order_letter_case", {"rename", "--order", "Name", "d"}, "not 'Name'"},
        InvalidRow{"undo_with_order", {"undo", "--order", "name"}, "order"},
        InvalidRow{"undo_with_argument", {"undo", "x"}, "'x'"},
        // a name beyond ASCII came back in the message as UTF-8 read from Latin-1
        InvalidRow{"undo_with_argument_beyond_ascii", {"undo", Odd}, "'" + Odd + "'."},
        InvalidRow{"unknown_option_beyond_ascii", {"--" + Odd}, "'" + Odd + "'."},
        InvalidRow{"undo_with_rename_option", {"undo", "--prefix", "p"}, "prefix"},
        InvalidRow{"undo_with_renumber", {"undo", "--renumber"}, "renumber"},
        InvalidRow{"sets_with_a_value", {"rename", "--sets=yes", "d"}, "sets"},
        InvalidRow{"restart_unknown", {"rename", "--restart", "month", "d"}, "not 'month'"},
        InvalidRow{"restart_without_a_date",
                   {"rename", "--format", "{n}", "--restart", "day", "d"},
                   "needs {date}"},
        InvalidRow{"format_without_value", {"rename", "d", "--format"}, "format"},
        InvalidRow{"undo_with_format", {"undo", "--format", "{n}"}, "format"}),
    RowName());

// The manual page spells "-" as "\-" and puts the value names in italics.
std::string ManualText()
{
    // NUMERANT_MANUAL is the path of the manual page's source, so the text still contains its
    // markup.
    std::string manual = ReadWholeFile(NUMERANT_MANUAL);
    // Erasing the backslash turns "\-\-all" into "--all". The search starts from the beginning
    // each time, and since each pass removes one match, the loop ends.
    for (std::size_t at; (at = manual.find("\\-")) != std::string::npos;) {
        manual.erase(at, 1);
    }
    return manual;
}

TEST(HelpText, HelpAndManualNameEveryOptionAndKey)
{
    const std::string help = HelpText();
    const std::string manual = ManualText();
    // Kept by hand: a new option, format field or signal has to be added here, whereas the keys of
    // WindowKeys join by themselves below. The words leave out the names of option values, which
    // the manual sets in markup and which a plain search would therefore miss.
    std::vector<std::string> words = {
        "--help",  "--version",      "--prefix", "--start",  "--digits",  "--auto",   "--ext",
        "--all",   "--dry-run",      "undo",     "Ctrl+Z",   "Esc",       "SIGINT",   "SIGTERM",
        "--order", "--reverse",      "natural",  "modified", "taken",     "Alt+Up",   "Alt+Down",
        "--sets",  "--renumber",     "--format", "--step",   "--restart", "{prefix}", "{name}",
        "{date}",  "--ext-any-case", "--null"};
    for (const WindowKey& key : WindowKeys) {
        words.emplace_back(key.keys);
    }
    for (const std::string& word : words) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
        EXPECT_NE(manual.find(word), std::string::npos) << word;
    }
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // The size is in bytes, which equals columns as long as the English help is plain ASCII.
        // The translated texts are measured by HelpLayout, which counts columns.
        EXPECT_LE(line.size(), 80U) << line;
    }
}

// the usage line put --order after DIR, and the keys' column moved two places from Ctrl+Z on
TEST(HelpText, UsageEndsInDirAndTheKeysStandInOneColumn)
{
    const std::string help = HelpText();
    const std::size_t renameUsage = help.find("numerant rename");
    const std::size_t undoUsage = help.find("numerant undo");
    ASSERT_NE(renameUsage, std::string::npos);
    // The piece runs up to the undo command's name and so ends with the spaces that indent that
    // line. Once they are cut off, the last five characters have to be a space, "DIR" and the
    // line's end.
    std::string usage = help.substr(renameUsage, undoUsage - renameUsage);
    usage.erase(usage.find_last_not_of(' ') + 1);
    EXPECT_EQ(usage.substr(usage.size() - 5), " DIR\n") << usage;
    // A missing "[--order" fails here too, because npos is larger than any position.
    EXPECT_LT(usage.find("[--order"), usage.find(" DIR\n")) << usage;

    const std::size_t keysAt = help.find("Keys in the window:\n");
    ASSERT_NE(keysAt, std::string::npos);
    std::istringstream keys(help.substr(keysAt));
    std::string line;
    // Skips the heading, so that the loop sees key lines only.
    std::getline(keys, line);
    // Equal columns collapse into one entry, so a size of 1 means that all the descriptions start
    // at the same place.
    std::set<std::size_t> columns;
    int keyLines = 0;
    while (std::getline(keys, line)) {
        // Counts to the end of the help, which makes the keys its last section: a line after them
        // would have no gap or would upset the count.
        ++keyLines;
        // The key ends where two spaces follow it; the command starts after the spaces.
        const std::size_t gap = line.find("  ", 2);
        ASSERT_NE(gap, std::string::npos) << line;
        columns.insert(line.find_first_not_of(' ', gap));
    }
    // Three lines go beyond the table, for keys that WindowKeys does not hold, such as Ctrl+Z. A
    // key added to the table raises both sides; one added to the help by hand needs a new number
    // here.
    EXPECT_EQ(keyLines, static_cast<int>(std::size(WindowKeys)) + 3);
    EXPECT_EQ(columns.size(), 1U) << help.substr(keysAt);
}

// --- the console host on real directories ----------------------------------------------------

struct RunRow {
    std::string name;
    std::vector<std::string> files;
    // Adjusts a request that already has the prefix "p" and the scratch directory. It is a
    // function because the directory's path is not known when the table is built, and some rows
    // append to that path.
    std::function<void(RenameRequest&)> settings;
    int status;
    // New name to content. As the content is the old name, {"p0.jpg", "a.jpg"} reads as "a.jpg
    // became p0.jpg".
    Files after;
    // A part of what the error stream says; empty: it says nothing.
    std::string says = {};
};

// Found by googletest through the argument's type; failures then show the row's name instead of
// the bytes of the structure.
void PrintTo(const RunRow& row, std::ostream* out)
{
    *out << row.name;
}

class ConsoleRename : public testing::TestWithParam<RunRow> {
protected:
    // A fatal failure in SetUp keeps the test's body from running, so no case works without its
    // directory.
    void SetUp() override { ASSERT_TRUE(root.isValid()); }
    // New for each case, as googletest makes a fixture object for every one of them; files left by
    // one row cannot collide with the names of the next.
    ScratchDirectory root;
};

// Each file holds its own old name, so that the directory afterwards shows what moved where.
TEST_P(ConsoleRename, RenamesAsTheWindowDoes)
{
    const RunRow& row = GetParam();
    for (const std::string& name : row.files) {
        root.writeFile(name, name);
    }
    RenameRequest request = Request(root.path(), "p");
    // Applied after the directory is set, since rows such as missing_directory extend it.
    row.settings(request);
    std::ostringstream out;
    std::ostringstream err;
    // The last argument asks for the progress line on the error stream. It is off here, so that
    // rows with an empty text can demand a silent stream.
    EXPECT_EQ(RunRenameCommand(request, out, err, false), row.status);
    EXPECT_EQ(ReadPlainFiles(root.path()), row.after);
    // Holds for the two dry runs in the table as well, because both are refused before a pair is
    // written.
    EXPECT_EQ(out.str(), "");
    if (row.says.empty()) {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(row.says), std::string::npos) << err.str();
    }
}

// One file more than a single digit place can number: 0 to 9 serve ten files, and the eleventh
// needs a second place.
const std::vector<std::string> ElevenFiles = {"a", "b", "c", "d", "e", "f",
                                              "g", "h", "i", "j", "k"};

// The expected listing when nothing moved: every file still holds the name it bears.
Files Untouched(const std::vector<std::string>& names)
{
    Files files;
    for (const std::string& name : names) {
        files[name] = name;
    }
    return files;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, ConsoleRename,
    testing::Values(
        RunRow{"chosen_extension_only",
               {"a.jpg", "b.txt", "c.jpg"},
               [](RenameRequest& r) {
                   // The file left out takes no number: a.jpg and c.jpg become p01.jpg and
                   // p02.jpg, with no gap for b.txt between them.
                   r.extensions = std::vector<std::string>{"jpg"};
                   r.start = "1";
                   r.digits = "2";
               },
               ExitStatus::Done,
               {{"p01.jpg", "a.jpg"}, {"b.txt", "b.txt"}, {"p02.jpg", "c.jpg"}}},
        RunRow{"every_file_by_default",
               {"b.txt", "a.jpg"},
               [](RenameRequest&) {},
               ExitStatus::Done,
               {{"p0.jpg", "a.jpg"}, {"p1.txt", "b.txt"}}},
        RunRow{"target_held_by_untouched_file_stops_with_the_file_named",
               {"a.jpg", "p1.jpg"},
               [](RenameRequest& r) { r.start = "1"; },
               ExitStatus::OperationFailed,
               Untouched({"a.jpg", "p1.jpg"}),
               "cannot rename 'a.jpg' to 'p1.jpg': I/O error 183"},
        RunRow{"stops_at_the_first_failure",
               {"a.jpg", "b.jpg", "p2.jpg"},
               [](RenameRequest& r) { r.start = "1"; },
               ExitStatus::OperationFailed,
               {{"p1.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}, {"p2.jpg", "p2.jpg"}},
               "'b.jpg' to 'p2.jpg': I/O error 183 (" + SystemErrorText(183) +
                   ")\nnumerant: stopped: 1 file renamed; 'numerant undo' gives back the old "
                   "names\n"},
        RunRow{"too_few_digit_places", ElevenFiles, [](RenameRequest&) {}, ExitStatus::Refused,
               Untouched(ElevenFiles), "Error: More files than digit places for new name."},
        RunRow{"auto_digit_places",
               {"a", "b"},
               [](RenameRequest& r) {
                   // Two files would fit into one digit place, yet four are expected, so --auto
                   // does not simply choose the fewest that suffice. The names have no dot, and
                   // the whole name then serves as the extension: a becomes longprefix0000.a.
                   r.prefix = "longprefix";
                   r.autoDigits = true;
               },
               ExitStatus::Done,
               {{"longprefix0000.a", "a"}, {"longprefix0001.b", "b"}}},
        // the conversion errors named no option
        RunRow{"start_not_an_integer",
               {"a"},
               [](RenameRequest& r) { r.start = "one"; },
               ExitStatus::Refused,
               Untouched({"a"}),
               "numerant: --start: 'one' is not a valid integer value\n"},
        RunRow{"digits_not_an_integer",
               {"a"},
               [](RenameRequest& r) { r.digits = "abc"; },
               ExitStatus::Refused,
               Untouched({"a"}),
               "numerant: --digits: 'abc' is not a valid integer value\n"},
        RunRow{"digits_beyond_the_longest_pattern",
               {"a"},
               [](RenameRequest& r) { r.digits = "300"; },
               ExitStatus::Refused,
               Untouched({"a"}),
               "numerant: --digits: Format string too long\n"},
        // it pointed to the window's [Auto] button
        RunRow{"digits_zero",
               {"a"},
               [](RenameRequest& r) { r.digits = "0"; },
               ExitStatus::Refused,
               Untouched({"a"}),
               "Increase the digit places with --digits, or give --auto."},
        RunRow{"empty_prefix",
               {"a"},
               [](RenameRequest& r) { r.prefix.clear(); },
               ExitStatus::Refused,
               Untouched({"a"}),
               "prefix"},
        RunRow{"no_eligible_file",
               {"a.txt"},
               [](RenameRequest& r) { r.extensions = std::vector<std::string>{"JPG"}; },
               ExitStatus::Done,
               Untouched({"a.txt"}),
               "numerant: no file has one of the chosen extensions; nothing to rename.\n"},
        // nothing said that the files were there in another letter case
        RunRow{"other_spelling_named",
               {"a.JPG", "b.JPG", "c.Jpg", "d.txt"},
               [](RenameRequest& r) { r.extensions = std::vector<std::string>{"jpg"}; },
               ExitStatus::Done,
               Untouched({"a.JPG", "b.JPG", "c.Jpg", "d.txt"}),
               "numerant: no file has the extension jpg; 2 have JPG, 1 has Jpg (--ext-any-case "
               "takes every spelling); nothing to rename.\n"},
        RunRow{"other_spellings_of_several",
               {"a.JPG", "b.TXT"},
               [](RenameRequest& r) {
                   // With more than one extension asked for, the message lists them all and then
                   // counts the spellings found, here one JPG and one TXT. Finding nothing to
                   // rename is no failure, so the status is Done.
                   r.extensions = std::vector<std::string>{"jpg", "txt"};
               },
               ExitStatus::Done,
               Untouched({"a.JPG", "b.TXT"}),
               "no file has one of the extensions jpg, txt; 1 has JPG, 1 has TXT"},
        RunRow{"any_case_takes_every_spelling",
               {"a.JPG", "b.jpg", "c.Jpg", "d.txt"},
               [](RenameRequest& r) {
                   // The asked spelling selects the files but is not written into the names: each
                   // file keeps its own extension, and one count runs through all the spellings,
                   // giving p0.JPG, p1.jpg and p2.Jpg.
                   r.extensions = std::vector<std::string>{"jpg"};
                   r.extensionsAnyCase = true;
               },
               ExitStatus::Done,
               {{"p0.JPG", "a.JPG"}, {"p1.jpg", "b.jpg"}, {"p2.Jpg", "c.Jpg"}, {"d.txt", "d.txt"}}},
        // a missing directory gave "File not found" and the status of a failed move
        RunRow{"missing_directory",
               {},
               [](RenameRequest& r) { r.directory += "/gone"; },
               ExitStatus::Refused,
               {},
               "/gone: no such directory\n"},
        // it said "Invalid filename"
        RunRow{"missing_parent_directory",
               {},
               [](RenameRequest& r) { r.directory += "/gone/deeper"; },
               ExitStatus::Refused,
               {},
               "/gone/deeper: no such directory\n"},
        // the dry run printed the names of a rename that refuses them
        RunRow{"dry_run_refuses_as_the_rename_does",
               {"a"},
               [](RenameRequest& r) {
                   r.prefix = "sub/p";
                   r.dryRun = true;
               },
               ExitStatus::Refused,
               Untouched({"a"}),
               "A prefix with \"/\""},
        RunRow{"renumber_among_themselves",
               {"DSC_0040.JPG", "p1.JPG", "p2.JPG"},
               [](RenameRequest& r) {
                   // Two of the three targets are held by files of the batch itself: DSC_0040.JPG
                   // goes to p1.JPG while p1.JPG moves on to p2.JPG and p2.JPG to p3.JPG. Without
                   // renumber such a target stops the batch, as the row with the held target
                   // shows.
                   r.start = "1";
                   r.renumber = true;
               },
               ExitStatus::Done,
               {{"p1.JPG", "DSC_0040.JPG"}, {"p2.JPG", "p1.JPG"}, {"p3.JPG", "p2.JPG"}}},
        // eleven files of one set need one digit place
        RunRow{"sets_count_for_the_digit_places",
               {"s.a", "s.b", "s.c", "s.d", "s.e", "s.f", "s.g", "s.h", "s.i", "s.j", "s.a.xmp"},
               [](RenameRequest& r) { r.sets = true; },
               ExitStatus::Done,
               {{"p0.a", "s.a"},
                {"p0.b", "s.b"},
                {"p0.c", "s.c"},
                {"p0.d", "s.d"},
                {"p0.e", "s.e"},
                {"p0.f", "s.f"},
                {"p0.g", "s.g"},
                {"p0.h", "s.h"},
                {"p0.i", "s.i"},
                {"p0.j", "s.j"},
                {"p0.a.xmp", "s.a.xmp"}}},
        RunRow{"format_name_then_number",
               {"a.jpg", "b.jpg"},
               [](RenameRequest& r) {
                   // {name} is the old name without its extension, and the extension is added
                   // although the format does not mention it: a.jpg with number 1 in three places
                   // gives a_001.jpg.
                   r.format = "{name}_{n}";
                   r.start = "1";
                   r.digits = "3";
               },
               ExitStatus::Done,
               {{"a_001.jpg", "a.jpg"}, {"b_002.jpg", "b.jpg"}}},
        RunRow{"format_counts_down",
               {"a.jpg", "b.jpg", "c.jpg"},
               [](RenameRequest& r) {
                   // The numbers are 10, 10 - 5 = 5 and 5 - 5 = 0, each filled up to two places:
                   // 10, 05, 00.
                   r.format = "{prefix}-{n}";
                   r.start = "10";
                   r.step = "-5";
                   r.digits = "2";
               },
               ExitStatus::Done,
               {{"p-10.jpg", "a.jpg"}, {"p-05.jpg", "b.jpg"}, {"p-00.jpg", "c.jpg"}}},
        RunRow{"format_with_an_unknown_field",
               {"a.jpg"},
               [](RenameRequest& r) { r.format = "{prefix}{number}"; },
               ExitStatus::Refused,
               Untouched({"a.jpg"}),
               "unknown field {number} at character 9"},
        RunRow{"step_leaving_the_range",
               {"a.jpg", "b.jpg"},
               [](RenameRequest& r) {
                   // The first number fits, but the second would be 2147483000 + 1000 =
                   // 2147484000, which is 353 above the largest allowed. The whole batch is
                   // refused beforehand, so a.jpg keeps its name as well.
                   r.start = "2147483000";
                   r.step = "1000";
               },
               ExitStatus::Refused,
               Untouched({"a.jpg", "b.jpg"}),
               "outside the range from -2147483648 to 2147483647"},
        RunRow{"one_name_for_two_files",
               {"a.jpg", "b.jpg"},
               [](RenameRequest& r) { r.format = "{prefix}"; },
               ExitStatus::Refused,
               Untouched({"a.jpg", "b.jpg"}),
               "\"p.jpg\" is the new name of \"a.jpg\" too"},
        RunRow{"dry_run_refuses_a_name_too_long",
               {"a.jpg"},
               [](RenameRequest& r) {
                   // 260 characters and ".jpg" make 264, past the limit of 255. A dry run makes no
                   // move, so the file system cannot report this; the command has to count for
                   // itself.
                   r.format = std::string(260, 'x');
                   r.dryRun = true;
               },
               ExitStatus::Refused,
               Untouched({"a.jpg"}),
               "more than the 255 that a name can have"},
        // it said "Invalid filename", with the status of a failed move
        RunRow{"directory_is_a_file",
               {"a"},
               [](RenameRequest& r) { r.directory += "/a"; },
               ExitStatus::Refused,
               Untouched({"a"}),
               "/a: not a directory\n"}),
    RowName());

// These single tests form a suite of their own beside the table's cases, which googletest lists
// under the prefix CommandLine/. They do not use the fixture of the same name, so each makes its
// scratch directory itself.
TEST(ConsoleRename, DryRunPrintsOldAndNewNamesByteForByteAndMovesNothing)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    // b.txt is filtered out below; the others are numbered 0, 1 and 2 in this order.
    const std::vector<std::string> names = {"a.jpg", "b.txt", "c" + Odd + ".jpg", Spaced};
    for (const std::string& name : names) {
        root.writeFile(name, name);
    }
    RenameRequest request = Request(root.path(), "p" + OtherOdd);
    request.extensions = std::vector<std::string>{"jpg"};
    request.dryRun = true;
    std::ostringstream out;
    std::ostringstream err;
    // Progress is asked for, yet the error stream has to stay empty: a dry run draws no progress
    // line.
    EXPECT_EQ(RunRenameCommand(request, out, err, true), ExitStatus::Done);
    EXPECT_EQ(out.str(), "a.jpg\tp" + OtherOdd + "0.jpg\n" + "c" + Odd + ".jpg\tp" + OtherOdd +
                             "1.jpg\n" + SpacedShown + "\tp" + OtherOdd + "2.jpg\n");
    EXPECT_EQ(err.str(), "");

    // For scripts: every name as it is, each ended by a NUL byte.
    request.nullSeparated = true;
    std::ostringstream pairs;
    EXPECT_EQ(RunRenameCommand(request, pairs, err, true), ExitStatus::Done);
    // Built by count, because converting the literal "\0" would stop at its first NUL and give an
    // empty string.
    const std::string nul(1, '\0');
    // The name with the tab appears here as it is on disk, without the escape of the line format:
    // the NUL already marks where a name ends.
    EXPECT_EQ(pairs.str(), "a.jpg" + nul + "p" + OtherOdd + "0.jpg" + nul + "c" + Odd + ".jpg" +
                               nul + "p" + OtherOdd + "1.jpg" + nul + Spaced + nul + "p" +
                               OtherOdd + "2.jpg" + nul);
    EXPECT_EQ(err.str(), "");
    // Covers both dry runs, since the same files served the two of them.
    EXPECT_EQ(ReadPlainFiles(root.path()), Untouched(names));
}

struct EscapeRow {
    // Becomes the name of the case; file is the name as it stands on disk.
    std::string name;
    std::string file;
    // The file's name as the dry run's line shows it.
    std::string shown;
};

void PrintTo(const EscapeRow& row, std::ostream* out)
{
    *out << row.name;
}

class DryRunEscapes : public testing::TestWithParam<EscapeRow> {};

// a tab or a line break in a name broke the one line per file
TEST_P(DryRunEscapes, NameThatWouldBreakItsLineIsWrittenWithCEscapes)
{
#ifdef _WIN32
    // The case passes on Windows after saying so.
    std::cout << "skipped: Windows names hold no control characters and no backslash\n";
#else
    const EscapeRow& row = GetParam();
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    root.writeFile(row.file, row.file);
    RenameRequest request = Request(root.path(), "p");
    request.dryRun = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRenameCommand(request, out, err, false), ExitStatus::Done);
    // The new name is p0 with the file's own extension, so escapes before the last dot vanish and
    // those after it come along: a\tb.jpg gives p0.jpg, but a.j\tpg gives p0.j\tpg. No escape
    // contains a dot, so the last dot in the shown name is the same one as in the real name.
    const std::string renamedShown = "p0." + row.shown.substr(row.shown.rfind('.') + 1);
    EXPECT_EQ(out.str(), row.shown + "\t" + renamedShown + "\n");
    EXPECT_EQ(err.str(), "");

    // The undo's dry run writes its names the same way, or as they are for scripts.
    ASSERT_EQ(RunRenameCommand(Request(root.path(), "p"), out, err, false), ExitStatus::Done);
    // The same derivation from the raw name, for the output that carries no escapes.
    const std::string renamed = "p0." + row.file.substr(row.file.rfind('.') + 1);
    std::ostringstream undoLines;
    // The braces set dryRun first, then nullSeparated.
    EXPECT_EQ(RunUndoCommand(UndoRequest{true, false}, undoLines, err), ExitStatus::Done);
    // An undo's lines run from the present name to the old one, the other way round than those of
    // the rename.
    EXPECT_EQ(undoLines.str(), renamedShown + "\t" + row.shown + "\n");
    std::ostringstream undoPairs;
    EXPECT_EQ(RunUndoCommand(UndoRequest{true, true}, undoPairs, err), ExitStatus::Done);
    // Adding a char appends the NUL itself, which adding a string literal would not.
    EXPECT_EQ(undoPairs.str(), renamed + '\0' + row.file + '\0');
    EXPECT_EQ(err.str(), "");
    // With both flags off this is the real undo. The file returning under its exact old name shows
    // that the journal holds the raw bytes and not the escaped form that was printed.
    EXPECT_EQ(RunUndoCommand(UndoRequest{}, undoPairs, err), ExitStatus::Done);
    EXPECT_EQ(ReadPlainFiles(root.path()), Untouched({row.file}));
#endif
}

// Tab, line break and carriage return have letters; other control characters take three octal
// digits, so 0x1B is written \033 and 0x7F \177. The backslash is doubled, which keeps the output
// reversible. In the expected texts each pair of backslashes of the source is one on the output.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, DryRunEscapes,
    testing::Values(EscapeRow{"tab", "a\tb.jpg", "a\\tb.jpg"},
                    EscapeRow{"line_break", "a\nb.jpg", "a\\nb.jpg"},
                    EscapeRow{"carriage_return_and_escape", "a\r\x1b.jpg", "a\\r\\033.jpg"},
                    EscapeRow{"delete", "a\x7f.jpg", "a\\177.jpg"},
                    // else "a\\tb" would read as a tab
                    EscapeRow{"backslash", "a\\tb.jpg", "a\\\\tb.jpg"},
                    EscapeRow{"control_in_the_extension", "a.j\tpg", "a.j\\tpg"},
                    // bytes that are no UTF-8 stay as they are
                    EscapeRow{"undecoded_bytes_kept", "a\xff\tb.jpg", "a\xff\\tb.jpg"},
                    EscapeRow{"plain_name_unchanged", "a b.jpg", "a b.jpg"}),
    RowName());

// For scripts the pairs stay pairs: where the rename would stop is said on the error stream.
TEST(ConsoleRename, NullSeparatedDryRunTellsTheStopApart)
{
    // a.jpg should become p1.jpg, which exists. The file p1.jpg is itself in the batch and would
    // move on to p2.jpg, but only after a.jpg's turn, so it still holds the name when that is
    // needed.
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    for (const std::string name : {"a.jpg", "p1.jpg"}) {
        root.writeFile(name, name);
    }
    RenameRequest request = Request(root.path(), "p");
    request.start = "1";
    request.dryRun = true;
    request.nullSeparated = true;
    std::ostringstream out;
    std::ostringstream err;
    // The status tells that the forecast could be made, not that the rename would succeed.
    EXPECT_EQ(RunRenameCommand(request, out, err, false), ExitStatus::Done);
    using namespace std::string_literals;
    // The suffix s takes the length from the literal, so the embedded NULs count. A digit right
    // after \0 would be read as part of the escape; here a letter or the end follows each one. The
    // pair behind the stop is listed as well.
    EXPECT_EQ(out.str(), "a.jpg\0p1.jpg\0p1.jpg\0p2.jpg\0"s);
    EXPECT_EQ(err.str(), "numerant: the rename would stop at a.jpg: p1.jpg already exists\n");
}

// {date} writes the date taken, or the date modified of a file without one, on the local clock;
// the daily restart follows the numbering order across midnight; the undo gives back every name.
TEST(ConsoleRename, DateInTheNameRestartsEachDayAndIsUndone)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    // Each file with its date modified. a.jpg lies two seconds before midnight, so that the change
    // of day falls between neighbouring files.
    const std::pair<std::string, QDateTime> modified[] = {
        {"a.jpg", QDateTime(QDate(2024, 5, 1), QTime(23, 59, 58))},
        {"c.jpg", QDateTime(QDate(2024, 5, 2), QTime(10, 0, 0))},
        {"b.jpg", QDateTime(QDate(2024, 5, 3), QTime(8, 0, 0))}};
    for (const auto& [name, time] : modified) {
        root.writeFile(name, name);
    }
#if NUMERANT_HAS_EXIV2
    // taken just after midnight, long before it was last modified
    WriteImage(root / "b.jpg", Exiv2::ImageType::jpeg,
               {{"Exif.Photo.DateTimeOriginal", "2024:05:02 00:00:01"}});
#else
    std::cout << NoDateTakenReader << "\n";
#endif
    // A loop of its own, after the picture is written: writing into b.jpg would give it a new
    // modification time.
    for (const auto& [name, time] : modified) {
        QFile file(QString::fromStdString(root / name));
        // A file time can be set only on an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    // The empty prefix is accepted here, unlike in the table's row empty_prefix: this format does
    // not contain {prefix}.
    RenameRequest request = Request(root.path(), "");
    request.format = "{date}_{n}";
    request.restartDaily = true;
    request.start = "1";
    request.digits = "2";
    // The order matters to the restart, which begins a new count where the day changes along the
    // numbering.
    request.order = {NumberingOrder::DateTaken, false};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunRenameCommand(request, out, err, false), ExitStatus::Done) << err.str();
    const Files renamed = ReadPlainFiles(root.path());
#if NUMERANT_HAS_EXIV2
    // With the date taken, b.jpg belongs to 2 May at 00:00:01, ahead of c.jpg at 10:00 of the same
    // day: a.jpg gets number 01 of 1 May, b.jpg 01 and c.jpg 02 of 2 May.
    EXPECT_EQ(renamed.size(), 3U);
    EXPECT_EQ(renamed.at("2024-05-01_01.jpg"), "a.jpg");
    // Only its presence is checked, because b.jpg now holds a picture and no longer its own name.
    EXPECT_EQ(renamed.count("2024-05-02_01.jpg"), 1U);
    EXPECT_EQ(renamed.at("2024-05-02_02.jpg"), "c.jpg");
#else
    // Without a reader of dates taken b.jpg falls back to its date modified, 3 May, so that each
    // file has a day to itself and each number is 01.
    EXPECT_EQ(renamed, (Files{{"2024-05-01_01.jpg", "a.jpg"},
                              {"2024-05-02_01.jpg", "c.jpg"},
                              {"2024-05-03_01.jpg", "b.jpg"}}));
#endif
    std::ostringstream undoOut;
    std::ostringstream undoErr;
    // The empty braces are a default UndoRequest: a real undo, not a dry run.
    EXPECT_EQ(RunUndoCommand({}, undoOut, undoErr), ExitStatus::Done) << undoErr.str();
    EXPECT_EQ(ReadPlainFiles(root.path()).count("a.jpg"), 1U);
    EXPECT_EQ(ReadPlainFiles(root.path()).count("b.jpg"), 1U);
    EXPECT_EQ(ReadPlainFiles(root.path()).at("c.jpg"), "c.jpg");
}

// The dry run lists the files in the order asked for, and the rename numbers them so.
TEST(ConsoleRename, NumbersInTheOrderAsked)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    // Modified in this order: p10 and p9 at the same second, then p2, then p1.
    const std::pair<std::string, int> files[] = {{"p1", 4}, {"p10", 1}, {"p2", 3}, {"p9", 1}};
    for (const auto& [name, second] : files) {
        // The content leaves the extension out, so the last check below compares with "p10" and
        // not "p10.jpg".
        root.writeFile(name + ".jpg", name);
        QFile file(QString::fromStdString(root / (name + ".jpg")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'717'200'000 + second),
                                     QFileDevice::FileModificationTime));
    }
    struct Case {
        NumberingOrder order;
        bool reverse;
        // Names without extension in the order expected; the position in the list is the number
        // the file gets.
        std::vector<std::string> numbered;
    };
    // By name, p10 comes before p2 because the character 1 sorts before 2, while the natural order
    // compares 10 with 2 as numbers. Reversing by date turns the dates around but not the files of
    // equal date: p10 stays ahead of p9 in both directions.
    const Case cases[] = {
        {NumberingOrder::Name, false, {"p1", "p10", "p2", "p9"}},
        {NumberingOrder::Name, true, {"p9", "p2", "p10", "p1"}},
        {NumberingOrder::NaturalName, false, {"p1", "p2", "p9", "p10"}},
        {NumberingOrder::DateModified, false, {"p10", "p9", "p2", "p1"}},
        // Files without a date taken by their date modified.
        {NumberingOrder::DateTaken, false, {"p10", "p9", "p2", "p1"}},
        // p10 and p9 keep the listing's order, reversed or not.
        {NumberingOrder::DateTaken, true, {"p1", "p2", "p10", "p9"}},
        {NumberingOrder::DateModified, true, {"p1", "p2", "p10", "p9"}},
    };
    for (const Case& each : cases) {
        RenameRequest request = Request(root.path(), "n");
        request.order = {each.order, each.reverse};
        // Dry runs leave the files alone, so that all the cases can share one directory.
        request.dryRun = true;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunRenameCommand(request, out, err, false), ExitStatus::Done);
        std::string expected;
        for (std::size_t at = 0; at < each.numbered.size(); ++at) {
            // Four files need one digit place, so the position can be written without filling up:
            // the first line of the first case is "p1.jpg", a tab and "n0.jpg".
            expected += each.numbered[at] + ".jpg\tn" + std::to_string(at) + ".jpg\n";
        }
        EXPECT_EQ(out.str(), expected);
        EXPECT_EQ(err.str(), "");
    }
    // A photo taken before every file was modified comes first by date taken.
#if !NUMERANT_HAS_EXIV2
    std::cout << NoDateTakenReader << "\n";
#else
    // The file itself is written just now, so by its date modified it would come last. Standing
    // first proves that the date from the picture was used.
    WriteImage(root / "p3.jpg", Exiv2::ImageType::jpeg,
               {{"Exif.Photo.DateTimeOriginal", "2001:01:01 00:00:00"}});
    RenameRequest taken = Request(root.path(), "n");
    taken.order = {NumberingOrder::DateTaken, false};
    taken.dryRun = true;
    std::ostringstream takenOut;
    std::ostringstream takenErr;
    EXPECT_EQ(RunRenameCommand(taken, takenOut, takenErr, false), ExitStatus::Done);
    // Only the first line is compared; the order of the others was settled by the cases above.
    EXPECT_EQ(takenOut.str().substr(0, takenOut.str().find('\n')), "p3.jpg\tn0.jpg");
    // Removed again, because the rename below expects the four original files only, with or
    // without the reader of dates taken.
    ASSERT_EQ(std::remove((root / "p3.jpg").c_str()), 0);
#endif

    // The real rename in the order that no case above covered, natural and reversed: p10, p9, p2,
    // p1 become n0 to n3.
    RenameRequest request = Request(root.path(), "n");
    request.order = {NumberingOrder::NaturalName, true};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRenameCommand(request, out, err, false), ExitStatus::Done);
    EXPECT_EQ(ReadPlainFiles(root.path()),
              (Files{{"n0.jpg", "p10"}, {"n1.jpg", "p9"}, {"n2.jpg", "p2"}, {"n3.jpg", "p1"}}));
}

TEST(ConsoleRename, ProgressIsOneLineRewrittenInPlace)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    for (const std::string& name : ElevenFiles) {
        root.writeFile(name, name);
    }
    RenameRequest request = Request(root.path(), "p");
    // Eleven files do not fit into the default single digit place.
    request.digits = "2";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRenameCommand(request, out, err, true), ExitStatus::Done);
    // The last occurrence has to begin exactly its own length before the end, which says that the
    // stream ends with this text.
    EXPECT_EQ(err.str().rfind("\rnumerant: renaming 100%\n"),
              err.str().size() - std::string("\rnumerant: renaming 100%\n").size());
    // The first line break is also the last character: whatever was drawn before went back to the
    // line's start with a carriage return instead of beginning a new line.
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
}

TEST(ConsoleRename, DryRunMarksWhereTheRenameWouldStop)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    const std::vector<std::string> names = {"a.jpg", "b.jpg", "c.jpg", "p3.jpg"};
    for (const std::string& name : names) {
        root.writeFile(name, name);
    }
    RenameRequest request = Request(root.path(), "p");
    // Numbering from 1 makes c.jpg the third file, whose target p3.jpg is taken. Its holder is the
    // fourth file and would move away too late.
    request.start = "1";
    request.dryRun = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRenameCommand(request, out, err, false), ExitStatus::Done);
    // The third column appears from the stopping file on: the reason at the stop itself, "not
    // reached" for what follows. The first two lines stay plain pairs.
    EXPECT_EQ(out.str(), "a.jpg\tp1.jpg\n"
                         "b.jpg\tp2.jpg\n"
                         "c.jpg\tp3.jpg\tstops here: p3.jpg already exists\n"
                         "p3.jpg\tp4.jpg\tnot reached\n");
    EXPECT_EQ(ReadPlainFiles(root.path()), Untouched(names));
}

TEST(ConsoleRename, DryRunOfARenumberingMarksOnlyFilesOutsideIt)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    const std::vector<std::string> names = {"a.jpg", "a.xmp", "p1.jpg", "p2.xmp", "unlisted.txt"};
    for (const std::string& name : names) {
        root.writeFile(name, name);
    }
    RenameRequest request = Request(root.path(), "p");
    request.start = "1";
    request.extensions = std::vector<std::string>{"jpg", "xmp"};
    // a.jpg and a.xmp share the stem a and so the number 1; p1.jpg gets 2 and p2.xmp gets 3.
    request.sets = true;
    request.renumber = true;
    request.dryRun = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRenameCommand(request, out, err, false), ExitStatus::Done);
    // The name p1.jpg is in use, but by a file of the same batch that gives it up, so the first
    // line carries no mark. unlisted.txt is left out by its extension and has no line.
    EXPECT_EQ(out.str(), "a.jpg\tp1.jpg\n"
                         "a.xmp\tp1.xmp\n"
                         "p1.jpg\tp2.jpg\n"
                         "p2.xmp\tp3.xmp\n");
    EXPECT_EQ(ReadPlainFiles(root.path()), Untouched(names));
}

// the reader held the current directory unread, and the command said nothing was eligible
TEST(ConsoleRename, RenamesTheCurrentDirectory)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    root.writeFile("a.jpg", "a.jpg");
    // The working directory belongs to the whole process. It is put back before the checks, so
    // that later tests and the removal of the scratch directory do not depend on it.
    const std::filesystem::path start = std::filesystem::current_path();
    std::filesystem::current_path(root.path());
    std::ostringstream out;
    std::ostringstream err;
    // Kept in a variable, so that the working directory is restored before anything is judged.
    const int status = RunRenameCommand(Request(".", "p"), out, err, false);
    std::filesystem::current_path(start);
    EXPECT_EQ(status, ExitStatus::Done);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(ReadPlainFiles(root.path()), (Files{{"p0.jpg", "a.jpg"}}));
}

// A stream whose every write fails, as on a closed or full output or a broken pipe.
class FailingOutput : public std::streambuf {
protected:
    // Single characters arrive here, since the buffer has no room of its own; eof reports that the
    // character was not taken.
    int overflow(int) override { return traits_type::eof(); }
    // Whole strings arrive here. Taking 0 characters of those offered makes the stream go into its
    // failed state.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// the dry run's lines were lost and the command still said it was done
TEST(ConsoleRename, DryRunWhoseLinesCannotBeWrittenFails)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    root.writeFile("a.jpg", "a.jpg");
    RenameRequest request = Request(root.path(), "p");
    request.dryRun = true;
    FailingOutput lost;
    std::ostream out(&lost);
    std::ostringstream err;
    EXPECT_EQ(RunRenameCommand(request, out, err, false), ExitStatus::OperationFailed);
    EXPECT_EQ(err.str(), "numerant: write error\n");

    std::ostringstream renamed;
    // Makes a batch for the undo's half of the test; without one the undo would fail for having
    // nothing to undo.
    ASSERT_EQ(RunRenameCommand(Request(root.path(), "p"), renamed, err, false), ExitStatus::Done);
    // Drops the first message, so that the comparison below sees the undo's message alone.
    err.str("");
    // A new stream over the same buffer, because the first one is already in its failed state.
    std::ostream undoOut(&lost);
    EXPECT_EQ(RunUndoCommand(UndoRequest{true}, undoOut, err), ExitStatus::OperationFailed);
    EXPECT_EQ(err.str(), "numerant: write error\n");
    // The undo that failed was a dry run, so the renamed file keeps its new name.
    EXPECT_EQ(ReadPlainFiles(root.path()), (Files{{"p0.jpg", "a.jpg"}}));
}

// A folder in which memory runs out at the first move.
class ExhaustedFolder : public ListedFolder {
public:
    // The single place where a batch touches the disk. An exception thrown here leaves from the
    // middle of the command, which has to turn it into a message and a status.
    int RenameOnDisk(const std::string&, const std::string&) override { throw std::bad_alloc(); }
};

// the rename was aborted by the uncaught exception, with status 134
TEST(ConsoleRename, RunningOutOfMemoryIsAFailureWithAMessage)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    root.writeFile("a.jpg", "a.jpg");
    ExhaustedFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    // This overload takes the folder from the caller, which lets a test replace the moves on disk;
    // the other one needs no folder.
    EXPECT_EQ(RunRenameCommand(Request(root.path(), "p"), folder, out, err, false),
              ExitStatus::OperationFailed);
    EXPECT_EQ(err.str(), "numerant: out of memory\n");
    EXPECT_EQ(ReadPlainFiles(root.path()), Untouched({"a.jpg"}));
}

// A folder whose process gets signal during its second move, as from Ctrl+C in the terminal or
// a system shutting down.
class SignalledFolder : public ListedFolder {
public:
    explicit SignalledFolder(int signal) : signal_(signal) {}
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        // The move is made before the signal is raised, so at the moment of the signal it already
        // counts and has to be in the journal.
        const int code = ListedFolder::RenameOnDisk(sourceName, targetName);
        if (++moves_ == 2) {
            // raise returns only after the handler has run, so the signal arrives at the same
            // point in every run, without a second thread or any timing.
            std::raise(signal_);
        }
        return code;
    }

private:
    int signal_;
    // Counts attempts, starting at 0, so the signal comes once, with the second call.
    int moves_ = 0;
};

// the signal ended the process between two moves, with no record of the moves made
TEST(ConsoleRename, SignalStopsTheRenameAfterTheCurrentMove)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        ScratchDirectory root;
        ASSERT_TRUE(root.isValid());
        for (const std::string name : {"a.jpg", "b.jpg", "c.jpg"}) {
            root.writeFile(name, name);
        }
        SignalledFolder folder(signal);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunRenameCommand(Request(root.path(), "p"), folder, out, err, false),
                  ExitStatus::OperationFailed);
        // Two of the three files moved: the move during which the signal came is finished and
        // counted, and c.jpg is never begun.
        EXPECT_EQ(err.str(), "numerant: stopped: 2 files renamed\n");
        EXPECT_EQ(ReadPlainFiles(root.path()),
                  (Files{{"p0.jpg", "a.jpg"}, {"p1.jpg", "b.jpg"}, {"c.jpg", "c.jpg"}}));
        // The handlers before the command are back.
        EXPECT_EQ(std::signal(signal, SIG_DFL), SIG_DFL);
        // Works only if the moves before the stop were recorded.
        EXPECT_EQ(RunUndoCommand(UndoRequest{false}, out, err), ExitStatus::Done);
        EXPECT_EQ(ReadPlainFiles(root.path()), Untouched({"a.jpg", "b.jpg", "c.jpg"}));
    }
}

// a renumbering ignored the signal without a word
TEST(ConsoleRename, SignalDuringARenumberingIsAnsweredAndTheBatchFinishes)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        ScratchDirectory root;
        ASSERT_TRUE(root.isValid());
        for (const std::string name : {"DSC_0040.JPG", "p1.JPG", "p2.JPG"}) {
            root.writeFile(name, name);
        }
        // The signal comes with the second move on disk. A renumbering goes by way of temporary
        // names, so stopping in between could leave files under names that nobody chose.
        SignalledFolder folder(signal);
        RenameRequest request = Request(root.path(), "p");
        request.start = "1";
        request.renumber = true;
        std::ostringstream out;
        std::ostringstream err;
        // The status is Done and not OperationFailed, because the signal is answered with a
        // message but does not shorten the batch.
        EXPECT_EQ(RunRenameCommand(request, folder, out, err, false), ExitStatus::Done);
        EXPECT_EQ(err.str(), "numerant: renumbering cannot stop halfway; it will finish\n");
        EXPECT_EQ(ReadPlainFiles(root.path()),
                  (Files{{"p1.JPG", "DSC_0040.JPG"}, {"p2.JPG", "p1.JPG"}, {"p3.JPG", "p2.JPG"}}));
        EXPECT_EQ(RunUndoCommand(UndoRequest{false}, out, err), ExitStatus::Done);
    }
}

// it said only "File not found"
TEST(ConsoleUndo, FolderMovedSinceTheRenameIsNamed)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    // A folder inside the scratch directory, so that it can be moved while the directory that gets
    // cleaned up stays where it is.
    const std::string work = root / "work";
    ASSERT_TRUE(std::filesystem::create_directory(work));
    root.writeFile("work/a.jpg", "a.jpg");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunRenameCommand(Request(work, "p"), out, err, false), ExitStatus::Done);
    // The rename leaves the process in its folder, which Windows would not let move.
    std::filesystem::current_path(root.path());
    // The move is made behind the program's back with the C library's rename, so the journal still
    // names the old place.
    ASSERT_EQ(::rename(work.c_str(), (root.path() + "/moved").c_str()), 0);
    // The undo looks in the folder that the journal recorded and does not search for where it
    // went.
    EXPECT_EQ(RunUndoCommand(UndoRequest{false}, out, err), ExitStatus::OperationFailed);
    EXPECT_EQ(err.str(), "numerant: " + work + ": File not found\n");
}

// The console's undo reads the same journals as the window's; its dry run names the moves back
// and makes none, and leaves the batch to be undone for real.
TEST(ConsoleUndo, ReversesTheLastRenameOnce)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    root.writeFile("a.jpg", "a.jpg");
    const std::string odd = "b" + Odd + ".jpg";
    root.writeFile(odd, odd);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunRenameCommand(Request(root.path(), "p"), out, err, false), ExitStatus::Done);
    const Files renamed = {{"p0.jpg", "a.jpg"}, {"p1.jpg", odd}};
    ASSERT_EQ(ReadPlainFiles(root.path()), renamed);

    EXPECT_EQ(RunUndoCommand(UndoRequest{true}, out, err), ExitStatus::Done);
    // Last move first: p1.jpg is listed before p0.jpg. Undoing backwards matters once a later move
    // took a name that an earlier one had freed.
    EXPECT_EQ(out.str(), "p1.jpg\t" + odd + "\np0.jpg\ta.jpg\n");
    EXPECT_EQ(ReadPlainFiles(root.path()), renamed);

    // Still finds the batch, so the dry run before it has not used it up.
    EXPECT_EQ(RunUndoCommand(UndoRequest{false}, out, err), ExitStatus::Done);
    EXPECT_EQ(ReadPlainFiles(root.path()), Untouched({"a.jpg", odd}));
    EXPECT_EQ(err.str(), "");

    // The undo above consumed the batch; undoing again is a failure and does not rename the files
    // anew.
    EXPECT_EQ(RunUndoCommand(UndoRequest{false}, out, err), ExitStatus::OperationFailed);
    EXPECT_NE(err.str().find("There is no rename to undo"), std::string::npos) << err.str();
}

struct ForecastRow {
    std::string name;
    std::vector<std::string> files;
    // Its directory stays empty in the table and is filled in by the test, once the scratch
    // directory exists.
    RenameRequest request;

    friend void PrintTo(const ForecastRow& row, std::ostream* os) { *os << row.name; }
};

class UndoForecastTest : public testing::TestWithParam<ForecastRow> {};

// The undo's dry run forecast failures that the undo did not have: after a renumbering it saw only
// the moves to temporary names, and after a rename whose new names reuse names the same batch
// freed, it found those names taken.
TEST_P(UndoForecastTest, ForecastsWhatTheUndoDoes)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    for (const std::string& name : GetParam().files) {
        root.writeFile(name, name);
    }
    const Files before = ReadPlainFiles(root.path());
    RenameRequest request = GetParam().request;
    request.directory = root.path();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunRenameCommand(request, out, err, false), ExitStatus::Done) << err.str();
    const Files renamed = ReadPlainFiles(root.path());
    // If the rename changed nothing, the comparisons below would hold without proving anything.
    ASSERT_NE(renamed, before);

    std::ostringstream forecast;
    std::ostringstream forecastErr;
    // The forecast has to run before the real undo, which uses up the batch.
    const int forecastStatus = RunUndoCommand(UndoRequest{true}, forecast, forecastErr);
    // The forecast itself moved nothing.
    EXPECT_EQ(ReadPlainFiles(root.path()), renamed);
    std::ostringstream undoOut;
    std::ostringstream undoErr;
    // The real undo runs within this comparison; its status has to equal the one forecast.
    EXPECT_EQ(forecastStatus, RunUndoCommand(UndoRequest{false}, undoOut, undoErr));
    EXPECT_EQ(forecastStatus, ExitStatus::Done);
    EXPECT_EQ(forecastErr.str(), undoErr.str());
    EXPECT_EQ(ReadPlainFiles(root.path()), before);
    // The forecast's moves, made one by one on the renamed files, end where the undo ended.
    Files files = renamed;
    // Replays the printed pairs on a map of names and contents, which stands in for the directory.
    std::istringstream lines(forecast.str());
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string from = line.substr(0, tab);
        const std::string to = line.substr(tab + 1);
        ASSERT_TRUE(files.contains(from) || from.starts_with(".numerant-")) << line;
        // The target has to be free at this very step, as it would have to be on disk. This is
        // what catches moves forecast in the wrong order.
        ASSERT_FALSE(files.contains(to)) << line;
        // The target is known to be missing from the map, so it differs from the source, and
        // erasing the source cannot remove the entry just made.
        files[to] = files[from];
        files.erase(from);
    }
    EXPECT_EQ(files, before);
}

// Shifts the files of its row by one, p1.JPG to p2.JPG and p2.JPG to p3.JPG, so old and new names
// overlap and temporary names are needed.
RenameRequest Renumbering()
{
    RenameRequest request = Request({}, "p");
    request.start = "1";
    request.renumber = true;
    return request;
}

// By name the row's files are f1, f10, f2 and so on to f9. Numbered from 01, f10.jpg becomes
// f02.jpg, which frees f10.jpg for f9.jpg, the tenth file. Backwards the same holds: f10.jpg has
// to return to f9.jpg before f02.jpg can become f10.jpg. A forecast that looked only at the
// directory as it stands would find f10.jpg taken.
RenameRequest TwoDigits()
{
    RenameRequest request = Request({}, "f");
    request.start = "1";
    request.digits = "2";
    return request;
}

INSTANTIATE_TEST_SUITE_P(
    ConsoleUndo, UndoForecastTest,
    testing::Values(ForecastRow{"Renumbering", {"DSC_0040.JPG", "p1.JPG", "p2.JPG"}, Renumbering()},
                    ForecastRow{"NamesFreedWithinTheBatch",
                                {"f1.jpg", "f2.jpg", "f3.jpg", "f4.jpg", "f5.jpg", "f6.jpg",
                                 "f7.jpg", "f8.jpg", "f9.jpg", "f10.jpg"},
                                TwoDigits()}),
    RowName());

// a forecast with a failure in it says what the undo would do, and fails as the undo does
TEST(ConsoleUndo, ForecastOfAFailureIsWordedAsOne)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    root.writeFile("a.jpg", "a.jpg");
    root.writeFile("b.jpg", "b.jpg");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunRenameCommand(Request(root.path(), "p"), out, err, false), ExitStatus::Done);
    // A new file takes a.jpg, the old name of p0.jpg, so that one cannot go back, while p1.jpg
    // still can become b.jpg.
    root.writeFile("a.jpg", "new");
    std::ostringstream forecast;
    // Unlike the rename's dry run, which reports a stop and still ends with Done, the undo's dry
    // run returns the status that the undo itself would have.
    EXPECT_EQ(RunUndoCommand(UndoRequest{true}, out, forecast), ExitStatus::OperationFailed);
    // The system's own words for the error follow.
    const std::string forecastSaid = "numerant: 1 file would get its old name back.\n\nThese "
                                     "files would not get their old names back and would be left "
                                     "as they are:\np0.jpg (was a.jpg): I/O error 183";
    // Compares the beginning only, as long as the expected text, and leaves out the system's
    // wording after the error number.
    EXPECT_EQ(forecast.str().substr(0, forecastSaid.size()), forecastSaid);
    std::ostringstream undone;
    // The undo goes on past the file that fails: p1.jpg gets its name back, and the message counts
    // one success beside the failure.
    EXPECT_EQ(RunUndoCommand(UndoRequest{false}, out, undone), ExitStatus::OperationFailed);
    const std::string undoneSaid = "numerant: 1 file got its old name back.\n\nThese files could "
                                   "not get their old names back and were left as they are:\n"
                                   "p0.jpg (was a.jpg): I/O error 183";
    EXPECT_EQ(undone.str().substr(0, undoneSaid.size()), undoneSaid);
}

// --- the program itself, with no display -----------------------------------------------------

struct ProgramRun {
    // The program's exit code, or -1 when the pipe could not be opened.
    int status;
    // What the program wrote to the one stream that was read.
    std::string out;
};

// Everything the program writes to the pipe until it ends.
std::string ReadToEnd(FILE* pipe)
{
    std::string out;
    char buffer[4096];
    // fread returns 0 at the end of the pipe, or on an error. Only the bytes received are
    // appended, by count, so NULs survive. The callers read to the end before closing the pipe,
    // since a program with much to say would otherwise wait for a reader.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, got);
    }
    return out;
}

#ifdef _WIN32
// An argument for the command interpreter.
std::string Quoted(const std::string& argument)
{
    // Nothing inside is escaped, so the argument must not contain a double quote itself.
    return '"' + argument + '"';
}

// Runs the built program through the command interpreter, which waits for it although it is a
// program of the graphical subsystem, since its output goes to a pipe.
ProgramRun RunProgram(const std::string& arguments)
{
    std::string program = NUMERANT_PROGRAM;
    std::replace(program.begin(), program.end(), '/', '\\');
    // Wide, so that names beyond the ANSI code page reach the program as they are spelled.
    const std::wstring command =
        WideFromUtf8("\"" + Quoted(program) + " " + arguments + " 2>NUL\"").value();
    FILE* pipe = ::_wpopen(command.c_str(), L"rb");
    if (pipe == nullptr) {
        return {-1, {}};
    }
    std::string out = ReadToEnd(pipe);
    // Windows ends the lines of a program's text output with CR LF.
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    return {::_pclose(pipe), out};
}
#else
std::string Quoted(const std::string& argument)
{
    // Between single quotes the shell leaves every character alone, raw bytes included; the
    // argument itself must not contain a single quote.
    return "'" + argument + "'";
}

// Which of the program's streams a run reads.
enum class Read { Output, Errors };

// Runs the built program through the shell with no display of any kind, in English unless
// language names another.
ProgramRun RunProgram(const std::string& arguments, Read read = Read::Output,
                      const std::string& language = "")
{
    // The display variables are taken out of the environment, so the result is the same on a
    // desktop as on a machine without one. LC_ALL is fixed, and LANGUAGE alone chooses the
    // language, empty for English. The redirections depend on their order: "2>&1 >/dev/null" first
    // joins the errors to the pipe and then discards the normal output, while the other way round
    // both would be lost. The arguments come before the redirections and may bring one of their
    // own.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C "
                                "LANGUAGE=" +
                                language + " '" NUMERANT_PROGRAM "' " + arguments +
                                (read == Read::Output ? " 2>/dev/null" : " 2>&1 >/dev/null");
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, {}};
    }
    std::string out = ReadToEnd(pipe);
    const int status = ::pclose(pipe);
    // pclose returns a wait status from which the exit code has to be extracted. An end other than
    // by exit gives -1, which no exit code from 0 to 255 equals.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
#endif

TEST(Program, AnswersWithoutADisplay)
{
    const ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Numerant 1.01\n");

    const ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    // HelpText() is called in this process, so both sides have to speak English: here through the
    // installed texts, in the child through the empty LANGUAGE.
    EXPECT_EQ(help.out, HelpText());
#ifdef _WIN32
    EXPECT_EQ(RunProgram("/?").out, HelpText());
#endif

    EXPECT_EQ(RunProgram("--bogus").status, ExitStatus::Refused);
    // A path beside the program that is not there stands in for a missing directory.
    EXPECT_EQ(RunProgram("rename --prefix p " + Quoted(NUMERANT_PROGRAM "-missing")).status,
              ExitStatus::Refused);
    // The child inherits the state directory that ScratchStateHome set, so it reads the journals
    // of these tests and not the user's. Having nothing to undo is OperationFailed and not
    // Refused, since the command line itself was in order.
    EXPECT_EQ(RunProgram("undo").status, ExitStatus::OperationFailed);

    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    root.writeFile("a.jpg", "a");
    const ProgramRun dryRun = RunProgram("rename --prefix p --dry-run " + Quoted(root.path()));
    EXPECT_EQ(dryRun.status, 0);
    EXPECT_EQ(dryRun.out, "a.jpg\tp0.jpg\n");
#ifdef _WIN32
    std::cout << "skipped: a full output (Windows has no device that is always full)\n";
#else
    // a full output: the dry run's lines are lost
    EXPECT_EQ(
        RunProgram("rename --prefix p --dry-run " + Quoted(root.path()) + " >/dev/full").status,
        ExitStatus::OperationFailed);
#endif
    // The dry runs before this left a.jpg in place, so the real rename still finds it.
    EXPECT_EQ(RunProgram("rename --prefix p " + Quoted(root.path())).status, 0);
    EXPECT_EQ(ReadPlainFiles(root.path()), (Files{{"p0.jpg", "a"}}));
}

// The user's language: the help, a refusal and a console host's message in German, the help's
// lines still of at most 80 characters, and a name in a message as it was given.
TEST(Program, SpeaksTheUsersLanguage)
{
#ifdef _WIN32
    std::cout << "skipped: Windows takes the user's languages from its settings, which a test "
                 "cannot set for one child\n";
#else
    const ProgramRun help = RunProgram("--help", Read::Output, "de");
    EXPECT_EQ(help.status, 0);
    // 23 is the length of the expected first line, its line break included.
    EXPECT_EQ(help.out.substr(0, 23), "Aufruf: numerant [DIR]\n");
    for (const char* line :
         {"  -h, --help      Diese Hilfe zeigen und beenden.\n", "\nTasten im Fenster:\n",
          "  Ctrl+Z            das letzte Umbenennen rückgängig machen\n"}) {
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }

    // The odd byte is no UTF-8, while the sentence around it is translated text; the byte still
    // has to reach the error stream unconverted.
    const ProgramRun refused = RunProgram("undo " + Quoted("x" + Odd), Read::Errors, "de");
    EXPECT_EQ(refused.status, ExitStatus::Refused);
    EXPECT_EQ(refused.out, "numerant: undo nimmt keine Argumente: 'x" + Odd +
                               "'.\n'numerant --help' zeigt die Hilfe.\n");
    const std::string missing = NUMERANT_PROGRAM "-missing";
    const ProgramRun unknown =
        RunProgram("rename --prefix p " + Quoted(missing), Read::Errors, "de");
    EXPECT_EQ(unknown.status, ExitStatus::Refused);
    EXPECT_EQ(unknown.out, "numerant: " + missing + ": Ordner nicht vorhanden\n");

    // The items of a list within a sentence are joined as the language joins them.
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    root.writeFile("a.JPG", "a");
    root.writeFile("b.Jpg", "b");
    // Neither file has exactly the extension jpg, so nothing is renamed, the status is 0, and the
    // message lists the spellings found, one file each.
    const ProgramRun spellings =
        RunProgram("rename --prefix p --ext jpg " + Quoted(root.path()), Read::Errors, "ja");
    EXPECT_EQ(spellings.status, 0);
    EXPECT_NE(spellings.out.find("1 \u500b\u304c JPG\u30011 \u500b\u304c Jpg"), std::string::npos)
        << spellings.out;

    // A language written right to left: the console has no direction to follow.
    const ProgramRun arabic = RunProgram("--help", Read::Output, "ar");
    EXPECT_EQ(arabic.status, 0);
    EXPECT_NE(arabic.out.find("--help"), std::string::npos);
#endif
}

// The help in each language fits a terminal of 80 columns, where a Chinese or Japanese character
// takes two, and every description keeps to its column, also where it wraps.
class HelpLayout : public testing::TestWithParam<std::string> {};

// Walks through the help line by line and remembers the column at which the last option's text
// began; deeper lines are continuations and have to start in that same column.
TEST_P(HelpLayout, FitsTheTerminalInItsColumns)
{
#ifdef _WIN32
    std::cout << "skipped: Windows takes the user's languages from its settings, which a test "
                 "cannot set for one child\n";
#else
    const ProgramRun help = RunProgram("--help", Read::Output, GetParam());
    ASSERT_EQ(help.status, 0);
    // If a translation were missing, the English text would appear and pass the layout checks, so
    // its first word must not occur.
    ASSERT_EQ(help.out.find("Usage:"), std::string::npos) << "not translated";
    std::istringstream lines(help.out);
    std::string line;
    // The synopsis, up to the first empty line, is indented as a synopsis is.
    while (std::getline(lines, line) && !line.empty()) {
    }
    qsizetype textColumn = -1; // none: the line before was no option's
    int wrapped = 0;
    while (std::getline(lines, line)) {
        const QString text = QString::fromStdString(line);
        // Counts columns and not characters, since a line of 50 double-width characters would
        // already take 100 columns.
        EXPECT_LE(TerminalColumns(text), 80) << line;
        EXPECT_FALSE(text.endsWith(' ')) << line;
        qsizetype indent = 0;
        while (indent < text.size() && text.at(indent) == ' ') {
            ++indent;
        }
        // Two spaces of indentation mark an option or a key; more mark a wrapped description,
        // fewer a heading or an empty line.
        if (indent == 2) {
            // "  --name VALUE  text": the text starts after the first run of two spaces.
            const qsizetype gap = text.indexOf("  ", indent);
            ASSERT_GT(gap, 0) << line;
            qsizetype start = gap;
            while (text.at(start) == ' ') {
                ++start;
            }
            // Measured over everything before the text, because a translated value name may
            // contain characters two columns wide, and counting characters would put the column
            // too far left.
            textColumn = TerminalColumns(text.first(start));
        } else if (indent > 2) {
            // Leading spaces take one column each, so their number can be compared directly. After
            // a line that is no option's, textColumn is -1, and any deeper line fails.
            EXPECT_EQ(indent, textColumn) << line;
            ++wrapped;
        } else {
            textColumn = -1;
        }
    }
    // Without a wrapped line the comparison of columns would never have run, and the test would
    // pass without having checked it.
    EXPECT_GT(wrapped, 0) << "no description wrapped";
#endif
}

// The codes go into LANGUAGE as they stand; a language added to the program is checked once it is
// listed here.
INSTANTIATE_TEST_SUITE_P(Languages, HelpLayout,
                         testing::Values("ar", "de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR",
                                         "ru", "zh_CN"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

// Folders beyond ASCII, as Explorer hands them over: their names went through the ANSI code page
// on Windows and named no folder ("File not found")
TEST(Program, RenamesInFoldersNamedBeyondAscii)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    // A hex escape takes in every hex digit that follows, so each one here is followed by another
    // escape, a space, the end or a letter beyond f.
    for (const std::string folder : {"\xE5\xA4\x8F \xC3\xA9t\xC3\xA9", "No\xC3\xABl"}) {
        root.makeDirectory(folder);
        root.writeFile(folder + "/a.jpg", "a");
        const std::string path = root / folder;
        const ProgramRun dryRun = RunProgram("rename --prefix p --dry-run " + Quoted(path));
        EXPECT_EQ(dryRun.status, 0) << folder;
        EXPECT_EQ(dryRun.out, "a.jpg\tp0.jpg\n") << folder;
        // The dry run alone would not do: it reads the folder, while this run also has to move a
        // file in it.
        EXPECT_EQ(RunProgram("rename --prefix p " + Quoted(path)).status, 0) << folder;
        EXPECT_EQ(ReadPlainFiles(path), (Files{{"p0.jpg", "a"}})) << folder;
    }
}

// A folder deeper than the 260 characters of a plain Windows path: renamed and undone by the
// program through the long forms of its paths.
TEST(Program, RenamesAndUndoesInAFolderDeeperThanAPlainPathReaches)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    std::string deep;
    // Each turn adds a folder of 40 characters and a separator until the whole path has at least
    // 300. A single name stays far below the 255 allowed for one, so only the path's total length
    // is put to the test.
    while (root.path().size() + deep.size() < 300) {
        deep += (deep.empty() ? "" : "/") + std::string(40, 'd');
    }
    root.makeDirectory(deep);
    root.writeFile(deep + "/a.jpg", "a");
    const std::string path = root / deep;
    // Makes sure that the path really exceeds the limit, whatever the length of the scratch
    // directory's own path.
    ASSERT_GT(path.size(), 260U);

    EXPECT_EQ(RunProgram("rename --prefix p " + Quoted(path)).status, 0);
    EXPECT_EQ(ReadPlainFiles(path), (Files{{"p0.jpg", "a"}}));
    // A separate process, so the folder's long path has to come back from the journal on disk.
    EXPECT_EQ(RunProgram("undo").status, 0);
    EXPECT_EQ(ReadPlainFiles(path), (Files{{"a.jpg", "a"}}));
}

#ifdef _WIN32
// The program's manifest, as Windows reads it from its resources: long paths, the systems it
// knows, and the scale of each monitor.
TEST(Program, ManifestDeclaresLongPathsSystemsAndScaling)
{
    std::string program = NUMERANT_PROGRAM;
    std::replace(program.begin(), program.end(), '/', '\\');
    // Loaded as data: the program's code does not run, and only its resources are read.
    const HMODULE module =
        LoadLibraryExW(WideFromUtf8(program).value().c_str(), nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    // Type 24 is RT_MANIFEST, and 1 is the ID under which an executable carries its manifest.
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr);
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    // The size is given explicitly because a resource has no closing NUL. The string is a copy,
    // which has to be made before FreeLibrary, since the bytes belong to the loaded module.
    const std::string manifest(bytes, SizeofResource(module, found));
    FreeLibrary(module);
    for (const char* entry :
         {"<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<",
          "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
          ">PerMonitorV2</dpiAwareness>", "level=\"asInvoker\""}) {
        EXPECT_NE(manifest.find(entry), std::string::npos) << entry;
    }
    if (RunningUnderWine()) {
        std::cout << "skipped: Wine has no 260-character limit on plain paths to lift, so what "
                     "longPathAware changes is not seen here\n";
    }
}
#endif

// Every batch of these suites writes its journal into a directory of its own, never the user's.
class ScratchStateHome : public testing::Environment {
public:
    // Sets the variable for the whole process before the first test. Commands called directly and
    // programs started as children both find their journals through it, so a rename by one can be
    // undone by the other.
    void SetUp() override
    {
#ifdef _WIN32
        ::_putenv_s("LOCALAPPDATA", stateHome_.path().c_str());
#else
        ::setenv("XDG_STATE_HOME", stateHome_.path().c_str(), 1);
#endif
    }

private:
    // A member, so that the directory lasts until googletest deletes the environment after the
    // last test.
    ScratchDirectory stateHome_;
};

// Although it stands at the end of the file, the registration happens before main, and googletest
// sets up all environments before the first test.
const testing::Environment* const StateHome =
    testing::AddGlobalTestEnvironment(new ScratchStateHome);

} // namespace
