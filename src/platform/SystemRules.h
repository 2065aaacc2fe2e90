#pragma once

#include <string>

// What the running system itself decides about names and errors: one implementation per system.

// Whether every name that begins with prefix is a hidden file here.
bool MakesHiddenName(const std::string& prefix);

// The system's own description of a system error code (ErrorCode in engine/Errors.h) that the
// mover or the reader returned; empty when the system has none.
std::string SystemErrorText(int code);
