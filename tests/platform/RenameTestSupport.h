#pragma once

#include "engine/EngineHost.h"
#include "engine/ExtensionFilter.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ScratchDirectory.h"

// A host without a window: the settings are plain fields, and the moves go through the real
// mover into one real directory. Every move is recorded with its result.
class DiskRenameHost : public EngineHost {
public:
    struct Move {
        std::string source;
        std::string target;
        int code;
    };

    explicit DiskRenameHost(const std::string& directory)
        : directory_(DirectoryHandle::open(directory))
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

    std::string PrefixText() override { return prefix; }
    std::string StartText() override { return start; }
    std::string DigitsText() override { return digits; }
    const NameList& InputList() override
    {
        listed = NameList(names);
        return listed;
    }
    const ExtensionFilter& Filter() override { return filter; }
    void ShowWarning(const std::string&, const std::string&) override {}
    void FlashHighlight(Highlight) override {}
    void SetSettingsEnabled(bool) override {}
    void ResetProgress(int) override {}
    void SetProgressPosition(int) override {}
    void ProcessPendingEvents() override {}
    void ClearOutputList() override { output.clear(); }
    void AddOutputName(const std::string& name) override { output.push_back(name); }
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        const int code = RenameNoReplace(directory_, sourceName, targetName);
        moves.push_back({sourceName, targetName, code});
        return code;
    }
    void RefreshListing() override { ++refreshCount; }

private:
    DirectoryHandle directory_;
};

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
