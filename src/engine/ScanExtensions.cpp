#include "engine/ScanExtensions.h"

#include "engine/DirectoryIndex.h"
#include "engine/NamingRules.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unicode/uchar.h>
#include <unordered_map>
#include <vector>

namespace {

// A marker byte that valid UTF-8 never holds: it stands before each byte that is not part
// of a valid sequence, so that such bytes can never fold into the key of valid text.
constexpr char InvalidByteMarker = '\xFF';

void AppendUtf8(char32_t codePoint, std::string& out)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

// ASCII text without upper-case letters is already its own folded key.
bool IsOwnKey(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || IsAsciiUpper(c)) {
            return false;
        }
    }
    return true;
}

// The key under which two extensions that differ only in letter case meet.
void FoldInto(std::string_view text, std::string& key)
{
    key.clear();
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) < 0x80) {
            key += IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
            ++at;
            continue;
        }
        const Utf8Step step = DecodeUtf8(text, at);
        if (step.valid) {
            const UChar32 folded =
                u_foldCase(static_cast<UChar32>(step.codePoint), U_FOLD_CASE_DEFAULT);
            AppendUtf8(static_cast<char32_t>(folded), key);
        } else {
            key += InvalidByteMarker;
            key += c;
        }
        at += step.length;
    }
}

// The key of extension: the extension itself when it is its own key, else its folding in
// buffer.
std::string_view KeyOf(std::string_view extension, std::string& buffer)
{
    if (IsOwnKey(extension)) {
        return extension;
    }
    FoldInto(extension, buffer);
    return buffer;
}

// The extension at the end of name, as a part of it.
std::string_view ExtensionIn(std::string_view name)
{
    return name.substr(name.size() - ExtensionOf(name).size());
}

// The distinct keys seen so far, each with the index of the extension that brought it. Open
// addressing over one array: at a million distinct extensions a node-based set spends most of
// its time in the allocator and in cache misses along its bucket chains. Each slot holds the
// upper half of its key's hash beside the key's index, so that a probe compares bytes only
// when the hashes agree.
class KeyTable {
public:
    // Adds key when it is new and answers whether it was; a new key takes the next index.
    bool insert(std::string_view key)
    {
        if (2 * (keys_.size() + 1) > slots_.size()) {
            grow();
        }
        const std::uint64_t hash = NameHash(key);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            const std::uint64_t slot = slots_[at];
            if (slot == Empty) {
                slots_[at] = Slot(tag, keys_.size());
                keys_.push_back(key);
                return true;
            }
            if (static_cast<std::uint32_t>(slot >> 32) == tag &&
                keys_[static_cast<std::uint32_t>(slot) - 1] == key) {
                return false;
            }
        }
    }

private:
    static constexpr std::uint64_t Empty = 0;

    // Index 0 is stored as 1, so that an empty slot is zero.
    static std::uint64_t Slot(std::uint32_t tag, std::size_t index) noexcept
    {
        return (std::uint64_t{tag} << 32) | static_cast<std::uint32_t>(index + 1);
    }
    std::size_t mask() const noexcept { return slots_.size() - 1; }

    // Doubles the slots (a power of two, kept at most half full) and places every key again.
    void grow()
    {
        slots_.assign(std::max<std::size_t>(16, 2 * slots_.size()), Empty);
        for (std::size_t index = 0; index < keys_.size(); ++index) {
            const std::uint64_t hash = NameHash(keys_[index]);
            std::size_t at = hash & mask();
            while (slots_[at] != Empty) {
                at = (at + 1) & mask();
            }
            slots_[at] = Slot(static_cast<std::uint32_t>(hash >> 32), index);
        }
    }

    std::vector<std::uint64_t> slots_;
    NameList::Builder keys_;
};

} // namespace

NameList ScanExtensions(const NameList& names)
{
    NameList::Builder extensions;
    KeyTable seen;
    std::string folded;
    for (const std::string_view name : names) {
        const std::string_view extension = ExtensionIn(name);
        if (seen.insert(KeyOf(extension, folded))) {
            extensions.push_back(extension);
        }
    }
    return extensions.build();
}

std::vector<std::vector<Spelling>> ExtensionSpellings(const NameList& names,
                                                      const std::vector<std::string>& extensions)
{
    // Looked up by a string_view, without making a std::string of each name's key.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    // The spellings of each key asked for; extensions that meet under one key share them.
    std::unordered_map<std::string, std::vector<Spelling>, KeyHash, std::equal_to<>> byKey;
    std::vector<std::vector<Spelling>*> asked;
    asked.reserve(extensions.size());
    std::string folded;
    for (const std::string& extension : extensions) {
        asked.push_back(&byKey[std::string(KeyOf(extension, folded))]);
    }
    for (const std::string_view name : names) {
        const std::string_view extension = ExtensionIn(name);
        const auto found = byKey.find(KeyOf(extension, folded));
        if (found == byKey.end()) {
            continue;
        }
        std::vector<Spelling>& spellings = found->second;
        const auto same =
            std::find_if(spellings.begin(), spellings.end(),
                         [extension](const Spelling& s) { return s.text == extension; });
        if (same == spellings.end()) {
            spellings.push_back({std::string(extension), 1});
        } else {
            ++same->names;
        }
    }
    std::vector<std::vector<Spelling>> result;
    result.reserve(asked.size());
    for (const std::vector<Spelling>* spellings : asked) {
        result.push_back(*spellings);
    }
    return result;
}

ExtensionFilter AnyCaseFilter(const NameList& names, std::vector<std::string> extensions)
{
    std::vector<std::string> spellings;
    for (const std::vector<Spelling>& each : ExtensionSpellings(names, extensions)) {
        for (const Spelling& spelling : each) {
            spellings.push_back(spelling.text);
        }
    }
    return ExtensionFilter::chosenList(std::move(extensions), spellings);
}
