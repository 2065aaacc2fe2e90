#include "engine/Errors.h"
#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"
#include "platform/SystemRules.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <string_view>

namespace {

FileIdentity IdentityFrom(const BY_HANDLE_FILE_INFORMATION& information)
{
    return {information.dwVolumeSerialNumber,
            (std::uint64_t{information.nFileIndexHigh} << 32U) | information.nFileIndexLow};
}

// The identity of what a handle names.
std::optional<FileIdentity> IdentityOfHandle(HANDLE opened)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(opened, &information) == 0) {
        return std::nullopt;
    }
    return IdentityFrom(information);
}

constexpr unsigned long ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The identity of the entry name within the directory, a reparse point itself.
std::optional<FileIdentity> IdentityOfEntry(const OpenedDirectory& directory,
                                            const std::wstring& name)
{
    int code = 0;
    const HANDLE opened =
        directory.openEntry(name, FILE_READ_ATTRIBUTES, ShareAll, FILE_OPEN_REPARSE_POINT, code);
    if (opened == nullptr) {
        return std::nullopt;
    }
    const std::optional<FileIdentity> identity = IdentityOfHandle(opened);
    CloseHandle(opened);
    return identity;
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

// Each of these reaches its entry by name within the directory opened anew (or held for a batch):
// a path that now leads to another directory answers as an empty one.

FileIdentity DirectoryIdentity(const DirectoryHandle& directory)
{
    const OpenedDirectory opened(directory);
    if (opened.error() != 0) {
        return FileIdentity{};
    }
    return IdentityOfHandle(opened.handle()).value_or(FileIdentity{});
}

namespace {

// What look finds through the entry name of the opened directory; nothing for a name that is no
// UTF-8, or a directory that is gone.
template <typename Look>
auto LookAt(const DirectoryHandle& directory, const std::string& name, Look look)
    -> decltype(look(OpenedDirectory(directory), std::wstring()))
{
    const std::optional<std::wstring> wide = WideFromUtf8(name);
    if (name.empty() || !wide) {
        return std::nullopt;
    }
    const OpenedDirectory opened(directory);
    if (opened.error() != 0) {
        return std::nullopt;
    }
    return look(opened, *wide);
}

} // namespace

std::optional<FileIdentity> FileIdentityAt(const DirectoryHandle& directory,
                                           const std::string& name)
{
    return LookAt(directory, name, IdentityOfEntry);
}

std::optional<std::int64_t> ModifiedTimeAt(const DirectoryHandle& directory,
                                           const std::string& name)
{
    return LookAt(
        directory, name,
        [](const OpenedDirectory& opened, const std::wstring& wide) -> std::optional<std::int64_t> {
            int code = 0;
            const HANDLE file = opened.openEntry(wide, FILE_READ_ATTRIBUTES, ShareAll, 0, code);
            if (file == nullptr) {
                return std::nullopt;
            }
            BY_HANDLE_FILE_INFORMATION information{};
            const bool known = GetFileInformationByHandle(file, &information) != 0;
            CloseHandle(file);
            if (!known) {
                return std::nullopt;
            }
            // 100-nanosecond ticks since 1601-01-01.
            constexpr std::int64_t TicksTo1970 = 116'444'736'000'000'000;
            const auto ticks = static_cast<std::int64_t>(
                (std::uint64_t{information.ftLastWriteTime.dwHighDateTime} << 32U) |
                information.ftLastWriteTime.dwLowDateTime);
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
    const OpenedDirectory directoryOpened(directory);
    if (directoryOpened.error() != 0) {
        return directoryOpened.error();
    }
    int code = 0;
    const HANDLE opened = directoryOpened.openEntry(*wideName, DELETE | FILE_READ_ATTRIBUTES,
                                                    FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                    FILE_OPEN_REPARSE_POINT, code);
    if (opened == nullptr) {
        return code;
    }
    constexpr DWORD NoPlainFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(opened, &information)) {
        code = static_cast<int>(GetLastError());
    } else if ((information.dwFileAttributes & NoPlainFile) != 0 ||
               IdentityFrom(information) != file ||
               IdentityOfEntry(directoryOpened, *wideKept) != file) {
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
    if (const NameFold fold = NameRulesOf(directory).foldsCase) {
        index.compareNamesWith(fold);
    }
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
