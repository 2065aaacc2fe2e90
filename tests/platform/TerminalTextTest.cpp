/*
 * Checks two text-layout functions against tables of expected results: TerminalColumns, which
 * measures how wide a text is in a terminal, and WrappedToColumns, which breaks a text into lines
 * by that measure. Each table row carries its input and the expected outcome, and one test body
 * per table runs once for each row. The rows share no state, so a new case needs only a new row.
 */
#include "platform/qt/TerminalText.h"

#include <QString>

#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "../engine/RowName.h"

namespace {

struct ColumnsRow {
    std::string name;
    QString text;
    qsizetype columns;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const ColumnsRow& row, std::ostream* os) { *os << row.name; }
};

class TerminalColumnsTest : public testing::TestWithParam<ColumnsRow> {};

TEST_P(TerminalColumnsTest, CountsWhatATerminalShows)
{
    EXPECT_EQ(TerminalColumns(GetParam().text), GetParam().columns);
}

// Wide characters count two columns, and combining marks and the zero width space none. "DIR
// のファイル" is 4 for "DIR " plus 5 × 2, so 14; 𠀋 is a surrogate pair but one wide character, so with
// "a" it makes 3.
INSTANTIATE_TEST_SUITE_P(Texts, TerminalColumnsTest,
                         testing::Values(ColumnsRow{"Latin", "Digits", 6},
                                         ColumnsRow{"Kana", u"フォルダー"_qs, 10},
                                         ColumnsRow{"FullwidthPunctuation", u"（：）"_qs, 6},
                                         ColumnsRow{"MixedLatinAndCjk", u"DIR のファイル"_qs, 14},
                                         ColumnsRow{"BeyondTheBasicPlane", u"𠀋a"_qs, 3},
                                         ColumnsRow{"CombiningMarks", u"e\u0301te\u0301"_qs, 3},
                                         ColumnsRow{"ArabicWithVowelMarks", u"كَتَبَ"_qs, 3},
                                         ColumnsRow{"ZeroWidthSpace", u"a\u200Bb"_qs, 2},
                                         ColumnsRow{"Cyrillic", u"Файлы"_qs, 5}),
                         RowName());

struct WrapRow {
    std::string name;
    QString text;
    // Limits the first line only; width limits the later ones. With 5 and 9, "one two" (7) is too
    // long for the first line, while "two three" (9) just fits the second.
    qsizetype firstWidth;
    qsizetype width;
    // The space at a break is in neither line. Empty text gives one empty line, not an empty list.
    QStringList lines;

    friend void PrintTo(const WrapRow& row, std::ostream* os) { *os << row.name; }
};

class WrappedToColumnsTest : public testing::TestWithParam<WrapRow> {};

TEST_P(WrappedToColumnsTest, BreaksWhereTheTextAllows)
{
    const QStringList lines =
        WrappedToColumns(GetParam().text, GetParam().firstWidth, GetParam().width);
    // The bars in the failure message show where each break fell.
    EXPECT_EQ(lines, GetParam().lines) << lines.join('|').toStdString();
}

// A word longer than a whole line starts on a new one and is cut at the width; its last piece
// shares a line with what follows, as in "d here". A word too long only for the first line leaves
// that line empty and stays whole: "longword" needs 8 columns, over 4 but within 10.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrappedToColumnsTest,
    testing::Values(WrapRow{"WordsAtSpaces",
                            "The first number (default 0).",
                            14,
                            14,
                            {"The first", "number", "(default 0)."}},
                    WrapRow{"CjkWithoutSpaces",
                            u"あいうえおかきくけこ"_qs,
                            8,
                            8,
                            {u"あいうえ"_qs, u"おかきく"_qs, u"けこ"_qs}},
                    // A wide character is not split over an odd column.
                    WrapRow{
                        "WideCharacterAtAnOddWidth", u"あいう"_qs, 5, 5, {u"あい"_qs, u"う"_qs}},
                    // A full stop never begins a line: the character before it comes along.
                    WrapRow{"ClosingPunctuationStaysBehind",
                            u"あいうえ。かき"_qs,
                            8,
                            8,
                            {u"あいう"_qs, u"え。かき"_qs}},
                    WrapRow{"MixedLatinAndCjk",
                            u"DIR のファイルを数える"_qs,
                            10,
                            10,
                            {u"DIR のファ"_qs, u"イルを数え"_qs, u"る"_qs}},
                    WrapRow{"LongUnbreakableWord",
                            "see averyveryverylongword here",
                            10,
                            10,
                            {"see", "averyveryv", "erylongwor", "d here"}},
                    WrapRow{"CombiningMarksStayWithTheirLetter",
                            u"e\u0301e\u0301e\u0301e\u0301"_qs,
                            3,
                            3,
                            {u"e\u0301e\u0301e\u0301"_qs, u"e\u0301"_qs}},
                    WrapRow{"FirstLineShorter", "one two three", 5, 9, {"one", "two three"}},
                    WrapRow{"WordMissingOnlyTheFirstLine", "longword x", 4, 10, {"", "longword x"}},
                    WrapRow{"Empty", "", 10, 10, {""}}),
    RowName());

} // namespace
