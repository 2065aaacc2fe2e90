#include "platform/windows/WindowsFileSystem.h"

#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/windows/WindowsText.h"

#include <array>
#include <cwctype>
#include <string_view>
#include <vector>
#include <windows.h>
// After windows.h, which it needs.
#include <winternl.h>

// The path must already be absolute, since the prefix turns off further parsing: C:\a becomes
// \\?\C:\a, and \\host\share becomes \\?\UNC\host\share.
std::wstring LongPath(const std::wstring& fullPath)
{
    const std::wstring_view path = fullPath;
    if (path.starts_with(L"\\\\?\\")) {
        return fullPath;
    }
    if (path.starts_with(L"\\\\.\\")) {
        return L"\\\\?\\" + fullPath.substr(4);
    }
    // Tested last, because both prefixes above begin with two backslashes too.
    if (path.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC\\" + fullPath.substr(2);
    }
    return L"\\\\?\\" + fullPath;
}

std::wstring PlainPath(const std::wstring& longPath)
{
    if (longPath.starts_with(L"\\\\?\\UNC\\")) {
        return L"\\\\" + longPath.substr(8);
    }
    return longPath.starts_with(L"\\\\?\\") ? longPath.substr(4) : longPath;
}

std::optional<std::wstring> PlainName(const std::string& name)
{
    // The explicit length 4 keeps the NUL in the set; a NUL inside a name would cut the path short
    // at c_str().
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos) {
        return std::nullopt;
    }
    return WideFromUtf8(name);
}

bool WindowsHoldsName(const std::wstring& name)
{
    if (name.empty() || name.back() == L'.' || name.back() == L' ') {
        return false;
    }
    for (const wchar_t c : name) {
        if (c < 32 || std::wstring_view(L"<>:\"/\\|?*").find(c) != std::wstring_view::npos) {
            return false;
        }
    }
    // A device name is recognised in the part before the first dot, spaces at its end ignored,
    // letter case ignored; the digit of COM and LPT may be a superscript one, two or three.
    std::wstring stem = name.substr(0, name.find(L'.'));
    // "CON .txt" leaves "CON"; for a stem of spaces alone, npos + 1 wraps to 0 and everything is
    // erased.
    stem.erase(stem.find_last_not_of(L' ') + 1);
    for (wchar_t& c : stem) {
        c = static_cast<wchar_t>(std::towupper(c));
    }
    constexpr std::array<std::wstring_view, 6> Devices = {L"CON", L"PRN",    L"AUX",
                                                          L"NUL", L"CONIN$", L"CONOUT$"};
    for (const std::wstring_view device : Devices) {
        if (stem == device) {
            return false;
        }
    }
    const bool numbered =
        stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT"));
    // COM1 is refused, while COM0 and COM10 pass.
    return !numbered || std::wstring_view(L"123456789\u00B9\u00B2\u00B3").find(stem[3]) ==
                            std::wstring_view::npos;
}

OpenedDirectory::OpenedDirectory(const DirectoryHandle& directory)
{
    if (directory.heldForMoves() != nullptr) {
        handle_ = directory.heldForMoves();
        return;
    }
    const HANDLE opened =
        CreateFileW(directory.path().c_str(), FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        error_ = static_cast<int>(GetLastError());
        return;
    }
    if (!directory.isSameAs(opened)) {
        CloseHandle(opened);
        error_ = ErrorCode::FileNotFound;
        return;
    }
    handle_ = opened;
    owned_ = true;
}

OpenedDirectory::~OpenedDirectory()
{
    if (owned_) {
        CloseHandle(handle_);
    }
}

void* OpenedDirectory::openEntry(const std::wstring& name, unsigned long access,
                                 unsigned long share, unsigned long options, int& code) const
{
    const auto bytes = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    UNICODE_STRING spelled{bytes, bytes, const_cast<wchar_t*>(name.c_str())};
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &spelled, OBJ_CASE_INSENSITIVE, handle_, nullptr);
    IO_STATUS_BLOCK status{};
    HANDLE opened = nullptr;
    const NTSTATUS result = NtOpenFile(&opened, access | SYNCHRONIZE, &attributes, &status, share,
                                       options | FILE_SYNCHRONOUS_IO_NONALERT);
    if (result < 0) {
        code = static_cast<int>(RtlNtStatusToDosError(result));
        return nullptr;
    }
    code = 0;
    return opened;
}

std::wstring PathIn(const DirectoryHandle& directory, const std::wstring& name)
{
    std::wstring path = directory.path();
    if (!path.empty() && path.back() != L'\\') {
        path += L'\\';
    }
    return path + name;
}

namespace {

// The directory at its path, open to be listed, when it is the opened one; nullptr with code.
HANDLE OpenToList(const DirectoryHandle& directory, int& code)
{
    const HANDLE opened = CreateFileW(directory.path().c_str(), FILE_LIST_DIRECTORY | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        code = static_cast<int>(GetLastError());
        return nullptr;
    }
    if (!directory.isSameAs(opened)) {
        CloseHandle(opened);
        code = ErrorCode::FileNotFound;
        return nullptr;
    }
    code = 0;
    return opened;
}

} // namespace

// The entries come many to a call, each with its file id, which a search by name does not give.
int ForEachEntry(const DirectoryHandle& directory,
                 const std::function<void(std::wstring_view name, unsigned long attributes,
                                          std::uint64_t fileId)>& onEntry)
{
    int code = 0;
    const HANDLE opened = OpenToList(directory, code);
    if (opened == nullptr) {
        return code;
    }
    // Aligned as the entries' 64-bit fields need.
    std::vector<std::uint64_t> buffer(64 * 1024 / sizeof(std::uint64_t));
    const auto bufferBytes = static_cast<DWORD>(buffer.size() * sizeof(std::uint64_t));
    for (FILE_INFO_BY_HANDLE_CLASS asked = FileIdBothDirectoryRestartInfo;;
         asked = FileIdBothDirectoryInfo) {
        if (!GetFileInformationByHandleEx(opened, asked, buffer.data(), bufferBytes)) {
            const DWORD error = GetLastError();
            code = error == ERROR_NO_MORE_FILES ? 0 : static_cast<int>(error);
            break;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
        for (;;) {
            const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes);
            onEntry(std::wstring_view(entry->FileName, entry->FileNameLength / sizeof(wchar_t)),
                    entry->FileAttributes, static_cast<std::uint64_t>(entry->FileId.QuadPart));
            if (entry->NextEntryOffset == 0) {
                break;
            }
            bytes += entry->NextEntryOffset;
        }
    }
    CloseHandle(opened);
    return code;
}

bool FileIdsAreIdentities(const DirectoryHandle& directory)
{
    int code = 0;
    const HANDLE opened = OpenToList(directory, code);
    if (opened == nullptr) {
        return false;
    }
    wchar_t fileSystem[MAX_PATH + 1] = {};
    const bool known = GetVolumeInformationByHandleW(opened, nullptr, 0, nullptr, nullptr, nullptr,
                                                     fileSystem, MAX_PATH + 1) != 0;
    CloseHandle(opened);
    const std::wstring_view name = fileSystem;
    return known && (name == L"NTFS" || name == L"ReFS");
}
