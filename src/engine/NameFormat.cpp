/*
 * Parses a name format once into a list of pieces and then writes any number of names from it. The
 * constructor splits the text into literals and fields, throws on a malformed one, and settles the
 * flags that the accessors return. appendTo walks the pieces in order and fills them from one
 * file's values. A date piece keeps its format as text, which AppendDateText reads anew for each
 * name, so an unknown letter there is no error but is copied.
 */
#include "engine/NameFormat.h"

#include "engine/Errors.h"
#include "engine/Utf8.h"

#include <charconv>

namespace {

constexpr std::string_view DefaultDateFormat = "yyyy-MM-dd";

// The place of byte at in text, in characters from 1, as the user counts them in the field.
std::size_t CharacterPlace(std::string_view text, std::size_t at)
{
    // Steps by whole characters: in "é{" the brace is at byte 2 but at place 2, not 3.
    std::size_t place = 1;
    for (std::size_t i = 0; i < at; i += DecodeUtf8(text, i).length) {
        ++place;
    }
    return place;
}

// Zeros go in front up to width; a longer value is written whole, never cut.
void AppendPadded(std::string& out, int value, int width)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (auto length = end - digits; length < width; ++length) {
        out += '0';
    }
    out.append(digits, end);
}

// How many of the letter that begins text a date format takes as one part: the longest of the
// lengths it knows that the run of that letter holds; 0 for a letter that is no part.
std::size_t PartLength(std::string_view text)
{
    // Needs a text that is not empty, which the loop in AppendDateText ensures.
    const char letter = text.front();
    std::size_t run = 1;
    while (run < text.size() && text[run] == letter) {
        ++run;
    }
    switch (letter) {
    case 'y':
        // A year has no form of one letter: "yyy" is yy and then a "y" that is copied as it
        // stands.
        return run >= 4 ? 4 : run >= 2 ? 2 : 0;
    case 'M':
    case 'd':
    case 'H':
    case 'm':
    case 's':
        // A longer run is split: "MMM" is MM and then M, so March gives "033".
        return run >= 2 ? 2 : 1;
    default:
        return 0;
    }
}

int PartValue(char letter, const LocalDate& date)
{
    switch (letter) {
    case 'y':
        return date.year;
    case 'M':
        return date.month;
    case 'd':
        return date.day;
    case 'H':
        return date.hour;
    case 'm':
        return date.minute;
    // Only "s" gets here, since PartLength gives 0 for letters that are no part.
    default:
        return date.second;
    }
}

} // namespace

void AppendDateText(std::string& out, std::string_view format, const LocalDate& date)
{
    for (std::size_t at = 0; at < format.size();) {
        const std::size_t length = PartLength(format.substr(at));
        if (length == 0) {
            // Copied byte by byte, which leaves characters of several bytes whole.
            out += format[at++];
            continue;
        }
        const char letter = format[at];
        int value = PartValue(letter, date);
        // 2005 becomes 5, which the padding to length 2 writes as "05".
        if (letter == 'y' && length == 2) {
            value %= 100;
        }
        AppendPadded(out, value, static_cast<int>(length));
        at += length;
    }
}

NameFormat::NameFormat(std::string_view text)
{
    std::string literal;
    // Gathers adjacent literal text in one piece. The clear is needed because a string that was
    // moved from has no specified content.
    const auto endLiteral = [&] {
        if (!literal.empty()) {
            pieces_.push_back({Kind::Literal, std::move(literal)});
            literal.clear();
        }
    };
    int numbers = 0;
    bool othersDiffer = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Doubled braces are looked for before fields: "{{n}" gives the literal text "{n}", its
        // last brace being a lone one.
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            literal += c;
            ++at;
            continue;
        }
        if (c != '{') {
            literal += c;
            continue;
        }
        // The first closing brace ends the field, so a date's format cannot contain one.
        const std::size_t close = text.find('}', at + 1);
        if (close == std::string_view::npos) {
            //: %1: where the brace is, counted in characters from 1.
            throw EConvertError(
                UserText(NUMERANT_TEXT("NameFormat",
                                       "The name format has a brace at character %1 that is not "
                                       "closed"))
                    .Number(static_cast<long long>(CharacterPlace(text, at))));
        }
        const std::string_view field = text.substr(at + 1, close - at - 1);
        // The text before the field has to become a piece first, or it would land after the field.
        endLiteral();
        if (field == "prefix") {
            pieces_.push_back({Kind::Prefix, {}});
            usesPrefix_ = true;
        } else if (field == "n") {
            pieces_.push_back({Kind::Number, {}});
            ++numbers;
        } else if (field == "name") {
            pieces_.push_back({Kind::Name, {}});
            usesName_ = true;
            othersDiffer = true;
        } else if (field == "date" || field.starts_with("date:")) {
            // "{date:}" is accepted with an empty format, and writes nothing.
            const std::string_view format = field == "date"
                                                ? DefaultDateFormat
                                                : field.substr(std::string_view("date:").size());
            pieces_.push_back({Kind::Date, std::string(format)});
            usesDate_ = true;
            othersDiffer = true;
        } else {
            //: %1: the field's name as the user wrote it; %2: where it is, counted in characters
            //: from 1.
            throw EConvertError(
                UserText(NUMERANT_TEXT("NameFormat", "The name format has an unknown field "
                                                     "{%1} at character %2"))
                    .Plain(std::string(field))
                    .Number(static_cast<long long>(CharacterPlace(text, at))));
        }
        // Stops on the closing brace; the loop's own step goes past it.
        at = close;
    }
    endLiteral();
    usesNumber_ = numbers > 0;
    // A name or date beside the number can undo the difference: in "{n}{name}", number 1 with name
    // "1a" and number 11 with name "a" both give "11a".
    numberTellsApart_ = numbers == 1 && !othersDiffer;
    // Judged by the pieces: "{prefix}-{n}" has three and is not the default.
    isDefault_ =
        pieces_.size() == 2 && pieces_[0].kind == Kind::Prefix && pieces_[1].kind == Kind::Number;
}

// Adds to what out already holds and does not clear it.
void NameFormat::appendTo(std::string& out, const FormatValues& values) const
{
    for (const Piece& piece : pieces_) {
        switch (piece.kind) {
        case Kind::Literal:
            out += piece.text;
            break;
        case Kind::Prefix:
            out += values.prefix;
            break;
        case Kind::Number:
            out += values.number;
            break;
        case Kind::Name:
            out += values.name;
            break;
        case Kind::Date:
            // A null pointer and an empty optional both leave out the date alone; literals around
            // it are still written.
            if (values.date != nullptr && values.date->has_value()) {
                AppendDateText(out, piece.text, **values.date);
            }
            break;
        }
    }
}
