#pragma once

#include "engine/NameList.h"

#include <string>

class ExtensionFilter;

// The window that hosts the engine: RunPreview and RunRename read their inputs and act on the
// outside world only through these operations, so that they run without any window.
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
};
