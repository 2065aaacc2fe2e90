#pragma once

#include "engine/UserText.h"

#include <QString>

#include <string>

// A text of the engine in the user's language: its pattern translated by the installed
// catalogues, then filled in one pass, so that a file name holding "%1" stays as it is. Where no
// catalogue has the pattern, the English is shown, in the singular for a count of 1.

// For the windows: file names as they show them (PathText).
QString ShownText(const UserText& text);

// For the console: UTF-8, with file names as their bytes, so that a name that is not valid UTF-8
// is written as the file system holds it.
std::string ConsoleText(const UserText& text);
