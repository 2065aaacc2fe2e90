#pragma once

#include <QCoreApplication>
#include <QString>

// The main window's keys: each one does what a click on its control does, window-wide, and only
// while that control is enabled. The help text lists the same table.
struct WindowKey {
    const char* keys;
    // The objectName of the control whose click the key stands for.
    const char* control;
    // In English; WindowKeyCommand gives it in the user's language.
    const char* command;
};

inline constexpr WindowKey WindowKeys[] = {
    //: What a key of the main window does, said after the key; the button's caption in brackets.
    {"Ctrl+O", "SpeedButton4",
     QT_TRANSLATE_NOOP("WindowKeys", "choose the directory (Directory:)")},
    {"F5", "SpeedButton1", QT_TRANSLATE_NOOP("WindowKeys", "refresh the listing")},
    {"Alt+E", "SpeedButton5", QT_TRANSLATE_NOOP("WindowKeys", "choose the affected extensions")},
    {"Alt+A", "SpeedButton2", QT_TRANSLATE_NOOP("WindowKeys", "propose the digit places (Auto)")},
    {"Alt+P", "SpeedButton3", QT_TRANSLATE_NOOP("WindowKeys", "preview the new names (Preview)")},
    {"Alt+R", "Rea", QT_TRANSLATE_NOOP("WindowKeys", "rename the files (Rename)")},
    //: What a key of the main window does: opens the About box.
    {"F1", "Image1", QT_TRANSLATE_NOOP("WindowKeys", "About")},
};

// What key does, in the user's language.
inline QString WindowKeyCommand(const WindowKey& key)
{
    return QCoreApplication::translate("WindowKeys", key.command);
}
