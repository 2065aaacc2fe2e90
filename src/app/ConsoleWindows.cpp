#include "app/Console.h"
#include "platform/windows/WindowsText.h"

#include <cstdio>
#include <iostream>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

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

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int at = 0; at < count; ++at) {
        arguments.push_back(Utf8FromWide(wide[at]));
    }
    LocalFree(wide);
    return arguments;
}
