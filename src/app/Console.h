#pragma once

#include <string>
#include <vector>

// The program's arguments as the platform's file code takes paths: argv on POSIX systems; on
// Windows the wide command line in UTF-8, since argv holds only what the ANSI code page can.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes standard output and error reach the console the program was started from, for the
// commands that print (rename, undo, --help, --version, refused arguments). A Windows program
// of the graphical subsystem gets no console of its own: where its standard handles lead
// nowhere, they are tied to its parent's console, if it has one; handles that were redirected
// (to a file or a pipe) are kept. Does nothing on other systems.
void AttachParentConsole();
