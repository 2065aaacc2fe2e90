#include "app/NumerantApplication.h"
#include "app/Startup.h"

int main(int argc, char** argv)
{
    NumerantApplication application(argc, argv);
    const ProgramWindows windows = CreateProgramWindows();
    windows.Form1->show();
    return application.exec();
}
