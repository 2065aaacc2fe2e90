#pragma once

#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "engine/NameFormat.h"
#include "platform/DirectoryHandle.h"
#include "platform/DiskFolder.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ScratchDirectory.h"

// A host without a window: the settings and the input list are plain fields, and what the
// engine shows is recorded; boxes as "caption: text".
class WindowlessHost : public EngineHost {
public:
    std::string prefix = "p";
    std::string start = "1";
    std::string digits = "1";
    // The name format and its step.
    std::string format = NameFormat::Default;
    std::string step = "1";
    std::vector<std::string> names;
    // names as the engine reads them.
    NameList listed;
    ExtensionFilter filter = ExtensionFilter::allFiles();
    std::vector<std::string> output;
    int refreshCount = 0;
    std::vector<std::string> warnings;
    // The information boxes, as the warnings, and the batches stopped as "Rename: <moved>" or
    // "Undo: <moved>".
    std::vector<std::string> notes;
    std::vector<std::string> stops;
    // The user asks the batch to stop at this call of StopRequested (from 1); 0 never.
    int stopAtCall = 0;
    // The stopping row the preview marked and the name holding its new name.
    std::optional<std::pair<std::size_t, std::string>> stoppingRow;
    std::optional<std::pair<std::size_t, std::string>> refusedRow;
    // The batch's options.
    bool sets = false;
    bool renumber = false;

    std::string PrefixText() override { return prefix; }
    std::string StartText() override { return start; }
    std::string DigitsText() override { return digits; }
    std::string FormatText() override { return format; }
    std::string StepText() override { return step; }
    const NameList& InputList() override
    {
        listed = NameList(names);
        return listed;
    }
    const ExtensionFilter& Filter() override { return filter; }
    bool NumberSetsTogether() override { return sets; }
    bool RenumberAmongThemselves() override { return renumber; }
    void ShowWarning(const UserText& text, const UserText& caption) override
    {
        warnings.push_back(caption.English() + ": " + text.English());
    }
    void ShowInformation(const UserText& text, const UserText& caption) override
    {
        notes.push_back(caption.English() + ": " + text.English());
    }
    void FlashHighlight(Highlight) override {}
    void SetSettingsEnabled(bool) override {}
    void ResetProgress(int) override {}
    void SetProgressPosition(int) override {}
    void ProcessPendingEvents() override {}
    bool StopRequested() override { return stopAtCall > 0 && ++stopCalls_ >= stopAtCall; }
    void ShowStopped(Batch batch, std::size_t moved) override
    {
        stops.push_back((batch == Batch::Rename ? "Rename: " : "Undo: ") + std::to_string(moved));
    }
    void ClearOutputList() override
    {
        output.clear();
        stoppingRow.reset();
        refusedRow.reset();
    }
    void AddOutputName(const std::string& name) override { output.push_back(name); }
    void RefreshListing() override { ++refreshCount; }
    void MarkStoppingRow(std::size_t row, const std::string& holder) override
    {
        stoppingRow.emplace(row, holder);
    }
    void MarkRefusedRow(std::size_t row, const UserText& reason) override
    {
        refusedRow.emplace(row, reason.English());
    }

private:
    int stopCalls_ = 0;
};

// The scratch directory that a RecordingFolder keeps its journals in when given none; a base of
// its own so that it exists before the DiskFolder that is handed its path.
struct OwnJournalDirectory {
    ScratchDirectory ownJournals;
};

// The real folder on one directory opened by hand, whose listing is the host's names: the moves
// go through the real mover, and every one is recorded with its result. Journals go to
// journalDirectory, or to a scratch directory of the folder's own.
class RecordingFolder : private OwnJournalDirectory, public DiskFolder {
public:
    struct Move {
        std::string source;
        std::string target;
        int code;
    };

    explicit RecordingFolder(const std::string& directory, const std::string& journalDirectory = {})
        : DiskFolder(journalDirectory.empty() ? ownJournals.path() : journalDirectory),
          directory_(DirectoryHandle::open(directory)), path_(directory)
    {
    }

    std::vector<Move> moves;
    // Source names whose move is made and then reported failed with this code, as when a network
    // file system loses the reply.
    std::map<std::string, int> lostReplies;

    void OpenDirectory(const std::string& path) override
    {
        directory_ = DirectoryHandle::open(path);
        path_ = path;
    }
    bool DirectoryChosen() override { return true; }
    // The list is set by hand: identities come from the disk.
    std::optional<FileIdentity> ListedIdentity(std::size_t, std::string_view) override
    {
        return std::nullopt;
    }
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        int code = DiskFolder::RenameOnDisk(sourceName, targetName);
        if (const auto lost = lostReplies.find(sourceName);
            code == 0 && lost != lostReplies.end()) {
            code = lost->second;
        }
        moves.push_back({sourceName, targetName, code});
        return code;
    }

protected:
    const DirectoryHandle& handle() const override { return directory_; }
    const std::string& path() const override { return path_; }

private:
    DirectoryHandle directory_;
    std::string path_;
};

// A crash injected into the batch or into the mover: thrown by a move, it ends the batch there,
// as a kill would, with nothing after it run.
struct Crash {};

// A folder whose move number crashAt (from 1) never comes: the process dies first.
class CrashingFolder : public RecordingFolder {
public:
    CrashingFolder(const std::string& directory, const std::string& journals, int crashAt)
        : RecordingFolder(directory, journals), crashAt_(crashAt)
    {
    }

    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        if (++calls_ == crashAt_) {
            throw Crash{};
        }
        return RecordingFolder::RenameOnDisk(sourceName, targetName);
    }

private:
    int crashAt_;
    int calls_ = 0;
};

// The one journal in directory, beside the batch lock's file; empty unless there is exactly one.
inline std::string OnlyJournal(const std::string& directory)
{
    std::vector<std::string> journals;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == ".journal") {
            journals.push_back(entry.path().string());
        }
    }
    return journals.size() == 1 ? journals.front() : std::string();
}

#ifndef _WIN32
// Every plain file of the directory: its name's exact bytes and its content.
inline std::map<std::string, std::string> ReadPlainFiles(const std::string& directory)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = ReadWholeFile(entry.path());
        }
    }
    return files;
}
#endif
