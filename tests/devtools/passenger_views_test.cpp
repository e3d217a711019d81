#include "devtools/panel/passenger_views.h"
#include "devtools/panel/passenger_scoring_views.h"

#include <algorithm>
#include <vector>

#include "support/engine_test.h"

namespace paxhaven {
namespace {

using passenger_views::SortKey;

class PassengerViewsTest : public EngineTest {};

std::vector<int> Sorted(std::vector<SortKey> keys) {
    std::ranges::stable_sort(keys, &passenger_views::ComparePassengers);
    std::vector<int> ids;
    for (const SortKey& key : keys) ids.push_back(key.UniqueId);
    return ids;
}

TEST_F(PassengerViewsTest, DepartingPassengersGoByTheirFlightsTakeOffThenByUniqueId) {
    // The 09:00 flight before the 10:00 one; on one flight the smaller id first.
    EXPECT_EQ(Sorted({{"B", 36000, 4}, {"A", 32400, 7}, {"B", 36000, 2}, {"A", 32400, 5}}), (std::vector{5, 7, 2, 4}));
    // Two flights that take off together do not interleave, whatever the order in which their passengers came.
    EXPECT_EQ(Sorted({{"SWK", 0, 0}, {"FRN", 0, 1}, {"SWK", 0, 2}, {"FRN", 0, 3}}), (std::vector{1, 3, 0, 2}));
    EXPECT_EQ(Sorted({{"FRN", 0, 3}, {"SWK", 0, 2}, {"FRN", 0, 1}, {"SWK", 0, 0}}), (std::vector{1, 3, 0, 2}));
}

TEST_F(PassengerViewsTest, TitlesSayAllWithoutAPassenger) {
    EXPECT_EQ(PaxSatisfactionDebugFlightIdTitle::TitleFor("passengers", {}), "All passengers");
    EXPECT_EQ(PaxSatisfactionDebugPassengerIdTitle::TitleFor("thoughts", -1), "All thoughts");
    EXPECT_EQ(PaxSatisfactionDebugPassengerIdTitle::TitleFor("thoughts", 0), "thoughts of PassengerId=0");
    EXPECT_EQ(passenger_views::PassengerText(12), "Passenger index=12");
}

TEST_F(PassengerViewsTest, AThoughtOfNoPassengerStaysOutOfTheLog) {
    PaxSatisfactionEventListenerDebug::Clear();
    PaxSatisfactionEventListenerDebug::AddDebugInfo({.Event = {.Event = SatisfactionEvent::SpeedResult, .Value = 1}});
    EXPECT_EQ(PaxSatisfactionEventListenerDebug::EventInfos().Count(), 0);

    const PaxSatisfactionEventDebugInfo info({.Event = {.Event = SatisfactionEvent::SpeedResult, .Value = 0.5F}});
    EXPECT_EQ(info.EventTypeText(), "SpeedResult");
    EXPECT_EQ(info.EventValueText(), "Value=0.5");
    EXPECT_EQ(info.PassengerText(), "Passenger index=-1");
}

TEST_F(PassengerViewsTest, TheTerminalsGridShowsWaitingInMinutesRoundedUp) {
    for (const auto& [seconds, minutes] : {std::pair{0, 0}, {1, 1}, {60, 1}, {61, 2}, {3600, 60}})
        EXPECT_EQ(PaxSatisfactionEquipmentScoringDebugInfo::WaitingMinutes(seconds), minutes) << seconds;
}

}  // namespace
}  // namespace paxhaven
