#pragma once

#include "app/CommandLine.h"
#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "platform/DirectoryReader.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Exit statuses of the console commands.
namespace ExitStatus {
inline constexpr int Done = 0;
// A file or directory operation failed; the file is named on the error stream.
inline constexpr int OperationFailed = 1;
// The arguments or the settings were refused before anything was moved.
inline constexpr int Refused = 2;
} // namespace ExitStatus

// The engine's host for `numerant rename`: the settings come from the command line, the input
// list from the directory reader, and moves go through the same no-replace mover as the
// window's. What the window shows in boxes and highlights goes to the error stream; the dry
// run's names go to the output stream, byte for byte. One host serves one command.
//
// The disk operations are one-line delegations to the platform, as in TForm1, so that a new
// EngineHost operation is added here the same way.
class ConsoleHost : public EngineHost {
public:
    // progressShown: write the rename's progress to err (when err is a terminal).
    ConsoleHost(const RenameRequest& request, std::ostream& out, std::ostream& err,
                bool progressShown);

    // Reads the request's directory. Throws EInOutError.
    void OpenDirectory();

    // A warning or a refusal of the settings was reported.
    bool refused() const noexcept { return refused_; }
    // The last move that failed, for naming its file: source and target names.
    const std::optional<std::pair<std::string, std::string>>& failedMove() const noexcept
    {
        return failedMove_;
    }
    // Ends the progress line, if one was written.
    void FinishProgress();

    std::string PrefixText() override;
    std::string StartText() override;
    // With --auto: what the window's Auto button proposes for the prefix and the listing.
    std::string DigitsText() override;
    const std::vector<std::string>& InputList() override;
    const ExtensionFilter& Filter() override;
    void ShowWarning(const std::string& text, const std::string& caption) override;
    void FlashHighlight(Highlight shape) override;
    void SetSettingsEnabled(bool enabled) override;
    void ResetProgress(int maximum) override;
    void SetProgressPosition(int position) override;
    void ProcessPendingEvents() override;
    void ClearOutputList() override;
    // Writes "old name<TAB>new name": the preview names eligible files in list order, so the
    // n-th new name belongs to the n-th eligible entry.
    void AddOutputName(const std::string& name) override;
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override;
    void RefreshListing() override;

private:
    const RenameRequest& request_;
    std::ostream& out_;
    std::ostream& err_;
    bool progressShown_;
    DirectoryReader reader_;
    ExtensionFilter filter_;
    bool refused_ = false;
    std::optional<std::pair<std::string, std::string>> failedMove_;
    // The next entry AddOutputName may pair with.
    std::size_t nextEligible_ = 0;
    int progressMaximum_ = 0;
    int progressPercent_ = -1;
};

// `numerant rename`: the rename, or with --dry-run the preview, of the request's directory.
// Returns an ExitStatus. Messages go to err, the dry run's lines to out.
int RunRenameCommand(const RenameRequest& request, std::ostream& out, std::ostream& err,
                     bool progressShown);

// `numerant undo`: not available in this build; says so and returns ExitStatus::Refused.
int RunUndoCommand(const UndoRequest& request, std::ostream& out, std::ostream& err);
