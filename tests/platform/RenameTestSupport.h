#pragma once

#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"
#include "platform/JournalStore.h"
#include "platform/SystemRules.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ScratchDirectory.h"

// A host without a window: the settings are plain fields, and the moves go through the real
// mover into one real directory. Every move is recorded with its result. Journals go to
// journalDirectory, or to a scratch directory of the host's own; boxes are recorded as
// "caption: text".
class DiskRenameHost : public EngineHost {
public:
    struct Move {
        std::string source;
        std::string target;
        int code;
    };

    explicit DiskRenameHost(const std::string& directory, const std::string& journalDirectory = {})
        : directory_(DirectoryHandle::open(directory)), path_(directory),
          journals_(journalDirectory.empty() ? ownJournals_.path() : journalDirectory)
    {
    }

    std::string prefix = "p";
    std::string start = "1";
    std::string digits = "1";
    std::vector<std::string> names;
    // names as the engine reads them.
    NameList listed;
    ExtensionFilter filter = ExtensionFilter::allFiles();
    std::vector<std::string> output;
    std::vector<Move> moves;
    int refreshCount = 0;
    std::vector<std::string> warnings;
    // The stopping row the preview marked and the name holding its new name.
    std::optional<std::pair<std::size_t, std::string>> stoppingRow;

    std::string PrefixText() override { return prefix; }
    std::string StartText() override { return start; }
    std::string DigitsText() override { return digits; }
    const NameList& InputList() override
    {
        listed = NameList(names);
        return listed;
    }
    const ExtensionFilter& Filter() override { return filter; }
    void ShowWarning(const std::string& text, const std::string& caption) override
    {
        warnings.push_back(caption + ": " + text);
    }
    void FlashHighlight(Highlight) override {}
    void SetSettingsEnabled(bool) override {}
    void ResetProgress(int) override {}
    void SetProgressPosition(int) override {}
    void ProcessPendingEvents() override {}
    void ClearOutputList() override
    {
        output.clear();
        stoppingRow.reset();
    }
    void AddOutputName(const std::string& name) override { output.push_back(name); }
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        const int code = RenameNoReplace(directory_, sourceName, targetName);
        moves.push_back({sourceName, targetName, code});
        return code;
    }
    void RefreshListing() override { ++refreshCount; }
    Directory ListedDirectory() override { return {path_, DirectoryIdentity(directory_)}; }
    std::optional<FileIdentity> IdentityOf(const std::string& name) override
    {
        return FileIdentityAt(directory_, name);
    }
    // The list is set by hand: identities come from the disk.
    std::optional<FileIdentity> ListedIdentity(std::size_t, std::string_view) override
    {
        return std::nullopt;
    }
    DirectoryIndex IndexListedDirectory() override { return IndexDirectory(directory_); }
    void MarkStoppingRow(std::size_t row, const std::string& holder) override
    {
        stoppingRow.emplace(row, holder);
    }
    void CreateJournal() override { journals_.create(); }
    void AppendJournal(std::string_view bytes) override { journals_.append(bytes); }
    void SyncJournal() override { journals_.sync(); }
    void FinishJournal(std::string_view record) override { journals_.finish(record); }
    std::optional<std::string> ReadLastJournal() override { return journals_.readLast(); }
    void OpenDirectory(const std::string& path) override
    {
        directory_ = DirectoryHandle::open(path);
        path_ = path;
    }
    bool DirectoryChosen() override { return true; }
    bool MakesHiddenName(const std::string& prefix) override { return ::MakesHiddenName(prefix); }
    std::string SystemErrorText(int code) override { return ::SystemErrorText(code); }

private:
    DirectoryHandle directory_;
    std::string path_;
    ScratchDirectory ownJournals_;
    JournalStore journals_;
};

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
