#include "platform/JournalStore.h"

#include "engine/Errors.h"
#include "platform/FilePath.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kNumberDigits = 20;
constexpr std::string_view kSuffix = ".journal";
// Before the number of a journal that is not on disk yet: a name no journal has, and hidden.
constexpr std::string_view kTemporaryPrefix = ".";

// The number of a file name made of prefix, 20 digits and the suffix; nothing for any other
// name, and for a number beyond 64 bits, which no journal is given.
std::optional<std::uint64_t> NumberOf(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + kNumberDigits + kSuffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t number = 0;
    for (const char digit : name.substr(prefix.size(), kNumberDigits)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        const auto value = static_cast<std::uint64_t>(digit - '0');
        if (number > (kLargest - value) / 10) {
            return std::nullopt;
        }
        number = number * 10 + value;
    }
    return number;
}

std::filesystem::path JournalPath(const std::filesystem::path& directory, std::uint64_t number,
                                  std::string_view prefix = {})
{
    std::string name = std::to_string(number);
    name.insert(0, kNumberDigits - name.size(), '0');
    return directory / (std::string(prefix) + name + std::string(kSuffix));
}

// The numbers of the journals in directory and of those not on disk yet, each ascending; none
// when there is no such directory. error: how listing it failed, if it did.
struct Numbers {
    std::vector<std::uint64_t> journals;
    std::vector<std::uint64_t> temporary;
    std::error_code error;
};

Numbers NumbersIn(const std::filesystem::path& directory)
{
    Numbers numbers;
    std::error_code& error = numbers.error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = BytesOfPath(entry->path().filename());
        if (const auto number = NumberOf(name, {})) {
            numbers.journals.push_back(*number);
        } else if (const auto temporary = NumberOf(name, kTemporaryPrefix)) {
            numbers.temporary.push_back(*temporary);
        }
    }
    if (error == std::errc::no_such_file_or_directory) {
        error.clear();
    }
    std::sort(numbers.journals.begin(), numbers.journals.end());
    std::sort(numbers.temporary.begin(), numbers.temporary.end());
    return numbers;
}

// The time in nanoseconds: a new journal takes it as its number, or one more than the highest
// number in use when the clock stands behind that, so that numbers only grow.
std::uint64_t NextNumber(const Numbers& numbers)
{
    const auto now =
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
    std::uint64_t next = now;
    if (!numbers.journals.empty()) {
        next = std::max(next, numbers.journals.back() + 1);
    }
    if (!numbers.temporary.empty()) {
        next = std::max(next, numbers.temporary.back() + 1);
    }
    return next;
}

UserText WritingFailure(const std::filesystem::path& path, int code)
{
    //: %1: the journal's path; %2: why, such as "Disk full".
    return UserText(NUMERANT_TEXT("JournalStore",
                                  "The rename did not start: its journal %1 could not be written "
                                  "(%2)."))
        .Name(BytesOfPath(path))
        .Text(InOutErrorText(code));
}

UserText ReadingFailure(const std::filesystem::path& path, int code)
{
    UserText reason;
    if (code == JournalFile::kNotRegularFile) {
        //: Why a journal could not be read.
        reason = NUMERANT_TEXT("JournalStore", "not a regular file");
    } else if (code == JournalFile::kTooLarge) {
        //: Why a journal could not be read; %1: a size in GiB.
        reason = UserText(NUMERANT_TEXT("JournalStore", "larger than %1 GiB"))
                     .Number(static_cast<long long>(JournalStore::kMaxBytes >> 30U));
    } else {
        reason = InOutErrorText(code);
    }
    //: %1: the journal's path; %2: why.
    return UserText(NUMERANT_TEXT("JournalStore", "The journal %1 could not be read (%2)."))
        .Name(BytesOfPath(path))
        .Text(std::move(reason));
}

// A batch runs only while it holds the lock: one that cannot be taken refuses the batch with
// this text, which says why the lock's file at path could not be locked, FileLock::acquire having
// returned code: what stands there first, since a system may refuse to open a directory as a file
// with another code.
UserText LockFileFault(const std::filesystem::path& path, int code)
{
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ignored);
    const std::string bytes = BytesOfPath(path);
    if (std::filesystem::is_symlink(status)) {
        //: %1: the path of the journal store's lock.
        return UserText(NUMERANT_TEXT("JournalStore",
                                      "Cannot lock the journal store: %1 is a symbolic link."))
            .Name(bytes);
    }
    if (std::filesystem::is_directory(status)) {
        //: %1: the path of the journal store's lock.
        return UserText(NUMERANT_TEXT("JournalStore",
                                      "Cannot lock the journal store: %1 is a directory."))
            .Name(bytes);
    }
    if (code == JournalFile::kNotRegularFile ||
        (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))) {
        //: %1: the path of the journal store's lock.
        return UserText(NUMERANT_TEXT("JournalStore",
                                      "Cannot lock the journal store: %1 is not a regular file."))
            .Name(bytes);
    }
    //: %1: the path of the journal store's lock; %2: why, such as "File access denied".
    return UserText(NUMERANT_TEXT("JournalStore",
                                  "Cannot lock the journal store: %1 could not be opened (%2)."))
        .Name(bytes)
        .Text(InOutErrorText(code));
}

// Makes directory, readable by the user alone, unless it exists; how that failed, if it did.
std::error_code MakeDirectory(const std::filesystem::path& directory)
{
    std::error_code error;
    if (std::filesystem::create_directories(directory, error)) {
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
    }
    return error;
}

} // namespace

JournalStore::JournalStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path JournalStore::directory() const
{
    return directory_.empty() ? JournalDirectory() : directory_;
}

void JournalStore::create()
{
    abandon();
    const std::filesystem::path folder = directory();
    if (const std::error_code error = MakeDirectory(folder)) {
        throw EJournalError(WritingFailure(folder, SystemErrorCode(error)));
    }
    // Unlisted, the journals already there could outnumber the new one, which would then not be
    // the one an undo takes.
    Numbers numbers = NumbersIn(folder);
    if (numbers.error) {
        throw EJournalError(WritingFailure(folder, SystemErrorCode(numbers.error)));
    }
    std::error_code ignored;
    for (std::uint64_t number = NextNumber(numbers);; ++number) {
        const std::filesystem::path temporary = JournalPath(folder, number, kTemporaryPrefix);
        const int code = file_.create(temporary);
        if (code == ErrorCode::AlreadyExists) {
            continue;
        }
        if (code != 0) {
            throw EJournalError(WritingFailure(temporary, code));
        }
        // The number is free for good once its temporary name is held: a writer gives a journal
        // a number only through that name, so a journal already under it was made before.
        const std::filesystem::path numbered = JournalPath(folder, number);
        if (std::filesystem::exists(std::filesystem::symlink_status(numbered, ignored))) {
            file_.close();
            std::filesystem::remove(temporary, ignored);
            continue;
        }
        current_ = temporary;
        numbered_ = numbered;
        numbers.journals.push_back(number);
        break;
    }
    // Still in order: the new number is above every other.
    const std::vector<std::uint64_t>& journals = numbers.journals;
    for (std::size_t i = 0; i + kKept < journals.size(); ++i) {
        std::filesystem::remove(JournalPath(folder, journals[i]), ignored);
    }
    // A temporary journal that kKept journals were begun after (numbers only grow) is a leftover
    // of a writer that was cut short: one still at its plan is never that far behind.
    if (journals.size() >= kKept) {
        for (const std::uint64_t number : numbers.temporary) {
            if (number < journals[journals.size() - kKept]) {
                std::filesystem::remove(JournalPath(folder, number, kTemporaryPrefix), ignored);
            }
        }
    }
}

void JournalStore::append(std::string_view bytes)
{
    if (const int code = file_.write(bytes); code != 0) {
        discard(code);
    }
}

void JournalStore::sync()
{
    if (const int code = file_.flush(); code != 0) {
        discard(code);
    }
    if (const int code = takeNumber(); code != 0) {
        discard(code);
    }
}

int JournalStore::takeNumber()
{
    if (numbered_.empty()) {
        return 0;
    }
    const int code = renameJournal(file_, current_, numbered_);
    // A rename can take effect and still report failure (a reply lost on a network share): the
    // journal is where the disk shows it, so that removing it removes the numbered one.
    if (code == 0 || file_.isAt(numbered_)) {
        current_ = std::exchange(numbered_, {});
    }
    return code;
}

int JournalStore::renameJournal(JournalFile& file, const std::filesystem::path& from,
                                const std::filesystem::path& to)
{
    return file.rename(from, to);
}

void JournalStore::abandon() noexcept
{
    file_.close();
    if (!numbered_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(current_, ignored);
    }
    current_.clear();
    numbered_.clear();
}

void JournalStore::discard(int code)
{
    const std::filesystem::path failed = current_;
    remove();
    throw EJournalError(WritingFailure(failed, code));
}

void JournalStore::remove() noexcept
{
    file_.close();
    std::error_code ignored;
    std::filesystem::remove(std::exchange(current_, {}), ignored);
    numbered_.clear();
}

void JournalStore::record(std::string_view record)
{
    int code = file_.write(record);
    if (code == 0) {
        code = file_.flush();
    }
    if (code != 0) {
        //: %1: the journal's path; %2: why, such as "Disk full".
        throw EJournalError(
            UserText(NUMERANT_TEXT("JournalStore", "The journal %1 could not be written (%2)."))
                .Name(BytesOfPath(current_))
                .Text(InOutErrorText(code)));
    }
}

bool JournalStore::finish(std::string_view record) noexcept
{
    bool written = false;
    // A journal not synced takes its number all the same, flushed or not: the outcome of moves
    // that may have been made is worth more than the doubt on its plan.
    if (!numbered_.empty()) {
        file_.flush();
        takeNumber();
    }
    // One whose number was refused keeps its temporary name and gets no record: none would be
    // read there.
    if (numbered_.empty() && !current_.empty()) {
        file_.close();
        written = file_.openForAppend(current_) == 0 && file_.write(record) == 0;
    }
    file_.close();
    current_.clear();
    numbered_.clear();
    return written;
}

std::optional<std::string> JournalStore::readLast()
{
    abandon();
    const std::filesystem::path folder = directory();
    // A store that cannot be listed is not one without journals: the last batch would be left
    // with nothing said of it.
    const Numbers listed = NumbersIn(folder);
    if (listed.error) {
        //: %1: the journals' folder; %2: why.
        throw EJournalError(
            UserText(NUMERANT_TEXT("JournalStore", "The journals in %1 could not be listed (%2)."))
                .Name(BytesOfPath(folder))
                .Text(InOutErrorText(SystemErrorCode(listed.error))));
    }
    const std::vector<std::uint64_t>& numbers = listed.journals;
    if (numbers.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path newest = JournalPath(folder, numbers.back());
    std::string text;
    if (const int code = ReadRegularFile(newest, kMaxBytes, text); code != 0) {
        throw EJournalError(ReadingFailure(newest, code));
    }
    current_ = newest;
    return text;
}

void JournalStore::lock()
{
    const std::filesystem::path folder = directory();
    if (const std::error_code error = MakeDirectory(folder)) {
        //: %1: the path of the journal store's folder; %2: why, such as "File access denied".
        throw EJournalError(
            UserText(NUMERANT_TEXT("JournalStore",
                                   "Cannot lock the journal store: %1 could not be made (%2)."))
                .Name(BytesOfPath(folder))
                .Text(InOutErrorText(SystemErrorCode(error))));
    }
    const std::filesystem::path file = folder / "lock";
    const int code = lock_.acquire(file);
    if (code == FileLock::kHeld) {
        throw EJournalError(UserText(NUMERANT_TEXT(
            "JournalStore", "Another rename is running; try again when it has finished.")));
    }
    if (code != 0) {
        throw EJournalError(LockFileFault(file, code));
    }
}

void JournalStore::unlock() noexcept
{
    lock_.release();
}
