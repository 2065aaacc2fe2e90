/*
 * Maps POSIX failures to the Windows-valued codes the engine reports, and holds two path helpers:
 * a check on bare entry names and a second look at a missing directory's parent that picks between
 * two codes.
 */
#include "platform/posix/PosixFileSystem.h"

#include "engine/Errors.h"

#include <cerrno>
#include <string_view>
#include <sys/stat.h>

int ErrorCodeFromErrno(int errnoValue)
{
    // Several errno values share a code, so the way back is lossy: SystemErrorText takes the
    // lowest match, and EROFS reads as EPERM does. Zero would land in the default, so call this
    // only after a failure.
    switch (errnoValue) {
    case ENOENT:
        return ErrorCode::FileNotFound;
    case ENOTDIR:
        return ErrorCode::PathNotFound;
    case EMFILE:
    case ENFILE:
        return ErrorCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrorCode::AccessDenied;
    case ENOSPC:
    case EDQUOT:
        return ErrorCode::DiskFull;
    case EEXIST:
    case ENOTEMPTY:
        return ErrorCode::AlreadyExists;
    case ENAMETOOLONG:
        return 206; // ERROR_FILENAME_EXCED_RANGE
    case EINVAL:
        return 87; // ERROR_INVALID_PARAMETER
    case EXDEV:
        return 17; // ERROR_NOT_SAME_DEVICE
    case EBUSY:
    case ETXTBSY:
        return ErrorCode::SharingViolation;
    case ELOOP:
        return 1921; // ERROR_CANT_RESOLVE_FILENAME
    case EISDIR:
        return ErrorCode::AccessDenied;
    case EMLINK:
        return 1142; // ERROR_TOO_MANY_LINKS
    case ENOMEM:
        return 8; // ERROR_NOT_ENOUGH_MEMORY
    case EBADF:
        return 6; // ERROR_INVALID_HANDLE
    case ENOSYS:
    case EOPNOTSUPP:
        return 50; // ERROR_NOT_SUPPORTED
    case ESTALE:
    case ENODEV:
    case ENXIO:
        return 21; // ERROR_NOT_READY
    default:
        return 1117; // ERROR_IO_DEVICE: EIO and anything without a closer Windows counterpart
    }
}

bool IsPlainName(const std::string& name)
{
    // The explicit length 2 keeps the NUL in the search set; without it the literal would end at
    // the slash.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

int MissingDirectoryCode(const std::string& path)
{
    std::string_view trimmed = path;
    // Stops at one character so that "/" survives.
    while (trimmed.size() > 1 && trimmed.back() == '/') {
        trimmed.remove_suffix(1);
    }
    const auto slash = trimmed.rfind('/');
    // "/a/b//" gives "/a", "/a" gives "/", and a bare "b" gives ".".
    const std::string parent = slash == std::string_view::npos
                                   ? std::string(".")
                                   : std::string(trimmed.substr(0, slash == 0 ? 1 : slash));
    struct stat status {};
    // A parent that stat cannot reach for any reason counts as gone.
    const bool parentIsDirectory = ::stat(parent.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    return parentIsDirectory ? ErrorCode::FileNotFound : ErrorCode::PathNotFound;
}
