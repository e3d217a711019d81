/*
 * Tests automatic planning from its time arithmetic up to the screen that charges for a run and
 * writes its flights. The engine has two halves: EnginePlacerSimple finds free landing slots on
 * the ramps, and EnginePlacerComplete takes those slots and gives them to contracts. Tests on
 * hand-made ramps check exact times, while the property tests repeat the run on airports generated
 * from a seed and hold the plan against rules or a slower search. The screen tests sign two
 * charters, tick a ramp, and follow the final preview through payment, planned flights and
 * animation.
 */
#include <limits>
#include <set>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/ramp_planning.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/airlines/airline.h"
#include "app/config/settings/planning_settings.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/wallet/consumable.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/locale/translations.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "planning/autoplanning/auto_planning_badges.h"
#include "planning/autoplanning/auto_planning_result.h"
#include "planning/autoplanning/auto_planning_screen.h"
#include "planning/autoplanning/auto_planning_utils.h"
#include "planning/autoplanning/auto_planning_views.h"
#include "planning/autoplanning/engine_placer_complete.h"
#include "planning/autoplanning/engine_placer_simple.h"
#include "planning/autoplanning/ramp_rules.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/rows/planning_animations.h"
#include "planning/screen/ui_planning.h"
#include "save/rows/contract_rows.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/running_game_test.h"
#include "support/engine_test.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/tooltips/tooltip_buttons.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/shell_components.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/window_header.h"
#include "ui/simviews/ui_particle_holder.h"
#include "ui/widgets/tooltip_type.h"

namespace paxhaven {
namespace {

/// Wednesday, 4 March 2026, from its midnight.
DateTime At(double hours) {
    // Hours may be fractional, negative or above 24: At(10.25) is 10:15, At(-48) is Monday's
    // midnight and At(24) is Thursday's.
    return DateTime::Utc(2026, 3, 4).AddHours(hours);
}

TimeSpan Minutes(double minutes) {
    return TimeSpan::FromMinutes(minutes);
}

// The id joins the contract and the landing second, so flights of one contract differ as long as
// their landings do. A stay of three hours from 08:37 takes off at 11:37.
FlightModel Flight(const std::string& contract, DateTime landing, TimeSpan stay) {
    return FlightModel{
        .Id = contract + "_" + std::to_string(landing.ToUnixSeconds()), .StayDuration = stay, .ContractId = contract}
        .LandingAt(landing);
}

Ptr<RampModel> Ramp(const std::string& uid, HaulType haul, std::vector<FlightModel> flights = {}) {
    // The counter runs on through all tests of the process, so a ramp's Id depends on which tests
    // ran before. Tests should find ramps by the uid they passed in.
    static int number = 0;
    // The flights come in by value, so stamping them with this ramp's uid leaves the caller's list
    // as it was.
    for (FlightModel& flight : flights) flight.RampUid = uid;
    return Make<RampModel>(
        RampModel{.Id = ++number, .RampUid = uid, .Name = uid, .BoardDeskAmount = 1, .Haul = haul, .Flights = flights});
}

std::vector<DateTime> Times(std::initializer_list<double> hours, DateTime (*at)(double) = At) {
    std::vector<DateTime> times;
    for (const double hour : hours) times.push_back(at(hour));
    return times;
}

TEST(AutoPlanningTimes, RoundUpToTheStepOnlyWhatLiesOffIt) {
    // 10:07:30 lies between two quarter hours and goes up to 10:15.
    EXPECT_EQ(AutoPlanningUtils::RoundUpToStep(At(10).AddSeconds(450), 15), At(10.25));
    // The minute alone decides: 10:15:30 has a minute on the step, so its thirty seconds stay and
    // do not push it to 10:30.
    EXPECT_EQ(AutoPlanningUtils::RoundUpToStep(At(10.25).AddSeconds(30), 15), At(10.25).AddSeconds(30));
    EXPECT_EQ(AutoPlanningUtils::RoundUpToStep(At(23) + Minutes(50), 15), At(24));
    // A step of zero means no rounding, and must not end in a division by it.
    EXPECT_EQ(AutoPlanningUtils::RoundUpToStep(At(10) + Minutes(7), 0), At(10) + Minutes(7));
    // At(30) is Thursday 06:00, and its Monday began two days before the Wednesday that hours are
    // counted from.
    EXPECT_EQ(AutoPlanningUtils::MondayOf(At(30)), At(-48));
    // At(100) is Sunday 04:00, still in the week of Monday At(-48). Fourteen days after that
    // Monday is the midnight that closes next week's Sunday.
    EXPECT_EQ(AutoPlanningUtils::EndOfNextWeek(At(100)), At(-48 + 14 * 24));
}

TEST(AutoPlanningTimes, PackTheFreeStretchesOfARampAroundItsFlights) {
    // Each start lies a stay and a pause after the last: 10:00, 11:30, 13:00. The last one ends
    // exactly on 14:00, so no pause is needed before the end of the interval.
    EXPECT_EQ(AutoPlanningUtils::GetSlotsInInterval(At(10), At(14), TimeSpan::FromHours(1), Minutes(30)),
              Times({10, 11.5, 13}));

    // The flight holds the ramp from 10:00 to 12:00. Without a pause, stays may touch it: one
    // lands at 09:00 and leaves at 10:00, the next lands at 12:00, and the last leaves on
    // midnight.
    const Ptr<RampModel> ramp = Ramp("a", HaulType::ShortHaul, {Flight("c", At(10), TimeSpan::FromHours(2))});
    std::vector<DateTime> packed = Times({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (int hour = 12; hour < 24; ++hour) packed.push_back(At(hour));
    EXPECT_EQ(AutoPlanningUtils::GetRampEmptySlotsLandingTimesOfDay(*ramp, At(0), TimeSpan::FromHours(1), {}), packed);
    // With a pause of 30 minutes, 09:00 drops out, since its take-off at 10:00 would meet the
    // planned landing. After the flight the packing starts again at 12:30, not on the rhythm of
    // the morning.
    EXPECT_EQ(AutoPlanningUtils::GetRampEmptySlotsLandingTimesOfDay(*ramp, At(0), TimeSpan::FromHours(1), Minutes(30)),
              Times({0, 1.5, 3, 4.5, 6, 7.5, 12.5, 14, 15.5, 17, 18.5, 20, 21.5, 23}));
    EXPECT_FALSE(ramp->IsFullForDay(At(15), TimeSpan::FromHours(1), {}));

    // Two stays of twelve hours fill Wednesday without a gap. The second check looks on to the end
    // of next week, where the other days are empty.
    const Ptr<RampModel> busy =
        Ramp("b", HaulType::ShortHaul,
             {Flight("c", At(0), TimeSpan::FromHours(12)), Flight("c", At(12), TimeSpan::FromHours(12))});
    EXPECT_TRUE(busy->IsFullForDay(At(8), TimeSpan::FromHours(1), {}));
    EXPECT_FALSE(busy->IsFullUntilTheEndOfNextWeek(At(8), TimeSpan::FromHours(1), {}));
}

TEST(AutoPlanningTimes, DayPartsWithRoomLookOnlyFromTheStart) {
    const Ptr<RampModel> empty = Ramp("a", HaulType::ShortHaul);
    const TimeSpan stay = TimeSpan::FromHours(2);
    using enum SlotTime;
    EXPECT_EQ(AutoPlanningUtils::GetSlotTimesWithCapacityForContract(*empty, At(0), stay, {}),
              (std::set{EAM, AM, AN, PM, ALL}));
    // A stay of two hours must leave by midnight, so from 20:00 it can land until 22:00, which
    // lies in the last day part only.
    EXPECT_EQ(AutoPlanningUtils::GetSlotTimesWithCapacityForContract(*empty, At(20), stay, {}), (std::set{PM, ALL}));
    // From 23:00 the stay would run past midnight. Then even ALL is left out, since it stands for
    // room anywhere and not for a wish.
    EXPECT_TRUE(AutoPlanningUtils::GetSlotTimesWithCapacityForContract(*empty, At(23), stay, {}).empty());
    // A landing interval that ends on noon gives room to the morning and the afternoon.
    const Ptr<RampModel> noon =
        Ramp("b", HaulType::ShortHaul,
             {Flight("c", At(0), TimeSpan::FromHours(10)), Flight("c", At(14), TimeSpan::FromHours(10))});
    // The ramp is free from 10:00 to 14:00, so a stay of two hours can land from 10:00 to 12:00,
    // both ends included.
    EXPECT_EQ(AutoPlanningUtils::GetSlotTimesWithCapacityForContract(*noon, At(0), stay, {}), (std::set{AM, AN, ALL}));
}

TEST(AutoPlanningTimes, ASlotRepeatsOnEveryFreeDayUpToSundayOfNextWeek) {
    const Ptr<RampModel> ramp = Ramp("a", HaulType::ShortHaul, {Flight("c", At(24 + 9), TimeSpan::FromHours(3))});
    const TimeSpan stay = TimeSpan::FromHours(3);
    // Wednesday to Sunday of next week is twelve days; Thursday's 09:00 is taken, and 10 minutes around it.
    const auto daily = AutoPlanningUtils::GetDailyLandingTimesUntilSundayNextWeek(ramp.get(), At(11), stay, {}, true);
    // Landing at 11:00 for three hours clashes with Thursday's flight from 09:00 to 12:00, so one
    // of the twelve days is skipped and the later ones still count.
    EXPECT_EQ(daily.size(), 11U);
    EXPECT_EQ(daily.front(), At(11));
    EXPECT_EQ(daily.back(), At(11 * 24 + 11));
    // Thursday's flight leaves at 12:00, just when the new one would land. A pause of 10 minutes
    // refuses that day, while without a pause the two may touch and all twelve remain.
    EXPECT_EQ(
        AutoPlanningUtils::GetDailyLandingTimesUntilSundayNextWeek(ramp.get(), At(12), stay, Minutes(10), true).size(),
        11U);
    EXPECT_EQ(AutoPlanningUtils::GetDailyLandingTimesUntilSundayNextWeek(ramp.get(), At(12), stay, {}, true).size(),
              12U);
    // From a Sunday there are eight; one that ends on midnight repeats with its take-off at the next.
    const auto fromSunday =
        AutoPlanningUtils::GetDailyLandingTimesUntilSundayNextWeek(ramp.get(), At(4 * 24 + 21), stay, {}, true);
    EXPECT_EQ(fromSunday.size(), 8U);
    // A null ramp is accepted and gives an empty list.
    EXPECT_TRUE(AutoPlanningUtils::GetDailyLandingTimesUntilSundayNextWeek(nullptr, At(11), stay, {}, true).empty());
}

/// The game's own rules and stays, from its content.
class AutoPlanningEngine : public EngineTest {
protected:
    static const AutoPlanningConfig& Config() { return *Assets::Load<AutoPlanningConfig>("AutoPlanningConfig"); }
    static std::map<HaulType, TimeSpan> Stays() {
        return Assets::Load<CommercialAircraftTypeInfoList>("AutoPlanningAircraftTypes")->StayDurationByHaulType();
    }
    // The chain holds plain pointers while the loaded config keeps the rules, so the config has to
    // outlive whatever uses the chain.
    static std::vector<const IRampRule*> Rules(const std::vector<Ref<ARampRule>>& rules) {
        std::vector<const IRampRule*> chain;
        for (const Ref<ARampRule>& rule : rules) chain.push_back(rule.Get());
        return chain;
    }
    static std::vector<const ISortRule<ContractModel>*> SortRules() {
        std::vector<const ISortRule<ContractModel>*> rules;
        for (const auto& rule : Config().ContractSortRules()) rules.push_back(rule.Get());
        return rules;
    }
    static Ref<AircraftModel> Aircraft(HaulType haul) {
        // The enum's value is the index here, so the names must keep the order of HaulType, and a
        // new haul needs a name of its own.
        const char* names[] = {"tessaro_30", "corvane_120", "aldermoor_260"};
        return Assets::Load<AircraftModel>(names[static_cast<int>(haul)]);
    }
    static ContractModel Contract(const std::string& id, ContractType type, SlotTime slot, int flights,
                                  HaulType haul = HaulType::ShortHaul, int profit = 0) {
        // Remaining flights equal the flight count, as for a contract with nothing planned yet. A
        // test that wants a partly planned charter lowers RemainingFlights afterwards. For a
        // regular contract the same number is also its duration in days.
        return {.Id = id,
                .GameId = id,
                .ContractType = type,
                .SlotTime = slot,
                .AircraftModel = Aircraft(haul),
                .TotalProfitRounded = profit,
                .RemainingFlights = flights,
                .FlightCount = flights,
                .RegularContractDurationInDays = type == ContractType::Regular ? flights : 0};
    }

    // Both results are kept, so that a test can hold the slots offered by the first half against
    // what the contracts took in the second.
    struct Run {
        RampSlotsByUid slots;
        RampSlotsByUid placed;
    };

    /// Both halves of the engine, as the screen runs them.
    static Run Plan(const RampModelList& ramps, const std::vector<ContractModel>& contracts, DateTime day, DateTime now,
                    TimeSpan flightOffset, TimeSpan rampOffset, int concurrent, bool regularFirst = true,
                    bool regular = true, bool charter = true) {
        EnginePlacerSimple simple;
        simple.Init(
            day, now, Config().SafeTimeBufferInMinute(), Config().StepSizeInMinutes(),
            [ramps] {
                // The flights of all given ramps are gathered, not only those of one, because the
                // spacing between ramps has to know what is already planned on the others. The
                // list is captured by value, which keeps the ramps alive as long as the placer
                // holds the function.
                std::vector<FlightModel> all;
                for (const auto& ramp : ramps) all.insert(all.end(), ramp->Flights.begin(), ramp->Flights.end());
                return all;
            },
            Rules(Config().RampRules()), Stays(), contracts);
        // Ramps, offsets and contract types all have to be set before GenerateSlots, which works
        // from them.
        simple.SetSelectedRamps(ramps);
        simple.SetParameters(flightOffset, rampOffset, concurrent);
        simple.SetSelectedContractType(regular, charter);
        Run run{simple.GenerateSlots(), {}};
        // The second half starts from the first one's slots and gets the same flight offset and
        // type switches. Different values would place contracts by other rules than those the
        // slots were made for.
        EnginePlacerComplete complete(run.slots, ramps, contracts, SortRules(), Stays(),
                                      {{ContractType::Regular, regular}, {ContractType::Charter, charter}},
                                      regularFirst, flightOffset);
        run.placed = complete.PlaceContracts();
        return run;
    }
};

TEST_F(AutoPlanningEngine, TheOpeningChainRefusesClosedFullAndUnwantedRampsInItsOrder) {
    const Ptr<RampModel> closed = Ramp("closed", HaulType::ShortHaul);
    closed->Closed = true;
    const Ptr<RampModel> full = Ramp("full", HaulType::ShortHaul, {Flight("x", At(0), TimeSpan::FromHours(24))});
    // Free from midnight to 11:00, so the day as a whole is not full, yet nothing is left after
    // 20:00 for the contract.
    const Ptr<RampModel> morningOnly =
        Ramp("morning", HaulType::ShortHaul, {Flight("x", At(11), TimeSpan::FromHours(13))});
    // Empty all day, but the only contract is short haul and cannot use it.
    const Ptr<RampModel> medium = Ramp("medium", HaulType::MediumHaul);
    const Ptr<RampModel> open = Ramp("open", HaulType::ShortHaul);
    const std::vector contracts = {Contract("c", ContractType::Charter, SlotTime::ALL, 2)};
    // Opened at 20:00 today: the not-full rule judges the whole day, the contract rule only the evening.
    const AutoPlanningRampsChecker checker(Rules(Config().OpeningRules()), contracts, At(20));
    const RampModelList invalid = checker.GetInvalidRamps({closed, full, morningOnly, medium, open});
    ASSERT_EQ(invalid.size(), 4U);
    EXPECT_EQ(invalid[0], closed);
    EXPECT_EQ(invalid[1], full);
    EXPECT_EQ(invalid[2], morningOnly);
    EXPECT_EQ(invalid[3], medium);

    // With one contract for one ramp only, the second ramp of its haul finds none.
    const Ref<AtLeastOneContractPerRampRule> single = Assets::Create<AtLeastOneContractPerRampRule>("single");
    single->SetAircraftTypes(Assets::Load<CommercialAircraftTypeInfoList>("AutoPlanningAircraftTypes"));
    // A contract now counts for one ramp only, so the order of the ramps decides: the first takes
    // the contract and the second is dropped from the returned list.
    single->SetAllowMultipleContractAssignments(false);
    const RampModelList both = {open, Ramp("other", HaulType::ShortHaul)};
    EXPECT_EQ(single->ApplyRule({At(8), both, contracts}), RampModelList{open});
    EXPECT_TRUE(single->ApplyRule({At(8), both, {}}).empty());
}

TEST_F(AutoPlanningEngine, StartsFromTheBufferedTimeTodayAndFromMidnightOnLaterDays) {
    EnginePlacerSimple simple;
    // The current time of 10:02 plus the buffer of 6 minutes is 10:08, which rounds up to the next
    // quarter hour, 10:15.
    simple.Init(At(10), At(10) + Minutes(2), 6, 15, {}, {}, Stays(), {});
    EXPECT_EQ(simple.StartPlanningDate(), At(10.25));
    // The day asked for is Friday, given as 09:00. As it lies after today, neither its hour nor
    // the buffer counts, and planning starts at its midnight.
    simple.Init(At(48 + 9), At(10) + Minutes(2), 6, 15, {}, {}, Stays(), {});
    EXPECT_EQ(simple.StartPlanningDate(), At(48));
}

TEST_F(AutoPlanningEngine, SlotsKeepTheirSpacingAndTheConcurrencyLimitOverRamps) {
    // A flight of ramp a takes off at 11:37: the candidates after it are 11:47, 12:02 and on.
    const Ptr<RampModel> a = Ramp("a", HaulType::ShortHaul, {Flight("x", At(8) + Minutes(37), TimeSpan::FromHours(3))});
    const Ptr<RampModel> b = Ramp("b", HaulType::ShortHaul);
    const std::vector contracts = {Contract("c", ContractType::Charter, SlotTime::ALL, 1)};
    // The current time is a day earlier, so the slots may start at midnight. Only one flight is
    // allowed within the ramp offset of 10 minutes.
    const Run run = Plan({a, b}, contracts, At(0), At(-24), Minutes(10), Minutes(10), 1);
    const auto& slotsA = *run.slots.at("a").Slots;
    ASSERT_FALSE(slotsA.empty());
    EXPECT_EQ(slotsA.front(), At(0));
    EXPECT_EQ(std::ranges::count(slotsA, At(11) + Minutes(47)), 1);
    // Ramp b may not land or take off within 10 minutes of anything on a, nor of the planned flight.
    for (const DateTime landing : *run.slots.at("b").Slots) {
        for (const DateTime other : slotsA) {
            // Both ends of the stay on b are held against both ends of the stay on a, since a
            // landing can crowd a take-off as much as another landing. Exactly 10 minutes apart is
            // allowed.
            for (const DateTime mine : {landing, landing + TimeSpan::FromHours(3)}) {
                EXPECT_GE(std::abs((mine - other).TotalMinutes()), 10);
                EXPECT_GE(std::abs((mine - (other + TimeSpan::FromHours(3))).TotalMinutes()), 10);
            }
        }
    }
}

TEST_F(AutoPlanningEngine, RegularContractsTakeTheirDayPartBeforeThoseThatWantAny) {
    // The second flight lands at 10:10 and stays 13 hours and 50 minutes, up to midnight. A stay
    // of three hours therefore fits once between the two, with the ten minutes to spare.
    const Ptr<RampModel> ramp = Ramp("a", HaulType::ShortHaul,
                                     {Flight("x", At(0), TimeSpan::FromHours(7)),
                                      Flight("x", At(10) + Minutes(10), TimeSpan::FromHours(13) + Minutes(50))});
    // One free slot, 07:00 to 10:00. The contract that wants any time sorts first, by profit, but the morning is
    // the other's.
    const std::vector contracts = {
        Contract("any", ContractType::Regular, SlotTime::ALL, 1, HaulType::ShortHaul, 900),
        Contract("morning", ContractType::Regular, SlotTime::AM, 1, HaulType::ShortHaul, 100)};
    const Run run = Plan({ramp}, contracts, At(0), At(-24), Minutes(0), Minutes(10), 30);
    const auto& placed = *run.placed.at("a").ContractsPlaced;
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].AssociatedContract.Id, "morning");
    EXPECT_EQ(placed[0].LandingTimes, Times({7}));
}

TEST_F(AutoPlanningEngine, ACharterTakesTheEarliestSlotsOfItsDayPartOverRampsAndDays) {
    // The morning's free slots: 07:00 and 11:00 on a, 07:00 on b, on each day.
    const auto morningFlights = [](int from) {
        // Twelve days, Wednesday to Sunday of next week, each taken until 07:00 and again from the
        // given hour to midnight. Medium haul stays four hours, so a is free for two of them,
        // 07:00 to 15:00, and b for one, 07:00 to 11:00.
        std::vector<FlightModel> flights;
        for (int day = 0; day < 12; ++day) {
            flights.push_back(Flight("x", At(day * 24), TimeSpan::FromHours(7)));
            flights.push_back(Flight("x", At(day * 24 + from), TimeSpan::FromHours(24 - from)));
        }
        return flights;
    };
    const Ptr<RampModel> a = Ramp("a", HaulType::MediumHaul, morningFlights(15));
    const Ptr<RampModel> b = Ramp("b", HaulType::MediumHaul, morningFlights(11));
    ContractModel charter = Contract("c", ContractType::Charter, SlotTime::AM, 3, HaulType::MediumHaul);
    const Run run = Plan({a, b}, {charter}, At(0), At(-24), Minutes(0), Minutes(0), 30);
    ASSERT_EQ(*run.slots.at("a").Slots, Times({7, 11}));
    const auto& onA = *run.placed.at("a").ContractsPlaced;
    const auto& onB = *run.placed.at("b").ContractsPlaced;
    ASSERT_EQ(onA.size(), 1U);
    ASSERT_EQ(onB.size(), 1U);
    // Three flights take the earliest landings over both ramps: 07:00 on a, 07:00 on b, then 11:00
    // on a. Filling a completely before b would have put the third on the next day's 07:00
    // instead.
    EXPECT_EQ(onA[0].LandingTimes, Times({7, 11}));
    EXPECT_EQ(onB[0].LandingTimes, Times({7}));

    // A charter already planned by hand for all but one of its flights gets only the one left.
    charter.RemainingFlights = 1;
    const Run rest = Plan({a, b}, {charter}, At(0), At(-24), Minutes(0), Minutes(0), 30);
    EXPECT_EQ(rest.placed.at("a").ContractsPlaced->at(0).LandingTimes, Times({7}));
    EXPECT_TRUE(rest.placed.at("b").ContractsPlaced->empty());
    // One with more flights than its part offers is not placed at all.
    charter.RemainingFlights = 40;
    const Run none = Plan({a, b}, {charter}, At(0), At(-24), Minutes(0), Minutes(0), 30);
    EXPECT_TRUE(none.placed.at("a").ContractsPlaced->empty());
    EXPECT_EQ(*none.placed.at("a").Slots, Times({7, 11}));
}

TEST(AutoPlanningPrice, IsTheSinglePrecisionShareRoundedUpAndAtLeastOne) {
    // Single precision matters for whole results: 5 times 0.8F comes to exactly 4 as a float,
    // whereas in double precision it lies just above 4 and would round up to 5. The same holds for
    // 15 and 12. A share of 8.8 becomes 9, and zero rewards still cost 1.
    const struct {
        int rewards;
        float ratio;
        int price;
    } cases[] = {{5, 0.8F, 4}, {11, 0.8F, 9}, {15, 0.8F, 12},
                 {0, 0.8F, 1}, {1, 0.8F, 1},  {3, std::numeric_limits<float>::infinity(), 1}};
    for (const auto& [rewards, ratio, price] : cases)
        EXPECT_EQ(AutoPlanningPricingCalculator::PriceOfPerfectRewards(rewards, ratio), price) << rewards;
}

// ---- The rules as properties, over generated airports.

struct Generated {
    RampModelList ramps;
    std::vector<ContractModel> contracts;
    // The day to plan and the current time are drawn together, so that now never lies after the
    // day.
    DateTime day, now;
    TimeSpan flightOffset, rampOffset;
    int concurrent = 1;
};

class AutoPlanningProperties : public AutoPlanningEngine {
protected:
    Generated Generate(std::int64_t seed, int maxRamps = 6, int maxContracts = 12) const {
        // The seed alone decides the airport, so the number in a failure message is enough to
        // build it again. An extra draw anywhere in this method changes all that is drawn after
        // it.
        RandomGenerator random(seed);
        Generated airport;
        const int dayOffset = random.Range(0, 12);
        airport.day = At(dayOffset * 24 - 48);
        // Offset 2 is Wednesday itself, and only then does now fall within the planned day, which
        // exercises the buffered start. For the other offsets now lies on the Sunday before the
        // first day on offer, and planning starts at midnight.
        airport.now = dayOffset == 2 ? At(random.Range(0, 23 * 60) / 60.0) : At(-48 - 24 + random.Range(0, 20));
        const std::map<HaulType, TimeSpan> stays = Stays();
        const int ramps = random.Range(1, maxRamps + 1);
        for (int index = 0; index < ramps; ++index) {
            const auto haul = static_cast<HaulType>(random.Range(0, 3));
            std::vector<FlightModel> flights;
            // Walks along the ramp from that Sunday to the end of the second week. Each step moves
            // on by a stay and a random pause, whether or not a flight was added, so planned
            // flights on one ramp cannot overlap.
            for (DateTime at = At(-72 + random.Range(0, 40) * 15 / 60.0); at < At(14 * 24);) {
                const TimeSpan stay = stays.at(haul);
                if (random.Range(0, 3) == 0) flights.push_back(Flight("planned" + std::to_string(index), at, stay));
                at = at + stay + Minutes(random.Range(0, 40) * 15);
            }
            const Ptr<RampModel> ramp = Ramp("r" + std::to_string(index), haul, flights);
            ramp->Closed = random.Range(0, 8) == 0;
            airport.ramps.push_back(ramp);
        }
        const int contracts = random.Range(0, maxContracts + 1);
        for (int index = 0; index < contracts; ++index) {
            const auto type = random.Range(0, 2) == 0 ? ContractType::Charter : ContractType::Regular;
            const int flights = random.Range(1, 8);
            // Profits come from a few round values, so contracts with equal profit turn up often
            // and the order of ties is exercised too.
            ContractModel contract =
                Contract("c" + std::to_string(index), type, static_cast<SlotTime>(random.Range(0, 5)), flights,
                         static_cast<HaulType>(random.Range(0, 3)), random.Range(0, 4) * 100);
            // Some charters are already partly planned, with fewer flights left than their count.
            // At least one always remains.
            if (type == ContractType::Charter) contract.RemainingFlights = random.Range(1, flights + 1);
            airport.contracts.push_back(contract);
        }
        // The flight offset starts at 10 minutes and grows by quarter hours, the ramp offset grows
        // by five minutes.
        airport.flightOffset = Minutes(10 + 15 * random.Range(0, 4));
        airport.rampOffset = Minutes(10 + 5 * random.Range(0, 5));
        airport.concurrent = random.Range(1, 6);
        return airport;
    }

    static Run Plan(const Generated& airport, bool regularFirst = true) {
        return AutoPlanningEngine::Plan(airport.ramps, airport.contracts, airport.day, airport.now,
                                        airport.flightOffset, airport.rampOffset, airport.concurrent, regularFirst);
    }

    // A planned flight written out in full, so that the checks can compare intervals without going
    // back to the run.
    struct NewFlight {
        std::string ramp;
        ContractModel contract;
        DateTime landing, takeOff;
    };

    // Flattens the plan into single flights. A ramp may come without a list of placed contracts
    // and is then passed over, and the take-off is worked out from the stay of the contract's
    // haul.
    static std::vector<NewFlight> Flights(const Run& run) {
        std::vector<NewFlight> flights;
        const std::map<HaulType, TimeSpan> stays = Stays();
        for (const auto& [uid, infos] : run.placed) {
            if (!infos.ContractsPlaced) continue;
            for (const AutoPlanningContractPlacedModel& placed : *infos.ContractsPlaced) {
                const TimeSpan stay = stays.at(placed.AssociatedContract.AircraftModel->GetHaulType());
                for (const DateTime landing : placed.FlightLandingTimes())
                    flights.push_back({uid, placed.AssociatedContract, landing, landing + stay});
            }
        }
        return flights;
    }
};

TEST_F(AutoPlanningProperties, EveryRunKeepsTheRulesOfRampsDayPartsAndFlightsLeft) {
    for (std::int64_t seed = 1; seed <= 3000; ++seed) {
        const Generated airport = Generate(seed);
        // Even seeds place regular contracts first and odd ones do not, so the rules are checked
        // for both orders.
        const Run run = Plan(airport, seed % 2 == 0);
        const std::vector<NewFlight> flights = Flights(run);
        // A placer of its own works out the earliest start. The 6 and 15 written here have to
        // agree with the buffer and step in the config that Plan uses.
        const DateTime start =
            EnginePlacerSimple().Init(airport.day, airport.now, 6, 15, {}, {}, {}, {}).StartPlanningDate();
        std::map<std::string, int> charterFlights;
        for (const NewFlight& flight : flights) {
            const RampModel& ramp =
                **std::ranges::find(airport.ramps, flight.ramp, [](const auto& r) { return r->RampUid; });
            ASSERT_EQ(ramp.Haul, flight.contract.AircraftModel->GetHaulType()) << seed;
            ASSERT_FALSE(ramp.IsInactive()) << seed;
            ASSERT_TRUE(TimeSlotUtils::IsSlotTimeMatching(flight.landing, flight.contract.SlotTime)) << seed;
            ASSERT_GE(flight.landing, start) << seed;
            for (const FlightModel& planned : ramp.Flights)
                ASSERT_FALSE(planned.IsOverlapping(flight.landing, flight.takeOff)) << seed << " on " << ramp.RampUid;
            for (const NewFlight& other : flights) {
                if (&other == &flight || other.ramp != flight.ramp) continue;
                // Two stays on one ramp overlap when each begins before the other ends. Both
                // comparisons are strict, so a landing at the very moment of a take-off passes.
                ASSERT_FALSE(other.landing < flight.takeOff && flight.landing < other.takeOff)
                    << seed << ": " << flight.contract.Id << " and " << other.contract.Id << " on " << flight.ramp;
            }
            if (flight.contract.ContractType == ContractType::Charter) ++charterFlights[flight.contract.Id];
        }
        // Only charters with at least one placed flight are in the map. For those the count must
        // be exact, which proves that none was placed in part; one left out altogether is allowed.
        for (const auto& [id, count] : charterFlights) {
            const ContractModel& contract = *std::ranges::find(airport.contracts, id, &ContractModel::Id);
            ASSERT_EQ(count, contract.RemainingFlights) << seed << ": " << id;
        }
    }
}

TEST_F(AutoPlanningProperties, TheSameAirportAlwaysGivesTheSamePlan) {
    // Writes a plan as text with each ramp's state, its number of slots, and its contracts with
    // their landing seconds, so that two plans can be compared at once and a difference can be
    // read in the failure.
    const auto describe = [](const Run& run) {
        std::string text;
        for (const auto& [uid, infos] : run.placed) {
            text += uid + ":" + ToString(infos.State) + ":" + std::to_string(infos.Slots->size());
            if (!infos.ContractsPlaced) continue;
            for (const auto& placed : *infos.ContractsPlaced) {
                text += " " + placed.AssociatedContract.Id;
                for (const DateTime time : placed.LandingTimes) text += "@" + std::to_string(time.ToUnixSeconds());
            }
            text += "\n";
        }
        return text;
    };
    for (std::int64_t seed = 1; seed <= 300; ++seed) {
        const Generated airport = Generate(seed);
        const std::string first = describe(Plan(airport));
        EXPECT_EQ(describe(Plan(airport)), first) << seed;
        // Contracts that the sort rules find equal keep their given order, whatever it is.
        Generated reversed = airport;
        std::ranges::reverse(reversed.contracts);
        // A contract is tied when another has the same profit and the same flight count. The
        // search also finds the contract itself, hence more than one.
        const auto tied = [&](const ContractModel& contract) {
            return std::ranges::count_if(airport.contracts, [&](const ContractModel& other) {
                       return other.TotalProfitRounded == contract.TotalProfitRounded &&
                              other.FlightCount == contract.FlightCount;
                   }) > 1;
        };
        // The order given may decide only between tied contracts. Where there are none, the
        // reversed list has to lead to the same plan.
        if (std::ranges::none_of(airport.contracts, tied)) EXPECT_EQ(describe(Plan(reversed)), first) << seed;
    }
}

/// The most stays that fit in the free stretches of one ramp's day, tried every five minutes.
int MostSlotsByExhaustiveSearch(const RampModel& ramp, DateTime start, TimeSpan stay, TimeSpan offset) {
    const DateTime end = start.Date().AddDays(1);
    std::vector<DateTime> candidates;
    // As the day sees them: those that take off from the start on and land before midnight.
    std::vector<FlightModel> flights;
    std::ranges::copy_if(ramp.Flights, std::back_inserter(flights), [&](const FlightModel& flight) {
        return flight.TakeOffTime >= start && flight.LandingTime < end;
    });
    // A stay must have left by midnight. The test gives the placer a step of five minutes as well,
    // so both search on an equally fine grid.
    for (DateTime at = start; at + stay <= end; at = at.AddMinutes(5)) {
        // The slot is widened by the offset on both sides: a planned flight must land at least
        // that long after the slot's take-off, or have left at least that long before its landing.
        const bool free = std::ranges::none_of(flights, [&](const FlightModel& flight) {
            return flight.LandingTime < at + stay + offset && at - offset < flight.TakeOffTime;
        });
        if (free) candidates.push_back(at);
    }
    // best[i]: the most slots among candidates[i..].
    std::vector<int> best(candidates.size() + 1, 0);
    // Runs from the last candidate to the first, because each result needs those of later
    // candidates.
    for (std::size_t i = candidates.size(); i-- > 0;) {
        // The first candidate that may land after this one has left and the offset has passed.
        // With a stay of one hour and an offset of 30 minutes, 00:00 leads on to 01:30. The
        // candidates ascend, as the binary search requires.
        const auto next = std::ranges::lower_bound(candidates, candidates[i] + stay + offset);
        // Either this candidate is skipped, or it is taken and the count goes on from the next one
        // that fits. Past the last candidate the extra element supplies zero, which also answers a
        // day without candidates.
        best[i] = std::max(best[i + 1], 1 + best[static_cast<std::size_t>(next - candidates.begin())]);
    }
    return best[0];
}

TEST_F(AutoPlanningProperties, OneRampWithoutAConcurrencyLimitGetsAsManySlotsAsAnExhaustiveSearch) {
    for (std::int64_t seed = 1; seed <= 400; ++seed) {
        Generated airport = Generate(seed, 1, 3);
        // The generator may close the ramp, which would take it out of the planning, so it is
        // opened again.
        airport.ramps[0]->Closed = false;
        airport.concurrent = 1000;
        const EnginePlacerSimple placer = [&] {
            EnginePlacerSimple simple;
            // A step of 5 instead of the usual 15 matches the grid of the exhaustive search,
            // without which the two counts could differ.
            simple.Init(airport.day, airport.now, 6, 5, {}, {}, Stays(), airport.contracts);
            simple.SetSelectedRamps(airport.ramps).SetParameters(airport.flightOffset, airport.rampOffset, 1000);
            return simple;
        }();
        EnginePlacerSimple simple = placer;
        const RampSlotsByUid slots = simple.GenerateSlots();
        const RampModel& ramp = *airport.ramps[0];
        EXPECT_EQ(
            static_cast<int>(slots.at(ramp.RampUid).Slots->size()),
            MostSlotsByExhaustiveSearch(ramp, simple.StartPlanningDate(), Stays().at(ramp.Haul), airport.flightOffset))
            << seed;
    }
}

TEST_F(AutoPlanningProperties, NoRegularContractLeftOutCouldStillTakeAFreeSlot) {
    for (std::int64_t seed = 1; seed <= 1000; ++seed) {
        const Generated airport = Generate(seed, 3, 6);
        const Run run = Plan(airport);
        const std::vector<NewFlight> flights = Flights(run);
        for (const ContractModel& contract : airport.contracts) {
            // Charters are passed over, since one that needs more flights than there are slots is
            // rightly left out while slots stay free.
            if (!contract.IsRegular() ||
                std::ranges::any_of(flights, [&](const NewFlight& f) { return f.contract.Id == contract.Id; }))
                continue;
            const TimeSpan stay = Stays().at(contract.AircraftModel->GetHaulType());
            for (const auto& [uid, infos] : run.placed) {
                if (infos.State != AutoPlanningRampState::Available) continue;
                const RampModel& ramp =
                    **std::ranges::find(airport.ramps, uid, [](const auto& r) { return r->RampUid; });
                if (ramp.Haul != contract.AircraftModel->GetHaulType()) continue;
                for (const DateTime slot : *infos.Slots) {
                    if (!TimeSlotUtils::IsSlotTimeMatching(slot, contract.SlotTime)) continue;
                    // A matching slot may be left over only if the contract, flown as a regular
                    // one from that slot, overlaps flights already on the ramp. The offsets need
                    // no check here, as the slot came from the engine itself.
                    EXPECT_TRUE(ramp.IsRegularFlightOverlapping(slot, slot + stay, contract))
                        << seed << ": " << contract.Id << " fits at " << slot.ToUnixSeconds() << " on " << uid;
                }
            }
        }
    }
}

/// The screen as the player reaches it: from the planning, with two signed charters and the airport's first ramp.
class AutoPlanningScreen : public RunningGameTest {
protected:
    AutoPlanningScreen() {
        Boot();
        // The contracts are signed before any screen opens, so that the planning already knows
        // them when automatic planning starts from it.
        for (const char* id : {"morning", "evening"}) Sign(id);
        UIManager::Instance()->Get<UIPlanning>()->Display(true);
        RunFrames(5);
        // As the planning's button opens it.
        Assets::Load<ScreenElement>("AutoPlanningScreen")->ReplaceInFlow(ScreenLayer::Window);
        RunFrames(5);
    }

    static void Sign(const std::string& id) {
        const auto offers = ContractManager::Instance()->GetAvailableContracts();
        // The first short-haul offer lends its airline and aircraft, so the contract is made of
        // parts that this game knows. The test game has to offer at least one.
        const auto& like = **std::ranges::find(offers, HaulType::ShortHaul, &ContractInfo::GetHaulType);
        ContractInfoRow terms{.ContractId = id,
                              .AirlineId = like.GetAirline()->Id(),
                              .ContractType = ContractType::Charter,
                              .AircraftModelName = like.Save().AircraftModelName,
                              .SlotTime = SlotTime::ALL};
        // Two charters of two flights each make the four flights that the tests below count on.
        terms.FlightCount = 2;
        terms.RegularContractDurationInWeeks = 1;
        terms.PaymentPerTakeOff = 200;
        PlayerContractManager::Instance().AddSignedContract(
            *ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms)));
        RunFrames(3);
    }

    /// Ticks the first ramp and opens the final preview.
    static AutoPlanningFinalModelHolder& FinalPreview() {
        AutoPlanningBinder& binder = *AutoPlanningBinder::Instance();
        // The ramp is ticked before the popup opens, since the preview is worked out for ticked
        // ramps. This is a toggle: a second call in the same test would untick the ramp.
        binder.PreviewModelHolder().ToggleRampSelection(PlanningBinder::Models().Ramps().RampModels().at(0));
        RunFrames(2);
        Assets::Load<ScreenElement>("AutoPlanningFinalPreview")->Open(ScreenLayer::Popup);
        RunFrames(2);
        return binder.FinalModelHolder();
    }

    /// On the ramps of the simulation.
    static int PlannedFlights() {
        int flights = 0;
        // The qualified name is needed because the helper function Ramp of this unnamed namespace
        // hides the class.
        for (const Ref<paxhaven::Ramp>& ramp : GameEngine::BuildableManager().All<paxhaven::Ramp>())
            flights += ramp->Twin().Planning.Flights().Count();
        return flights;
    }
    /// The three counters' holders, in the panel's order.
    static std::vector<Ref<ModelHolder>> Counters() {
        std::vector<Ref<ModelHolder>> counters;
        // Many holders live on the screen, and the type of their model is what tells the counters
        // from the rest.
        for (const Ref<ModelHolder>& holder : UIManager::Instance()->GetComponentsInChildren<ModelHolder>())
            if (holder->Model().As<MinMaxSettingsViewModel>()) counters.push_back(holder);
        return counters;
    }
    static bool ToastSays(const std::string& key) {
        const auto texts = MicroMessageUI::Instance()->GetComponentsInChildren<Text>(Inactive::Include);
        // Compares with the translation of the key, so the tests do not depend on the wording of
        // the message.
        return std::ranges::any_of(
            texts, [&](const Ref<Text>& text) { return text->GetText() == Translations::Translate(key); });
    }
    static std::int64_t Tokens() { return ConsumableManager::GetAmount(ConsumableType::AutoPlanningToken); }
    static std::int64_t AirlineTokens() { return CurrencyManager::GetAmount(CurrencyType::AirlineToken); }
};

TEST_F(AutoPlanningScreen, ANewGameHoldsThreeTokensAndARunTakesOneBeforeAnyCurrency) {
    EXPECT_EQ(Tokens(), 3);
    const std::int64_t balance = AirlineTokens();
    AutoPlanningFinalModelHolder& final = FinalPreview();
    ASSERT_TRUE(final.FinalInfos());
    EXPECT_EQ(final.FinalInfos()->Price, 0);
    EXPECT_EQ(final.FinalInfos()->FreeTokenAmount, 3);
    const int placed = final.FinalInfos()->TotalFlightPlaced;
    ASSERT_EQ(placed, 4);
    // The ids are copied before the confirmation, because the screen that holds the preview is
    // gone after it.
    std::set<std::string> shown;
    for (const auto& [uid, flights] : final.FlightsByRampUIDToBePlaced())
        for (const FlightModel& flight : flights) shown.insert(flight.Id);

    final.ConfirmAndApplyAutoPlanningResults();
    RunFrames(3);
    EXPECT_EQ(Tokens(), 2);
    EXPECT_EQ(AirlineTokens(), balance);
    EXPECT_EQ(PlannedFlights(), placed);
    std::set<std::string> written;
    for (const Ref<paxhaven::Ramp>& ramp : GameEngine::BuildableManager().All<paxhaven::Ramp>())
        for (const Ptr<CommercialFlight>& flight : ramp->Twin().Planning.Flights()) written.insert(flight->FlightId());
    EXPECT_EQ(written, shown) << "the flights keep the ids they were shown with";
    EXPECT_FALSE(AutoPlanningBinder::Instance()) << "a validated run leaves the screen";
}

// A payment that fails writes nothing and leaves the screen open, and the validation that follows goes through.
TEST_F(AutoPlanningScreen, AfterAFailedPaymentTheNextValidationGoesThroughOnce) {
    // With all tokens and the whole balance taken away, neither way of paying is open.
    ConsumableManager::Consume(ConsumableType::AutoPlanningToken, 3, ConsumableTransactionContext::AutoPlanning);
    CurrencyManager::AddAmount(CurrencyType::AirlineToken, -AirlineTokens());
    AutoPlanningFinalModelHolder& final = FinalPreview();
    const int price = final.Price();
    ASSERT_GE(price, 1);
    EXPECT_EQ(final.FinalInfos()->Price, price);

    final.ConfirmAndApplyAutoPlanningResults();
    RunFrames(3);
    // Payment comes before the writing: when it fails, no flight may stand on a ramp, and the
    // binder is still there for another try.
    EXPECT_EQ(PlannedFlights(), 0);
    ASSERT_TRUE(AutoPlanningBinder::Instance());

    // Five more than the price, so a balance of 5 at the end shows that the price was taken
    // exactly once.
    CurrencyManager::AddAmount(CurrencyType::AirlineToken, price + 5);
    const Ref<AutoPlanningBinder> binder = AutoPlanningBinder::Instance();
    final.ConfirmAndApplyAutoPlanningResults();
    // Should the screen still be there, a second request pays nothing more.
    if (binder) binder->FinalModelHolder().ConfirmAndApplyAutoPlanningResults();
    RunFrames(3);
    EXPECT_EQ(AirlineTokens(), 5);
    EXPECT_EQ(PlannedFlights(), 4);
}

// Token or price is chosen at validation: a token spent since the preview was built leaves its computed price to pay,
// not the nothing that the preview showed.
TEST_F(AutoPlanningScreen, ATokenGoneBeforeValidationLeavesTheComputedPriceToPay) {
    ConsumableManager::Consume(ConsumableType::AutoPlanningToken, 2, ConsumableTransactionContext::AutoPlanning);
    AutoPlanningFinalModelHolder& final = FinalPreview();
    ASSERT_TRUE(final.FinalInfos());
    EXPECT_EQ(final.FinalInfos()->Price, 0);
    // Price gives the computed price even while a token makes the shown one zero.
    const int price = final.Price();
    ASSERT_GE(price, 1);

    ConsumableManager::Consume(ConsumableType::AutoPlanningToken, 1, ConsumableTransactionContext::AutoPlanning);
    // Subtracting the present balance sets it to exactly the price plus 7, whatever the game
    // started with.
    CurrencyManager::AddAmount(CurrencyType::AirlineToken, price + 7 - AirlineTokens());
    final.ConfirmAndApplyAutoPlanningResults();
    RunFrames(3);
    EXPECT_EQ(AirlineTokens(), 7);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(PlannedFlights(), 4);
}

// Until a ticked ramp takes part the counters cannot move, and say so; then only their bounds stop them. Each tells
// what it is for from the button beside its name.
TEST_F(AutoPlanningScreen, TheCountersWaitForARampAndTellWhatTheyAreFor) {
    std::vector<Ref<ModelHolder>> counters = Counters();
    ASSERT_EQ(counters.size(), 3U);
    for (const Ref<ModelHolder>& holder : counters) {
        const auto counter = holder->Model().As<MinMaxSettingsViewModel>();
        EXPECT_FALSE(counter->MinusButtonInteractable || counter->PlusButtonInteractable) << counter->Value;
        const auto tooltip = std::dynamic_pointer_cast<SettingsToolTipViewModel>(counter->Tooltip);
        ASSERT_TRUE(tooltip) << counter->Value;
        EXPECT_EQ(tooltip->TooltipElement, BoxedEnum(TooltipType::AutoPlanningSetting));
        EXPECT_FALSE(tooltip->Description.ToString().empty());
        EXPECT_TRUE(tooltip->Image);
    }
    // With no ramp ticked the reason given is the ramps, not the limit, although the counter is
    // blocked in both cases.
    counters.front()->Model().As<MinMaxSettingsViewModel>()->ActionOnNonInteractable();
    EXPECT_TRUE(ToastSays("Menus/AutoPlanning/SelectRamps"));

    AutoPlanningBinder::Instance()->PreviewModelHolder().ToggleRampSelection(
        PlanningBinder::Models().Ramps().RampModels().at(0));
    RunFrames(2);
    // The counters are fetched again after the tick, so that the checks read the models now on the
    // screen and not those held from before.
    counters = Counters();
    const auto concurrent = counters.back()->Model().As<MinMaxSettingsViewModel>();
    // The blank after the number belongs to the shown text.
    EXPECT_EQ(concurrent->Value, "1 ");
    EXPECT_FALSE(concurrent->MinusButtonInteractable) << "it is at its least";
    EXPECT_TRUE(concurrent->PlusButtonInteractable);
    concurrent->ActionOnNonInteractable();
    EXPECT_TRUE(ToastSays("Menus/AutoPlanning/LimitReached"));

    const Ref<ShowTooltipButton> info = counters.back()->GetComponentInChildren<ShowTooltipButton>();
    ASSERT_TRUE(info);
    info->GetButton()->OnClick().Invoke();
    // The tooltip on display has to be the counter's own, not one that merely looks like it.
    EXPECT_EQ(TooltipManager::Instance().GetTooltipViewModel().Value(), concurrent->Tooltip);
}

// Unticking the first of two ramps takes its slots out and leaves those of the other alone: a row redraws only what
// came or went, and no free slot stands for a while under another ramp's name.
TEST_F(AutoPlanningScreen, TheFreeSlotsOfARampThatStaysAreLeftAsTheyAre) {
    const std::map<HaulType, TimeSpan> stays{{HaulType::ShortHaul, Minutes(60)}};
    EnginePlacerSimple generator;
    // The planned day is a day after now, so slots start at its midnight. The preview is built by
    // hand here, apart from the one on the screen, which leaves both ramps empty and equal.
    generator.Init(At(24), At(0), 6, 15, [] { return std::vector<FlightModel>{}; }, {}, stays, {});
    const AutoPlanningRampsChecker checker({}, {}, At(24));
    const Ptr<RampModel> first = Ramp("first", HaulType::ShortHaul), second = Ramp("second", HaulType::ShortHaul);
    AutoPlanningPreviewModelHolder preview({});
    preview.Initialize(generator, stays, [] { return std::vector<ContractModel>{}; }, checker, {first, second});
    // No limit between ramps, so that both get the same slots.
    MinMaxSettingModel& concurrent = *preview.Setting.ConcurrentFlightsInInterval;
    while (concurrent.Value() < concurrent.MaxValue) concurrent.IncreaseValue();
    preview.ToggleRampSelection(first);
    preview.ToggleRampSelection(second);
    const auto& slots = preview.AvailableSlots();
    const auto kept = std::ranges::count(slots, std::string("second"), &AvailableSlotModel::RampUid);
    ASSERT_GT(kept, 0);
    // Each ramp has the same number of slots, so the number kept for one can later stand for the
    // number removed for the other.
    ASSERT_EQ(kept * 2, slots.Count());

    int removed = 0, other = 0;
    // The subscriptions are held until the end of the test, so that they still listen when the
    // ramp is unticked.
    std::vector<Subscription> watching;
    watching.push_back(slots.ObserveRemove().Subscribe([&](const auto&) { ++removed; }));
    watching.push_back(slots.ObserveAdd().Subscribe([&](const auto&) { ++other; }));
    watching.push_back(slots.ObserveReplace().Subscribe([&](const auto&) { ++other; }));
    watching.push_back(slots.ObserveMove().Subscribe([&](const auto&) { ++other; }));
    preview.ToggleRampSelection(first);
    EXPECT_EQ(removed, kept);
    // An add, a replacement or a move would mean that slots of the second ramp were touched, even
    // if the final list looked right.
    EXPECT_EQ(other, 0);
    EXPECT_EQ(std::ranges::count(slots, std::string("second"), &AvailableSlotModel::RampUid), slots.Count());
}

TEST_F(AutoPlanningScreen, TheWindowsBarGivesWayToItsOwnTitleAndComesBackWithThePlanning) {
    const Ref<UIWindowHeader> header = UIManager::Instance()->GetComponentInChildren<UIWindowHeader>(Inactive::Include);
    ASSERT_TRUE(header);
    // The bar is hidden through its canvas, so the check looks at the component and not at whether
    // the object is active.
    EXPECT_FALSE(header->GetComponent<Canvas>()->Enabled());
    AutoPlanningBinder::Instance()->NavigationHelper()->Quit();
    RunFrames(5);
    ASSERT_TRUE(Assets::Load<ScreenElement>("PlanningScreen")->IsVisible().Value());
    EXPECT_TRUE(header->GetComponent<Canvas>()->Enabled());
}

TEST(AutoPlanningAnimation, StaggersTheCardsAtMostATenthApartAndWithinThreeSeconds) {
    // The first card waits 0.1 seconds, and each next one a tenth longer or, with more than thirty
    // cards, three seconds divided by their number. For 60 cards the step is 0.05, so the second
    // starts at 0.15 and the last at 3.05.
    const struct {
        int index, count;
        float delay;
    } cases[] = {{0, 10, 0.1F}, {9, 10, 1.0F}, {1, 60, 0.15F}, {59, 60, 3.05F}, {0, 1, 0.1F}};
    for (const auto& [index, count, delay] : cases)
        EXPECT_NEAR(AutoPlanningAnimationConstant::DelayOf(index, count), delay, 1e-4) << index << " of " << count;
}

// The validated flights come onto the planning unseen and away from their places, and all of them end visible,
// unscaled, straight, in place and clipped by their rows again.
TEST_F(AutoPlanningScreen, ValidatedFlightsFlyInAndSettleInPlace) {
    FinalPreview().ConfirmAndApplyAutoPlanningResults();
    // Few enough frames that the cards are still waiting or flying when they are looked at.
    RunFrames(4);
    // The cards are collected anew at each call, so the checks after the flight see those that the
    // planning shows then.
    const auto cards = [] {
        return UIManager::Instance()->GetComponentsInChildren<CustomPlanningAnimationAfterAutoPlanning>();
    };
    ASSERT_FALSE(cards().empty());
    EXPECT_TRUE(std::ranges::any_of(cards(), [](const Ref<CustomPlanningAnimationAfterAutoPlanning>& card) {
        return card->GetSceneObject().GetComponentInChildren<CanvasGroup>()->Alpha() < 1;
    })) << "a card waits for its turn unseen";
    const auto inFront = [](const Ref<CustomPlanningAnimationAfterAutoPlanning>& card) {
        // A card may have no canvas at all, which counts as not being in front.
        const Ref<Canvas> canvas = card->GetSceneObject().GetComponentInChildren<Canvas>(Inactive::Include);
        return canvas && canvas->OverrideSorting();
    };
    EXPECT_TRUE(std::ranges::any_of(cards(), inFront)) << "a flying card passes over the rows below its own";

    // Longer than the greatest delay in the table above, and the few cards here start much sooner.
    RunFor(TimeSpan::FromSeconds(4));
    for (const Ref<CustomPlanningAnimationAfterAutoPlanning>& card : cards()) {
        const Ref<CanvasGroup> face = card->GetSceneObject().GetComponentInChildren<CanvasGroup>();
        EXPECT_EQ(face->Alpha(), 1);
        EXPECT_FALSE(inFront(card));
        // The values are compared exactly, so the animation has to set its end state and not just
        // come close to it.
        const RectTransform& box = face->GetRectTransform();
        EXPECT_EQ(box.LocalScale(), Vector3(1));
        EXPECT_EQ(box.LocalEulerAngles(), Vector3(0));
        EXPECT_EQ(box.AnchoredPosition(), Vector2(0));
        // Hidden graphics count as well: one that stayed unmaskable would show outside its row as
        // soon as it was switched on.
        for (const Ref<Graphic>& graphic : face->GetSceneObject().GetComponentsInChildren<Graphic>(Inactive::Include))
            EXPECT_TRUE(graphic->Maskable());
    }
}

// The signed contracts' button gets its sparks only when a validation that places nothing asks for them.
TEST_F(AutoPlanningScreen, ValidatingNothingSparklesTheSignedContractsAndSaysWhy) {
    FinalPreview();
    const auto panels = UIManager::Instance()->GetComponentsInChildren<AutoPlanningPreviewResultBinder>();
    ASSERT_EQ(panels.size(), 1U);
    const Ref<UIParticleHolder> details = panels.front()->GetComponentInChildren<UIParticleHolder>();
    ASSERT_TRUE(details);
    // Inactive objects are included, which proves that the effect does not exist yet and is not
    // merely hidden.
    EXPECT_FALSE(details->GetComponentInChildren<UIParticleEffect>(Inactive::Include));

    const auto result = panels.front()->GetComponent<ModelHolder>()->Model().As<AutoPlanningResultPreview>();
    ASSERT_TRUE(result);
    // Called directly on the model, so the test needs no airport in which nothing can be placed.
    result->ActionOnNonInteractable();
    const Ref<UIParticleEffect> sparks = details->GetComponentInChildren<UIParticleEffect>();
    ASSERT_TRUE(sparks);
    EXPECT_TRUE(sparks->Enabled());
    EXPECT_TRUE(ToastSays("Menus/AutoPlanning/NoContractPlaced"));
}

TEST_F(AutoPlanningScreen, AWeeklyTokenLeavesOneTrailThatTheFinalPreviewClears) {
    const auto tree = Assets::Load<NotificationBadgeTreeElement>("AutoPlanningTokenBadges");
    const std::string& path = AutoPlanningNotificationManager::FinalPath();
    ASSERT_FALSE(path.empty());
    // A leaf left from the boot would blur the count, so the path is cleared first.
    tree->Remove(path);
    // Each Monday opens the coupon again: collected twice before the player looks, it still makes one leaf.
    for (const int day : {9, 16}) {
        // Both dates are Mondays, a week apart.
        WallClock::Simulate(DateTime::Utc(2026, 3, day, 9));
        RecurringRewardManager::Instance()->HandleAvailableRecurringRewardsCollection();
    }
    // The stock is the same three as in a new game, even after two collections. The badge, not the
    // amount, is therefore what tells the player of the token.
    EXPECT_EQ(Tokens(), 3);
    ASSERT_TRUE(tree->ContainsLeaf(path));
    EXPECT_EQ(tree->Tree().Leaves().at(path), 1);

    FinalPreview();
    // The trail is given time to clear while the preview stays open.
    RunFor(TimeSpan::FromSeconds(3));
    EXPECT_FALSE(tree->ContainsLeaf(path));
}

TEST_F(AutoPlanningScreen, ARampWithoutAFittingContractLeadsOutToTheContracts) {
    // The signed charters fit the ramps here, so the button may be hidden. It is looked for among
    // inactive objects and its click is invoked directly.
    const auto buttons =
        UIManager::Instance()->GetComponentsInChildren<CloseAutoPlanningAndRedirectButton>(Inactive::Include);
    ASSERT_FALSE(buttons.empty());
    const auto autoPlanning = Assets::Load<ScreenElement>("AutoPlanningScreen");
    const auto contracts = Assets::Load<ScreenElement>("ContractShopScreen");
    ASSERT_TRUE(autoPlanning->IsInStack().Value());
    buttons.front()->GetButton()->OnClick().Invoke();
    RunFrames(5);
    // Automatic planning has to leave the stack, not merely be covered, or going back from the
    // contracts would return to it.
    EXPECT_FALSE(autoPlanning->IsInStack().Value());
    EXPECT_TRUE(contracts->IsInStack().Value());
}

}  // namespace
}  // namespace paxhaven
