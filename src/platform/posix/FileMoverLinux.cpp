#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"
#include "platform/posix/FileSystemTypesLinux.h"
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unistd.h>
#include <vector>

namespace {

int OpenAt(int dirFd, const char* name, int flags, unsigned int mode)
{
    return ::openat(dirFd, name, flags, static_cast<mode_t>(mode));
}

bool ListNames(int dirFd, std::vector<std::string>& names)
{
    return ForEachEntry(dirFd,
                        [&](int, const dirent& entry) { names.emplace_back(entry.d_name); }) == 0;
}

// The identity of a file as the file system reports it. A zero inode number is no identity:
// some FUSE file systems give it to every empty file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    mode_t mode = 0;
    off_t size = 0;
    timespec modified{};

    bool known() const { return inode != 0; }
    bool sameFileAs(const FileIdentity& other) const
    {
        return known() && device == other.device && inode == other.inode;
    }
    // Whether two names just linked hold one file. FUSE file systems without inode numbers of
    // their own (sshfs) number each name apart, so there two names that report the same links,
    // type, size and time of change count as one file as well; the link has just been made, so
    // only a file put in its place in these microseconds could pass for it.
    bool sameLinksAs(const FileIdentity& other) const
    {
        return sameFileAs(other) || (device == other.device && links >= 2 && links == other.links &&
                                     mode == other.mode && size == other.size &&
                                     modified.tv_sec == other.modified.tv_sec &&
                                     modified.tv_nsec == other.modified.tv_nsec);
    }
};

// The file that name holds now, without following a final symlink (an empty name: the file
// that dirFd is open on); false when it cannot be seen, with errno telling why.
bool Identify(const FileSystemCalls& calls, int dirFd, const char* name, FileIdentity& identity)
{
    struct stat status {};
    const int flags = AT_SYMLINK_NOFOLLOW | (*name == '\0' ? AT_EMPTY_PATH : 0);
    if (calls.fstatAt(dirFd, name, &status, flags) != 0) {
        return false;
    }
    identity = {status.st_dev,  status.st_ino,  status.st_nlink,
                status.st_mode, status.st_size, status.st_mtim};
    return true;
}

// Whether name holds the very file expected.
bool StillHolds(const FileSystemCalls& calls, int dirFd, const char* name,
                const FileIdentity& expected)
{
    FileIdentity now;
    return Identify(calls, dirFd, name, now) && now.sameFileAs(expected);
}

// Whether the two names differ in letter case only. Names that are not UTF-8 compare by their
// replacement characters: a false match only sends the move down the cautious way.
bool SameLettersIgnoringCase(const char* left, const char* right)
{
    return icu::UnicodeString::fromUTF8(left).caseCompare(icu::UnicodeString::fromUTF8(right),
                                                          U_FOLD_CASE_DEFAULT) == 0;
}

// Errors by which a file system says it has no hard links at all.
bool RefusesHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// The third way: an exclusive create proves the new name free and holds it, then the file is
// renamed onto that placeholder. The one window left is between the create and the rename:
// another process that replaces the placeholder in it has its own file replaced by ours. A file
// the user had under the new name before the move began can never be replaced, because then
// the exclusive create fails.
int MoveOntoPlaceholder(const FileSystemCalls& calls, int dirFd, const char* oldName,
                        const char* newName)
{
    const int placeholderFd =
        calls.openAt(dirFd, newName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (placeholderFd < 0) {
        // Names: oldName; newName as it was, or, after a create that took effect but reported a
        // failure, also an empty file of unknown origin, left alone since it is not provably ours.
        return ErrorCodeFromErrno(errno);
    }
    // Marked, so that an undo can tell it from any other file if the move is cut short before
    // the rename; a placeholder that cannot be marked works all the same.
    const timespec marked[2] = {{kPlaceholderTime, 0}, {kPlaceholderTime, 0}};
    ::futimens(placeholderFd, marked);
    FileIdentity placeholder;
    const bool identified = Identify(calls, placeholderFd, "", placeholder);
    const int identifyError = errno;
    ::close(placeholderFd);
    if (!identified || !placeholder.known()) {
        // Names: oldName and the empty placeholder, which without its identity cannot be told
        // from a file that someone else put there meanwhile.
        return ErrorCodeFromErrno(identified ? EIO : identifyError);
    }
    if (calls.renameAt(dirFd, oldName, dirFd, newName) == 0) {
        // Names: newName only, the file; the placeholder went with the rename.
        return 0;
    }
    const int error = errno;
    if (StillHolds(calls, dirFd, newName, placeholder)) {
        // The rename did not happen: the file is still under oldName. Names: oldName, and
        // newName again only when this removal too fails.
        calls.unlinkAt(dirFd, newName, 0);
    }
    // Otherwise the rename may have taken effect (newName holds the file, oldName is gone) or
    // newName holds something else: nothing is removed.
    return ErrorCodeFromErrno(error);
}

// A hard link to the new name, then the removal of the old one once both are seen to hold the
// same file.
int MoveByLink(const FileSystemCalls& calls, int dirFd, const char* oldName, const char* newName)
{
    if (calls.linkAt(dirFd, oldName, dirFd, newName, 0) != 0) {
        const int error = errno;
        if (RefusesHardLinks(error)) {
            return MoveOntoPlaceholder(calls, dirFd, oldName, newName);
        }
        // EEXIST when newName is taken, so nothing is replaced. Names: oldName; newName as it
        // was, or, after a link that took effect but reported a failure, also a second name of
        // the file, left since it cannot be told from a link that was there before.
        return ErrorCodeFromErrno(error);
    }
    FileIdentity source;
    FileIdentity linked;
    if (!Identify(calls, dirFd, oldName, source) || !Identify(calls, dirFd, newName, linked)) {
        // Names: both, or whichever still exists; the move cannot be seen to be complete.
        return ErrorCodeFromErrno(errno);
    }
    if (!linked.sameLinksAs(source)) {
        // newName holds something else now. Names: both.
        return ErrorCodeFromErrno(EIO);
    }
    if (calls.unlinkAt(dirFd, oldName, 0) == 0) {
        // Names: newName only.
        return 0;
    }
    const int error = errno;
    FileIdentity stillLinked;
    if (StillHolds(calls, dirFd, oldName, source) && Identify(calls, dirFd, newName, stillLinked) &&
        stillLinked.sameLinksAs(source)) {
        // The old name is still there: take back the new one. Names: oldName, and newName as
        // well when this removal also fails.
        calls.unlinkAt(dirFd, newName, 0);
    }
    // Otherwise the removal took effect but reported a failure: names: newName only, reported as
    // a failure all the same.
    return ErrorCodeFromErrno(error);
}

// Whether newName, which differs from oldName in letter case only, can name no file but the one
// under oldName: the directory holds oldName exactly and no other name that matches newName
// without regard to case. For FUSE file systems that number each spelling of a file apart, where
// inode numbers cannot tell (fusefat); a case-insensitive file system cannot hold two such names,
// and on one that tells case apart the second spelling is listed and seen.
bool OnlySpellingOfTheFile(const FileSystemCalls& calls, int dirFd, const char* oldName,
                           const char* newName)
{
    std::vector<std::string> names;
    if (!calls.listNames(dirFd, names)) {
        return false;
    }
    bool oldNameListed = false;
    for (const std::string& name : names) {
        if (name == oldName) {
            oldNameListed = true;
        } else if (SameLettersIgnoringCase(name.c_str(), newName)) {
            return false;
        }
    }
    return oldNameListed;
}

// Names that denote the same file without being the same bytes: either another spelling of it
// on a case-insensitive file system, or two hard links. Only the first is renamed, plainly:
// the rename cannot replace another file, since newName holds this one. Two links stay two.
int MoveToOtherSpelling(const FileSystemCalls& calls, int dirFd, const char* oldName,
                        const char* newName)
{
    FileIdentity source;
    FileIdentity target;
    if (!Identify(calls, dirFd, oldName, source) || !Identify(calls, dirFd, newName, target)) {
        // The source is gone (perhaps moved by a rename that took effect but reported EEXIST)
        // or the target cannot be seen. Names: unchanged here.
        return ErrorCode::AlreadyExists;
    }
    const bool sameFile = source.sameFileAs(target)
                              ? source.links == 1
                              : SameLettersIgnoringCase(oldName, newName) &&
                                    OnlySpellingOfTheFile(calls, dirFd, oldName, newName);
    if (!sameFile) {
        // Another file holds newName (or a second link of this one). Names: unchanged.
        return ErrorCode::AlreadyExists;
    }
    if (calls.renameAt(dirFd, oldName, dirFd, newName) != 0) {
        // Names: the one file under its old spelling or its new one.
        return ErrorCodeFromErrno(errno);
    }
    // Names: the one file, spelled as asked.
    return 0;
}

} // namespace

const FileSystemCalls& SystemFileSystemCalls()
{
    static const FileSystemCalls calls{&::renameat2, &::renameat, &::linkat, &::unlinkat,
                                       &OpenAt,      &::fstatat,  &ListNames};
    return calls;
}

int MoveNoReplaceAt(int dirFd, const char* oldName, const char* newName,
                    const FileSystemCalls& calls)
{
    if (std::strcmp(oldName, newName) == 0) {
        // Nothing to move: a success while the file is there. Names: unchanged.
        FileIdentity present;
        return Identify(calls, dirFd, oldName, present) ? 0 : ErrorCodeFromErrno(errno);
    }
    if (calls.renameAt2(dirFd, oldName, dirFd, newName, RENAME_NOREPLACE) == 0) {
        // Names: newName only.
        return 0;
    }
    const int error = errno;
    if (error == EEXIST) {
        return MoveToOtherSpelling(calls, dirFd, oldName, newName);
    }
    if (error == EINVAL || error == ENOSYS) {
        return MoveByLink(calls, dirFd, oldName, newName);
    }
    // Any other failure is reported, never worked around. Names: oldName, or newName only after
    // a rename that took effect but reported a failure.
    return ErrorCodeFromErrno(error);
}

// The local file systems whose no-replace rename the kernel makes itself, so that the mover's
// first call always answers; any other (FUSE, network file systems) may send it on to a link or
// a placeholder.
bool MakesPlaceholders(const DirectoryHandle& directory)
{
    struct statfs system {};
    if (::fstatfs(directory.fd(), &system) != 0) {
        return true;
    }
    return !IsKernelLocalFileSystem(static_cast<unsigned long>(system.f_type));
}

int RenameNoReplace(const DirectoryHandle& directory, const std::string& oldName,
                    const std::string& newName)
{
    if (!IsPlainName(oldName) || !IsPlainName(newName)) {
        return ErrorCode::InvalidName;
    }
    return MoveNoReplaceAt(directory.fd(), oldName.c_str(), newName.c_str(),
                           SystemFileSystemCalls());
}

void HoldForMoves(const DirectoryHandle&) {}

void LetGoOfMoves(const DirectoryHandle&) noexcept {}
