#pragma once

#include "engine/UserText.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The failures of the program. Every one of them travels to the top-level error box, which
// shows its text (what() in English) and nothing else.

// A failure that says what went wrong as a text the host translates; what() is its English.
class TextError : public std::runtime_error {
public:
    explicit TextError(UserText text) : std::runtime_error(text.English()), text_(std::move(text))
    {
    }
    // Words that are shown as they are, not translated.
    explicit TextError(const std::string& english) : TextError(UserText::Verbatim(english)) {}

    const UserText& text() const noexcept { return text_; }

private:
    UserText text_;
};

// A text that is no number, or a number pattern of more than 224 characters.
class EConvertError : public TextError {
public:
    using TextError::TextError;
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
// Another program has the file open in a way that forbids the move, or has locked a part of it:
// often only for a moment (a scanner, an indexer, a thumbnailer).
inline constexpr int SharingViolation = 32;
inline constexpr int LockViolation = 33;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;
inline constexpr int InvalidName = 123;
inline constexpr int AlreadyExists = 183;
} // namespace ErrorCode

// Whether the code says that another program is using the file.
bool InOutErrorIsFileInUse(int code);

// The message for a system error code: "File not found" for 2 ... "I/O error %1" otherwise.
UserText InOutErrorText(int code);
// Whether the code has a message of its own rather than "I/O error %1".
bool InOutErrorHasOwnMessage(int code);

// A file or directory operation failed; code() is the system error code and what() its message.
// A failed move also names the file and the name it was to get (bytes as the file system holds
// them) and, for a code without a message of its own, the system's description of the error.
// A rename that stopped at it tells how many files it had given their new names before; a file
// in use, the programs that the system says are using it (none where it cannot tell).
class EInOutError : public TextError {
public:
    explicit EInOutError(int code);
    EInOutError(int code, std::string fileName, std::string newName, std::string systemText);

    int code() const noexcept { return code_; }
    const std::string& fileName() const noexcept { return fileName_; }
    const std::string& newName() const noexcept { return newName_; }
    const std::string& systemText() const noexcept { return systemText_; }
    const std::optional<std::size_t>& renamedBefore() const noexcept { return renamedBefore_; }
    const std::vector<std::string>& usedBy() const noexcept { return usedBy_; }

    void setRenamedBefore(std::size_t count) { renamedBefore_ = count; }
    void setUsedBy(std::vector<std::string> programs) { usedBy_ = std::move(programs); }
    // What became of the batch's other files where the failure alone does not tell: a
    // renumbering taken back whole, or the files it left under temporary names. Often empty.
    const UserText& aftermath() const noexcept { return aftermath_; }
    void setAftermath(UserText text) { aftermath_ = std::move(text); }

private:
    int code_;
    std::string fileName_;
    std::string newName_;
    std::string systemText_;
    std::optional<std::size_t> renamedBefore_;
    std::vector<std::string> usedBy_;
    UserText aftermath_;
};

// The journal of a batch could not be written or read; the text says which and why. A batch
// whose journal cannot be written does not start.
class EJournalError : public TextError {
public:
    using TextError::TextError;
};
