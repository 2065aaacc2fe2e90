#pragma once

#include "engine/NameFormat.h"
#include "platform/qt/NumberingOrder.h"

#include <optional>
#include <string>
#include <vector>

// The settings of `numerant rename`, as texts exactly as given: the engine reads and checks
// them as it reads the window's fields, so that the same texts give the same names and the same
// messages.
struct RenameRequest {
    std::string directory;
    std::string prefix;
    // The window's initial field texts.
    std::string start = "0";
    std::string digits = "1";
    // Digit places as the window's Auto button proposes them, in place of digits.
    bool autoDigits = false;
    // The chosen extensions, without a leading "." or "*."; none: every file.
    std::optional<std::vector<std::string>> extensions;
    // Each chosen extension stands for every spelling of it in the listing, letter case ignored.
    bool extensionsAnyCase = false;
    bool dryRun = false;
    // The dry run's names each end in a NUL byte instead of a tab or a line break.
    bool nullSeparated = false;
    // The name format, the step between numbers and the daily restart: the designed names
    // unless asked.
    std::string format = NameFormat::Default;
    std::string step = "1";
    bool restartDaily = false;
    // The order in which the files are numbered: the listing's unless asked.
    OrderChoice order;
    // The batch's options: a photo's files numbered together, and renumbering among themselves.
    bool sets = false;
    bool renumber = false;
};

struct UndoRequest {
    bool dryRun = false;
    bool nullSeparated = false;
};

// What the program's arguments ask for. Arguments are bytes; a directory or setting that is not
// valid UTF-8 comes through unaltered.
struct CommandLine {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, Rename, Undo, Refuse };

    Action action = Action::OpenWindow;
    // OpenWindow: the directory to choose, when one was given.
    std::optional<std::string> directory;
    RenameRequest rename;
    UndoRequest undo;
    // Refuse: why, in one line.
    std::string error;
};

// arguments: the program's argv, its name first. Needs no application object and no display.
// "rename" or "undo" as the first argument names the command; a directory of that name is
// given as ./rename.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help: usage, commands, options, exit statuses and the window's keys.
std::string HelpText();

// The text of --version: the program's name and its version text.
std::string VersionText();
