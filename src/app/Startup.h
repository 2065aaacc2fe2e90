#pragma once

#include "ui/About.h"
#include "ui/Main.h"
#include "ui/SelectExtn.h"

#include <memory>
#include <string>

// The program's three windows, alive from start-up to the end of the run.
struct ProgramWindows {
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TAboutBox> AboutBox;
};

// Creates the windows in start-up order: Form1, whose FormCreate writes the version mark (a
// failure there is shown in the top-level error box and start-up goes on), then Form2, then
// AboutBox, and hands the dialogs to Form1. Nothing is shown yet.
ProgramWindows CreateProgramWindows();

// Chooses directory (bytes, as given on the command line) in form as the folder browser's
// choice of that folder would; a failure is shown in the top-level error box.
void ChooseStartDirectory(TForm1& form, const std::string& directory);
