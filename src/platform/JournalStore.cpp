#include "platform/JournalStore.h"

#include "engine/Errors.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kNumberDigits = 20;
constexpr std::string_view kSuffix = ".journal";

std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// The number of a journal's file name; nothing for any other file.
std::optional<std::uint64_t> JournalNumber(const std::filesystem::path& file)
{
    const std::string name = PathText(file.filename());
    if (name.size() != kNumberDigits + kSuffix.size() || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < kNumberDigits; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return std::nullopt;
        }
        number = number * 10 + static_cast<std::uint64_t>(name[i] - '0');
    }
    return number;
}

std::filesystem::path JournalPath(const std::filesystem::path& directory, std::uint64_t number)
{
    std::string name = std::to_string(number);
    name.insert(0, kNumberDigits - name.size(), '0');
    return directory / (name + std::string(kSuffix));
}

// The numbers of the journals in directory, ascending; none when it cannot be read.
std::vector<std::uint64_t> JournalNumbers(const std::filesystem::path& directory)
{
    std::vector<std::uint64_t> numbers;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (const auto number = JournalNumber(entry->path())) {
            numbers.push_back(*number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The time in nanoseconds: a new journal takes it as its number, or one more than the newest
// when the clock stands behind that, so that numbers only grow.
std::uint64_t NextNumber(const std::vector<std::uint64_t>& numbers)
{
    const auto now =
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
    return numbers.empty() ? now : std::max(now, numbers.back() + 1);
}

std::string WritingFailure(const std::filesystem::path& path, int code)
{
    return "The rename did not start: its journal " + PathText(path) + " could not be written (" +
           InOutErrorMessage(code) + ").";
}

} // namespace

JournalStore::JournalStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path JournalStore::directory() const
{
    return directory_.empty() ? JournalDirectory() : directory_;
}

void JournalStore::create()
{
    file_.close();
    current_.clear();
    const std::filesystem::path folder = directory();
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (error) {
        throw EJournalError(WritingFailure(folder, SystemErrorCode(error)));
    }
    std::vector<std::uint64_t> numbers = JournalNumbers(folder);
    for (std::uint64_t number = NextNumber(numbers);; ++number) {
        const std::filesystem::path path = JournalPath(folder, number);
        const int code = file_.create(path);
        if (code == 0) {
            current_ = path;
            numbers.push_back(number);
            break;
        }
        if (code != ErrorCode::AlreadyExists) {
            throw EJournalError(WritingFailure(path, code));
        }
    }
    // Still in order: the new number is above every other.
    for (std::size_t i = 0; i + kKept < numbers.size(); ++i) {
        std::filesystem::remove(JournalPath(folder, numbers[i]), error);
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
    if (const int code = file_.sync(current_.parent_path()); code != 0) {
        discard(code);
    }
}

void JournalStore::discard(int code)
{
    file_.close();
    const std::filesystem::path failed = std::exchange(current_, {});
    std::error_code ignored;
    std::filesystem::remove(failed, ignored);
    throw EJournalError(WritingFailure(failed, code));
}

void JournalStore::finish(std::string_view record) noexcept
{
    if (current_.empty()) {
        return;
    }
    if (file_.isOpen() || file_.openForAppend(current_) == 0) {
        file_.write(record);
    }
    file_.close();
    current_.clear();
}

std::optional<std::string> JournalStore::readLast()
{
    file_.close();
    current_.clear();
    const std::filesystem::path folder = directory();
    const std::vector<std::uint64_t> numbers = JournalNumbers(folder);
    if (numbers.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path newest = JournalPath(folder, numbers.back());
    std::ifstream in(newest, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        throw EJournalError("The journal " + PathText(newest) + " could not be read.");
    }
    current_ = newest;
    return text;
}
