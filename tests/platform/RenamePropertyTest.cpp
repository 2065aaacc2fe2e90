#include "engine/BatchRename.h"
#include "engine/Errors.h"
#include "engine/ExtensionFilter.h"
#include "platform/SystemRules.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RenameTestSupport.h"

// Random small directories, renamed by preview and rename with the real mover; whatever the
// names, the batch never replaces a file, never loses one, and stops exactly where a target
// is taken.

namespace {

using Files = std::map<std::string, std::string>;

constexpr int kCases = 3000;
constexpr std::uint32_t kSeed = 20240611;

// The one random source; picks use the raw output, which the standard fixes for every
// platform, so that a failing case number means the same case everywhere.
class Dice {
public:
    std::uint32_t below(std::uint32_t bound) { return engine_() % bound; }
    bool chance(std::uint32_t oneIn) { return below(oneIn) == 0; }
    template <typename T> const T& pick(const std::vector<T>& items)
    {
        return items[below(static_cast<std::uint32_t>(items.size()))];
    }

private:
    std::mt19937 engine_{kSeed};
};

const std::vector<std::string> kPrefixes = {"p", "P", "img", "x_", "..", "a b", "\xe9"};
const std::vector<std::string> kBases = {"a", "b", "B", "img1", "readme", "p", "\xff"};
const std::vector<std::string> kExtensions = {"jpg", "JPG", "Jpg", "txt", "gz", "tar.gz", "j\xe9g"};
const std::vector<std::string> kNoDotNames = {"README", "Makefile", "p1", "P01", "jpg"};
const std::vector<std::string> kChoosable = {"jpg", "JPG", "txt", "gz", "", "README", "j\xe9g"};

#ifdef _WIN32
// Windows names are UTF-16, so a name that is no UTF-8 cannot exist there: its Latin-1 letters
// are written in UTF-8 instead, and the cases keep their shape. Letter case does not tell names
// apart there, and a name ending in a dot cannot be made as asked: such a target is refused.
// The lists hold no non-ASCII letter together with its other case, so folding ASCII suffices.
std::string Spelled(const std::string& name)
{
    std::string utf8;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}
std::string NameKey(std::string name)
{
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}
bool SystemHoldsName(const std::string& name)
{
    return name.back() != '.';
}
// Wine keeps the old spelling when only the letter case changes; Windows shows the new one.
bool KeepsOldLetterCase()
{
    return RunningUnderWine();
}
// Under Wine every file operation is a round trip to its server: there, the first 500 cases.
int CaseCount()
{
    return RunningUnderWine() ? 500 : kCases;
}
#else
std::string Spelled(const std::string& name)
{
    return name;
}
std::string NameKey(const std::string& name)
{
    return name;
}
bool SystemHoldsName(const std::string&)
{
    return true;
}
bool KeepsOldLetterCase()
{
    return false;
}
int CaseCount()
{
    return kCases;
}
#endif

// The file that name leads to, in this system's sense of a name.
Files::iterator FindNamed(Files& files, const std::string& name)
{
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (NameKey(it->first) == NameKey(name)) {
            return it;
        }
    }
    return files.end();
}

// The files as compared at the end: by name up to letter case where the system keeps old
// spellings.
Files Compared(const Files& files)
{
    if (!KeepsOldLetterCase()) {
        return files;
    }
    Files folded;
    for (const auto& [name, content] : files) {
        folded[NameKey(name)] = content;
    }
    return folded;
}

// The counter written the way a new name writes it: sign, then zero-padded digits.
std::string Padded(std::int32_t value, int digitPlaces)
{
    const std::int64_t wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    if (static_cast<int>(digits.size()) < digitPlaces) {
        digits.insert(0, digitPlaces - digits.size(), '0');
    }
    return wide < 0 ? "-" + digits : digits;
}

struct RandomCase {
    std::string prefix;
    std::int32_t start = 0;
    int digitPlaces = 1;
    std::vector<std::string> names;
    ExtensionFilter filter;
    std::string description;
};

RandomCase MakeRandomCase(Dice& dice)
{
    RandomCase setup;
    setup.prefix = Spelled(dice.pick(kPrefixes));
    if (dice.chance(4)) {
        setup.start = INT32_MAX - static_cast<std::int32_t>(dice.below(4));
    } else if (dice.chance(10)) {
        setup.start = INT32_MIN;
    } else {
        setup.start = static_cast<std::int32_t>(dice.below(30)) - 5;
    }
    setup.digitPlaces = 1 + static_cast<int>(dice.below(3));

    const std::uint32_t fileCount = 1 + dice.below(7);
    std::set<std::string> taken;
    for (std::uint32_t i = 0; i < fileCount; ++i) {
        std::string name;
        switch (dice.below(5)) {
        case 0: { // a name the batch is about to give, sometimes in another letter case
            const auto ahead = static_cast<std::uint32_t>(setup.start) + dice.below(fileCount);
            std::string prefix = dice.chance(4) ? "P" : setup.prefix;
            name = prefix + Padded(static_cast<std::int32_t>(ahead), setup.digitPlaces) + "." +
                   dice.pick(kExtensions);
            break;
        }
        case 1:
            name = dice.pick(kBases) + "." + dice.pick(kExtensions);
            break;
        case 2:
            name = dice.pick(kNoDotNames);
            break;
        case 3:
            name = dice.pick(kBases) + ".";
            break;
        default:
            name = "." + dice.pick(kBases);
            break;
        }
        name = Spelled(name);
        if (taken.insert(NameKey(name)).second) {
            setup.names.push_back(name);
        }
    }

    switch (dice.below(6)) {
    case 0:
        break; // nothing chosen
    case 1:
    case 2:
        setup.filter = ExtensionFilter::allFiles();
        break;
    default: {
        std::vector<std::string> chosen;
        for (const std::string& extension : kChoosable) {
            if (dice.chance(2)) {
                chosen.push_back(Spelled(extension));
            }
        }
        setup.filter = ExtensionFilter::chosenList(std::move(chosen));
        break;
    }
    }

    setup.description = "prefix '" + setup.prefix + "' start " + std::to_string(setup.start) +
                        " places " + std::to_string(setup.digitPlaces) + " filter " +
                        std::to_string(setup.filter.kind()) + ":";
    for (const std::string& extension : setup.filter.extensions()) {
        setup.description += " '" + extension + "'";
    }
    setup.description += " names:";
    for (const std::string& name : setup.names) {
        setup.description += " '" + name + "'";
    }
    return setup;
}

// Eligibility worked out here independently of the engine's rules.
bool TakesPart(const ExtensionFilter& filter, const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
    switch (filter.kind()) {
    case ExtensionFilter::NoneChosen:
        return false;
    case ExtensionFilter::AllFiles:
        return true;
    case ExtensionFilter::ChosenList:
        for (const std::string& chosen : filter.extensions()) {
            if (chosen == extension) {
                return true;
            }
        }
        return false;
    }
    return false;
}

// Runs the case in the new subdirectory caseName of root.
void CheckCase(const ScratchDirectory& root, const std::string& caseName, const RandomCase& setup)
{
    SCOPED_TRACE(setup.description);
    root.makeDirectory(caseName);
    const std::string directory = root / caseName;
    Files before;
    for (std::size_t i = 0; i < setup.names.size(); ++i) {
        before[setup.names[i]] = "#" + std::to_string(i) + " " + directory;
        root.writeFile(caseName + "/" + setup.names[i], before[setup.names[i]]);
    }

    WindowlessHost host;
    RecordingFolder folder(directory);
    host.prefix = setup.prefix;
    host.start = std::to_string(setup.start);
    host.digits = std::to_string(setup.digitPlaces);
    host.names = setup.names;
    host.filter = setup.filter;

    RunPreview(host, folder);
    std::vector<std::string> eligible;
    for (const std::string& name : setup.names) {
        if (TakesPart(setup.filter, name)) {
            eligible.push_back(name);
        }
    }
    ASSERT_EQ(host.output.size(), eligible.size());

    const int failure = InOutErrorCode([&] { RunRename(host, folder); });
    if (MakesHiddenName(setup.prefix)) {
        // a prefix that would make hidden files is refused before any move
        ASSERT_EQ(failure, 0);
        ASSERT_TRUE(folder.moves.empty());
        ASSERT_EQ(ReadPlainFiles(directory), before);
        return;
    }
    if (host.refusedRow) {
        // a new name the file system would not take is found before any move, as the preview
        // marked it
        ASSERT_EQ(failure, 0);
        ASSERT_TRUE(folder.moves.empty());
        ASSERT_EQ(host.warnings.size(), 1U);
        ASSERT_EQ(ReadPlainFiles(directory), before);
        return;
    }

    // The moves tried: the eligible files in list order, each to its previewed name, up to
    // the first that failed.
    ASSERT_LE(folder.moves.size(), eligible.size());
    if (failure != 0) {
        ASSERT_FALSE(folder.moves.empty());
        ASSERT_EQ(folder.moves.back().code, failure);
    } else {
        ASSERT_EQ(folder.moves.size(), eligible.size());
    }
    Files expected = before;
    for (std::size_t k = 0; k < folder.moves.size(); ++k) {
        const RecordingFolder::Move& move = folder.moves[k];
        ASSERT_EQ(move.source, eligible[k]);
        ASSERT_EQ(move.target, host.output[k]);
        const auto named = FindNamed(expected, move.target);
        // another spelling of the source itself names no other file
        const bool occupied =
            named != expected.end() && NameKey(move.target) != NameKey(move.source);
        if (move.code != 0) {
            // only a taken name, or one the system cannot hold, stops this batch, right there
            ASSERT_EQ(move.code, SystemHoldsName(move.target) ? ErrorCode::AlreadyExists
                                                              : ErrorCode::InvalidName);
            ASSERT_EQ(k + 1, folder.moves.size());
            ASSERT_TRUE(occupied || move.target == move.source || !SystemHoldsName(move.target))
                << move.target;
        } else if (move.target != move.source) {
            ASSERT_FALSE(occupied) << move.target << " replaced";
            ASSERT_TRUE(SystemHoldsName(move.target)) << move.target;
            const std::string content = expected[move.source];
            expected.erase(move.source);
            expected[move.target] = content;
        }
    }
    ASSERT_EQ(Compared(ReadPlainFiles(directory)), Compared(expected));
    ASSERT_EQ(host.refreshCount, failure == 0 ? 1 : 0);
}

TEST(RenamePropertyTest, NothingReplacedNothingLostStopsWhereATargetIsTaken)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    Dice dice;
    for (int i = 0; i < CaseCount(); ++i) {
        const RandomCase setup = MakeRandomCase(dice);
        SCOPED_TRACE("case " + std::to_string(i));
        ASSERT_NO_FATAL_FAILURE(CheckCase(root, std::to_string(i), setup));
    }
}

} // namespace
