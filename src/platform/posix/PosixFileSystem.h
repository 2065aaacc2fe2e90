#pragma once

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

struct stat;

// Helpers shared by the POSIX sources of this layer (and their tests); never built on Windows.

// The system error code (ErrorCode in engine/Errors.h, Windows values) for an errno value.
// The one place where errno values become codes.
int ErrorCodeFromErrno(int errnoValue);

// Whether name is a bare name of a directory's own entry: not empty, not "." or "..", and with
// no "/" or NUL byte.
bool IsPlainName(const std::string& name);

// The code for a directory path that names nothing: PathNotFound when the directory above it is
// gone as well, FileNotFound otherwise.
int MissingDirectoryCode(const std::string& path);

// Calls onEntry(readFd, entry) for every entry of the directory dirFd, "." and ".." included,
// through a descriptor of its own (readFd, for lookups next to the entry), so that dirFd is left
// as it was. Returns 0, or the errno value when the directory cannot be opened or the listing
// ended on an error.
template <typename OnEntry> int ForEachEntry(int dirFd, OnEntry onEntry)
{
    const int readFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readFd < 0) {
        return errno;
    }
    struct CloseStream {
        void operator()(DIR* stream) const { ::closedir(stream); }
    };
    const std::unique_ptr<DIR, CloseStream> stream(::fdopendir(readFd));
    if (!stream) {
        const int error = errno;
        ::close(readFd);
        return error;
    }
    for (;;) {
        // readdir tells the end from an error only by errno, which onEntry may have set.
        errno = 0;
        const dirent* entry = ::readdir(stream.get());
        if (entry == nullptr) {
            return errno;
        }
        onEntry(readFd, *entry);
    }
}

// The system calls the mover makes, gathered so that tests can give each call the result of
// their choice, including one that took effect and still reported a failure. openAt takes the
// mode always (the real openat is variadic); fstatAt with AT_EMPTY_PATH and an empty name asks
// about an open descriptor. listNames reads the directory, for file systems whose inode numbers
// cannot tell whether two spellings name one file.
struct FileSystemCalls {
    int (*renameAt2)(int oldDirFd, const char* oldName, int newDirFd, const char* newName,
                     unsigned int flags);
    int (*renameAt)(int oldDirFd, const char* oldName, int newDirFd, const char* newName);
    int (*linkAt)(int oldDirFd, const char* oldName, int newDirFd, const char* newName, int flags);
    int (*unlinkAt)(int dirFd, const char* name, int flags);
    int (*openAt)(int dirFd, const char* name, int flags, unsigned int mode);
    int (*fstatAt)(int dirFd, const char* name, struct stat* status, int flags);
    // Every name of the directory, "." and ".." included; false when the listing failed.
    bool (*listNames)(int dirFd, std::vector<std::string>& names);
};

// The modification time that marks the mover's placeholders, 1980-01-02 00:00:00 UTC: early
// enough that no file of a user's has it but one from a device whose clock was never set, and in
// reach of FAT in every time zone. An empty file with it, under a name a batch's journal gives,
// is a placeholder that a move cut short left.
inline constexpr long kPlaceholderTime = 315619200;

// The calls of the running system.
const FileSystemCalls& SystemFileSystemCalls();

// Moves oldName to newName inside dirFd without ever replacing a file or losing a name, and
// returns 0 or the system error code. In order of preference: renameat2 with RENAME_NOREPLACE;
// where the file system refuses that flag, a hard link to the new name and the removal of the
// old one; where it refuses hard links too, an exclusively created placeholder under the new
// name that the file is then renamed onto. The same name is a success with nothing moved;
// another spelling of the same file (a case-insensitive file system) is a plain rename. A name
// is removed only after the file has been seen under the other one; an outcome that cannot be
// seen is reported as a failure, with every name that may hold the file left in place.
int MoveNoReplaceAt(int dirFd, const char* oldName, const char* newName,
                    const FileSystemCalls& calls);
