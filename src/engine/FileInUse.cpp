#include "engine/FileInUse.h"

#include "engine/EngineHost.h"
#include "engine/Errors.h"
#include "engine/Folder.h"

#include <chrono>

namespace {

constexpr std::chrono::milliseconds RetryPause(100);
constexpr int Retries = 20;

} // namespace

int MoveRetryingWhileInUse(EngineHost& host, Folder& folder, const std::string& sourceName,
                           const std::string& targetName)
{
    int code = folder.RenameOnDisk(sourceName, targetName);
    for (int retry = 0; retry < Retries && InOutErrorIsFileInUse(code); ++retry) {
        folder.PauseBeforeRetry(RetryPause);
        // Asked for the window's events; a stop is taken after the file, as ever.
        static_cast<void>(host.StopRequested());
        code = folder.RenameOnDisk(sourceName, targetName);
    }
    return code;
}
