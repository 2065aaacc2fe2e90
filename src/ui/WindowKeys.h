#pragma once

// The main window's keys: each one does what a click on its control does, window-wide, and only
// while that control is enabled. The help text lists the same table.
struct WindowKey {
    const char* keys;
    // The objectName of the control whose click the key stands for.
    const char* control;
    const char* command;
};

inline constexpr WindowKey WindowKeys[] = {
    {"Ctrl+O", "SpeedButton4", "choose the directory (Directory:)"},
    {"F5", "SpeedButton1", "refresh the listing"},
    {"Alt+E", "SpeedButton5", "choose the affected extensions"},
    {"Alt+A", "SpeedButton2", "propose the digit places (Auto)"},
    {"Alt+P", "SpeedButton3", "preview the new names (Preview)"},
    {"Alt+R", "Rea", "rename the files (Rename)"},
    {"F1", "Image1", "About"},
};
