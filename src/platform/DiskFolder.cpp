/*
 * Carries out the engine's folder operations on the real file system, mostly by passing them on.
 * File operations act on whatever directory the subclass's handle() gives at that moment, while
 * journal calls go to one JournalStore. That store keeps a single current journal, so its calls
 * depend on order: create, append, sync, then finish.
 */
#include "platform/DiskFolder.h"

#include "engine/Errors.h"
#include "platform/DirectoryEntries.h"
#include "platform/FileMover.h"
#include "platform/SystemRules.h"

#include <thread>
#include <utility>

DiskFolder::DiskFolder(std::filesystem::path journalDirectory)
    : journals_(std::move(journalDirectory))
{
}

Folder::Directory DiskFolder::ListedDirectory()
{
    return {path(), DirectoryIdentity(handle())};
}

std::optional<FileIdentity> DiskFolder::IdentityOf(const std::string& name)
{
    return FileIdentityAt(handle(), name);
}

DirectoryIndex DiskFolder::IndexListedDirectory()
{
    return IndexDirectory(handle());
}

void DiskFolder::PauseBeforeRetry(std::chrono::milliseconds pause)
{
    // With no function set, or an empty one, the calling thread sleeps.
    if (pause_) {
        pause_(pause);
    } else {
        std::this_thread::sleep_for(pause);
    }
}

void DiskFolder::setPause(std::function<void(std::chrono::milliseconds)> pause)
{
    pause_ = std::move(pause);
}

std::vector<std::string> DiskFolder::ProgramsUsing(const std::string& name)
{
    return ::ProgramsUsing(handle(), name);
}

int DiskFolder::NameRefused(const std::string& name)
{
    // Without the leading :: the method would call itself without end.
    return ::NameRefused(name);
}

int DiskFolder::RenameOnDisk(const std::string& sourceName, const std::string& targetName)
{
    return RenameNoReplace(handle(), sourceName, targetName);
}

int DiskFolder::RemoveSecondLink(const std::string& name, const std::string& keptName,
                                 const FileIdentity& file)
{
    return ::RemoveSecondLink(handle(), name, keptName, file);
}

int DiskFolder::RemovePlaceholder(const std::string& name)
{
    // An empty file with the mark, where the mover never makes placeholders, is the user's.
    return MakesPlaceholders(handle()) ? ::RemovePlaceholder(handle(), name)
                                       : ErrorCode::FileNotFound;
}

void DiskFolder::SyncDirectory()
{
    ::SyncDirectory(handle());
}

void DiskFolder::LockBatches()
{
    // The lock comes first: if it throws because another batch holds it, inBatch_ is still false
    // and no directory is held.
    journals_.lock();
    inBatch_ = true;
    HoldForMoves(handle());
}

void DiskFolder::UnlockBatches() noexcept
{
    inBatch_ = false;
    LetGoOfMoves(handle());
    journals_.unlock();
}

void DiskFolder::directoryChanged()
{
    if (inBatch_) {
        HoldForMoves(handle());
    }
}

void DiskFolder::CreateJournal()
{
    journals_.create();
}

void DiskFolder::AppendJournal(std::string_view bytes)
{
    journals_.append(bytes);
}

void DiskFolder::SyncJournal()
{
    // After the flush the journal trades its temporary name for its numbered one; if either step
    // fails, it is removed and EJournalError thrown.
    journals_.sync();
}

bool DiskFolder::FinishJournal(std::string_view record)
{
    // A record that could not be written gives false, not an exception.
    return journals_.finish(record);
}

void DiskFolder::RecordInJournal(std::string_view record)
{
    // Unlike in AppendJournal, a failed write throws but leaves the journal on disk.
    journals_.record(record);
}

void DiskFolder::DiscardJournal()
{
    journals_.remove();
}

std::optional<std::string> DiskFolder::ReadLastJournal()
{
    // The journal read becomes the current one, so a FinishJournal that follows appends its record
    // there.
    return journals_.readLast();
}

bool DiskFolder::MakesHiddenName(const std::string& prefix)
{
    return ::MakesHiddenName(prefix);
}

NameRules DiskFolder::NewNameRules()
{
    return NameRulesOf(handle());
}

std::string DiskFolder::SystemErrorText(int code)
{
    return ::SystemErrorText(code);
}
