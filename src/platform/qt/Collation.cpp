#include "platform/qt/Collation.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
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

// A collator for a second thread: one collator may not be used by two threads at once.
Collator CloneCollator(const UCollator* collator)
{
    UErrorCode status = U_ZERO_ERROR;
    Collator clone(ucol_clone(collator, &status));
    if (U_FAILURE(status)) {
        throw std::bad_alloc();
    }
    return clone;
}

// name as UTF-16 into text; each byte that is no part of valid UTF-8 becomes U+FFFD, one for
// one, as the window's own decoding shows it.
void DecodeInto(std::string_view name, std::vector<UChar>& text)
{
    text.clear();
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

    // Makes the key of text; returns its first eight bytes as a number that orders as they do,
    // and where the rest of it lies.
    std::uint64_t add(const UCollator* collator, const std::vector<UChar>& text,
                      std::uint32_t& restAt)
    {
        const auto length = static_cast<int32_t>(text.size());
        int32_t size = ucol_getSortKey(collator, text.data(), length, scratch_.data(),
                                       static_cast<int32_t>(scratch_.size()));
        if (size > static_cast<int32_t>(scratch_.size())) {
            scratch_.resize(static_cast<std::size_t>(size));
            size = ucol_getSortKey(collator, text.data(), length, scratch_.data(), size);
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

// The records of names [begin, end) into records, at the same indices, their keys into keys.
void MakeKeys(const NameList::Builder& names, std::size_t begin, std::size_t end,
              const UCollator* collator, KeyBuffer& keys, Record* records)
{
    std::vector<UChar> text;
    for (std::size_t i = begin; i < end; ++i) {
        DecodeInto(names[i], text);
        Record& record = records[i];
        record.keyPrefix = keys.add(collator, text, record.keyRest);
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
        MakeKeys(names, 0, names.size(), collator, keys, records.get());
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

// The records in two sorted runs, [0, middle) with its keys in firstKeys and [middle, size) with
// its keys in secondKeys.
struct SortedHalves {
    const Record* records;
    std::size_t middle;
    std::size_t size;
    const KeyBuffer& firstKeys;
    const KeyBuffer& secondKeys;
    const NameList::Builder& names;

    // Whether records[first] of the first run comes before records[second] of the second.
    bool firstBefore(std::size_t first, std::size_t second) const
    {
        return Before(records[first], firstKeys, records[second], secondKeys, names);
    }
};

// order[0, count) becomes the first count names of the two runs merged, the smaller head each
// time.
void MergeFront(const SortedHalves& halves, std::size_t count, std::vector<std::uint32_t>& order)
{
    std::size_t first = 0;
    std::size_t second = halves.middle;
    for (std::size_t at = 0; at < count; ++at) {
        const bool takeFirst =
            second == halves.size || (first < halves.middle && halves.firstBefore(first, second));
        order[at] = halves.records[takeFirst ? first++ : second++].index;
    }
}

// order[count, size) becomes the last names of the two runs merged: the larger tail each time.
void MergeBack(const SortedHalves& halves, std::size_t count, std::vector<std::uint32_t>& order)
{
    // One past the last record of each run still to be placed.
    std::size_t first = halves.middle;
    std::size_t second = halves.size;
    for (std::size_t at = halves.size; at > count; --at) {
        const bool takeFirst =
            second == halves.middle || (first > 0 && !halves.firstBefore(first - 1, second - 1));
        order[at - 1] = halves.records[takeFirst ? --first : --second].index;
    }
}

// CollationOrder with both halves of the names keyed and sorted at once, then merged from both
// ends at once, the front and the back half of the order; Before being strict and total, the two
// meet exactly. The merge writes the order straight from the records, which it holds with the
// keys: 4 bytes a name more than CollationOrder ever holds.
std::vector<std::uint32_t> CollationOrderOnTwoThreads(const NameList::Builder& names,
                                                      const UCollator* collator)
{
    const std::size_t size = names.size();
    const std::size_t middle = size / 2;
    const Collator secondCollator = CloneCollator(collator);
    const std::unique_ptr<Record[]> records = RecordsFor(names);
    // Each half's keys are expected as long as its share of the names' bytes.
    KeyBuffer firstKeys(names.byteCount() / 2);
    KeyBuffer secondKeys(names.byteCount() - names.byteCount() / 2);
    OnTwoThreads([&](int half) {
        const std::size_t begin = half == 0 ? 0 : middle;
        const std::size_t end = half == 0 ? middle : size;
        KeyBuffer& keys = half == 0 ? firstKeys : secondKeys;
        MakeKeys(names, begin, end, half == 0 ? collator : secondCollator.get(), keys,
                 records.get());
        SortRecords(records.get() + begin, records.get() + end, keys, names);
    });
    const SortedHalves halves{records.get(), middle, size, firstKeys, secondKeys, names};
    std::vector<std::uint32_t> order(size);
    OnTwoThreads([&](int end) {
        if (end == 0) {
            MergeFront(halves, middle, order);
        } else {
            MergeBack(halves, middle, order);
        }
    });
    return order;
}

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
    if (names.size() > UINT32_MAX) {
        throw std::bad_alloc();
    }
    // A reading's memory peaks while the keys are held (made, sorted and, on two threads, merged),
    // the previous listing still shown; after that, each step frees what it no longer needs
    // before the next one allocates.
    const Collator collator = OpenCollator(localeName, digits);
    if (threads == SortThreads::One) {
        const std::vector<std::uint32_t> order = CollationOrder(names, collator.get());
        NameList sorted = names.buildInOrder(order);
        if (!companions.empty()) {
            PutInOrder(companions, order);
        }
        return sorted;
    }
    const std::vector<std::uint32_t> order = CollationOrderOnTwoThreads(names, collator.get());
    NameList sorted;
    OnTwoThreads([&](int part) {
        if (part == 0) {
            sorted = names.buildInOrder(order);
        } else if (!companions.empty()) {
            PutInOrder(companions, order);
        }
    });
    return sorted;
}
