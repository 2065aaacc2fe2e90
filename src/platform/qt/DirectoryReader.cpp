#include "platform/qt/DirectoryReader.h"

#include "engine/Errors.h"
#include "platform/DirectoryEntries.h"
#include "platform/DirectoryEnum.h"
#include "platform/qt/Collation.h"

#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The reading that passes this many names shows the busy cursor until it ends.
constexpr std::size_t BusyThreshold = 101;

// Calls done on every way out of a reading, once busy has been called.
class BusyScope {
public:
    BusyScope(const std::function<void()>& busy, const std::function<void()>& done)
        : busy_(busy), done_(done)
    {
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope()
    {
        if (shown_ && done_) {
            done_();
        }
    }

    void nameCounted(std::size_t count)
    {
        if (count == BusyThreshold) {
            shown_ = true;
            if (busy_) {
                busy_();
            }
        }
    }

private:
    const std::function<void()>& busy_;
    const std::function<void()>& done_;
    bool shown_ = false;
};

// The ICU name of the locale whose collation orders the listing: the user's. The C locale has
// no alphabet of its own, and its collation compares bytes, letter case included: the order of
// English, the language-neutral one, stands in for it.
std::string CollationLocaleName()
{
    const QLocale user;
    const QLocale locale = user.language() == QLocale::C ? QLocale(QLocale::English) : user;
    std::string name = locale.bcp47Name().toStdString();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// How long the thread waits after a reading before it reads the index of every entry, unless a
// preview asks for it sooner. What may follow a reading at once then finds it not yet begun and
// drops it at no cost: another reading, whose sort wants both cores, or the end of the reader,
// which would wait for it.
constexpr std::chrono::milliseconds IndexDelay(250);

// How long the index waits at most for the directory's stamp to settle: a tick or two of the
// clock after a change, as when a preview follows at once the reading of a rename's result. A
// file system that keeps whole seconds may take a second; the preview then reads the index itself.
constexpr std::chrono::milliseconds SettleWait(50);

} // namespace

DirectoryReader::DirectoryReader()
    : directory_(CurrentDirectoryPath()), handle_(DirectoryHandle::open("."))
{
}

DirectoryReader::~DirectoryReader()
{
    stopIndexing();
}

void DirectoryReader::OpenDirectory(const std::string& path)
{
    if (path.empty()) {
        return;
    }
    finishReading();
    DirectoryHandle chosen = DirectoryHandle::open(path);
    // A reader that has never read has no last reading to keep: choosing the directory it
    // started in (a command run in the directory it renames) reads it.
    if (read_ && handle_.isOpen() && chosen.sameDirectoryAs(handle_)) {
        opened_ = true;
        return;
    }
    // Read through the handle first, its path last: a directory that cannot be read then leaves
    // the reader as it was, with nothing to undo.
    letGoOfInodesAndIndex();
    Reading reading = ReadNames(chosen, CollationLocaleName(), digits_, {}, busy_, done_);
    directory_ = FullDirectoryPath(chosen, path);
    take(std::move(reading));
    handle_ = std::move(chosen);
    opened_ = true;
    startIndexing();
}

void DirectoryReader::ReadEntries()
{
    finishReading();
    letGoOfInodesAndIndex();
    Reading reading = ReadNames(handle_, CollationLocaleName(), digits_, entries_, busy_, done_);
    // A removed directory still reads, empty, through the handle on POSIX systems.
    FullDirectoryPath(handle_, directory_);
    take(std::move(reading));
    startIndexing();
}

DirectoryIndex DirectoryReader::indexOfEntries()
{
    finishReading();
    hurryIndexing();
    finishIndexing();
    const std::optional<EntriesStamp> stamp = ListingFactsOf(handle_).entriesStamp;
    if (kept_ && stamp == kept_->stamp) {
        return kept_->index;
    }
    kept_.reset();
    ++indexReadings_;
    DirectoryIndex index = IndexDirectory(handle_);
    if (stamp && stamp->settled) {
        kept_ = KeptIndex{index, *stamp};
    }
    return index;
}

void DirectoryReader::readIndexSoon()
{
    finishReading();
    // A thread that has ended, having read or not (a directory changing while it waited, as
    // during a batch), is taken first: another reads the directory as it is now.
    if (indexing_.valid() &&
        indexing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        finishIndexing();
    }
    if (!indexing_.valid()) {
        if (kept_ && ListingFactsOf(handle_).entriesStamp == kept_->stamp) {
            return;
        }
        startIndexing();
    }
    hurryIndexing();
}

std::size_t DirectoryReader::indexReadings() const
{
    finishReading();
    finishIndexing();
    return indexReadings_;
}

std::optional<FileIdentity> DirectoryReader::identityOf(std::size_t index,
                                                        std::string_view name) const
{
    finishReading();
    if (index >= inodes_.size() || entries_[index] != name) {
        return std::nullopt;
    }
    return FileIdentity{device_, inodes_[index]};
}

void DirectoryReader::StartReadingEntries()
{
    finishReading();
    FullDirectoryPath(handle_, directory_);
    // The locale is asked here, on the caller's thread; the handle is not replaced before the
    // reading has been waited for.
    // A start-up directory that cannot be listed is left unread, as nothing has been asked of
    // it yet: choosing it or reading it again says why.
    reading_ = std::async(std::launch::async,
                          [&directory = handle_, locale = CollationLocaleName(),
                           digits = digits_]() -> std::optional<Reading> {
                              try {
                                  return ReadNames(directory, locale, digits, NameList(), {}, {});
                              } catch (const EInOutError&) {
                                  return std::nullopt;
                              }
                          });
}

void DirectoryReader::setDigits(Digits digits)
{
    finishReading();
    if (digits == digits_) {
        return;
    }
    digits_ = digits;
    if (!read_) {
        return;
    }
    NameList::Builder names;
    names.reserve(entries_.size(), entries_.byteCount());
    for (const std::string_view name : entries_) {
        names.push_back(name);
    }
    // The inode numbers follow their names, so that identityOf still answers without a stat.
    entries_ = SortedByCollation(std::move(names), CollationLocaleName(), inodes_, digits_);
}

const NameList& DirectoryReader::entries() const
{
    finishReading();
    return entries_;
}

void DirectoryReader::finishReading() const
{
    if (reading_.valid()) {
        if (std::optional<Reading> reading = reading_.get()) {
            take(std::move(*reading));
            startIndexing();
        }
    }
}

void DirectoryReader::take(Reading&& reading) const
{
    entries_ = std::move(reading.names);
    inodes_ = std::move(reading.inodes);
    device_ = reading.device;
    read_ = true;
}

void DirectoryReader::letGoOfInodesAndIndex()
{
    std::vector<std::uint64_t>().swap(inodes_);
    stopIndexing();
    kept_.reset();
}

void DirectoryReader::startIndexing() const
{
    stopIndexing();
    kept_.reset();
    if (!ListingFactsOf(handle_).entriesStamp) {
        return;
    }
    {
        const std::lock_guard lock(indexMutex_);
        indexHurried_ = false;
        indexAbandoned_ = false;
    }
    indexing_ = std::async(std::launch::async, [this] { return readIndex(); });
}

// The stamp is taken before the entries are read: a change made during the reading, seen by it
// or not, moves the directory's stamp on from this one.
std::optional<DirectoryReader::KeptIndex> DirectoryReader::readIndex() const
{
    std::unique_lock lock(indexMutex_);
    indexWake_.wait_for(lock, IndexDelay, [this] { return indexHurried_ || indexAbandoned_; });
    const auto giveUp = std::chrono::steady_clock::now() + SettleWait;
    std::optional<EntriesStamp> stamp = ListingFactsOf(handle_).entriesStamp;
    while (stamp && !stamp->settled && !indexAbandoned_ &&
           std::chrono::steady_clock::now() < giveUp) {
        indexWake_.wait_for(lock, std::chrono::milliseconds(1), [this] { return indexAbandoned_; });
        stamp = ListingFactsOf(handle_).entriesStamp;
    }
    if (indexAbandoned_ || !stamp || !stamp->settled) {
        return std::nullopt;
    }
    lock.unlock();
    ++indexReadings_;
    DirectoryIndex index = IndexDirectory(handle_);
    lock.lock();
    if (indexAbandoned_) {
        return std::nullopt;
    }
    return KeptIndex{std::move(index), *stamp};
}

void DirectoryReader::hurryIndexing() const
{
    {
        const std::lock_guard lock(indexMutex_);
        indexHurried_ = true;
    }
    indexWake_.notify_all();
}

void DirectoryReader::finishIndexing() const
{
    if (indexing_.valid()) {
        if (std::optional<KeptIndex> index = indexing_.get()) {
            kept_ = std::move(index);
        }
    }
}

void DirectoryReader::stopIndexing() const
{
    if (indexing_.valid()) {
        {
            const std::lock_guard lock(indexMutex_);
            indexAbandoned_ = true;
        }
        indexWake_.notify_all();
        indexing_.wait();
        indexing_ = {};
    }
}

// The inode numbers come where the file system's listing tells identities. The room for the names
// is made ahead after the directory's size or the last reading: growing as they come, the buffers
// would be copied again and again.
DirectoryReader::Reading DirectoryReader::ReadNames(const DirectoryHandle& directory,
                                                    const std::string& locale, Digits digits,
                                                    const NameList& last,
                                                    const std::function<void()>& busy,
                                                    const std::function<void()>& done)
{
    BusyScope busyScope(busy, done);
    const ListingFacts facts = ListingFactsOf(directory);
    const bool keepInodes = facts.inodesAreIdentities;
    const std::size_t expectedNames = std::max(last.size() + last.size() / 8, facts.names);
    // Made after the busy scope: a reading that fails has ended the names' second thread by the
    // time the busy cursor goes.
    CollatingBuilder names(locale, digits);
    names.reserve(expectedNames, std::max(last.byteCount() + last.byteCount() / 8, facts.bytes));
    Reading reading;
    reading.device = facts.device;
    if (keepInodes) {
        reading.inodes.reserve(expectedNames);
    }
    const int error = ListPlainFiles(directory, [&](std::string_view name, std::uint64_t inode) {
        names.push_back(name);
        if (keepInodes) {
            reading.inodes.push_back(inode);
        }
        busyScope.nameCounted(names.size());
    });
    // A part of the names, or none, would be taken for the directory's, and a rename of it
    // would number only those.
    if (error != 0) {
        throw EInOutError(error);
    }
    reading.names = names.sorted(reading.inodes);
    return reading;
}

void DirectoryReader::setBusyHooks(std::function<void()> busy, std::function<void()> done)
{
    busy_ = std::move(busy);
    done_ = std::move(done);
}
