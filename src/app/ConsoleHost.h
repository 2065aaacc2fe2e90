#pragma once

#include "app/CommandLine.h"
#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "platform/qt/DirectoryReader.h"
#include "platform/JournalStore.h"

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
// line, the input list from the directory reader, moves go through the same no-replace mover as
// the window's, and batches are journalled in the same store, so that either front end undoes
// the other's. What the window shows in boxes and highlights goes to the error stream; the dry
// run's names go to the output stream, byte for byte. One host serves one command.
//
// The disk operations are one-line delegations to the platform, as in TForm1, so that a new
// EngineHost operation is added here the same way.
class ConsoleHost : public EngineHost {
public:
    // progressShown: write the rename's progress to err (when err is a terminal). movesShown:
    // moves are written to out as "old name<TAB>new name" and not made (an undo's dry run).
    ConsoleHost(const RenameRequest& request, std::ostream& out, std::ostream& err,
                bool progressShown, bool movesShown = false);

    // A warning or a refusal of the settings was reported.
    bool refused() const noexcept { return refused_; }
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
    void ShowWarning(const std::string& text, const std::string& caption) override;
    void FlashHighlight(Highlight shape) override;
    void SetSettingsEnabled(bool enabled) override;
    void ResetProgress(int maximum) override;
    void SetProgressPosition(int position) override;
    void ProcessPendingEvents() override;
    void ClearOutputList() override;
    // Holds "old name<TAB>new name" for WriteOutputLines: the preview names eligible files in
    // list order, so the n-th new name belongs to the n-th eligible entry.
    void AddOutputName(const std::string& name) override;
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override;
    void RefreshListing() override;
    Directory ListedDirectory() override;
    std::optional<FileIdentity> IdentityOf(const std::string& name) override;
    std::optional<FileIdentity> ListedIdentity(std::size_t index, std::string_view name) override;
    DirectoryIndex IndexListedDirectory() override;
    // Adds a third column to the dry run's lines from that row on.
    void MarkStoppingRow(std::size_t row, const std::string& holder) override;
    void CreateJournal() override;
    void AppendJournal(std::string_view bytes) override;
    void SyncJournal() override;
    // With movesShown, the journal is left as it was: nothing was undone.
    void FinishJournal(std::string_view record) override;
    std::optional<std::string> ReadLastJournal() override;
    void OpenDirectory(const std::string& path) override;
    bool DirectoryChosen() override;
    bool MakesHiddenName(const std::string& prefix) override;
    std::string SystemErrorText(int code) override;

private:
    const RenameRequest& request_;
    std::ostream& out_;
    std::ostream& err_;
    bool progressShown_;
    bool movesShown_;
    DirectoryReader reader_;
    JournalStore journals_;
    ExtensionFilter filter_;
    bool refused_ = false;
    // The next entry AddOutputName may pair with.
    std::size_t nextEligible_ = 0;
    // The dry run's lines, each ending in '\n', and where each one ends.
    std::string outputLines_;
    std::vector<std::size_t> outputLineEnds_;
    std::optional<std::pair<std::size_t, std::string>> stoppingRow_;
    int progressMaximum_ = 0;
    int progressPercent_ = -1;
};

// `numerant rename`: the rename, or with --dry-run the preview, of the request's directory.
// Returns an ExitStatus. Messages go to err, the dry run's lines to out.
int RunRenameCommand(const RenameRequest& request, std::ostream& out, std::ostream& err,
                     bool progressShown);

// `numerant undo`: the window's undo of the last batch, with its checks; with --dry-run the moves
// it would make are written to out and nothing moves. Returns an ExitStatus: OperationFailed
// when a file could not be restored or the journal or its directory could not be read.
int RunUndoCommand(const UndoRequest& request, std::ostream& out, std::ostream& err);
