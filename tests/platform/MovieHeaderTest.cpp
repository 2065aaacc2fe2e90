// The movie header's parser over movies of the box format, well made and hostile: every row
// returns at once with a date or none.
#include "platform/movie/MovieHeader.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

#include "../engine/RowName.h"
#include "MovieFixtures.h"

namespace {

// Builds small movies in memory from nested boxes and checks three things: which creation time is
// read from them, how many reads that takes, and which files count as movies at all. Two suites
// are table-driven, one row per file, comparing the result with the row's expectation. The cost
// test between them hands the parser a reading callback instead of a string, so it can pose as a
// file far too large to build. A well-formed moov constant serves both tables, so a row that
// expects no date differs from a good movie only in what surrounds or damages that box.
std::string Padded(std::string bytes, std::size_t size)
{
    // Zero bytes fill the rest, so a box can claim far more than the file holds: a first box of
    // size 0x08000014 says 134,217,748 bytes in a file of 80. A string already longer than size
    // would be cut.
    bytes.resize(size, '\0');
    return bytes;
}

// With a depth of 1 this is an ordinary movie with its header directly in moov. Deeper, the
// outermost moov holds only another moov, and the row with 1000 levels expects no date: the header
// counts only as a direct child of the top-level moov.
std::string Nested(int depth)
{
    std::string inner = MovieHeaderV0(Created);
    for (int level = 0; level < depth; ++level) {
        // Wraps from the inside out, so the header stays innermost; the file type is put in front
        // only after the last level.
        inner = Box("moov", inner);
    }
    return FileType("qt  ") + inner;
}

// An empty created means the parser must report no date, which is a result to check like any other
// and not a row left out.
struct MovieRow {
    std::string name;
    std::string bytes;
    std::optional<std::int64_t> created;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
    // instead of a dump of the object's bytes.
    friend void PrintTo(const MovieRow& row, std::ostream* os) { *os << row.name; }
};

class MovieHeaderTest : public testing::TestWithParam<MovieRow> {};

TEST_P(MovieHeaderTest, TellsTheCreationTimeOrNone)
{
    EXPECT_EQ(MovieCreationTime(GetParam().bytes), GetParam().created);
}

const std::string Moov = Box("moov", MovieHeaderV0(Created));

// A box's size counts its own header. Size 1 means that a 64-bit size follows the type, so 16 + 3
// covers that longer header and "abc". Size 0 means the box reaches to the end: good for a last
// moov, but a first ftyp of size 0 swallows the moov behind it. The cut at 8 + 8 + 6 keeps both
// box headers, the version word and two of the time's four bytes.
INSTANTIATE_TEST_SUITE_P(
    Movies, MovieHeaderTest,
    testing::Values(
        MovieRow{"QuickTime", FileType("qt  ") + Moov, CreatedSince1970},
        MovieRow{"Mp4Isom", FileType("isom") + Moov, CreatedSince1970},
        MovieRow{"Mp42HeaderAfterTheMedia",
                 FileType("mp42") + Box("mdat", std::string(5000, 'x')) + Box("free", "") + Moov,
                 CreatedSince1970},
        MovieRow{"QuickTimeWithoutFileType",
                 Box("wide", "") + Box("mdat", "frames") + Moov, CreatedSince1970},
        MovieRow{"HeaderAfterOtherBoxesOfMoov",
                 FileType("qt  ") +
                     Box("moov", Box("prfl", std::string(40, 'p')) + MovieHeaderV0(Created)),
                 CreatedSince1970},
        MovieRow{"Version1", FileType("qt  ") + Box("moov", MovieHeaderV1(Created)),
                 CreatedSince1970},
        MovieRow{"Version1After2262",
                 FileType("qt  ") + Box("moov", MovieHeaderV1(0xFFFFFFFFFFFFFFFFULL)),
                 std::nullopt},
        MovieRow{"SixtyFourBitSize",
                 FileType("isom") + Word(1) + "mdat" + Quad(16 + 3) + "abc" + Moov,
                 CreatedSince1970},
        MovieRow{"LastBoxOfSizeZero",
                 FileType("qt  ") + Word(0) + "moov" + MovieHeaderV0(Created), CreatedSince1970},
        MovieRow{"NoTimeWritten", FileType("qt  ") + Box("moov", MovieHeaderV0(0)),
                 std::nullopt},
        MovieRow{"TimeBefore1970", FileType("qt  ") + Box("moov", MovieHeaderV0(1000)),
                 std::nullopt},
        MovieRow{"EightyBytesFirstBoxOf0x08000014",
                 Padded(Word(0x08000014) + "ftypqt  " + Word(0x200) + "qt  ", 80), std::nullopt},
        MovieRow{"EightyBytesFirstBoxOf0xFFFFFFF0",
                 Padded(Word(0xFFFFFFF0) + "ftypqt  " + Word(0x200) + "qt  ", 80), std::nullopt},
        MovieRow{"FirstBoxOfSizeZero", Padded(Word(0) + "ftypqt  ", 80) + Moov, std::nullopt},
        MovieRow{"BoxSmallerThanItsHeader", FileType("qt  ") + Word(4) + "free" + Moov,
                 std::nullopt},
        MovieRow{"SixtyFourBitSizeSmallerThanItsHeader",
                 FileType("qt  ") + Word(1) + "free" + Quad(15) + Moov, std::nullopt},
        MovieRow{"SixtyFourBitSizeOfTheLargest",
                 FileType("qt  ") + Word(1) + "free" + Quad(~0ULL) + Moov, std::nullopt},
        MovieRow{"SizePastTheEnd", FileType("qt  ") + Word(0xFFFFFF00) + "mdat" + Moov,
                 std::nullopt},
        MovieRow{"SixtyFourBitHeaderPastTheEndOfMoov",
                 FileType("qt  ") + Word(16) + "moov" + Word(1) + "mvhd" + Quad(16 + 20) +
                     Word(0) + Word(Created) + Word(Created) + Word(600) + Word(0),
                 std::nullopt},
        MovieRow{"CutInAHeader", FileType("qt  ") + Moov.substr(0, 5), std::nullopt},
        MovieRow{"CutBeforeTheTime", FileType("qt  ") + Moov.substr(0, 8 + 8 + 6), std::nullopt},
        MovieRow{"HeaderTooShort", FileType("qt  ") + Box("moov", Box("mvhd", Word(0))),
                 std::nullopt},
        MovieRow{"Version1TooShortForItsTime",
                 FileType("qt  ") + Box("moov", Box("mvhd", Word(0x01000000) + Word(7))),
                 std::nullopt},
        MovieRow{"UnknownVersion",
                 FileType("qt  ") +
                     Box("moov", Box("mvhd", Word(0x02000000) + Quad(Created) + HeaderTail)),
                 std::nullopt},
        MovieRow{"HeaderOutsideMoov", FileType("qt  ") + MovieHeaderV0(Created), std::nullopt},
        MovieRow{"HeaderBehindASizeZeroChild",
                 FileType("qt  ") + Box("moov", Word(0) + "trak" + MovieHeaderV0(Created)),
                 std::nullopt},
        MovieRow{"DeepNesting", Nested(1000), std::nullopt},
        MovieRow{"MoreBoxesThanLookedAt",
                 [] {
                     // The moov at the end is well formed; only the number of boxes before it, ten
                     // times the limit, keeps its date from being found.
                     std::string many = FileType("qt  ");
                     for (int box = 0; box < 10 * MaxBoxes; ++box) {
                         many += Box("free", "");
                     }
                     return many + Moov;
                 }(),
                 std::nullopt},
        MovieRow{"Empty", "", std::nullopt}),
    RowName());

// An endless file of boxes, whose moov is the last top-level box looked at and reaches to the
// end: it costs a bounded number of reads of a header's size, whatever the boxes' sizes.
TEST(MovieHeaderCostTest, AnEndlessFileOfBoxesCostsAFewReads)
{
    // field is the 32-bit size written in the header, box the distance to the next one. They
    // differ only in the last case, where field is 1 and the 64-bit size of 2^40 applies.
    struct Sizes {
        std::uint32_t field;
        std::uint64_t box;
    };
    for (const Sizes sizes : {Sizes{8, 8}, Sizes{0x7FFFFFF8, 0x7FFFFFF8}, Sizes{1, 1ULL << 40}}) {
        // Boxes start at 0, box, 2 * box and so on, so the last one within the limit starts here.
        // Were the limit 3 and the size 8, moov would sit at 16, after free boxes at 0 and 8.
        const std::uint64_t movieAt = (MaxBoxes - 1) * sizes.box;
        int reads = 0;
        std::size_t bytes = 0;
        const std::optional<std::int64_t> created =
            MovieCreationTime([&](std::uint64_t offset, char* into, std::size_t wanted) {
                ++reads;
                // Counts what was asked for, not what was delivered, so an oversized request shows
                // up even where the answer is short.
                bytes += wanted;
                // Offsets inside moov are answered with free boxes too, so the search there finds
                // no end and no movie header.
                const std::string header = offset == movieAt
                                               ? Word(0) + "moov"
                                               : Word(sizes.field) + "free" + Quad(sizes.box);
                // The moov header is 8 bytes long, so a request for 16 at that offset gets a short
                // answer.
                const std::size_t got = std::min(wanted, header.size());
                header.copy(into, got);
                return got;
            });
        EXPECT_EQ(created, std::nullopt) << sizes.field;
        // The limit is spent twice: once on the top-level boxes, moov being the last, and once
        // more on the children of moov. The count is exact, so stopping early fails as well.
        EXPECT_EQ(reads, 2 * MaxBoxes) << sizes.field;
        // 16 bytes is the longest box header: size, type and 64-bit size.
        EXPECT_LE(bytes, 2U * MaxBoxes * 16) << sizes.field;
    }
}

struct KindRow {
    std::string name;
    std::string start;
    bool movie;

    friend void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }
};

class MovieKindTest : public testing::TestWithParam<KindRow> {};

TEST_P(MovieKindTest, MoviesAreToldFromPicturesOfTheSameFormat)
{
    EXPECT_EQ(IsMovie(GetParam().start), GetParam().movie);
}

// Movies and pictures such as HEIC, AVIF and CR3 all open with a file type box, so there the brand
// decides. A file without one still counts as a movie when moov or mdat comes first.
INSTANTIATE_TEST_SUITE_P(Kinds, MovieKindTest,
                         testing::Values(KindRow{"QuickTime", FileType("qt  "), true},
                                         KindRow{"Isom", FileType("isom"), true},
                                         KindRow{"Mp42", FileType("mp42"), true},
                                         KindRow{"Phone3gp", FileType("3gp4"), true},
                                         KindRow{"MoovFirst", Moov, true},
                                         KindRow{"MdatFirst", Box("mdat", ""), true},
                                         KindRow{"Heic", FileType("heic"), false},
                                         KindRow{"Mif1", FileType("mif1"), false},
                                         KindRow{"Avif", FileType("avif"), false},
                                         KindRow{"Cr3", FileType("crx "), false},
                                         KindRow{"Jpeg",
                                                 "\xFF\xD8\xFF\xE1\0\x10"
                                                 "Exif\0\0",
                                                 false},
                                         KindRow{"TooShort",
                                                 "\0\0\0\x08"
                                                 "fty",
                                                 false}),
                         RowName());

} // namespace
