#pragma once

#include <cstddef>
#include <string_view>

// One step through a byte string that may or may not be UTF-8.
struct Utf8Step {
    char32_t codePoint; // meaningful only when valid
    std::size_t length; // bytes consumed: the whole sequence, or 1 for a byte that starts none
    bool valid;
};

// Decodes the sequence that starts at text[at] (at < text.size()). Strict: overlong forms,
// surrogates and values above U+10FFFF are not valid, so each of their bytes stands alone.
inline Utf8Step DecodeUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return {0, 1, false};
    }
    if (text.size() - at < length) {
        return {0, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {0, 1, false};
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {0, 1, false};
    }
    return {codePoint, length, true};
}
