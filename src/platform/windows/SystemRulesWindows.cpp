#include "engine/Errors.h"
#include "platform/SystemRules.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsText.h"

#include <windows.h>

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
    constexpr std::size_t kLongestName = 255;
    return wide->size() > kLongestName ? ERROR_FILENAME_EXCED_RANGE : 0;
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
