#include "platform/SystemRules.h"
#include "platform/windows/WindowsText.h"

#include <windows.h>

// A file is hidden by its attribute, never by its name.
bool MakesHiddenName(const std::string&)
{
    return false;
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

// Every Windows file system keeps names of at most 255 UTF-16 units, under Windows' own rules.
NameRules NameRulesOf(const DirectoryHandle&)
{
    return NameRules{true, false, 0, 255};
}
