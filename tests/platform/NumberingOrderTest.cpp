// The orders of the numbering apart from the window: digits by value in the listing's collation,
// the order of dates with its ties and missing dates, and an order set by hand kept through a
// new listing.
#include "platform/qt/NumberingOrder.h"

#include "platform/qt/Collation.h"

#include <QDateTime>
#include <QScopeGuard>

#include <cstdint>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

Names Listed(const NameList& names)
{
    return Names(names.begin(), names.end());
}

struct DigitsCase {
    Names names;
    Names asCharacters;
    Names byValue;
};

TEST(NumberingOrderTest, DigitsCompareByValueOnlyWhenAsked)
{
    const DigitsCase cases[] = {
        {{"page10", "page2", "page1"}, {"page1", "page10", "page2"}, {"page1", "page2", "page10"}},
        {{"IMG_10.jpg", "img_9.jpg", "IMG_100.jpg"},
         {"IMG_10.jpg", "IMG_100.jpg", "img_9.jpg"},
         {"img_9.jpg", "IMG_10.jpg", "IMG_100.jpg"}},
        // Runs of digits anywhere in the name; letters between them as before.
        {{"s2e10", "s10e1", "s2e9"}, {"s10e1", "s2e10", "s2e9"}, {"s2e9", "s2e10", "s10e1"}},
        // Equal values: the names' bytes decide, as for names equal but for case.
        {{"a01", "a1", "a001"}, {"a001", "a01", "a1"}, {"a001", "a01", "a1"}},
        // A name that is not UTF-8 keeps its bytes.
        {{"x\xff"
          "2",
          "x\xff"
          "10"},
         {"x\xff"
          "10",
          "x\xff"
          "2"},
         {"x\xff"
          "2",
          "x\xff"
          "10"}},
    };
    for (const DigitsCase& each : cases) {
        for (const auto& [digits, expected] : {std::pair{Digits::AsCharacters, each.asCharacters},
                                               std::pair{Digits::ByValue, each.byValue}}) {
            NameList::Builder names;
            for (const std::string& name : each.names) {
                names.push_back(name);
            }
            std::vector<std::uint64_t> none;
            EXPECT_EQ(Listed(SortedByCollation(std::move(names), "en_US", none, digits)), expected)
                << each.names.front();
        }
    }
}

struct DatesCase {
    const char* what;
    std::vector<std::optional<FileTime>> dates;
    bool reverse;
    std::vector<std::uint32_t> order;
};

TEST(NumberingOrderTest, DatesInOrderTiesAndFilesWithoutOneAfterTheirListing)
{
    const DatesCase cases[] = {
        {"earlier first", {30, 10, 20}, false, {1, 2, 0}},
        {"ties in the listing's order", {20, 10, 20, 10}, false, {1, 3, 0, 2}},
        {"no date last, in the listing's order",
         {std::nullopt, 5, std::nullopt, 1},
         false,
         {3, 1, 0, 2}},
        // equal dates were reversed too, against the guide's word
        {"reverse keeps ties in the listing's order",
         {20, 10, 20, std::nullopt, 10},
         true,
         {3, 0, 2, 1, 4}},
        {"reverse, no date first in the listing's order",
         {std::nullopt, 5, std::nullopt},
         true,
         {0, 2, 1}},
        {"nanoseconds count", {1'000'000'001, 1'000'000'000}, false, {1, 0}},
        {"nothing", {}, false, {}},
    };
    for (const DatesCase& each : cases) {
        EXPECT_EQ(DateOrder(each.dates, each.reverse), each.order) << each.what;
    }
}

TEST(NumberingOrderTest, AnOrderByHandKeepsItsPlacesAndNewNamesFollow)
{
    struct Case {
        Names previous;
        Names listing;
        Names expected;
    };
    const Case cases[] = {
        {{"c", "a", "b"}, {"a", "b", "c"}, {"c", "a", "b"}},
        {{"c", "a", "b"}, {"0", "a", "c", "d"}, {"c", "a", "0", "d"}},
        {{}, {"a", "b"}, {"a", "b"}},
        {{"c", "a"}, {}, {}},
    };
    for (const Case& each : cases) {
        const NameList listing(each.listing);
        const NameList kept = KeepingOrder(NameList(each.previous), listing);
        EXPECT_EQ(Listed(kept), each.expected);
        // The listing's own names, each at its place there, where its identity is.
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].data(), listing[kept.storedIndex(i)].data());
        }
    }
}

} // namespace

namespace {

// An order of a list shares its names' bytes, and an order of that order is one of the names as
// stored; each name tells its place in the list as stored, where the listing's identities are.
TEST(NumberingOrderTest, AListInAnotherOrderSharesItsNames)
{
    const NameList names{"a", "bb", "c\xff"};
    const NameList turned = names.inOrder({2, 0, 1});
    EXPECT_EQ(Listed(turned), (Names{"c\xff", "a", "bb"}));
    EXPECT_EQ(turned[1].data(), names[0].data());
    EXPECT_EQ(turned.byteCount(), names.byteCount());
    const NameList back = turned.inOrder({1, 2, 0});
    EXPECT_EQ(back, names);
    EXPECT_EQ(back[2].data(), names[2].data());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names.storedIndex(i), i);
        EXPECT_EQ(names[turned.storedIndex(i)], turned[i]);
        EXPECT_EQ(back.storedIndex(i), i);
    }
    NameList moved = names;
    moved = names.inOrder({1, 0, 2});
    const NameList taken = std::move(moved);
    EXPECT_EQ(Listed(taken), (Names{"bb", "a", "c\xff"}));
    EXPECT_TRUE(moved.empty());
}

} // namespace

// The local clock of a time, against Qt's own conversion of each: across centuries, days before
// 1970, the last nanosecond before midnight, and every hour of a year with its changes of offset.
TEST(NumberingOrderTest, LocalDateIsTheClockOfTheSystem)
{
#ifndef _WIN32
    // A zone with changes of offset, whatever the machine's own.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const auto restore = qScopeGuard([&zone] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
#endif
    std::vector<FileTime> times = {0,
                                   -1,
                                   951'782'400'000'000'000 - 1, // before 2000-02-29 UTC
                                   -2'208'988'800'000'000'000,  // 1900-01-01 UTC
                                   4'102'444'800'000'000'000,   // 2100-01-01 UTC
                                   1'714'521'599'999'999'999};
    for (std::int64_t hour = 0; hour < 366 * 24; ++hour) {
        times.push_back((1'704'067'200 + hour * 3600 + 1799) * 1'000'000'000LL);
    }
    for (const FileTime time : times) {
        const std::int64_t seconds =
            time >= 0 ? time / 1'000'000'000 : -((-time - 1) / 1'000'000'000) - 1;
        const QDateTime expected = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
        const LocalDate date = LocalDateOf(time);
        EXPECT_EQ(QDateTime(QDate(date.year, date.month, date.day),
                            QTime(date.hour, date.minute, date.second)),
                  expected)
            << time;
    }
}
