#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The rules from which every new file name is made. Pure functions: no locale is read here,
// the caller passes the user locale's decimal separator where a rule needs one.
//
// Names and texts are byte strings. File names keep their exact bytes, valid UTF-8 or not;
// a "character" of a text (prefix length) is a UTF-8 code point where the text is valid UTF-8
// and a byte elsewhere.

// The text after the last ".", the whole name when it has none, empty when it ends with ".".
std::string ExtensionOf(std::string_view name);

// digitPlaces characters "0"; empty when digitPlaces <= 0.
std::string ZeroMask(int digitPlaces);

// The value formatted with the pattern ZeroMask(digitPlaces): rounded to a whole number and
// zero-padded on the left to digitPlaces digits, or in the general form (15 significant
// digits) when digitPlaces <= 0 or the value has more than 18 integer digits.
// Throws EConvertError "Format string too long" when digitPlaces > 224.
std::string NumberText(int digitPlaces, long double value, std::string_view decimalSeparator);
// The same for a whole number, which needs no decimal separator: the walks' counter, formed
// without the long double's checks.
std::string NumberText(int digitPlaces, std::int32_t value);

// The number of decimal digits of count; 1 for a count of 0 (zero is written with one digit).
int DigitsNeeded(int count);

// prefix + NumberText(digitPlaces, counter) + "." + extension.
std::string NewName(std::string_view prefix, int digitPlaces, std::int32_t counter,
                    std::string_view extension);

// Decimal or hexadecimal ($, x, X, 0x, 0X) 32-bit integer after optional leading spaces.
// Throws EConvertError "'<text>' is not a valid integer value".
std::int32_t ParseInteger(std::string_view text);

// A decimal real with the given decimal separator and an optional exponent.
// Throws EConvertError "'<text>' is not a valid floating point value".
long double ParseReal(std::string_view text, std::string_view decimalSeparator);

// 4 when the prefix has more than 7 characters, else 8 minus its length.
int AutoDigitPlaces(std::string_view prefix);
