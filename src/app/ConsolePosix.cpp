#include "app/Console.h"

// A POSIX program keeps the terminal it was started from.
void AttachParentConsole() {}

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}
