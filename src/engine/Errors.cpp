/*
 * Turns numeric error codes into translatable texts and builds the exceptions that carry them. A
 * single lookup decides which codes have a message of their own; the public text function, the
 * own-message test and, through the text function, both constructors depend on it, so a case added
 * there changes them together.
 */
#include "engine/Errors.h"

#include <optional>
#include <utility>

namespace {

// The message the table gives the code; nothing for a code without one.
std::optional<TextPattern> OwnMessage(int code)
{
    switch (code) {
    case ErrorCode::FileNotFound:
        return NUMERANT_TEXT("Errors", "File not found");
    case ErrorCode::PathNotFound:
        return NUMERANT_TEXT("Errors", "Invalid filename");
    case ErrorCode::TooManyOpenFiles:
        return NUMERANT_TEXT("Errors", "Too many open files");
    case ErrorCode::AccessDenied:
        return NUMERANT_TEXT("Errors", "File access denied");
    case ErrorCode::ReadBeyondEnd:
        return NUMERANT_TEXT("Errors", "Read beyond end of file");
    case ErrorCode::DiskFull:
        return NUMERANT_TEXT("Errors", "Disk full");
    case ErrorCode::InvalidNumericInput:
        return NUMERANT_TEXT("Errors", "Invalid numeric input");
    // Sharing and lock violations, invalid names and existing targets end here too, so code 32
    // reads "I/O error 32".
    default:
        return std::nullopt;
    }
}

} // namespace

UserText InOutErrorText(int code)
{
    if (const std::optional<TextPattern> own = OwnMessage(code)) {
        return *own;
    }
    //: A system error without a message of its own; %1 is its code.
    return UserText(NUMERANT_TEXT("Errors", "I/O error %1")).Number(code);
}

bool InOutErrorIsFileInUse(int code)
{
    return code == ErrorCode::SharingViolation || code == ErrorCode::LockViolation;
}

bool InOutErrorHasOwnMessage(int code)
{
    return OwnMessage(code).has_value();
}

EInOutError::EInOutError(int code) : TextError(InOutErrorText(code)), code_(code) {}

// The message comes from the code alone: the names and the system's description are only stored,
// and a handler must read them through their accessors.
EInOutError::EInOutError(int code, std::string fileName, std::string newName,
                         std::string systemText)
    : TextError(InOutErrorText(code)), code_(code), fileName_(std::move(fileName)),
      newName_(std::move(newName)), systemText_(std::move(systemText))
{
}
