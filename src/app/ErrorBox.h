#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string>

// The text of the top-level error box: the message, with "." appended when the message is not
// empty and its last character sorts after "." (a message ending in ".", "'", ")" or a space is
// shown as it is). Characters compare by code, bytes as unsigned.
std::string ErrorBoxText(const std::string& message);

// The second line of the error box for a failure: for a move that failed, the file, its new name
// and, where the message is only a number, the system's description; empty otherwise. Names are
// shown as UTF-8, bytes that are not with replacement characters.
QString ErrorBoxDetails(const std::exception& failure);

// The top-level error box: the stop icon, the application title as caption and one OK button,
// modal; returns when the user has dismissed it. details, when not empty, is its second line.
void ShowErrorBox(const std::string& message, const QString& details = QString());

// The error box for a failure that reached the top level: its message and its details.
void ShowFailure(const std::exception& failure);

// Runs command; a failure ends it and is shown in the top-level error box, and the caller goes
// on. For work that runs outside an event handler, such as start-up's FormCreate.
void RunGuarded(const std::function<void()>& command);
