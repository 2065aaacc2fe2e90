#include "platform/exiv2/DateTaken.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// The date taken of the entry name of the directory open as directoryFd.
std::optional<DateTaken> DateTakenIn(int directoryFd, const std::string& name)
{
    // Not blocking: a FIFO put in a file's place opens at once, and reads nothing at an offset.
    const int fd = ::openat(directoryFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    const std::optional<DateTaken> taken =
        DateTakenRead([fd](std::uint64_t offset, char* into, std::size_t size) {
            const ssize_t got = ::pread(fd, into, size, static_cast<off_t>(offset));
            return got > 0 ? static_cast<std::size_t>(got) : 0;
        });
    ::close(fd);
    return taken;
}

// The reading's own descriptor of the directory; -1 where it could not be duplicated.
class OwnDirectory {
public:
    explicit OwnDirectory(const DirectoryHandle& directory)
        : fd_(::fcntl(directory.fd(), F_DUPFD_CLOEXEC, 0))
    {
    }
    OwnDirectory(const OwnDirectory&) = delete;
    OwnDirectory& operator=(const OwnDirectory&) = delete;
    ~OwnDirectory()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd() const noexcept { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<DateTaken> DateTakenAt(const DirectoryHandle& directory, const std::string& name)
{
    return DateTakenIn(directory.fd(), name);
}

DatesTakenReading::DatesTakenReading(const DirectoryHandle& directory, NameList names)
    : DatesTakenReading(std::move(names),
                        [own = std::make_shared<OwnDirectory>(directory)](const std::string& name) {
                            return own->fd() < 0 ? std::nullopt : DateTakenIn(own->fd(), name);
                        })
{
}
