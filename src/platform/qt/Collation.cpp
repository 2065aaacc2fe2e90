#include "platform/qt/Collation.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <unicode/ucol.h>
#include <unicode/utf16.h>
#include <vector>

namespace {

struct CloseCollator {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CloseCollator>;

Collator OpenCollator(const std::string& localeName, Digits digits)
{
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open(localeName.c_str(), &status));
    ucol_setAttribute(collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    // Secondary strength: letters and accents count, letter case does not.
    ucol_setAttribute(collator.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator.get(), UCOL_NUMERIC_COLLATION,
                      digits == Digits::ByValue ? UCOL_ON : UCOL_OFF, &status);
    ucol_setAttribute(collator.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    // An unknown locale falls back to the root collation with a warning, not a failure: what
    // fails is running out of memory.
    if (U_FAILURE(status)) {
        throw std::bad_alloc();
    }
    return collator;
}

// name as UTF-16 at the end of text; each byte that is no part of valid UTF-8 becomes U+FFFD,
// one for one, as the window's own decoding shows it.
void AppendDecoded(std::string_view name, std::vector<UChar>& text)
{
    for (std::size_t at = 0; at < name.size();) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (byte < 0x80) {
            text.push_back(byte);
            ++at;
            continue;
        }
        const Utf8Step step = DecodeUtf8(name, at);
        const UChar32 codePoint = step.valid ? static_cast<UChar32>(step.codePoint) : 0xFFFD;
        if (U_IS_BMP(codePoint)) {
            text.push_back(static_cast<UChar>(codePoint));
        } else {
            text.push_back(U16_LEAD(codePoint));
            text.push_back(U16_TRAIL(codePoint));
        }
        at += step.length;
    }
}

// Eight bytes of a key from bytes on, as a number that orders as they do; the bytes after the
// key's zero byte, which are not read, count as zero.
std::uint64_t EightBytes(const std::uint8_t* bytes)
{
    std::uint64_t value = 0;
    bool ended = false;
    for (int i = 0; i < 8; ++i) {
        const std::uint8_t byte = ended ? 0 : bytes[i];
        ended = byte == 0;
        value = (value << 8) | byte;
    }
    return value;
}

// The keys of all names in one buffer. A key is the ICU sort key without its first eight bytes,
// which the name's record holds; keys are ended by their zero byte (a sort key has no other), so
// a key of eight bytes or fewer has nothing here but the shared empty key at offset 0.
class KeyBuffer {
public:
    // expected: the bytes the keys will likely need (a key's rest is usually a little shorter
    // than its name), so that the buffer need not grow, holding twice its size while it does.
    explicit KeyBuffer(std::size_t expected) : bytes_(1, 0) { bytes_.reserve(expected + 1); }

    // Makes the key of the length UTF-16 units at text; returns its first eight bytes as a number
    // that orders as they do, and where the rest of it lies.
    std::uint64_t add(const UCollator* collator, const UChar* text, std::size_t length,
                      std::uint32_t& restAt)
    {
        const auto units = static_cast<int32_t>(length);
        int32_t size = ucol_getSortKey(collator, text, units, scratch_.data(),
                                       static_cast<int32_t>(scratch_.size()));
        if (size > static_cast<int32_t>(scratch_.size())) {
            scratch_.resize(static_cast<std::size_t>(size));
            size = ucol_getSortKey(collator, text, units, scratch_.data(), size);
        }
        // Every key holds at least its zero byte: none at all is ICU out of memory.
        if (size == 0) {
            throw std::bad_alloc();
        }
        const std::uint64_t prefix = EightBytes(scratch_.data());
        if (size <= 8) {
            restAt = 0;
        } else {
            restAt = static_cast<std::uint32_t>(bytes_.size());
            bytes_.insert(bytes_.end(), scratch_.begin() + 8, scratch_.begin() + size);
        }
        return prefix;
    }

    const char* at(std::uint32_t offset) const
    {
        return reinterpret_cast<const char*>(bytes_.data()) + offset;
    }

    // Bytes 8 * depth on (depth 1 or more) of the key whose rest lies at restAt, as EightBytes;
    // the key must go on past the bytes before them.
    std::uint64_t eightBytes(std::uint32_t restAt, std::size_t depth) const
    {
        return EightBytes(bytes_.data() + restAt + 8 * (depth - 1));
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint8_t> scratch_ = std::vector<std::uint8_t>(256);
};

// One name in the sort: small, so that the sort moves little memory.
struct Record {
    std::uint64_t keyPrefix;
    std::uint32_t keyRest;
    std::uint32_t index;
};

// The records of the names into records, at the same indices, their keys into keys.
void MakeKeys(const NameList::Builder& names, const UCollator* collator, KeyBuffer& keys,
              Record* records)
{
    std::vector<UChar> text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text.clear();
        AppendDecoded(names[i], text);
        Record& record = records[i];
        record.keyPrefix = keys.add(collator, text.data(), text.size(), record.keyRest);
        record.index = static_cast<std::uint32_t>(i);
    }
}

// Whether left's name comes before right's by their bytes, their keys being equal. Identical
// names, which no directory holds, go by index, so that no two records are equivalent and the two
// ends of a merge meet exactly.
bool NameBefore(const Record& left, const Record& right, const NameList::Builder& names)
{
    const int byName = names[left.index].compare(names[right.index]);
    return byName != 0 ? byName < 0 : left.index < right.index;
}

// Whether left's name comes before right's, each record's key in the buffer given with it: by
// key, then by NameBefore.
bool Before(const Record& left, const KeyBuffer& leftKeys, const Record& right,
            const KeyBuffer& rightKeys, const NameList::Builder& names)
{
    if (left.keyPrefix != right.keyPrefix) {
        return left.keyPrefix < right.keyPrefix;
    }
    // Equal prefixes that hold a key's end hold the whole of both keys.
    if ((left.keyPrefix & 0xFF) != 0) {
        const int byKey = std::strcmp(leftKeys.at(left.keyRest), rightKeys.at(right.keyRest));
        if (byKey != 0) {
            return byKey < 0;
        }
    }
    return NameBefore(left, right, names);
}

// Puts the records in the order of Before, comparing keys eight bytes at a time: by the prefixes,
// then each run of equal prefixes by the keys' next eight bytes, held in the prefixes' place
// meanwhile, and so on; a run whose keys have ended goes by the names. Each key's rest is thus
// read about once at each depth instead of at each comparison, which waits for memory.
void SortRecords(Record* begin, Record* end, const KeyBuffer& keys, const NameList::Builder& names,
                 std::size_t depth = 0)
{
    std::sort(begin, end, [](const Record& left, const Record& right) {
        return left.keyPrefix < right.keyPrefix;
    });
    for (Record* run = begin; run != end;) {
        const std::uint64_t prefix = run->keyPrefix;
        Record* runEnd = run + 1;
        while (runEnd != end && runEnd->keyPrefix == prefix) {
            ++runEnd;
        }
        if (runEnd - run > 1 && (prefix & 0xFF) == 0) {
            std::sort(run, runEnd, [&](const Record& left, const Record& right) {
                return NameBefore(left, right, names);
            });
        } else if (runEnd - run > 1) {
            for (Record* record = run; record != runEnd; ++record) {
                record->keyPrefix = keys.eightBytes(record->keyRest, depth + 1);
            }
            SortRecords(run, runEnd, keys, names, depth + 1);
            for (Record* record = run; record != runEnd; ++record) {
                record->keyPrefix = prefix;
            }
        }
        run = runEnd;
    }
}

// The records are left uninitialized: each is written once, by the thread that makes its key.
std::unique_ptr<Record[]> RecordsFor(const NameList::Builder& names)
{
    return std::make_unique_for_overwrite<Record[]>(names.size());
}

// The order of the names by their keys: the index of the first name, then the second... Only the
// order leaves: the keys and the records are gone before the caller copies the names into it.
std::vector<std::uint32_t> CollationOrder(const NameList::Builder& names, const UCollator* collator)
{
    const std::unique_ptr<Record[]> records = RecordsFor(names);
    Record* const end = records.get() + names.size();
    {
        KeyBuffer keys(names.byteCount());
        MakeKeys(names, collator, keys, records.get());
        SortRecords(records.get(), end, keys, names);
    }
    std::vector<std::uint32_t> order;
    order.reserve(names.size());
    for (const Record* record = records.get(); record != end; ++record) {
        order.push_back(record->index);
    }
    return order;
}

// Runs work(0) on this thread and work(1) on a second one, and returns once both have ended; a
// failure of either is thrown here. Where no thread can be started, this one does both.
template <typename Work> void OnTwoThreads(const Work& work)
{
    std::future<void> second;
    try {
        second = std::async(std::launch::async, [&work] { work(1); });
    } catch (const std::system_error&) {
        work(0);
        work(1);
        return;
    }
    // Should work(0) throw, the future's destructor still waits for the second thread, whose work
    // uses what the caller holds.
    work(0);
    second.get();
}

// The keys and records that one thread has made, then sorted: one of the two runs to merge.
struct Run {
    // The room made ahead costs address space until it is written: either thread may make
    // most of the keys, so each makes room for all it may have to.
    Run(std::size_t expectedNames, std::size_t expectedBytes) : keys(expectedBytes)
    {
        records.reserve(expectedNames);
    }

    KeyBuffer keys;
    std::vector<Record> records;
};

// Two sorted runs of records, each with its keys.
struct SortedRuns {
    const Run& first;
    const Run& second;
    const NameList::Builder& names;

    std::size_t size() const { return first.records.size() + second.records.size(); }
    // Whether the first run's record at firstAt comes before the second run's at secondAt.
    bool firstBefore(std::size_t firstAt, std::size_t secondAt) const
    {
        return Before(first.records[firstAt], first.keys, second.records[secondAt], second.keys,
                      names);
    }
};

// order[0, count) becomes the first count names of the two runs merged, the smaller head each
// time.
void MergeFront(const SortedRuns& runs, std::size_t count, std::vector<std::uint32_t>& order)
{
    const std::size_t firstSize = runs.first.records.size();
    const std::size_t secondSize = runs.second.records.size();
    std::size_t first = 0;
    std::size_t second = 0;
    for (std::size_t at = 0; at < count; ++at) {
        const bool takeFirst =
            second == secondSize || (first < firstSize && runs.firstBefore(first, second));
        order[at] =
            takeFirst ? runs.first.records[first++].index : runs.second.records[second++].index;
    }
}

// order[count, size) becomes the last names of the two runs merged: the larger tail each time.
void MergeBack(const SortedRuns& runs, std::size_t count, std::vector<std::uint32_t>& order)
{
    // One past the last record of each run still to be placed.
    std::size_t first = runs.first.records.size();
    std::size_t second = runs.second.records.size();
    for (std::size_t at = runs.size(); at > count; --at) {
        const bool takeFirst =
            second == 0 || (first > 0 && !runs.firstBefore(first - 1, second - 1));
        order[at - 1] =
            takeFirst ? runs.first.records[--first].index : runs.second.records[--second].index;
    }
}

// How many names a thread claims at a time: enough that claiming costs nothing beside the keys,
// few enough that the two threads end their keys within a moment of each other.
constexpr std::size_t ChunkNames = 2048;

// values[i] becomes what values[order[i]] was, in place: fresh pages cost more than the moves.
// Each cycle of the permutation is followed once, a bit a value telling which are in place, so
// that order stays as it is for the names to be copied into it at the same time.
void PutInOrder(std::vector<std::uint64_t>& values, const std::vector<std::uint32_t>& order)
{
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start]) {
            continue;
        }
        const std::uint64_t first = values[start];
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            values[at] = values[from];
            placed[at] = true;
            at = from;
        }
        values[at] = first;
        placed[at] = true;
    }
}

} // namespace

// The second thread, and what it shares with the reading thread. The reading thread publishes
// the names a chunk at a time, and each thread claims the next chunk published; both under
// mutex_. A thread decodes a claimed chunk's names through stored_, counted in decoding_ meanwhile;
// the builder's names move only under mutex_ and while none is decoded: no name is read while it
// moves, and only the reading thread ever touches the builder before the reading has ended. The
// lock is held for moments only, so that a thread the system stops while it holds it does not
// stop the other.
class CollatingBuilder::Keying {
public:
    // Starts the second thread on the names pushed so far; names stays where it is.
    Keying(NameList::Builder& names, const std::string& localeName, Digits digits,
           std::size_t expectedNames, std::size_t expectedBytes);
    Keying(const Keying&) = delete;
    Keying& operator=(const Keying&) = delete;
    // Has the second thread stop at its next chunk and waits for it.
    ~Keying();

    // push_back on the builder.
    void push(std::string_view name);
    // The order of the names, once the last has been pushed: the two threads make the rest of
    // the keys, each sorts its run, and the runs are merged from both ends at once. Throws what
    // either thread failed with.
    std::vector<std::uint32_t> order(const std::string& localeName, Digits digits);

private:
    // Claims chunks of names and makes their keys and records into run until none is left; false
    // when abandoned meanwhile.
    bool makeKeys(const UCollator* collator, Run& run);
    // Ends a thread's decoding of a chunk, also by a failure.
    void decoded();

    NameList::Builder& names_;
    std::mutex mutex_;
    std::condition_variable namesCame_;
    std::condition_variable namesDecoded_;
    NameList::Builder::Stored stored_;
    // The threads decoding names from stored_.
    int decoding_ = 0;
    // The names that may be claimed, and the first not yet claimed.
    std::size_t published_;
    std::size_t claimed_ = 0;
    // Whether all names have been published, and whether they never will be.
    bool ended_ = false;
    bool abandoned_ = false;
    std::future<Run> second_;
};

CollatingBuilder::Keying::Keying(NameList::Builder& names, const std::string& localeName,
                                 Digits digits, std::size_t expectedNames,
                                 std::size_t expectedBytes)
    : names_(names), stored_(names.stored()), published_(names.size())
{
    second_ = std::async(std::launch::async, [=, this] {
        // A collator of its own: one collator may not be used by two threads at once.
        const Collator collator = OpenCollator(localeName, digits);
        Run run(expectedNames, expectedBytes);
        if (makeKeys(collator.get(), run)) {
            SortRecords(run.records.data(), run.records.data() + run.records.size(), run.keys,
                        names_);
        }
        return run;
    });
}

CollatingBuilder::Keying::~Keying()
{
    if (second_.valid()) {
        {
            const std::lock_guard lock(mutex_);
            abandoned_ = true;
        }
        namesCame_.notify_all();
        second_.wait();
    }
}

void CollatingBuilder::Keying::push(std::string_view name)
{
    if (names_.hasRoomFor(name)) {
        names_.push_back(name);
    } else {
        std::unique_lock lock(mutex_);
        namesDecoded_.wait(lock, [this] { return decoding_ == 0; });
        try {
            names_.push_back(name);
        } catch (...) {
            // One buffer may have moved before the other failed to.
            stored_ = names_.stored();
            throw;
        }
        stored_ = names_.stored();
    }
    if (names_.size() % ChunkNames == 0) {
        {
            const std::lock_guard lock(mutex_);
            published_ = names_.size();
        }
        namesCame_.notify_one();
    }
}

bool CollatingBuilder::Keying::makeKeys(const UCollator* collator, Run& run)
{
    // A chunk's names as UTF-16, one after another, and where each ends.
    std::vector<UChar> text;
    std::vector<std::size_t> textEnds;
    for (;;) {
        std::size_t begin = 0;
        std::size_t end = 0;
        NameList::Builder::Stored stored;
        {
            std::unique_lock lock(mutex_);
            namesCame_.wait(lock, [this] {
                return abandoned_ || ended_ || published_ - claimed_ >= ChunkNames;
            });
            if (abandoned_) {
                return false;
            }
            begin = claimed_;
            end = std::min(published_, begin + ChunkNames);
            if (begin == end) {
                return true;
            }
            claimed_ = end;
            stored = stored_;
            ++decoding_;
        }
        text.clear();
        textEnds.clear();
        try {
            for (std::size_t i = begin; i < end; ++i) {
                AppendDecoded(stored[i], text);
                textEnds.push_back(text.size());
            }
        } catch (...) {
            decoded();
            throw;
        }
        decoded();
        std::size_t textBegin = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const std::size_t textEnd = textEnds[i - begin];
            Record record;
            record.keyPrefix = run.keys.add(collator, text.data() + textBegin, textEnd - textBegin,
                                            record.keyRest);
            record.index = static_cast<std::uint32_t>(i);
            run.records.push_back(record);
            textBegin = textEnd;
        }
    }
}

void CollatingBuilder::Keying::decoded()
{
    {
        const std::lock_guard lock(mutex_);
        --decoding_;
    }
    namesDecoded_.notify_one();
}

std::vector<std::uint32_t> CollatingBuilder::Keying::order(const std::string& localeName,
                                                           Digits digits)
{
    std::size_t unclaimedNames = 0;
    std::size_t unclaimedBytes = 0;
    {
        const std::lock_guard lock(mutex_);
        published_ = names_.size();
        ended_ = true;
        unclaimedNames = published_ - claimed_;
        unclaimedBytes = names_.byteCount() - (claimed_ == 0 ? 0 : stored_.ends[claimed_ - 1]);
    }
    namesCame_.notify_all();
    const Collator collator = OpenCollator(localeName, digits);
    Run mine(unclaimedNames, unclaimedBytes);
    makeKeys(collator.get(), mine);
    SortRecords(mine.records.data(), mine.records.data() + mine.records.size(), mine.keys, names_);
    const Run theirs = second_.get();
    // Each run's keys are used by the merge and then let go with it; only the order leaves.
    const SortedRuns runs{mine, theirs, names_};
    const std::size_t half = runs.size() / 2;
    std::vector<std::uint32_t> order(runs.size());
    OnTwoThreads([&](int end) {
        if (end == 0) {
            MergeFront(runs, half, order);
        } else {
            MergeBack(runs, half, order);
        }
    });
    return order;
}

CollatingBuilder::CollatingBuilder(std::string localeName, Digits digits)
    : localeName_(std::move(localeName)), digits_(digits),
      keyingFrom_(std::thread::hardware_concurrency() >= 2 ? TwoThreadsFrom : SIZE_MAX)
{
}

CollatingBuilder::CollatingBuilder(std::string localeName, Digits digits, SortThreads threads)
    : localeName_(std::move(localeName)), digits_(digits),
      keyingFrom_(threads == SortThreads::Two ? 1 : SIZE_MAX)
{
}

CollatingBuilder::~CollatingBuilder() = default;

void CollatingBuilder::reserve(std::size_t names, std::size_t bytes)
{
    names_.reserve(names, bytes);
    expectedNames_ = names;
    expectedBytes_ = bytes;
}

void CollatingBuilder::push_back(std::string_view name)
{
    if (keying_) {
        keying_->push(name);
        return;
    }
    names_.push_back(name);
    if (names_.size() == keyingFrom_) {
        startKeying();
    }
}

void CollatingBuilder::startKeying()
{
    try {
        keying_ = std::make_unique<Keying>(names_, localeName_, digits_,
                                           std::max(expectedNames_, names_.size()),
                                           std::max(expectedBytes_, names_.byteCount()));
    } catch (const std::system_error&) {
        // No second thread could be started: the names are sorted on this one.
        keyingFrom_ = SIZE_MAX;
    }
}

NameList CollatingBuilder::sorted(std::vector<std::uint64_t>& companions)
{
    if (!keying_ && names_.size() >= keyingFrom_) {
        startKeying();
    }
    if (!keying_) {
        return SortedByCollation(std::move(names_), localeName_, companions, SortThreads::One,
                                 digits_);
    }
    if (names_.size() > UINT32_MAX) {
        throw std::bad_alloc();
    }
    // A reading's memory peaks while the keys are held (made, sorted and merged), the previous
    // listing still shown; after that, each step frees what it no longer needs before the next
    // one allocates.
    const std::vector<std::uint32_t> order = keying_->order(localeName_, digits_);
    keying_.reset();
    NameList sorted;
    OnTwoThreads([&](int task) {
        if (task == 0) {
            sorted = names_.buildInOrder(order);
        } else if (!companions.empty()) {
            PutInOrder(companions, order);
        }
    });
    return sorted;
}

NameList SortedByCollation(NameList::Builder&& names, const std::string& localeName,
                           std::vector<std::uint64_t>& companions)
{
    return SortedByCollation(std::move(names), localeName, companions, Digits::AsCharacters);
}

NameList SortedByCollation(NameList::Builder&& names, const std::string& localeName,
                           std::vector<std::uint64_t>& companions, Digits digits)
{
    const bool twoThreads =
        names.size() >= TwoThreadsFrom && std::thread::hardware_concurrency() >= 2;
    return SortedByCollation(std::move(names), localeName, companions,
                             twoThreads ? SortThreads::Two : SortThreads::One, digits);
}

NameList SortedByCollation(NameList::Builder&& names, const std::string& localeName,
                           std::vector<std::uint64_t>& companions, SortThreads threads,
                           Digits digits)
{
    if (threads == SortThreads::Two) {
        CollatingBuilder collating(localeName, digits, SortThreads::Two);
        collating.names_ = std::move(names);
        return collating.sorted(companions);
    }
    if (names.size() > UINT32_MAX) {
        throw std::bad_alloc();
    }
    // A reading's memory peaks while the keys are held (made and sorted), the previous listing
    // still shown; after that, each step frees what it no longer needs before the next one
    // allocates.
    const Collator collator = OpenCollator(localeName, digits);
    const std::vector<std::uint32_t> order = CollationOrder(names, collator.get());
    NameList sorted = names.buildInOrder(order);
    if (!companions.empty()) {
        PutInOrder(companions, order);
    }
    return sorted;
}
