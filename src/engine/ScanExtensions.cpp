#include "engine/ScanExtensions.h"

#include "engine/NamingRules.h"
#include "engine/Utf8.h"

#include <deque>
#include <functional>
#include <string_view>
#include <unicode/uchar.h>
#include <unordered_set>

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept
    {
        return std::hash<std::string_view>{}(text);
    }
};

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

} // namespace

std::vector<std::string> ScanExtensions(const NameList& names)
{
    std::vector<std::string> extensions;
    // Keys are views: into the names themselves (an extension is the end of its name), or into
    // the folded keys kept aside, whose addresses a deque never moves. No string per name.
    std::unordered_set<std::string_view, TextHash> seen;
    std::deque<std::string> foldedKeys;
    std::string folded;
    for (const std::string_view name : names) {
        const std::size_t length = ExtensionOf(name).size();
        const std::string_view extension = name.substr(name.size() - length);
        std::string_view key = extension;
        if (!IsOwnKey(extension)) {
            FoldInto(extension, folded);
            key = folded;
        }
        if (seen.find(key) == seen.end()) {
            if (key.data() == folded.data()) {
                key = foldedKeys.emplace_back(folded);
            }
            seen.insert(key);
            extensions.emplace_back(extension);
        }
    }
    return extensions;
}
