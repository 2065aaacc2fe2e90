#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class DirectoryHandle;

// Helpers shared by the Windows sources of this layer (and their tests); never built elsewhere.

// The long form of a full path (\\?\C:\..., \\?\UNC\server\share\...), which the system takes
// as it is: no trailing dot or space stripped, no device name recognised, no length limit.
std::wstring LongPath(const std::wstring& fullPath);

// The plain form of a long path, for the functions that take no long form.
std::wstring PlainPath(const std::wstring& longPath);

// The wide form of a bare name of a directory; nothing for a path, ".", "..", an empty name, a
// NUL byte, a stream suffix (":") or bytes that are no UTF-8.
std::optional<std::wstring> PlainName(const std::string& name);

// Whether Windows holds a file under exactly this name: no control character, none of
// <>:"/\|?*, no trailing dot or space, and not a device name (CON, PRN, AUX, NUL, CONIN$,
// CONOUT$, COM1 to COM9, LPT1 to LPT9), with or without an extension.
bool WindowsHoldsName(const std::wstring& name);

// name inside the directory, as a path under the directory's long path.
std::wstring PathIn(const DirectoryHandle& directory, const std::wstring& name);

// Calls onEntry(name, attributes, file id) for every entry of the directory, "." and ".."
// included, read through a handle of its own that names the opened directory; the name is valid
// during the call. The handle shares deletion: the directory may be renamed or moved meanwhile,
// and is still the one read. Returns 0, or the system error code when it cannot be opened (a path
// that now leads to another directory is FileNotFound) or read, or the reading ended on an error.
int ForEachEntry(const DirectoryHandle& directory,
                 const std::function<void(std::wstring_view name, unsigned long attributes,
                                          std::uint64_t fileId)>& onEntry);

// Whether the file ids of the directory's file system are its files' identities for good, as
// NTFS and ReFS keep them; FAT derives them from where an entry stands.
bool FileIdsAreIdentities(const DirectoryHandle& directory);

// The opened directory, open for this object's lifetime to reach its entries by their names
// within it: the handle held for a batch's moves where there is one, otherwise one opened at the
// directory's path and checked to name it. Either is shared in every way, so that another program
// may rename, move or remove the directory meanwhile, while what is reached through it stays in
// that very directory.
class OpenedDirectory {
public:
    explicit OpenedDirectory(const DirectoryHandle& directory);
    OpenedDirectory(const OpenedDirectory&) = delete;
    OpenedDirectory& operator=(const OpenedDirectory&) = delete;
    ~OpenedDirectory();

    // 0 when open; otherwise the system error code: FileNotFound when the path now leads to
    // another directory, FileNotFound or PathNotFound (a parent gone as well) when it leads
    // nowhere.
    int error() const noexcept { return error_; }
    void* handle() const noexcept { return handle_; }
    // Opens the entry name within the directory, taken as it is (no trailing dot or space
    // stripped, no device name), with NtOpenFile's access, sharing and options (synchronous I/O
    // is added); nullptr with the system error code in code.
    void* openEntry(const std::wstring& name, unsigned long access, unsigned long share,
                    unsigned long options, int& code) const;

private:
    void* handle_ = nullptr;
    bool owned_ = false;
    int error_ = 0;
};
