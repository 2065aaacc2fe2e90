#include "engine/NamingRules.h"

#include "engine/Errors.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

//: A number of more than 224 digit places was asked for.
constexpr TextPattern kFormatTooLongText = NUMERANT_TEXT("NamingRules", "Format string too long");

constexpr int MaxPatternLength = 224;
// Every value is first taken to this many significant digits, the precision of the
// extended real; the fixed form rounds from there.
constexpr int SignificantDigits = 18;
// The general form shows at most this many significant digits.
constexpr int GeneralDigits = 15;
// The general form writes a value plainly while its decimal exponent lies in this range.
constexpr int PlainExponentMin = -3;
constexpr int PlainExponentMax = 15;
// Whole values below this bound are written alike by the fixed and the general form.
constexpr long double ExactWholeBound = 1e15L;

// |value| = 0.d1 d2 ... d18 x 10^exponent, or all digits '0' for a zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// to_chars rounds the exact binary value to 18 digits, ties to even.
DecimalDigits ToDecimalDigits(long double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, SignificantDigits - 1)
                         .ptr;
    // "-d.ddddddddddddddddde+XX"
    DecimalDigits result;
    const char* at = buffer;
    if (*at == '-') {
        result.negative = true;
        ++at;
    }
    for (; *at != 'e'; ++at) {
        if (IsDigit(*at)) {
            result.digits += *at;
        }
    }
    ++at;
    if (*at == '+') {
        ++at;
    }
    int power = 0;
    std::from_chars(at, end, power);
    result.exponent = power + 1;
    return result;
}

// Adds one to a string of decimal digits; returns whether it carried out of the first digit.
bool Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

std::string PaddedDigits(std::string_view digits, int places, bool negative)
{
    std::string text;
    const auto width = std::max<std::size_t>(digits.size(), places > 0 ? places : 0);
    text.reserve(width + 1);
    if (negative) {
        text += '-';
    }
    text.append(width - digits.size(), '0');
    text += digits;
    return text;
}

std::string WholeText(long double value, int places)
{
    const auto magnitude = static_cast<unsigned long long>(std::fabs(value));
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    return PaddedDigits(std::string_view(buffer, end - buffer), places,
                        magnitude != 0 && value < 0);
}

std::string GeneralText(const DecimalDigits& decimal, std::string_view separator)
{
    if (decimal.digits.find_first_not_of('0') == std::string::npos) {
        return "0";
    }
    std::string digits = decimal.digits.substr(0, GeneralDigits);
    int exponent = decimal.exponent;
    if (decimal.digits[GeneralDigits] >= '5' && Increment(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = decimal.negative ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent >= PlainExponentMin && exponent <= PlainExponentMax) {
        if (exponent <= 0) {
            text += '0';
            text += separator;
            text.append(-exponent, '0');
            text += digits;
        } else if (count <= exponent) {
            text += digits;
            text.append(exponent - count, '0');
        } else {
            text.append(digits, 0, exponent);
            text += separator;
            text.append(digits, exponent);
        }
        return text;
    }
    text += digits[0];
    if (count > 1) {
        text += separator;
        text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(exponent - 1);
    return text;
}

// The units place rounds half away from zero, on the 18-digit text: the second of two
// roundings, on purpose. Empty when the rounded value has more than 18 integer digits.
std::string FixedDigits(const DecimalDigits& decimal)
{
    if (decimal.exponent > SignificantDigits) {
        return {};
    }
    // A carry can add an integer digit only below 18 of them, so it never reaches 19.
    std::string whole = decimal.exponent > 0 ? decimal.digits.substr(0, decimal.exponent) : "";
    const bool roundsUp = decimal.exponent >= 0 && decimal.exponent < SignificantDigits &&
                          decimal.digits[decimal.exponent] >= '5';
    if (roundsUp && Increment(whole)) {
        whole.insert(whole.begin(), '1');
    }
    return whole.empty() ? "0" : whole;
}

[[noreturn]] void RefuseInteger(std::string_view text)
{
    //: %1: what the user typed in place of a whole number.
    throw EConvertError(UserText(NUMERANT_TEXT("NamingRules", "'%1' is not a valid integer value"))
                            .Plain(std::string(text)));
}

[[noreturn]] void RefuseReal(std::string_view text)
{
    //: %1: what the user typed in place of a number.
    throw EConvertError(
        UserText(NUMERANT_TEXT("NamingRules", "'%1' is not a valid floating point value"))
            .Plain(std::string(text)));
}

std::size_t HexIntroducerLength(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return 1;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return 2;
    }
    return 0;
}

// Whether all of text converted into value.
template <typename Unsigned> bool ConvertWhole(std::string_view text, Unsigned& value, int base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string ExtensionOf(std::string_view name)
{
    const auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

std::string ZeroMask(int digitPlaces)
{
    return digitPlaces > 0 ? std::string(digitPlaces, '0') : std::string();
}

std::string NumberText(int digitPlaces, long double value, std::string_view decimalSeparator)
{
    if (digitPlaces > MaxPatternLength) {
        throw EConvertError(UserText(kFormatTooLongText));
    }
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (std::fabs(value) < ExactWholeBound && value == std::trunc(value)) {
        return WholeText(value, digitPlaces);
    }
    const DecimalDigits decimal = ToDecimalDigits(value);
    if (digitPlaces > 0) {
        const std::string whole = FixedDigits(decimal);
        if (!whole.empty()) {
            return PaddedDigits(whole, digitPlaces, decimal.negative && whole != "0");
        }
    }
    return GeneralText(decimal, decimalSeparator);
}

std::string NumberText(int digitPlaces, std::int32_t value)
{
    if (digitPlaces > MaxPatternLength) {
        throw EConvertError(UserText(kFormatTooLongText));
    }
    // In integers, without the real type's steps: the same text.
    const std::uint64_t magnitude = value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    return PaddedDigits(std::string_view(buffer, end - buffer), digitPlaces, value < 0);
}

int DigitsNeeded(int count)
{
    int digits = 1;
    for (; count >= 10; count /= 10) {
        ++digits;
    }
    return digits;
}

std::string NewName(std::string_view prefix, int digitPlaces, std::int32_t counter,
                    std::string_view extension)
{
    const std::string number = NumberText(digitPlaces, counter);
    std::string name;
    name.reserve(prefix.size() + number.size() + 1 + extension.size());
    name += prefix;
    name += number;
    name += '.';
    name += extension;
    return name;
}

std::int32_t ParseInteger(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        RefuseInteger(text);
    }
    std::string_view rest = text.substr(start);

    if (const auto introducer = HexIntroducerLength(rest)) {
        std::uint32_t pattern = 0;
        if (!ConvertWhole(rest.substr(introducer), pattern, 16)) {
            RefuseInteger(text);
        }
        return static_cast<std::int32_t>(pattern);
    }

    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) {
        rest.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (!ConvertWhole(rest, magnitude, 10) || magnitude > limit) {
        RefuseInteger(text);
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

long double ParseReal(std::string_view text, std::string_view decimalSeparator)
{
    // A further exponent digit once the power has reached this makes the text invalid.
    constexpr int PowerLimit = 500;

    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
    };
    const auto takeDigits = [&] {
        const std::size_t first = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        return text.substr(first, at - first);
    };
    const auto takeSign = [&] {
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            return text[at++] == '-';
        }
        return false;
    };

    skipSpaces();
    const bool negative = takeSign();
    const std::string_view whole = takeDigits();
    std::string_view fraction;
    bool hasSeparator = false;
    if (!decimalSeparator.empty() && text.substr(at).starts_with(decimalSeparator)) {
        hasSeparator = true;
        at += decimalSeparator.size();
        fraction = takeDigits();
    }
    if (whole.empty() && !hasSeparator) {
        RefuseReal(text);
    }
    int power = 0;
    bool powerNegative = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        powerNegative = takeSign();
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            if (power >= PowerLimit) {
                RefuseReal(text);
            }
            power = power * 10 + (text[at] - '0');
        }
    }
    skipSpaces();
    if (at != text.size()) {
        RefuseReal(text);
    }

    // Written again as sign, digits and power: the text holds nothing but ASCII digits, "-" and
    // "e", none of which a locale changes (it sets the decimal separator and may add forms made
    // of characters of its own), so strtold reads it alike in every locale and rounds it
    // correctly. from_chars would not do: some libraries read long double through double.
    std::string normal = negative ? "-" : "";
    normal += whole;
    normal += fraction;
    if (whole.empty() && fraction.empty()) {
        normal += '0';
    }
    const long long exponent =
        (powerNegative ? -1LL : 1LL) * power - static_cast<long long>(fraction.size());
    normal += 'e';
    normal += std::to_string(exponent);

    const long double value = std::strtold(normal.c_str(), nullptr);
    if (std::isinf(value)) {
        RefuseReal(text);
    }
    return value;
}

int AutoDigitPlaces(std::string_view prefix)
{
    int characters = 0;
    for (std::size_t at = 0; at < prefix.size(); at += DecodeUtf8(prefix, at).length) {
        ++characters;
    }
    return characters > 7 ? 4 : 8 - characters;
}
