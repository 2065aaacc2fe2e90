#include "engine/UndoRename.h"

#include "engine/BatchJournal.h"
#include "engine/EngineHost.h"
#include "engine/Errors.h"
#include "engine/Folder.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kNothingToUndoText = "There is no rename to undo.";
constexpr const char* kOtherDirectoryText =
    "The folder %s is no longer the one that was renamed: nothing was restored.";
constexpr const char* kNotRestoredLeadIn = "These files could not get their old names back and "
                                           "were left as they are:";
constexpr const char* kChangedSinceText = "it is no longer the file that was renamed";
// The box lists at most this many files, then says how many more there are: a box with tens of
// thousands of lines would not fit any screen.
constexpr std::size_t kListedFailures = 30;

std::string WithPath(const char* text, const std::string& path)
{
    std::string result = text;
    result.replace(result.find("%s"), 2, path);
    return result;
}

// How many moves of the journal may have happened: all of them unless the batch stopped.
std::size_t MovesMade(const BatchJournal& journal)
{
    return journal.end == BatchJournal::End::Stopped ? journal.stoppedAt : journal.moves.size();
}

// Why move could not be undone; nothing when its file has its old name again (or never lost it).
std::optional<std::string> Restore(Folder& folder, const JournalMove& move)
{
    if (folder.IdentityOf(move.oldName) == move.file) {
        return std::nullopt;
    }
    if (folder.IdentityOf(move.newName) != move.file) {
        return kChangedSinceText;
    }
    if (const int code = folder.RenameOnDisk(move.newName, move.oldName); code != 0) {
        return InOutErrorMessage(code);
    }
    return std::nullopt;
}

// listed: the texts of the first failures (at most kListedFailures); failed: how many in all.
std::string NotRestoredText(const std::vector<std::string>& listed, std::size_t failed)
{
    std::string text = kNotRestoredLeadIn;
    for (const std::string& failure : listed) {
        text += '\n';
        text += failure;
    }
    if (failed > listed.size()) {
        text += "\n... and " + std::to_string(failed - listed.size()) + " more.";
    }
    return text;
}

} // namespace

void RunUndo(EngineHost& host, Folder& folder)
{
    const std::optional<std::string> text = folder.ReadLastJournal();
    if (!text) {
        host.ShowWarning(kNothingToUndoText, kUndoCaption);
        return;
    }
    const std::optional<BatchJournal> journal = DecodeJournal(*text);
    if (!journal) {
        throw EJournalError("The journal of the last rename cannot be read: nothing was undone.");
    }
    const std::size_t made = MovesMade(*journal);
    if (journal->undone || made == 0) {
        host.ShowWarning(kNothingToUndoText, kUndoCaption);
        return;
    }
    folder.OpenDirectory(journal->directoryPath);
    if (folder.ListedDirectory().identity != journal->directory) {
        host.ShowWarning(WithPath(kOtherDirectoryText, journal->directoryPath), kUndoCaption);
        return;
    }
    // Only the texts the warning lists are kept, however many files fail.
    std::vector<std::string> listed;
    std::size_t failed = 0;
    for (std::size_t k = made; k-- > 0;) {
        const JournalMove& move = journal->moves[k];
        if (const std::optional<std::string> why = Restore(folder, move)) {
            if (++failed <= kListedFailures) {
                listed.push_back(move.newName + " (was " + move.oldName + "): " + *why);
            }
        }
    }
    folder.FinishJournal(UndoneRecord());
    host.RefreshListing();
    if (failed > 0) {
        host.ShowWarning(NotRestoredText(listed, failed), kUndoCaption);
    }
}
