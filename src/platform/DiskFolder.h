#pragma once

#include "engine/Folder.h"
#include "platform/JournalStore.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class DirectoryHandle;

// The engine's folder on the running system: moves through the no-replace mover, identities and
// the index read from the held directory, journals kept in a JournalStore, and the system's own
// rules for hidden names and error texts. What holds the directory, and how it is chosen and
// listed, is a subclass's: the directory reader's (ListedFolder), or a directory opened by hand.
class DiskFolder : public Folder {
public:
    // journalDirectory as JournalStore takes it: empty for JournalDirectory().
    explicit DiskFolder(std::filesystem::path journalDirectory = {});

    Directory ListedDirectory() override;
    std::optional<FileIdentity> IdentityOf(const std::string& name) override;
    DirectoryIndex IndexListedDirectory() override;
    void PauseBeforeRetry(std::chrono::milliseconds pause) override;
    std::vector<std::string> ProgramsUsing(const std::string& name) override;
    int NameRefused(const std::string& name) override;
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override;
    int RemoveSecondLink(const std::string& name, const std::string& keptName,
                         const FileIdentity& file) override;
    int RemovePlaceholder(const std::string& name) override;
    void SyncDirectory() override;
    void LockBatches() override;
    void UnlockBatches() noexcept override;
    void CreateJournal() override;
    void AppendJournal(std::string_view bytes) override;
    void SyncJournal() override;
    bool FinishJournal(std::string_view record) override;
    void RecordInJournal(std::string_view record) override;
    void DiscardJournal() override;
    std::optional<std::string> ReadLastJournal() override;
    bool MakesHiddenName(const std::string& prefix) override;
    NameRules NewNameRules() override;
    std::string SystemErrorText(int code) override;

    // How PauseBeforeRetry waits: by sleeping, unless a test has it do otherwise.
    void setPause(std::function<void(std::chrono::milliseconds)> pause);

protected:
    // Tells that handle() names another directory now: within a batch (the undo's turn to the
    // directory of its journal), its moves go through that one.
    void directoryChanged();
    // The held directory as it was opened, and the full path it was chosen by.
    virtual const DirectoryHandle& handle() const = 0;
    virtual const std::string& path() const = 0;

private:
    JournalStore journals_;
    std::function<void(std::chrono::milliseconds)> pause_;
    bool inBatch_ = false;
};
