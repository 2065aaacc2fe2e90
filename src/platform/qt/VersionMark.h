#pragma once

#include "engine/Errors.h"

#include <string>

// The settings store refused a write; what() is "Failed to set data for '<value name>'".
class ERegistryException : public TextError {
public:
    using TextError::TextError;
};

// "1.01" with the given decimal separator.
std::string ProgramVersionText(const std::string& decimalSeparator);

// Writes LastRunVersion = versionText under the organisation "Varnholme Software" and the
// application "Numerant" in the user's native settings store (the registry key
// HKEY_CURRENT_USER\Software\Varnholme Software\Numerant on Windows). Throws
// ERegistryException when the store refuses the write.
void WriteVersionMark(const std::string& versionText);
