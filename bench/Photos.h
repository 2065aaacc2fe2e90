#pragma once

// The photos of the benchmarks that read dates taken: PhotoCount small camera JPEGs, each with
// its EXIF date.

#include <cstdio>
#include <exiv2/exiv2.hpp>
#include <fstream>
#include <iterator>
#include <string>

inline constexpr int PhotoCount = 10'000;

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}
// Each photo: a 1x1 JPEG with its EXIF, then bytes that stand in for the picture, to about the
// size of a small camera JPEG, so that the floor and a whole-file reader tell apart.
inline constexpr std::size_t PhotoSize = 256 * 1024;

inline std::string PhotoName(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "IMG_%05d.JPG", index);
    return name;
}

inline void MakePhotos(const std::string& directory)
{
    const std::string first = directory + "/" + PhotoName(0);
    Exiv2::XmpParser::initialize();
    {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::create(Exiv2::ImageType::jpeg, first);
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = "Maker";
        exif["Exif.Image.Model"] = "Model";
        exif["Exif.Photo.DateTimeOriginal"] = "2024:06:01 12:00:03";
        exif["Exif.Photo.SubSecTimeOriginal"] = "25";
        image->setExifData(exif);
        image->writeMetadata();
    }
    std::string bytes = ReadFile(first);
    bytes.resize(PhotoSize, '\x5a');
    for (int index = 0; index < PhotoCount; ++index) {
        WriteFile(directory + "/" + PhotoName(index), bytes);
    }
}
