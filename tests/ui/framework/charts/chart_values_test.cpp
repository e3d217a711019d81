/*
 * Checks the numbers behind a chart: the rounded range and tick count chosen for its value axis,
 * and the text a value becomes under several formatting types.
 */
#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "ui/framework/charts/graph_utils.h"
#include "ui/framework/charts/value_formatter.h"

namespace paxhaven {
namespace {

using ChartValues = EngineTest;

TEST_F(ChartValues, RoundBoundsHaveATickOnZeroAndEndEvenWithoutData) {
    // Ticks include both ends, so the step is the span over one less than the count: 20,000 / 4 =
    // 5,000, and with more ticks wanted 17,500 / 7 = 2,500. Without data the range is -1 to 1 and
    // the count may pass the most asked for, 9 instead of 8, since 8 even ticks would miss zero.
    const struct {
        std::int64_t lowest, highest;
        int fewestTicks, mostTicks;
        GraphUtils::AxisRange range;
    } cases[] = {
        {-3'500, 12'000, 4, 8, {-5'000, 15'000, 5}},
        {-3'500, 12'000, 8, 12, {-5'000, 12'500, 8}},
        // A finance chart over days without a dollar passes two zeros.
        {0, 0, 5, 8, {-1, 1, 9}},
        {0, 0, 2, 2, {-1, 1, 3}},
    };
    for (const auto& [lowest, highest, fewest, most, range] : cases) {
        const GraphUtils::AxisRange found = GraphUtils::GetGraphYAxisRange(lowest, highest, fewest, most);
        EXPECT_EQ(found, range) << lowest << " " << highest << " " << fewest << "-" << most << ": " << found.Min << " "
                                << found.Max << " " << found.TickCount;
    }
}

TEST_F(ChartValues, LabelsAreRoundedOrFormattedAsTheStyleSays) {
    const ValueFormatter formatter;
    using enum ValueFormattingType;
    // The Smart types round to a whole number before any pattern is applied, while Personalized
    // hands the value over unrounded and, without a pattern, prints it as it is.
    EXPECT_EQ(formatter.FormatValue(1234.6, Smart), "1235");
    EXPECT_EQ(formatter.FormatValue(1234.5, Personalized, "{0:0.00}"), "1234.50");
    EXPECT_EQ(formatter.FormatValue(1234.6, SmartPersonalized, "{0} pax"), "1235 pax");
    EXPECT_EQ(formatter.FormatValue(1234.5, Personalized), "1234.5");
}

}  // namespace
}  // namespace paxhaven
