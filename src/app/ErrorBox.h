#pragma once

#include <functional>
#include <string>

// The text of the top-level error box: the message, with "." appended when the message is not
// empty and its last character sorts after "." (a message ending in ".", "'", ")" or a space is
// shown as it is). Characters compare by code, bytes as unsigned.
std::string ErrorBoxText(const std::string& message);

// The top-level error box: the stop icon, the application title as caption and one OK button,
// modal; returns when the user has dismissed it.
void ShowErrorBox(const std::string& message);

// Runs command; a failure ends it and is shown in the top-level error box, and the caller goes
// on. For work that runs outside an event handler, such as start-up's FormCreate.
void RunGuarded(const std::function<void()>& command);
