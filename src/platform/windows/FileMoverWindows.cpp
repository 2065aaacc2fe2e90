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

namespace {

// Moves oldName to newName inside the held directory: the file opened by its name within that
// directory's handle, the new name given within the same handle, both taken as they are (no
// trailing dot or space stripped, no device name) as the long forms are. One open and one rename,
// as a plain MoveFileExW makes them, with no path of the directory's looked up at all: the
// directory may have been renamed since, and the move still lands in it.
int RenameWithin(void* held, const std::wstring& oldName, const std::wstring& newName)
{
    UNICODE_STRING name{static_cast<USHORT>(oldName.size() * sizeof(wchar_t)),
                        static_cast<USHORT>(oldName.size() * sizeof(wchar_t)),
                        const_cast<wchar_t*>(oldName.c_str())};
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE, held, nullptr);
    IO_STATUS_BLOCK status{};
    HANDLE file = nullptr;
    const NTSTATUS opened = NtOpenFile(&file, DELETE | SYNCHRONIZE, &attributes, &status,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT);
    if (opened < 0) {
        return static_cast<int>(RtlNtStatusToDosError(opened));
    }
    // Given to the file system as it is: the Win32 call would take a bare name for a path in
    // the current directory first (Wine's does).
    const std::size_t nameBytes = newName.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFORMATION) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
    rename->ReplaceIfExists = FALSE;
    rename->RootDirectory = held;
    rename->FileNameLength = static_cast<ULONG>(nameBytes);
    std::memcpy(rename->FileName, newName.data(), nameBytes);
    const NTSTATUS renamed = NtSetInformationFile(
        file, &status, rename, static_cast<ULONG>(buffer.size()), FileRenameInformation);
    const int code = renamed < 0 ? static_cast<int>(RtlNtStatusToDosError(renamed)) : 0;
    NtClose(file);
    return code;
}

} // namespace

void HoldForMoves(const DirectoryHandle& directory)
{
    directory.holdForMoves();
}

void LetGoOfMoves(const DirectoryHandle& directory) noexcept
{
    directory.letGoOfMoves();
}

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
    if (directory.heldForMoves() != nullptr) {
        return RenameWithin(directory.heldForMoves(), *oldWide, *newWide);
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
