/*
 * Checks that an EInOutError built from a bare number gives that number back and derives its
 * message from it. The table pairs codes with the exact text expected, and the one parameterized
 * test runs once for each row.
 */
#include "engine/Errors.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "RowName.h"

namespace {

struct InOutRow {
    const char* name;
    int code;
    std::string message;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // bytes.
    friend void PrintTo(const InOutRow& row, std::ostream* os) { *os << row.name; }
};

class InOutErrorTest : public testing::TestWithParam<InOutRow> {};

TEST_P(InOutErrorTest, CarriesCodeAndMessage)
{
    const EInOutError error(GetParam().code);
    EXPECT_EQ(error.code(), GetParam().code);
    EXPECT_EQ(std::string(error.what()), GetParam().message);
}

// The last three rows pin the fallback: 183, 123 and -1 give "I/O error " and the number, sign
// included.
INSTANTIATE_TEST_SUITE_P(
    Codes, InOutErrorTest,
    testing::Values(
        InOutRow{"FileNotFound", ErrorCode::FileNotFound, "File not found"},
        InOutRow{"PathNotFound", ErrorCode::PathNotFound, "Invalid filename"},
        InOutRow{"TooManyOpenFiles", ErrorCode::TooManyOpenFiles, "Too many open files"},
        InOutRow{"AccessDenied", ErrorCode::AccessDenied, "File access denied"},
        InOutRow{"ReadBeyondEnd", ErrorCode::ReadBeyondEnd, "Read beyond end of file"},
        InOutRow{"DiskFull", ErrorCode::DiskFull, "Disk full"},
        InOutRow{"InvalidNumericInput", ErrorCode::InvalidNumericInput, "Invalid numeric input"},
        InOutRow{"AlreadyExists", ErrorCode::AlreadyExists, "I/O error 183"},
        InOutRow{"InvalidName", ErrorCode::InvalidName, "I/O error 123"},
        InOutRow{"NegativeCode", -1, "I/O error -1"}),
    RowName());

} // namespace
