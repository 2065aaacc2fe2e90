/*
 * Puts a directory reader behind the DiskFolder interface, so that the folder and the input list
 * share one held directory. Apart from the opening, which goes from hook to reader to base class
 * to hook, the calls pass straight to the reader.
 */
#include "platform/qt/ListedFolder.h"

#include <utility>

ListedFolder::ListedFolder(std::filesystem::path journalDirectory)
    : DiskFolder(std::move(journalDirectory))
{
}

void ListedFolder::OpenDirectory(const std::string& path)
{
    // An empty std::function throws when called, hence the test.
    if (choosing_) {
        choosing_(path);
    }
    reader_.OpenDirectory(path);
    // Reached also when path names the directory already held, but not when the reader throws.
    directoryChanged();
    if (chosen_) {
        chosen_();
    }
}

bool ListedFolder::DirectoryChosen()
{
    return reader_.opened();
}

std::optional<FileIdentity> ListedFolder::ListedIdentity(std::size_t index, std::string_view name)
{
    return reader_.identityOf(index, name);
}

DirectoryIndex ListedFolder::IndexListedDirectory()
{
    return reader_.indexOfEntries();
}

void ListedFolder::IndexSoon()
{
    reader_.readIndexSoon();
}

void ListedFolder::setChoiceHooks(std::function<void(const std::string&)> choosing,
                                  std::function<void()> chosen)
{
    // Replaces both hooks; an empty one turns its call off.
    choosing_ = std::move(choosing);
    chosen_ = std::move(chosen);
}

const DirectoryHandle& ListedFolder::handle() const
{
    return reader_.handle();
}

const std::string& ListedFolder::path() const
{
    return reader_.directory();
}
