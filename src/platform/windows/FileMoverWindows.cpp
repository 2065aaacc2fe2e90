#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

// Both paths in their long form, so that the system takes every name as it is: a shortened or
// altered name could be another file. The old name may be one that Windows does not let a
// program create (it is there, listed); the new one must be held as asked. Without
// MOVEFILE_REPLACE_EXISTING the move fails with 183 when the new name is taken, in one step,
// with no window between a check and the move; another spelling of the same file (letter case)
// is no other file, and the system renames it. The directory is pinned at its path while the
// move runs, so that the move lands in the directory that was opened or not at all.
// A move that cannot replace is one call here.
bool MakesPlaceholders(const DirectoryHandle&)
{
    return false;
}

int RenameNoReplace(const DirectoryHandle& directory, const std::string& oldName,
                    const std::string& newName)
{
    const auto oldWide = PlainName(oldName);
    const auto newWide = PlainName(newName);
    if (!oldWide || !newWide || !WindowsHoldsName(*newWide)) {
        return ErrorCode::InvalidName;
    }
    if (oldName == newName) {
        return 0;
    }
    const PinnedDirectory pinned(directory);
    if (pinned.error() != 0) {
        return pinned.error();
    }
    if (!MoveFileExW(PathIn(directory, *oldWide).c_str(), PathIn(directory, *newWide).c_str(), 0)) {
        return static_cast<int>(GetLastError());
    }
    return 0;
}
