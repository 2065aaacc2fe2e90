/*
 * Checks how a message pattern becomes English text: arguments fill %1, %2 and so on in the order
 * they were added, and a count fills %n. Rows hold finished UserText values, so the test body just
 * asks for the English form. Messages can also be nested as arguments or joined around a literal
 * string.
 */
#include "engine/UserText.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "RowName.h"

namespace {

struct EnglishRow {
    const char* name;
    UserText text;
    std::string english;
};

void PrintTo(const EnglishRow& row, std::ostream* out)
{
    *out << row.name;
}

// Builds a message whose single argument is a file name; the quotation marks belong to the
// pattern, not to the name.
UserText NamedFile(std::string name)
{
    return UserText(TextPattern{"Test", "\"%1\" is in the way"}).Name(std::move(name));
}

// The singular pattern is used for exactly 1, so a count of 0 reads "0 files moved."
UserText Files(std::size_t count)
{
    return UserText::Counted(TextPattern{"Test", "%n files moved."}, "%n file moved.", count);
}

class UserTextEnglish : public testing::TestWithParam<EnglishRow> {};

TEST_P(UserTextEnglish, FillsThePatternInOnePass)
{
    EXPECT_EQ(GetParam().text.English(), GetParam().english);
}

// Joined and Verbatim take their strings literally, so the "%1" in them reaches the output.
INSTANTIATE_TEST_SUITE_P(
    Texts, UserTextEnglish,
    testing::Values(
        EnglishRow{"Plain", NamedFile("a.jpg"), "\"a.jpg\" is in the way"},
        // What fills a placeholder is never read as one.
        EnglishRow{"NameHoldingPlaceholders", NamedFile("%2%1%n.jpg"),
                   "\"%2%1%n.jpg\" is in the way"},
        EnglishRow{"NameNotUtf8", NamedFile("\xff\xfe.jpg"), "\"\xff\xfe.jpg\" is in the way"},
        EnglishRow{"TwoArguments",
                   UserText(TextPattern{"Test", "%2 before %1"}).Name("one").Plain("two"),
                   "two before one"},
        // A lone %, and a number without an argument, stay as they are.
        EnglishRow{"LoneMarks", UserText(TextPattern{"Test", "100% of %1, not %3 %"}).Plain("x"),
                   "100% of x, not %3 %"},
        EnglishRow{"Nested", UserText(TextPattern{"Test", "Error: %1."}).Text(NamedFile("b")),
                   "Error: \"b\" is in the way."},
        EnglishRow{"CountOfOne", Files(1), "1 file moved."},
        EnglishRow{"CountOfMany", Files(12), "12 files moved."},
        EnglishRow{"CountOfNone", Files(0), "0 files moved."},
        EnglishRow{"Joined", UserText::Joined(Files(2), "\n%1\n", NamedFile("c")),
                   "2 files moved.\n%1\n\"c\" is in the way"},
        EnglishRow{"Verbatim", UserText::Verbatim("50% off %1"), "50% off %1"},
        EnglishRow{"Empty", UserText(), ""}),
    RowName());

} // namespace
