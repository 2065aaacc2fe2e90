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
    const std::optional<DateTaken> taken = DateTakenRead([file](char* into, std::size_t size) {
        DWORD got = 0;
        return ReadFile(file, into, static_cast<DWORD>(size), &got, nullptr) ? std::size_t{got} : 0;
    });
    CloseHandle(file);
    return taken;
}

// The reading's own handle is opened by the path of the first one; when that path leads to
// another directory already, nothing is read.
DatesTakenReading::DatesTakenReading(const DirectoryHandle& directory, NameList names)
    : names_(std::move(names)), dates_(names_.size())
{
    try {
        DirectoryHandle own = DirectoryHandle::open(Utf8FromWide(directory.path()));
        if (own.sameDirectoryAs(directory)) {
            directory_ = std::move(own);
        }
    } catch (const EInOutError&) {
        // Gone: no file tells a date.
    }
    start([this](const std::string& name) {
        return directory_.isOpen() ? DateTakenAt(directory_, name) : std::nullopt;
    });
}

DatesTakenReading::~DatesTakenReading()
{
    stopped_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}
