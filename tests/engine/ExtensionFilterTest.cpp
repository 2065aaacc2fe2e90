/*
 * Checks that an extension is accepted or refused by comparing its exact bytes with a list, and
 * that a filter's caption states what it accepts. Two tables feed parameterized tests, where a row
 * pairs a filter with the outcome expected of it. A last test copies, assigns and moves one
 * filter, destroys the source, and puts the same eligibility questions to the three that remain.
 */
#include "engine/ExtensionFilter.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RowName.h"

namespace {

// Ends in a space because the extensions follow it directly; a chosen list with no entries leaves
// exactly this text, space included.
const std::string LeadIn = "Rename if the file has one of these extensions: ";

struct EligibleRow {
    const char* name;
    ExtensionFilter filter;
    std::string extension;
    bool eligible;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of a
    // dump of its bytes.
    friend void PrintTo(const EligibleRow& row, std::ostream* os) { *os << row.name; }
};

class IsEligibleTest : public testing::TestWithParam<EligibleRow> {};

TEST_P(IsEligibleTest, Decides)
{
    EXPECT_EQ(IsEligible(GetParam().filter, GetParam().extension), GetParam().eligible);
}

// The order matters: a caption row below expects "jpg gif", as listed here and not sorted.
const ExtensionFilter JpgGif = ExtensionFilter::chosenList({"jpg", "gif"});

// A default filter refuses even the empty extension, while a list takes it only when "" is one of
// its entries. "jp" and "jpeg" against "jpg" rule out a match by prefix in either direction. The
// single bytes \xE9 and \xC9 are not valid UTF-8 and are the two cases of one letter in Latin-1,
// so those rows fail if bytes are decoded or folded.
INSTANTIATE_TEST_SUITE_P(
    Filters, IsEligibleTest,
    testing::Values(
        EligibleRow{"NoneChosenRefuses", ExtensionFilter(), "jpg", false},
        EligibleRow{"NoneChosenRefusesEmpty", ExtensionFilter(), "", false},
        EligibleRow{"AllFilesTakesAny", ExtensionFilter::allFiles(), "JPG", true},
        EligibleRow{"AllFilesTakesEmpty", ExtensionFilter::allFiles(), "", true},
        EligibleRow{"ChosenFirst", JpgGif, "jpg", true},
        EligibleRow{"ChosenSecond", JpgGif, "gif", true},
        EligibleRow{"OtherCaseRefused", JpgGif, "JPG", false},
        EligibleRow{"LongerRefused", JpgGif, "jpeg", false},
        EligibleRow{"PartRefused", JpgGif, "jp", false},
        EligibleRow{"EmptyRefused", JpgGif, "", false},
        // the caption holds "extensions", "the" and "e", yet only the list decides
        EligibleRow{"CaptionWordRefused", JpgGif, "e", false},
        EligibleRow{"CaptionWordWhenChosen", ExtensionFilter::chosenList({"e", "the"}), "e", true},
        EligibleRow{"EmptyEntryTakesEmpty", ExtensionFilter::chosenList({"jpg", ""}), "", true},
        EligibleRow{"WholeNameExtension", ExtensionFilter::chosenList({"README"}), "README", true},
        EligibleRow{"NonUtf8ExactBytes", ExtensionFilter::chosenList({"\xE9"}), "\xE9", true},
        EligibleRow{"NonUtf8OtherCaseRefused", ExtensionFilter::chosenList({"\xE9"}), "\xC9",
                    false},
        EligibleRow{"EmptyChoiceRefuses", ExtensionFilter::chosenList({}), "", false}),
    RowName());

struct CaptionRow {
    const char* name;
    ExtensionFilter filter;
    std::string caption;
    friend void PrintTo(const CaptionRow& row, std::ostream* os) { *os << row.name; }
};

class FilterCaptionTest : public testing::TestWithParam<CaptionRow> {};

TEST_P(FilterCaptionTest, StatesTheFilter)
{
    EXPECT_EQ(FilterCaption(GetParam().filter).English(), GetParam().caption);
}

// A filter with nothing chosen and a list chosen empty both refuse "", yet their captions differ:
// the first invites a choice, the second shows the bare lead-in.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterCaptionTest,
    testing::Values(
        CaptionRow{"NoneChosen", ExtensionFilter(), "Click to choose affected extensions"},
        CaptionRow{"AllFiles", ExtensionFilter::allFiles(), "Rename all files"},
        CaptionRow{"OneExtension", ExtensionFilter::chosenList({"txt"}), LeadIn + "txt"},
        CaptionRow{"ListOrderSingleSpaces", JpgGif, LeadIn + "jpg gif"},
        CaptionRow{"EmptyChoiceLeadInOnly", ExtensionFilter::chosenList({}), LeadIn}),
    RowName());

// an index that pointed into the original's storage would dangle after these
TEST(ExtensionFilterValue, IndexSurvivesCopyAndMove)
{
    // Held on the heap so that reset() below really ends the original's life. The long entry is
    // past the usual small-string buffer, so its characters have storage of their own, while "gif"
    // normally lies inside the string object; both layouts are covered.
    auto source = std::make_unique<ExtensionFilter>(
        ExtensionFilter::chosenList({"a-long-extension-beyond-small-strings", "gif"}));
    ExtensionFilter copied = *source;
    // Starts as another kind, so the assignment has to replace the kind as well as the list.
    ExtensionFilter assigned = ExtensionFilter::allFiles();
    assigned = *source;
    // Comes after both copies, since a moved-from filter can no longer be counted on to hold the
    // list.
    ExtensionFilter moved = std::move(*source);
    source.reset();

    for (const ExtensionFilter* filter : {&copied, &assigned, &moved}) {
        EXPECT_EQ(filter->kind(), ExtensionFilter::ChosenList);
        EXPECT_TRUE(IsEligible(*filter, "a-long-extension-beyond-small-strings"));
        EXPECT_TRUE(IsEligible(*filter, "gif"));
        EXPECT_FALSE(IsEligible(*filter, "jpg"));
    }
    EXPECT_EQ(moved.extensions(),
              (std::vector<std::string>{"a-long-extension-beyond-small-strings", "gif"}));
}

} // namespace
