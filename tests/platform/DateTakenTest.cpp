// The date taken as the library reads it from photos made at test time: which tag wins, the
// sub-seconds, the formats, and damaged, cut and unreadable files, which tell no date.
#include "platform/exiv2/DateTaken.h"

#include "platform/DirectoryHandle.h"

#include <cstdint>
#include <ctime>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "ExifFixtures.h"
#include "MovieFixtures.h"
#include "ScratchDirectory.h"

namespace {

// 2024-06-01 hour:minute:second on the local clock, in nanoseconds since 1970, plus nanoseconds.
std::int64_t Local(int hour, int minute, int second, std::int64_t nanoseconds = 0)
{
    return std::int64_t{LocalTime(hour, minute, second)} * 1'000'000'000 + nanoseconds;
}

std::optional<std::int64_t> TakenOf(const ScratchDirectory& root, const std::string& name)
{
    const DirectoryHandle directory = DirectoryHandle::open(root.path());
    const std::optional<DateTaken> taken = DateTakenAt(directory, name);
    return taken ? std::optional(taken->time) : std::nullopt;
}

struct TagsCase {
    const char* what;
    int type;
    Tags tags;
    std::optional<std::int64_t> taken;
};

TEST(DateTakenTest, TheTagThatWinsInEachFormat)
{
    const std::string original = "Exif.Photo.DateTimeOriginal";
    const std::string digitized = "Exif.Photo.DateTimeDigitized";
    const TagsCase cases[] = {
        {"original", Exiv2::ImageType::jpeg, {{original, "2024:06:01 12:00:03"}}, Local(12, 0, 3)},
        {"sub-seconds as a decimal fraction",
         Exiv2::ImageType::jpeg,
         {{original, "2024:06:01 12:00:03"}, {"Exif.Photo.SubSecTimeOriginal", "25"}},
         Local(12, 0, 3, 250'000'000)},
        {"original before digitized",
         Exiv2::ImageType::jpeg,
         {{digitized, "2024:06:01 08:00:00"}, {original, "2024:06:01 12:00:03"}},
         Local(12, 0, 3)},
        {"digitized alone",
         Exiv2::ImageType::jpeg,
         {{digitized, "2024:06:01 08:00:00"}},
         Local(8, 0, 0)},
        {"an empty original gives way",
         Exiv2::ImageType::jpeg,
         {{original, "0000:00:00 00:00:00"}, {digitized, "2024:06:01 08:00:00"}},
         Local(8, 0, 0)},
        {"XMP's CreateDate",
         Exiv2::ImageType::jpeg,
         {{"Xmp.xmp.CreateDate", "2024-06-01T09:30:00"}},
         Local(9, 30, 0)},
        {"a date that is none", Exiv2::ImageType::jpeg, {{original, "yesterday"}}, std::nullopt},
        {"only other tags", Exiv2::ImageType::jpeg, {{"Exif.Image.Make", "Maker"}}, std::nullopt},
        {"no metadata", Exiv2::ImageType::jpeg, {}, std::nullopt},
        {"PNG", Exiv2::ImageType::png, {{original, "2024:06:01 12:00:03"}}, Local(12, 0, 3)},
        {"TIFF", Exiv2::ImageType::tiff, {{original, "2024:06:01 12:00:03"}}, Local(12, 0, 3)},
        {"WebP", Exiv2::ImageType::webp, {{original, "2024:06:01 12:00:03"}}, Local(12, 0, 3)},
        {"WebP with XMP alone",
         Exiv2::ImageType::webp,
         {{"Xmp.exif.DateTimeOriginal", "2024-06-01T10:15:00.5+02:00"}},
         Local(10, 15, 0, 500'000'000)},
    };
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    int made = 0;
    for (const TagsCase& each : cases) {
        const std::string name = "photo" + std::to_string(made++);
        WriteImage(root / name, each.type, each.tags);
        EXPECT_EQ(TakenOf(root, name), each.taken) << each.what;
    }
}

// A movie: its file type box with brand, media data of mediaSize bytes, and the movie header box
// created at `created` seconds since 1904.
std::string Movie(const char* brand, std::uint32_t created, std::size_t mediaSize = 0)
{
    return FileType(brand) + Box("mdat", std::string(mediaSize, 'm')) +
           Box("moov", MovieHeaderV0(created));
}

// The creation time of a QuickTime or MP4 movie's header, also where it follows media data
// beyond what is read of a photo; a hostile first box costs nothing.
TEST(DateTakenTest, AMovieTellsItsCreationTime)
{
    const DateTaken Taken{CreatedSince1970};
    EXPECT_EQ(DateTakenOf(Movie("qt  ", Created)), Taken);
    EXPECT_EQ(DateTakenOf(Movie("isom", Created)), Taken);
    EXPECT_EQ(DateTakenOf(Movie("qt  ", 0)), std::nullopt);
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    root.writeFile("long.mp4", Movie("mp42", Created, 2 * ReadCap));
    EXPECT_EQ(TakenOf(root, "long.mp4"), CreatedSince1970);
    // A first box of 0xFFFFFFF0 bytes in an 80-byte movie.
    std::string hostile = std::string("\xFF\xFF\xFF\xF0"
                                      "ftypqt  \0\0\x02\0qt  ",
                                      20);
    hostile.resize(80, '\0');
    root.writeFile("hostile.mov", hostile);
    EXPECT_EQ(TakenOf(root, "hostile.mov"), std::nullopt);
}

TEST(DateTakenTest, ExifDatesAsTexts)
{
    struct Case {
        const char* text;
        const char* subSeconds;
        std::optional<std::int64_t> taken;
    };
    const Case cases[] = {
        {"2024:06:01 12:00:03", "", Local(12, 0, 3)},
        {"2024:06:01 12:00:03", "034", Local(12, 0, 3, 34'000'000)},
        {"2024:06:01 12:00:03", "1234567891", Local(12, 0, 3, 123'456'789)},
        {"2024:06:01 12:00:03", " 5", Local(12, 0, 3)},
        {"    :  :     :  :  ", "", std::nullopt},
        {"2024:13:01 12:00:03", "", std::nullopt},
        {"2024:06:01 24:00:03", "", std::nullopt},
        {"2024-06-01 12:00:03", "", std::nullopt},
        {"2024:06:01", "", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& each : cases) {
        const std::optional<DateTaken> taken = ExifDate(each.text, each.subSeconds);
        EXPECT_EQ(taken ? std::optional(taken->time) : std::nullopt, each.taken) << each.text;
    }
}

// Every cut of a photo, and a few thousand with bytes changed at random (a fixed seed), read
// without a crash or a hang; the whole photo still tells its date.
TEST(DateTakenTest, DamagedAndCutFilesTellNoDateAndNeverFail)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    WriteImage(root / "photo.jpg", Exiv2::ImageType::jpeg,
               {{"Exif.Photo.DateTimeOriginal", "2024:06:01 12:00:03"},
                {"Exif.Image.Make", "Maker"},
                {"Exif.Image.Model", "Model"}});
    const std::string photo = ReadWholeFile(root / "photo.jpg");
    ASSERT_EQ(DateTakenOf(photo)->time, Local(12, 0, 3));
    for (std::size_t size = 0; size < photo.size(); ++size) {
        DateTakenOf(std::string_view(photo).substr(0, size));
    }
    std::mt19937 random(20241214);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = photo;
        for (int change = 0; change < 4; ++change) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        DateTakenOf(damaged);
    }
    EXPECT_EQ(DateTakenOf("not a photo at all"), std::nullopt);
}

#ifdef _WIN32
// A photo with a date that this object holds open without sharing, as another program may: it
// cannot be opened for reading meanwhile. (Windows has no FIFO.)
class UnreadableFile {
public:
    UnreadableFile(const ScratchDirectory& root, const std::string& name)
    {
        WriteImage(root / name, Exiv2::ImageType::jpeg,
                   {{"Exif.Photo.DateTimeOriginal", "2024:06:01 12:00:03"}});
        held_ = CreateFileW(LongTestPath(root / name).c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    ~UnreadableFile()
    {
        if (made()) {
            CloseHandle(held_);
        }
    }
    bool made() const { return held_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE held_ = INVALID_HANDLE_VALUE;
};
#else
// A FIFO in a file's place: it opens at once and reads nothing.
class UnreadableFile {
public:
    UnreadableFile(const ScratchDirectory& root, const std::string& name)
        : made_(::mkfifo((root / name).c_str(), 0644) == 0)
    {
    }
    bool made() const { return made_; }

private:
    bool made_;
};
#endif

TEST(DateTakenTest, AFileThatCannotBeReadTellsNoDate)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    const UnreadableFile unreadable(root, "unreadable");
    ASSERT_TRUE(unreadable.made());
    root.makeDirectory("folder");
    EXPECT_EQ(TakenOf(root, "unreadable"), std::nullopt);
    EXPECT_EQ(TakenOf(root, "folder"), std::nullopt);
    EXPECT_EQ(TakenOf(root, "gone.jpg"), std::nullopt);
}

TEST(DateTakenTest, AReadingOnItsThreadGivesEveryFilesDate)
{
    ScratchDirectory root;
    ASSERT_TRUE(root.isValid());
    WriteImage(root / "a.jpg", Exiv2::ImageType::jpeg,
               {{"Exif.Photo.DateTimeOriginal", "2024:06:01 12:00:03"}});
    root.writeFile("b.txt", "no photo");
    WriteImage(root / "c.png", Exiv2::ImageType::png,
               {{"Exif.Photo.DateTimeOriginal", "2024:06:01 11:00:00"}});
    // "夏 été.jpg": on Windows a name that reaches the system in the ANSI code page loses its 夏.
    const std::string summer = "\xE5\xA4\x8F \xC3\xA9t\xC3\xA9.jpg";
    WriteImage(root / summer, Exiv2::ImageType::jpeg,
               {{"Exif.Photo.DateTimeOriginal", "2024:06:01 10:00:00"}});
    const DirectoryHandle directory = DirectoryHandle::open(root.path());
    DatesTakenReading reading(directory, NameList{"a.jpg", "b.txt", "c.png", "gone", summer});
    EXPECT_EQ(reading.take(),
              (DatesTakenReading::Dates{Local(12, 0, 3), std::nullopt, Local(11, 0, 0),
                                        std::nullopt, Local(10, 0, 0)}));
    EXPECT_TRUE(reading.finished());
    EXPECT_EQ(reading.filesRead(), 5U);
}

} // namespace

// One name's reading held on a latch that the test opens at its end: the reading's end returns
// meanwhile, nothing after that name is read, and the thread lets its reader go once it is free.
TEST(DateTakenTest, AnAbandonedReadingNeverWaitsForItsThread)
{
    std::promise<void> entered;
    std::promise<void> latch;
    const std::shared_future<void> opened = latch.get_future().share();
    std::promise<void> released;
    auto namesRead = std::make_shared<std::vector<std::string>>();
    {
        // The reader's copies hold onRelease: the last of them to go tells the test.
        const auto onRelease =
            std::shared_ptr<void>(nullptr, [&released](void*) { released.set_value(); });
        DatesTakenReading reading(
            NameList{"stalled.mov", "next.jpg"},
            [&entered, opened, onRelease, namesRead](const std::string& name) {
                namesRead->push_back(name);
                entered.set_value();
                opened.wait();
                return std::optional(DateTaken{1});
            });
        entered.get_future().wait();
    }
    latch.set_value();
    released.get_future().wait();
    EXPECT_EQ(*namesRead, std::vector<std::string>{"stalled.mov"});
}
