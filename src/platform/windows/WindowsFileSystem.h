#pragma once

#include <functional>
#include <optional>
#include <string>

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

// Calls onEntry(name, attributes) for every entry of the directory, "." and ".." included, while
// the directory is pinned. Returns 0, or the system error code when it cannot be pinned or
// searched, or the search ended on an error.
int ForEachEntry(const DirectoryHandle& directory,
                 const std::function<void(const wchar_t* name, unsigned long attributes)>& onEntry);

// The opened directory at the path it was opened by, held there for this object's lifetime:
// this handle does not share deletion, so the directory can be neither moved nor removed
// meanwhile, and a check made now stays true until the operation is over.
class PinnedDirectory {
public:
    explicit PinnedDirectory(const DirectoryHandle& directory);
    PinnedDirectory(const PinnedDirectory&) = delete;
    PinnedDirectory& operator=(const PinnedDirectory&) = delete;
    ~PinnedDirectory();

    // 0 when pinned; otherwise the system error code: FileNotFound when the path now leads to
    // another directory, FileNotFound or PathNotFound (a parent gone as well) when it leads
    // nowhere.
    int error() const noexcept { return error_; }

private:
    void* handle_ = nullptr;
    int error_ = 0;
};
