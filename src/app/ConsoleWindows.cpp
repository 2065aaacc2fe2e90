#include "app/Console.h"

#include <cstdio>
#include <iostream>
#include <windows.h>

namespace {

bool LeadsSomewhere(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void AttachParentConsole()
{
    const bool output = LeadsSomewhere(STD_OUTPUT_HANDLE);
    const bool error = LeadsSomewhere(STD_ERROR_HANDLE);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    // The C streams were set up, unconnected, before the console was there; the C++ streams
    // write through them.
    if (!output) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!error) {
        std::freopen("CONOUT$", "w", stderr);
    }
    std::cout.clear();
    std::cerr.clear();
    // The prompt the console printed when it started the program stands before the first line.
    std::fputs("\n", output ? stderr : stdout);
}
