#pragma once

#include <stdexcept>
#include <string>
#include <utility>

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
// Whether the code has a message of its own rather than "I/O error %d".
bool InOutErrorHasOwnMessage(int code);

// A file or directory operation failed; code() is the system error code and what() its message.
// A failed move also names the file and the name it was to get (bytes as the file system holds
// them) and, for a code without a message of its own, the system's description of the error.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code);
    EInOutError(int code, std::string fileName, std::string newName, std::string systemText);

    int code() const noexcept { return code_; }
    const std::string& fileName() const noexcept { return fileName_; }
    const std::string& newName() const noexcept { return newName_; }
    const std::string& systemText() const noexcept { return systemText_; }
    // What became of the batch's other files where the failure alone does not tell: a
    // renumbering taken back whole, or the files it left under temporary names. Often empty.
    const std::string& aftermath() const noexcept { return aftermath_; }
    void setAftermath(std::string text) { aftermath_ = std::move(text); }

private:
    int code_;
    std::string fileName_;
    std::string newName_;
    std::string systemText_;
    std::string aftermath_;
};

// The journal of a batch could not be written or read; the text says which and why. A batch
// whose journal cannot be written does not start.
class EJournalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
