#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/settings/planning_settings.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/errors.h"
#include "engine/core/scheduler.h"
#include "engine/core/strings.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/locale/format.h"
#include "engine/reflect/codec.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test.h"
#include "foundation/constants/colors.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/autoplanning/auto_planning_result.h"
#include "planning/autoplanning/auto_planning_utils.h"
#include "planning/screen/contracts/toggle_planning_side_panel.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/drag/flight_placer.h"
#include "planning/screen/drag/hover_zones.h"
#include "planning/screen/funnel_utils.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/rows/flight_view_model.h"
#include "planning/screen/rows/flights_row.h"
#include "planning/screen/rows/folded_ramps.h"
#include "planning/screen/rows/planning_animations.h"
#include "planning/screen/rows/ramp_view_model.h"
#include "planning/screen/rows/ramps_list.h"
#include "planning/screen/timeline/ramp_slot_helper.h"
#include "planning/screen/timeline/runway_saturation.h"
#include "planning/screen/timeline/timeline_model.h"
#include "planning/screen/timeline/week_header.h"
#include "planning/screen/ui_planning.h"
#include "progression/tutorial/completion_events.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "save/rows/contract_rows.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/running_game_test.h"
#include "simulation/utils/pathfinding.h"
#include "support/planned_airport.h"
#include "ui/framework/lists/adapters/typed_adapter.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/hud/open_builder_and_move_to_ramp_button.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

/// From a Monday's midnight.
DateTime At(double hours) {
    return DateTime::Utc(2026, 3, 2).AddHours(hours);
}

FlightModel Stay(std::string id, std::string contract, double landing, double hours) {
    return FlightModel{.Id = id, .StayDuration = TimeSpan::FromHours(hours), .ContractId = contract}.LandingAt(
        At(landing));
}

TEST(RampModel, StaysOverlapUnlessTheyOnlyTouchEvenOverMidnight) {
    const RampModel ramp{.Flights = {Stay("noon", "a", 12, 3), Stay("late", "a", 23, 3)}};
    const struct {
        double landing, hours;
        bool overlaps;
    } cases[] = {{9, 3, false}, {9.25, 3, true}, {12, 3, true},   {13, 1, true},
                 {11, 6, true}, {15, 3, false},  {24.5, 3, true}, {26, 3, false}};
    for (const auto& [landing, hours, overlaps] : cases) {
        for (const ContractType type : {ContractType::Charter, ContractType::Regular})
            EXPECT_EQ(ramp.IsFlightOverlapping(Stay("", "b", landing, hours), {.Id = "b", .ContractType = type}),
                      overlaps)
                << landing;
    }
}

TEST(RampModel, ARegularContractIgnoresItsOwnFlightsAndACharterOnlyTheOneMoved) {
    const RampModel ramp{.Flights = {Stay("wednesday", "a", 60, 3)}};
    EXPECT_FALSE(ramp.IsRegularFlightOverlapping(At(13), At(16), {.Id = "a", .FlightCount = 3}));
    EXPECT_FALSE(ramp.IsRegularFlightOverlapping(At(13), At(16), {.Id = "b", .FlightCount = 2}));
    EXPECT_TRUE(ramp.IsRegularFlightOverlapping(At(13), At(16), {.Id = "b", .FlightCount = 3}));
    EXPECT_FALSE(ramp.IsFlightOverlapping(Stay("wednesday", "a", 61, 3), {.Id = "a"}));
    EXPECT_TRUE(ramp.IsFlightOverlapping(Stay("other", "a", 61, 3), {.Id = "a"}));
}

TEST(FlightModel, ARowShowsAStayOverMidnightOnBothDaysOnlyWhenStaysMayRunOverIt) {
    const FlightModel night = Stay("night", "a", 23, 2), toMidnight = Stay("late", "a", 22, 2);
    for (const bool overlapping : {false, true}) {
        EXPECT_EQ(night.IsShownOn(At(0), overlapping), overlapping);
        EXPECT_EQ(night.IsShownOn(At(24), overlapping), overlapping);
        EXPECT_TRUE(toMidnight.IsShownOn(At(0), overlapping)) << "a take-off at midnight ends its landing day";
        EXPECT_FALSE(night.IsShownOn(At(48), overlapping));
    }
    EXPECT_FALSE(toMidnight.IsShownOn(At(24), false));
}

// The open side panel hides the end of the day: the reason goes in the widest stretch that is still in sight.
TEST(RampRow, AVeiledRowGivesItsReasonInTheWidestStretchThatFlightsTheClockAndThePanelLeaveFree) {
    const std::vector<FlightModel> evening = {Stay("evening", "a", 18, 3)};
    const std::vector<FlightModel> overMidnight = {Stay("night", "a", -2, 4), Stay("late", "a", 22, 4)};
    const std::vector<FlightModel> otherDay = {Stay("tuesday", "a", 30, 3)};
    const std::vector<FlightModel> lateMorning = {Stay("morning", "a", 10, 2)};
    const struct {
        const std::vector<FlightModel>& flights;
        double now;
        float from, to;
        float inSight = 1;
    } cases[] = {
        {{}, -24, 0, 1},
        {{}, 6, 0.25F, 1},
        {evening, 8, 1 / 3.0F, 0.75F},
        {evening, 20, 0, 0.75F},
        {overMidnight, -24, 1 / 12.0F, 11 / 12.0F},
        {otherDay, 9, 0.375F, 1},
        {{}, 6, 0.25F, 0.75F, 0.75F},
        {evening, 8, 1 / 3.0F, 0.7F, 0.7F},
        {lateMorning, -24, 0.5F, 1},
        {lateMorning, -24, 0, 10 / 24.0F, 0.6F},
        {{}, 20, 0, 0.6F, 0.6F},
    };
    for (const auto& [flights, now, from, to, inSight] : cases) {
        const Vector2 span = WidestFreeSpanOfDay(flights, At(13), At(now), inSight);
        EXPECT_FLOAT_EQ(span.x, from) << now << " in sight until " << inSight;
        EXPECT_FLOAT_EQ(span.y, to) << now << " in sight until " << inSight;
    }
}

// A card let go over a flight that holds the ramp: the reason's tag, as wide as its room, stands right beside them,
// its lines against them, after them where the later hours leave it room, before them otherwise, clear of the clock's
// bar; when neither has its room, over the bar, narrower to keep off the flights, else over fewer of their minutes and
// never over the card; never out of the day in sight, and in the middle of the widest stretch of the day when the card
// is out of sight.
TEST(RampRow, ARefusedCardGivesItsReasonRightBesideItAndTheFlightsItLiesOver) {
    const std::vector<FlightModel> afternoon = {Stay("afternoon", "a", 14, 3)};
    const std::vector<FlightModel> firstHours = {Stay("night", "a", 0, 3)};
    const std::vector<FlightModel> lastHours = {Stay("late", "a", 21, 3)};
    const std::vector<FlightModel> busy = {Stay("morning", "a", 8, 3), Stay("noon", "a", 12, 3),
                                           Stay("evening", "a", 19, 3)};
    const std::vector<FlightModel> nightAndMorning = {Stay("night", "a", 0, 3), Stay("morning", "a", 8, 3)};
    const struct {
        const std::vector<FlightModel>& flights;
        double landing, now;
        float from, to, alignment;
        float inSight = 1, room = 0.25F;
        /// Hours too soon for the card to land in, over which the clock's bar spans while it is held.
        double tooSoon = 0;
    } cases[] = {
        {afternoon, 13, -24, 17, 23, 0},
        {afternoon, 15.5, -24, 8, 14, 1},
        {lastHours, 20.25, -24, 14.25, 20.25, 1},
        {firstHours, 0.25, -24, 3.25, 9.25, 0},
        {afternoon, 13, -24, 7, 13, 1, 0.75F},
        {afternoon, 13, 18, 7, 13, 1},
        {busy, 12.5, -24, 15.5, 17.9F, 0, 1, 0.1F},
        // Too little room on both sides: a little narrower, or else against the card all the same, over fewer minutes
        // of the flights beyond, not far away in the night, and never over the card; over the clock's bar.
        {busy, 12.5, -24, 15.5, 19, 0, 1, 0.15F},
        {busy, 12.5, -24, 15.5, 20.3F, 0, 1, 0.2F},
        {busy, 12.5, -24, 15.5, 21.5F, 0},
        {nightAndMorning, 3.5, -24, 6.5, 12.5F, 0},
        {{}, 2.5, 8, 5.5, 11.5F, 0},
        {afternoon, 13, 9, 7, 13, 1, 0.75F},
        {afternoon, 13, -24, 3, 9, 0.5F, 0.5F},
        {{}, 13, -24, 16, 22, 0},
        // Clear of the clock's bar by a twentieth of the room: the bar over the minutes too soon leaves too little
        // before the card, which goes after it, moved back within the day.
        {{}, 16, -24, 10, 16, 1},
        {{}, 16, 12, 19, 24, 0, 1, 0.25F, 0.5},
    };
    for (const auto& [flights, landing, now, from, to, alignment, inSight, room, tooSoon] : cases) {
        FlightModel card = Stay("card", "b", landing, 3);
        card.MinimumDelayPlacementBeforeLanding = TimeSpan::FromHours(tooSoon);
        const ReasonPlace reason = ReasonBesideCard(flights, card, At(13), At(now), inSight, room);
        EXPECT_NEAR(reason.Span.x * 24, from, 1e-3) << landing << " in sight until " << inSight;
        EXPECT_NEAR(reason.Span.y * 24, to, 1e-3) << landing << " in sight until " << inSight;
        EXPECT_EQ(reason.Alignment, alignment) << landing << " in sight until " << inSight;
    }
}

// Once the refused card has gone back, its own place is free: the reason's tag keeps off the flights beside it by
// lying over that place, where the card held would have kept it beside and over a flight.
TEST(RampRow, ARefusedCardGoneBackLendsItsPlaceToTheReason) {
    const std::vector<FlightModel> laterInTheDay = {Stay("morning", "a", 9 + 1.0 / 3, 3), Stay("evening", "a", 19, 3)};
    const std::vector<FlightModel> either = {Stay("morning", "a", 8, 3), Stay("evening", "a", 16, 3)};
    const std::vector<FlightModel> heldAtNoon = {Stay("night", "a", 0.25, 3), Stay("morning", "a", 10, 3),
                                                 Stay("holder", "a", 13, 3)};
    const std::vector<FlightModel> heldAtNoonThenBusy = {Stay("holder", "a", 8, 3), Stay("afternoon", "a", 14, 3),
                                                         Stay("evening", "a", 19, 3)};
    const struct {
        const std::vector<FlightModel>& flights;
        double landing, now;
        float room;
        bool held;
        float from, to, alignment;
    } cases[] = {
        // Let go in the night long past: the tag lies over the night, not over the morning's flight.
        {laterInTheDay, 1, 18.25, 0.36F, true, 4, 12.64F, 0},
        {laterInTheDay, 1, 18.25, 0.36F, false, 0, 8.64F, 1},
        // Let go between two flights with too little room on either side: over its place, in the middle of the hours
        // between them.
        {either, 12, -24, 0.25F, true, 15, 21, 0},
        {either, 12, -24, 0.25F, false, 10.5F, 16.5F, 0.5F},
        // Let go over the flight that holds the ramp, with too little room after its own stay: right after that
        // flight, narrower, where its words would have hidden the end of the flight that they name.
        {heldAtNoon, 14.5, -24, 0.38F, false, 16, 24, 0},
        // The same before the flight, where the later hours are taken.
        {heldAtNoonThenBusy, 6.5, -24, 0.38F, false, 0, 8, 1},
    };
    for (const auto& [flights, landing, now, room, held, from, to, alignment] : cases) {
        const ReasonPlace reason =
            ReasonBesideCard(flights, Stay("card", "b", landing, 3), At(13), At(now), 1, room, held);
        EXPECT_NEAR(reason.Span.x * 24, from, 1e-3) << landing << (held ? " held" : " gone back");
        EXPECT_NEAR(reason.Span.y * 24, to, 1e-3) << landing << (held ? " held" : " gone back");
        EXPECT_EQ(reason.Alignment, alignment) << landing << (held ? " held" : " gone back");
    }
}

TEST(PlanningTimes, RoundToSteps) {
    EXPECT_EQ(Stay("", "", 7 + 569.0 / 3600, 1).GetLandingTimeMinutesRounded(5), 425);
    EXPECT_EQ(Stay("", "", 7 + 570.0 / 3600, 1).GetLandingTimeMinutesRounded(5), 430);
    EXPECT_EQ(AutoPlanningUtils::RoundUpToStep(At(10.125), 15), At(10.25));
    EXPECT_EQ(AutoPlanningUtils::RoundUpToStep(At(10.25).AddSeconds(30), 15), At(10.25).AddSeconds(30));
    EXPECT_EQ(AutoPlanningUtils::RoundUpToStep(At(23.9), 15), At(24));
}

TEST(PlanningTimes, DayPartsMeetAtTheirBoundsAndAnUnknownOneIsRefused) {
    const struct {
        double hour;
        SlotTime part;
    } cases[] = {{0, SlotTime::EAM}, {5.99, SlotTime::EAM}, {6, SlotTime::AM},  {11.99, SlotTime::AM},
                 {12, SlotTime::AN}, {17.99, SlotTime::AN}, {18, SlotTime::PM}, {23.99, SlotTime::PM}};
    for (const auto& [hour, part] : cases) {
        EXPECT_EQ(TimeSlotUtils::ToSlotTime(At(hour)), part) << hour;
        EXPECT_TRUE(TimeSlotUtils::IsSlotTimeMatching(At(hour), part)) << hour;
        EXPECT_TRUE(TimeSlotUtils::IsSlotTimeMatching(At(hour), SlotTime::ALL)) << hour;
    }
    EXPECT_EQ(TimeSlotUtils::GetSlotBounds(SlotTime::PM, At(9)), std::pair(At(18), At(24)));
    EXPECT_EQ(TimeSlotUtils::GetSlotBounds(SlotTime::ALL, At(9)), std::pair(At(0), At(24)));
    for (const int damaged : {-1, 5}) {
        EXPECT_THROW((void)TimeSlotUtils::IsSlotTimeMatching(At(9), static_cast<SlotTime>(damaged)), std::out_of_range);
        EXPECT_THROW((void)TimeSlotUtils::GetSlotBounds(static_cast<SlotTime>(damaged), At(9)), std::out_of_range);
    }
}

TEST(RunwaySaturation, TakesTheHighestLevelThatTheCountReaches) {
    const auto levels = FromJson<RunwaySaturationLevelConfiguration>(
        R"({"_levels": [{"_amountOfFlightsThreshold": 3}, {"_amountOfFlightsThreshold": 6},
                        {"_amountOfFlightsThreshold": 9}]})");
    const struct {
        int flights;
        bool reached;
        int level;
    } cases[] = {{2, false, 0}, {3, true, 0}, {5, true, 0}, {6, true, 1}, {8, true, 1}, {9, true, 2}, {12, true, 2}};
    for (const auto& [flights, reached, level] : cases) {
        EXPECT_EQ(levels.HasReachedFirstThreshold(flights), reached) << flights;
        EXPECT_EQ(levels.GetSeverityLevel(flights), level) << flights;
    }
}

/// Neighbouring busy steps share one pin, centred on them and coloured by the busiest; pins never come closer than the
/// spacing, which is what keeps one pin from hiding another.
TEST(RunwaySaturation, NeighbouringStepsShareAPin) {
    using Pin = HeaderRunwaySaturationAdapter::Pin;
    const auto shared = HeaderRunwaySaturationAdapter::ShareCrowdedPins(
        {{120, 2}, {0, 3}, {10, 4}, {20, 2}, {200, 2}, {240, 5}, {250, 2}}, 40);
    const std::vector<std::pair<float, int>> expected = {{10, 4}, {120, 2}, {200, 2}, {245, 5}};
    ASSERT_EQ(shared.size(), expected.size());
    for (std::size_t i = 0; i < shared.size(); ++i) {
        EXPECT_FLOAT_EQ(shared[i].X, expected[i].first) << i;
        EXPECT_EQ(shared[i].Flights, expected[i].second) << i;
    }
    // A crowd's middle is pushed right rather than onto its neighbour.
    const auto pushed = HeaderRunwaySaturationAdapter::ShareCrowdedPins({{0, 1}, {30, 1}, {40, 2}}, 40);
    ASSERT_EQ(pushed.size(), 2U);
    EXPECT_FLOAT_EQ(pushed[0].X, 15);
    EXPECT_FLOAT_EQ(pushed[1].X, 55);
    EXPECT_TRUE(HeaderRunwaySaturationAdapter::ShareCrowdedPins({}, 40).empty());
    EXPECT_EQ(HeaderRunwaySaturationAdapter::ShareCrowdedPins({Pin{5, 1}}, 40).size(), 1U);
}

using PlanningContent = EngineTest;

/// A flight placed at the last moment that the planning allows would land before its passengers had come.
TEST_F(PlanningContent, RefusesANoticeShorterThanAnApproach) {
    const std::string settings = "app/config/settings.assets.yaml";
    std::string text = ReadFile(*ContentFolders::Find(settings));
    const std::string notice = "extraTimeDenyingFlightPlacementBeforeLanding: ";
    const std::size_t at = text.find(notice);
    ASSERT_NE(at, std::string::npos);
    text.replace(at + notice.size(), text.find('\n', at) - at - notice.size(), "30");
    WriteContent(settings, text);

    Log::SetConsoleOutput(false);
    const std::vector<std::string> faults = CheckAllContent();
    Log::SetConsoleOutput(true);
    TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(faults, [](const std::string& fault) {
        return Contains(fault, "longer than the planning's notice of 30 s");
    })) << Join(faults, "\n");
}

TEST_F(PlanningContent, FoldedRampsReadAnEmptyPreferenceAsNoneAndWarnOnlyOfADamagedOne) {
    const struct {
        const char* stored;
        PlanningPlayerPrefUtils::FoldedRamps folded;
        bool warns;
    } cases[] = {{"", {}, false},
                 {"  ", {}, false},
                 {"null", {}, false},
                 {R"({"r1": tru)", {}, true},
                 {R"({"r1": true, "r2": false})", {{"r1", true}, {"r2", false}}, false}};
    for (const auto& [stored, folded, warns] : cases) {
        int warnings = 0;
        const LogListener listener([&](const LogEntry& entry) {
            warnings += entry.type == LogType::Warning && Contains(entry.message, "Folded ramps JSON invalid");
        });
        Preferences::SetString("Planning_FoldedRamps", stored);
        EXPECT_EQ(PlanningPlayerPrefUtils::GetFoldedRamps(), folded) << stored;
        EXPECT_EQ(warnings, warns ? 1 : 0) << stored;
    }
    PlanningPlayerPrefUtils::SaveFoldedRamps({{"r3", true}});
    EXPECT_EQ(Preferences::GetString("Planning_FoldedRamps"), R"({"r3":true})");
}

TEST_F(PlanningContent, OneRampsFoldIsSetReadAndForgottenAndARampWithoutUidIsNeverStored) {
    namespace Folds = PlanningPlayerPrefUtils;
    const auto stored = [] { return Preferences::GetString("Planning_FoldedRamps", "(none)"); };
    Preferences::SetString("Planning_FoldedRamps", R"({"r1": tru)");
    Folds::SetRampFolded("r2", true);
    EXPECT_EQ(stored(), R"({"r2":true})") << "a damaged value is written over";
    Folds::SetRampFolded("", true);
    EXPECT_EQ(stored(), R"({"r2":true})");
    EXPECT_TRUE(Folds::GetRampFolded("r2", false));
    EXPECT_FALSE(Folds::GetRampFolded("r9", false));
    EXPECT_TRUE(Folds::GetRampFolded("", true));

    Preferences::SetString("Planning_FoldedRamps", R"({ "r2": true })");
    Folds::RemoveRamp("r9");
    EXPECT_EQ(stored(), R"({ "r2": true })") << "nothing to remove, nothing written";
    Folds::RemoveRamp("r2");
    EXPECT_EQ(stored(), "{}");
    Folds::ClearFoldedRamps();
    EXPECT_EQ(stored(), "(none)");
}

using PlanningFunnels = UiTest;

// A row's own wrapper of the asked kind takes the tutorial's reference; a wrapper of the other kind, or one on a
// child, is left as it was and the row is named in a warning.
TEST_F(PlanningFunnels, OnlyTheRowsOwnWrapperOfTheAskedKindTakesTheReference) {
    WriteContent("Day.asset.yaml", "type: FunnelUISelectableReference");
    Show(R"(
- { name: WithButton, components: { Button: {}, FunnelUIButton: {} } }
- { name: WithToggle, components: { Toggle: {}, FunnelUIToggle: {} } }
- { name: Bare, components: { Button: {} } }
- { name: AboveItsButton, children: [{ name: Inner, components: { Button: {}, FunnelUIButton: {} } }] })");
    const auto day = Assets::Load<FunnelUISelectableReference>("Day");
    const struct {
        const char* row;
        bool toggle;
        const char* wrapper;
        bool takes;
    } cases[] = {{"WithButton", false, "WithButton", true}, {"WithButton", true, "WithButton", false},
                 {"WithToggle", true, "WithToggle", true},  {"WithToggle", false, "WithToggle", false},
                 {"Bare", false, nullptr, false},           {"AboveItsButton", false, "AboveItsButton/Inner", false}};
    for (const auto& [row, toggle, wrapper, takes] : cases) {
        if (wrapper) Get<FunnelUIComponent>(wrapper)->SetReference(nullptr);
        std::vector<std::string> warnings;
        const LogListener listener([&](const LogEntry& entry) {
            if (entry.type == LogType::Warning) warnings.push_back(entry.message);
        });
        const Ref<RectTransform> component = Get(row);
        toggle ? FunnelUtils::InitializeFunnelUIToggleIfNeeded(*component, day)
               : FunnelUtils::InitializeFunnelUIButtonIfNeeded(*component, day);
        if (wrapper) EXPECT_EQ(Get<FunnelUIComponent>(wrapper)->GetComponentReference() == day, takes) << row;
        ASSERT_EQ(warnings.size(), takes ? 0U : 1U) << row;
        if (!takes) {
            EXPECT_TRUE(Contains(warnings[0], "[Planning]")) << warnings[0];
            const std::string named = std::string(toggle ? "FunnelUIToggle" : "FunnelUIButton") + " found on " + row;
            EXPECT_TRUE(Contains(warnings[0], named)) << warnings[0];
        }
    }
}

class Planning : public RunningGameTest {
protected:
    explicit Planning(bool opened = true) {
        Boot();
        GameEngine::BuildableManager().SpawnBuildable("ramp_medium_haul", {-20, -5, -24}, Vector3(0));
        if (opened) UIManager::Instance()->Get<UIPlanning>()->Display(true);
        RunFrames(5);
    }

    static IFlightModelHolder& Flights() { return PlanningBinder::Models().Flights(); }
    static IContractModelHolder& Contracts() { return PlanningBinder::Models().Contracts(); }
    static Ptr<RampModel> RampAt(int index) { return PlanningBinder::Models().Ramps().RampModels().at(index); }
    static DateTime Tomorrow(double hours) { return GameDate::Current().Date().Value().Date().AddHours(24 + hours); }
    /// What a row says of a flight that holds it on the card's day.
    static std::string Holds(const FlightModel& holder) {
        return fmt::format("{} holds the ramp <nobr>{}–{}</nobr>", holder.GameId, ToText(holder.LandingTime, "HH:mm"),
                           ToText(holder.TakeOffTime, "HH:mm"));
    }

    /// Of three morning flights at 200, without a signing bonus; a regular one of a flight a day for that many days.
    ContractModel Sign(const std::string& id, ContractType type, int regularDays = 3) {
        const std::string contract = SignOnly(id, type, regularDays);
        RunFrames(3);
        return Contracts().GetModel(contract).value();
    }

    /// The contract's id.
    static std::string SignOnly(const std::string& id, ContractType type, int regularDays = 3,
                                SlotTime slot = SlotTime::AM) {
        const auto offers = ContractManager::Instance()->GetAvailableContracts();
        const auto& like = **std::ranges::find(offers, HaulType::ShortHaul, &ContractInfo::GetHaulType);
        ContractInfoRow terms{.ContractId = id,
                              .AirlineId = like.GetAirline()->Id(),
                              .ContractType = type,
                              .AircraftModelName = like.Save().AircraftModelName,
                              .SlotTime = slot};
        terms.FlightCount = type == ContractType::Regular ? 1 : 3;
        terms.RegularContractDurationInWeeks = type == ContractType::Regular ? regularDays : 1;
        terms.PaymentPerTakeOff = 200;
        const auto contract =
            ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
        PlayerContractManager::Instance().AddSignedContract(*contract);
        return contract->Id();
    }

    struct ShownFlight {
        FlightModel flight;
        const SceneObject& screen;
        TimelineModelHolder& timeline;
    };
    /// A charter's first flight, landing tomorrow at 9 on the first ramp, the planning showing tomorrow.
    ShownFlight TomorrowsCharterShown() {
        FlightModel flight = Flights().GetFromContract(Sign("c", ContractType::Charter)).LandingAt(Tomorrow(9));
        flight.RampUid = RampAt(0)->RampUid;
        const SceneObject& screen = UIManager::Instance()->Get<UIPlanning>()->GetSceneObject();
        TimelineModelHolder& timeline = *screen.GetComponentInChildren<TimelineModelHolder>();
        timeline.SelectDay(Tomorrow(0));
        RunFrames(3);
        return {std::move(flight), screen, timeline};
    }

    void Place(const FlightModel& flight, DateTime landing, int ramp) {
        PlanningBinder::RampModelBinder().AddOrUpdateFlightToRamp(
            flight.LandingAt(landing), *RampAt(ramp), *Contracts().GetModel(flight.ContractId), flight.RampUid);
        RunFrames(4);
    }
};

TEST_F(Planning, RefusesTheWrongDayPartHaulOrTooShortANotice) {
    const ContractModel contract = Sign("c", ContractType::Charter);
    FlightModel flight = Flights().GetFromContract(contract);
    const auto fits = [&](double hour, DateTime now) {
        return PlanningBinder::RampModelBinder().CanFlightByPlaced(flight.LandingAt(Tomorrow(hour)), RampAt(0),
                                                                   contract, {now});
    };
    const DateTime latest = Tomorrow(6) - flight.MinimumDelayPlacementBeforeLanding;
    EXPECT_TRUE(fits(6, latest));
    EXPECT_FALSE(fits(6, latest.AddSeconds(1)));
    EXPECT_FALSE(fits(12, latest));
    flight.SlotTime = SlotTime::ALL;
    EXPECT_TRUE(fits(21, latest));
    EXPECT_FALSE(fits(21.25, latest));
    flight.HaulTypeInfo = Assets::Load<HaulTypeInfo>("long_haul");
    EXPECT_FALSE(fits(6, latest));
}

// A tap on a day cell changes the chosen day; the cells are rebuilt in the next frame, not under the tap that is still
// being handled.
TEST_F(Planning, TheDayCellsFollowAChosenDayAFrameLater) {
    const auto& days = UIManager::Instance()
                           ->Get<UIPlanning>()
                           ->GetSceneObject()
                           .GetComponentInChildren<TypedAdapter<DayViewModel>>()
                           ->Items();
    const auto identities = [&] {
        std::vector<std::string> shown;
        for (const DayViewModel& day : days.Items()) shown.push_back(day.Identity);
        return shown;
    };
    const auto before = identities();
    const auto tapped = std::ranges::find_if(
        days.Items(), [](const DayViewModel& day) { return static_cast<bool>(day.PrimaryAction); });
    ASSERT_NE(tapped, days.Items().end());
    const Subscription tap = Scheduler::AfterFrames(0, FramePhase::Update, tapped->PrimaryAction);
    RunFrames(1);
    EXPECT_EQ(identities(), before);
    RunFrames(1);
    EXPECT_NE(identities(), before);
}

TEST_F(Planning, ARowThatRefusesTheDraggedFlightSaysWhy) {
    const RampViewModelFactory& factory =
        *UIManager::Instance()->Get<UIPlanning>()->GetSceneObject().GetComponentInChildren<RampViewModelFactory>();
    const FlightModel morning = Flights().GetFromContract(Sign("c", ContractType::Charter)).LandingAt(Tomorrow(7));
    FlightModel medium = morning;
    medium.HaulTypeInfo = Assets::Load<HaulTypeInfo>("medium_haul");
    const FlightModel past = morning.LandingAt(Tomorrow(-41));
    // Long past and outside its part of the day too: the part of the day is what the row says, as the drop checks it
    // first.
    const FlightModel pastNight = morning.LandingAt(Tomorrow(-20));
    const FlightModel soon = morning.LandingAt(GameDate::Current().Date().Value().AddSeconds(60));
    const FlightModel evening = morning.LandingAt(Tomorrow(20));
    const RampModel shortRamp{.RampUid = "s", .BoardDeskAmount = 1, .Haul = HaulType::ShortHaul};
    RampModel closed = shortRamp, withoutDesk = shortRamp, mediumRamp = shortRamp;
    closed.Closed = true;
    withoutDesk.BoardDeskAmount = 0;
    RampModel deskBeingBuilt = withoutDesk, deskAwaitingTap = withoutDesk;
    deskBeingBuilt.DesksBeingBuilt = 1;
    deskAwaitingTap.DesksBeingBuilt = 1;
    deskAwaitingTap.DesksAwaitingTap = 1;
    mediumRamp.Haul = HaulType::MediumHaul;
    FlightModel other = morning.LandingAt(Tomorrow(7));
    other.Id = "another";
    other.GameId = "CRW-7686";
    RampModel taken = shortRamp;
    taken.Flights = {other};

    const struct {
        const RampModel& ramp;
        OptionalFlight dragged;
        RampViewType type;
        bool dropEnabled;
        std::string label;
    } cases[] = {
        {closed, std::nullopt, RampViewType::Inactive, false, "This ramp is closed"},
        {withoutDesk, morning, RampViewType::Inactive, false, "Build a boarding desk to use this ramp"},
        {deskBeingBuilt, morning, RampViewType::Inactive, false, "Its boarding desk is being built"},
        {deskAwaitingTap, morning, RampViewType::Inactive, false, "Tap its finished boarding desk to open it"},
        {shortRamp, medium, RampViewType::Normal, false,
         "Medium haul aircraft are too large for this ramp (Short haul)"},
        {mediumRamp, medium, RampViewType::Normal, true, ""},
        {shortRamp, past, RampViewType::Normal, true, "That time has passed"},
        {shortRamp, pastNight, RampViewType::Normal, true, "Outside its time of day (Morning)"},
        {shortRamp, soon, RampViewType::Normal, true,
         fmt::format("Too soon: it can land {}\u00a0min from now at the earliest",
                     RoundToInt(soon.MinimumDelayPlacementBeforeLanding.TotalMinutes()))},
        {taken, morning, RampViewType::Normal, true, Holds(other)},
        {shortRamp, evening, RampViewType::Normal, true, "Outside its time of day (Morning)"},
    };
    for (const auto& [ramp, dragged, type, dropEnabled, label] : cases) {
        const RampViewModel row = factory.GetViewModel(ramp, {GameDate::Current().Date().Value()},
                                                       GameDate::Current().Date().Value(), dragged, true, false, {});
        EXPECT_EQ(row.Type, type) << label;
        EXPECT_EQ(row.DropEnabled, dropEnabled) << label;
        EXPECT_EQ(row.Label, label);
        EXPECT_EQ(row.Color.a > 0, !label.empty()) << label;
        EXPECT_EQ(row.StableId(), "s_" + ToString(type));
    }

    const RampViewModel row = factory.GetViewModel(shortRamp, {}, {}, morning, false, false, {});
    EXPECT_EQ(row.AMColor, Colors::TimeSlotAm) << "a morning flight keeps the morning";
    for (const Color band : {row.EAMColor, row.ANColor, row.PMColor})
        EXPECT_EQ(band, Colors::PlanningRampNotCompatible);
}

// The reason that a row refuses a card is written beside the card, not under it, nor under a flight that holds the
// ramp then.
TEST_F(Planning, ARowGivesItsReasonBesideTheCardOverIt) {
    const RampViewModelFactory& factory =
        *UIManager::Instance()->Get<UIPlanning>()->GetSceneObject().GetComponentInChildren<RampViewModelFactory>();
    const DateTime now = GameDate::Current().Date().Value();
    const FlightModel charter = Flights().GetFromContract(Sign("c", ContractType::Charter));
    // Both in the contract's morning.
    FlightModel holder = charter.LandingAt(now.AddHours(3));
    holder.Id = "another";
    holder.GameId = "CRW-7686";
    const struct {
        FlightModel card;
        std::vector<FlightModel> planned;
        std::string label;
    } cases[] = {
        {charter.LandingAt(now.AddSeconds(-3600)), {}, "That time has passed"},
        {charter.LandingAt(now.AddHours(2)), {holder}, Holds(holder)},
    };
    for (const auto& [card, planned, label] : cases) {
        const RampModel ramp{.RampUid = "s", .BoardDeskAmount = 1, .Haul = HaulType::ShortHaul, .Flights = planned};
        const RampViewModel row = factory.GetViewModel(ramp, {now}, now, card, true, false, {});
        ASSERT_EQ(row.Label, label);
        const double day = 24 * 60;
        const double from = row.ReasonSpan.x * day, to = row.ReasonSpan.y * day;
        double landing = (card.LandingTime - now.Date()).TotalMinutes();
        double takeOff = (card.TakeOffTime - now.Date()).TotalMinutes();
        for (const FlightModel& flight : planned) {
            landing = std::min(landing, (flight.LandingTime - now.Date()).TotalMinutes());
            takeOff = std::max(takeOff, (flight.TakeOffTime - now.Date()).TotalMinutes());
        }
        EXPECT_GT(to - from, 60) << label;
        EXPECT_TRUE(from >= takeOff - 0.01 || to <= landing + 0.01)
            << label << ": " << from << "-" << to << " under " << landing << "-" << takeOff;
    }
}

// A card refused where it stands veils its own stay on the row, and its reason beside it reads on the row: the rest of
// the day may take it. A ramp that takes no such flight at any time is veiled whole, its reason on the veil.
TEST_F(Planning, ARefusedCardVeilsOnlyItsOwnStay) {
    const RampViewModelFactory& factory =
        *UIManager::Instance()->Get<UIPlanning>()->GetSceneObject().GetComponentInChildren<RampViewModelFactory>();
    const DateTime now = GameDate::Current().Date().Value();
    const DateTime day = now.Date();
    const FlightModel charter = Flights().GetFromContract(Sign("c", ContractType::Charter));
    FlightModel holder = charter.LandingAt(now.AddHours(3));
    holder.Id = "another";
    FlightModel medium = charter.LandingAt(now.AddHours(2));
    medium.HaulTypeInfo = Assets::Load<HaulTypeInfo>("medium_haul");
    const RampModel free{.RampUid = "s", .BoardDeskAmount = 1, .Haul = HaulType::ShortHaul};
    RampModel taken = free;
    taken.Flights = {holder};
    const struct {
        const RampModel& ramp;
        FlightModel card;
        std::string label;
        bool wholeRow;
    } cases[] = {
        {free, charter.LandingAt(now.AddHours(-2)), "That time has passed", false},
        {free, charter.LandingAt(now.AddSeconds(60)), "Too soon", false},
        {taken, charter.LandingAt(now.AddHours(2)), Holds(holder), false},
        {free, medium, "Medium haul aircraft are too large", true},
    };
    ASSERT_EQ(day, now.AddHours(-2).Date()) << "the cards must stand on the day shown";
    for (const auto& [ramp, card, label, wholeRow] : cases) {
        const RampViewModel row = factory.GetViewModel(ramp, {now}, now, card, true, false, {});
        ASSERT_TRUE(row.Label.starts_with(label)) << row.Label;
        EXPECT_GT(row.Color.a, 0) << label;
        const auto fraction = [&](DateTime time) { return static_cast<float>((time - day).TotalDays()); };
        const Vector2 veiled =
            wholeRow ? Vector2(0, 1) : Vector2(fraction(card.LandingTime), fraction(card.TakeOffTime));
        EXPECT_NEAR(row.VeilSpan.x, veiled.x, 1e-4) << label;
        EXPECT_NEAR(row.VeilSpan.y, veiled.y, 1e-4) << label;
        EXPECT_EQ(row.ReasonColor == Color::White(), wholeRow) << label;
    }
    const RampViewModel fine =
        factory.GetViewModel(free, {now}, now, charter.LandingAt(now.AddHours(2)), true, false, {});
    EXPECT_EQ(fine.Color.a, 0);
}

// Once a refused card has gone back, the row where it was let go keeps its reason a moment and names the card: the
// flights that lie there, such as one long past under a card let go in the past, are not veiled as if refused. A ramp
// out of use keeps its own veil and words. The card is said not planned or not moved as it came from the contracts
// or from a ramp.
TEST_F(Planning, ARefusalThatOutlastsItsCardNamesItAndVeilsNoFlight) {
    const RampViewModelFactory& factory =
        *UIManager::Instance()->Get<UIPlanning>()->GetSceneObject().GetComponentInChildren<RampViewModelFactory>();
    const DateTime now = GameDate::Current().Date().Value();
    const FlightModel charter = Flights().GetFromContract(Sign("c", ContractType::Charter));
    ASSERT_FALSE(charter.GameId.empty());
    FlightModel gone = charter.LandingAt(now.AddHours(-2)), holder = charter.LandingAt(now.AddHours(3));
    gone.Id = "gone";
    holder.Id = "another";
    holder.GameId = "CRW-7686";
    FlightModel medium = charter.LandingAt(now.AddHours(2));
    medium.HaulTypeInfo = Assets::Load<HaulTypeInfo>("medium_haul");
    const RampModel free{.RampUid = "s", .BoardDeskAmount = 1, .Haul = HaulType::ShortHaul};
    RampModel past = free, taken = free, closed = free;
    past.Flights = {gone};
    taken.Flights = {holder};
    closed.Closed = true;
    const struct {
        const RampModel& ramp;
        FlightModel card;
        std::string reason;
        bool outOfUse;
    } cases[] = {
        {past, charter.LandingAt(now.AddHours(-2)), "That time has passed", false},
        {taken, charter.LandingAt(now.AddHours(2)), Holds(holder), false},
        {free, medium, "Medium haul aircraft are too large for this ramp (Short haul)", false},
        {closed, charter.LandingAt(now.AddHours(2)), "This ramp is closed", true},
    };
    // A card from the contracts has no ramp yet and was not planned; one from another ramp was not moved. Either way
    // the reason follows on a line of its own.
    const struct {
        std::string rampUid, outcome;
    } origins[] = {{"", " not planned</b><br>"}, {"o", " not moved</b><br>"}};
    for (const auto& [fromRamp, outcome] : origins) {
        for (const auto& [ramp, drawn, reason, outOfUse] : cases) {
            FlightModel card = drawn;
            card.RampUid = fromRamp;
            const RampViewModel held = factory.GetViewModel(ramp, {now}, now, card, true, false, {});
            const RampViewModel row = factory.GetViewModelOfRefusal(ramp, {now}, now, card, false, {});
            ASSERT_EQ(held.Label, reason);
            EXPECT_GT(held.Color.a, 0) << reason;
            if (outOfUse) {
                EXPECT_EQ(row.Label, reason);
                EXPECT_EQ(row.Color, held.Color) << reason;
                EXPECT_EQ(row.ReasonTagColor.a, 0) << reason << ": a tag on the veil";
                continue;
            }
            EXPECT_EQ(row.Label, "<b>" + charter.GameId + outcome + "<color=ink>" + reason + "</color>");
            EXPECT_GT(row.ReasonTagColor.a, 0.9F) << reason << ": the hours under the words show through them";
            EXPECT_EQ(row.Color.a, 0) << reason;
            EXPECT_NE(row.ReasonColor, Color::White()) << reason << ": white words on the bare row";
            EXPECT_EQ(row.ReasonSpan, held.ReasonSpan) << reason << ": where the card was let go";
        }
    }
}

// A row that another flight holds when the card would land says which flight, and when: its hours on the card's day;
// for a regular contract that meets it on a later day, that day too, with its date from a week on. Of two, the first.
TEST_F(Planning, ARowThatAnotherFlightHoldsNamesItAndWhen) {
    const RampViewModelFactory& factory =
        *UIManager::Instance()->Get<UIPlanning>()->GetSceneObject().GetComponentInChildren<RampViewModelFactory>();
    const DateTime now = GameDate::Current().Date().Value();
    const FlightModel charter = Flights().GetFromContract(Sign("c", ContractType::Charter)).LandingAt(Tomorrow(7));
    const FlightModel regular = Flights().GetFromContract(Sign("r", ContractType::Regular, 10)).LandingAt(Tomorrow(7));
    ASSERT_EQ(Contracts().GetModel(regular.ContractId).value().FlightCount, 10);
    const auto other = [&](const std::string& code, DateTime landing) {
        FlightModel flight = charter.LandingAt(landing);
        flight.Id = code;
        flight.GameId = code;
        flight.ContractId = "other " + code;
        return flight;
    };
    // Each half an hour into the card's stay, on its day or on a later one.
    const FlightModel sameDay = other("CRW-7686", Tomorrow(7.5)), nextDay = other("SWK-1143", Tomorrow(24 + 7.5));
    const FlightModel later = other("FRN-5379", Tomorrow(4 * 24 + 7.5));
    const FlightModel nextWeek = other("FRN-8170", Tomorrow(9 * 24 + 7.5));
    const auto hours = [](const FlightModel& flight) {
        return fmt::format("<nobr>{}–{}</nobr>", ToText(flight.LandingTime, "HH:mm"),
                           ToText(flight.TakeOffTime, "HH:mm"));
    };
    const struct {
        FlightModel card;
        std::vector<FlightModel> planned;
        std::string reason;
    } cases[] = {
        {charter, {sameDay}, "CRW-7686 holds the ramp " + hours(sameDay)},
        // A charter takes its one day only.
        {charter, {nextDay}, ""},
        {regular,
         {later, nextDay},
         fmt::format("SWK-1143 holds the ramp on {} {}", ToText(nextDay.LandingTime, "dddd"), hours(nextDay))},
        {regular,
         {nextWeek},
         fmt::format("FRN-8170 holds the ramp on {} {} {}", ToText(nextWeek.LandingTime, "dddd"),
                     ToText(nextWeek.LandingTime, "d MMMM"), hours(nextWeek))},
    };
    for (const auto& [card, planned, reason] : cases) {
        const RampModel ramp{.RampUid = "s", .BoardDeskAmount = 1, .Haul = HaulType::ShortHaul, .Flights = planned};
        EXPECT_EQ(factory.GetViewModel(ramp, {now}, Tomorrow(0), card, true, false, {}).Label, reason);
    }
}

TEST_F(Planning, AFlightCardCountsItsFlightsAndPassengersInPlainGlyphs) {
    const FlightViewModelFactory& factory =
        *UIManager::Instance()->Get<UIPlanning>()->GetSceneObject().GetComponentInChildren<FlightViewModelFactory>();
    FlightModel regular = Flights().GetFromContract(Sign("r", ContractType::Regular));
    regular.FlightCounter = -1;
    regular.TotalFlight = 7;
    regular.Pax = 1234;
    regular.PaymentAtTakeOff = 25'000;
    FlightViewModel card = factory.GetViewModelDraggableFlight(regular);
    EXPECT_EQ(card.Label, "7 <sprite=35>");
    EXPECT_EQ(card.PaxLabel, "1234<sprite=34>");
    EXPECT_EQ(card.PriceLabel, "25,000<size=20><sprite=0>");
    regular.FlightCounter = 3;
    EXPECT_EQ(factory.GetViewModelDraggableFlight(regular).Label, "3 <sprite=35>");
    const FlightModel charter = Flights().GetFromContract(Sign("c", ContractType::Charter));
    EXPECT_EQ(factory.GetViewModelDraggableFlight(charter).Label, "<sprite=2>");
}

TEST_F(Planning, OnlyTheFinalPreviewOfAutoPlanningMarksItsFlights) {
    const FlightViewModelFactory& factory =
        *UIManager::Instance()->Get<UIPlanning>()->GetSceneObject().GetComponentInChildren<FlightViewModelFactory>();
    const FlightModel flight = Flights().GetFromContract(Sign("c", ContractType::Charter)).LandingAt(Tomorrow(9));
    const FlightViewModel preview = factory.GetViewModelAutoPlanningFinal(flight, Tomorrow(0));
    EXPECT_TRUE(preview.IsPreviewFinal);
    EXPECT_EQ(preview.OutlineColor, Color(0, 0, 0, 0));
    EXPECT_FALSE(factory.GetViewModelOnRamp(flight, Tomorrow(0), false).IsPreviewFinal);
    EXPECT_FALSE(factory.GetViewModelDraggableFlight(flight).IsPreviewFinal);
}

TEST_F(Planning, ABlockOfARampThatTheListDoesNotKnowIsToldAndDrawnUnfolded) {
    const FlightViewModelFactory& factory =
        *UIManager::Instance()->Get<UIPlanning>()->GetSceneObject().GetComponentInChildren<FlightViewModelFactory>();
    FlightModel flight = Flights().GetFromContract(Sign("c", ContractType::Charter));
    TakeErrors();
    EXPECT_FALSE(factory.GetViewModelDraggableFlight(flight).IsFolded);
    EXPECT_TRUE(TakeErrors().empty()) << "a flight on no ramp yet";
    flight.RampUid = "no-such-ramp";
    EXPECT_FALSE(factory.GetViewModelDraggableFlight(flight).IsFolded);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("No folded status found for ramp no-such-ramp"), std::string::npos);
    EXPECT_FALSE(factory.IsFolded("no-such-ramp"));
    EXPECT_TRUE(TakeErrors().empty()) << "the dragged card asks without telling";
}

// The lesson that waits for a flight planned goes on at a flight put on a ramp, not at the refresh of a refused drop
// nor at one that finds a flight gone, even when the ramps held one as it began.
TEST_F(Planning, TheTutorialHearsOfAFlightPlannedOnceARampHoldsIt) {
    const ContractModel contract = Sign("c", ContractType::Charter);
    Place(Flights().GetFromContract(contract), Tomorrow(8), 0);
    int told = 0;
    const Subscription listening = FTUEOnFlightPlannedEvent().CreateCompletionEvent().Subscribe([&] { ++told; });
    Flights().ForceRefresh();
    RunFrames(3);
    EXPECT_EQ(told, 0);

    const FlightModel planned = Flights().GetAllFlights().at(0);
    ASSERT_TRUE(Flights().TryRemoveFlightsFromRamp(planned.Id, planned.ContractId, planned.RampUid));
    RunFrames(4);
    ASSERT_TRUE(Flights().GetAllFlights().empty());
    EXPECT_EQ(told, 0);
    Place(Flights().GetFromContract(Contracts().GetModel(contract.Id).value()), Tomorrow(9), 0);
    EXPECT_EQ(told, 1);
}

TEST_F(Planning, ARegularContractMovesLocksAndLeavesAsAWhole) {
    Place(Flights().GetFromContract(Sign("r", ContractType::Regular)), Tomorrow(8), 0);
    EXPECT_TRUE(Contracts().CurrentContractModels().empty());
    Place(Flights().GetAllFlights().at(1), Tomorrow(9), 1);
    EXPECT_TRUE(RampAt(0)->Flights.empty());
    ASSERT_EQ(RampAt(1)->Flights.size(), 3U);
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(RampAt(1)->Flights[day].LandingTime, Tomorrow(9).AddDays(day));
        EXPECT_EQ(RampAt(1)->Flights[day].FlightCounter, 3 - day);
    }

    const FlightModel last = Flights().GetAllFlights().back();
    PlayerContractManager::Instance().SetUnlockedPlanningSlots(0);
    Contracts().ForceRefresh();
    EXPECT_FALSE(Flights().TryRemoveFlightsFromRamp(last.Id, last.ContractId, last.RampUid));

    for (const auto& [hour, locked] : {std::pair(8.49, false), {8.5, true}}) {
        GameDate::Current().Set(Tomorrow(hour).ToUnixSeconds());
        Flights().ForceRefresh();
        EXPECT_EQ(Flights().GetAllFlights().back().Locked, locked);
    }
}

// A placement or a removal that names no ramp of the airport, or a placement of a kind of contract that is neither,
// fails before it writes.
TEST_F(Planning, APlacementOrRemovalOnAnUnknownRampOrOfAnUnknownKindFailsAndWritesNothing) {
    const ContractModel charter = Sign("c", ContractType::Charter);
    const FlightModel flight = Flights().GetFromContract(charter).LandingAt(Tomorrow(8));
    RampModel nowhere = *RampAt(0);
    nowhere.RampUid = "no-such-ramp";
    EXPECT_THROW(PlanningBinder::RampModelBinder().AddOrUpdateFlightToRamp(flight, nowhere, charter, {}),
                 InvalidOperationError);
    ContractModel odd = charter;
    odd.ContractType = static_cast<ContractType>(7);
    EXPECT_THROW(PlanningBinder::RampModelBinder().AddOrUpdateFlightToRamp(flight, *RampAt(0), odd, {}),
                 std::out_of_range);
    EXPECT_THROW(Flights().RemoveFlightsFromRamp("f", charter.Id, "no-such-ramp"), InvalidOperationError);
    RunFrames(4);
    EXPECT_TRUE(Flights().GetAllFlights().empty());
}

TEST_F(Planning, ACancelledCharterLeavesEveryRampAndIsPaidOnce) {
    const ContractModel contract = Sign("c", ContractType::Charter);
    for (const int ramp : {0, 1}) Place(Flights().GetFromContract(contract), Tomorrow(8), ramp);
    EXPECT_EQ(Contracts().CurrentContractModels().at(0).RemainingFlights, 1);

    const auto before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    contract.CancelContract();
    contract.CancelContract();
    RunFrames(3);
    EXPECT_EQ(before - CurrencyManager::GetAmount(CurrencyType::Dollar), 600);
    EXPECT_TRUE(Flights().GetAllFlights().empty());
    EXPECT_TRUE(Contracts().CurrentContractModels().empty());
}

// A card stays on the panel for a frame after its contract has ended; a tap on it then must not break the contract.
TEST_F(Planning, CancellingAContractThatHasEndedOrWasNeverSignedTakesNothingAndKeepsItsFlights) {
    const ContractModel contract = Sign("c", ContractType::Charter);
    Place(Flights().GetFromContract(contract), Tomorrow(8), 0);
    PlayerContractManager::Instance().GetContractSaveById(contract.Id)->Completed = true;

    const auto before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    contract.CancelContract();
    EXPECT_NO_THROW(Contracts().CancelContract("never-signed"));
    RunFrames(3);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before);
    EXPECT_FALSE(PlayerContractManager::Instance().GetContractSaveById(contract.Id)->Cancelled);
    EXPECT_EQ(Flights().GetAllFlights().size(), 1U);
    EXPECT_EQ(Contracts().RetrieveContractInfoFromContractModel("never-signed"), nullptr);
}

// A card held over the last row, which the list shows only in part, lands on it: the list brings the row into view
// and then stays, whether the finger rests a moment or long.
TEST_F(Planning, ACardOverAPartlyHiddenRowBringsItIntoViewAndStaysOnItHoweverLongItIsHeld) {
    // Rows out of use, folded, and then the last row, which takes flights.
    for (const float x : {100.0F, 140.0F, 180.0F})
        GameEngine::BuildableManager().SpawnBuildable("ramp_short_haul", {x, -5, -24}, Vector3(0));
    PlannedAirport::AddGate(60);
    RunFrames(5);
    const FlightModel flight = Flights().GetFromContract(Sign("c", ContractType::Charter));
    const SceneObject& screen = UIManager::Instance()->Get<UIPlanning>()->GetSceneObject();
    RampAutoScroller& scroller = *screen.GetComponentInChildren<RampAutoScroller>();
    const Rect list = scroller.GetRectTransform().WorldRect();
    Ref<RampZone> partly;
    for (const Ref<RampZone>& zone : screen.GetComponentsInChildren<RampZone>()) {
        const Rect row = zone->GetRectTransform().WorldRect();
        if (!scroller.ShowsWhole(*zone) && row.Max().y > list.y + 20 && row.y < list.y) partly = zone;
    }
    ASSERT_TRUE(partly) << "no row sticks out of the bottom of the list";
    const std::string uid = partly->RampUid();

    // Where the card floats above a finger: seen away from everything, at the screen's bottom left corner.
    FlightPlacer& placer = PlanningBinder::Placer();
    placer.OnPositionDragPerform({1, 1}, flight);
    const float lift = placer.FlightScreenPosition().y - 1;
    const Rect row = partly->GetRectTransform().WorldRect();
    placer.OnPositionDragPerform({row.Center().x, (list.y + row.Max().y) / 2 - lift}, flight);
    ASSERT_TRUE(placer.CurrentRamp().Value());
    EXPECT_EQ(placer.CurrentRamp().Value()->RampUid, uid);

    const ScrollRect& scroll = *scroller.GetComponent<ScrollRect>();
    RunFrames(60);
    EXPECT_TRUE(scroller.ShowsWhole(*partly));
    const float revealed = scroll.VerticalNormalizedPosition();
    RunFrames(600);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), revealed);
    ASSERT_TRUE(placer.CurrentRamp().Value());
    EXPECT_EQ(placer.CurrentRamp().Value()->RampUid, uid);
    EXPECT_FLOAT_EQ(placer.FlightScreenPosition().y, partly->GetTransform().Position().y) << "the card rides on it";
    placer.Release();
}

// A row out of use for want of a boarding desk offers to go where the ramp's desks are built: it closes the planning
// and brings that place to the middle of the view, from inside the terminal only. The other rows offer nothing.
TEST_F(Planning, ARampWithoutADeskTakesThePlayerToWhereItsDesksGo) {
    UIManager& ui = *UIManager::Instance();
    UIPlanning& planning = *ui.Get<UIPlanning>();
    if (ui.IsExteriorView().Value()) {
        ui.SwitchGameView();
        RunFrames(90);
    }
    planning.Display(true);
    RunFrames(5);
    std::vector<std::string> withoutDesk;
    for (const Ptr<RampModel>& ramp : PlanningBinder::Models().Ramps().RampModels())
        if (ramp->BoardDeskAmount == 0 && !ramp->Closed && ramp->DesksBeingBuilt == 0 && ramp->DesksAwaitingTap == 0)
            withoutDesk.push_back(ramp->RampUid);
    ASSERT_FALSE(withoutDesk.empty());
    std::vector<Ref<OpenBuilderAndMoveToRampButton>> offered;
    for (const Ref<OpenBuilderAndMoveToRampButton>& button :
         planning.GetSceneObject().GetComponentsInChildren<OpenBuilderAndMoveToRampButton>())
        offered.push_back(button);
    ASSERT_EQ(offered.size(), withoutDesk.size()) << "one offer a ramp without a desk, and on no other row";
    for (const Ref<OpenBuilderAndMoveToRampButton>& button : offered) {
        ASSERT_TRUE(button->AssociatedRamp());
        EXPECT_NE(std::ranges::find(withoutDesk, button->AssociatedRamp()->UID()), withoutDesk.end());
    }
    const Ref<OpenBuilderAndMoveToRampButton> button = offered.front();
    const Vector3 zone = button->AssociatedRamp()->GetCenterOfBuildableZone();
    const auto seen = [] { return PlayerCamera::Instance()->Rig().GroundPointAt(CameraRig::kViewportCenter); };
    ASSERT_GT(Pathfinding::FlatDistanceTo(seen(), zone), 12.0F)
        << "the place is out of the middle of the view at first";

    button->OnClick();
    RunFrames(90);
    EXPECT_FALSE(planning.IsVisible().Value());
    EXPECT_LT(Pathfinding::FlatDistanceTo(seen(), zone), 12.0F);

    // From outside, where the desks' place cannot be seen, a click leaves the planning and the view as they are.
    ui.SwitchGameView();
    RunFrames(90);
    ASSERT_TRUE(ui.IsExteriorView().Value());
    planning.Display(true);
    RunFrames(5);
    const Vector3 before = seen();
    button->OnClick();
    RunFrames(30);
    EXPECT_TRUE(planning.IsVisible().Value());
    EXPECT_LT(Pathfinding::FlatDistanceTo(seen(), before), 0.5F);

    // A ramp gone since its row was shown leaves only the way back to the airport.
    button->SetRamp({});
    ui.SwitchGameView();
    RunFrames(90);
    planning.Display(true);
    RunFrames(5);
    button->OnClick();
    RunFrames(5);
    EXPECT_FALSE(planning.IsVisible().Value());
}

}  // namespace

// The side panel narrows the rows as it opens and gives their width back as it closes: a booked card keeps to its
// times on their scale, as the hours above them do, however often the panel comes and goes.
TEST_F(Planning, ABookedCardKeepsToItsTimesAsTheSidePanelNarrowsAndWidensTheRows) {
    const FlightModel flight = Flights().GetFromContract(Sign("c", ContractType::Charter));
    Place(flight, Tomorrow(9), 0);
    const SceneObject& screen = UIManager::Instance()->Get<UIPlanning>()->GetSceneObject();
    screen.GetComponentInChildren<TimelineModelHolder>()->SelectDay(Tomorrow(0));
    RunFrames(5);
    const RampSlotHelper& scale = *screen.GetComponentInChildren<RampSlotHelper>();
    TogglePlanningSidePanel& panel = *screen.GetComponentInChildren<TogglePlanningSidePanel>();
    const auto card = [&]() -> Rect {
        for (const Ref<FlightsAdapter>& row : screen.GetComponentsInChildren<FlightsAdapter>())
            for (const Ref<ViewHolder>& block : row->GetComponentsInChildren<ViewHolder>())
                return block->GetRectTransform().WorldRect();
        ADD_FAILURE() << "no card on the rows";
        return {};
    };
    // Where the card begins beside its landing time, and how long it is beside its stay, on the scale of the moment.
    const auto offsets = [&] {
        const float nine = scale.GetScreenPositionInsideRamp(TimeSpan::FromHours(9)).x;
        const float twelve = scale.GetScreenPositionInsideRamp(TimeSpan::FromHours(9) + flight.StayDuration).x;
        return std::pair(card().x - nine, card().Max().x - twelve);
    };
    const auto [start, end] = offsets();
    for (const bool open : {!panel.IsOpen().Value(), panel.IsOpen().Value(), !panel.IsOpen().Value()}) {
        open ? panel.Open() : panel.Close();
        RunFrames(90);
        const auto [startNow, endNow] = offsets();
        EXPECT_NEAR(startNow, start, 1) << (open ? "opened" : "closed");
        EXPECT_NEAR(endNow, end, 1) << (open ? "opened" : "closed");
    }
}

// A row asked for past the end of the list binds nothing and says which position it was.
TEST_F(Planning, ARampRowOutsideTheListIsToldAndLeftUnbound) {
    const SceneObject& screen = UIManager::Instance()->Get<UIPlanning>()->GetSceneObject();
    const Ref<RampsAdapter> rows = screen.GetComponentInChildren<RampsAdapter>();
    ASSERT_TRUE(rows);
    const Ref<ViewHolder> holder = rows->GetSceneObject().GetComponentInChildren<ViewHolder>();
    ASSERT_TRUE(holder);
    rows->OnBindViewHolder(*holder, rows->Count());
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(
        Contains(errors[0], fmt::format("Unable to initialize funnel info for ramp at position {}", rows->Count())));
}

// A row shows flights and ghosts; a model of anything else is refused whole and the row keeps what it showed.
TEST_F(Planning, ARowRefusesWhatIsNotAFlightAndKeepsItsBlocks) {
    const FlightModel flight = Flights().GetFromContract(Sign("c", ContractType::Charter));
    Place(flight, Tomorrow(9), 0);
    const SceneObject& screen = UIManager::Instance()->Get<UIPlanning>()->GetSceneObject();
    screen.GetComponentInChildren<TimelineModelHolder>()->SelectDay(Tomorrow(0));
    RunFrames(5);
    Ref<FlightsAdapter> row;
    for (const Ref<FlightsAdapter>& each : screen.GetComponentsInChildren<FlightsAdapter>())
        if (each->Count() > 0) row = each;
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Count(), 1);
    const FlightModel placed = RampAt(0)->Flights.at(0);
    FlightModel slot = placed.LandingAt(Tomorrow(14));
    slot.Id = "slot";
    slot.ModelType = FlightModelType::EmptySlot;
    row->Refresh({placed, slot}, Tomorrow(0), false, {});
    EXPECT_EQ(row->Count(), 1);
    EXPECT_EQ(TakeErrors().size(), 1U) << "the fault upstream is told";
    FlightModel ghost = slot;
    ghost.ModelType = FlightModelType::Ghost;
    row->Refresh({placed, ghost}, Tomorrow(0), false, {});
    EXPECT_EQ(row->Count(), 2) << "a ghost is still shown";
}

// An auto-planning that books this one flight on the day shown, its cards starting to fly in.
PlanningBinder& FlyInAsAutoPlanned(const FlightModel& flight, const TimelineModelHolder& timeline) {
    const auto result = Make<AutoPlanningResult>(
        FlightsByRampUid{{flight.RampUid, {flight}}}, timeline.CurrentTimelineModel().Value().value(),
        PlanningBinder::Models().Contracts(), PlanningBinder::Models().Ramps());
    PlanningBinder& planning = *PlanningBinder::Instance();
    planning.SetAutoPlanningResult(result);
    result->ApplyToPlanning();
    planning.StartPlacementAnimation();
    return planning;
}

// Closed while the flights of an auto-planning fly in, the planning has them all in place at once and is done with the
// result, once: the wait does not end it a second time.
TEST_F(Planning, ClosingThePlanningWhileAutoPlannedFlightsFlyInEndsTheirFlightAtOnceAndOnce) {
    FlightModel flight = Flights().GetFromContract(Sign("c", ContractType::Charter)).LandingAt(Tomorrow(9));
    flight.RampUid = RampAt(0)->RampUid;
    UIPlanning& window = *UIManager::Instance()->Get<UIPlanning>();
    const TimelineModelHolder& timeline = *window.GetSceneObject().GetComponentInChildren<TimelineModelHolder>();
    PlanningBinder& planning = FlyInAsAutoPlanned(flight, timeline);
    int ends = 0;
    const Subscription watch =
        planning.IsPlayingPlacementAnimation().SkipFirst().WhereFalse().Subscribe([&] { ++ends; });
    RunFrames(2);
    ASSERT_TRUE(planning.IsPlayingPlacementAnimation().Value());

    window.Hide();
    RunFrames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(planning.GetAutoPlanningResult());
    RunFor(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ends, 1);
}

// A card held over another day of the week shows that day once it has waited there, also when it passes over the day
// shown meanwhile; a card that leaves the days forgets its wait.
TEST_F(Planning, ACardHeldOverAnotherDayShowsItAlsoWhenItPassesOverTheDayShown) {
    const FlightModel flight = Flights().GetFromContract(Sign("c", ContractType::Charter));
    const SceneObject& screen = UIManager::Instance()->Get<UIPlanning>()->GetSceneObject();
    const TimelineModelHolder& timeline = *screen.GetComponentInChildren<TimelineModelHolder>();
    const auto shown = [&] { return timeline.CurrentTimelineModel().Value()->CurrentDay.Value.GetDayOfWeek(); };
    ASSERT_EQ(shown(), DayOfWeek::Monday);
    FlightPlacer& placer = PlanningBinder::Placer();
    placer.OnPositionDragPerform({1, 1}, flight);
    const float lift = placer.FlightScreenPosition().y - 1;
    const auto holdOver = [&](DayOfWeek day, double seconds) {
        const auto cells = screen.GetComponentInChildren<WeekDayHoverZones>()->GetComponentsInChildren<ModelHolder>();
        const auto cell = std::ranges::find_if(
            cells, [day](const Ref<ModelHolder>& each) { return each->Model().As<DayViewModel>()->Day == day; });
        ASSERT_NE(cell, cells.end()) << ToString(day);
        const Vector2 middle = RectTransform::Of(*cell)->WorldRect().Center();
        placer.OnPositionDragPerform({middle.x, middle.y - lift}, flight);
        RunFor(TimeSpan::FromSeconds(seconds));
    };
    const double wait = PlanningBinder::Config().HoverDurationDaySwitch();

    holdOver(DayOfWeek::Tuesday, wait * 0.6);
    holdOver(DayOfWeek::Monday, wait * 0.6);
    EXPECT_EQ(shown(), DayOfWeek::Tuesday);

    holdOver(DayOfWeek::Wednesday, wait * 0.6);
    placer.OnPositionDragPerform({1, 1}, flight);
    RunFor(TimeSpan::FromSeconds(wait));
    EXPECT_EQ(shown(), DayOfWeek::Tuesday);
    placer.Release();
}

// The side panel follows the card over it and away from it, except the first time of each, the value as the planning
// opens counted: a drag out of the open panel begins over it, and the panel stays until the card leaves it.
TEST_F(Planning, TheSidePanelFollowsTheCardButForItsFirstComingAndItsFirstLeaving) {
    const ContractModel contract = Sign("c", ContractType::Charter);
    UIPlanning& window = *UIManager::Instance()->Get<UIPlanning>();
    const TogglePlanningSidePanel& panel = *window.GetSceneObject().GetComponentInChildren<TogglePlanningSidePanel>();
    FlightPlacer& placer = PlanningBinder::Placer();
    window.CloseContractSidePanel();
    RunFrames(2);
    ASSERT_FALSE(placer.FlightOverContractPanel().Value());

    const struct {
        bool over, open;
    } steps[] = {{true, false}, {false, false}, {true, true}, {false, false}};
    for (const auto& [over, open] : steps) {
        placer.Reset(over);
        RunFrames(2);
        EXPECT_EQ(panel.IsOpen().Value(), open) << "card over the panel: " << over;
    }

    window.OpenContractSidePanel();
    RunFrames(2);
    PlanningBinder::Models().DragHandler().SetFromContract(contract);
    RunFrames(2);
    EXPECT_TRUE(panel.IsOpen().Value()) << "the card starts over it";
    placer.Reset(false);
    RunFrames(2);
    EXPECT_FALSE(panel.IsOpen().Value());
}
class PlanningNeverOpened : public Planning {
protected:
    PlanningNeverOpened() : Planning(false) {}

    /// The planning at that hour of the day: the clock set and run some frames, the window opened the first time.
    UIPlanning& OpenedAt(const DateTime& day, double hour) {
        GameDate::Current().Set(day.AddHours(hour).ToUnixSeconds());
        RunFrames(3);
        if (!_window) {
            _window = UIManager::Instance()->Get<UIPlanning>();
            _window->Display(true);
            RunFrames(1);
        }
        return *_window;
    }

    /// The day that the planning shows.
    static DateTime ShownDay(const UIPlanning& window) {
        const TimelineModelHolder& timeline = *window.GetSceneObject().GetComponentInChildren<TimelineModelHolder>();
        return timeline.CurrentTimelineModel().Value()->CurrentDay.Value.Date();
    }

    /// A line of the lessons' tables: the hour of the day the planning is asked at, and what it is to show then.
    struct AtHour {
        double hour;
        DateTime expected;
    };

private:
    Ref<UIPlanning> _window;
};

// The lesson that asks for a first flight drops it where its hand lets the card go, at noon: it shows tomorrow once
// noon today is gone or too near to land, as in the afternoon when the evening still has room, also as the window first
// opens, before its holders have read the airport.
TEST_F(PlanningNeverOpened, TheLessonShowsTomorrowOnceNoonTodayHasNoRoom) {
    SignOnly("c", ContractType::Charter, 3, SlotTime::ALL);
    const DateTime today = Tomorrow(-24);
    const AtHour cases[] = {{9, today}, {15, today.AddDays(1)}, {23, today.AddDays(1)}};
    for (const auto& [hour, shown] : cases) {
        UIPlanning& window = OpenedAt(today, hour);
        window.ShowADayWithRoomForTheFirstContract();
        EXPECT_EQ(ShownDay(window), shown) << "at " << hour << "h";
    }
}
// The arrival lessons point at the whole line, where no hand lets the card go: the planning shows today while the rest
// of it takes the flight, and rings the flight's block where the first drop that it takes lands an hour or more after
// the present, the block's middle on a step of the line, so that what the flight needs can be bought before it lands;
// late in the evening that is tomorrow's first such landing. Asked again as the clock runs, the ring moves on once the
// present comes within that hour of it.
TEST_F(PlanningNeverOpened, TheArrivalLessonRingsTheFirstLandingThatADropTakes) {
    SignOnly("c", ContractType::Charter, 3, SlotTime::ALL);
    const DateTime today = Tomorrow(-24);
    // In the order of the clock, which only moves on, and a few minutes off the steps, as the frames move it on too.
    // The day's last landing is at 21:00; the notice alone (20 minutes) would take 9:15 at 8:54, and 20:30 at 20:06.
    const AtHour cases[] = {{8.9, today.AddHours(10)},    {9.1, today.AddHours(10.25)}, {14.9, today.AddHours(16)},
                            {19.9, today.AddHours(21)},   {20.1, today.AddDays(1)},     {22.9, today.AddDays(1)},
                            {23.1, today.AddHours(24.25)}};
    for (const auto& [hour, landing] : cases) {
        UIPlanning& window = OpenedAt(today, hour);
        window.RingTheFirstLandingForTheFirstContract();
        const FlightModel flight = Flights().GetFromContract(Contracts().CurrentContractModels().at(0));
        ASSERT_EQ(flight.StayDuration, TimeSpan::FromHours(3));
        ASSERT_EQ(flight.MinimumDelayPlacementBeforeLanding, TimeSpan::FromMinutes(20));
        EXPECT_EQ(ShownDay(window), landing.Date()) << "at " << hour;
        ASSERT_TRUE(window.FTUEHintGhost()) << "at " << hour;
        EXPECT_EQ(window.FTUEHintGhost()->RampUid, RampAt(0)->RampUid);
        EXPECT_NEAR(window.FTUEHintGhost()->StartingHour, landing.TimeOfDay().TotalHours(), 1e-4) << "at " << hour;
    }
}
// The cards of an auto-planning fly in with their entry; once the flight is over, each row takes its blocks without it
// in the next frame.
TEST_F(Planning, AutoPlannedBlocksLoseTheirEntryTheFrameAfterTheFlightEnds) {
    auto [flight, screen, timeline] = TomorrowsCharterShown();
    PlanningBinder& planning = FlyInAsAutoPlanned(flight, timeline);
    RunFrames(2);
    Ref<FlightsAdapter> row;
    for (const Ref<FlightsAdapter>& each : screen.GetComponentsInChildren<FlightsAdapter>())
        if (each->Count() > 0) row = each;
    ASSERT_TRUE(row);
    const auto trigger = [&] { return row->GetItemAt(0).Get<FlightViewModel>()->Trigger; };
    EXPECT_EQ(trigger(), PlanningAnimationTrigger::AutoPlannedFlights);
    std::optional<PlanningAnimationTrigger> atTheEnd;
    const Subscription watch = planning.IsPlayingPlacementAnimation().SkipFirst().Subscribe([&](bool playing) {
        if (!playing) atTheEnd = trigger();
    });
    for (int frame = 0; frame < 100 && !atTheEnd; ++frame) RunFrames(1);
    EXPECT_EQ(atTheEnd, PlanningAnimationTrigger::AutoPlannedFlights);
    RunFrames(2);
    EXPECT_EQ(trigger(), PlanningAnimationTrigger::None);
}

// A flights row that is not inside a list item (as while it is recycled) sorts before every placed one.
TEST_F(Planning, AFlightsRowOutsideAListItemSortsFirst) {
    for (const float x : {100.0F, 140.0F})
        GameEngine::BuildableManager().SpawnBuildable("ramp_short_haul", {x, -5, -24}, Vector3(0));
    RunFrames(5);
    const SceneObject& screen = UIManager::Instance()->Get<UIPlanning>()->GetSceneObject();
    const Ref<RampsBinder> ramps = screen.GetComponentInChildren<RampsBinder>();
    const Ref<RampsAdapter> rows = screen.GetComponentInChildren<RampsAdapter>();
    ASSERT_TRUE(ramps && rows);
    const std::vector<Ref<FlightsBinder>> placed = ramps->FlightsBinders();
    ASSERT_GE(placed.size(), 2U);
    const Ref<FlightsBinder> loose = placed.back();
    loose->GetSceneObject().SetParent(rows->GetSceneObject());
    std::vector<Ref<FlightsBinder>> sorted;
    ASSERT_NO_THROW(sorted = ramps->FlightsBinders());
    ASSERT_EQ(sorted.size(), placed.size());
    EXPECT_EQ(sorted.front(), loose);
}
// The rows listen for the step's width: a layout pass that keeps the width to within a millionth tells them nothing.
TEST_F(Planning, TheStepWidthIsToldOnlyOfARealChangeOfTheRowsWidth) {
    const SceneObject& screen = UIManager::Instance()->Get<UIPlanning>()->GetSceneObject();
    RampSlotHelper& scale = *screen.GetComponentInChildren<RampSlotHelper>();
    RectTransform& row = scale.GetRectTransform();
    row.SetSize(0, 500);
    int told = 0;
    const Subscription watching = scale.RampDropZoneSizedUpdated().Subscribe([&] { ++told; });
    const struct {
        float width;
        int told;
    } steps[] = {
        {960, 1},         // a real change
        {960.00006F, 1},  // the next float up: a jitter of layout
        {959.99994F, 1},  // and down
        {970, 2},         // a real change again
        {970, 2},         // the same width
    };
    for (const auto& [width, expected] : steps) {
        row.SetSize(0, width);
        EXPECT_EQ(told, expected) << width;
    }
    EXPECT_FLOAT_EQ(scale.DropZoneStepSizeInPixels(),
                    970.0F / static_cast<float>(PlanningBinder::Config().HoursInPlanningDay() *
                                                PlanningBinder::Config().AdditionalStepsPerHour()));
}
// A card that auto-planning writes pops its badge as it settles in its row, once: not already while it waits unseen
// and then fades in, when the badge would be seen shrinking back from a pop that nobody saw begin.
TEST_F(Planning, AnAutoPlannedCardPopsItsBadgeOnlyAsItSettles) {
    auto [flight, screen, timeline] = TomorrowsCharterShown();
    FlyInAsAutoPlanned(flight, timeline);
    RunFrames(1);
    Ref<SceneObject> face, badge;
    for (const Ref<PlanningTweenAnimationPlayOnTrigger>& holder :
         screen.GetComponentsInChildren<PlanningTweenAnimationPlayOnTrigger>()) {
        if (holder->GetSceneObject().ActiveInHierarchy() && holder->Target()->Name() == "face") face = holder->Target();
        if (holder->GetSceneObject().ActiveInHierarchy() && holder->Target()->Name() == "status")
            badge = holder->Target();
    }
    ASSERT_TRUE(face && badge);
    const auto swing = [&] { return std::abs(badge->GetTransform().LocalScale().x - 1); };
    float flying = swing();
    // The card grows as it flies in, and shrinks back as it settles.
    for (int frame = 0; frame < 60 && face->GetTransform().LocalScale().x < 1.34F; ++frame) {
        RunFrames(1);
        flying = std::max(flying, swing());
    }
    float settling = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        settling = std::max(settling, swing());
    }
    EXPECT_LT(flying, 0.01F) << "the badge waits for the card to settle";
    EXPECT_GT(settling, 0.1F) << "and pops as it does";
}

}  // namespace paxhaven
