#include "platform/exiv2/DateTaken.h"

#include <cctype>
#include <ctime>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Once per process, before the first image: the library's XMP toolkit is set up on one thread,
// its warnings are not written to standard error, and its BMFF reader (HEIF, AVIF, CR3) is on.
void PrepareLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
#ifdef EXV_ENABLE_BMFF
        Exiv2::enableBMFF(true);
#endif
    });
}

int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The value of key in data as text, or an empty text.
std::string TextOf(const Exiv2::ExifData& data, const char* key)
{
    const auto found = data.findKey(Exiv2::ExifKey(key));
    return found == data.end() ? std::string() : found->toString();
}

std::string TextOf(const Exiv2::XmpData& data, const char* key)
{
    const auto found = data.findKey(Exiv2::XmpKey(key));
    return found == data.end() ? std::string() : found->toString();
}

// An XMP date, "YYYY-MM-DDTHH:MM:SS" with optional fractions and zone (the zone is not read:
// the clock's time is taken as local, as EXIF's).
std::optional<DateTaken> XmpDate(const std::string& text)
{
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T') {
        return std::nullopt;
    }
    std::string exif = text.substr(0, 19);
    exif[4] = ':';
    exif[7] = ':';
    exif[10] = ' ';
    std::string fraction;
    for (std::size_t at = 20; text.size() > 19 && text[19] == '.' && at < text.size() &&
                              std::isdigit(static_cast<unsigned char>(text[at])) != 0;
         ++at) {
        fraction += text[at];
    }
    return ExifDate(exif, fraction);
}

std::optional<DateTaken> DateOfImage(Exiv2::Image& image)
{
    try {
        image.readMetadata();
    } catch (const Exiv2::AnyError&) {
        // Damaged or cut after its metadata (a file read in part): what was read before the
        // damage still tells the date.
    }
    const Exiv2::ExifData& exif = image.exifData();
    const std::pair<const char*, const char*> exifDates[] = {
        {"Exif.Photo.DateTimeOriginal", "Exif.Photo.SubSecTimeOriginal"},
        {"Exif.Photo.DateTimeDigitized", "Exif.Photo.SubSecTimeDigitized"}};
    for (const auto& [date, subSeconds] : exifDates) {
        if (auto taken = ExifDate(TextOf(exif, date), TextOf(exif, subSeconds))) {
            return taken;
        }
    }
    const Exiv2::XmpData& xmp = image.xmpData();
    for (const char* key : {"Xmp.exif.DateTimeOriginal", "Xmp.photoshop.DateCreated",
                            "Xmp.exif.DateTimeDigitized", "Xmp.xmp.CreateDate"}) {
        if (auto taken = XmpDate(TextOf(xmp, key))) {
            return taken;
        }
    }
    return std::nullopt;
}

// The date of a photo that bytes hold, through the library; a file that the library would read
// as a video gets nothing.
std::optional<DateTaken> DateOfPhoto(std::string_view bytes)
{
    PrepareLibrary();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte*>(bytes.data()), static_cast<long>(bytes.size()));
        // Opening reads nothing yet: a video's reader is dropped before it reads.
        if (image.get() == nullptr || image->mimeType().starts_with("video/")) {
            return std::nullopt;
        }
        return DateOfImage(*image);
    } catch (...) {
        // Exiv2::Error for damaged or cut metadata, std::bad_alloc or std::out_of_range from
        // sizes a hostile file claims: all mean that the file tells no date.
        return std::nullopt;
    }
}

} // namespace

std::optional<DateTaken> ExifDate(std::string_view text, std::string_view subSeconds)
{
    if (text.size() < 19 || text[4] != ':' || text[7] != ':' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 60) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) && !(year == 1969 || year == 1970)) {
        return std::nullopt;
    }
    // Sub-second digits are a decimal fraction: "3" is 0.3 s, "034" 0.034 s; at most nine count.
    std::int64_t nanoseconds = 0;
    std::int64_t scale = 100'000'000;
    for (const char digit : subSeconds) {
        if (std::isdigit(static_cast<unsigned char>(digit)) == 0) {
            break;
        }
        nanoseconds += (digit - '0') * scale;
        scale /= 10;
    }
    return DateTaken{std::int64_t{seconds} * 1'000'000'000 + nanoseconds};
}

std::optional<DateTaken> DateTakenOf(std::string_view bytes)
{
    if (IsMovie(bytes)) {
        const std::optional<std::int64_t> created = MovieCreationTime(bytes);
        return created ? std::optional(DateTaken{*created}) : std::nullopt;
    }
    return DateOfPhoto(bytes);
}

std::optional<DateTaken> DateTakenRead(const ReadAt& readAt)
{
    // The first FirstRead bytes hold the metadata of nearly every photo; the rest up to ReadCap
    // is read only when they tell no date. One buffer a thread, reused from file to file.
    thread_local std::vector<char> bytes;
    std::size_t filled = 0;
    const auto readUpTo = [&](std::size_t size) {
        bytes.resize(size);
        while (filled < size) {
            const std::size_t got = readAt(filled, bytes.data() + filled, size - filled);
            if (got == 0) {
                break;
            }
            filled += got;
        }
        return std::string_view(bytes.data(), filled);
    };
    const std::string_view start = readUpTo(FirstRead);
    if (IsMovie(start)) {
        const std::optional<std::int64_t> created = MovieCreationTime(readAt);
        return created ? std::optional(DateTaken{*created}) : std::nullopt;
    }
    std::optional<DateTaken> taken = DateOfPhoto(start);
    if (!taken && filled == FirstRead) {
        taken = DateOfPhoto(readUpTo(ReadCap));
    }
    return taken;
}
