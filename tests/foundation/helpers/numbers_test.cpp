/*
 * Pins the edge cases of the number helpers with small tables of inputs and expected results.
 */
#include "foundation/helpers/numbers/numbers.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

TEST(Numbers, RoundsAsTheNumberReads) {
    // Halves go away from zero. 2.4999998F is the float just below 2.5 and still gives 3, while
    // 2.49F gives 2.
    for (const auto& [value, expected] : {std::pair(2.5F, 3), {-2.5F, -3}, {2.4999998F, 3}, {2.49F, 2}, {-0.2F, 0}}) {
        EXPECT_EQ(Numbers::ReallyRoundToInt(value), expected) << value;
    }
    // 3e9 is beyond the largest 32-bit int, 2147483647, so it has to throw instead of wrapping.
    EXPECT_THROW(Numbers::ReallyRoundToInt(3e9F), std::overflow_error);
    EXPECT_EQ(Numbers::ToPercentageDisplay(0.256F), "26 %");
}

TEST(Numbers, NiceNumbersKeepTheirLeadingDigits) {
    // Larger numbers keep more digits: 101 keeps two (110), 12345 three (12400) and 123456789 four
    // (1235 followed by zeros).
    for (const auto& [value, expected] :
         {std::pair(-5, 0), {99, 99}, {101, 110}, {1000, 1000}, {1234, 1240}, {12345, 12400}, {123456789, 123500000}}) {
        EXPECT_EQ(LongExtensions::RoundUpToNiceNumber(value), expected) << value;
    }
    EXPECT_EQ(ScientificNotation(-0.05).Exponent, -2);
    EXPECT_DOUBLE_EQ(ScientificNotation::GetMantissa(-0.05), -5);
}

TEST(Numbers, CrossedLimitsAndMedians) {
    // When the limits are crossed the overloads differ: the int one returns 5, the float one 10.
    EXPECT_EQ(Numbers::Clamp(7, 10, 5), 5);
    EXPECT_EQ(Numbers::Clamp(7.0F, 10, 5), 10);
    // An even count averages the middle pair and drops the fraction towards zero: 2.5 gives 2,
    // -1.5 gives -1.
    EXPECT_EQ(Utils::Median(std::vector<std::int64_t>{1, 2, 3, 4}), 2);
    EXPECT_EQ(Utils::Median(std::vector<std::int64_t>{-2, -1}), -1);
    EXPECT_THROW(Utils::Median({}), std::out_of_range);
}

}  // namespace
}  // namespace paxhaven
