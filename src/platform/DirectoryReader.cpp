#include "platform/DirectoryReader.h"

#include "platform/DirectoryEntries.h"
#include "platform/DirectoryEnum.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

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

// The C locale has no alphabet of its own, and its collation compares bytes, letter case
// included: the order of English, the language-neutral one, stands in for it.
QLocale CollationLocale()
{
    const QLocale user;
    return user.language() == QLocale::C ? QLocale(QLocale::English) : user;
}

// The user locale's collation with letter case ignored and digits compared one by one; names
// whose keys are equal (the same but for case, or for characters the collation ignores) are in
// byte order. Each name's key is made once, then the keys are sorted: n log n comparisons of
// bytes. A name that is not valid UTF-8 is decoded with replacement characters for its key only.
// inodes, when not empty, go along with their names.
std::vector<std::string> SortedNames(std::vector<std::string> names,
                                     std::vector<std::uint64_t>& inodes)
{
    QCollator collator{CollationLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);

    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) {
        keys.push_back(collator.sortKey(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    }
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(), [&](std::uint32_t left, std::uint32_t right) {
        const int byKey = keys[left].compare(keys[right]);
        return byKey != 0 ? byKey < 0 : names[left] < names[right];
    });

    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const std::uint32_t index : order) {
        sorted.push_back(std::move(names[index]));
    }
    if (!inodes.empty()) {
        std::vector<std::uint64_t> sortedInodes;
        sortedInodes.reserve(inodes.size());
        for (const std::uint32_t index : order) {
            sortedInodes.push_back(inodes[index]);
        }
        inodes = std::move(sortedInodes);
    }
    return sorted;
}

// Lists and sorts the directory's names, with the busy hooks around the reading; inodes gets
// their inode numbers in the same order where the file system's listing tells identities, and
// is left empty elsewhere.
std::vector<std::string> ReadNames(const DirectoryHandle& directory,
                                   const std::function<void()>& busy,
                                   const std::function<void()>& done,
                                   std::vector<std::uint64_t>& inodes)
{
    BusyScope busyScope(busy, done);
    const bool keepInodes = EntryInodesAreIdentities(directory);
    std::vector<std::string> names;
    inodes.clear();
    ListPlainFiles(directory, [&](std::string&& name, std::uint64_t inode) {
        names.push_back(std::move(name));
        if (keepInodes) {
            inodes.push_back(inode);
        }
        busyScope.nameCounted(names.size());
    });
    return SortedNames(std::move(names), inodes);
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
    DirectoryHandle chosen = DirectoryHandle::open(path);
    if (handle_.isOpen() && chosen.sameDirectoryAs(handle_)) {
        opened_ = true;
        return;
    }
    // Read through the handle first, enter last: a directory that cannot be entered then leaves
    // the reader and the current directory as they were, with nothing to undo.
    std::vector<std::uint64_t> inodes;
    std::vector<std::string> names = ReadNames(chosen, busy_, done_, inodes);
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
    std::vector<std::uint64_t> inodes;
    std::vector<std::string> names = ReadNames(handle_, busy_, done_, inodes);
    EnterDirectory(handle_, directory_);
    entries_ = std::move(names);
    inodes_ = std::move(inodes);
    device_ = DirectoryIdentity(handle_).device;
}

std::optional<FileIdentity> DirectoryReader::identityOf(std::size_t index,
                                                        std::string_view name) const
{
    if (index >= inodes_.size() || entries_[index] != name) {
        return std::nullopt;
    }
    return FileIdentity{device_, inodes_[index]};
}

void DirectoryReader::setBusyHooks(std::function<void()> busy, std::function<void()> done)
{
    busy_ = std::move(busy);
    done_ = std::move(done);
}
