#include "app/NumerantApplication.h"

#include "app/ErrorBox.h"
#include "platform/Heap.h"
#include "ui/Pictures.h"

#include <QLocale>

#include <exception>

NumerantApplication::NumerantApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    ReturnLargeBlocksToTheSystem();
    setApplicationName("Numerant");
    setApplicationDisplayName("Numerant");
    setOrganizationName("Varnholme Software");
    // Pairs the windows with the desktop entry (the Wayland application id).
    setDesktopFileName("com.example.numerant");
    setWindowIcon(ProgramIcon());
    language_.Install(ProgramLanguage::Choose(QLocale().uiLanguages()));
}

bool NumerantApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        // Dealt with: the box was the answer to this event.
        return true;
    }
}
