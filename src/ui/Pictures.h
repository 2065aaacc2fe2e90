#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn as XPM sources in ui/resources and embedded in the program.
// name is the file name without ".xpm": "numerant" (the 32 x 32 program icon), "refresh",
// "camera", "formpen" (16 x 16 button pictures with a transparent background).
QPixmap Picture(const char* name);

// The program icon, for the windows and the application.
QIcon ProgramIcon();
