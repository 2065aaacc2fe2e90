#pragma once

#include "engine/DirectoryIndex.h"
#include "engine/NameList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ExtensionFilter;

// The window that hosts the engine: RunPreview, RunRename and RunUndo read their inputs and act
// on the outside world only through these operations, so that they run without any window.
class EngineHost {
public:
    enum class Highlight { AutoHighLight, FilenameHighlight, ExtnsHighLight };

    virtual ~EngineHost() = default;

    // Inputs, read afresh at the step that uses them.
    virtual std::string PrefixText() = 0;
    virtual std::string StartText() = 0;
    virtual std::string DigitsText() = 0;
    // Bare file names in listing order; valid until the host's list changes.
    virtual const NameList& InputList() = 0;
    virtual const ExtensionFilter& Filter() = 0;

    // A modal box with the warning icon and an OK button.
    virtual void ShowWarning(const std::string& text, const std::string& caption) = 0;
    virtual void FlashHighlight(Highlight shape) = 0;
    // Edit1, Edit2, Edit3, SpeedButton5, SpeedButton2 and Rea, in this order.
    virtual void SetSettingsEnabled(bool enabled) = 0;
    // Minimum 0, position 0, then the maximum, in this order.
    virtual void ResetProgress(int maximum) = 0;
    virtual void SetProgressPosition(int position) = 0;
    // Handles every window event that is waiting, then returns.
    virtual void ProcessPendingEvents() = 0;
    virtual void ClearOutputList() = 0;
    virtual void AddOutputName(const std::string& name) = 0;
    // Moves the file sourceName to targetName, both bare names in the directory that the
    // input list was read from, never replacing an existing file. Returns 0 on success or the
    // system error code (ErrorCode::InvalidName for a target that is not a plain name).
    virtual int RenameOnDisk(const std::string& sourceName, const std::string& targetName) = 0;
    // Re-reads the listed directory into the input list.
    virtual void RefreshListing() = 0;

    // The directory the input list was read from and that RenameOnDisk acts in: its full path
    // and its identity. (platform: DirectoryIdentity of the handle.)
    struct Directory {
        std::string path;
        FileIdentity identity;
    };
    virtual Directory ListedDirectory() = 0;
    // The identity of the entry name in the listed directory, a symlink itself and not what it
    // points to; nothing when there is no such entry. (platform: FileIdentityAt.)
    virtual std::optional<FileIdentity> IdentityOf(const std::string& name) = 0;
    // The identity of input list entry index, name, as the listing found it, without a stat of
    // its own; nothing when the listing cannot tell (then the engine asks IdentityOf).
    // (platform: DirectoryReader::identityOf, or nothing for a host without a reader.)
    virtual std::optional<FileIdentity> ListedIdentity(std::size_t index,
                                                       std::string_view name) = 0;
    // Every entry of the listed directory, hidden ones, subdirectories and unlisted files too;
    // empty when the directory cannot be read. (platform: IndexDirectory.)
    virtual DirectoryIndex IndexListedDirectory() = 0;
    // The preview found that the move of output row `row` (from 0) would fail because the file
    // holder already bears its new name: the batch would stop there after moving `row` files,
    // and the rows after it would not be reached. Comes after the last AddOutputName; a preview
    // without it has no such row.
    virtual void MarkStoppingRow(std::size_t row, const std::string& holder) = 0;

    // The journals of the batches (platform: JournalStore, which keeps the last 20). A batch's
    // journal is written as CreateJournal, AppendJournal as often as needed, SyncJournal (all
    // three throw EJournalError, and then the batch does not start), the moves, and one
    // FinishJournal with the outcome.
    // Begins a new journal, the newest, and makes it the current one.
    virtual void CreateJournal() = 0;
    virtual void AppendJournal(std::string_view bytes) = 0;
    // Makes the current journal durable: returns once its bytes are on disk.
    virtual void SyncJournal() = 0;
    // Appends the last record to the current journal and closes it. Never throws: a journal
    // that lacks its outcome reads as a batch cut short, which the undo also handles.
    virtual void FinishJournal(std::string_view record) = 0;
    // The bytes of the newest journal, which becomes the current one (so that FinishJournal can
    // mark it undone); nothing when there is none. Throws EJournalError when it cannot be read.
    virtual std::optional<std::string> ReadLastJournal() = 0;
    // Makes path the listed directory, as choosing it does, and reads it into the input list.
    // Throws EInOutError when it cannot be opened.
    virtual void OpenDirectory(const std::string& path) = 0;
    // Whether the user has chosen the directory that the input list was read from; until then
    // the listing may show the start-up directory, which the rename must not touch.
    virtual bool DirectoryChosen() = 0;
    // Whether every name that begins with prefix is a hidden file on this system.
    virtual bool MakesHiddenName(const std::string& prefix) = 0;
    // The system's own description of an error code, or an empty text.
    virtual std::string SystemErrorText(int code) = 0;
};
