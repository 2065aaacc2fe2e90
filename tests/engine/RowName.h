#pragma once

#include <gtest/gtest.h>
#include <string>

// Names each row of a parameterised suite after its `name` member. A row may also print as its
// name through a PrintTo friend, so that test listings show no raw bytes.
struct RowName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
