// numerant.exe's rename of many files under Wine (or on Windows) against a plain loop of
// MoveFileExW calls over identical folders, the two taking turns, best of the rounds each: what
// the program does per file beyond the move itself. The program's side is `numerant rename` as
// the command line runs it: the listing, the plan and its journal, the moves, the listing again.
//
//   windows_rename_bench [files] [rounds]        (default 5000 files, 3 rounds)
//
// Folders and journals are made in the user's temporary folder and removed again.

#include "app/CommandLine.h"
#include "app/ConsoleHost.h"
#include "platform/windows/WindowsText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// GetTempPathW ends its result with a backslash, so the name is appended directly. The process id
// keeps two benchmarks running at once in separate folders.
std::wstring TemporaryFolder()
{
    wchar_t temp[MAX_PATH + 1];
    const DWORD size = GetTempPathW(MAX_PATH + 1, temp);
    return std::wstring(temp, size) + L"numerant-bench-" + std::to_wstring(GetCurrentProcessId());
}

// Works depth first, because RemoveDirectoryW takes only an empty folder. Failures are not
// reported, and a path that does not exist is simply passed over, which FilledFolder relies on.
void RemoveTree(const std::wstring& path)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Without this test the recursion would enter the folder itself and its parent. In a
            // do-while, continue still evaluates the FindNextFileW condition, so the search moves
            // on.
            if (name == L"." || name == L"..") {
                continue;
            }
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                RemoveTree(path + L"\\" + name);
            } else {
                DeleteFileW((path + L"\\" + name).c_str());
            }
        } while (FindNextFileW(search, &found));
        // The search holds the folder open, so it is closed before the folder is removed.
        FindClose(search);
    }
    RemoveDirectoryW(path.c_str());
}

// Pads with zeros on the left: prefix f, number 42 and 6 digits insert four zeros and give
// f000042.jpg. A number already longer than the digits is kept whole.
std::wstring Numbered(const wchar_t* prefix, int number, int digits)
{
    std::wstring text = std::to_wstring(number);
    // The length is cast to int so that the difference can go negative and be clamped to 0;
    // unsigned arithmetic would wrap to a huge count.
    text.insert(0, static_cast<std::size_t>(std::max(0, digits - int(text.size()))), L'0');
    return prefix + text + L".jpg";
}

// A fresh folder of files f0000.jpg ... with nothing in them.
std::wstring FilledFolder(const std::wstring& parent, const wchar_t* name, int files)
{
    const std::wstring folder = parent + L"\\" + name;
    // A folder left from before would make CreateDirectoryW fail.
    RemoveTree(folder);
    if (!CreateDirectoryW(folder.c_str(), nullptr)) {
        throw std::runtime_error("cannot make a folder");
    }
    for (int i = 0; i < files; ++i) {
        const HANDLE file = CreateFileW((folder + L"\\" + Numbered(L"f", i, 6)).c_str(),
                                        GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            throw std::runtime_error("cannot make a file");
        }
        // The file was opened with no sharing, so a handle left open would block its later rename.
        CloseHandle(file);
    }
    return folder;
}

// An exception from the work passes straight through, so a failed run yields no time.
double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int files = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const std::wstring root = TemporaryFolder();
    CreateDirectoryW(root.c_str(), nullptr);
    // Set before the first rename runs, so that the journal lands under the root and goes when the
    // root is removed.
    _wputenv_s(L"LOCALAPPDATA", root.c_str());
    // Larger than any real measurement, so the first round's time replaces it.
    double program = 1e300;
    double plain = 1e300;
    try {
        for (int round = 0; round < rounds; ++round) {
            // Filling and removing the folders stay outside the timed work on both sides.
            const std::wstring byProgram = FilledFolder(root, L"program", files);
            program = std::min(program, Seconds([&] {
                                   RenameRequest request;
                                   request.directory = Utf8FromWide(byProgram);
                                   request.prefix = "p";
                                   request.digits = "6";
                                   // Output is collected in memory, which keeps console writing
                                   // out of the measurement.
                                   std::ostringstream out;
                                   std::ostringstream err;
                                   if (RunRenameCommand(request, out, err, false) != 0) {
                                       throw std::runtime_error("the rename failed: " + err.str());
                                   }
                               }));
            RemoveTree(byProgram);
            const std::wstring byLoop = FilledFolder(root, L"loop", files);
            plain = std::min(plain, Seconds([&] {
                                 for (int i = 0; i < files; ++i) {
                                     const std::wstring from =
                                         byLoop + L"\\" + Numbered(L"f", i, 6);
                                     const std::wstring to = byLoop + L"\\" + Numbered(L"p", i, 6);
                                     // With no flags, a move onto an existing name fails instead
                                     // of replacing it.
                                     if (!MoveFileExW(from.c_str(), to.c_str(), 0)) {
                                         throw std::runtime_error("a plain move failed");
                                     }
                                 }
                             }));
            RemoveTree(byLoop);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "windows_rename_bench: %s\n", failure.what());
        // Also takes whatever a failed round left half made.
        RemoveTree(root);
        return 1;
    }
    RemoveTree(root);
    // For example, 0.5 s over 5000 files prints as 100.0 us a file; a final ratio above 1 means
    // the program was slower than the loop.
    std::printf("%d files, best of %d: numerant rename %.3f s (%.1f us a file), plain MoveFileExW "
                "loop %.3f s (%.1f us a file): %.2fx\n",
                files, rounds, program, program / files * 1e6, plain, plain / files * 1e6,
                program / plain);
    return 0;
}
