/*
 * Pins down the text rules behind numbered file names: cutting off an extension, writing and
 * reading numbers, choosing a digit width, and joining prefix, number and extension. Tables drive
 * the checks: a row struct holds a case name, inputs and the expected result, an empty fixture
 * carries it, and one TEST_P compares. Refusals by several functions share a single table whose
 * rows hold the call itself and the exact message. The locale test changes process-wide state and
 * puts it back before it asserts or skips. Several rows need a long double wider than a 64-bit
 * double: 1e4000L would be infinite in one.
 */
#include "engine/NamingRules.h"

#include "engine/Errors.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

#include "RowName.h"

namespace {

// ---- ExtensionOf -------------------------------------------------------------------------

struct ExtensionRow {
    // RowName turns this into the last part of the test's name, so it must be unique within its
    // instantiation and hold just ASCII letters, digits or underscores; GoogleTest stops the
    // program at registration otherwise.
    const char* name;
    std::string fileName;
    std::string extension;
    // GoogleTest finds this friend by argument-dependent lookup when it prints the parameter.
    friend void PrintTo(const ExtensionRow& row, std::ostream* os) { *os << row.name; }
};

// Adds nothing to its base. A type of its own ties the row type to the TEST_P below and keeps the
// tables from running each other's bodies.
class ExtensionOfTest : public testing::TestWithParam<ExtensionRow> {};

TEST_P(ExtensionOfTest, IsTheTextAfterTheLastDot)
{
    EXPECT_EQ(ExtensionOf(GetParam().fileName), GetParam().extension);
}

// "archive.tar.gz" gives "gz", a final dot leaves an empty string, and a name without a dot is its
// own extension, so the result alone can't tell "README" from "x.README". Letter case and bytes
// that are not UTF-8 pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Names, ExtensionOfTest,
                         testing::Values(ExtensionRow{"UpperCaseKept", "photo.JPG", "JPG"},
                                         ExtensionRow{"LastDotOnly", "archive.tar.gz", "gz"},
                                         ExtensionRow{"NoDotGivesWholeName", "README", "README"},
                                         ExtensionRow{"TrailingDotGivesEmpty", "name.", ""},
                                         ExtensionRow{"LeadingDotOnly", ".profile", "profile"},
                                         ExtensionRow{"EmptyName", "", ""},
                                         ExtensionRow{"NonUtf8BytesKept", "a\xFF.\xE9\x80",
                                                      "\xE9\x80"}),
                         RowName());

// ---- NumberText --------------------------------------------------------------------------

struct NumberRow {
    const char* name;
    // From 1 up, the least number of integer digits, the sign not counted: -5 at 3 gives "-005".
    // Zero or less asks for the general form.
    int places;
    long double value;
    // A whole string, since a separator may take more than one byte in UTF-8. Fixed form writes no
    // fraction, so it leaves no trace there.
    std::string separator;
    std::string text;
    friend void PrintTo(const NumberRow& row, std::ostream* os) { *os << row.name; }
};

class NumberTextTest : public testing::TestWithParam<NumberRow> {};

TEST_P(NumberTextTest, Formats)
{
    const NumberRow& row = GetParam();
    EXPECT_EQ(NumberText(row.places, row.value, row.separator), row.text);
}

// Halves go away from zero, and a result of zero loses its sign: -0.5 gives "-001" but -0.4 gives
// "000". Fixed form holds at most 18 integer digits: 999999999999999999.5 carries to 19 and comes
// out as "1E18", as 1e18 itself does. 12345678901234567.5 has exactly 18 significant digits, so
// its half survives the first rounding and then raises the last 7 to 8.
INSTANTIATE_TEST_SUITE_P(
    FixedForm, NumberTextTest,
    testing::Values(
        NumberRow{"PaddedToPlaces", 3, 5, ".", "005"}, NumberRow{"Zero", 3, 0, ".", "000"},
        NumberRow{"OneZeroDigit", 1, 0, ".", "0"},
        NumberRow{"WiderThanPlacesNeverCut", 3, 1234, ".", "1234"},
        NumberRow{"NegativePadded", 3, -5, ".", "-005"},
        NumberRow{"TieTwoAndHalfUp", 1, 2.5L, ".", "3"}, NumberRow{"TieHalfUp", 1, 0.5L, ".", "1"},
        NumberRow{"TieNegativeAwayFromZero", 1, -2.5L, ".", "-3"},
        NumberRow{"TieNegativeHalfKeepsSign", 3, -0.5L, ".", "-001"},
        NumberRow{"PaddedTie", 3, 2.5L, ",", "003"}, NumberRow{"BelowHalfDown", 1, 0.4L, ".", "0"},
        NumberRow{"NegativeRoundingToZeroHasNoSign", 3, -0.4L, ".", "000"},
        NumberRow{"NegativeZeroHasNoSign", 3, -0.0L, ".", "000"},
        NumberRow{"FractionRoundsUp", 3, 1.5L, ".", "002"},
        // the 18-digit rounding comes first, so a value just below a half still goes up
        NumberRow{"JustBelowHalfRoundsUpThrough18Digits", 1, std::nextafter(2.5L, 0.0L), ".", "3"},
        NumberRow{"JustAboveHalf", 1, std::nextafter(1.5L, 2.0L), ".", "2"},
        NumberRow{"WholeAboveGeneralPrecision", 3, 1e15L, ".", "1000000000000000"},
        NumberRow{"EighteenIntegerDigits", 3, 999999999999999999.0L, ".", "999999999999999999"},
        NumberRow{"EighteenDigitsWithFraction", 3, 12345678901234567.5L, ".", "12345678901234568"},
        NumberRow{"NineteenIntegerDigitsGoGeneral", 3, 1e18L, ".", "1E18"},
        NumberRow{"CarryToNineteenDigitsGoesGeneral", 3, 999999999999999999.5L, ".", "1E18"},
        NumberRow{"LargeValueGoesGeneral", 3, 1e20L, ".", "1E20"}),
    RowName());

// General form keeps 15 significant digits, drops trailing zeros, and picks plain or exponent form
// after rounding: 999999999999999.5 carries and becomes "1E15". The row names count the power with
// the first digit just after the point, so 0.0001 is 0.1 at power -3 and stays plain, while
// 0.00001 turns to "1E-5". Infinities and NaN come out the same way when places is 3. The
// multi-byte literal is split before its 5 because a hex escape would take that digit in as well.
INSTANTIATE_TEST_SUITE_P(
    GeneralForm, NumberTextTest,
    testing::Values(
        NumberRow{"Whole", 0, 7, ".", "7"}, NumberRow{"NegativeWhole", 0, -3, ".", "-3"},
        NumberRow{"NegativePlacesMeanGeneral", -4, 42, ".", "42"},
        NumberRow{"Zero", 0, 0, ".", "0"}, NumberRow{"NegativeZero", 0, -0.0L, ".", "0"},
        NumberRow{"Fraction", 0, 1.5L, ".", "1.5"},
        NumberRow{"NegativeFraction", 0, -1.5L, ".", "-1.5"},
        NumberRow{"CommaSeparator", 0, 1.5L, ",", "1,5"},
        NumberRow{"MultiByteSeparator", 0, 1.5L, "\xD9\xAB",
                  "1\xD9\xAB"
                  "5"},
        NumberRow{"FifteenDigits", 0, 1.0L / 3, ".", "0.333333333333333"},
        NumberRow{"FifteenthDigitRoundsUp", 0, 2.0L / 3, ".", "0.666666666666667"},
        NumberRow{"MixedDigits", 0, 12345.678L, ".", "12345.678"},
        NumberRow{"SmallestPlain", 0, 0.001L, ".", "0.001"},
        NumberRow{"PlainAtExponentMinusThree", 0, 0.0001L, ".", "0.0001"},
        NumberRow{"ExponentBelowMinusThree", 0, 0.00001L, ".", "1E-5"},
        NumberRow{"NegativePowerWithFraction", 0, 1.25e-7L, ".", "1.25E-7"},
        NumberRow{"FifteenIntegerDigitsPlain", 0, 999999999999999.0L, ".", "999999999999999"},
        NumberRow{"SixteenIntegerDigitsExponent", 0, 1e15L, ".", "1E15"},
        NumberRow{"CarryRaisesExponent", 0, 999999999999999.5L, ".", "1E15"},
        NumberRow{"EighteenDigitsToFifteen", 0, 123456789012345678.0L, ".", "1.23456789012346E17"},
        NumberRow{"ExponentFormFraction", 0, -1.5e20L, ",", "-1,5E20"},
        NumberRow{"FourDigitPower", 0, 1e4000L, ".", "1E4000"},
        NumberRow{"Infinity", 0, std::numeric_limits<long double>::infinity(), ".", "INF"},
        NumberRow{"NegativeInfinity", 3, -std::numeric_limits<long double>::infinity(), ".",
                  "-INF"},
        NumberRow{"NotANumber", 3, std::numeric_limits<long double>::quiet_NaN(), ".", "NAN"}),
    RowName());

// 224 is the largest width accepted, here 223 zeros and the 1; the refusal table below covers 225.
TEST(NumberTextPlaces, MostPlacesGiveThatManyCharacters)
{
    EXPECT_EQ(NumberText(224, 1, "."), std::string(223, '0') + "1");
}

// The counter's own form writes what the general one writes, at both ends of its range too.
TEST(NumberTextWhole, AgreesWithTheGeneralForm)
{
    // -4 and 0 take the general form, the others the fixed one. 11 is one more than the ten digits
    // of the longest value, so even that one gets a padding zero, and 224 is the upper limit.
    for (const int places : {-4, 0, 1, 3, 11, 224}) {
        // The smallest value has no positive counterpart in 32 bits, so it would catch code that
        // negates before it writes the digits.
        for (const std::int32_t value :
             {std::numeric_limits<std::int32_t>::min(), -1000, -1, 0, 1, 99, 2147483647}) {
            // The two-argument call picks the integer overload. A long double holds these values
            // exactly, so any difference comes from the formatting.
            EXPECT_EQ(NumberText(places, value), NumberText(places, value, "."))
                << places << " " << value;
        }
    }
}

// ---- Conversion errors -------------------------------------------------------------------

struct RefusalRow {
    const char* name;
    // Holds the call with its arguments bound, so that functions with different parameters can
    // share this table. What the call returns is dropped.
    std::function<void()> call;
    std::string message;
    friend void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }
};

class ConversionRefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(ConversionRefusalTest, ThrowsWithMessage)
{
    try {
        // An exception of another type is not caught below; GoogleTest then reports the test as
        // failed.
        GetParam().call();
        // Reached when the call returns normally. FAIL also leaves the test body.
        FAIL() << "no EConvertError";
    } catch (const EConvertError& error) {
        // Wrapped in a string so that the characters are compared, not the address that what()
        // returns.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Builds a row whose message quotes the input exactly, spaces included: "7 " is reported as '7 '.
// The lambda copies the text because the parameter is gone by the time the test runs.
RefusalRow IntegerRefusal(const char* name, std::string text)
{
    return {name, [text] { ParseInteger(text); }, "'" + text + "' is not a valid integer value"};
}

// Like IntegerRefusal, but the lambda also keeps the separator. The message leaves the separator
// out, so "1.5" read with a comma is reported just as any other bad text.
RefusalRow RealRefusal(const char* name, std::string text, std::string separator = ".")
{
    return {name, [text, separator] { ParseReal(text, separator); },
            "'" + text + "' is not a valid floating point value"};
}

// One place above the limit is refused by both NumberText overloads, and NewName lets the same
// error through. The int32_t{1} in the second row selects the whole-number overload.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ConversionRefusalTest,
    testing::Values(RefusalRow{"TooManyPlaces", [] { NumberText(225, 1, "."); },
                               "Format string too long"},
                    RefusalRow{"TooManyPlacesForAWholeNumber",
                               [] { NumberText(225, std::int32_t{1}); }, "Format string too long"},
                    RefusalRow{"TooManyPlacesForNewName", [] { NewName("a", 225, 1, "txt"); },
                               "Format string too long"}),
    RowName());

// Spaces are accepted in front but not behind, and a tab doesn't count as a space. Decimal values
// must fit 32 signed bits, so 2147483648 is one too many. Hexadecimal needs an introducer, at
// least one digit and no sign; "$100000000" is 2 to the power 32 and needs a 33rd bit.
INSTANTIATE_TEST_SUITE_P(
    Integers, ConversionRefusalTest,
    testing::Values(IntegerRefusal("Empty", ""), IntegerRefusal("SpacesOnly", "   "),
                    IntegerRefusal("TrailingSpace", "7 "), IntegerRefusal("LeadingTab", "\t7"),
                    IntegerRefusal("SignAlone", "-"), IntegerRefusal("SpaceAfterSign", "+ 7"),
                    IntegerRefusal("DoubleSign", "--7"), IntegerRefusal("AboveRange", "2147483648"),
                    IntegerRefusal("BelowRange", "-2147483649"),
                    IntegerRefusal("FarAboveRange", "99999999999999999999999"),
                    IntegerRefusal("GroupSeparator", "1,000"), IntegerRefusal("Fraction", "1.5"),
                    IntegerRefusal("Exponent", "1e3"), IntegerRefusal("DollarAlone", "$"),
                    IntegerRefusal("ZeroXAlone", "0x"),
                    IntegerRefusal("HexAboveEightDigits", "$100000000"),
                    IntegerRefusal("SignedHex", "-$1"), IntegerRefusal("SignedZeroX", "+0x1"),
                    IntegerRefusal("NotAHexDigit", "$1G"),
                    IntegerRefusal("HexWithoutIntroducer", "1F")),
    RowName());

// A power is refused when another digit follows after it has reached 500: "1e5000" passes 500 and
// then meets a 0. "1e4999" gets past that check, as 499 is still below, and fails because the
// value is too large. The sign of the power makes no difference to the check, so "1e-5000" is an
// error although "1e-4999" is accepted as zero. Digits or a separator must come before the "e",
// which is why "e5" fails.
INSTANTIATE_TEST_SUITE_P(
    Reals, ConversionRefusalTest,
    testing::Values(RealRefusal("Empty", ""), RealRefusal("SpacesOnly", "  "),
                    RealRefusal("SignAlone", "-"), RealRefusal("PowerWithoutDigits", "e5"),
                    RealRefusal("Hexadecimal", "$10"), RealRefusal("ZeroXHex", "0x10"),
                    RealRefusal("Infinity", "inf"), RealRefusal("TwoSeparators", "1.2.3"),
                    RealRefusal("InnerSpace", "1 5"), RealRefusal("TrailingLetter", "1e5x"),
                    RealRefusal("OtherSeparator", "1.5", ","),
                    RealRefusal("GroupSeparator", "1,000"),
                    RealRefusal("DigitAfterPowerReached500", "1e5000"),
                    RealRefusal("NegativePowerAlsoLimited", "1e-5000"),
                    RealRefusal("TooLarge", "1.2e4932"), RealRefusal("TooLargeNegative", "-1e4933"),
                    RealRefusal("TooLargeBelowPowerLimit", "1e4999")),
    RowName());

// ---- ParseInteger ------------------------------------------------------------------------

struct IntegerRow {
    const char* name;
    std::string text;
    std::int32_t value;
    friend void PrintTo(const IntegerRow& row, std::ostream* os) { *os << row.name; }
};

class ParseIntegerTest : public testing::TestWithParam<IntegerRow> {};

TEST_P(ParseIntegerTest, Accepts)
{
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

// The introducers are $, x, X, 0x and 0X. Hexadecimal digits give a 32-bit pattern read as two's
// complement, so "$80000000" is INT32_MIN although the same number in decimal is out of range.
// Leading zeros don't count towards the eight hexadecimal digits: "$000000001" has nine and is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    testing::Values(IntegerRow{"Plain", "7", 7}, IntegerRow{"LeadingSpaces", "  7", 7},
                    IntegerRow{"PlusSign", "+7", 7}, IntegerRow{"MinusZero", "-0", 0},
                    IntegerRow{"LeadingZeros", "0000000000000000000042", 42},
                    IntegerRow{"Largest", "2147483647", INT32_MAX},
                    IntegerRow{"Smallest", "-2147483648", INT32_MIN},
                    IntegerRow{"Dollar", "$1F", 31}, IntegerRow{"SmallX", "x1F", 31},
                    IntegerRow{"CapitalX", "X1f", 31}, IntegerRow{"ZeroX", "0x1F", 31},
                    IntegerRow{"ZeroCapitalX", "0X1f", 31},
                    IntegerRow{"SpacesBeforeHex", " $a", 10},
                    IntegerRow{"AllOnesIsMinusOne", "$FFFFFFFF", -1},
                    IntegerRow{"HexSignBit", "$80000000", INT32_MIN},
                    IntegerRow{"HexLeadingZeros", "$000000001", 1}),
    RowName());

// ---- ParseReal ---------------------------------------------------------------------------

struct RealRow {
    const char* name;
    std::string text;
    std::string separator;
    long double value;
    friend void PrintTo(const RealRow& row, std::ostream* os) { *os << row.name; }
};

class ParseRealTest : public testing::TestWithParam<RealRow> {};

// Values are compared without tolerance, so a result one unit off in the last place fails.
TEST_P(ParseRealTest, Accepts)
{
    const RealRow& row = GetParam();
    const long double value = ParseReal(row.text, row.separator);
    EXPECT_EQ(value, row.value);
    // Zero equals negative zero, so the comparison above can't tell them apart; "-." must give a
    // zero that keeps its minus sign.
    EXPECT_EQ(std::signbit(value), std::signbit(row.value));
}

// Literals are converted with correct rounding by the compiler: equality checks the rounding.
INSTANTIATE_TEST_SUITE_P(Texts, ParseRealTest,
                         testing::Values(RealRow{"Fraction", "1.5", ".", 1.5L},
                                         RealRow{"Power", "1e3", ".", 1000},
                                         RealRow{"SeparatorAlone", ".", ".", 0},
                                         RealRow{"NegativeSeparatorAlone", "-.", ".", -0.0L},
                                         RealRow{"SpacesAround", "  2.5  ", ".", 2.5L},
                                         RealRow{"NoWholeDigits", "+.5", ".", 0.5L},
                                         RealRow{"NoFractionDigits", "5.", ".", 5},
                                         RealRow{"SignedPower", "-1.25E-2", ".", -1.25E-2L},
                                         RealRow{"PowerWithoutDigits", "1e", ".", 1},
                                         RealRow{"PowerSignOnly", "1e+", ".", 1},
                                         RealRow{"CommaSeparator", "1,5", ",", 1.5L},
                                         RealRow{"MultiByteSeparator",
                                                 "1\xD9\xAB"
                                                 "5",
                                                 "\xD9\xAB", 1.5L},
                                         RealRow{"CorrectlyRounded", "0.1", ".", 0.1L},
                                         RealRow{"ManyDigits",
                                                 "3.14159265358979323846264338327950288", ".",
                                                 3.14159265358979323846264338327950288L},
                                         RealRow{"PowerOf500", "1e500", ".", 1e500L},
                                         RealRow{"LeadingZerosInPower", "1e000500", ".", 1e500L},
                                         RealRow{"ZeroWithLargePower", "0e4999", ".", 0},
                                         RealRow{"LargestFinite", "1.18e4932", ".", 1.18e4932L},
                                         RealRow{"UnderflowIsZero", "1e-4999", ".", 0}),
                         RowName());

// The process locale's decimal separator plays no part: the separator is the one given.
TEST(ParseRealLocale, IsTheSameUnderACommaLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer leads to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* comma = nullptr;
    // Locale names differ between systems, so several spellings are tried and the first that
    // really uses a comma is kept.
    for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "German_Germany.1252"}) {
        // A non-null result means the locale is already switched, so localeconv describes the new
        // one.
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::string(std::localeconv()->decimal_point) == ",") {
            comma = name;
            break;
        }
    }
    if (comma == nullptr) {
        // A locale may have been set and then passed over for its separator, so the old one is put
        // back on this way out too.
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "skipped: no locale with a decimal comma is installed";
    }
    // Both texts are parsed while the comma locale is active. A reader built on strtold would stop
    // at the point here and return 3.
    const long double point = ParseReal("3.14159265358979323846e-2", ".");
    const long double separatorComma = ParseReal("1,5e3", ",");
    // Restored before the checks, so that neither a failure message nor a later test runs under
    // the borrowed locale.
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(point, 3.14159265358979323846e-2L) << comma;
    EXPECT_EQ(separatorComma, 1500) << comma;
}

// ---- DigitsNeeded, AutoDigitPlaces, ZeroMask ----------------------------------------------

struct CountRow {
    const char* name;
    int count;
    int digits;
    friend void PrintTo(const CountRow& row, std::ostream* os) { *os << row.name; }
};

class DigitsNeededTest : public testing::TestWithParam<CountRow> {};

TEST_P(DigitsNeededTest, CountsDecimalDigits)
{
    EXPECT_EQ(DigitsNeeded(GetParam().count), GetParam().digits);
}

// The rows sit on both sides of the steps at 10 and 100. Zero still takes one digit. INT32_MAX has
// ten, and the next power of ten doesn't fit an int, so a loop that multiplies up past the count
// would overflow.
INSTANTIATE_TEST_SUITE_P(Counts, DigitsNeededTest,
                         testing::Values(CountRow{"Zero", 0, 1}, CountRow{"One", 1, 1},
                                         CountRow{"Nine", 9, 1}, CountRow{"Ten", 10, 2},
                                         CountRow{"NinetyNine", 99, 2}, CountRow{"Hundred", 100, 3},
                                         CountRow{"Thousand", 1000, 4},
                                         CountRow{"Largest", INT32_MAX, 10}),
                         RowName());

struct PrefixRow {
    const char* name;
    std::string prefix;
    int places;
    friend void PrintTo(const PrefixRow& row, std::ostream* os) { *os << row.name; }
};

class AutoDigitPlacesTest : public testing::TestWithParam<PrefixRow> {};

TEST_P(AutoDigitPlacesTest, FollowsPrefixLength)
{
    EXPECT_EQ(AutoDigitPlaces(GetParam().prefix), GetParam().places);
}

// A prefix shorter than eight characters is filled up to eight: "img" leaves 8 - 3 = 5 places.
// From eight on the answer is a flat 4, so it rises again from 1 at seven characters. Characters
// are counted, not bytes: seven two-byte letters leave 1. Each byte that is not part of valid
// UTF-8 counts as one, so a cut-off sequence after "a" makes two characters and leaves 6.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, AutoDigitPlacesTest,
    testing::Values(PrefixRow{"Empty", "", 8}, PrefixRow{"Three", "img", 5},
                    PrefixRow{"Seven", "abcdefg", 1}, PrefixRow{"Eight", "abcdefgh", 4},
                    PrefixRow{"Long", "a rather long prefix", 4},
                    PrefixRow{"AccentCountsOnce", "\xC3\xA9", 7},
                    PrefixRow{"SevenTwoByteLetters",
                              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 1},
                    PrefixRow{"FourByteCharacter", "\xF0\x9F\x99\x82", 7},
                    PrefixRow{"InvalidBytesCountEach", "\xE9\xE9", 6},
                    PrefixRow{"TruncatedSequence", "a\xC3", 6},
                    PrefixRow{"OverlongFormIsTwoBytes", "\xC0\xAF", 6}),
    RowName());

// Zero and negative places give an empty mask. A negative count passed straight to a std::string
// constructor would turn into a huge size.
TEST(ZeroMask, HoldsPlacesZeros)
{
    EXPECT_EQ(ZeroMask(3), "000");
    EXPECT_EQ(ZeroMask(0), "");
    EXPECT_EQ(ZeroMask(-2), "");
}

// ---- NewName -----------------------------------------------------------------------------

struct NewNameRow {
    const char* name;
    std::string prefix;
    // Same meaning as in NumberText: zero writes the counter without padding.
    int places;
    std::int32_t counter;
    // Without its dot, the form in which ExtensionOf returns it.
    std::string extension;
    std::string newName;
    friend void PrintTo(const NewNameRow& row, std::ostream* os) { *os << row.name; }
};

class NewNameTest : public testing::TestWithParam<NewNameRow> {};

TEST_P(NewNameTest, JoinsPrefixNumberAndExtension)
{
    const NewNameRow& row = GetParam();
    EXPECT_EQ(NewName(row.prefix, row.places, row.counter, row.extension), row.newName);
}

// The dot is written even before an empty extension, giving "x0.". A minus sign lands between
// prefix and padding, as in "x-005.t", and adds to the width. A name without a dot serves as its
// own extension, so "README" becomes "a001.README".
INSTANTIATE_TEST_SUITE_P(
    Names, NewNameTest,
    testing::Values(NewNameRow{"Typical", "img", 3, 1, "jpg", "img001.jpg"},
                    NewNameRow{"WholeNameAsExtension", "a", 3, 1, "README", "a001.README"},
                    NewNameRow{"EmptyExtensionKeepsDot", "x", 1, 0, "", "x0."},
                    NewNameRow{"NoPlaces", "x", 0, 42, "txt", "x42.txt"},
                    NewNameRow{"NegativeCounter", "x", 3, -5, "t", "x-005.t"},
                    NewNameRow{"SmallestCounter", "x", 1, INT32_MIN, "e", "x-2147483648.e"},
                    NewNameRow{"NonUtf8BytesKept", "\xFFp", 2, 7, "\xE9\x80", "\xFFp07.\xE9\x80"}),
    RowName());

} // namespace
