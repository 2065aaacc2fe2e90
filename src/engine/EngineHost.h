#pragma once

#include "engine/NameFormat.h"
#include "engine/NameList.h"
#include "engine/UserText.h"

#include <cstddef>
#include <optional>
#include <string>

class ExtensionFilter;

//: The caption of a warning box.
inline constexpr TextPattern kErrorCaption = NUMERANT_TEXT("EngineHost", "Error");

// The window that hosts the engine: RunPreview, RunRename and RunUndo read the settings, the lists
// and the filter and show their work only through these operations, so that they run without any
// window. What they do to files goes through their other partner, the Folder.
class EngineHost {
public:
    enum class Highlight { AutoHighLight, FilenameHighlight, ExtnsHighLight };
    // The two batches that move files.
    enum class Batch { Rename, Undo };

    virtual ~EngineHost() = default;

    // Inputs, read afresh at the step that uses them.
    virtual std::string PrefixText() = 0;
    virtual std::string StartText() = 0;
    virtual std::string DigitsText() = 0;
    // Bare file names in listing order; valid until the host's list changes.
    virtual const NameList& InputList() = 0;
    virtual const ExtensionFilter& Filter() = 0;
    // The batch's two options, off in a host that does not offer them. Sets: the files of a photo
    // take one number between them (see NameSets). Renumber: the files move through temporary
    // names, so that a new name held by another file of the batch does not stop it.
    virtual bool NumberSetsTogether() { return false; }
    virtual bool RenumberAmongThemselves() { return false; }
    // The name format (NameFormat), the step from one number to the next (read as the start
    // text), and whether the numbers start again each day of a format with a date; a host that
    // does not offer them gives the designed names.
    virtual std::string FormatText() { return NameFormat::Default; }
    virtual std::string StepText() { return "1"; }
    virtual bool RestartsEachDay() { return false; }
    // The date of input list entry index that {date} writes: its date taken, or its date
    // modified where it has none, in local time; nothing when neither can be read. Asked only
    // with a date in the format, of eligible entries, in list order.
    virtual std::optional<LocalDate> DateOf(std::size_t) { return std::nullopt; }

    // A modal box with the warning icon and an OK button.
    virtual void ShowWarning(const UserText& text, const UserText& caption) = 0;
    // A note on how a batch ended that asks for no answer: a rename or an undo that ran to its
    // end says how many files it moved. The window shows it without a box.
    virtual void ShowInformation(const UserText& text, const UserText& caption) = 0;
    virtual void FlashHighlight(Highlight shape) = 0;
    // Edit1, Edit2, Edit3, SpeedButton5, SpeedButton2 and Rea, in this order.
    virtual void SetSettingsEnabled(bool enabled) = 0;
    // Minimum 0, position 0, then the maximum, in this order.
    virtual void ResetProgress(int maximum) = 0;
    virtual void SetProgressPosition(int position) = 0;
    // Handles every window event that is waiting, then returns.
    virtual void ProcessPendingEvents() = 0;
    // Called after each entry of a rename and each file of an undo, however long the batch. The
    // window answers its events here whenever they are due, so that it repaints and can be asked
    // to stop; true once the user has asked the batch to stop, which then ends before its next
    // move.
    virtual bool StopRequested() = 0;
    // The user asked a batch to stop that cannot stop halfway, a renumbering or its undo, which
    // would leave files under temporary names: it goes on to its end. Comes once a batch.
    virtual void StopDeclined() {}
    // The batch ended early at the user's request, once moved files had their new names (a
    // rename) or their old names back (an undo); comes after the listing was read again.
    virtual void ShowStopped(Batch batch, std::size_t moved) = 0;
    virtual void ClearOutputList() = 0;
    virtual void AddOutputName(const std::string& name) = 0;
    // Reads the folder's directory again into the input list.
    virtual void RefreshListing() = 0;

    // The preview found that the move of output row `row` (from 0) would fail because the file
    // holder already bears its new name: the batch would stop there after moving `row` files,
    // and the rows after it would not be reached. Comes after the last AddOutputName; a preview
    // without it has no such row.
    virtual void MarkStoppingRow(std::size_t row, const std::string& holder) = 0;
    // The preview found that the new name of output row `row` cannot be made, or that an earlier
    // row gets it too (reason: why, in a clause such as "COM1 is a device name on Windows"): the
    // rename would refuse the whole batch and move nothing. Comes after the last AddOutputName,
    // in place of MarkStoppingRow.
    virtual void MarkRefusedRow(std::size_t row, const UserText& reason) = 0;
};

// Disables the settings controls for its lifetime, and enables them again however the batch
// leaves.
class SettingsDisabled {
public:
    explicit SettingsDisabled(EngineHost& host) : host_(host) { host_.SetSettingsEnabled(false); }
    SettingsDisabled(const SettingsDisabled&) = delete;
    SettingsDisabled& operator=(const SettingsDisabled&) = delete;
    ~SettingsDisabled() { host_.SetSettingsEnabled(true); }

private:
    EngineHost& host_;
};
