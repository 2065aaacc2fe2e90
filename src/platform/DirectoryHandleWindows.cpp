/*
 * Opens a directory once and keeps its system handle and its full path, made absolute at opening
 * so that a later change of the current directory does not alter it. The object owns the handle: a
 * move passes it on and leaves null behind, and the destructor closes what is left. Comparison
 * asks the system through both handles and ignores the paths.
 */
#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/WindowsText.h"

#include <utility>

// The handle keeps the directory's identity (volume and file index); the full path is kept for
// the functions that take a path. Opened for nothing but its attributes, shared in every way, so
// that holding it does not stop other programs from using, moving or removing the directory.
DirectoryHandle DirectoryHandle::open(const std::string& path)
{
    const std::wstring wide = WideFromUtf8(path);
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        throw EInOutError(static_cast<int>(GetLastError()));
    }
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), size, full.data(), nullptr));

    // CreateFileW opens a directory only with FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE opened = CreateFileW(full.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        throw EInOutError(static_cast<int>(GetLastError()));
    }
    // The object owns the handle from here on, so the throws below close it.
    DirectoryHandle handle;
    handle.handle_ = opened;
    handle.path_ = std::move(full);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(opened, &information)) {
        throw EInOutError(static_cast<int>(GetLastError()));
    }
    // A plain file can be opened this way too, so its attributes decide.
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        throw EInOutError(ErrorCode::PathNotFound);
    }
    return handle;
}

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, nullptr))
{
}

DirectoryHandle& DirectoryHandle::operator=(DirectoryHandle&& other) noexcept
{
    // Without this test a self-move would close the handle and keep its dead value.
    if (this != &other) {
        if (handle_ != nullptr) {
            CloseHandle(handle_);
        }
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

DirectoryHandle::~DirectoryHandle()
{
    if (handle_ != nullptr) {
        CloseHandle(handle_);
    }
}

bool DirectoryHandle::isOpen() const noexcept
{
    return handle_ != nullptr;
}

bool DirectoryHandle::sameDirectoryAs(const DirectoryHandle& other) const
{
    // A file index is unique only within its volume and comes in two halves, so all three numbers
    // must match. A closed handle or a failed query gives false.
    BY_HANDLE_FILE_INFORMATION mine{};
    BY_HANDLE_FILE_INFORMATION theirs{};
    return handle_ != nullptr && other.handle_ != nullptr &&
           GetFileInformationByHandle(handle_, &mine) &&
           GetFileInformationByHandle(other.handle_, &theirs) &&
           mine.dwVolumeSerialNumber == theirs.dwVolumeSerialNumber &&
           mine.nFileIndexHigh == theirs.nFileIndexHigh &&
           mine.nFileIndexLow == theirs.nFileIndexLow;
}
