#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <cstring>
#include <vector>
#include <windows.h>
// After windows.h, which it needs.
#include <winternl.h>

void HoldForMoves(const DirectoryHandle& directory)
{
    directory.holdForMoves();
}

void LetGoOfMoves(const DirectoryHandle& directory) noexcept
{
    directory.letGoOfMoves();
}

// A move that cannot replace is one call here.
bool MakesPlaceholders(const DirectoryHandle&)
{
    return false;
}

// The file is opened by its name within the opened directory, and given the new name within the
// same directory, both taken as they are: a shortened or altered name could be another file. The
// old name may be one that Windows does not let a program create (it is there, listed); the new
// one must be held as asked. With ReplaceIfExists false the rename fails with 183 when the new
// name is taken, in one step, with no window between a check and the move; another spelling of
// the same file (letter case) is no other file, and the system renames it. No path of the
// directory is looked up for the move itself: if another program renames the directory
// meanwhile, the move still lands in it. One open and one rename, as a plain MoveFileExW makes
// them; within a batch the directory's handle is the one held for it.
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
    const OpenedDirectory opened(directory);
    if (opened.error() != 0) {
        return opened.error();
    }
    int code = 0;
    const HANDLE file =
        opened.openEntry(*oldWide, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         FILE_OPEN_REPARSE_POINT, code);
    if (file == nullptr) {
        return code;
    }
    // Given to the file system as it is: the Win32 call would take a bare name for a path in the
    // current directory first (Wine's does).
    const std::size_t nameBytes = newWide->size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFORMATION) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
    rename->ReplaceIfExists = FALSE;
    rename->RootDirectory = opened.handle();
    rename->FileNameLength = static_cast<ULONG>(nameBytes);
    std::memcpy(rename->FileName, newWide->data(), nameBytes);
    IO_STATUS_BLOCK status{};
    const NTSTATUS renamed = NtSetInformationFile(
        file, &status, rename, static_cast<ULONG>(buffer.size()), FileRenameInformation);
    NtClose(file);
    return renamed < 0 ? static_cast<int>(RtlNtStatusToDosError(renamed)) : 0;
}
