/*
 * Builds the program's windows and applies a start directory, with the steps that may fail at run
 * time wrapped in RunGuarded so that the program still comes up.
 */
#include "app/Startup.h"

#include "app/ErrorBox.h"
#include "ui/FolderBrowser.h"

ProgramWindows CreateProgramWindows()
{
    ProgramWindows windows;
    windows.Form1 = std::make_unique<TForm1>();
    RunGuarded([&windows] { windows.Form1->FormCreate(); });
    windows.Form2 = std::make_unique<TForm2>();
    windows.AboutBox = std::make_unique<TAboutBox>();
    // Form1 gets plain pointers while the returned struct keeps ownership. They stay valid after
    // the return, since moving a unique_ptr does not move its object.
    windows.Form1->setDialogs(windows.Form2.get(), windows.AboutBox.get());
    return windows;
}

void ChooseStartDirectory(TForm1& form, const std::string& directory)
{
    const std::string path = FolderBrowser::pathAsChosen(directory);
    RunGuarded([&form, &path] { form.ChooseDirectory(path); });
}
