#pragma once

#include "platform/DiskFolder.h"
#include "platform/qt/DirectoryReader.h"

#include <functional>
#include <string>

// The folder of the window and of the command line: the directory that the directory reader
// holds, whose listing is the input list. Until a directory is chosen, the reader holds the
// start-up directory, which the rename refuses to touch.
class ListedFolder : public DiskFolder {
public:
    explicit ListedFolder(std::filesystem::path journalDirectory = {});

    // The reader's OpenDirectory: path becomes the held directory, read now unless it is already
    // held. Also the undo's way to the directory its batch acted in.
    void OpenDirectory(const std::string& path) override;
    bool DirectoryChosen() override;
    std::optional<FileIdentity> ListedIdentity(std::size_t index, std::string_view name) override;
    // The reader's index of every entry: the one read after its last reading while the directory
    // has not changed since, so that a preview of an unchanged directory does not read it again.
    DirectoryIndex IndexListedDirectory() override;
    void IndexSoon() override;

    DirectoryReader& reader() noexcept { return reader_; }

    // Called by OpenDirectory: choosing(path) before the directory is opened, chosen() once it
    // has been read (not after a failure), so that what shows the folder follows every choice,
    // the undo's too.
    void setChoiceHooks(std::function<void(const std::string& path)> choosing,
                        std::function<void()> chosen);

protected:
    const DirectoryHandle& handle() const override;
    const std::string& path() const override;

private:
    DirectoryReader reader_;
    std::function<void(const std::string&)> choosing_;
    std::function<void()> chosen_;
};
