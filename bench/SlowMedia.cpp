// Slow media for a benchmark, preloaded into it (LD_PRELOAD): every rename and link of the
// process takes NUMERANT_SLOW_MOVE_US microseconds (2000 unless set) longer, as on a USB stick or
// a network share, and then does what the system's call does. Removals keep their speed, so that
// the benchmark's directories go quickly.

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

void Delay()
{
    static const long microseconds = [] {
        const char* set = std::getenv("NUMERANT_SLOW_MOVE_US");
        return set != nullptr ? std::strtol(set, nullptr, 10) : 2000L;
    }();
    timespec left{microseconds / 1'000'000, (microseconds % 1'000'000) * 1000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

// The system's own function name, found after this library.
template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int renameat2(int oldDirFd, const char* oldName, int newDirFd, const char* newName,
              unsigned int flags)
{
    static const auto next =
        Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    Delay();
    return next(oldDirFd, oldName, newDirFd, newName, flags);
}

int renameat(int oldDirFd, const char* oldName, int newDirFd, const char* newName)
{
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    Delay();
    return next(oldDirFd, oldName, newDirFd, newName);
}

int linkat(int oldDirFd, const char* oldName, int newDirFd, const char* newName, int flags)
{
    static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
    Delay();
    return next(oldDirFd, oldName, newDirFd, newName, flags);
}

} // extern "C"
