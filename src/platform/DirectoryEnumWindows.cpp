/*
 * Windows side of the directory reader's needs: entering a directory and listing it both go by the
 * path kept in the handle, while the current directory's path comes from the system. Names and
 * paths leave here as UTF-8.
 */
#include "engine/Errors.h"
#include "platform/DirectoryEnum.h"
#include "platform/WindowsText.h"

// The system's own codes: a removed directory gives 2, or 3 when its parent is gone as well.
void EnterDirectory(const DirectoryHandle& directory, const std::string&)
{
    if (!SetCurrentDirectoryW(directory.path().c_str())) {
        throw EInOutError(static_cast<int>(GetLastError()));
    }
}

std::string CurrentDirectoryPath()
{
    // The first call counts the terminating null, the second does not: for C:\Data they give 8 and
    // 7, so the resize drops the null.
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) {
        return {};
    }
    std::wstring path(size, L'\0');
    path.resize(GetCurrentDirectoryW(size, path.data()));
    return Utf8FromWide(path);
}

void ListPlainFiles(const DirectoryHandle& directory,
                    const std::function<void(std::string_view)>& onName)
{
    std::wstring pattern = directory.path();
    if (!pattern.empty() && pattern.back() != L'\\') {
        pattern += L'\\';
    }
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                         FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    // One of these bits is enough to skip an entry; "." and ".." drop out as directories.
    constexpr DWORD NotListed =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
    do {
        if ((found.dwFileAttributes & NotListed) == 0) {
            onName(Utf8FromWide(found.cFileName));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
