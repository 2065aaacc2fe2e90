/*
 * Renames within one open directory by a single renameat2 call or, where that is unsupported, by a
 * hard link under the new name followed by removal of the old one.
 */
#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"
#include "platform/PosixFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool IsPlainName(const std::string& name)
{
    // The length 2 keeps the NUL in the set; a name holding one would be cut short there by
    // c_str().
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

} // namespace

int MoveNoReplaceAt(int dirFd, const char* oldName, const char* newName,
                    RenameAt2Function renameAt2)
{
    if (renameAt2(dirFd, oldName, dirFd, newName, RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // EINVAL and ENOSYS tell that the flag or the call is unsupported; another error, such as
    // EEXIST, is final.
    if (errno != EINVAL && errno != ENOSYS) {
        return ErrorCodeFromErrno(errno);
    }
    // The link fails with EEXIST when the new name is taken, so nothing is ever replaced.
    if (::linkat(dirFd, oldName, dirFd, newName, 0) != 0) {
        return ErrorCodeFromErrno(errno);
    }
    if (::unlinkat(dirFd, oldName, 0) != 0) {
        // Kept before the new link is undone, as that call may overwrite errno.
        const int error = errno;
        ::unlinkat(dirFd, newName, 0);
        return ErrorCodeFromErrno(error);
    }
    return 0;
}

int RenameNoReplace(const DirectoryHandle& directory, const std::string& oldName,
                    const std::string& newName)
{
    if (!IsPlainName(oldName) || !IsPlainName(newName)) {
        return ErrorCode::InvalidName;
    }
    return MoveNoReplaceAt(directory.fd(), oldName.c_str(), newName.c_str(), &::renameat2);
}
