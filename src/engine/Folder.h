#pragma once

#include "engine/DirectoryIndex.h"
#include "engine/NameChecks.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The directory that the engine renames in, and everything else it asks of the file system:
// RunPreview, RunRename and RunUndo touch files, journals and the system's rules only through
// these operations, beside the EngineHost that shows their work. Names are bare names in the held
// directory, as exact bytes.
class Folder {
public:
    // The held directory: its full path and its identity.
    struct Directory {
        std::string path;
        FileIdentity identity;
    };

    virtual ~Folder() = default;

    // Makes path the held directory and reads its listing, as choosing it does. Throws
    // EInOutError when it cannot be opened.
    virtual void OpenDirectory(const std::string& path) = 0;
    // Whether the user has chosen the held directory; until then it may be the start-up
    // directory, which the rename must not touch.
    virtual bool DirectoryChosen() = 0;
    virtual Directory ListedDirectory() = 0;
    // The identity of the entry name, a symlink itself and not what it points to; nothing when
    // there is no such entry.
    virtual std::optional<FileIdentity> IdentityOf(const std::string& name) = 0;
    // The identity of the listing's entry index, name, as the listing found it, without a stat of
    // its own; nothing when the listing cannot tell (then the engine asks IdentityOf). An input
    // list in another order than the listing's gives the listing's index of each of its names
    // (NameList::storedIndex).
    virtual std::optional<FileIdentity> ListedIdentity(std::size_t index,
                                                       std::string_view name) = 0;
    // Every entry of the held directory, hidden ones, subdirectories and unlisted files too, with
    // their identities where the file system's listing tells them, as the directory is now;
    // empty when the directory cannot be read.
    virtual DirectoryIndex IndexListedDirectory() = 0;
    // Says that IndexListedDirectory will be asked for soon: a folder that can read the index on
    // a thread of its own begins now, so that it is read while the caller does other work. What
    // IndexListedDirectory then gives is as exact as ever. A folder that cannot does nothing.
    virtual void IndexSoon() {}
    // Waits before a move that failed because another program used the file is tried again.
    virtual void PauseBeforeRetry(std::chrono::milliseconds pause) = 0;
    // The programs that the system says are using the entry name, as their users know them;
    // none where it cannot tell.
    virtual std::vector<std::string> ProgramsUsing(const std::string& name) = 0;
    // 0 when the mover can give a file name in the held directory: a plain name that the system
    // holds as written and no longer than its names may be; otherwise the code that a move to it
    // would fail with. Tells nothing of a file already under name.
    virtual int NameRefused(const std::string& name) = 0;
    // Moves sourceName to targetName, never replacing an existing file. Returns 0 on success or
    // the system error code (ErrorCode::InvalidName for a target that is not a plain name).
    virtual int RenameOnDisk(const std::string& sourceName, const std::string& targetName) = 0;
    // Removes name where it is a second link of file beside keptName: both are entries of the
    // held directory, listed under exactly these names, and both hold file (device and inode), a
    // regular file with at least two links. Returns 0 once name is removed, and also when name is
    // keptName's own entry reached by another spelling (letter case, on a file system that
    // ignores it), where there is no second name to remove; otherwise the system error code
    // (FileNotFound when either name no longer holds file, ErrorCode::InvalidName unless both
    // are plain names and differ), and nothing is removed. The checks come as close before the
    // removal as the system allows: another file, or a file's last name here, is never removed.
    virtual int RemoveSecondLink(const std::string& name, const std::string& keptName,
                                 const FileIdentity& file) = 0;
    // Removes name where it holds an empty placeholder of the mover (its third way, on file
    // systems without hard links), which a move cut short left beside the file. Returns 0 once it
    // is removed; FileNotFound for anything else under name, which stays.
    virtual int RemovePlaceholder(const std::string& name) = 0;
    // Returns once the held directory's entries, as the moves so far left them, are on disk, so
    // that a journal record written afterwards cannot outlive them through a power loss when the
    // journal is on another disk. Never throws, and failures are ignored: the moves are made
    // either way, and a directory that cannot be flushed is no reason to report them as failed.
    virtual void SyncDirectory() = 0;

    // Makes this the one batch that runs among every window and command of the user, until
    // UnlockBatches: held from before a rename's journal is begun until its last record, and
    // through an undo. Never waits: throws EJournalError saying that another rename is running
    // when another holds it, and one naming the lock and why when it cannot be taken at all, so
    // that no batch runs without it. A holder that ended, however it ended, holds nothing.
    virtual void LockBatches() = 0;
    virtual void UnlockBatches() noexcept = 0;

    // The journals of the batches. A batch's journal is written as CreateJournal, AppendJournal
    // as often as needed, SyncJournal (all three throw EJournalError, and then the batch does
    // not start), the moves, and one FinishJournal with the outcome.
    // Begins a new journal, the newest, and makes it the current one.
    virtual void CreateJournal() = 0;
    virtual void AppendJournal(std::string_view bytes) = 0;
    // Makes the current journal durable: returns once its bytes are on disk.
    virtual void SyncJournal() = 0;
    // Appends the last record to the current journal and closes it; whether the record could be
    // written. Never throws: a journal that lacks its outcome reads as a batch cut short, which
    // the undo also handles.
    virtual bool FinishJournal(std::string_view record) = 0;
    // Appends record to the current journal, which stays open, and returns once it is on disk.
    // Throws EJournalError when it cannot be written.
    virtual void RecordInJournal(std::string_view record) = 0;
    // Removes the current journal in place of finishing it: its batch moved nothing, and must not
    // hide the batch before it from the undo. Never throws: a journal left in place reads as a
    // batch stopped at its first move, which the undo finds nothing to do for.
    virtual void DiscardJournal() = 0;
    // The bytes of the newest journal, which becomes the current one (so that FinishJournal can
    // mark it undone); nothing when there is none. Throws EJournalError when it cannot be read.
    virtual std::optional<std::string> ReadLastJournal() = 0;

    // Whether the folder only forecasts its moves (a dry run), so that the undo words what it
    // says as a forecast.
    virtual bool OnlyForecasts() { return false; }

    // Whether every name that begins with prefix is a hidden file on this system.
    virtual bool MakesHiddenName(const std::string& prefix) = 0;
    // The rules for new names in the held directory: its system's, and its file system's.
    virtual NameRules NewNameRules() = 0;
    // The system's own description of an error code, or an empty text.
    virtual std::string SystemErrorText(int code) = 0;
};

// Holds the folder's batch lock for its lifetime.
class BatchLock {
public:
    explicit BatchLock(Folder& folder) : folder_(folder) { folder_.LockBatches(); }
    BatchLock(const BatchLock&) = delete;
    BatchLock& operator=(const BatchLock&) = delete;
    ~BatchLock() { folder_.UnlockBatches(); }

private:
    Folder& folder_;
};
