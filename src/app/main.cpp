#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/ConsoleHost.h"
#include "app/NumerantApplication.h"
#include "app/ProgramLanguage.h"
#include "app/Startup.h"

#include <QCoreApplication>
#include <QLocale>

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The console commands, --help, --version and refused arguments, in the user's language: an
// application without a display, for the catalogues.
int RunConsoleCommand(int& argc, char** argv, const std::vector<std::string>& arguments)
{
    AttachParentConsole();
    const QCoreApplication application(argc, argv);
    ProgramLanguage language;
    language.Install(ProgramLanguage::Choose(QLocale().uiLanguages()));
    // Read again, so that a refusal is worded in that language.
    const CommandLine command = ParseCommandLine(arguments);
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        std::cout << HelpText();
        return ExitStatus::Done;
    case CommandLine::Action::ShowVersion:
        std::cout << VersionText();
        return ExitStatus::Done;
    case CommandLine::Action::Refuse:
        //: Follows a refusal of the arguments on the error stream.
        std::cerr << "numerant: " << command.error << '\n'
                  << Texts::tr("Try 'numerant --help'.").toStdString() << '\n';
        return ExitStatus::Refused;
    case CommandLine::Action::Rename:
        return RunRenameCommand(command.rename, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
    case CommandLine::Action::Undo:
        return RunUndoCommand(command.undo, std::cout, std::cerr);
    case CommandLine::Action::OpenWindow:
        // Not a console command: main opens the window for these arguments.
        break;
    }
    return ExitStatus::Done;
}

} // namespace

// The arguments are read before any application object exists, so that the console commands,
// --help and --version need no display.
int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    const CommandLine command = ParseCommandLine(arguments);
    if (command.action != CommandLine::Action::OpenWindow) {
        return RunConsoleCommand(argc, argv, arguments);
    }
    NumerantApplication application(argc, argv);
    const ProgramWindows windows = CreateProgramWindows();
    windows.Form1->show();
    if (command.directory) {
        ChooseStartDirectory(*windows.Form1, *command.directory);
    }
    return application.exec();
}
