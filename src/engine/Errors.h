#pragma once

#include <stdexcept>
#include <string>

// The failures of the program. Every one of them travels to the top-level error box, which
// shows what() and nothing else.

// A text that is no number, or a number pattern of more than 224 characters.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EZeroDivide : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// System error codes carried by EInOutError. Values are the Windows ones on every platform,
// so that messages and tests do not depend on where the program runs.
namespace ErrorCode {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3; // message "Invalid filename"
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;
inline constexpr int InvalidName = 123;
inline constexpr int AlreadyExists = 183;
} // namespace ErrorCode

// The message for a system error code: "File not found" for 2 ... "I/O error %d" otherwise.
std::string InOutErrorMessage(int code);

// A file or directory operation failed; code() is the system error code.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code);

    int code() const noexcept { return code_; }

private:
    int code_;
};

// The journal of a batch could not be written or read; the text says which and why. A batch
// whose journal cannot be written does not start.
class EJournalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
