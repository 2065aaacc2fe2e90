#include "engine/Errors.h"
#include "platform/exiv2/DateTaken.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <windows.h>
// After windows.h, which it needs.
#include <winternl.h>

// Files are opened by their wide names within the directory, so that any name Windows holds is
// read, and never through the library's own narrow (ANSI code page) file functions.

std::optional<DateTaken> DateTakenAt(const DirectoryHandle& directory, const std::string& name)
{
    const std::optional<std::wstring> wide = PlainName(name);
    if (!wide) {
        return std::nullopt;
    }
    // Opened within this very directory, and shared in every way, so that reading stops no one
    // from writing, renaming or deleting the file.
    const OpenedDirectory opened(directory);
    if (opened.error() != 0) {
        return std::nullopt;
    }
    int code = 0;
    const HANDLE file = opened.openEntry(*wide, GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         FILE_NON_DIRECTORY_FILE | FILE_SEQUENTIAL_ONLY, code);
    if (file == nullptr) {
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
