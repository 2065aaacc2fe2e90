#include "app/NumerantApplication.h"

#include "app/ErrorBox.h"
#include "platform/Heap.h"
#include "ui/Pictures.h"

#include <exception>

NumerantApplication::NumerantApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    ReturnLargeBlocksToTheSystem();
    setApplicationName("Numerant");
    setApplicationDisplayName("Numerant");
    setOrganizationName("Varnholme Software");
    setWindowIcon(ProgramIcon());
}

bool NumerantApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowErrorBox(failure.what());
        // Dealt with: the box was the answer to this event.
        return true;
    }
}
