/*
 * Parses the arguments once and sends the run down one of two paths. The console actions write
 * their text or run their command and return an exit status from inside the switch; only
 * OpenWindow leaves it, to create the Qt application and run its event loop.
 */
#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/ConsoleHost.h"
#include "app/NumerantApplication.h"
#include "app/Startup.h"

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

// The arguments are read before any application object exists, so that the console commands,
// --help and --version need no display.
int main(int argc, char** argv)
{
    const CommandLine command = ParseCommandLine(ProgramArguments(argc, argv));
    // The console is attached before the first write below, as the help, version and error texts
    // go straight to the standard streams.
    if (command.action != CommandLine::Action::OpenWindow) {
        AttachParentConsole();
    }
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        std::cout << HelpText();
        return ExitStatus::Done;
    case CommandLine::Action::ShowVersion:
        std::cout << VersionText();
        return ExitStatus::Done;
    case CommandLine::Action::Refuse:
        std::cerr << "numerant: " << command.error << "\nTry 'numerant --help'.\n";
        return ExitStatus::Refused;
    case CommandLine::Action::Rename:
        // Progress is shown only when the error stream is a terminal, so a log that stderr is
        // redirected to gets none.
        return RunRenameCommand(command.rename, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
    case CommandLine::Action::Undo:
        return RunUndoCommand(command.undo, std::cout, std::cerr);
    case CommandLine::Action::OpenWindow:
        break;
    }

    // Qt needs the application object before the first widget. Declared ahead of the windows, it
    // is also destroyed after them.
    NumerantApplication application(argc, argv);
    const ProgramWindows windows = CreateProgramWindows();
    windows.Form1->show();
    if (command.directory) {
        ChooseStartDirectory(*windows.Form1, *command.directory);
    }
    return application.exec();
}
