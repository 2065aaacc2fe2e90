#pragma once

// Small photos made at test time: the library's blank image of a type (a 1x1 JPEG, PNG...) with
// metadata written into it by the library itself.

#include <ctime>
#include <filesystem>
#if NUMERANT_HAS_EXIV2
#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>
#endif
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#if NUMERANT_HAS_EXIV2
using Tags = std::vector<std::pair<std::string, std::string>>;

// The smallest images of the types the library makes no blank image of: a 1x1 TIFF (one
// entry, its width) and a 1x1 lossless WebP.
inline const std::string
    MinimalTiff("II*\0\x08\0\0\0\x01\0\0\x01\x03\0\x01\0\0\0\x01\0\0\0\0\0\0\0", 26);
inline const std::string MinimalWebP("RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f\0\0\0\x10\x07\x10"
                                     "\x11\x11\x88\x88\xfe\x07\0",
                                     34);

// Makes path (UTF-8) an image of type (Exiv2::ImageType: jpeg, png, tiff or webp) carrying tags:
// keys "Exif.*" or "Xmp.*". The image is made in memory and written by the standard library,
// since the library's own files take a path in the ANSI code page on Windows.
inline void WriteImage(const std::string& path, int type, const Tags& tags)
{
    Exiv2::XmpParser::initialize();
    Exiv2::Image::AutoPtr image;
    if (type == Exiv2::ImageType::tiff || type == Exiv2::ImageType::webp) {
        const std::string& minimal = type == Exiv2::ImageType::tiff ? MinimalTiff : MinimalWebP;
        image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(minimal.data()),
                                          static_cast<long>(minimal.size()));
        image->readMetadata();
    } else {
        image = Exiv2::ImageFactory::create(type);
    }
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    for (const auto& [key, value] : tags) {
        if (key.rfind("Xmp.", 0) == 0) {
            xmp[key] = value;
        } else {
            exif[key] = value;
        }
    }
    image->setExifData(exif);
    image->setXmpData(xmp);
    image->writeMetadata();
    Exiv2::BasicIo& written = image->io();
    written.seek(0, Exiv2::BasicIo::beg);
    const Exiv2::DataBuf bytes = written.read(written.size());
    std::ofstream(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.pData_), bytes.size_);
}

#else
// The reason a test that writes photos gives where the build reads no dates taken.
inline constexpr const char* NoDateTakenReader =
    "skipped: this build reads no dates taken (no libexiv2 for it)";
#endif

// 2024-06-01 at hour:minute:second on the local clock, the clock of the dates that the fixtures
// carry, in seconds since 1970.
inline std::time_t LocalTime(int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = 124;
    local.tm_mon = 5;
    local.tm_mday = 1;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}
