#include "engine/Errors.h"
#include "platform/DirectoryEnum.h"
#include "platform/posix/DosAttributes.h"
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

std::string FullDirectoryPath(const DirectoryHandle& directory, const std::string& path)
{
    // A removed directory can still be reached through an open handle; its link count tells.
    struct stat status {};
    if (::fstat(directory.fd(), &status) != 0) {
        throw EInOutError(ErrorCodeFromErrno(errno));
    }
    if (status.st_nlink == 0) {
        throw EInOutError(MissingDirectoryCode(path));
    }
    const std::unique_ptr<char, decltype(&std::free)> full(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (!full) {
        const int error = errno;
        throw EInOutError(error == ENOENT ? MissingDirectoryCode(path) : ErrorCodeFromErrno(error));
    }
    return full.get();
}

std::string CurrentDirectoryPath()
{
    const std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
    return path ? std::string(path.get()) : std::string();
}

int ListPlainFiles(const DirectoryHandle& directory,
                   const std::function<void(std::string_view, std::uint64_t inode)>& onName)
{
    // The entry's type comes with the name; only links and file systems that do not fill it in
    // cost a stat, so a large directory reads about as fast as the system can list it. Only
    // file systems with DOS attributes are asked about each file's hidden and system marks.
    DosAttributes dosAttributes(directory.fd());
    const int error = ForEachEntry(directory.fd(), [&](int readFd, const dirent& entry) {
        if (entry.d_name[0] == '.') {
            return;
        }
        bool plainFile = entry.d_type == DT_REG;
        if (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) {
            struct stat target {};
            plainFile = ::fstatat(readFd, entry.d_name, &target, 0) == 0 && S_ISREG(target.st_mode);
        }
        if (plainFile && dosAttributes.asked() && dosAttributes.hiddenOrSystem(entry.d_name)) {
            plainFile = false;
        }
        if (plainFile) {
            onName(entry.d_name, entry.d_ino);
        }
    });
    return error == 0 ? 0 : ErrorCodeFromErrno(error);
}
