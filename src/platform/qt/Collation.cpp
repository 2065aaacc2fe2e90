#include "platform/qt/Collation.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <unicode/ucol.h>
#include <unicode/utf16.h>
#include <vector>

namespace {

struct CloseCollator {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CloseCollator>;

Collator OpenCollator(const std::string& localeName)
{
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open(localeName.c_str(), &status));
    ucol_setAttribute(collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    // Secondary strength: letters and accents count, letter case does not.
    ucol_setAttribute(collator.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator.get(), UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    // An unknown locale falls back to the root collation with a warning, not a failure: what
    // fails is running out of memory.
    if (U_FAILURE(status)) {
        throw std::bad_alloc();
    }
    return collator;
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
        std::uint64_t prefix = 0;
        for (int32_t i = 0; i < 8; ++i) {
            prefix = (prefix << 8) | (i < size ? scratch_[static_cast<std::size_t>(i)] : 0U);
        }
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

// The order of the names by their keys: the index of the first name, then the second... Only the
// order leaves: the keys and the records are gone before the caller copies the names into it.
std::vector<std::uint32_t> CollationOrder(const NameList::Builder& names, const UCollator* collator)
{
    std::vector<Record> records(names.size());
    {
        KeyBuffer keys(names.byteCount());
        std::vector<UChar> text;
        for (std::size_t i = 0; i < names.size(); ++i) {
            DecodeInto(names[i], text);
            Record& record = records[i];
            record.keyPrefix = keys.add(collator, text, record.keyRest);
            record.index = static_cast<std::uint32_t>(i);
        }
        std::sort(records.begin(), records.end(), [&](const Record& left, const Record& right) {
            if (left.keyPrefix != right.keyPrefix) {
                return left.keyPrefix < right.keyPrefix;
            }
            // Equal prefixes that hold a key's end hold the whole of both keys.
            if ((left.keyPrefix & 0xFF) != 0) {
                const int byKey = std::strcmp(keys.at(left.keyRest), keys.at(right.keyRest));
                if (byKey != 0) {
                    return byKey < 0;
                }
            }
            return names[left.index] < names[right.index];
        });
    }
    std::vector<std::uint32_t> order;
    order.reserve(records.size());
    for (const Record& record : records) {
        order.push_back(record.index);
    }
    return order;
}

// values[i] becomes what values[order[i]] was, in place: fresh pages cost more than the moves.
// Each cycle of the permutation is followed once; order is used up (every entry its own index).
void PutInOrder(std::vector<std::uint64_t>& values, std::vector<std::uint32_t>& order)
{
    for (std::size_t start = 0; start < order.size(); ++start) {
        const std::uint64_t first = values[start];
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            values[at] = values[from];
            order[at] = static_cast<std::uint32_t>(at);
            at = from;
        }
        values[at] = first;
        order[at] = static_cast<std::uint32_t>(at);
    }
}

} // namespace

NameList SortedByCollation(NameList::Builder&& names, const std::string& localeName,
                           std::vector<std::uint64_t>& companions)
{
    if (names.size() > UINT32_MAX) {
        throw std::bad_alloc();
    }
    // A reading's memory peaks while the keys are made, the previous listing still shown; after
    // that, each step frees what it no longer needs before the next one allocates.
    std::vector<std::uint32_t> order = CollationOrder(names, OpenCollator(localeName).get());
    NameList sorted = names.buildInOrder(order);
    if (!companions.empty()) {
        PutInOrder(companions, order);
    }
    return sorted;
}
