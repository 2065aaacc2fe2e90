#include "engine/Errors.h"
#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <string_view>

namespace {

std::optional<FileIdentity> IdentityOfPath(const std::wstring& path)
{
    const HANDLE opened = CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(opened, &information) != 0;
    CloseHandle(opened);
    if (!known) {
        return std::nullopt;
    }
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32U) |
                            information.nFileIndexLow};
}

} // namespace

// The search gives no file index with the names, and a directory's size tells nothing of them.
ListingFacts ListingFactsOf(const DirectoryHandle&)
{
    return {};
}

// Each of these asks by path, so each first pins the directory: a path that now leads to another
// directory answers as an empty one.

FileIdentity DirectoryIdentity(const DirectoryHandle& directory)
{
    const PinnedDirectory pinned(directory);
    if (pinned.error() != 0) {
        return FileIdentity{};
    }
    return IdentityOfPath(directory.path()).value_or(FileIdentity{});
}

std::optional<FileIdentity> FileIdentityAt(const DirectoryHandle& directory,
                                           const std::string& name)
{
    const std::optional<std::wstring> wide = WideFromUtf8(name);
    if (name.empty() || !wide) {
        return std::nullopt;
    }
    const PinnedDirectory pinned(directory);
    if (pinned.error() != 0) {
        return std::nullopt;
    }
    return IdentityOfPath(PathIn(directory, *wide));
}

// Windows flushes a directory only through a handle that may write to it, which the held handle,
// opened for its attributes alone, may not.
int SyncDirectory(const DirectoryHandle& directory)
{
    const HANDLE opened =
        CreateFileW(directory.path().c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return static_cast<int>(GetLastError());
    }
    int code = 0;
    if (!directory.isSameAs(opened)) {
        code = ErrorCode::FileNotFound;
    } else if (!FlushFileBuffers(opened)) {
        code = static_cast<int>(GetLastError());
    }
    CloseHandle(opened);
    return code;
}

DirectoryIndex IndexDirectory(const DirectoryHandle& directory)
{
    DirectoryIndex index;
    ForEachEntry(directory, [&](const wchar_t* name, unsigned long) {
        const std::wstring_view entry = name;
        if (entry != L"." && entry != L"..") {
            index.add(Utf8FromWide(name));
        }
    });
    index.seal();
    return index;
}
