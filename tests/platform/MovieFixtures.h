#pragma once

// Movies of the box format made at test time, box by box: a file type box of a brand, media
// data, and a movie box holding a movie header of version 0 or 1.

#include <cstdint>
#include <string>

inline std::string Word(std::uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

inline std::string Quad(std::uint64_t value)
{
    return Word(std::uint32_t(value >> 32)) + Word(std::uint32_t(value));
}

inline std::string Box(const std::string& type, const std::string& content)
{
    return Word(std::uint32_t(8 + content.size())) + type + content;
}

inline std::string FileType(const std::string& brand)
{
    return Box("ftyp", brand + Word(0x200) + brand);
}

// The rest of a movie header after its times, timescale and duration: rate, volume, matrix,
// preview and poster times, next track.
inline const std::string HeaderTail =
    Word(0x10000) + std::string("\x01\0", 2) + std::string(70, '\0') + Word(2);

inline std::string MovieHeaderV0(std::uint32_t created)
{
    return Box("mvhd", Word(0) + Word(created) + Word(created) + Word(600) + Word(0) + HeaderTail);
}

inline std::string MovieHeaderV1(std::uint64_t created)
{
    return Box("mvhd",
               Word(0x01000000) + Quad(created) + Quad(created) + Word(600) + Quad(0) + HeaderTail);
}

// 2024-05-31 11:33:20 UTC, in seconds since 1904 and in nanoseconds since 1970.
inline constexpr std::uint32_t Created = 3'800'000'000U;
inline constexpr std::int64_t CreatedSince1970 = std::int64_t{1'717'155'200} * 1'000'000'000;
