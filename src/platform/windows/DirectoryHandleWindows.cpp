#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <utility>

namespace {

struct Identity {
    unsigned long volumeSerial = 0;
    unsigned long long fileIndex = 0;
};

unsigned long long Joined(DWORD high, DWORD low)
{
    return (static_cast<unsigned long long>(high) << 32) | low;
}

bool IdentityOf(HANDLE handle, Identity& identity, bool& isDirectory)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information)) {
        return false;
    }
    identity.volumeSerial = information.dwVolumeSerialNumber;
    identity.fileIndex = Joined(information.nFileIndexHigh, information.nFileIndexLow);
    isDirectory = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return true;
}

} // namespace

// The handle keeps the directory's identity, volume serial and file index, read once here. Held
// open, the directory keeps its index: no other one can take it meanwhile. The full path, in its
// long form, is kept for the functions that take a path. Opened for nothing but its attributes,
// shared in every way, so that holding it does not stop other programs from using, moving or
// removing the directory.
DirectoryHandle DirectoryHandle::open(const std::string& path)
{
    const auto wide = WideFromUtf8(path);
    if (!wide) {
        throw EInOutError(ErrorCode::InvalidName);
    }
    const DWORD size = GetFullPathNameW(wide->c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        throw EInOutError(static_cast<int>(GetLastError()));
    }
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(wide->c_str(), size, full.data(), nullptr));
    // "C:\" keeps its separator; any other directory loses it, so that joining a name adds one.
    while (full.size() > 3 && full.back() == L'\\') {
        full.pop_back();
    }

    DirectoryHandle handle;
    handle.path_ = LongPath(full);
    const HANDLE opened = CreateFileW(handle.path_.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        throw EInOutError(static_cast<int>(GetLastError()));
    }
    handle.handle_ = opened;
    Identity identity;
    bool isDirectory = false;
    if (!IdentityOf(opened, identity, isDirectory)) {
        throw EInOutError(static_cast<int>(GetLastError()));
    }
    if (!isDirectory) {
        throw EInOutError(ErrorCode::PathNotFound);
    }
    handle.volumeSerial_ = identity.volumeSerial;
    handle.fileIndex_ = identity.fileIndex;
    return handle;
}

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, nullptr)),
      volumeSerial_(other.volumeSerial_), fileIndex_(other.fileIndex_)
{
}

DirectoryHandle& DirectoryHandle::operator=(DirectoryHandle&& other) noexcept
{
    if (this != &other) {
        if (handle_ != nullptr) {
            CloseHandle(handle_);
        }
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, nullptr);
        volumeSerial_ = other.volumeSerial_;
        fileIndex_ = other.fileIndex_;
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

bool DirectoryHandle::isSameAs(void* handle) const
{
    Identity identity;
    bool isDirectory = false;
    return handle_ != nullptr && IdentityOf(handle, identity, isDirectory) &&
           identity.volumeSerial == volumeSerial_ && identity.fileIndex == fileIndex_;
}

bool DirectoryHandle::sameDirectoryAs(const DirectoryHandle& other) const
{
    return handle_ != nullptr && other.handle_ != nullptr && volumeSerial_ == other.volumeSerial_ &&
           fileIndex_ == other.fileIndex_;
}
