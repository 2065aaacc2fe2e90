#include "engine/Errors.h"

#include <utility>

namespace {

// The message the table gives the code; nullptr for a code without one.
const char* OwnMessage(int code)
{
    switch (code) {
    case ErrorCode::FileNotFound:
        return "File not found";
    case ErrorCode::PathNotFound:
        return "Invalid filename";
    case ErrorCode::TooManyOpenFiles:
        return "Too many open files";
    case ErrorCode::AccessDenied:
        return "File access denied";
    case ErrorCode::ReadBeyondEnd:
        return "Read beyond end of file";
    case ErrorCode::DiskFull:
        return "Disk full";
    case ErrorCode::InvalidNumericInput:
        return "Invalid numeric input";
    default:
        return nullptr;
    }
}

} // namespace

std::string InOutErrorMessage(int code)
{
    const char* own = OwnMessage(code);
    return own != nullptr ? own : "I/O error " + std::to_string(code);
}

bool InOutErrorIsFileInUse(int code)
{
    return code == ErrorCode::SharingViolation || code == ErrorCode::LockViolation;
}

bool InOutErrorHasOwnMessage(int code)
{
    return OwnMessage(code) != nullptr;
}

EInOutError::EInOutError(int code) : std::runtime_error(InOutErrorMessage(code)), code_(code) {}

EInOutError::EInOutError(int code, std::string fileName, std::string newName,
                         std::string systemText)
    : std::runtime_error(InOutErrorMessage(code)), code_(code), fileName_(std::move(fileName)),
      newName_(std::move(newName)), systemText_(std::move(systemText))
{
}
