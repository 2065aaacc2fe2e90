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

// The directory's identity, volume serial and file index, is read once here, through a handle
// that is closed again at once: a handle held on the directory would keep its disk from being
// ejected (one is held only during a batch's moves). NTFS never gives a removed directory's index
// to another one; FAT numbers a directory by its entry's place, which one made later in its place
// may take (its creation time is no help: Wine's follows every change of the directory). The full
// path, in its long form, is kept for the functions that take a path.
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
    Identity identity;
    bool isDirectory = false;
    const bool known = IdentityOf(opened, identity, isDirectory);
    const DWORD error = GetLastError();
    CloseHandle(opened);
    if (!known) {
        throw EInOutError(static_cast<int>(error));
    }
    if (!isDirectory) {
        throw EInOutError(ErrorCode::PathNotFound);
    }
    handle.open_ = true;
    handle.volumeSerial_ = identity.volumeSerial;
    handle.fileIndex_ = identity.fileIndex;
    return handle;
}

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept
    : path_(std::move(other.path_)), open_(std::exchange(other.open_, false)),
      held_(std::exchange(other.held_, nullptr)), volumeSerial_(other.volumeSerial_),
      fileIndex_(other.fileIndex_)
{
}

DirectoryHandle& DirectoryHandle::operator=(DirectoryHandle&& other) noexcept
{
    if (this != &other) {
        letGoOfMoves();
        path_ = std::move(other.path_);
        open_ = std::exchange(other.open_, false);
        held_ = std::exchange(other.held_, nullptr);
        volumeSerial_ = other.volumeSerial_;
        fileIndex_ = other.fileIndex_;
    }
    return *this;
}

DirectoryHandle::~DirectoryHandle()
{
    letGoOfMoves();
}

// Opened to traverse it, which opening its files by their names within it needs.
void DirectoryHandle::holdForMoves() const
{
    letGoOfMoves();
    const HANDLE opened =
        CreateFileW(path_.c_str(), FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return;
    }
    if (!isSameAs(opened)) {
        CloseHandle(opened);
        return;
    }
    held_ = opened;
}

void DirectoryHandle::letGoOfMoves() const noexcept
{
    if (held_ != nullptr) {
        CloseHandle(std::exchange(held_, nullptr));
    }
}

bool DirectoryHandle::isOpen() const noexcept
{
    return open_;
}

bool DirectoryHandle::isSameAs(void* handle) const
{
    Identity identity;
    bool isDirectory = false;
    return open_ && IdentityOf(handle, identity, isDirectory) &&
           identity.volumeSerial == volumeSerial_ && identity.fileIndex == fileIndex_;
}

bool DirectoryHandle::sameDirectoryAs(const DirectoryHandle& other) const
{
    return open_ && other.open_ && volumeSerial_ == other.volumeSerial_ &&
           fileIndex_ == other.fileIndex_;
}
