#pragma once

#include "app/CommandLine.h"
#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "platform/qt/ListedFolder.h"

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

// The engine's host for `numerant rename` and `numerant undo`: the settings come from the command
// line and the input list is the folder's listing. The folder is the window's kind, with the same
// mover and the same journal store, so that either front end undoes the other's. What the window
// shows in boxes and highlights goes to the error stream; the dry run's names go to the output
// stream, byte for byte but for the escapes of a name that would break its line (or, for
// scripts, as they are, each ended by a NUL byte). One host serves one command.
class ConsoleHost : public EngineHost {
public:
    // progressShown: write the rename's progress to err (when err is a terminal).
    ConsoleHost(const RenameRequest& request, ListedFolder& folder, std::ostream& out,
                std::ostream& err, bool progressShown);

    // A warning or a refusal of the settings was reported.
    bool refused() const noexcept { return refused_; }
    // The batch was stopped by SIGINT or SIGTERM before its end.
    bool stopped() const noexcept { return stopped_; }
    // Ends the progress line, if one was written.
    void FinishProgress();
    // Writes the dry run's lines held back until the preview's marks were known.
    void WriteOutputLines();

    std::string PrefixText() override;
    std::string StartText() override;
    // With --auto: what the window's Auto button proposes for the prefix and the listing.
    std::string DigitsText() override;
    const NameList& InputList() override;
    const ExtensionFilter& Filter() override;
    // --sets and --renumber.
    bool NumberSetsTogether() override;
    bool RenumberAmongThemselves() override;
    // --format, --step and --restart day.
    std::string FormatText() override;
    std::string StepText() override;
    bool RestartsEachDay() override;
    // Read for the whole input list at the first call: the dates taken, and the dates modified
    // of the files without one.
    std::optional<LocalDate> DateOf(std::size_t index) override;
    void ShowWarning(const UserText& text, const UserText& caption) override;
    // Says nothing: the count of files a rename or an undo moved.
    void ShowInformation(const UserText& text, const UserText& caption) override;
    void FlashHighlight(Highlight shape) override;
    void SetSettingsEnabled(bool enabled) override;
    void ResetProgress(int maximum) override;
    void SetProgressPosition(int position) override;
    void ProcessPendingEvents() override;
    // True once SIGINT or SIGTERM came while a command that moves files was running.
    bool StopRequested() override;
    // One line: the renumbering goes on.
    void StopDeclined() override;
    // One line that says how many files were moved.
    void ShowStopped(Batch batch, std::size_t moved) override;
    void ClearOutputList() override;
    // Holds the pair of old and new name for WriteOutputLines: the preview names eligible files
    // in list order, so the n-th new name belongs to the n-th eligible entry.
    void AddOutputName(const std::string& name) override;
    void RefreshListing() override;
    // The folder's listing in the request's order becomes the input list, and the filter takes
    // the spellings of the extensions that it holds when asked to; once the directory is open.
    void OrderInputList();
    // Adds a third column to the dry run's lines from that row on.
    void MarkStoppingRow(std::size_t row, const std::string& holder) override;
    // Nothing to show: the dry run then refuses the batch with the reason (RefusesBatch).
    void MarkRefusedRow(std::size_t row, const UserText& reason) override;

private:
    // Why nothing was renamed: with other spellings of the extensions asked for, how many files
    // have each.
    std::string NothingEligibleText() const;
    // The dates taken of the input list: those the order read, where it read them; else read now.
    std::vector<std::optional<FileTime>> InputDatesTaken() const;

    const RenameRequest& request_;
    ListedFolder& folder_;
    std::ostream& out_;
    std::ostream& err_;
    bool progressShown_;
    ExtensionFilter filter_;
    // The input list: the listing in the request's order.
    NameList inputList_;
    // The dates taken that the order read, in the listing's order; empty for another order.
    std::vector<std::optional<FileTime>> listingTaken_;
    // The input list's dates, once DateOf was asked.
    std::optional<std::vector<std::optional<LocalDate>>> dates_;
    bool refused_ = false;
    bool stopped_ = false;
    // The next entry AddOutputName may pair with.
    std::size_t nextEligible_ = 0;
    // The dry run's pairs, old and new name each ended by a NUL byte, and where each pair ends.
    std::string outputPairs_;
    std::vector<std::size_t> outputPairEnds_;
    std::optional<std::pair<std::size_t, std::string>> stoppingRow_;
    int progressMaximum_ = 0;
    int progressPercent_ = -1;
};

// `numerant rename`: the rename, or with --dry-run the preview, of the request's directory.
// SIGINT and SIGTERM stop the rename after the file it is moving. Returns an ExitStatus:
// OperationFailed also when the dry run's lines could not all be written, memory ran out, or the
// rename was stopped. Messages go to err, the dry run's lines to out.
int RunRenameCommand(const RenameRequest& request, std::ostream& out, std::ostream& err,
                     bool progressShown);
// The same in folder, which has chosen no directory yet.
int RunRenameCommand(const RenameRequest& request, ListedFolder& folder, std::ostream& out,
                     std::ostream& err, bool progressShown);

// `numerant undo`: the window's undo of the last batch, with its checks; with --dry-run the moves
// it would make are written to out and nothing moves. SIGINT and SIGTERM stop it as the rename.
// Returns an ExitStatus: OperationFailed when a file could not be restored, the journal or its
// directory could not be read (the directory is named), the dry run's lines could not all be
// written, or the undo was stopped.
int RunUndoCommand(const UndoRequest& request, std::ostream& out, std::ostream& err);
