#pragma once

#include <string>

// An open directory: the identity of the directory a listing was read from, so that later
// operations act on that very directory even when its path now names another one.
// Move-only; closes on destruction.
class DirectoryHandle {
public:
    DirectoryHandle() = default;
    // Opens the directory; throws EInOutError (2 when it is gone, 3 when a parent is gone too).
    static DirectoryHandle open(const std::string& path);

    DirectoryHandle(DirectoryHandle&& other) noexcept;
    DirectoryHandle& operator=(DirectoryHandle&& other) noexcept;
    DirectoryHandle(const DirectoryHandle&) = delete;
    DirectoryHandle& operator=(const DirectoryHandle&) = delete;
    ~DirectoryHandle();

    bool isOpen() const noexcept;
    // Whether both name the same directory (device and inode, or the file id on Windows).
    bool sameDirectoryAs(const DirectoryHandle& other) const;

#ifdef _WIN32
    const std::wstring& path() const noexcept
    {
        return path_;
    }
#else
    int fd() const noexcept
    {
        return fd_;
    }
#endif

private:
#ifdef _WIN32
    std::wstring path_;
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};
