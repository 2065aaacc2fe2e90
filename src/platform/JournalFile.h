#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// A journal file open for appending, and what the journal store needs of the system beside
// std::filesystem. One implementation per system; every int returned is 0 or the system error
// code (ErrorCode in engine/Errors.h).
class JournalFile {
public:
    JournalFile() = default;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;
    ~JournalFile() { close(); }

    // Creates the file, which must not exist yet (AlreadyExists when it does), readable and
    // writable by the user alone.
    int create(const std::filesystem::path& path);
    int openForAppend(const std::filesystem::path& path);
    bool isOpen() const noexcept;
    int write(std::string_view bytes);
    // Flushes the file's bytes and then its directory's entry to the disk.
    int sync(const std::filesystem::path& directory);
    void close() noexcept;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// Where the journals live: $XDG_STATE_HOME/numerant (~/.local/state/numerant when it is unset or
// not absolute); on Windows %LOCALAPPDATA%\Numerant\journals.
std::filesystem::path JournalDirectory();

// The system error code of a std::filesystem failure.
int SystemErrorCode(const std::error_code& error);
