// The number at the start of a value, which the library writes into numeric
// fields and the programs read from cells and typed values.

#include "dbf/dbf_table.h"

#include <gtest/gtest.h>

#include <limits>

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"  12.75abc", 12.75}, {"12,5", 12.0},  {"-3.9", -3.9},    {"+7", 7.0},      {"1.5e2", 150.0},
        {".5", 0.5},           {"abc", 0.0},    {"", 0.0},         {"inf", 0.0},     {"nan", 0.0},
        {"0x1A", 0.0},         {"  -", 0.0},    {"\t\r\n 4", 4.0}, {"-.25x", -0.25}, {"1e400", infinity},
        {"-1e400", -infinity}, {"1e-400", 0.0}, {"7.", 7.0},       {"- 3", 0.0},     {"12.50", 12.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dbf::leadingNumber(c.text), c.value);
    }
}
