#include "engine/Errors.h"
#include "platform/CaseFold.h"
#include "platform/DirectoryHandle.h"
#include "platform/SystemRules.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <vector>
#include <windows.h>
// After windows.h, which it needs.
#include <restartmanager.h>

namespace {

// The longest name, in UTF-16 units, that NTFS and FAT hold.
constexpr std::size_t LongestName = 255;

} // namespace

// A file is hidden by its attribute, never by its name.
bool MakesHiddenName(const std::string&)
{
    return false;
}

// The rules of the mover, and names of at most 255 UTF-16 units, as NTFS and FAT hold them.
int NameRefused(const std::string& name)
{
    const std::optional<std::wstring> wide = PlainName(name);
    if (!wide || !WindowsHoldsName(*wide)) {
        return ErrorCode::InvalidName;
    }
    return wide->size() > LongestName ? ERROR_FILENAME_EXCED_RANGE : 0;
}

// In UTF-8 from the wide text, as every other text of the program: the ANSI form would hold the
// system's language only as far as its code page reaches.
std::string SystemErrorText(int code)
{
    wchar_t text[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, static_cast<DWORD>(code), 0, text, 512, nullptr);
    std::string description = Utf8FromWide(std::wstring(text, length));
    while (!description.empty() && (description.back() == '\n' || description.back() == '\r' ||
                                    description.back() == '.')) {
        description.pop_back();
    }
    return description;
}

// The Restart Manager asks every process of the session; its own sessions, begun and ended here,
// restart nothing and ask no user.
std::vector<std::string> ProgramsUsing(const DirectoryHandle& directory, const std::string& name)
{
    const std::optional<std::wstring> wide = PlainName(name);
    if (!wide) {
        return {};
    }
    DWORD session = 0;
    WCHAR key[CCH_RM_SESSION_KEY + 1] = {};
    if (RmStartSession(&session, 0, key) != ERROR_SUCCESS) {
        return {};
    }
    std::vector<std::string> programs;
    const std::wstring path = PlainPath(PathIn(directory, *wide));
    LPCWSTR files[] = {path.c_str()};
    if (RmRegisterResources(session, 1, files, 0, nullptr, 0, nullptr) == ERROR_SUCCESS) {
        std::vector<RM_PROCESS_INFO> found;
        DWORD result = ERROR_MORE_DATA;
        UINT count = 0;
        // The list may grow between the two calls.
        while (result == ERROR_MORE_DATA) {
            UINT needed = 0;
            DWORD reasons = 0;
            count = static_cast<UINT>(found.size());
            result = RmGetList(session, &needed, &count, found.data(), &reasons);
            if (result == ERROR_MORE_DATA) {
                found.resize(needed);
            }
        }
        for (UINT i = 0; result == ERROR_SUCCESS && i < count; ++i) {
            programs.push_back(Utf8FromWide(found[i].strAppName));
        }
    }
    RmEndSession(session);
    return programs;
}

// Every Windows file system keeps names of at most 255 UTF-16 units, under Windows' own rules, and
// compares them without letter case (a directory marked case-sensitive is left aside).
NameRules NameRulesOf(const DirectoryHandle&)
{
    return NameRules{true, false, 0, LongestName, FoldNameCase};
}
