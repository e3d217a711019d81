/*
 * Checks the planning screen's passenger density views in two layers. The plain TEST cases feed a
 * made-up day into static functions that find saturated periods, pick peak hours, scale the axis
 * and build the chart's points. The TEST_F cases boot a running game, open the density screen and
 * call Refresh on its parts with the same kind of day, then read back positions and texts. Both
 * layers share one midnight as time zero, so expected times are hours counted from it.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "planning/screen/density/pax_density_graph.h"
#include "planning/screen/density/pax_density_peak_time.h"
#include "planning/screen/density/ui_pax_density.h"
#include "simulation/running_game_test.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

using Period = UIPaxDensityPeakTime::SaturationPeriodInfo;

constexpr std::int64_t kMidnight = 1'772'409'600;  // Monday 2026-03-02
constexpr int kHour = 3600;

/// A day of hourly arrivals, all short haul, from midnight; the hours not given are empty.
PaxDensityData Day(std::vector<int> hours, int capacity, int fromHour = 0) {
    // The capacity is per hour, while the counts added to paxPerHaulType further down make up the
    // whole day.
    PaxDensityData data{.paxCapacity = capacity};
    PaxDensityMap& map = data.maps[kHour];
    // All 24 hours get an entry, even the empty ones, so a day has no gaps. With two values and
    // fromHour 22, hours 22 and 23 read index 0 and 1, and earlier hours have a negative index and
    // stay at zero. Values that would fall after hour 23 are not read.
    for (int hour = 0; hour < 24; ++hour) {
        const int index = hour - fromHour;
        const int total = index >= 0 && index < static_cast<int>(hours.size()) ? hours[index] : 0;
        const std::int64_t start = kMidnight + hour * kHour;
        map.PassengersByStartTimestampAndHaulType[start] = {
            {HaulType::ShortHaul, total}, {HaulType::MediumHaul, 0}, {HaulType::LongHaul, 0}};
        map.TotalPassengersByStartTimestamp[start] = total;
        data.paxPerHaulType[HaulType::ShortHaul] += total;
    }
    return data;
}

DateTime At(double hour) {
    // Hour 24 gives the next day's midnight, which is how a period reaching the end of the day is
    // written.
    return DateTime::FromUnixSeconds(kMidnight).AddHours(hour);
}

TEST(PaxDensitySaturation, MergesConsecutiveHoursAtOrOverCapacity) {
    // Hours 1 and 2 hold 100 and 130, so the first period opens at exactly the capacity. The 90 at
    // hour 3 closes it, and the 120 at hour 4 opens a second one that the 70 closes.
    const auto periods = UIPaxDensityPeakTime::CalculateSaturationPeriods(Day({80, 100, 130, 90, 120, 70}, 100), kHour);
    ASSERT_EQ(periods.size(), 2U);
    // The end is the start of the first hour below capacity, and the peak is the highest single
    // hour, 130, not the sum of 230.
    EXPECT_EQ(periods[0], (Period{.capacity = 100, .start = At(1), .end = At(3), .peak = 130}));
    EXPECT_EQ(periods[1], (Period{.capacity = 100, .start = At(4), .end = At(5), .peak = 120}));
}

TEST(PaxDensitySaturation, AStretchThatLastsUntilMidnightIsAPeriodToo) {
    // Hours 22 and 23 are both over, and no quieter hour follows to close the period. It has to be
    // closed by the end of the data, at hour 24.
    const auto periods = UIPaxDensityPeakTime::CalculateSaturationPeriods(Day({150, 160}, 100, 22), kHour);
    ASSERT_EQ(periods.size(), 1U);
    EXPECT_EQ(periods[0], (Period{.capacity = 100, .start = At(22), .end = At(24), .peak = 160}));
    EXPECT_TRUE(UIPaxDensityPeakTime::CalculateSaturationPeriods(Day({}, 100), kHour).empty());
}

// A quarter is six hours, so hours 2, 7 and 21 fall in the first, second and fourth. The 90 at
// hour 12 stays under 100 and gives the third no peak. When no quarter goes over, the day's
// highest hour is taken instead, the earlier one on a tie, and a day without passengers has no
// peak.
TEST(PaxDensityPeaks, MarkTheHighestHourOfEachSaturatedQuarterElseOfTheDay) {
    struct Case {
        const char* name;
        PaxDensityData day;
        std::vector<std::pair<std::int64_t, int>> peaks;
    };
    const auto hour = [](int h) { return kMidnight + h * kHour; };
    const Case cases[] = {
        // 2 h and 3 h tie in the first quarter: the earlier one. The third quarter never goes over.
        {"quarters",
         Day({0, 50, 130, 130, 0, 0, 0, 120, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 0, 200}, 100),
         {{hour(2), 130}, {hour(7), 120}, {hour(21), 200}}},
        // At capacity is saturated but not over it: only the day's highest hour.
        {"at capacity", Day({0, 100, 60, 100}, 100), {{hour(1), 100}}},
        {"empty", Day({}, 100), {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(UIPaxDensityPeakTime::GetPeakBuckets(each.day, kHour), each.peaks) << each.name;
}

TEST(PaxDensityGraph, TheAxisLeavesAFifthOverTheCapacity) {
    // The axis top is the larger of the busiest hour and 1.2 times the capacity: 120 beats 90, but
    // 150 beats 120 and gets no margin of its own.
    EXPECT_EQ(UIPaxDensityGraph::GetMaxGraduation(Day({90}, 100), kHour), 120);
    EXPECT_EQ(UIPaxDensityGraph::GetMaxGraduation(Day({150}, 100), kHour), 150);
    // 7 times 1.2 is 8.4, which becomes the whole number 8.
    EXPECT_EQ(UIPaxDensityGraph::GetMaxGraduation(Day({}, 7), kHour), 8);
    EXPECT_EQ(UIPaxDensityGraph::GetMaxGraduation(Day({}, 0), kHour), 0);
}

TEST(PaxDensityGraph, BarsSitInTheMiddleOfTheirHourAndLinesFallBackToZeroAtMidnight) {
    PaxDensityData data = Day({10, 20}, 100);
    // Day fills only the hourly map, so the quarter-hour one is built here: 96 steps of 900
    // seconds, each with 5 short-haul passengers.
    data.maps[900] = {};
    for (int quarter = 0; quarter < 96; ++quarter)
        data.maps[900].PassengersByStartTimestampAndHaulType[kMidnight + quarter * 900] = {{HaulType::ShortHaul, 5}};

    const auto bars = UIPaxDensityGraph::BuildSeries(data, HaulType::ShortHaul, ChartType::Bar, kHour, kHour, 900);
    ASSERT_EQ(bars.bar.size(), 24U);
    // The x axis counts hours from midnight, so the bar of hour 0 is centred on 0.5 and that of
    // hour 23 on 23.5.
    EXPECT_EQ(bars.bar[0], Vector2(0.5F, 10));
    EXPECT_EQ(bars.bar[23], Vector2(23.5F, 0));
    EXPECT_TRUE(bars.line.empty());
    ASSERT_EQ(bars.area.size(), 97U);
    // The area has one point per quarter hour plus a closing one at 24, which is zero although the
    // last quarter holds 5.
    EXPECT_EQ(bars.area[96], Vector2(24, 0));

    const auto lines = UIPaxDensityGraph::BuildSeries(data, HaulType::ShortHaul, ChartType::Line, 900, kHour, 900);
    ASSERT_EQ(lines.line.size(), 97U);
    // Line points sit at the start of their step, unlike bars: the second quarter hour is 900 /
    // 3600 = 0.25.
    EXPECT_EQ(lines.line[1], Vector2(0.25F, 5));
    EXPECT_EQ(lines.line[96], Vector2(24, 0));

    // Points are added by position, keeping x and summing y: 5 + 5 = 10 at index 3, which is hour
    // 0.75. The empty long-haul area adds nothing and does not shorten the result.
    const auto total = UIPaxDensityGraph::SumAreas(
        {{HaulType::ShortHaul, lines.area}, {HaulType::MediumHaul, lines.area}, {HaulType::LongHaul, {}}});
    ASSERT_EQ(total.size(), 97U);
    EXPECT_EQ(total[3], Vector2(0.75F, 10));
}

class PaxDensityScreen : public RunningGameTest {
protected:
    void SetUp() override {
        Boot();
        UIManager::Instance()->OpenPaxDensityScreen();
        RunFrames(5);
    }

    static Ref<UIPaxDensity> Window() { return UIManager::Instance()->Get<UIPaxDensity>(); }
    template <class T>
    static Ref<T> Part() {
        // Inactive children are searched too, so a part is found whether or not it is shown at
        // that moment.
        return Window()->GetComponentInChildren<T>(Inactive::Include);
    }
};

TEST_F(PaxDensityScreen, OpensOnTodayWithEveryPassengerTypeShown) {
    ASSERT_TRUE(Window()->IsVisible().Value());
    ASSERT_TRUE(Window()->CurrentData());
    // The same day is held at two step lengths: 86400 / 3600 = 24 entries here and 86400 / 900 =
    // 96 below.
    EXPECT_EQ(Window()->CurrentData()->maps.at(3600).TotalPassengersByStartTimestamp.size(), 24U);
    EXPECT_EQ(Window()->CurrentData()->maps.at(900).TotalPassengersByStartTimestamp.size(), 96U);
    const auto& types = Part<UIPaxDensitySideBar>()->ActivePaxTypes();
    EXPECT_EQ(types.Items(), (std::vector{HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul}));
    EXPECT_EQ(Window()->GetCurrentTimeInterval(), 3600);
}

TEST_F(PaxDensityScreen, SaturationUntilMidnightIsMarkedToTheRightEdge) {
    const Ref<UIPaxDensityPeakTime> peaks = Part<UIPaxDensityPeakTime>();
    // The last argument is the top of the axis. At 180 it leaves room for the 150 here, but not
    // for the 250 used later.
    peaks->Refresh(Day({130, 150}, 100, 22), ChartType::Bar, kHour, 180);
    ASSERT_EQ(peaks->SaturationMarkers().size(), 1U);
    const RectTransform& marker = peaks->SaturationMarkers()[0]->GetRectTransform();
    const float width = marker.GetSceneObject().Parent()->GetComponent<RectTransform>()->Size().x;
    // With a width of zero the position checks below could pass without proving anything.
    ASSERT_GT(width, 0);
    // For a container 240 wide, the marker would start at 220 and be 20 wide, ending on the right
    // edge.
    EXPECT_NEAR(marker.AnchoredPosition().x, width * 22 / 24, 0.01);
    EXPECT_NEAR(marker.AnchoredPosition().x + marker.SizeDelta().x, width, 0.01);

    // The peak line goes to its hour's bar; one over the axis stops at the top.
    ASSERT_EQ(peaks->PeakLines().size(), 1U);
    // Hours 22 and 23 share a quarter, so only the higher one, 150, gets a line.
    EXPECT_EQ(peaks->PeakLines()[0]->Value(), 150);
    peaks->Refresh(Day({130, 250}, 100, 22), ChartType::Bar, kHour, 180);
    const RectTransform& line = peaks->PeakLines()[0]->GetRectTransform();
    const Ref<RectTransform> container = line.GetSceneObject().Parent()->GetComponent<RectTransform>();
    const auto lineHeight = line.GetSceneObject().Find("Line")->GetComponent<RectTransform>()->SizeDelta().y;
    EXPECT_NEAR(lineHeight, container->Size().y, 0.01);
    // Hour 23's bar is centred on 23.5, and the line must use the same half-hour shift to stand
    // over it.
    EXPECT_NEAR(line.AnchoredPosition().x, container->Size().x * 23.5F / 24, 0.01);

    // The markers are drawn in both modes, the peak lines only over the bars.
    peaks->Refresh(Day({130, 150}, 100, 22), ChartType::Line, kHour, 180);
    EXPECT_EQ(peaks->SaturationMarkers().size(), 1U);
    EXPECT_TRUE(peaks->PeakLines().empty());
}

// The side bar's count is the day's flow, which the hourly capacity beside it must not be read against.
TEST_F(PaxDensityScreen, TheDailyCountIsPerDayAndTheCapacityPerHour) {
    const auto texts = [](const Ref<Behaviour>& part) {
        std::vector<std::string> all;
        for (const Ref<Text>& text : part->GetComponentsInChildren<Text>(Inactive::Include))
            all.push_back(text->GetText());
        return all;
    };
    const auto count = [&](const std::vector<std::string>& all, std::string_view start) {
        return std::ranges::count_if(all, [&](const std::string& text) { return text.starts_with(start); });
    };
    // The day adds up to 56 + 30 + 56 = 142, a number that differs from the capacity of 120 and
    // from each hourly count.
    const PaxDensityData day = Day({56, 0, 30, 0, 56}, 120, 10);
    const Ref<UIPaxDensitySideBar> side = Part<UIPaxDensitySideBar>();
    side->Refresh(day, ChartType::Bar);
    auto said = texts(side);
    // Including the character after the number keeps a longer one such as 1420 from matching. This
    // must hold before the search below, whose result is dereferenced.
    ASSERT_EQ(count(said, "142\n"), 1);
    // This refers to a string inside said, so it may be used only until said is filled again.
    const std::string& flow =
        *std::ranges::find_if(said, [](const std::string& text) { return text.starts_with("142\n"); });
    EXPECT_TRUE(flow.ends_with("/day")) << flow;
    EXPECT_EQ(flow.find("hour"), std::string::npos) << flow;
    side->Refresh(day, ChartType::Line);
    said = texts(side);
    EXPECT_EQ(count(said, "142\n"), 0) << "the volume's count is written on one line, without a unit";
    EXPECT_EQ(count(said, "142<"), 1);

    const Ref<UIPaxDensityFooter> footer = Part<UIPaxDensityFooter>();
    footer->Refresh(day, ChartType::Bar);
    said = texts(footer);
    EXPECT_EQ(std::ranges::count_if(
                  said, [](const std::string& text) { return text.starts_with("120<") && text.ends_with("/hour"); }),
              1);
}

TEST_F(PaxDensityScreen, ThePopupTellsTheDayTheHoursAndTheCapacity) {
    const Ref<UIPaxDensitySaturationPopup> popup = Part<UIPaxDensitySaturationPopup>();
    EXPECT_FALSE(popup->IsOpen());
    // At(24) is the next day's midnight, so the end is expected to read 00:00 while the day named
    // is still the starting Monday.
    popup->Refresh({.capacity = 100, .start = At(22), .end = At(24), .peak = 160});
    popup->Open();
    // Collected after Open and without Inactive::Include, unlike the lookups in the other tests.
    const auto texts = popup->GetComponentsInChildren<Text>();
    const auto says = [&](std::string_view words) {
        return std::ranges::any_of(
            texts, [&](const Ref<Text>& text) { return text->GetText().find(words) != std::string::npos; });
    };
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(says("from 22:00 to 00:00"));
    EXPECT_TRUE(says("Monday"));
    EXPECT_TRUE(says("Up to 160"));
    EXPECT_TRUE(says("Terminal A handles 100"));
    popup->Close();
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace paxhaven
