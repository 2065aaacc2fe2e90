#include "engine/Errors.h"
#include "platform/exiv2/DateTaken.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <windows.h>

// Files are opened by their wide names under the directory's long path, so that any name Windows
// holds is read, and never through the library's own narrow (ANSI code page) file functions.

std::optional<DateTaken> DateTakenAt(const DirectoryHandle& directory, const std::string& name)
{
    const std::optional<std::wstring> wide = PlainName(name);
    if (!wide) {
        return std::nullopt;
    }
    // Pinned while the file is opened, so that it is the file of this very directory.
    const PinnedDirectory pinned(directory);
    if (pinned.error() != 0) {
        return std::nullopt;
    }
    // Shared in every way, so that reading stops no one from writing, renaming or deleting the
    // file; a directory does not open without FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE file = CreateFileW(PathIn(directory, *wide).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const std::optional<DateTaken> taken =
        DateTakenRead([file](std::uint64_t offset, char* into, std::size_t size) {
            // A synchronous handle reads at the offset given and moves its own position, which
            // nothing else uses.
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(offset);
            at.OffsetHigh = static_cast<DWORD>(offset >> 32);
            DWORD got = 0;
            return ReadFile(file, into, static_cast<DWORD>(size), &got, &at) ? std::size_t{got} : 0;
        });
    CloseHandle(file);
    return taken;
}

namespace {

// The reading's own handle, opened by the path of the first one; closed when that path leads to
// another directory already, so that nothing is read.
DirectoryHandle OwnHandle(const DirectoryHandle& directory)
{
    try {
        DirectoryHandle own = DirectoryHandle::open(Utf8FromWide(directory.path()));
        if (own.sameDirectoryAs(directory)) {
            return own;
        }
    } catch (const EInOutError&) {
        // Gone: no file tells a date.
    }
    return DirectoryHandle();
}

} // namespace

DatesTakenReading::DatesTakenReading(const DirectoryHandle& directory, NameList names)
    : DatesTakenReading(std::move(names), [own = std::make_shared<DirectoryHandle>(
                                               OwnHandle(directory))](const std::string& name) {
          return own->isOpen() ? DateTakenAt(*own, name) : std::nullopt;
      })
{
}
