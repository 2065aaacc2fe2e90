// The listing's order against QCollator's (the user locale, letter case ignored, digits as
// characters, punctuation counted) with byte order among names the collator finds equal: the
// order the reader has always given, on random names of every kind, read from a real directory;
// and the sort itself on one thread and on two. Qt for Windows collates by the system's own
// rules, which order punctuation otherwise than the listing (ICU on every system): there ICU's
// own comparison of two names, set up as the listing describes, stands in for QCollator.
#include "engine/Errors.h"
#include "platform/qt/Collation.h"
#include "platform/qt/DirectoryReader.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>
#ifdef _WIN32
#include <unicode/ucol.h>
#endif

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ScratchDirectory.h"

namespace {

using Names = std::vector<std::string>;

// Pieces of names: letters of both cases, accented letters precomposed and combined, other
// scripts, digits, punctuation and spaces, four-byte characters, and bytes that are no UTF-8.
const std::vector<std::string> Pieces = {
    "a",
    "A",
    "b",
    "B",
    "e",
    "E",
    "o",
    "O",
    "s",
    "S",
    "z",
    "Z",
    "i",
    "I",
    "l",
    "L",
    "0",
    "1",
    "2",
    "9",
    "10",
    " ",
    "_",
    "-",
    ".",
    ",",
    "~",
    "!",
    "(",
    ")",
    "[",
    "+",
    "\xC3\xA9",         // é
    "\xC3\x89",         // É
    "e\xCC\x81",        // e and a combining acute accent
    "\xC3\xA5",         // å
    "\xC3\x85",         // Å
    "\xC3\xBC",         // ü
    "\xC3\x9C",         // Ü
    "\xC3\x9F",         // ß
    "\xC3\xB8",         // ø
    "\xC3\xA6",         // æ
    "\xD0\x96",         // Ж
    "\xD0\xB6",         // ж
    "\xCE\xB1",         // α
    "\xE6\x97\xA5",     // 日
    "\xF0\x9F\x98\x80", // an emoji, outside the basic plane
    "\xFF",
    "\x80",
    "\xC3",
    "\xE2\x82",
    "\xED\xA0\x80",
    "\xC0\xAF",
};

// Where the names go: only a directory of Windows cannot hold two names that differ in letter
// case alone, nor bytes that are no UTF-8.
enum class Kept { InMemory, OnDisk };

bool IsUtf8(const std::string& name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUtf8() ==
           QByteArray::fromStdString(name);
}

// Distinct random names, each also in a case-swapped spelling now and then. None starts with
// a dot, which would hide it.
Names RandomNames(std::size_t count, Kept kept = Kept::InMemory)
{
#ifdef _WIN32
    const bool windowsDisk = kept == Kept::OnDisk;
#else
    const bool windowsDisk = false;
    static_cast<void>(kept);
#endif
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::size_t> piece(0, Pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 8);
    std::set<std::string> names;
    std::set<QString> folded;
    while (names.size() < count) {
        std::string name;
        for (int i = length(random); i > 0; --i) {
            name += Pieces[piece(random)];
        }
        if (windowsDisk) {
            if (name.front() == '.' || !IsUtf8(name) ||
                !folded.insert(QString::fromStdString(name).toCaseFolded()).second) {
                continue;
            }
            names.insert(name);
            continue;
        }
        if (name.front() == '.') {
            name.insert(0, "n");
        }
        names.insert(name);
        if (random() % 4 == 0) {
            std::string swapped = name;
            for (char& c : swapped) {
                if (c >= 'a' && c <= 'z') {
                    c = static_cast<char>(c - 'a' + 'A');
                } else if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c - 'A' + 'a');
                }
            }
            names.insert(swapped);
        }
    }
    return {names.begin(), names.end()};
}

#ifdef _WIN32
// ICU's comparison of two names at a time, set up as the listing describes, for the user locale
// as the reader names it; names it finds equal in the order of their bytes.
Names CollatorOrder(Names names, const QLocale& user)
{
    const QLocale locale = user.language() == QLocale::C ? QLocale(QLocale::English) : user;
    const std::string localeName = locale.bcp47Name().replace('-', '_').toStdString();
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(localeName.c_str(), &status);
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    // Each byte that is no part of UTF-8 stands for one U+FFFD, as Qt decodes it and as the
    // listing reads it (ICU's own UTF-8 comparison would take a cut sequence for one).
    std::vector<std::pair<QString, std::string>> decoded;
    for (std::string& name : names) {
        decoded.emplace_back(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                             std::move(name));
    }
    std::sort(decoded.begin(), decoded.end(), [&](const auto& left, const auto& right) {
        const UCollationResult order =
            ucol_strcoll(collator, reinterpret_cast<const UChar*>(left.first.utf16()),
                         static_cast<int32_t>(left.first.size()),
                         reinterpret_cast<const UChar*>(right.first.utf16()),
                         static_cast<int32_t>(right.first.size()));
        return order != UCOL_EQUAL ? order == UCOL_LESS : left.second < right.second;
    });
    names.clear();
    for (auto& [text, name] : decoded) {
        names.push_back(std::move(name));
    }
    ucol_close(collator);
    return names;
}
#else
// QCollator's order, set up as the reader always was: the C locale stands for English.
Names CollatorOrder(Names names, const QLocale& user)
{
    QCollator collator{user.language() == QLocale::C ? QLocale(QLocale::English) : user};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    std::vector<std::pair<QCollatorSortKey, std::string>> keyed;
    for (std::string& name : names) {
        keyed.emplace_back(
            collator.sortKey(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))),
            std::move(name));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& left, const auto& right) {
        const int byKey = left.first.compare(right.first);
        return byKey != 0 ? byKey < 0 : left.second < right.second;
    });
    Names sorted;
    for (auto& [key, name] : keyed) {
        sorted.push_back(std::move(name));
    }
    return sorted;
}
#endif

struct LocaleRow {
    const char* name;
    QLocale locale;
    friend void PrintTo(const LocaleRow& row, std::ostream* os) { *os << row.name; }
};

class ListingOrderTest : public testing::TestWithParam<LocaleRow> {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

TEST_P(ListingOrderTest, RandomNamesInQCollatorOrder)
{
    ScratchDirectory scratch;
    ASSERT_TRUE(scratch.isValid());
    const Names names = RandomNames(3000, Kept::OnDisk);
    for (const std::string& name : names) {
        scratch.writeFile(name);
    }
    QLocale::setDefault(GetParam().locale);
    DirectoryReader reader;
    reader.OpenDirectory(scratch.path());
    const Names listed(reader.entries().begin(), reader.entries().end());
    ASSERT_EQ(listed.size(), names.size());
    const Names expected = CollatorOrder(names, GetParam().locale);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(listed[i], expected[i]) << "at " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ListingOrderTest,
    testing::Values(LocaleRow{"English", QLocale(QLocale::English, QLocale::UnitedStates)},
                    LocaleRow{"German", QLocale(QLocale::German, QLocale::Germany)},
                    LocaleRow{"Swedish", QLocale(QLocale::Swedish, QLocale::Sweden)},
                    LocaleRow{"CLocale", QLocale::c()}),
    RowName());

struct ThreadsRow {
    const char* name;
    SortThreads threads;
    friend void PrintTo(const ThreadsRow& row, std::ostream* os) { *os << row.name; }
};

class CollationThreadsTest : public testing::TestWithParam<ThreadsRow> {};

// Names shuffled, so that those the same but for case fall within one half and across the two:
// on one thread or two, the order is QCollator's and the companions follow their names.
TEST_P(CollationThreadsTest, QCollatorOrderWithCompanions)
{
    Names names = RandomNames(50'000);
    std::shuffle(names.begin(), names.end(), std::mt19937(20261215));
    NameList::Builder builder;
    for (const std::string& name : names) {
        builder.push_back(name);
    }
    std::vector<std::uint64_t> companions(names.size());
    std::iota(companions.begin(), companions.end(), 0);
    const NameList sorted =
        SortedByCollation(std::move(builder), "en_US", companions, GetParam().threads);
    const Names expected = CollatorOrder(names, QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_EQ(sorted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(sorted[i], expected[i]) << "at " << i;
        ASSERT_EQ(names[companions[i]], expected[i]) << "at " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, CollationThreadsTest,
                         testing::Values(ThreadsRow{"One", SortThreads::One},
                                         ThreadsRow{"Two", SortThreads::Two}),
                         RowName());

struct CollectingRow {
    const char* name;
    bool roomMadeAhead;
    Digits digits;
    friend void PrintTo(const CollectingRow& row, std::ostream* os) { *os << row.name; }
};

class CollatingWhileCollecting : public testing::TestWithParam<CollectingRow> {};

// Keys made on a second thread while the names still come, the builder's buffers moving under it
// or not: the same order and companions as on one thread, with names that differ only in case,
// in bytes that are no UTF-8 or in the composition of an accent (equal keys) within one thread's
// chunks and across the two.
TEST_P(CollatingWhileCollecting, SameOrderAsOneThread)
{
    Names names = RandomNames(200'000);
    std::shuffle(names.begin(), names.end(), std::mt19937(20261216));
    NameList::Builder builder;
    for (const std::string& name : names) {
        builder.push_back(name);
    }
    std::vector<std::uint64_t> expectedCompanions(names.size());
    std::iota(expectedCompanions.begin(), expectedCompanions.end(), 0);
    const NameList expected = SortedByCollation(std::move(builder), "en_US", expectedCompanions,
                                                SortThreads::One, GetParam().digits);

    CollatingBuilder collecting("en_US", GetParam().digits, SortThreads::Two);
    if (GetParam().roomMadeAhead) {
        std::size_t bytes = 0;
        for (const std::string& name : names) {
            bytes += name.size();
        }
        collecting.reserve(names.size(), bytes);
    }
    for (const std::string& name : names) {
        collecting.push_back(name);
    }
    std::vector<std::uint64_t> companions(names.size());
    std::iota(companions.begin(), companions.end(), 0);
    const NameList sorted = collecting.sorted(companions);
    ASSERT_EQ(sorted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(sorted[i], expected[i]) << "at " << i;
        ASSERT_EQ(companions[i], expectedCompanions[i]) << "at " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CollatingWhileCollecting,
                         testing::Values(CollectingRow{"BuffersMoving", false,
                                                       Digits::AsCharacters},
                                         CollectingRow{"RoomMadeAhead", true, Digits::AsCharacters},
                                         CollectingRow{"DigitsByValue", false, Digits::ByValue}),
                         RowName());

struct FailureRow {
    const char* name;
    std::size_t namesRead;
    friend void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }
};

class CollatingReadingFails : public testing::TestWithParam<FailureRow> {};

// A reading that fails while the second thread waits for names, or is busy with them, ends that
// thread: the failure reaches the caller instead of a wait for names that never come.
TEST_P(CollatingReadingFails, FailureReachesTheCaller)
{
    const Names names = RandomNames(GetParam().namesRead);
    const auto readAndFail = [&] {
        CollatingBuilder collecting("en_US", Digits::AsCharacters, SortThreads::Two);
        for (const std::string& name : names) {
            collecting.push_back(name);
        }
        throw EInOutError(ErrorCode::FileNotFound);
    };
    EXPECT_THROW(readAndFail(), EInOutError);
}

INSTANTIATE_TEST_SUITE_P(Rows, CollatingReadingFails,
                         testing::Values(FailureRow{"BeforeTheFirstChunk", 100},
                                         FailureRow{"AfterManyChunks", 100'000}),
                         RowName());

} // namespace
