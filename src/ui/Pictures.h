#pragma once

#include <QIcon>
#include <QPalette>
#include <QPixmap>

// The program's pictures, drawn as SVG sources in ui/resources and embedded in the program, so
// that they stay sharp at every scale. name is the file name without ".svg": "numerant" (the
// 32 x 32 program icon), "refresh", "camera", "formpen" (16 x 16 button pictures with a
// transparent background). A build without Qt SVG (the one for Windows) embeds them instead as
// PNG images that a native build drew from the same sources at each of PictureRatios, in both
// palettes (numerant_picture_renderer); other scales are scaled down from the next larger one.

inline constexpr const char* PictureNames[] = {"numerant", "refresh", "camera", "formpen"};
// The scales each picture is drawn at for an icon: 100% to 800% of the design size.
inline constexpr qreal PictureRatios[] = {1.0, 1.5, 2.0, 3.0, 4.0, 8.0};

// The picture at its design size in device-independent pixels, drawn for devicePixelRatio.
// On a dark palette the refresh arrow is drawn in light blues instead of dark ones.
QPixmap Picture(const char* name, qreal devicePixelRatio = 1.0, bool dark = false);

// The picture for every scale a screen may have (1x to 8x), for buttons.
QIcon PictureIcon(const char* name, bool dark = false);

// The program icon, for the windows and the application.
QIcon ProgramIcon();

// Whether the palette's window background is dark, so that dark-on-light colours of the design
// would not be readable on it.
bool IsDarkPalette(const QPalette& palette);
