#include "engine/BatchRename.h"

#include "engine/BatchJournal.h"
#include "engine/EngineHost.h"
#include "engine/Errors.h"
#include "engine/ExtensionFilter.h"
#include "engine/Folder.h"
#include "engine/NamingRules.h"
#include "engine/StopFinder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// With at least one digit place the counter is written as a whole number without a fraction,
// so the decimal separator never shows; any text does.
constexpr const char* kUnusedDecimalSeparator = ".";

constexpr const char* kTooFewDigitPlacesText = "Error: More files than digit places for new "
                                               "name. Increase digit places, or click the "
                                               "[Auto] button.";

constexpr const char* kNoDirectoryText =
    "Error: No directory chosen. Choose the directory first with the [Directory:] button.";

constexpr const char* kHiddenPrefixText =
    "Error: New names beginning with this prefix would be hidden files, which the list cannot "
    "show. Choose a prefix that does not make hidden files.";

constexpr const char* kSeparatorPrefixText =
    "Error: A prefix with \"/\" would move the files out of this directory. Choose a prefix "
    "without \"/\".";

// Refuses a run whose digit places cannot write the number of listed files; true when it may go
// on. Counts files, not numbers: the start value and the filter play no part.
bool DigitPlacesSuffice(EngineHost& host, std::size_t fileCount)
{
    const int needed = DigitsNeeded(static_cast<int>(fileCount));
    if (ParseInteger(host.DigitsText()) >= needed) {
        return true;
    }
    host.ShowWarning(kTooFewDigitPlacesText, "Error");
    host.FlashHighlight(EngineHost::Highlight::AutoHighLight);
    return false;
}

// The largest value goes on to the smallest; done in unsigned arithmetic, where wrapping is
// defined.
std::int32_t NextCounter(std::int32_t counter)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1U);
}

// Writes prefix + number + "." + extension into name, reusing its storage.
void ComposeName(std::string& name, const std::string& prefix, const std::string& number,
                 const std::string& extension)
{
    name.assign(prefix);
    name += number;
    name += '.';
    name += extension;
}

// Enables the settings controls again when the rename leaves, however it leaves.
class SettingsReenabler {
public:
    explicit SettingsReenabler(EngineHost& host) : host_(host) {}
    SettingsReenabler(const SettingsReenabler&) = delete;
    SettingsReenabler& operator=(const SettingsReenabler&) = delete;
    ~SettingsReenabler() { host_.SetSettingsEnabled(true); }

private:
    EngineHost& host_;
};

// The naming settings, read in this order: the digit places, the prefix, the first number.
struct NamingSettings {
    int digitPlaces;
    std::string prefix;
    std::int32_t start;
};

// The settings, or nothing when the prefix is empty: then the prefix field's highlight flashes
// and the first number is not read.
std::optional<NamingSettings> ReadNamingSettings(EngineHost& host)
{
    const int digitPlaces = ParseInteger(host.DigitsText());
    std::string prefix = host.PrefixText();
    if (prefix.empty()) {
        host.FlashHighlight(EngineHost::Highlight::FilenameHighlight);
        return std::nullopt;
    }
    return NamingSettings{digitPlaces, std::move(prefix), ParseInteger(host.StartText())};
}

// Walks the input list as the preview and the rename both do. The number text is formed for
// every entry, eligible or not, so that too many digit places fail even with no eligible file;
// only an eligible entry takes the counter and moves it on, after onEligible(index, newName) has
// acted on it. afterEntry(index) follows every entry. False when no entry was eligible.
template <typename OnEligible, typename AfterEntry>
bool ForEachNewName(const NameList& names, const ExtensionFilter& filter,
                    const NamingSettings& settings, OnEligible onEligible, AfterEntry afterEntry)
{
    std::int32_t counter = settings.start;
    bool anyEligible = false;
    std::string newName;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string number =
            NumberText(settings.digitPlaces, counter, kUnusedDecimalSeparator);
        const std::string extension = ExtensionOf(names[i]);
        if (IsEligible(filter, extension)) {
            ComposeName(newName, settings.prefix, number, extension);
            onEligible(i, newName);
            counter = NextCounter(counter);
            anyEligible = true;
        }
        afterEntry(i);
    }
    return anyEligible;
}

// The walk of the preview and the rename: with no eligible entry at all, the extension button's
// highlight flashes.
template <typename OnEligible, typename AfterEntry>
void WalkNewNames(EngineHost& host, const NameList& names, const ExtensionFilter& filter,
                  const NamingSettings& settings, OnEligible onEligible, AfterEntry afterEntry)
{
    if (!ForEachNewName(names, filter, settings, onEligible, afterEntry)) {
        host.FlashHighlight(EngineHost::Highlight::ExtnsHighLight);
    }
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
    // The last chunk, then the flush; false when there was nothing to write.
    bool commit()
    {
        write();
        if (created_) {
            folder_.SyncJournal();
        }
        return created_;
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

// Writes the journal of the batch that the walk will make: the directory and every planned
// move with the file's identity, flushed to disk. Returns the identity it gives the file of the
// first move; nothing when the batch moves nothing (then no journal is written). Throws
// EJournalError when it cannot be written.
std::optional<FileIdentity> WriteBatchJournal(Folder& folder, const NameList& names,
                                              const ExtensionFilter& filter,
                                              const NamingSettings& settings)
{
    JournalWriter journal(folder);
    const Folder::Directory directory = folder.ListedDirectory();
    bool anyMove = false;
    FileIdentity first;
    ForEachNewName(
        names, filter, settings,
        [&](std::size_t i, const std::string& newName) {
            const std::string_view source = names[i];
            // From the listing where it can tell; {} for a file that is gone: its move fails.
            const std::optional<FileIdentity> listed = folder.ListedIdentity(i, source);
            const FileIdentity identity =
                listed ? *listed : folder.IdentityOf(std::string(source)).value_or(FileIdentity{});
            if (!anyMove) {
                journal.text() = JournalHeader(directory.path, directory.identity);
                anyMove = true;
                first = identity;
            }
            AppendMoveRecord(journal.text(), source, newName, identity);
            journal.chunkDone();
        },
        [](std::size_t) {});
    if (!journal.commit()) {
        return std::nullopt;
    }
    return first;
}

// Whether the failed move of file from source to target left the disk as it was: the file still
// under its name, and not under the new one (a move can take effect and still report failure).
bool MovedNothing(Folder& folder, const std::string& source, const std::string& target,
                  const FileIdentity& file)
{
    return file != FileIdentity{} && folder.IdentityOf(source) == file &&
           folder.IdentityOf(target) != file;
}

// The rename's work while the settings are disabled. False when refused for an empty prefix.
bool RenameEligibleFiles(EngineHost& host, Folder& folder)
{
    const std::optional<NamingSettings> settings = ReadNamingSettings(host);
    if (!settings) {
        return false;
    }
    if (RefusesPrefix(host, folder, settings->prefix)) {
        return false;
    }
    // Read only now: the event processing before this may have changed the list or the filter.
    const NameList& names = host.InputList();
    const ExtensionFilter& filter = host.Filter();
    const std::optional<FileIdentity> firstFile =
        WriteBatchJournal(folder, names, filter, *settings);
    std::size_t moveIndex = 0;
    WalkNewNames(
        host, names, filter, *settings,
        [&](std::size_t i, const std::string& newName) {
            const std::string source(names[i]);
            if (const int code = folder.RenameOnDisk(source, newName); code != 0) {
                // A batch that moved nothing leaves no journal, so that the undo still reaches
                // the batch before it.
                if (moveIndex == 0 && MovedNothing(folder, source, newName, *firstFile)) {
                    folder.DiscardJournal();
                } else {
                    folder.FinishJournal(StoppedRecord(moveIndex, code));
                }
                throw EInOutError(code, source, newName,
                                  InOutErrorHasOwnMessage(code) ? std::string()
                                                                : folder.SystemErrorText(code));
            }
            ++moveIndex;
        },
        [&](std::size_t i) { host.SetProgressPosition(static_cast<int>(i)); });
    if (firstFile) {
        folder.FinishJournal(DoneRecord());
    }
    return true;
}

} // namespace

bool RefusesPrefix(EngineHost& host, Folder& folder, const std::string& prefix)
{
    if (folder.MakesHiddenName(prefix)) {
        host.ShowWarning(kHiddenPrefixText, "Error");
        return true;
    }
    // "/" separates directories on every system: the mover would refuse each new name, but only
    // after the journal was written, with an error naming the first file.
    if (prefix.find('/') != std::string::npos) {
        host.ShowWarning(kSeparatorPrefixText, "Error");
        return true;
    }
    return false;
}

void RunPreview(EngineHost& host, Folder& folder)
{
    const NameList& names = host.InputList();
    if (!DigitPlacesSuffice(host, names.size())) {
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
        [&](const std::string& name) { return folder.IdentityOf(name).has_value(); });
    std::size_t row = 0;
    std::optional<std::size_t> stoppingRow;
    std::string holder;
    WalkNewNames(
        host, names, filter, *settings,
        [&](std::size_t i, const std::string& newName) {
            host.AddOutputName(newName);
            if (!stoppingRow && stopFinder.stops(i, names[i], newName)) {
                stoppingRow = row;
                holder = newName;
            }
            ++row;
        },
        [](std::size_t) {});
    if (stoppingRow) {
        host.MarkStoppingRow(*stoppingRow, holder);
    }
}

void RunRename(EngineHost& host, Folder& folder)
{
    const std::size_t listedCount = host.InputList().size();
    if (listedCount == 0) {
        return;
    }
    if (!folder.DirectoryChosen()) {
        host.ShowWarning(kNoDirectoryText, "Error");
        return;
    }
    if (!DigitPlacesSuffice(host, listedCount)) {
        return;
    }
    bool batchRan = false;
    {
        host.SetSettingsEnabled(false);
        const SettingsReenabler reenabler(host);
        host.ResetProgress(static_cast<int>(listedCount) - 1);
        host.ProcessPendingEvents();
        batchRan = RenameEligibleFiles(host, folder);
    }
    // Only after a batch that ran to its end: after a failure the listing keeps the names it
    // showed.
    if (batchRan) {
        host.RefreshListing();
    }
}
