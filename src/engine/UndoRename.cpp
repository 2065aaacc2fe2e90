#include "engine/UndoRename.h"

#include "engine/BatchJournal.h"
#include "engine/EngineHost.h"
#include "engine/Errors.h"
#include "engine/FileInUse.h"
#include "engine/Folder.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr TextPattern kNothingToUndoText =
    NUMERANT_TEXT("UndoRename", "There is no rename to undo.");
//: %1: the folder's path.
constexpr TextPattern kOtherDirectoryText = NUMERANT_TEXT(
    "UndoRename", "The folder %1 is no longer the one that was renamed: nothing was restored.");
constexpr TextPattern kNotRestoredLeadIn = NUMERANT_TEXT(
    "UndoRename", "These files could not get their old names back and were left as they are:");
//: Why a file did not get its old name back.
constexpr TextPattern kChangedSinceText =
    NUMERANT_TEXT("UndoRename", "it is no longer the file that was renamed");
//: Follows why a file did not get its old name back; the name shown is the temporary one.
constexpr TextPattern kLeftHiddenText =
    NUMERANT_TEXT("UndoRename", "; it is left under this temporary name");
//: Follows why a file did not get its old name back; the name shown is the temporary one.
constexpr TextPattern kMaybeLeftHiddenText = NUMERANT_TEXT(
    "UndoRename", "; it is under neither name now and may be left under this temporary name");
// The same as a forecast.
constexpr TextPattern kForecastNotRestoredLeadIn = NUMERANT_TEXT(
    "UndoRename", "These files would not get their old names back and would be left as they are:");
//: Follows why a file would not get its old name back; the name shown is the temporary one.
constexpr TextPattern kForecastLeftHiddenText =
    NUMERANT_TEXT("UndoRename", "; it would be left under this temporary name");
constexpr TextPattern kNotMarkedText = NUMERANT_TEXT(
    "UndoRename",
    "The journal could not be marked as undone: another undo would look at these files again.");
// The box lists at most this many files, then says how many more there are: a box with tens of
// thousands of lines would not fit any screen.
constexpr std::size_t kListedFailures = 30;

// Why an operation of the undo that returned code failed, as the rename's failure says it: the
// system's own words where the code has no message; nothing for 0.
std::optional<UserText> FailureText(Folder& folder, int code)
{
    if (code == 0) {
        return std::nullopt;
    }
    UserText why = InOutErrorText(code);
    if (!InOutErrorHasOwnMessage(code)) {
        if (std::string text = folder.SystemErrorText(code); !text.empty()) {
            //: %1: an error's message; %2: the system's description of it.
            return UserText(NUMERANT_TEXT("UndoRename", "%1 (%2)"))
                .Text(std::move(why))
                .Plain(std::move(text));
        }
    }
    return why;
}

// What the undo did for one move: gave its file the old name back (moved it back, or removed
// the second name it was left under), found it under its old name alone already, or failed.
struct Restoration {
    enum class Result { Restored, AlreadyThere, Failed } result;
    // With Result::Failed: why.
    UserText why = {};
};

// The Restoration of code, what the operation that gave the file its old name returned.
Restoration Outcome(Folder& folder, int code)
{
    if (const std::optional<UserText> why = FailureText(folder, code)) {
        return {Restoration::Result::Failed, *why};
    }
    return {Restoration::Result::Restored};
}

// The Restoration of code, what the move back of move returned: a move can take effect and
// still report failure (a reply lost on a network share), and a file that the disk shows under
// its old name alone got it back.
Restoration MovedBack(Folder& folder, const JournalMove& move, int code)
{
    if (code != 0 && folder.IdentityOf(move.oldName) == move.file &&
        folder.IdentityOf(move.newName) != move.file) {
        code = 0;
    }
    return Outcome(folder, code);
}

// Whether entries may hold name: a name whose hash none of them has is certainly not there.
bool MayHold(const DirectoryIndex& entries, std::string_view name)
{
    const auto [first, last] = entries.find(entries.hashOf(name));
    return first != last;
}

// entries: the directory's entries as the undo began. The common case, a file under its new name
// and its old name free, takes the move alone, as the rename does: the file under the new name is
// the one that the entries give it, where they tell identities, as the rename's journal takes
// its files from the listing; and an old name that no entry bore needs no look of its own, since
// the move never replaces a file. A move refused because the name was taken since, or a file that
// the entries do not show under its new name, goes the whole way below, looking at both names.
// A file in use is tried again for a while, as the rename's moves are.
Restoration Restore(EngineHost& host, Folder& folder, const JournalMove& move,
                    const DirectoryIndex& entries)
{
    if (!MayHold(entries, move.oldName)) {
        std::optional<FileIdentity> underNewName = entries.identityOf(move.newName);
        if (!underNewName) {
            underNewName = folder.IdentityOf(move.newName);
        }
        if (underNewName == move.file) {
            if (const int code = MoveRetryingWhileInUse(host, folder, move.newName, move.oldName);
                code != ErrorCode::AlreadyExists) {
                return MovedBack(folder, move, code);
            }
        }
    }
    if (folder.IdentityOf(move.oldName) == move.file) {
        // A file whose new name is its old one left nothing under another name.
        if (move.newName == move.oldName) {
            return {Restoration::Result::AlreadyThere};
        }
        // A move by link cut short between the link and the removal of the old name (its own, or
        // the undo's move back) left the file under both names; the next batch would number it
        // twice. Only that second link goes.
        const std::optional<FileIdentity> underNewName = folder.IdentityOf(move.newName);
        if (underNewName == move.file) {
            return Outcome(folder, folder.RemoveSecondLink(move.newName, move.oldName, move.file));
        }
        // A move onto a placeholder cut short before the rename left the placeholder there, which
        // would stop the next batch; any other file under the new name stays.
        if (underNewName) {
            folder.RemovePlaceholder(move.newName);
        }
        return {Restoration::Result::AlreadyThere};
    }
    if (folder.IdentityOf(move.newName) != move.file) {
        return {Restoration::Result::Failed, kChangedSinceText};
    }
    int code = MoveRetryingWhileInUse(host, folder, move.newName, move.oldName);
    // An undo's own move back, cut short the same way, left its placeholder under the old name.
    if (code == ErrorCode::AlreadyExists && folder.RemovePlaceholder(move.oldName) == 0) {
        code = folder.RenameOnDisk(move.newName, move.oldName);
    }
    return MovedBack(folder, move, code);
}

// How many moves of a renumbering's journal go to temporary names: those before its settle
// records; every move of any other journal.
std::size_t StepsOf(const BatchJournal& journal)
{
    return static_cast<std::size_t>(
        std::count_if(journal.moves.begin(), journal.moves.end(),
                      [](const JournalMove& move) { return !move.fromTemporary; }));
}

// The settle record that took the file of journal move k on from its temporary name. A
// renumbering's journal holds its steps to temporary names (the first `steps` moves), then a
// settle record for each in the same order; nothing for any other move, or a journal not so made.
std::optional<std::size_t> SettleOf(const BatchJournal& journal, std::size_t steps, std::size_t k)
{
    const std::size_t settle = steps + k;
    if (k < steps && settle < journal.moves.size() && journal.moves[settle].fromTemporary &&
        journal.moves[settle].oldName == journal.moves[k].newName) {
        return settle;
    }
    return std::nullopt;
}

// How many of the journal's moves, the first ones, may have been made, as the journal and the
// disk tell: all of them for a batch that ended, those before its stop, and the stopping move too
// where its new name holds its file (a move can take effect and still report a failure, when the
// reply is lost); for a renumbering that records its second phase but had not begun it, none of
// its settle moves.
std::size_t MovesMade(Folder& folder, const BatchJournal& journal)
{
    std::size_t made = journal.moves.size();
    if (journal.end == BatchJournal::End::Cancelled) {
        made = journal.stoppedAt;
    } else if (journal.end == BatchJournal::End::Stopped) {
        // DecodeJournal reads no stopping move past the last one.
        const JournalMove& stopping = journal.moves.at(journal.stoppedAt);
        made = folder.IdentityOf(stopping.newName) == stopping.file ? journal.stoppedAt + 1
                                                                    : journal.stoppedAt;
    }
    // A renumbering that records its second phase and had not begun it made no settle move:
    // where identities are fingerprints (a file's size), a settle record's new name, another
    // file's old name, could pass for its file.
    if (journal.recordsSecondPhase && !journal.secondPhase) {
        made = std::min(made, StepsOf(journal));
    }
    return made;
}

// listed: the texts of the first failures (at most kListedFailures); failed: how many in all.
UserText NotRestoredText(const std::vector<UserText>& listed, std::size_t failed, bool forecast)
{
    UserText text = forecast ? kForecastNotRestoredLeadIn : kNotRestoredLeadIn;
    for (const UserText& failure : listed) {
        text = UserText::Joined(std::move(text), "\n", failure);
    }
    if (failed > listed.size()) {
        //: Ends a list of files that is cut short.
        text = UserText::Joined(std::move(text), "\n",
                                UserText::Counted(NUMERANT_TEXT_N("UndoRename", "... and %n more."),
                                                  nullptr, failed - listed.size()));
    }
    return text;
}

// What the undo ends with: the box, with its text unless the undo was stopped, and for a
// stopped undo how many files got their old names back.
struct UndoOutcome {
    enum class Box { Warning, Information, Stopped } box;
    UserText text;
    std::size_t restored = 0;
};

// The undo's work under the batch lock; the files moved back come with the listing read again.
UndoOutcome UndoLastBatch(EngineHost& host, Folder& folder)
{
    const BatchLock lock(folder);
    const std::optional<std::string> text = folder.ReadLastJournal();
    if (!text) {
        return {UndoOutcome::Box::Warning, kNothingToUndoText};
    }
    // A batch of the directory held has its moves decoded while the directory's index is read
    // on a thread of its own, where the folder can: at 100,000 moves each takes tens of
    // milliseconds.
    if (JournalDirectory(*text) == folder.ListedDirectory().identity) {
        folder.IndexSoon();
    }
    const std::optional<BatchJournal> journal = DecodeJournal(*text);
    if (!journal) {
        throw EJournalError(UserText(NUMERANT_TEXT(
            "UndoRename", "The journal of the last rename cannot be read: nothing was undone.")));
    }
    if (journal->undone || journal->moves.empty()) {
        return {UndoOutcome::Box::Warning, kNothingToUndoText};
    }
    folder.OpenDirectory(journal->directoryPath);
    if (folder.ListedDirectory().identity != journal->directory) {
        return {UndoOutcome::Box::Warning,
                UserText(kOtherDirectoryText).Name(journal->directoryPath)};
    }
    // Only a batch that stopped at its first move can have made none, and only the disk tells;
    // its journal stays as it is, as for any batch with nothing to undo.
    const std::size_t made = MovesMade(folder, *journal);
    if (made == 0) {
        return {UndoOutcome::Box::Warning, kNothingToUndoText};
    }
    const DirectoryIndex entries = folder.IndexListedDirectory();
    MovesTakenBack back;
    bool marked = true;
    {
        const SettingsDisabled disabled(host);
        host.ResetProgress(static_cast<int>(made) - 1);
        back = TakeMovesBack(host, folder, *journal, made, entries);
        // The undone record must not outlive the moves back: the journal may be on another
        // disk. An undo stopped short, or one that left a file under a temporary name, leaves
        // the journal as it was, so that the next one takes the rest back; the files restored
        // already are then left as they are.
        folder.SyncDirectory();
        if (back.done == made && back.hidden == 0) {
            marked = folder.FinishJournal(UndoneRecord());
        }
    }
    host.ClearOutputList();
    host.RefreshListing();
    if (back.done < made) {
        return {UndoOutcome::Box::Stopped, {}, back.restored};
    }
    const bool forecast = folder.OnlyForecasts();
    UserText said = forecast ? ForecastRestoredText(back.restored) : RestoredText(back.restored);
    if (back.failed > 0) {
        said = UserText::Joined(std::move(said), "\n\n",
                                NotRestoredText(back.listed, back.failed, forecast));
    }
    if (!marked) {
        said = UserText::Joined(std::move(said), "\n\n", kNotMarkedText);
    }
    if (back.failed > 0 || !marked) {
        return {UndoOutcome::Box::Warning, said};
    }
    return {UndoOutcome::Box::Information, said};
}

} // namespace

MovesTakenBack TakeMovesBack(EngineHost& host, Folder& folder, const BatchJournal& journal,
                             std::size_t made, const DirectoryIndex& entries)
{
    MovesTakenBack back;
    // A renumbering's moves: its steps to temporary names, then the settle records, whose moves
    // back come first. A renumbering undone in part would leave files under hidden temporary
    // names: it runs to its end.
    const std::size_t steps = StepsOf(journal);
    const bool throughTemporaries = steps < journal.moves.size();
    // What the move back of each settle record did, from settle record `steps` on; a settle move
    // never made left its file under its temporary name.
    std::vector<Restoration> settles(journal.moves.size() - steps,
                                     Restoration{Restoration::Result::AlreadyThere});
    bool stopDeclined = false;
    for (std::size_t k = made; k-- > 0;) {
        const JournalMove& move = journal.moves[k];
        const Restoration restoration = Restore(host, folder, move, entries);
        if (move.fromTemporary) {
            if (k >= steps) {
                settles[k - steps] = restoration;
            }
        } else if (restoration.result == Restoration::Result::Restored) {
            ++back.restored;
        } else if (restoration.result == Restoration::Result::Failed) {
            UserText why = restoration.why;
            std::string shown = move.newName;
            const std::optional<std::size_t> settle = SettleOf(journal, steps, k);
            if (settle) {
                const std::string& newName = journal.moves[*settle].newName;
                shown = newName;
                const Restoration& settled = settles[*settle - steps];
                // A file that never left its new name says why; one under its temporary name (it
                // went back there, or never left it) goes on to its new name instead of staying
                // hidden.
                if (settled.result == Restoration::Result::Failed) {
                    why = settled.why;
                } else if (folder.IdentityOf(move.newName) == move.file) {
                    folder.RenameOnDisk(move.newName, newName);
                }
                // Named where it is: a file the undo left under its temporary name is said to be
                // there, and one seen under neither name (a share that dropped) may be; either
                // keeps the journal for the next undo.
                if (settled.result != Restoration::Result::Failed &&
                    folder.IdentityOf(newName) != move.file) {
                    const bool seen = folder.IdentityOf(move.newName) == move.file;
                    const bool forecast = folder.OnlyForecasts();
                    shown = move.newName;
                    why = UserText::Joined(
                        std::move(why), "",
                        seen ? (forecast ? kForecastLeftHiddenText : kLeftHiddenText)
                             : kMaybeLeftHiddenText);
                    ++back.hidden;
                }
            }
            if (++back.failed <= kListedFailures) {
                //: A line for a file that did not get its old name back: %1: its name now; %2:
                //: its old name; %3: why.
                back.listed.push_back(UserText(NUMERANT_TEXT("UndoRename", "%1 (was %2): %3"))
                                          .Name(shown)
                                          .Name(move.oldName)
                                          .Text(std::move(why)));
            }
        }
        host.SetProgressPosition(static_cast<int>(back.done++));
        if (k > 0 && host.StopRequested()) {
            if (!throughTemporaries) {
                break;
            }
            if (!stopDeclined) {
                host.StopDeclined();
                stopDeclined = true;
            }
        }
    }
    return back;
}

UserText NotRestoredText(const MovesTakenBack& back)
{
    return NotRestoredText(back.listed, back.failed, false);
}

UserText ForecastRestoredText(std::size_t restored)
{
    if (restored == 0) {
        return NUMERANT_TEXT("UndoRename", "No file would get its old name back.");
    }
    return UserText::Counted(
        NUMERANT_TEXT_N("UndoRename", "%n files would get their old names back."),
        "%n file would get its old name back.", restored);
}

UserText RestoredText(std::size_t restored)
{
    if (restored == 0) {
        return NUMERANT_TEXT("UndoRename", "No file got its old name back.");
    }
    return UserText::Counted(NUMERANT_TEXT_N("UndoRename", "%n files got their old names back."),
                             "%n file got its old name back.", restored);
}

void RunUndo(EngineHost& host, Folder& folder)
{
    // The lock is let go before the box, which may stay open for long.
    const UndoOutcome outcome = UndoLastBatch(host, folder);
    switch (outcome.box) {
    case UndoOutcome::Box::Warning:
        host.ShowWarning(outcome.text, kUndoCaption);
        break;
    case UndoOutcome::Box::Information:
        host.ShowInformation(outcome.text, kUndoCaption);
        break;
    case UndoOutcome::Box::Stopped:
        host.ShowStopped(EngineHost::Batch::Undo, outcome.restored);
        break;
    }
}
