#include "engine/Errors.h"
#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <string_view>

namespace {

FileIdentity IdentityFrom(const BY_HANDLE_FILE_INFORMATION& information)
{
    return {information.dwVolumeSerialNumber,
            (std::uint64_t{information.nFileIndexHigh} << 32U) | information.nFileIndexLow};
}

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
    return IdentityFrom(information);
}

// Whether the directory lists both names exactly: then they are two entries, where another
// spelling (letter case, a short 8.3 name) only reaches the entry listed under the first one.
// Returns 0 or the system error code of the listing.
int ListsBoth(const DirectoryHandle& directory, const std::wstring& first,
              const std::wstring& second, bool& both)
{
    bool firstListed = false;
    bool secondListed = false;
    const int code =
        ForEachEntry(directory, [&](std::wstring_view name, unsigned long, std::uint64_t) {
            firstListed = firstListed || first == name;
            secondListed = secondListed || second == name;
        });
    both = firstListed && secondListed;
    return code;
}

} // namespace

// The listing gives each name's file id, which NTFS keeps for good; a directory's size tells
// nothing of its names, and no change time of a directory is asked for here.
ListingFacts ListingFactsOf(const DirectoryHandle& directory)
{
    ListingFacts facts;
    facts.inodesAreIdentities = FileIdsAreIdentities(directory);
    facts.device = directory.volumeSerial();
    return facts;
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

namespace {

// What look finds at the full path of name in the directory, with the directory pinned meanwhile
// so that its path names it; nothing for a name that is no UTF-8, or a directory that is gone.
template <typename Look>
auto LookAt(const DirectoryHandle& directory, const std::string& name, Look look)
    -> decltype(look(std::wstring()))
{
    const std::optional<std::wstring> wide = WideFromUtf8(name);
    if (name.empty() || !wide) {
        return std::nullopt;
    }
    const PinnedDirectory pinned(directory);
    if (pinned.error() != 0) {
        return std::nullopt;
    }
    return look(PathIn(directory, *wide));
}

} // namespace

std::optional<FileIdentity> FileIdentityAt(const DirectoryHandle& directory,
                                           const std::string& name)
{
    return LookAt(directory, name, [](const std::wstring& path) { return IdentityOfPath(path); });
}

std::optional<std::int64_t> ModifiedTimeAt(const DirectoryHandle& directory,
                                           const std::string& name)
{
    return LookAt(directory, name, [](const std::wstring& path) -> std::optional<std::int64_t> {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) == 0) {
            return std::nullopt;
        }
        // 100-nanosecond ticks since 1601-01-01.
        constexpr std::int64_t TicksTo1970 = 116'444'736'000'000'000;
        const std::int64_t ticks =
            static_cast<std::int64_t>((std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32U) |
                                      data.ftLastWriteTime.dwLowDateTime);
        return (ticks - TicksTo1970) * 100;
    });
}

// name is opened for deletion and shared for reading and writing only: while that handle is open,
// no program can move or delete any name of the file (each needs a handle that may delete), so
// the checks made meanwhile stay true until the handle's delete disposition removes the very name
// it was opened by, as it closes.
int RemoveSecondLink(const DirectoryHandle& directory, const std::string& name,
                     const std::string& keptName, const FileIdentity& file)
{
    const std::optional<std::wstring> wideName = PlainName(name);
    const std::optional<std::wstring> wideKept = PlainName(keptName);
    if (!wideName || !wideKept || name == keptName) {
        return ErrorCode::InvalidName;
    }
    const PinnedDirectory pinned(directory);
    if (pinned.error() != 0) {
        return pinned.error();
    }
    const HANDLE opened =
        CreateFileW(PathIn(directory, *wideName).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return static_cast<int>(GetLastError());
    }
    constexpr DWORD NoPlainFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    BY_HANDLE_FILE_INFORMATION information{};
    int code = 0;
    if (!GetFileInformationByHandle(opened, &information)) {
        code = static_cast<int>(GetLastError());
    } else if ((information.dwFileAttributes & NoPlainFile) != 0 ||
               IdentityFrom(information) != file ||
               IdentityOfPath(PathIn(directory, *wideKept)) != file) {
        code = ErrorCode::FileNotFound;
    } else if (information.nNumberOfLinks >= 2) {
        // With one link, or names not both listed, name is keptName's own entry spelled another
        // way: nothing to remove.
        bool both = false;
        code = ListsBoth(directory, *wideName, *wideKept, both);
        FILE_DISPOSITION_INFO disposition{TRUE};
        if (code == 0 && both &&
            !SetFileInformationByHandle(opened, FileDispositionInfo, &disposition,
                                        sizeof disposition)) {
            code = static_cast<int>(GetLastError());
        }
    }
    CloseHandle(opened);
    return code;
}

// The mover makes no placeholders here: a move that cannot replace is one call.
int RemovePlaceholder(const DirectoryHandle&, const std::string&)
{
    return ErrorCode::FileNotFound;
}

// Windows flushes a directory only through a handle that may write to it: one is opened for it.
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

// With the entries' identities where their file ids are identities, so that the undo and the
// preview look at no file of their own.
DirectoryIndex IndexDirectory(const DirectoryHandle& directory)
{
    const bool identities = FileIdsAreIdentities(directory);
    DirectoryIndex index = identities ? DirectoryIndex(directory.volumeSerial()) : DirectoryIndex();
    const int code =
        ForEachEntry(directory, [&](std::wstring_view name, unsigned long, std::uint64_t fileId) {
            if (name == L"." || name == L"..") {
                return;
            }
            if (identities) {
                index.add(Utf8FromWide(name), fileId);
            } else {
                index.add(Utf8FromWide(name));
            }
        });
    if (code != 0) {
        return DirectoryIndex();
    }
    index.seal();
    return index;
}
