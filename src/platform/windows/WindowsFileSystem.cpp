#include "platform/windows/WindowsFileSystem.h"

#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/windows/WindowsText.h"

#include <array>
#include <cwctype>
#include <string_view>
#include <windows.h>

std::wstring LongPath(const std::wstring& fullPath)
{
    const std::wstring_view path = fullPath;
    if (path.starts_with(L"\\\\?\\")) {
        return fullPath;
    }
    if (path.starts_with(L"\\\\.\\")) {
        return L"\\\\?\\" + fullPath.substr(4);
    }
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
    return !numbered || std::wstring_view(L"123456789\u00B9\u00B2\u00B3").find(stem[3]) ==
                            std::wstring_view::npos;
}

PinnedDirectory::PinnedDirectory(const DirectoryHandle& directory)
{
    const HANDLE opened = CreateFileW(directory.path().c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        error_ = static_cast<int>(GetLastError());
        return;
    }
    handle_ = opened;
    if (!directory.isSameAs(handle_)) {
        error_ = ErrorCode::FileNotFound;
    }
}

PinnedDirectory::~PinnedDirectory()
{
    if (handle_ != nullptr) {
        CloseHandle(handle_);
    }
}

std::wstring PathIn(const DirectoryHandle& directory, const std::wstring& name)
{
    std::wstring path = directory.path();
    if (!path.empty() && path.back() != L'\\') {
        path += L'\\';
    }
    return path + name;
}

int ForEachEntry(const DirectoryHandle& directory,
                 const std::function<void(const wchar_t* name, unsigned long attributes)>& onEntry)
{
    const PinnedDirectory pinned(directory);
    if (pinned.error() != 0) {
        return pinned.error();
    }
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        FindFirstFileExW(PathIn(directory, L"*").c_str(), FindExInfoBasic, &found,
                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        // A drive's empty root has not even "." and "..".
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? 0 : static_cast<int>(error);
    }
    do {
        onEntry(found.cFileName, found.dwFileAttributes);
    } while (FindNextFileW(search, &found));
    const DWORD error = GetLastError();
    FindClose(search);
    return error == ERROR_NO_MORE_FILES ? 0 : static_cast<int>(error);
}
