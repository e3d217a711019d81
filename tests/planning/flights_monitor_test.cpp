/*
 * Checks the flights monitor from two sides. Some tests sign contracts, plan live flights on a
 * ramp, store scored flights in the save and open the window, then read the rows, the airline bar
 * and the warning overlay. Others hand a flight model to the view model factory and check the
 * texts, colours and warnings of its cells. The window merges two sources, the saved performance
 * rows and the simulation's own flights, and the tests with the window mostly set up both before
 * they open it.
 */
#include <fmt/format.h>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/airside/buildings.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "engine/assets/assets.h"
#include "engine/ui/graphics/text.h"
#include "planning/flightsmonitor/flights_monitor_adapter.h"
#include "planning/flightsmonitor/flights_monitor_airline_filters.h"
#include "planning/flightsmonitor/flights_monitor_view_model_factory.h"
#include "planning/flightsmonitor/ui_flights_monitor.h"
#include "planning/screen/timeline/timeline_model.h"
#include "save/gateway/database_utils.h"
#include "save/tables/flight_performance_tables.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/running_game_test.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

namespace Factory = FlightsMonitorFlightViewModelFactory;
using SeparatorType = FlightsMonitorSeparatorModel::SeparatorType;
// In seconds, like the timestamps they are added to.
constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

// Planned times are written as midnight of the game's current day plus some hours, so the tests do
// not depend on the date on which the game starts.
class FlightsMonitor : public RunningGameTest {
protected:
    // The date exists once the game has booted, so both members are filled here and not where they
    // are declared. Date() cuts the time of day off.
    FlightsMonitor() {
        Boot();
        RunFrames(3);
        today = GameDate::Current().Date().Value().Date();
        midnight = today.ToUnixSeconds();
    }

    static UIFlightsMonitor& Window() { return *UIManager::Instance()->Get<UIFlightsMonitor>(); }
    static FlightsMonitorAdapter& List() { return *UIManager::Instance()->Get<FlightsMonitorAdapter>(); }
    static FlightsMonitorAirlineFiltersAdapter& Bar() {
        return *UIManager::Instance()->Get<FlightsMonitorAirlineFiltersAdapter>();
    }
    // The choice is an asset and not part of the window, so it lasts from one opening to the next.
    // A test that counts on an unfiltered bar has to clear it first.
    static SelectedAirline& Choice() { return *Assets::Load<SelectedAirline>("FlightsMonitorSelectedAirline"); }

    // The frames let the window open and fill its list; the rows are not to be read before.
    static void Open() {
        UIManager::Instance()->OpenFlightsMonitorScreen(true);
        RunFrames(3);
    }
    static void Close() {
        UIManager::Instance()->QuitScreenToHomepage();
        RunFrames(3);
    }
    // Goes through the timeline model on the window, so the list changes day as it does for a
    // player's selection.
    static void SelectDay(DateTime day) {
        Window().GetComponent<TimelineModelHolder>()->SelectDay(day);
        RunFrames(3);
    }

    /// A signed charter of that airline with every service, and its flights planned on the first ramp.
    static Ptr<ContractInfo> Sign(const std::string& id, const std::string& airline,
                                  std::vector<std::int64_t> landings = {}) {
        // The aircraft model is fixed, so the length of a stay is the same in all tests that plan
        // flights. Ten flights are agreed, more than any test here plans.
        ContractInfoRow terms{.ContractId = id,
                              .AirlineId = airline,
                              .ContractType = ContractType::Charter,
                              .AircraftModelName = Assets::Load<AircraftModel>("tessaro_30")->Name(),
                              .SlotTime = SlotTime::ALL,
                              .FlightCount = 10,
                              .PaymentPerTakeOff = 1000};
        for (const char* service : {"fuel", "catering", "luggage"}) terms.NecessaryServices.push_back({id, service});
        const auto contract =
            ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
        // Added straight to the manager, without the shop's sign button and the checks that come
        // with it.
        PlayerContractManager::Instance().AddSignedContract(*contract);
        // Needs at least one ramp in the booted airport.
        const Ref<Ramp> ramp = GameEngine::BuildableManager().All<Ramp>()[0];
        // A landing becomes a flight of its own; with no landings the contract is signed and
        // nothing is planned.
        for (const std::int64_t landing : landings)
            ramp->Twin().Planning.AddNewFlightsToPlanning({Make<CommercialFlight>(ramp->UID(), contract, landing)});
        return contract;
    }

    /// A flight that has ended and been scored, as the save keeps it.
    static void Record(const ContractInfo& contract, const std::string& flightId, std::int64_t landing,
                       float fuel = 1) {
        // Writes just the saved row and creates no flight in the simulation, so the contract must
        // be signed beforehand for the flight to be listed. Take-off is put one hour after
        // landing, and the service shares other than fuel are left at their defaults.
        const auto flight = Make<FlightPerformanceRow>();
        flight->FlightId = flightId;
        flight->ContractId = contract.Id();
        flight->TheoreticalLandingStartTime = landing;
        flight->TheoreticalTakeOffEndTime = landing + kHour;
        flight->FuelPercentage = fuel;
        flight->CompletionStatus = FlightCompletionStatus::Good;
        Saved<FlightPerformanceTables>().AddFlightPerformance(flight);
    }

    static std::vector<std::string> Ids(const std::vector<FlightsMonitorFlightModel>& flights) {
        std::vector<std::string> ids;
        for (const auto& flight : flights) ids.push_back(flight.FlightId);
        return ids;
    }

    /// What the rows say: a separator's count, or a flight's id.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Goes through the rows laid out at the moment, so the flights of a folded section are
        // missing here while its separator still counts them.
        for (const ViewTypeItem& item : List().Items()) {
            // Gives for example "PastFlights(1)": the separator's id followed by its amount text,
            // which brings its own brackets.
            if (const auto* separator = item.Item.Get<FlightsMonitorSeparatorViewModel>())
                rows.push_back(separator->Id + separator->SeparatorAmountText);
            if (const auto* flight = item.Item.Get<FlightsMonitorFlightViewModel>()) rows.push_back(flight->FlightId);
        }
        return rows;
    }

    static bool OverlayShown() {
        // A hidden overlay is an inactive object, so the search must include inactive ones or
        // there would be nothing to ask.
        return Window()
            .GetComponentInChildren<UIFlightsMonitorWarningOverlay>(Inactive::Include)
            ->GetSceneObject()
            .ActiveSelf();
    }

    // The same moment in two forms: a date for choosing days and seconds for planning flights.
    DateTime today;
    std::int64_t midnight = 0;
};

// A flight planned exactly at midnight belongs to the day that it opens, whether it is saved or still live.
TEST_F(FlightsMonitor, AFlightAtMidnightIsListedOnTheDayThatItOpensOnly) {
    // Midnight plus a day is the first second of tomorrow, so today's list has to end just before
    // it. The live flight at ten gives tomorrow a second entry to tell apart from the saved one.
    const auto contract = Sign("midnight", "coralwing", {midnight + kDay + 10 * kHour});
    Record(*contract, "scored_at_midnight", midnight + kDay);
    Open();
    // Looks for the one id instead of expecting an empty day, so other flights of today would not
    // disturb the test.
    for (const auto& id : Ids(List().GetAllModelsForSelectedDay())) EXPECT_NE(id, "scored_at_midnight");

    SelectDay(today.AddDays(1));
    const auto tomorrow = List().GetAllModelsForSelectedDay();
    // Asserted, because the entries are read by index below.
    ASSERT_EQ(tomorrow.size(), 2U);
    EXPECT_EQ(tomorrow[0].FlightId, "scored_at_midnight");
    // A saved row counts as gone by its mere presence in the save, while the live flight has no
    // airport state yet.
    EXPECT_EQ(tomorrow[0].InAirportState, AircraftStatus::Gone);
    EXPECT_EQ(tomorrow[1].InAirportState, AircraftStatus::None);
}

// Saved rows come before live flights of the same planned landing; a scored flight is listed once, as a past one.
TEST_F(FlightsMonitor, TheDayMergesTheScoredAndTheLiveFlightsInPlannedOrder) {
    // Planned order across both sources: early at 6, other_contract_gone at 7, same_time at 14,
    // then the live flights at 14 and 20. The rows are recorded out of order, so the sorting has
    // to come from the list.
    const auto contract = Sign("day", "coralwing", {midnight + 14 * kHour, midnight + 20 * kHour});
    Record(*contract, "early", midnight + 6 * kHour);
    Record(*contract, "same_time", midnight + 14 * kHour);
    Record(*contract, "other_contract_gone", midnight + 7 * kHour);
    // This row names a contract that was not signed, and it must not appear among the day's
    // flights.
    Saved<FlightPerformanceTables>().AddFlightPerformance([] {
        auto unknown = Make<FlightPerformanceRow>();
        unknown->FlightId = "unsigned";
        unknown->ContractId = "nobody";
        return unknown;
    }());
    Open();
    const auto flights = List().GetAllModelsForSelectedDay();
    // Three scored flights and two live ones; the row of the unknown contract is left out.
    ASSERT_EQ(flights.size(), 5U);
    EXPECT_EQ(flights[0].FlightId, "early");
    EXPECT_EQ(flights[2].FlightId, "same_time");
    // The live flight of 14:00 comes right after the saved one of the same time, which shows how
    // the tie is settled.
    EXPECT_EQ(flights[3].InAirportState, AircraftStatus::None);
    EXPECT_EQ(flights[3].StartTimestampPlanned, midnight + 14 * kHour);
    // The contract asks for fuel, catering and luggage only.
    EXPECT_EQ(flights[0].PercentageFuel, 1.F);
    // No value at all, which differs from a share of zero: inspection was not asked for.
    EXPECT_FALSE(flights[0].PercentageInspection.has_value());
    // Fuel was asked for but not delivered yet, so the live flight has a share of 0 and not a
    // missing one.
    EXPECT_EQ(flights[3].PercentageFuel, 0.F);
}

// A flight that the catch-up cancelled stays in the simulation's list until its planned take-off; it has ended and
// says so, instead of waiting among the pending flights for an aircraft that will not come.
TEST_F(FlightsMonitor, ACancelledFlightIsDoneAndSaysSo) {
    // Two flights, so that cancelling one shows the other still waiting in the same list.
    const auto contract = Sign("cancelled", "coralwing", {midnight + 8 * kHour, midnight + 20 * kHour});
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList()) {
        // Picks the flight by its planned landing, as Sign does not hand back the flights that it
        // makes.
        if (flight->TheoreticalLandingStartTime != midnight + 8 * kHour) continue;
        // Set by hand on the live flight, which stays in the simulation's list.
        flight->IsCancelled = true;
        flight->CancelReason = FlightCancelReason::NoStairTruck;
    }
    Open();
    const auto flights = List().GetAllModelsForSelectedDay();
    ASSERT_EQ(flights.size(), 2U);
    // Without a saved row the flight must still count as gone, on the strength of its
    // cancellation.
    EXPECT_EQ(flights[0].InAirportState, AircraftStatus::Gone);
    EXPECT_EQ(flights[0].CompletionStatus, FlightCompletionStatus::Cancelled);
    EXPECT_EQ(flights[1].InAirportState, AircraftStatus::None);
    // The cancelled flight is counted among the past ones. No ids follow the separators, because
    // on today's date the section of current flights is the open one and it is empty.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PastFlights(1)", "CurrentFlights(0)", "FutureFlights(1)"}));

    // The row is built from the listed model, so this also covers the way from the live flight to
    // its text.
    const auto row = Factory::GetFlightViewModel(flights[0], FlightsMonitorCategory::Timeliness);
    EXPECT_EQ(row->ContractStateText, "Cancelled");
    EXPECT_EQ(row->ContractStateColor, Factory::ColorBad);
    EXPECT_TRUE(row->ContractStateIconVisible);
    // A cancelled flight is an ordinary end, so showing it must log no error.
    EXPECT_TRUE(TakeErrors().empty());
    Close();
}

// Only the section of the day's side of today is open; each separator folds its own section, and a new day resets.
TEST_F(FlightsMonitor, SectionsOpenWhereTheDayLiesAndFoldOneAtATime) {
    // One live flight in the evening and one flown in the morning put something into two of the
    // three sections.
    const auto contract = Sign("sections", "coralwing", {midnight + 20 * kHour});
    Record(*contract, "flown", midnight + 6 * kHour);
    Open();
    // Opened on today, the past and future sections start folded: both count a flight and neither
    // shows it.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PastFlights(1)", "CurrentFlights(0)", "FutureFlights(1)"}));

    // Section returns a const reference while the toggle takes one that it can change, hence the
    // cast on the adapter's own section.
    List().ToggleSeparatorFolding(
        const_cast<FlightsMonitorSeparatorModel&>(List().Section(SeparatorType::PastFlights)));
    RunFrames(2);
    // Unfolding the past shows its flight and leaves the future section folded.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PastFlights(1)", "flown", "CurrentFlights(0)", "FutureFlights(1)"}));

    // For a day before today the past section is the open one and the future section is folded.
    SelectDay(today.AddDays(-1));
    EXPECT_FALSE(List().Section(SeparatorType::PastFlights).Folded);
    EXPECT_TRUE(List().Section(SeparatorType::FutureFlights).Folded);
    // Nothing flew yesterday: the overlay asks for planning.
    EXPECT_TRUE(OverlayShown());
    // For a later day it is the reverse. The past section, unfolded by hand and open for
    // yesterday, is folded again, so neither state is carried over.
    SelectDay(today.AddDays(1));
    EXPECT_TRUE(List().Section(SeparatorType::PastFlights).Folded);
    EXPECT_FALSE(List().Section(SeparatorType::FutureFlights).Folded);
    Close();
}

// The overlay of a missing tower stays, even over the flights that an earlier opening listed.
TEST_F(FlightsMonitor, WithoutATowerTheOverlayStaysOverAnEarlierOpeningsFlights) {
    // Signed without landings, so the recorded flight is the one flight of the day.
    const auto contract = Sign("tower", "coralwing");
    Record(*contract, "flown", midnight + 6 * kHour);
    Open();
    // Both are needed for what follows: if the first opening showed the overlay or no rows, the
    // checks after the second would prove nothing.
    ASSERT_FALSE(OverlayShown());
    ASSERT_FALSE(List().Items().IsEmpty());
    Close();

    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    // The towers are gathered in a list first, so the loop does not walk a collection that it is
    // changing.
    for (const Ref<ATC>& tower : buildables.All<ATC>().ToList()) buildables.RemoveBuildable(tower);
    Open();
    EXPECT_TRUE(OverlayShown());
    // The recorded flight is still in the save, but without a tower it must not be laid out, nor
    // may the rows of the first opening remain.
    EXPECT_TRUE(List().Items().IsEmpty());
    // This search leaves inactive objects out, so the message has to be one that the player can
    // see.
    const auto texts =
        Window().GetComponentInChildren<UIFlightsMonitorWarningOverlay>()->GetComponentsInChildren<Text>();
    EXPECT_TRUE(
        std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->GetText() == "No control tower"; }));
    // The category buttons lay out the list again, and still show nothing.
    Window().OnClickToggleServices();
    RunFrames(2);
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(List().Items().IsEmpty());
    // The airline bar follows the list and stays empty too.
    EXPECT_TRUE(Bar().Items().IsEmpty());
}

// The bar has each airline of the day once, in the order of its first flight; a chosen airline without flights asks
// for the filter message, and the choice outlives the window.
TEST_F(FlightsMonitor, TheAirlineBarFiltersTheListAndKeepsItsChoice) {
    // The live flights alone would put fernway (15:00) before coralwing (16:00). The scored
    // coralwing flight of 06:00 turns that round, so the bar must count past flights as well, and
    // coralwing's three flights must give one entry.
    const auto fernway = Sign("fern", "fernway", {midnight + 15 * kHour});
    const auto coralwing = Sign("coral", "coralwing", {midnight + 16 * kHour, midnight + 17 * kHour});
    Record(*coralwing, "coral_flown", midnight + 6 * kHour);
    // The choice lasts between windows, so the test starts from none.
    Choice().ClearSelection();
    Open();
    std::vector<std::string> airlines;
    for (const auto& filter : Bar().AirlineViewList()) airlines.push_back(filter.Airline->Id());
    EXPECT_EQ(airlines, (std::vector<std::string>{"coralwing", "fernway"}));

    // Takes the airline from the contract, so the filter refers to the same airline as the flights
    // do.
    Bar().OnAirlineFilterClicked(FlightsMonitorAirlineFilterModel::FromAirline(fernway->GetAirline()));
    RunFrames(3);
    const auto toggles = Bar().Items().ToList();
    // Filtering the list must not shrink the bar: both airlines stay, and the chosen one is
    // pressed.
    ASSERT_EQ(toggles.size(), 2U);
    EXPECT_FALSE(toggles[0].Pressed);
    EXPECT_TRUE(toggles[1].Pressed);
    // The future section starts folded on today's date and has to be opened before its flight can
    // be seen.
    List().ToggleSeparatorFolding(
        const_cast<FlightsMonitorSeparatorModel&>(List().Section(SeparatorType::FutureFlights)));
    RunFrames(2);
    // The counts follow the filter: coralwing's past flight and its two future ones are gone from
    // them, which leaves fernway's one. The id of a live flight is not given by the test, so it is
    // read from the list.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PastFlights(0)", "CurrentFlights(0)", "FutureFlights(1)",
                                                List().FlightsViewList()->at(1).FlightId}));
    Close();

    // An airline that does not fly today, chosen before the window opens.
    const auto idle = std::ranges::find_if(GameData::Get().AllAirlines, [](const Ref<Airline>& airline) {
        return airline->Id() != "coralwing" && airline->Id() != "fernway";
    });
    // Set while the window is closed, so the opening has to pick the choice up and not reset it.
    Choice().SetSelection(*idle);
    Open();
    EXPECT_EQ(Choice().Value(), *idle);
    EXPECT_TRUE(OverlayShown());
    // The bar still offers the two airlines that fly today. The chosen one is not among them, so
    // no toggle is pressed.
    EXPECT_EQ(Bar().AirlineViewList().Count(), 2);
    for (const auto& toggle : Bar().Items()) EXPECT_FALSE(toggle.Pressed);
    // Cleared with the window open: the flights come back and the overlay goes without a new
    // opening.
    Choice().ClearSelection();
    RunFrames(3);
    EXPECT_FALSE(OverlayShown());
    Close();
}

// The clock wraps at midnight: 25 hours and a minute are 90060 seconds, which leaves 3660 after a
// day, so 01:01. A full timestamp works alike: 1711960200 leaves 30600 seconds beyond its last
// whole day, which is 08:30, with no shift for a local time zone.
TEST(FlightsMonitorFactory, TimesAndDelaysReadAsAClock) {
    const struct {
        std::int64_t seconds;
        const char* expected;
    } cases[] = {{0, "00:00"}, {2 * kHour + 5 * 60, "02:05"}, {25 * kHour + 60, "01:01"}, {1711960200, "08:30"}};
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(Factory::TimestampToTime(seconds), expected) << seconds;
}

// The state decides before the share does: a flight with no state yet shows dashes even with a
// share of 0.5. Shares are rounded and not cut off, as 0.996 gives 100%; the exact half 12.5 goes
// to the even 12.
TEST(FlightsMonitorFactory, AServiceShowsItsShareOrWhyItHasNone) {
    using enum AircraftStatus;
    const struct {
        AircraftStatus state;
        std::optional<float> share;
        const char* expected;
    } cases[] = {{Gone, std::nullopt, "<sprite=58>"},
                 {None, 0.5F, "---"},
                 {Boarding, 0.5F, "50%"},
                 {Gone, 0.996F, "100%"},
                 {Gone, 0.125F, "12%"}};
    for (const auto& [state, share, expected] : cases)
        EXPECT_EQ(Factory::GetServiceText(state, share), expected) << ToString(state) << share.value_or(-1);
}

// The landing is 2 hours and 5 minutes late, and fuel and boarding are both short of complete.
// While the aircraft is still boarding, those two can yet be made up, so they must not warn.
TEST_F(FlightsMonitor, CellsTurnOrangeWithTheirIssueOnlyOnceTheFlightHasEnded) {
    FlightsMonitorFlightModel flight{.FlightId = "f",
                                     .AircraftModel = Assets::Load<AircraftModel>("tessaro_30"),
                                     .StartTimestampPlanned = midnight + 10 * kHour,
                                     .StartTimestampReal = midnight + 12 * kHour + 5 * 60,
                                     .PaxBoardedCount = 20,
                                     .PaxTotal = 30,
                                     .PercentageFuel = 0.996F,
                                     .InAirportState = AircraftStatus::Boarding};
    const auto late = Factory::CreatesStartDateStateViewModel(flight);
    // The real time comes first, then the delay on a smaller line of its own.
    EXPECT_EQ(late->TextContent, "12:05\n<size=25>+02:05");
    // The lateness of the start is already settled, so its text is orange although the flight has
    // not ended.
    EXPECT_EQ(late->TextColor, Factory::ColorWarning);
    const auto& lines = *late->Tooltip.As<FlightsMonitorFlightIssueViewModel>()->SubContent;
    ASSERT_EQ(lines.size(), 2U);
    // The tooltip writes the delay with a space after the sign, unlike the cell.
    EXPECT_EQ(lines[1]->TextContent, "+ 02:05");
    EXPECT_FALSE(Factory::CreatesFuelServiceStateViewModel(flight)->HasWarning);
    EXPECT_FALSE(Factory::CreatesPaxBoardedStateViewModel(flight)->HasWarning);

    // The cells are built anew after this, as those made before describe the flight while it was
    // boarding.
    flight.InAirportState = AircraftStatus::Gone;
    const auto fuel = Factory::CreatesFuelServiceStateViewModel(flight);
    EXPECT_TRUE(fuel->HasWarning);
    // The text rounds 0.996 up to 100%, but the warning above goes by the unrounded share, so a
    // cell can read 100% and still warn.
    EXPECT_EQ(fuel->TextContent, "100%");
    EXPECT_EQ(fuel->Tooltip.As<FlightsMonitorFlightIssueViewModel>()->SubContent->size(), 1U);
    EXPECT_TRUE(Factory::CreatesPaxBoardedStateViewModel(flight)->HasWarning);
    // The model is given neither a deboarded count nor a cabin cleaning share, and neither cell
    // may report an issue for that.
    EXPECT_FALSE(Factory::CreatesPaxDeboardedStateViewModel(flight)->Tooltip);
    EXPECT_FALSE(Factory::CreatesCabinCleaningServiceStateViewModel(flight)->HasWarning);

    // Early shows the planned time, with no issue.
    flight.StartTimestampReal = flight.StartTimestampPlanned - 600;
    // Ten minutes early, the real start would read 09:50; the cell keeps to the planned 10:00.
    EXPECT_EQ(Factory::CreatesStartDateStateViewModel(flight)->TextContent, "10:00");
    EXPECT_FALSE(Factory::CreatesStartDateStateViewModel(flight)->HasWarning);
}

// The three time cells, for start, parking and end, must use the same threshold, so one lateness
// is applied to each of their times.
TEST_F(FlightsMonitor, ADelayOfLessThanAMinuteIsOnTimeAndAWholeMinuteIsLate) {
    const Ref<AircraftModel> model = Assets::Load<AircraftModel>("tessaro_30");
    const auto type = model->GetAircraftType();
    const std::int64_t planned = midnight + 15 * kHour;
    // Planned end and parking are derived from the durations of the aircraft type, since the model
    // carries just the planned start. Other durations here would show up as a delay that the test
    // did not intend.
    const std::int64_t end = planned + type->TotalStayDuration();
    const std::int64_t parking = planned + type->LandingDuration() + type->TaxiwayInDuration();
    // The limit lies between 59 and 60 seconds. The last case shows that a delay does not wrap at
    // a day as a clock time does: 25 hours and a minute read +25:01.
    const struct {
        std::int64_t late;
        const char* endText;
        bool warned;
    } cases[] = {{0, "{}", false},
                 {1, "{}", false},
                 {59, "{}", false},
                 {60, "{}\n<size=25>+00:01", true},
                 {25 * kHour + 60, "{}\n<size=25>+25:01", true}};
    for (const auto& [late, endText, warned] : cases) {
        const FlightsMonitorFlightModel flight{.FlightId = "f",
                                               .AircraftModel = model,
                                               .StartTimestampPlanned = planned,
                                               .StartTimestampReal = planned + late,
                                               .ParkingTimestamp = parking + late,
                                               .EndTimestampReal = end + late,
                                               .InAirportState = AircraftStatus::Gone};
        const auto start = Factory::CreatesStartDateStateViewModel(flight);
        const auto parked = Factory::CreatesParkingDateStateViewModel(flight);
        const auto left = Factory::CreatesEndDateStateViewModel(flight);
        for (const auto& cell : {start, parked, left}) {
            EXPECT_EQ(cell->HasWarning, warned) << late;
            EXPECT_EQ(cell->TextColor, warned ? Factory::ColorWarning : Factory::ColorNeutral) << late;
        }
        // The pattern varies by case, so fmt::runtime is needed in place of the check that fmt
        // makes on a constant format string. The time filled in is the real one, lateness
        // included.
        EXPECT_EQ(left->TextContent, fmt::format(fmt::runtime(endText), Factory::TimestampToTime(end + late))) << late;
    }
}

TEST_F(FlightsMonitor, TheWorstResultsShowAsVeryPoorAndOnlyOneThatCannotBeIsLogged) {
    // A flight that broke its contract is scored like any other; one left unscored cannot have gone.
    for (const auto& [status, errors] :
         {std::pair{FlightCompletionStatus::Danger, 0U}, std::pair{FlightCompletionStatus::Break, 0U},
          std::pair{FlightCompletionStatus::Incomplete, 2U}}) {
        // Aircraft model, ramp and times are left unset, so the row must also cope with a nearly
        // empty model.
        const FlightsMonitorFlightModel flight{
            .FlightId = "worst", .InAirportState = AircraftStatus::Gone, .CompletionStatus = status};
        const auto row = Factory::GetFlightViewModel(flight, FlightsMonitorCategory::Timeliness);
        // The three results share one text and colour; what sets Incomplete apart is the log,
        // where a flight that is gone but unscored leaves two errors.
        EXPECT_EQ(row->ContractStateText, "Very poor") << ToString(status);
        EXPECT_EQ(row->ContractStateColor, Factory::ColorBad) << ToString(status);
        EXPECT_TRUE(row->ContractStateIconVisible) << ToString(status);
        // With no ramp given the number is 0, padded to two digits.
        EXPECT_EQ(row->RampIndexText, "A00") << ToString(status);
        EXPECT_EQ(TakeErrors().size(), errors) << ToString(status);
    }

    const FlightsMonitorFlightModel flight{.FlightId = "perfect",
                                           .RampID = 9,
                                           .InAirportState = AircraftStatus::Gone,
                                           .CompletionStatus = FlightCompletionStatus::Perfect};
    const auto perfect = Factory::GetFlightViewModel(flight, FlightsMonitorCategory::Timeliness);
    EXPECT_EQ(perfect->ContractStateColor, Factory::ColorGood);
    // A single digit is padded here as well: ramp 9 reads A09.
    EXPECT_EQ(perfect->RampIndexText, "A09");
    // The timeliness category fills five cells, even though the flight has no times set.
    EXPECT_EQ(perfect->FlightInformationStates->size(), 5U);
    EXPECT_FALSE(perfect->Tooltip.As<FlightsMonitorFlightDetailsViewModel>()->ShowEyeIcon);
}

}  // namespace
}  // namespace paxhaven
