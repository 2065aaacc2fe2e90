#pragma once

#include <QStringList>
#include <QStringView>

// How many columns of a terminal `text` takes: two for each East Asian wide or fullwidth
// character, none for a combining mark or a format character, one for any other. Text written
// right to left is measured the same: a terminal does not reorder it.
qsizetype TerminalColumns(QStringView text);

// One paragraph (no line breaks) in lines of at most `width` columns, the first of at most
// `firstWidth` (no more than `width`), broken greedily where the text allows a line break (after
// a space, between two ideographs...), the spaces at a break dropped. A piece wider than a whole
// line is broken between its characters; one that only misses the first line's room leaves that
// line empty.
QStringList WrappedToColumns(QStringView text, qsizetype firstWidth, qsizetype width);
