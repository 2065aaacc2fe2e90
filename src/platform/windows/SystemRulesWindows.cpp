#include "platform/SystemRules.h"

#include <windows.h>

// A file is hidden by its attribute, never by its name.
bool MakesHiddenName(const std::string&)
{
    return false;
}

std::string SystemErrorText(int code)
{
    char text[512] = {};
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       static_cast<DWORD>(code), 0, text, sizeof text, nullptr);
    std::string description(text, length);
    while (!description.empty() && (description.back() == '\n' || description.back() == '\r' ||
                                    description.back() == '.')) {
        description.pop_back();
    }
    return description;
}
