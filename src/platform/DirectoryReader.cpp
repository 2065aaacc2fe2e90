#include "platform/DirectoryReader.h"

#include "platform/Collation.h"
#include "platform/DirectoryEntries.h"
#include "platform/DirectoryEnum.h"

#include <QLocale>

#include <algorithm>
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

// Lists and sorts the directory's names, with the busy hooks around the reading; inodes gets
// their inode numbers in the same order where the file system's listing tells identities, and is
// left empty elsewhere. The room for the names is made ahead after the directory's size or the
// last reading: growing as they come, the buffers would be copied again and again.
NameList ReadNames(const DirectoryHandle& directory, const std::string& locale,
                   const NameList& last, const std::function<void()>& busy,
                   const std::function<void()>& done, std::vector<std::uint64_t>& inodes)
{
    BusyScope busyScope(busy, done);
    const ListingFacts facts = ListingFactsOf(directory);
    const bool keepInodes = facts.inodesAreIdentities;
    const std::size_t expectedNames = std::max(last.size() + last.size() / 8, facts.names);
    NameList::Builder names;
    names.reserve(expectedNames, std::max(last.byteCount() + last.byteCount() / 8, facts.bytes));
    inodes.clear();
    if (keepInodes) {
        inodes.reserve(expectedNames);
    }
    ListPlainFiles(directory, [&](std::string_view name, std::uint64_t inode) {
        names.push_back(name);
        if (keepInodes) {
            inodes.push_back(inode);
        }
        busyScope.nameCounted(names.size());
    });
    return SortedByCollation(std::move(names), locale, inodes);
}

} // namespace

DirectoryReader::DirectoryReader()
    : directory_(CurrentDirectoryPath()), handle_(DirectoryHandle::open("."))
{
}

void DirectoryReader::OpenDirectory(const std::string& path)
{
    if (path.empty()) {
        return;
    }
    finishReading();
    DirectoryHandle chosen = DirectoryHandle::open(path);
    if (handle_.isOpen() && chosen.sameDirectoryAs(handle_)) {
        opened_ = true;
        return;
    }
    // Read through the handle first, enter last: a directory that cannot be entered then leaves
    // the reader and the current directory as they were, with nothing to undo.
    letGoOfInodes();
    std::vector<std::uint64_t> inodes;
    NameList names = ReadNames(chosen, CollationLocaleName(), {}, busy_, done_, inodes);
    EnterDirectory(chosen, path);
    directory_ = CurrentDirectoryPath();
    entries_ = std::move(names);
    inodes_ = std::move(inodes);
    handle_ = std::move(chosen);
    device_ = DirectoryIdentity(handle_).device;
    opened_ = true;
}

void DirectoryReader::ReadEntries()
{
    finishReading();
    letGoOfInodes();
    std::vector<std::uint64_t> inodes;
    NameList names = ReadNames(handle_, CollationLocaleName(), entries_, busy_, done_, inodes);
    EnterDirectory(handle_, directory_);
    entries_ = std::move(names);
    inodes_ = std::move(inodes);
    device_ = DirectoryIdentity(handle_).device;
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
    EnterDirectory(handle_, directory_);
    device_ = DirectoryIdentity(handle_).device;
    // The locale is asked here, on the caller's thread; the handle is not replaced before the
    // reading has been waited for.
    reading_ =
        std::async(std::launch::async, [&directory = handle_, locale = CollationLocaleName()] {
            Reading reading;
            reading.names = ReadNames(directory, locale, NameList(), {}, {}, reading.inodes);
            return reading;
        });
}

const NameList& DirectoryReader::entries() const
{
    finishReading();
    return entries_;
}

void DirectoryReader::finishReading() const
{
    if (reading_.valid()) {
        Reading reading = reading_.get();
        entries_ = std::move(reading.names);
        inodes_ = std::move(reading.inodes);
    }
}

void DirectoryReader::letGoOfInodes()
{
    std::vector<std::uint64_t>().swap(inodes_);
}

void DirectoryReader::setBusyHooks(std::function<void()> busy, std::function<void()> done)
{
    busy_ = std::move(busy);
    done_ = std::move(done);
}
