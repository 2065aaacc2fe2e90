// A stand-in for the update service's program on Windows, where the suites cannot run a shell
// script: each run appends its arguments, one a line, and "--" to the file whose path is its own
// with ".calls" added. The arguments are read from the command line as Windows splits it for
// every C and C++ program, so that they arrive exactly as the caller quoted them.

#include <cstdio>
#include <string>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace {

std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

} // namespace

int main()
{
    wchar_t self[32768];
    const DWORD length = GetModuleFileNameW(nullptr, self, 32768);
    if (length == 0 || length >= 32768) {
        return 1;
    }
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return 1;
    }
    std::string calls;
    for (int at = 1; at < count; ++at) {
        calls += Utf8(arguments[at]) + "\n";
    }
    calls += "--\n";
    LocalFree(arguments);
    FILE* out = _wfopen((std::wstring(self, length) + L".calls").c_str(), L"ab");
    if (out == nullptr) {
        return 1;
    }
    const bool written = std::fwrite(calls.data(), 1, calls.size(), out) == calls.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
