#include "engine/Errors.h"
#include "platform/DirectoryEntries.h"
#include "platform/DirectoryHandle.h"
#include "platform/SystemRules.h"
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The device number that stands for "no lasting identity": no device has it. With it, the inode
// field holds a fingerprint.
constexpr std::uint64_t kFingerprinted = ~std::uint64_t{0};

// The identity of the file with status in directory: its device and inode where those last, the
// fingerprint of its size where they do not. Not its modification time: fusefat stamps a file
// with the time of its rename, though it shows the old one until the kernel forgets the file.
// Two files of the same size are then taken for one; a move never replaces a file, so that the
// worst such a mistake can do is to give a file another free name.
FileIdentity IdentityFrom(const DirectoryHandle& directory, const struct stat& status)
{
    if (directory.placeFingerprint() == 0) {
        return {static_cast<std::uint64_t>(status.st_dev),
                static_cast<std::uint64_t>(status.st_ino)};
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    return {kFingerprinted,
            NameHash(std::string_view(reinterpret_cast<const char*>(&size), sizeof size))};
}

// 0 when name holds file, a regular file, and status is its status now; otherwise the system
// error code (FileNotFound for another file or a name of another kind).
int StatusHolding(const DirectoryHandle& directory, const std::string& name,
                  const FileIdentity& file, struct stat& status)
{
    if (::fstatat(directory.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return ErrorCodeFromErrno(errno);
    }
    return S_ISREG(status.st_mode) && IdentityFrom(directory, status) == file
               ? 0
               : ErrorCode::FileNotFound;
}

// 0 when keptName and name both hold file, one regular file by its device and inode numbers now
// (where identities are fingerprints, those are compared as well); status is then its status.
// Otherwise the system error code.
int BothHolding(const DirectoryHandle& directory, const std::string& keptName,
                const std::string& name, const FileIdentity& file, struct stat& status)
{
    struct stat kept {};
    if (const int code = StatusHolding(directory, keptName, file, kept); code != 0) {
        return code;
    }
    if (const int code = StatusHolding(directory, name, file, status); code != 0) {
        return code;
    }
    return kept.st_dev == status.st_dev && kept.st_ino == status.st_ino ? 0
                                                                        : ErrorCode::FileNotFound;
}

} // namespace

FileIdentity DirectoryIdentity(const DirectoryHandle& directory)
{
    if (const std::uint64_t place = directory.placeFingerprint(); place != 0) {
        return {kFingerprinted, place};
    }
    struct stat status {};
    return ::fstat(directory.fd(), &status) == 0
               ? FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                              static_cast<std::uint64_t>(status.st_ino)}
               : FileIdentity{};
}

std::optional<FileIdentity> FileIdentityAt(const DirectoryHandle& directory,
                                           const std::string& name)
{
    struct stat status {};
    if (name.empty() ||
        ::fstatat(directory.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return IdentityFrom(directory, status);
}

std::optional<std::int64_t> ModifiedTimeAt(const DirectoryHandle& directory,
                                           const std::string& name)
{
    struct stat status {};
    if (name.empty() || ::fstatat(directory.fd(), name.c_str(), &status, 0) != 0) {
        return std::nullopt;
    }
    return std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
}

// A path cannot be unlinked by descriptor, so the checks are made by name right before the
// removal: the one window is between that last fstatat and unlinkat.
int RemoveSecondLink(const DirectoryHandle& directory, const std::string& name,
                     const std::string& keptName, const FileIdentity& file)
{
    if (!IsPlainName(name) || !IsPlainName(keptName) || name == keptName) {
        return ErrorCode::InvalidName;
    }
    const int dirFd = directory.fd();
    struct stat status {};
    if (const int code = BothHolding(directory, keptName, name, file, status); code != 0) {
        return code;
    }
    if (status.st_nlink < 2) {
        // One link: name is no second one, but keptName's own entry spelled another way.
        return 0;
    }
    if (status.st_ino == 0) {
        // No identity: some FUSE file systems give inode 0 to every empty file, so that these
        // may be two files.
        return ErrorCode::FileNotFound;
    }
    // Links are listed one by one; spellings that one entry answers to (letter case, Unicode
    // normalisation on a file system that ignores them) are not, so that both names listed
    // exactly are two entries. Only a file with a second link gets here, so the listing is rare.
    bool nameListed = false;
    bool keptNameListed = false;
    const int listingError = ForEachEntry(dirFd, [&](int, const dirent& entry) {
        nameListed = nameListed || name == entry.d_name;
        keptNameListed = keptNameListed || keptName == entry.d_name;
    });
    if (listingError != 0) {
        return ErrorCodeFromErrno(listingError);
    }
    if (!nameListed || !keptNameListed) {
        return 0;
    }
    // Checked again after the listing, which takes its time on a large directory.
    if (const int code = BothHolding(directory, keptName, name, file, status); code != 0) {
        return code;
    }
    return ::unlinkat(dirFd, name.c_str(), 0) == 0 ? 0 : ErrorCodeFromErrno(errno);
}

// As in RemoveSecondLink, the one window is between the last fstatat and unlinkat.
int RemovePlaceholder(const DirectoryHandle& directory, const std::string& name)
{
    if (!IsPlainName(name)) {
        return ErrorCode::InvalidName;
    }
    struct stat status {};
    if (::fstatat(directory.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return ErrorCodeFromErrno(errno);
    }
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 || status.st_size != 0 ||
        status.st_mtim.tv_sec != kPlaceholderTime || status.st_mtim.tv_nsec != 0) {
        return ErrorCode::FileNotFound;
    }
    return ::unlinkat(directory.fd(), name.c_str(), 0) == 0 ? 0 : ErrorCodeFromErrno(errno);
}

// fsync refuses the handle's O_PATH descriptor; one opened for reading through it names the very
// same directory.
int SyncDirectory(const DirectoryHandle& directory)
{
    const int readFd = ::openat(directory.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readFd < 0) {
        return ErrorCodeFromErrno(errno);
    }
    const int code = ::fsync(readFd) == 0 ? 0 : ErrorCodeFromErrno(errno);
    ::close(readFd);
    return code;
}

DirectoryIndex IndexDirectory(const DirectoryHandle& directory)
{
    const ListingFacts facts = ListingFactsOf(directory);
    DirectoryIndex index =
        facts.inodesAreIdentities ? DirectoryIndex(facts.device) : DirectoryIndex();
    if (const NameFold fold = NameRulesOf(directory).foldsCase) {
        index.compareNamesWith(fold);
    }
    ForEachEntry(directory.fd(), [&](int, const dirent& entry) {
        const char* name = entry.d_name;
        if (name[0] != '.' || (name[1] != '\0' && (name[1] != '.' || name[2] != '\0'))) {
            if (facts.inodesAreIdentities) {
                index.add(name, entry.d_ino);
            } else {
                index.add(name);
            }
        }
    });
    index.seal();
    return index;
}
