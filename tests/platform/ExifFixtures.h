#pragma once

// Small photos made at test time: the library's blank image of a type (a 1x1 JPEG, PNG...) with
// metadata written into it by the library itself.

#include <exiv2/exiv2.hpp>
#include <string>
#include <utility>
#include <vector>

using Tags = std::vector<std::pair<std::string, std::string>>;

// Makes path an image of type (Exiv2::ImageType) carrying tags: keys "Exif.*" or "Xmp.*".
inline void WriteImage(const std::string& path, int type, const Tags& tags)
{
    Exiv2::XmpParser::initialize();
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::create(type, path);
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
}

inline std::string ExifTime(int day, int hour, int minute, int second)
{
    char text[20];
    std::snprintf(text, sizeof text, "2024:06:%02d %02d:%02d:%02d", day, hour, minute, second);
    return text;
}
