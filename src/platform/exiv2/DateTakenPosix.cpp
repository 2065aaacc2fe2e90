#include "platform/exiv2/DateTaken.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// The date taken of the entry name of the directory open as directoryFd.
std::optional<DateTaken> DateTakenIn(int directoryFd, const std::string& name)
{
    // Not blocking: a FIFO put in a file's place opens at once and reads nothing.
    const int fd = ::openat(directoryFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    const std::optional<DateTaken> taken = DateTakenRead([fd](char* into, std::size_t size) {
        const ssize_t got = ::read(fd, into, size);
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    });
    ::close(fd);
    return taken;
}

} // namespace

std::optional<DateTaken> DateTakenAt(const DirectoryHandle& directory, const std::string& name)
{
    return DateTakenIn(directory.fd(), name);
}

DatesTakenReading::DatesTakenReading(const DirectoryHandle& directory, NameList names)
    : names_(std::move(names)), fd_(::fcntl(directory.fd(), F_DUPFD_CLOEXEC, 0)),
      dates_(names_.size())
{
    start([this](const std::string& name) {
        return fd_ < 0 ? std::nullopt : DateTakenIn(fd_, name);
    });
}

DatesTakenReading::~DatesTakenReading()
{
    stopped_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
}
