#include "engine/Errors.h"
#include "platform/SystemRules.h"
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <climits>
#include <cstring>

// A leading dot hides a name from listings, the directory reader's included.
bool MakesHiddenName(const std::string& prefix)
{
    return !prefix.empty() && prefix.front() == '.';
}

// NAME_MAX bytes, the limit of every file system Linux has; one with a shorter limit (a FUSE
// file system may have one) refuses the move itself.
int NameRefused(const std::string& name)
{
    if (!IsPlainName(name)) {
        return ErrorCode::InvalidName;
    }
    return name.size() > NAME_MAX ? ErrorCodeFromErrno(ENAMETOOLONG) : 0;
}

// The code came from an errno value; the description is that of the first errno value that
// gives the code, or of EIO for the code that stands for every error without a closer one.
std::string SystemErrorText(int code)
{
    constexpr int CatchAllCode = 1117;
    if (code == CatchAllCode) {
        return std::strerror(EIO);
    }
    for (int errnoValue = 1; errnoValue < 256; ++errnoValue) {
        if (ErrorCodeFromErrno(errnoValue) == code) {
            return std::strerror(errnoValue);
        }
    }
    return {};
}

// A file in use is moved all the same here; EBUSY comes from a mount point, which no program
// holds as a file.
std::vector<std::string> ProgramsUsing(const DirectoryHandle&, const std::string&)
{
    return {};
}
