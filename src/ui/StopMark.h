#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>

// How the output list's row at which a batch would stop stands out: its name in a red that
// reads at 4.5:1 at least on the list's background, in bold, beside a stop sign in the same red,
// so that the row is told apart without seeing colours.
struct StopMark {
    QColor colour;
    QIcon sign;
};

// The mark for a list drawn with palette: a darker red on a light background, a lighter one on
// a dark background.
StopMark StopMarkFor(const QPalette& palette);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), from their
// relative luminance.
double ContrastRatio(const QColor& one, const QColor& other);
