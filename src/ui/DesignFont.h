#pragma once

#include <QFont>

// The face the windows are laid out for, at its designed size of 11 pixels. Where a family is
// missing the next one is taken: Liberation Sans has close widths at this size, so the texts fit
// the places laid out for them.
QFont DesignFont();
