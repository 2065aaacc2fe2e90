#include "engine/BatchRename.h"

#include "engine/BatchJournal.h"
#include "engine/EngineHost.h"
#include "engine/Errors.h"
#include "engine/ExtensionFilter.h"
#include "engine/FileInUse.h"
#include "engine/Folder.h"
#include "engine/NameChecks.h"
#include "engine/NameFormat.h"
#include "engine/NameSets.h"
#include "engine/NamingRules.h"
#include "engine/StopFinder.h"
#include "engine/UndoRename.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

//: [Directory:] is the caption of the button that chooses the directory.
constexpr TextPattern kNoDirectoryText = NUMERANT_TEXT(
    "BatchRename",
    "Error: No directory chosen. Choose the directory first with the [Directory:] button.");

constexpr TextPattern kHiddenPrefixText = NUMERANT_TEXT(
    "BatchRename",
    "Error: New names beginning with this prefix would be hidden files, which the list cannot "
    "show. Choose a prefix that does not make hidden files.");

constexpr TextPattern kTemporaryNamesLeftText = NUMERANT_TEXT(
    "BatchRename",
    "Error: This folder still holds files of the last renumbering under temporary names. Undo the "
    "last rename (Ctrl+Z) first: it gives them their old names back.");

constexpr TextPattern kTakenBackText = NUMERANT_TEXT(
    "BatchRename", "Nothing was renamed: every file of the batch has its old name again.");

constexpr TextPattern kLeftForTheUndoText = NUMERANT_TEXT(
    "BatchRename", "Undo the last rename (Ctrl+Z) to give them their old names back.");

constexpr TextPattern kSeparatorPrefixText = NUMERANT_TEXT(
    "BatchRename", "Error: A prefix with \"/\" would move the files out of this directory. Choose "
                   "a prefix without \"/\".");

// Refuses a run whose digit places cannot write the number of listed files (of sets, when a
// photo's files are numbered together); true when it may go on, also for a format without a
// number. Counts files, not numbers: the
// start value and the filter play no part.
bool DigitPlacesSuffice(EngineHost& host, std::size_t fileCount)
{
    if (!NameFormat(host.FormatText()).usesNumber()) {
        return true;
    }
    const int needed = DigitsNeeded(static_cast<int>(fileCount));
    if (ParseInteger(host.DigitsText()) >= needed) {
        return true;
    }
    host.ShowWarning(TooFewDigitPlacesText, kErrorCaption);
    host.FlashHighlight(EngineHost::Highlight::AutoHighLight);
    return false;
}

// The naming settings, read in this order: the format, the digit places, the prefix, the first
// number, the step and the restart.
struct NamingSettings {
    NameFormat format;
    int digitPlaces;
    std::string prefix;
    std::int32_t start;
    std::int32_t step;
    // Only with a date in the format.
    bool restartsEachDay;
};

// The settings, or nothing when the format uses the prefix and it is empty; then the first number
// is not read.
std::optional<NamingSettings> ReadSettingsQuietly(EngineHost& host)
{
    NameFormat format(host.FormatText());
    const int digitPlaces = ParseInteger(host.DigitsText());
    std::string prefix = host.PrefixText();
    if (prefix.empty() && format.usesPrefix()) {
        return std::nullopt;
    }
    const std::int32_t start = ParseInteger(host.StartText());
    const std::int32_t step = ParseInteger(host.StepText());
    const bool restartsEachDay = format.usesDate() && host.RestartsEachDay();
    return NamingSettings{std::move(format), digitPlaces, std::move(prefix), start, step,
                          restartsEachDay};
}

// The same, and for an empty prefix the prefix field's highlight flashes.
std::optional<NamingSettings> ReadNamingSettings(EngineHost& host)
{
    std::optional<NamingSettings> settings = ReadSettingsQuietly(host);
    if (!settings) {
        host.FlashHighlight(EngineHost::Highlight::FilenameHighlight);
    }
    return settings;
}

// Whether two files of a walk may get one new name: no number tells them apart.
bool NamesMayRepeat(const NamingSettings& settings)
{
    return !settings.format.numberTellsApart() || settings.step == 0 || settings.restartsEachDay;
}

// The counter of a walk. With the step 1 the largest value goes on to the smallest; done in
// unsigned arithmetic, where wrapping is defined. Any other step is counted beyond the 32-bit
// range, and a number taken out there is refused.
class Counter {
public:
    explicit Counter(const NamingSettings& settings)
        : start_(settings.start), step_(settings.step), value_(settings.start)
    {
    }

    std::int64_t value() const { return value_; }
    void restart() { value_ = start_; }
    // The value for the file name, which takes it; then the counter moves on.
    std::int32_t take(std::string_view name)
    {
        if (value_ < INT32_MIN || value_ > INT32_MAX) {
            refuse(name);
        }
        const auto taken = static_cast<std::int32_t>(value_);
        value_ = step_ == 1 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(taken) + 1U)
                            : value_ + step_;
        return taken;
    }

private:
    [[noreturn]] void refuse(std::string_view name) const
    {
        //: %1: the first number; %2: the step; %3: a file name; %4: the number it would get.
        throw EConvertError(
            UserText(NUMERANT_TEXT("BatchRename", "Counting from %1 in steps of %2, the number of "
                                                  "\"%3\" would be %4, outside the range from "
                                                  "-2147483648 to 2147483647"))
                .Number(start_)
                .Number(step_)
                .Name(std::string(name))
                .Number(value_));
    }

    std::int64_t start_;
    std::int64_t step_;
    std::int64_t value_;
};

// The sets of names when the host numbers a photo's files together; nothing otherwise.
std::optional<NameSets> SetsOf(EngineHost& host, const NameList& names)
{
    if (!host.NumberSetsTogether()) {
        return std::nullopt;
    }
    return NameSets(names);
}

// How many numbers the digit places must write: one a listed file, or one a set.
std::size_t NumbersNeeded(const NameList& names, const std::optional<NameSets>& sets)
{
    return sets ? sets->count() : names.size();
}

// The old name without its extension, as {name} writes it: empty for a name without a dot,
// whose whole name is kept as its extension.
std::string_view NameWithoutExtension(std::string_view name, std::string_view extension)
{
    return name.find('.') == std::string_view::npos
               ? std::string_view()
               : name.substr(0, name.size() - extension.size() - 1);
}

// Whether date falls on the day of last: both on one day, or both without a date.
bool OnDayOf(const std::optional<LocalDate>& last, const std::optional<LocalDate>& date)
{
    return last && date ? last->sameDay(*date) : !last && !date;
}

// An entry's date for {date}, by its index in the input list.
using DateOf = std::function<std::optional<LocalDate>(std::size_t index)>;

DateOf DatesOf(EngineHost& host)
{
    return [&host](std::size_t index) { return host.DateOf(index); };
}

// How a walk of the input list ended.
enum class Walk { NoneEligible, Done, Stopped };

// Forms the new name of every output row.
struct EveryRow {
    bool operator()(std::size_t) const { return true; }
};

// Walks the input list as the preview and the rename both do. With {n} in the format the number
// text is formed for every entry, eligible or not, so that too many digit places fail even with
// no eligible file; only an eligible entry takes the counter (refused beyond its range, before
// its name is formed) and moves it on, then onEligible(index, newName) acts on it. With sets, the
// first eligible entry of a set takes the counter (and the date) for the whole set, and the set's
// later entries, wherever the walk meets them, take that number again. With the daily restart, an
// entry that takes a number on another day than the entry that took the one before starts again
// from the first number. dateOf(index) gives an entry's date, asked only for a format with a date.
// afterEntry(index) follows every entry, and the walk stops when it returns false.
//
// A walk that comes after one over every row may form only the rows (output rows, from 0) that
// wanted(row) says: the others, and the number texts of the entries that are not eligible, which
// the walk before has formed, are skipped.
template <typename OnEligible, typename AfterEntry, typename RowWanted = EveryRow>
Walk ForEachNewName(const NameList& names, const ExtensionFilter& filter,
                    const NamingSettings& settings, const std::optional<NameSets>& sets,
                    const DateOf& dateOf, OnEligible onEligible, AfterEntry afterEntry,
                    RowWanted wanted = {})
{
    const NameFormat& format = settings.format;
    Counter counter(settings);
    std::size_t row = 0;
    std::string newName;
    // The number each set took, and its date, by set.
    std::vector<std::optional<std::int32_t>> setNumbers(sets ? sets->count() : 0);
    std::vector<std::optional<LocalDate>> setDates(sets && format.usesDate() ? sets->count() : 0);
    std::optional<LocalDate> date;
    // The date of the entry that took the last number, once one did.
    std::optional<std::optional<LocalDate>> lastDate;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        std::optional<std::int32_t>* setNumber = sets ? &setNumbers[sets->setOf(i)] : nullptr;
        const bool numbered = setNumber != nullptr && setNumber->has_value();
        const std::string extension = ExtensionOf(name);
        if (IsEligible(filter, extension)) {
            if (format.usesDate()) {
                date = numbered ? setDates[sets->setOf(i)] : dateOf(i);
                if (settings.restartsEachDay && !numbered && lastDate &&
                    !OnDayOf(*lastDate, date)) {
                    counter.restart();
                }
            }
            // Taken before the name is formed: a number beyond the 32-bit range is refused.
            const std::int32_t value = numbered ? **setNumber : counter.take(name);
            if (!numbered) {
                if (setNumber != nullptr) {
                    *setNumber = value;
                    if (format.usesDate()) {
                        setDates[sets->setOf(i)] = date;
                    }
                }
                lastDate = date;
            }
            if (wanted(row)) {
                const std::string number =
                    format.usesNumber() ? NumberText(settings.digitPlaces, value) : std::string();
                const std::string_view oldName = !format.usesName() ? std::string_view()
                                                 : sets             ? sets->sharedPart(i, name)
                                                        : NameWithoutExtension(name, extension);
                if (format.isDefault()) {
                    newName.assign(settings.prefix);
                    newName += number;
                } else {
                    newName.clear();
                    format.appendTo(newName, {settings.prefix, number, oldName, &date});
                }
                if (sets) {
                    sets->appendKeptPart(newName, i, name);
                } else {
                    newName += '.';
                    newName += extension;
                }
                onEligible(i, newName);
            }
            ++row;
        } else if constexpr (std::is_same_v<RowWanted, EveryRow>) {
            if (format.usesNumber()) {
                // Formed for its errors alone; a value beyond the range, which no entry takes,
                // writes no name.
                static_cast<void>(
                    NumberText(settings.digitPlaces, static_cast<std::int32_t>(counter.value())));
            }
        }
        if (!afterEntry(i)) {
            return Walk::Stopped;
        }
    }
    return row > 0 ? Walk::Done : Walk::NoneEligible;
}

// The walk of the preview and the rename: when it finds no eligible entry at all, the extension
// button's highlight flashes.
template <typename OnEligible, typename AfterEntry>
Walk WalkNewNames(EngineHost& host, const NameList& names, const ExtensionFilter& filter,
                  const NamingSettings& settings, const std::optional<NameSets>& sets,
                  OnEligible onEligible, AfterEntry afterEntry)
{
    const Walk walk =
        ForEachNewName(names, filter, settings, sets, DatesOf(host), onEligible, afterEntry);
    if (walk == Walk::NoneEligible) {
        host.FlashHighlight(EngineHost::Highlight::ExtnsHighLight);
    }
    return walk;
}

// The checks of every new name before a batch moves anything: the name itself, under the rules
// of the folder's file system, and (where the settings can give one name twice) the hashes of
// the names, to find a name that an earlier file of the batch gets too once the walk is done.
class NewNameScreen {
public:
    // count: how many names the batch has at most.
    NewNameScreen(Folder& folder, const NamingSettings& settings, std::size_t count)
        : rules_(folder.NewNameRules())
    {
        if (NamesMayRepeat(settings)) {
            hashes_.emplace(count);
        }
        // A designed name is the prefix, the digits and what the old name keeps: where the
        // system takes any byte but "/", only the prefix can hold a "/" or hide the name, and
        // only the length is left to look at for each name.
        const std::string& prefix = settings.prefix;
        onlyLength_ = settings.format.isDefault() && !rules_.windowsNames &&
                      prefix.find('/') == std::string::npos &&
                      !(rules_.leadingDotHides && prefix.starts_with('.'));
    }

    // Why newName cannot be made; nothing when it can.
    std::optional<NameProblem> problem(const std::string& newName)
    {
        if (hashes_) {
            hashes_->add(rules_.foldsCase ? rules_.foldsCase(newName) : newName);
        }
        if (onlyLength_ && (rules_.maxBytes == 0 || newName.size() <= rules_.maxBytes)) {
            return std::nullopt;
        }
        return CheckNewName(newName, rules_);
    }
    // How the file system compares names without letter case; none where it does not.
    NameFold fold() const { return rules_.foldsCase; }
    // The hashes that more than one of the names had (folded where fold() is given), once all
    // are in.
    std::vector<std::uint64_t> repeatedHashes()
    {
        return hashes_ ? hashes_->repeated() : std::vector<std::uint64_t>();
    }

private:
    NameRules rules_;
    bool onlyLength_;
    std::optional<NameHashes> hashes_;
};

// A new name that the rename refuses: of list entry `entry`, in output row `row`.
struct RefusedName {
    std::size_t entry;
    std::size_t row;
    NameProblem problem;
};

// The first entry that would get the new name of an earlier one, among the names whose hashes
// repeat: a second walk, made only when some do. With fold, names that differ in letter case
// alone are one name.
std::optional<RefusedName>
FirstRepeatedName(EngineHost& host, const NameList& names, const ExtensionFilter& filter,
                  const NamingSettings& settings, const std::optional<NameSets>& sets,
                  const std::vector<std::uint64_t>& repeated, NameFold fold)
{
    if (repeated.empty()) {
        return std::nullopt;
    }
    NewNamesSeen seen;
    std::optional<RefusedName> found;
    std::size_t row = 0;
    ForEachNewName(
        names, filter, settings, sets, DatesOf(host),
        [&](std::size_t i, const std::string& newName) {
            std::string folded;
            const std::string& key = fold ? (folded = fold(newName)) : newName;
            if (std::binary_search(repeated.begin(), repeated.end(), NameHash(key))) {
                if (const std::optional<std::size_t> earlier = seen.add(key, i)) {
                    //: Why a new name cannot be made; %1: the new name; %2: another file.
                    found = RefusedName{
                        i, row,
                        NameProblem{UserText(NUMERANT_TEXT("BatchRename",
                                                           "\"%1\" is the new name of \"%2\" too"))
                                        .Name(newName)
                                        .Name(std::string(names[*earlier]))}};
                }
            }
            ++row;
        },
        [&](std::size_t) { return !found; });
    return found;
}

// The first of two refused names in walk order.
void KeepFirst(std::optional<RefusedName>& first, std::optional<RefusedName> other)
{
    if (other && (!first || other->row < first->row)) {
        first = std::move(other);
    }
}

// The rename's refusal of a batch with a new name that cannot be made, before its journal: shows
// the warning and returns true.
bool RefusesNewNames(EngineHost& host, Folder& folder, const NameList& names,
                     const ExtensionFilter& filter, const NamingSettings& settings,
                     const std::optional<NameSets>& sets)
{
    NewNameScreen screen(folder, settings, names.size());
    std::optional<RefusedName> refused;
    std::size_t row = 0;
    ForEachNewName(
        names, filter, settings, sets, DatesOf(host),
        [&](std::size_t i, const std::string& newName) {
            if (std::optional<NameProblem> problem = screen.problem(newName)) {
                refused = RefusedName{i, row, std::move(*problem)};
            }
            ++row;
        },
        [&](std::size_t) { return !refused; });
    KeepFirst(refused, FirstRepeatedName(host, names, filter, settings, sets,
                                         screen.repeatedHashes(), screen.fold()));
    if (!refused) {
        return false;
    }
    //: %1: a file name; %2: why its new name cannot be made, such as "COM1 is a device name on
    //: Windows".
    host.ShowWarning(UserText(NUMERANT_TEXT("BatchRename",
                                            "Error: The new name of \"%1\" cannot be made: %2. "
                                            "Change the settings so that every file gets a name of "
                                            "its own that this folder can hold."))
                         .Name(std::string(names[refused->entry]))
                         .Text(refused->problem.reason),
                     kErrorCaption);
    return true;
}

// The output row of the first move that would stop the batch, and its new name, once the preview's
// walk has had its new names looked up: a second walk, as far as the last row that may stop,
// settles each such row on the names.
std::optional<std::pair<std::size_t, std::string>>
FirstStoppingRow(EngineHost& host, StopFinder& stopFinder, const NameList& names,
                 const ExtensionFilter& filter, const NamingSettings& settings,
                 const std::optional<NameSets>& sets)
{
    const std::optional<std::size_t> last = stopFinder.lastRowThatMayStop();
    std::optional<std::pair<std::size_t, std::string>> stop;
    if (!last) {
        return stop;
    }
    std::size_t row = 0;
    bool atLast = false;
    ForEachNewName(
        names, filter, settings, sets, DatesOf(host),
        [&](std::size_t i, const std::string& newName) {
            if (stopFinder.stops(i, names[i], newName)) {
                stop.emplace(row, newName);
            }
        },
        [&](std::size_t) { return !stop && !atLast; },
        [&](std::size_t next) {
            row = next;
            atLast = next == *last;
            return stopFinder.mayStop(next);
        });
    return stop;
}

// Writes the journal of a batch ahead of its first move, in chunks so that a large batch never
// holds its whole journal in memory: created with the first chunk, flushed to disk once at the
// end. Nothing is written for a batch without a move.
class JournalWriter {
public:
    explicit JournalWriter(Folder& folder) : folder_(folder) {}

    std::string& text() { return text_; }
    // Hands the text over once it has grown to a chunk.
    void chunkDone()
    {
        if (text_.size() >= kChunkBytes) {
            write();
        }
    }
    // The last chunk, then the flush.
    void commit()
    {
        write();
        if (created_) {
            folder_.SyncJournal();
        }
    }

private:
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 20U;

    void write()
    {
        if (text_.empty()) {
            return;
        }
        if (!created_) {
            folder_.CreateJournal();
            created_ = true;
        }
        folder_.AppendJournal(text_);
        text_.clear();
    }

    Folder& folder_;
    std::string text_;
    bool created_ = false;
};

// The plan of a batch as its journal holds it: how many moves, and the identity given to the
// file of the first one.
struct Plan {
    std::size_t moves = 0;
    FileIdentity first;
};

// The identity of the file of list entry index: from the listing where it can tell, also for a
// list in another order than the listing's, which shares its names; {} for a file that is gone,
// whose move then fails.
FileIdentity IdentityForJournal(Folder& folder, const NameList& names, std::size_t index)
{
    const std::string_view name = names[index];
    const std::optional<FileIdentity> listed =
        folder.ListedIdentity(names.storedIndex(index), name);
    return listed ? *listed : folder.IdentityOf(std::string(name)).value_or(FileIdentity{});
}

// Writes the journal of the batch that the walk will make: the directory and every planned
// move with the file's identity, flushed to disk. A batch without a move writes no journal.
// Throws EJournalError when it cannot be written.
Plan WriteBatchJournal(Folder& folder, const NameList& names, const ExtensionFilter& filter,
                       const NamingSettings& settings, const std::optional<NameSets>& sets,
                       const DateOf& dateOf)
{
    JournalWriter journal(folder);
    const Folder::Directory directory = folder.ListedDirectory();
    Plan plan;
    ForEachNewName(
        names, filter, settings, sets, dateOf,
        [&](std::size_t i, const std::string& newName) {
            const std::string_view source = names[i];
            const FileIdentity identity = IdentityForJournal(folder, names, i);
            if (plan.moves++ == 0) {
                journal.text() = JournalHeader(directory.path, directory.identity);
                plan.first = identity;
            }
            AppendMoveRecord(journal.text(), source, newName, identity);
            journal.chunkDone();
        },
        [](std::size_t) { return true; });
    journal.commit();
    return plan;
}

// Whether the failed move of file from source to target left the disk as it was: the file still
// under its name and not under the new one, or the new name holding what it held before the move
// (nothing, or a file that the move, which never replaces one, cannot have put there). A move can
// take effect and still report failure; the second look tells a file gone before the batch (a
// list that still shows the names a stopped batch changed) from one that this move took away.
bool MovedNothing(Folder& folder, const std::string& source, const std::string& target,
                  const FileIdentity& file, const std::optional<FileIdentity>& targetBefore)
{
    const std::optional<FileIdentity> targetAfter = folder.IdentityOf(target);
    return targetAfter == targetBefore ||
           (file != FileIdentity{} && folder.IdentityOf(source) == file && targetAfter != file);
}

// The error of a move of source that failed with code; target is the new name the user sees. A
// file in use is told with the programs using it, where the system can say.
EInOutError MoveError(Folder& folder, int code, const std::string& source,
                      const std::string& target)
{
    EInOutError error(code, source, target,
                      InOutErrorHasOwnMessage(code) ? std::string() : folder.SystemErrorText(code));
    if (InOutErrorIsFileInUse(code)) {
        error.setUsedBy(folder.ProgramsUsing(source));
    }
    return error;
}

// Ends the journal of a batch whose move number moveIndex (from 0) failed with code; firstFile:
// the file of the batch's first move, and firstTargetBefore what its new name held before it. A
// batch that moved nothing leaves no journal, so that the undo still reaches the batch before it.
void EndFailedBatch(Folder& folder, std::size_t moveIndex, int code, const std::string& source,
                    const std::string& target, const FileIdentity& firstFile,
                    const std::optional<FileIdentity>& firstTargetBefore)
{
    if (moveIndex == 0 && MovedNothing(folder, source, target, firstFile, firstTargetBefore)) {
        folder.DiscardJournal();
    } else {
        folder.FinishJournal(StoppedRecord(moveIndex, code));
    }
}

// The temporary names of one renumbering: hidden, and unique to the batch by a random stem, so
// that no file of the user's bears one and a batch cut short leaves names that no later batch
// makes again. The k-th moved file (from 0) takes name(k). Each name is made in one buffer, which
// the next overwrites: a batch asks for two a file.
class TemporaryNames {
public:
    TemporaryNames()
    {
        std::random_device device;
        const auto high = static_cast<std::uint64_t>(device());
        const std::uint64_t random = (high << 32U) | static_cast<std::uint32_t>(device());
        constexpr char kHex[] = "0123456789abcdef";
        stem_ = ".numerant-";
        for (int shift = 60; shift >= 0; shift -= 4) {
            stem_ += kHex[(random >> static_cast<unsigned>(shift)) & 0xFU];
        }
        stem_ += '-';
    }

    const std::string& name(std::size_t k)
    {
        name_.assign(stem_);
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), k).ptr;
        name_.append(digits, end);
        return name_;
    }

private:
    std::string stem_;
    std::string name_;
};

// A renumbering's moves, found by one walk: every eligible file whose new name is not its own, in
// walk order. The k-th of them moves from its name to temporaries.name(k) in the first phase, and
// from there to its new name in the second.
struct Renumbering {
    // The list entry, the new name and the file of each move.
    std::vector<std::size_t> entries;
    NameList::Builder newNames;
    std::vector<FileIdentity> files;
    bool anyEligible = false;
};

// Plans a renumbering. Refuses, before any journal and any move, one whose new name a file outside
// the batch holds or the system cannot give (too long, against its rules): it would stop the
// batch between its two phases. Throws the error of the move that would have failed.
Renumbering PlanRenumbering(Folder& folder, const NameList& names, const ExtensionFilter& filter,
                            const NamingSettings& settings, const std::optional<NameSets>& sets,
                            const DateOf& dateOf)
{
    StopFinder stopFinder(
        folder.IndexListedDirectory(), names,
        [&](std::size_t i) { return IsEligible(filter, ExtensionOf(names[i])); },
        [&](const std::string& name) { return folder.IdentityOf(name).has_value(); }, true);
    Renumbering renumbering;
    const Walk walk = ForEachNewName(
        names, filter, settings, sets, dateOf,
        [&](std::size_t i, const std::string& newName) {
            if (stopFinder.stops(i, names[i], newName)) {
                throw MoveError(folder, ErrorCode::AlreadyExists, std::string(names[i]), newName);
            }
            if (newName != names[i]) {
                if (const int code = folder.NameRefused(newName); code != 0) {
                    throw MoveError(folder, code, std::string(names[i]), newName);
                }
                renumbering.entries.push_back(i);
                renumbering.newNames.push_back(newName);
                renumbering.files.push_back(IdentityForJournal(folder, names, i));
            }
        },
        [](std::size_t) { return true; });
    renumbering.anyEligible = walk != Walk::NoneEligible;
    return renumbering;
}

// Writes a renumbering's journal, flushed to disk before its first move: a move record for every
// move of the first phase, then a settle record for every move of the second, so that the undo,
// newest move first, takes each file back through its temporary name. Of the version that
// records when the second phase begins. Nothing for a renumbering without a move. Throws
// EJournalError when it cannot be written.
void WriteRenumberingJournal(Folder& folder, const NameList& names, const Renumbering& renumbering,
                             TemporaryNames& temporaries)
{
    const std::size_t count = renumbering.entries.size();
    if (count == 0) {
        return;
    }
    JournalWriter journal(folder);
    const Folder::Directory directory = folder.ListedDirectory();
    journal.text() = JournalHeader(directory.path, directory.identity, true);
    for (std::size_t k = 0; k < count; ++k) {
        AppendMoveRecord(journal.text(), names[renumbering.entries[k]], temporaries.name(k),
                         renumbering.files[k]);
        journal.chunkDone();
    }
    for (std::size_t k = 0; k < count; ++k) {
        AppendSettleRecord(journal.text(), temporaries.name(k), renumbering.newNames[k],
                           renumbering.files[k]);
        journal.chunkDone();
    }
    journal.commit();
}

// The moves of a renumbering's journal, as WriteRenumberingJournal writes them.
BatchJournal RenumberingMoves(const NameList& names, const Renumbering& renumbering,
                              TemporaryNames& temporaries)
{
    BatchJournal journal;
    const std::size_t count = renumbering.entries.size();
    journal.moves.reserve(2 * count);
    for (std::size_t k = 0; k < count; ++k) {
        journal.moves.push_back({std::string(names[renumbering.entries[k]]), temporaries.name(k),
                                 renumbering.files[k], false});
    }
    for (std::size_t k = 0; k < count; ++k) {
        journal.moves.push_back({temporaries.name(k), std::string(renumbering.newNames[k]),
                                 renumbering.files[k], true});
    }
    return journal;
}

// Takes the first `made` moves of a renumbering that failed back, as the undo does, and ends its
// journal with endRecord: marked undone as well once every file has its old name again, so that
// the undo has nothing left to do. Returns what became of the files, for the failure's message:
// all back, or each file that is not, and that the undo restores them.
UserText TakeRenumberingBack(EngineHost& host, Folder& folder, const NameList& names,
                             const Renumbering& renumbering, TemporaryNames& temporaries,
                             std::size_t made, const std::string& endRecord)
{
    const BatchJournal journal = RenumberingMoves(names, renumbering, temporaries);
    const MovesTakenBack back =
        TakeMovesBack(host, folder, journal, made, folder.IndexListedDirectory());
    // The records must not outlive the moves back, as in the undo.
    folder.SyncDirectory();
    if (back.failed == 0) {
        folder.FinishJournal(endRecord + UndoneRecord());
        return kTakenBackText;
    }
    folder.FinishJournal(endRecord);
    return UserText::Joined(NotRestoredText(back), "\n", kLeftForTheUndoText);
}

// The rename's work when the files renumber among themselves: all or nothing. Every move through
// a temporary name is journalled before it is made, and the second phase's beginning is on disk
// before its first move, so that the undo of a batch cut short knows which moves may have
// happened. A failed move, or a second phase that cannot be recorded, takes every file moved so
// far back, then throws, saying what became of the files. Runs to its end once begun: a stop
// between the phases would leave files under hidden names. The window still answers its events
// after every move. Returns how many files got their new names.
std::size_t RenumberEligibleFiles(EngineHost& host, Folder& folder, const NameList& names,
                                  const ExtensionFilter& filter, const NamingSettings& settings,
                                  const std::optional<NameSets>& sets)
{
    const Renumbering renumbering =
        PlanRenumbering(folder, names, filter, settings, sets, DatesOf(host));
    if (!renumbering.anyEligible) {
        host.FlashHighlight(EngineHost::Highlight::ExtnsHighLight);
    }
    TemporaryNames temporaries;
    WriteRenumberingJournal(folder, names, renumbering, temporaries);
    const std::size_t count = renumbering.entries.size();
    // Move number `move` (from 0) is the first phase's below count, the second's from there on;
    // the progress goes half way in each.
    std::string source;
    std::string newName;
    bool stopDeclined = false;
    for (std::size_t move = 0; move < 2 * count; ++move) {
        if (move == count) {
            // The record must not outlive the first phase's moves: the journal may be on another
            // disk.
            folder.SyncDirectory();
            try {
                folder.RecordInJournal(SecondPhaseRecord());
            } catch (const EJournalError& error) {
                throw EJournalError(UserText::Joined(
                    error.text(), "\n",
                    TakeRenumberingBack(host, folder, names, renumbering, temporaries, count,
                                        CancelledRecord(count))));
            }
        }
        const std::size_t k = move % count;
        const std::size_t entry = renumbering.entries[k];
        source.assign(names[entry]);
        const std::string& temporary = temporaries.name(k);
        newName.assign(renumbering.newNames[k]);
        // A temporary name is unique to the batch: nothing holds it before the first move.
        const int code = move < count ? MoveRetryingWhileInUse(host, folder, source, temporary)
                                      : MoveRetryingWhileInUse(host, folder, temporary, newName);
        if (code != 0) {
            // A batch that moved nothing leaves no journal, as the rename's.
            if (move == 0 &&
                MovedNothing(folder, source, temporary, renumbering.files.front(), std::nullopt)) {
                folder.DiscardJournal();
                throw MoveError(folder, code, source, newName);
            }
            EInOutError error = MoveError(folder, code, source, newName);
            // The failed move too: it may have taken effect, and the disk tells.
            error.setAftermath(TakeRenumberingBack(host, folder, names, renumbering, temporaries,
                                                   move + 1, StoppedRecord(move, code)));
            throw error;
        }
        host.SetProgressPosition(static_cast<int>(((move < count ? 0 : names.size()) + entry) / 2));
        // Asked for the window's events; a stop is not taken here, and the user is told so once.
        if (host.StopRequested() && !stopDeclined) {
            host.StopDeclined();
            stopDeclined = true;
        }
    }
    if (count > 0) {
        folder.FinishJournal(DoneRecord());
    }
    return count;
}

// Whether the held directory still holds a file under a temporary name of the newest journal, a
// renumbering of this directory not undone (the way back failed, or the batch was cut short):
// a new batch would become the newest journal, and those files would be out of the undo's reach.
// A newest journal that cannot be read is no reason to refuse.
bool HoldsTemporaryNames(Folder& folder)
{
    std::optional<std::string> text;
    try {
        text = folder.ReadLastJournal();
    } catch (const EJournalError&) {
        return false;
    }
    // Only a renumbering that neither ended nor was undone can have left any: the whole journal
    // is read for nothing else.
    if (!text || text->ends_with("\nend done\n") || text->ends_with("\nundone\n") ||
        text->find("\nsettle ") == std::string::npos ||
        JournalDirectory(*text) != folder.ListedDirectory().identity) {
        return false;
    }
    const std::optional<BatchJournal> journal = DecodeJournal(*text);
    if (!journal || journal->undone) {
        return false;
    }
    const DirectoryIndex entries = folder.IndexListedDirectory();
    return std::any_of(journal->moves.begin(), journal->moves.end(), [&](const JournalMove& move) {
        const auto [first, last] = entries.find(entries.hashOf(move.newName));
        return !move.fromTemporary && first != last && folder.IdentityOf(move.newName);
    });
}

// How the rename's work ended: refused before the journal, run to its end, or stopped by the
// user after `moved` moves.
struct Outcome {
    enum class End { Refused, Finished, Stopped } end = End::Refused;
    std::size_t moved = 0;
};

// The rename's work while the settings are disabled. A failed move throws.
Outcome RenameEligibleFiles(EngineHost& host, Folder& folder)
{
    const std::optional<NamingSettings> settings = ReadNamingSettings(host);
    if (!settings) {
        return {Outcome::End::Refused};
    }
    if (settings->format.isDefault() && RefusesPrefix(host, folder, settings->prefix)) {
        return {Outcome::End::Refused};
    }
    // Read only now: the event processing before this may have changed the list or the filter.
    const NameList& names = host.InputList();
    const ExtensionFilter& filter = host.Filter();
    const std::optional<NameSets> sets = SetsOf(host, names);
    if (RefusesNewNames(host, folder, names, filter, *settings, sets)) {
        return {Outcome::End::Refused};
    }
    const BatchLock lock(folder);
    if (HoldsTemporaryNames(folder)) {
        host.ShowWarning(kTemporaryNamesLeftText, kErrorCaption);
        return {Outcome::End::Refused};
    }
    if (host.RenumberAmongThemselves()) {
        return {Outcome::End::Finished,
                RenumberEligibleFiles(host, folder, names, filter, *settings, sets)};
    }
    const Plan plan = WriteBatchJournal(folder, names, filter, *settings, sets, DatesOf(host));
    std::size_t moveIndex = 0;
    std::optional<FileIdentity> firstTargetBefore;
    const Walk walk = WalkNewNames(
        host, names, filter, *settings, sets,
        [&](std::size_t i, const std::string& newName) {
            const std::string source(names[i]);
            if (moveIndex == 0) {
                firstTargetBefore = folder.IdentityOf(newName);
            }
            if (const int code = MoveRetryingWhileInUse(host, folder, source, newName); code != 0) {
                EndFailedBatch(folder, moveIndex, code, source, newName, plan.first,
                               firstTargetBefore);
                EInOutError error = MoveError(folder, code, source, newName);
                error.setRenamedBefore(moveIndex);
                throw error;
            }
            ++moveIndex;
        },
        [&](std::size_t i) {
            host.SetProgressPosition(static_cast<int>(i));
            // A stop asked for once every move is made changes nothing.
            return !(host.StopRequested() && moveIndex < plan.moves);
        });
    if (walk != Walk::Stopped) {
        if (plan.moves > 0) {
            folder.FinishJournal(DoneRecord());
        }
        return {Outcome::End::Finished, moveIndex};
    }
    if (moveIndex == 0) {
        folder.DiscardJournal();
    } else {
        folder.FinishJournal(CancelledRecord(moveIndex));
    }
    return {Outcome::End::Stopped, moveIndex};
}

} // namespace

bool RefusesPrefix(EngineHost& host, Folder& folder, const std::string& prefix)
{
    if (folder.MakesHiddenName(prefix)) {
        host.ShowWarning(kHiddenPrefixText, kErrorCaption);
        return true;
    }
    // "/" separates directories on every system: the mover would refuse each new name, but only
    // after the journal was written, with an error naming the first file.
    if (prefix.find('/') != std::string::npos) {
        host.ShowWarning(kSeparatorPrefixText, kErrorCaption);
        return true;
    }
    return false;
}

std::optional<std::string> FirstNewName(EngineHost& host)
{
    const std::optional<NamingSettings> settings = ReadSettingsQuietly(host);
    if (!settings) {
        return std::nullopt;
    }
    const NameList& names = host.InputList();
    std::optional<std::string> first;
    ForEachNewName(
        names, host.Filter(), *settings, SetsOf(host, names), DatesOf(host),
        [&first](std::size_t, const std::string& newName) { first = newName; },
        [&first](std::size_t) { return !first; });
    return first;
}

bool RefusesBatch(EngineHost& host, Folder& folder)
{
    const std::optional<NamingSettings> settings = ReadNamingSettings(host);
    if (!settings) {
        return true;
    }
    if (settings->format.isDefault() && RefusesPrefix(host, folder, settings->prefix)) {
        return true;
    }
    const NameList& names = host.InputList();
    return RefusesNewNames(host, folder, names, host.Filter(), *settings, SetsOf(host, names));
}

void RunPreview(EngineHost& host, Folder& folder)
{
    const NameList& names = host.InputList();
    const std::optional<NameSets> sets = SetsOf(host, names);
    if (!DigitPlacesSuffice(host, NumbersNeeded(names, sets))) {
        return;
    }
    const std::optional<NamingSettings> settings = ReadNamingSettings(host);
    if (!settings) {
        return;
    }
    host.ClearOutputList();
    const ExtensionFilter& filter = host.Filter();
    StopFinder stopFinder(
        folder.IndexListedDirectory(), names,
        [&](std::size_t i) { return IsEligible(filter, ExtensionOf(names[i])); },
        [&](const std::string& name) { return folder.IdentityOf(name).has_value(); },
        host.RenumberAmongThemselves());
    NewNameScreen screen(folder, *settings, names.size());
    std::size_t row = 0;
    // A refused name refuses the whole batch, which then moves nothing: it is marked in place of
    // any row where the batch would stop.
    std::optional<RefusedName> refused;
    WalkNewNames(
        host, names, filter, *settings, sets,
        [&](std::size_t i, const std::string& newName) {
            host.AddOutputName(newName);
            stopFinder.addTarget(newName);
            std::optional<NameProblem> problem = screen.problem(newName);
            if (!refused && problem) {
                refused = RefusedName{i, row, std::move(*problem)};
            }
            ++row;
        },
        [](std::size_t) { return true; });
    KeepFirst(refused, FirstRepeatedName(host, names, filter, *settings, sets,
                                         screen.repeatedHashes(), screen.fold()));
    if (refused) {
        host.MarkRefusedRow(refused->row, refused->problem.reason);
        return;
    }
    stopFinder.lookUpTargets();
    if (const auto stop = FirstStoppingRow(host, stopFinder, names, filter, *settings, sets)) {
        host.MarkStoppingRow(stop->first, stop->second);
    }
}

void RunRename(EngineHost& host, Folder& folder)
{
    const NameList& listed = host.InputList();
    const std::size_t listedCount = listed.size();
    if (listedCount == 0) {
        return;
    }
    if (!folder.DirectoryChosen()) {
        host.ShowWarning(kNoDirectoryText, kErrorCaption);
        return;
    }
    if (!DigitPlacesSuffice(host, NumbersNeeded(listed, SetsOf(host, listed)))) {
        return;
    }
    Outcome outcome;
    {
        const SettingsDisabled disabled(host);
        host.ResetProgress(static_cast<int>(listedCount) - 1);
        host.ProcessPendingEvents();
        outcome = RenameEligibleFiles(host, folder);
    }
    // Only after a batch that ran (to its end, or until the user stopped it): after a failure
    // the listing keeps the names it showed.
    if (outcome.end != Outcome::End::Refused) {
        host.RefreshListing();
    }
    if (outcome.end == Outcome::End::Stopped) {
        host.ShowStopped(EngineHost::Batch::Rename, outcome.moved);
    } else if (outcome.end == Outcome::End::Finished && outcome.moved > 0) {
        host.ShowInformation(RenamedText(outcome.moved), kRenameCaption);
    }
}

UserText RenamedText(std::size_t moved)
{
    return UserText::Counted(NUMERANT_TEXT_N("BatchRename", "%n files got their new names."),
                             "%n file got its new name.", moved);
}
