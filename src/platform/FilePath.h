#pragma once

#include <filesystem>
#include <string>

// A path as the program carries it (bytes: the system's own on POSIX, UTF-8 on Windows) to and
// from std::filesystem, through its UTF-8 forms: a narrow string would pass through the ANSI code
// page on Windows, which holds only the characters of the system's language, and the others
// would name another file or none.
inline std::filesystem::path FilesystemPath(const std::string& bytes)
{
    return std::u8string(bytes.begin(), bytes.end());
}

inline std::string BytesOfPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}
