/*
 * Measures text in terminal columns and wraps a paragraph by that measure. The wrapper goes from
 * one allowed line break to the next and either joins the piece to the line being built, ends that
 * line first, or cuts the piece. Widths are summed by code point, while cuts fall between
 * graphemes.
 */
#include "platform/qt/TerminalText.h"

#include <QTextBoundaryFinder>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

int CharacterColumns(UChar32 c)
{
    // Tested before the width, since some combining marks, such as U+3099, are East Asian wide
    // too.
    switch (u_charType(c)) {
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_FORMAT_CHAR:
        return 0;
    default:
        break;
    }
    const auto width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

QStringView WithoutTrailingSpaces(QStringView text)
{
    while (!text.isEmpty() && text.back().isSpace()) {
        text.chop(1);
    }
    return text;
}

// The length of the longest start of `text` that takes at most `columns`, cut between characters
// as the user sees them (a letter with its marks stays whole), and at least one such character.
qsizetype FittingLength(QStringView text, qsizetype columns)
{
    // `text` must not be empty: the first boundary is used unchecked. With 3 columns and two wide
    // characters, 2 fit and 4 do not, so the first is returned.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype fitting = characters.toNextBoundary();
    qsizetype taken = TerminalColumns(text.first(fitting));
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        taken += TerminalColumns(text.sliced(fitting, end - fitting));
        if (taken > columns) {
            break;
        }
        fitting = end;
    }
    return fitting;
}

} // namespace

qsizetype TerminalColumns(QStringView text)
{
    const auto* units = text.utf16();
    const auto length = static_cast<int32_t>(text.size());
    qsizetype columns = 0;
    for (int32_t at = 0; at < length;) {
        UChar32 c = 0;
        // Steps `at` past a whole surrogate pair, so that it counts as one character.
        U16_NEXT(units, at, length, c);
        columns += CharacterColumns(c);
    }
    return columns;
}

QStringList WrappedToColumns(QStringView text, qsizetype firstWidth, qsizetype width)
{
    QStringList lines;
    QString line;
    qsizetype lineColumns = 0;
    const auto room = [&] { return lines.isEmpty() ? firstWidth : width; };
    const auto endLine = [&] {
        lines << WithoutTrailingSpaces(line).toString();
        line.clear();
        lineColumns = 0;
    };
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = breaks.toNextBoundary();
        QStringView piece = text.sliced(start, end - start);
        start = end;
        QStringView shown = WithoutTrailingSpaces(piece);
        qsizetype shownColumns = TerminalColumns(shown);
        // With widths 4 and 10, a 6-column piece skips the first line; a 12-column one is cut 4
        // and 8.
        if (lineColumns + shownColumns > room() && (!line.isEmpty() || shownColumns <= width)) {
            endLine();
        }
        // `line` is empty here, so assigning to it loses nothing; each cut takes at least one
        // character, so the loop ends.
        while (shownColumns > room()) {
            const qsizetype cut = FittingLength(shown, room());
            line = shown.first(cut).toString();
            endLine();
            piece = piece.sliced(cut);
            shown = shown.sliced(cut);
            shownColumns = TerminalColumns(shown);
        }
        // Trailing spaces stay and count, as another piece may follow them.
        line += piece;
        lineColumns += TerminalColumns(piece);
    }
    // Empty text still gives one empty line.
    if (!line.isEmpty() || lines.isEmpty()) {
        endLine();
    }
    return lines;
}
