#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// A journal file open for appending, and what the journal store needs of the system beside
// std::filesystem. One implementation per system; every int returned is 0, the system error
// code (ErrorCode in engine/Errors.h, never negative), or one of the codes of this layer below.
class JournalFile {
public:
    // The path holds something other than a regular file: a directory, a FIFO, a device, or a
    // symbolic link, which is never followed, so that nothing else is ever read or appended to.
    static constexpr int kNotRegularFile = -1;
    // The file is larger than the size asked for.
    static constexpr int kTooLarge = -2;

    JournalFile() = default;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;
    ~JournalFile() { close(); }

    // Creates the file, which must not exist yet (AlreadyExists when it does), readable and
    // writable by the user alone.
    int create(const std::filesystem::path& path);
    // Opens the regular file for appending, after cutting it back to just past its last line
    // break, so that what is appended starts a line of its own: a torn last line (a write cut
    // short by a crash) would otherwise fuse with it.
    int openForAppend(const std::filesystem::path& path);
    int write(std::string_view bytes);
    // Flushes the file's bytes to the disk.
    int flush();
    // Gives the open file, at from, the name to in the same directory without ever replacing a
    // file (AlreadyExists when to is taken), and returns once the new name is on disk.
    int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Whether the open file is the one at path (a symbolic link there is not followed): how a
    // rename that reported failure shows whether it took effect.
    bool isAt(const std::filesystem::path& path) const;
    void close() noexcept;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// An exclusive lock on a file, held until release(). The system lets go of it when its process
// ends, however it ends, so that a crashed holder never blocks anyone.
class FileLock {
public:
    // Another open file, of this process or another, holds the lock.
    static constexpr int kHeld = -3;

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { release(); }

    // Takes the lock of the regular file at path, which is made (readable and writable by the
    // user alone) when missing; opened for reading alone where it cannot be written. Never
    // waits: kHeld when another holds it; JournalFile::kNotRegularFile when path holds anything
    // else (a symbolic link is never followed), which stays as it is.
    int acquire(const std::filesystem::path& path);
    void release() noexcept;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// Reads the whole regular file at path into text; JournalFile::kTooLarge when it holds more than
// maxBytes. Never waits: a FIFO or a device is JournalFile::kNotRegularFile without being read.
int ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes, std::string& text);

// Where the journals live: $XDG_STATE_HOME/numerant (~/.local/state/numerant when it is unset or
// not absolute); on Windows %LOCALAPPDATA%\Numerant\journals.
std::filesystem::path JournalDirectory();

// The system error code of a std::filesystem failure.
int SystemErrorCode(const std::error_code& error);
