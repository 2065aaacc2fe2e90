#include "engine/Errors.h"
#include "platform/DirectoryEnum.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

// The system's own codes: a removed directory gives 2, or 3 when its parent is gone as well; a
// directory that the path no longer leads to gives 2. The full path is the one it was opened by.
std::string FullDirectoryPath(const DirectoryHandle& directory, const std::string&)
{
    const OpenedDirectory opened(directory);
    if (opened.error() != 0) {
        throw EInOutError(opened.error());
    }
    return Utf8FromWide(PlainPath(directory.path()));
}

std::string CurrentDirectoryPath()
{
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) {
        return {};
    }
    std::wstring path(size, L'\0');
    path.resize(GetCurrentDirectoryW(size, path.data()));
    return Utf8FromWide(path);
}

// Hidden means the attributes here: a name that starts with "." is an ordinary file.
int ListPlainFiles(const DirectoryHandle& directory,
                   const std::function<void(std::string_view, std::uint64_t inode)>& onName)
{
    constexpr unsigned long NotListed =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
    return ForEachEntry(
        directory, [&](std::wstring_view name, unsigned long attributes, std::uint64_t fileId) {
            if ((attributes & NotListed) == 0) {
                onName(Utf8FromWide(name), fileId);
            }
        });
}
