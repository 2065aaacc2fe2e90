#include "engine/Errors.h"
#include "platform/JournalFile.h"

#include <cstdint>
#include <cwchar>
#include <system_error>
#include <utility>
#include <windows.h>

namespace {

int LastError()
{
    return static_cast<int>(GetLastError());
}

// Opens path with access and share into handle when it names a regular file, with its size:
// never through a reparse point (a symbolic link, a junction), which is opened as itself, and a
// directory is opened as one, so that either can be told from a file. 0 or the code.
int OpenRegularFile(const std::filesystem::path& path, DWORD access, DWORD share, HANDLE& handle,
                    std::uint64_t& size)
{
    handle = CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    constexpr DWORD kNoFile =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    BY_HANDLE_FILE_INFORMATION information{};
    int code = 0;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        code = JournalFile::kNotRegularFile;
    } else if (!GetFileInformationByHandle(handle, &information)) {
        code = LastError();
    } else if ((information.dwFileAttributes & kNoFile) != 0) {
        code = JournalFile::kNotRegularFile;
    }
    if (code != 0) {
        CloseHandle(handle);
        return code;
    }
    size = std::uint64_t{information.nFileSizeHigh} << 32U | information.nFileSizeLow;
    return 0;
}

// The length of the file up to and with its last line break (0 without one), reading backwards
// from its end of size bytes into length; 0 or the code.
int LengthOfWholeLines(HANDLE handle, std::uint64_t size, std::uint64_t& length)
{
    char buffer[4096];
    for (std::uint64_t end = size; end > 0;) {
        const std::uint64_t start = end > sizeof buffer ? end - sizeof buffer : 0;
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(start);
        at.OffsetHigh = static_cast<DWORD>(start >> 32U);
        DWORD got = 0;
        if (!ReadFile(handle, buffer, static_cast<DWORD>(end - start), &got, &at)) {
            return LastError();
        }
        for (DWORD i = got; i-- > 0;) {
            if (buffer[i] == '\n') {
                length = start + i + 1;
                return 0;
            }
        }
        end = start;
    }
    length = 0;
    return 0;
}

} // namespace

// Shared for deletion, so that rename() can give the file its name while it is open.
int JournalFile::create(const std::filesystem::path& path)
{
    close();
    const HANDLE opened =
        CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    handle_ = opened;
    return 0;
}

// Open for writing at the file pointer, which is left at the end of the file after the cut: this
// handle is the file's only writer.
int JournalFile::openForAppend(const std::filesystem::path& path)
{
    close();
    HANDLE opened = nullptr;
    std::uint64_t size = 0;
    std::uint64_t length = 0;
    int code = OpenRegularFile(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, opened, size);
    if (code != 0) {
        return code;
    }
    code = LengthOfWholeLines(opened, size, length);
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(length);
    if (code == 0 &&
        (!SetFilePointerEx(opened, position, nullptr, FILE_BEGIN) || !SetEndOfFile(opened))) {
        code = LastError();
    }
    if (code != 0) {
        CloseHandle(opened);
        return code;
    }
    handle_ = opened;
    return 0;
}

int JournalFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 1U << 30U ? 1U << 30U : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr)) {
            return LastError();
        }
        bytes.remove_prefix(written);
    }
    return 0;
}

int JournalFile::flush()
{
    return FlushFileBuffers(handle_) ? 0 : LastError();
}

// Without MOVEFILE_REPLACE_EXISTING the move fails with AlreadyExists when to is taken; NTFS
// makes a name durable with its metadata, which MOVEFILE_WRITE_THROUGH waits for.
int JournalFile::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : LastError();
}

bool JournalFile::isAt(const std::filesystem::path& path) const
{
    if (handle_ == nullptr) {
        return false;
    }
    const HANDLE there =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (there == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION openInformation{};
    BY_HANDLE_FILE_INFORMATION thereInformation{};
    const bool same =
        GetFileInformationByHandle(handle_, &openInformation) &&
        GetFileInformationByHandle(there, &thereInformation) &&
        openInformation.dwVolumeSerialNumber == thereInformation.dwVolumeSerialNumber &&
        openInformation.nFileIndexHigh == thereInformation.nFileIndexHigh &&
        openInformation.nFileIndexLow == thereInformation.nFileIndexLow;
    CloseHandle(there);
    return same;
}

void JournalFile::close() noexcept
{
    if (handle_ != nullptr) {
        CloseHandle(std::exchange(handle_, nullptr));
    }
}

// A byte-range lock of the file's first byte, which belongs to the handle: two holders in one
// process exclude each other as two processes do.
int FileLock::acquire(const std::filesystem::path& path)
{
    release();
    constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    constexpr DWORD kFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShared, nullptr,
                                OPEN_ALWAYS, kFlags, nullptr);
    // Reading is enough for LockFileEx: a store that cannot be written still locks where the
    // file exists.
    if (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        opened = CreateFileW(path.c_str(), GENERIC_READ, kShared, nullptr, OPEN_EXISTING, kFlags,
                             nullptr);
    }
    if (opened == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    int code = 0;
    BY_HANDLE_FILE_INFORMATION information{};
    constexpr DWORD kNoFile =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    OVERLAPPED first{};
    if (!GetFileInformationByHandle(opened, &information)) {
        code = LastError();
    } else if ((information.dwFileAttributes & kNoFile) != 0) {
        code = JournalFile::kNotRegularFile;
    } else if (!LockFileEx(opened, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                           &first)) {
        code = GetLastError() == ERROR_LOCK_VIOLATION ? kHeld : LastError();
    }
    if (code != 0) {
        CloseHandle(opened);
        return code;
    }
    handle_ = opened;
    return 0;
}

void FileLock::release() noexcept
{
    if (handle_ != nullptr) {
        CloseHandle(std::exchange(handle_, nullptr));
    }
}

int ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes, std::string& text)
{
    HANDLE opened = nullptr;
    std::uint64_t size = 0;
    if (const int code =
            OpenRegularFile(path, GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, opened, size);
        code != 0) {
        return code;
    }
    int code = 0;
    if (size > maxBytes) {
        code = JournalFile::kTooLarge;
    } else {
        text.clear();
        text.reserve(static_cast<std::size_t>(size));
        char buffer[65536];
        // Up to the end as it is now: a file that has grown past maxBytes meanwhile is too large.
        for (;;) {
            DWORD got = 0;
            if (!ReadFile(opened, buffer, sizeof buffer, &got, nullptr)) {
                code = LastError();
                break;
            }
            if (got == 0) {
                break;
            }
            if (text.size() + got > maxBytes) {
                code = JournalFile::kTooLarge;
                break;
            }
            text.append(buffer, got);
        }
    }
    CloseHandle(opened);
    return code;
}

std::filesystem::path JournalDirectory()
{
    const wchar_t* localData = _wgetenv(L"LOCALAPPDATA");
    const std::filesystem::path base = localData != nullptr ? localData : L".";
    return base / L"Numerant" / L"journals";
}

// The C++ library reports some failures of the file system with errno values (the generic
// category) rather than Windows codes; those are given their Windows counterparts.
int SystemErrorCode(const std::error_code& error)
{
    if (error.category() == std::system_category()) {
        return error.value();
    }
    if (error == std::errc::no_such_file_or_directory) {
        return ErrorCode::FileNotFound;
    }
    if (error == std::errc::not_a_directory) {
        return ErrorCode::PathNotFound;
    }
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system) {
        return ErrorCode::AccessDenied;
    }
    if (error == std::errc::no_space_on_device) {
        return ErrorCode::DiskFull;
    }
    if (error == std::errc::file_exists) {
        return ErrorCode::AlreadyExists;
    }
    return 1117; // ERROR_IO_DEVICE, as for anything without a closer counterpart
}
