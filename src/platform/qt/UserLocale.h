#pragma once

#include <string>

// The user locale's decimal separator as UTF-8. Read afresh at every call, so that a change of
// the locale that the system announces is followed.
std::string UserDecimalSeparator();
