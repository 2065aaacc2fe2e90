#include "engine/Errors.h"
#include "platform/JournalFile.h"

#include <cwchar>
#include <system_error>
#include <utility>
#include <windows.h>

namespace {

// Opens path for appending with the given creation disposition into handle; 0 or the Windows
// error code.
int OpenForAppending(const std::filesystem::path& path, DWORD disposition, void*& handle)
{
    const HANDLE opened = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return static_cast<int>(GetLastError());
    }
    handle = opened;
    return 0;
}

} // namespace

int JournalFile::create(const std::filesystem::path& path)
{
    close();
    return OpenForAppending(path, CREATE_NEW, handle_);
}

int JournalFile::openForAppend(const std::filesystem::path& path)
{
    close();
    return OpenForAppending(path, OPEN_EXISTING, handle_);
}

bool JournalFile::isOpen() const noexcept
{
    return handle_ != nullptr;
}

int JournalFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 1U << 30U ? 1U << 30U : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr)) {
            return static_cast<int>(GetLastError());
        }
        bytes.remove_prefix(written);
    }
    return 0;
}

// NTFS makes a new file's name durable with its metadata; the file's flush is all there is.
int JournalFile::sync(const std::filesystem::path&)
{
    return FlushFileBuffers(handle_) ? 0 : static_cast<int>(GetLastError());
}

void JournalFile::close() noexcept
{
    if (handle_ != nullptr) {
        CloseHandle(std::exchange(handle_, nullptr));
    }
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
