/*
 * Folds a name in one ASCII pass, and starts over code point by code point once a byte of 0x80 or
 * more turns up.
 */
#include "platform/CaseFold.h"

#include "engine/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

std::string FoldNameCase(std::string_view name)
{
    // Most names are ASCII: folded in place, without a look at Unicode's tables.
    std::string folded(name);
    bool ascii = true;
    for (char& byte : folded) {
        if (static_cast<unsigned char>(byte) >= 0x80) {
            ascii = false;
            break;
        }
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<char>(byte - 'A' + 'a');
        }
    }
    if (ascii) {
        return folded;
    }
    // Drops the partly folded copy; the loop reads name from its start.
    folded.clear();
    for (std::size_t at = 0; at < name.size();) {
        const Utf8Step step = DecodeUtf8(name, at);
        if (!step.valid) {
            // One invalid byte gives up the whole fold: "A\xFF" keeps its capital A.
            return std::string(name);
        }
        const UChar32 character =
            u_foldCase(static_cast<UChar32>(step.codePoint), U_FOLD_CASE_DEFAULT);
        char bytes[U8_MAX_LENGTH];
        std::int32_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, character);
        folded.append(bytes, static_cast<std::size_t>(length));
        // Steps by the source's length, which may differ from the folded one: U+212A takes three
        // bytes, its fold "k" one.
        at += step.length;
    }
    return folded;
}
