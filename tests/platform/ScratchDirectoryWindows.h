#pragma once

// The Windows side of ScratchDirectory.h: the same helpers on the system's wide, long-path
// functions, so that names are UTF-8 and reach the disk exactly as written (a name Windows
// programs cannot make, such as one ending in a dot, included). Paths use "/" or "\".

#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <map>
#include <stdexcept>
#include <string>

// The long form of an absolute UTF-8 path, separators turned to one "\".
inline std::wstring LongTestPath(const std::string& path)
{
    const std::wstring given = WideFromUtf8(path).value();
    std::wstring wide;
    for (wchar_t c : given) {
        if (c == L'/') {
            c = L'\\';
        }
        if (c != L'\\' || wide.empty() || wide.back() != L'\\') {
            wide += c;
        }
    }
    while (wide.size() > 3 && wide.back() == L'\\') {
        wide.pop_back();
    }
    return LongPath(wide);
}

// Wine stands in for Windows in these checks; where it behaves otherwise, a test says so.
inline bool RunningUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Removes the file or the directory with everything in it, attributes notwithstanding.
inline void RemoveTree(const std::wstring& longPath)
{
    const DWORD attributes = GetFileAttributesW(longPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    SetFileAttributesW(longPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        DeleteFileW(longPath.c_str());
        return;
    }
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((longPath + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") {
                RemoveTree(longPath + L"\\" + name);
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(longPath.c_str());
}

// A fresh directory in the user's temporary folder, removed with everything in it at the end.
// The process's current directory is put back on destruction.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        wchar_t saved[MAX_PATH + 1];
        const DWORD savedSize = GetCurrentDirectoryW(MAX_PATH + 1, saved);
        savedDirectory_.assign(saved, savedSize <= MAX_PATH ? savedSize : 0);
        wchar_t temp[MAX_PATH + 1];
        const DWORD tempSize = GetTempPathW(MAX_PATH + 1, temp);
        for (unsigned attempt = 0; attempt < 100 && tempSize > 0 && tempSize <= MAX_PATH;
             ++attempt) {
            const std::wstring candidate = std::wstring(temp, tempSize) + L"numerant-" +
                                           std::to_wstring(GetCurrentProcessId()) + L"-" +
                                           std::to_wstring(GetTickCount() + attempt);
            if (CreateDirectoryW(candidate.c_str(), nullptr)) {
                path_ = Utf8FromWide(candidate);
                break;
            }
        }
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory()
    {
        if (!savedDirectory_.empty()) {
            SetCurrentDirectoryW(savedDirectory_.c_str());
        }
        if (!path_.empty()) {
            RemoveTree(LongTestPath(path_));
        }
    }

    bool isValid() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }

    // Creates the file (relative to the scratch directory) holding content.
    void writeFile(const std::string& relative, const std::string& content = "x") const
    {
        const HANDLE file = CreateFileW(LongTestPath(*this / relative).c_str(), GENERIC_WRITE, 0,
                                        nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            throw std::runtime_error("cannot create " + relative);
        }
        DWORD written = 0;
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
        CloseHandle(file);
    }
    void makeDirectory(const std::string& relative) const
    {
        std::string partial;
        for (const char c : relative + "/") {
            if ((c == '/' || c == '\\') && !partial.empty()) {
                CreateDirectoryW(LongTestPath(*this / partial).c_str(), nullptr);
            }
            partial += c;
        }
    }

private:
    std::wstring savedDirectory_;
    std::string path_;
};

inline std::string ReadWholeFile(const std::string& path)
{
    const HANDLE file = CreateFileW(LongTestPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        content.append(buffer, got);
    }
    CloseHandle(file);
    return content;
}

inline bool Exists(const std::string& path)
{
    return GetFileAttributesW(LongTestPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Every plain file of the directory (no subdirectory): its name and its content.
inline std::map<std::string, std::string> ReadPlainFiles(const std::string& directory)
{
    std::map<std::string, std::string> files;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((LongTestPath(directory) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return files;
    }
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            const std::string name = Utf8FromWide(found.cFileName);
            files[name] = ReadWholeFile(directory + "\\" + name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}
