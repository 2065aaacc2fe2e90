#include "engine/UndoRename.h"

#include "engine/BatchJournal.h"
#include "engine/EngineHost.h"
#include "engine/Errors.h"
#include "engine/Folder.h"

#include <optional>
#include <string>
#include <string_view>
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

// text with path in place of its "%s". Joined rather than replaced in place: GCC 12 at -O3 takes
// the in-place replace for an overlapping copy and warns.
std::string WithPath(std::string_view text, const std::string& path)
{
    const std::size_t at = text.find("%s");
    std::string result(text.substr(0, at));
    result += path;
    result += text.substr(at + 2);
    return result;
}

// How many moves of the journal may have happened: all of them unless the batch stopped, and
// then those before the move that stopped it and that move too if the disk shows it made. A move
// can take effect and still report a failure (on a network file system, when the reply is lost);
// it counts as made only when its new name holds its file, so that a move that failed because its
// file was gone is not reported as one that could not be undone.
std::size_t MovesMade(Folder& folder, const BatchJournal& journal)
{
    if (journal.end != BatchJournal::End::Stopped) {
        return journal.moves.size();
    }
    // DecodeJournal reads no stopping move past the last one.
    const JournalMove& stopping = journal.moves.at(journal.stoppedAt);
    return folder.IdentityOf(stopping.newName) == stopping.file ? journal.stoppedAt + 1
                                                                : journal.stoppedAt;
}

// Why an operation of the undo that returned code failed, as the rename's failure says it: the
// system's own words where the code has no message; nothing for 0.
std::optional<std::string> FailureText(Folder& folder, int code)
{
    if (code == 0) {
        return std::nullopt;
    }
    std::string why = InOutErrorMessage(code);
    if (!InOutErrorHasOwnMessage(code)) {
        if (const std::string text = folder.SystemErrorText(code); !text.empty()) {
            why += " (" + text + ")";
        }
    }
    return why;
}

// Why move could not be undone; nothing when its file has its old name again (or never lost it).
std::optional<std::string> Restore(Folder& folder, const JournalMove& move)
{
    if (folder.IdentityOf(move.oldName) == move.file) {
        // A move by link cut short between the link and the removal of the old name (its own, or
        // the undo's move back) left the file under both names; the next batch would number it
        // twice. Only that second link goes; a file whose new name is its old one has none.
        if (move.newName != move.oldName && folder.IdentityOf(move.newName) == move.file) {
            return FailureText(folder,
                               folder.RemoveSecondLink(move.newName, move.oldName, move.file));
        }
        return std::nullopt;
    }
    if (folder.IdentityOf(move.newName) != move.file) {
        return kChangedSinceText;
    }
    return FailureText(folder, folder.RenameOnDisk(move.newName, move.oldName));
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
    if (journal->undone || journal->moves.empty()) {
        host.ShowWarning(kNothingToUndoText, kUndoCaption);
        return;
    }
    folder.OpenDirectory(journal->directoryPath);
    if (folder.ListedDirectory().identity != journal->directory) {
        host.ShowWarning(WithPath(kOtherDirectoryText, journal->directoryPath), kUndoCaption);
        return;
    }
    // Only a batch that stopped at its first move can have made none, and only the disk tells;
    // its journal stays as it is, as for any batch with nothing to undo.
    const std::size_t made = MovesMade(folder, *journal);
    if (made == 0) {
        host.ShowWarning(kNothingToUndoText, kUndoCaption);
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
    // The undone record must not outlive the moves back: the journal may be on another disk.
    folder.SyncDirectory();
    folder.FinishJournal(UndoneRecord());
    host.RefreshListing();
    if (failed > 0) {
        host.ShowWarning(NotRestoredText(listed, failed), kUndoCaption);
    }
}
