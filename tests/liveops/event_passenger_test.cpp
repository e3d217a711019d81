/*
 * Checks how an airline's flights come to carry an event passenger and what a tap on that
 * passenger gives. The fixture writes its own content, hands the list to the manager and makes one
 * flight, whose airline decides which info the tests watch. Most of what they check hangs on that
 * info's counter: at 0 the next flight carries one, starting an arrival draws a new count from 3
 * to 5, and a direct call leaves -1. Passengers are made in the engine first and get their view a
 * few frames later, so the tests run frames between the two. The ad variant repeats the same
 * set-up with one flag turned.
 */
#include <gmock/gmock.h>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/building_test.h"
#include "airport/passengers/passenger.h"
#include "airport/passengers/passenger_generator.h"
#include "airport/passengers/passengers_engine.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "economy/wallet/currency_manager.h"
#include "engine/art/figure.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "liveops/event_passengers/event_passenger_info.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "progression/missions/mission_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_actions_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/pax_density_manager.h"
#include "simulation/utils/simulation_utils.h"
#include "ui/worlditems/elements/actor_bubbles.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

// One info is written for each of these, because the tests take the airline of whichever contract
// comes first. The order matters too: the first entry is the airline that a manual call serves.
constexpr const char* kAirlines[] = {"coralwing", "fernway",  "sunwick",  "skerry", "zipwing",  "glacia",
                                     "rosalia",   "emberjet", "bluetern", "saffra", "starling", "aurelune"};

class EventPassengers : public BuildingTest {
protected:
    /// Every airline has an event passenger between 3 and 5 flights apart, worth 15 dollars, or 37 for an ad.
    void SetUp() override {
        // The list is left open here: each airline adds its name and a comma, while the infos
        // gather in a second string to be written after it.
        std::string text = "TestEventPassengers: { type: EventPassengerListInfo, _eventPassengers: [";
        std::string infos;
        for (const char* airline : kAirlines) {
            text += fmt::format("TestEventPassenger_{},", airline);
            // Doubled braces come out of the formatting as single ones, {0} is the airline and {1}
            // the ad flag. SetUp runs after construction, so WithAd() already reaches the derived
            // fixture's answer.
            infos += fmt::format(
                "TestEventPassenger_{0}: {{ type: EventPassengerInfo, id: test_{0}, _airline: {0}, _flightCountMin: 3, "
                "_flightCountMax: 5, _baseReward: {{ _currency: Dollar, _amount: 15 }}, _adMultiplier: 2.5, "
                "_canWatchAdToIncreaseReward: {1}, _eventPassengerVisual: test_event_clothes }}\n",
                airline, WithAd() ? "true" : "false");
        }
        // The comma after the last airline becomes the closing bracket. This needs at least one
        // airline, otherwise the opening bracket would be overwritten.
        text.back() = ']';
        // The outfit is passed as an argument, so its own braces are copied as they are and need
        // no doubling. Both sexes get the same one, so the colour check works for whichever figure
        // is made.
        infos += fmt::format(
            "test_event_clothes: {{ type: PassengerVisualInfo, id: test_event_clothes, femaleOutfits: [{0}], "
            "maleOutfits: [{0}] }}\n",
            "{ Top: \"#FF00FF\", Bottom: \"#00FF00\" }");
        // The added brace closes the list's entry, and the infos follow as further entries of the
        // same file.
        WriteContent("liveops/test_event_passengers.assets.yaml", text + " }\n" + infos);
        WriteContent(
            "t/test_event_passenger_taps.asset.yaml",
            "type: TapEventPassengerMissionData\nid: test_event_passenger_taps\nvariable: 2\n"
            "titleKey: Missions/MainFirstLanding/Title\ndescriptionKey: Missions/MainFirstLanding/Description\n");
        // The content files are written before the base fixture starts, and the list is loaded
        // only after it.
        BuildingTest::SetUp();
        _list = Assets::Load<EventPassengerListInfo>("TestEventPassengers");
        Manager().Initialize(_list, nullptr, nullptr, nullptr);
        // It takes the first ramp and leaves four hours from now, so its boarding still lies ahead
        // when a test begins.
        _flight =
            Make<CommercialFlight>(SimulationEngine::Data().EngineRamps[0]->UID(),
                                   ContractManager::Instance()->GetAvailableContracts()[0], GameDate::Now() + 4 * 3600);
        _info = Manager().GetEventPassenger(_flight->GetAirline()->Id());
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the info without checking it again. TearDown still runs, which is why the flight is made
        // before this check.
        ASSERT_TRUE(_info);
    }
    void TearDown() override {
        // The flight is cleared and let go while the simulation it was made for still stands; the
        // base fixture takes that down next.
        _flight->ClearValues();
        _flight = nullptr;
        BuildingTest::TearDown();
    }
    virtual bool WithAd() const { return false; }

    static EventPassengerManager& Manager() { return EventPassengerManager::Instance(); }

    /// The flight's departing passengers start to come, as at its time in play.
    void StartArrival() const {
        // Creating the progress is the step that moves the airline's counter. It is removed again
        // at once, so that one flight can play the part of many in a row.
        GameEngine::PAXDensityManager().CreatePaxDensityProgress(
            _flight, SimulationUtils::GetPassengerFlowOnDeparture(*_flight, 0, _flight->TheoreticalTakeOffEndTime), -1);
        GameEngine::PAXDensityManager().RemovePaxDensity(*_flight);
    }

    /// One of the flight's passengers, in the terminal with its view, before security.
    Ref<Passenger> OneInTheTerminal() {
        // The index goes up with each call, so two passengers made in one test never share one.
        const auto passenger = PassengerGenerator::CreateEnginePassenger({.Flight = _flight,
                                                                          .SpawnTime = GameDate::Now(),
                                                                          .OnDeparture = true,
                                                                          .PassengerIndex = _index++,
                                                                          .Position = {-30, 0, 71}});
        passenger->GoToCheckInDesk();
        SimulationEngine::AddPassenger(passenger);
        // The view is made while frames run, not by AddPassenger, and is then found through its
        // engine object. With no view after these frames the result is null, so callers assert it.
        RunFrames(2);
        for (const Ref<Passenger>& view : PassengersEngine::Instance()->Passengers()) {
            if (view->GetEngineObject() == passenger) return view;
        }
        return nullptr;
    }

    /// Whether it wears the event's clothes.
    static bool WearsTheEventsClothes(const Passenger& passenger) {
        const Ref<Figure> figure = passenger.GetSceneObject().GetComponentInChildren<Figure>();
        // The top colour written in SetUp serves as the mark; the bottom one is not compared.
        return figure->GetComponent<MeshRenderer>()->Values().GetColor("_Paint1") == *Color::FromHex("#FF00FF");
    }

    static float FigureScale(const Passenger& passenger) {
        // This is the figure's local scale, so the passenger's own scale, which the tests read
        // separately, is not part of it.
        return passenger.GetSceneObject().GetComponentInChildren<Figure>()->GetTransform().LocalScale().y;
    }

    static long AdBubblesShown() {
        const auto bubbles = UIElementDisplayer::Instance()->GetComponentsInChildren<UIElementAdAvailable>();
        // Bubbles that exist but are hidden are left out of the count.
        return std::ranges::count_if(bubbles, [](const auto& bubble) { return bubble->IsVisible(); });
    }

    Ref<EventPassengerListInfo> _list;
    Ref<EventPassengerInfo> _info;
    Ptr<CommercialFlight> _flight;
    int _index = 0;
};

class EventPassengersWithAds : public EventPassengers {
    bool WithAd() const override { return true; }
};

// Each round follows one drawn count down. If the first arrival draws 4, the next four flights
// carry nobody and each arrival takes one off, so the counter is back at 0 and the following round
// starts with a flight that has one.
TEST_F(EventPassengers, TheFirstFlightCarriesOneThenEveryFewFlightsAfterADrawnCount) {
    EXPECT_EQ(_info->CurrentCounterValue(), 0) << "a fresh device";
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(Manager().HasEventPassenger(*_flight)) << round;
        StartArrival();
        // The count is read once, before the inner loop, because each arrival there changes the
        // counter.
        const int count = _info->CurrentCounterValue();
        EXPECT_GE(count, 3);
        EXPECT_LE(count, 5);
        for (int flight = 0; flight < count; ++flight) {
            EXPECT_FALSE(Manager().HasEventPassenger(*_flight)) << round << " " << flight;
            StartArrival();
        }
    }
}

TEST_F(EventPassengers, TheArrivalOfAFlightWithOneTellsTheIndexItWasGiven) {
    // The line looked for is an information line, so the filter is opened for it here and set back
    // to errors at the end.
    Log::SetFilter(LogType::Log);
    std::vector<std::string> lines;
    const LogListener listener([&lines](const LogEntry& entry) {
        if (entry.message.find("has an event passenger") != std::string::npos) lines.push_back(entry.message);
    });
    GameEngine::ActionsManager().AddStartPassengersArrivalAction(_flight);
    // The action just added is the last in the list. The test runs it by hand instead of waiting
    // for its time.
    const auto arrival = GameEngine::ActionsManager().Actions().back();
    ASSERT_TRUE(Manager().HasEventPassenger(*_flight));
    arrival->ActionToExecute();
    const auto& progresses = GameEngine::PAXDensityManager().PaxDensityProgressList();
    ASSERT_FALSE(progresses.IsEmpty());
    // The progress just created is the last one too. Its index counts from 0, hence the check that
    // it stays below the number of passengers the aircraft takes.
    const int index = progresses[progresses.Count() - 1]->EventPassengerIndex;
    EXPECT_GE(index, 0);
    EXPECT_LT(index, _flight->GetAircraftModel()->Pax());
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], testing::StartsWith("[EventPassenger]"));
    EXPECT_THAT(lines[0], testing::HasSubstr(fmt::format("The flight {} has an event passenger at the index {}",
                                                         _flight->FlightId(), index)));
    GameEngine::PAXDensityManager().RemovePaxDensity(*_flight);
    Log::SetFilter(LogType::Error);
}

TEST_F(EventPassengers, AReplayHandsTheEventPassengerToTheFirstDepartingOneBeforeBoarding) {
    // The counter now holds the special value that a replay looks for, in place of a number of
    // flights to wait.
    _info->MakeCounterAvailableNow();
    EXPECT_EQ(_info->CurrentCounterValue(), EventPassengerManager::IndexNeededToSpawnAtSimulationEnd);

    // The two refusals come before the success on purpose of order: asking can use up the counter,
    // so a wrong yes here would also spoil the later checks.
    const auto arriving = PassengerGenerator::CreateEnginePassenger({.Flight = _flight, .OnDeparture = false});
    EXPECT_FALSE(Manager().ShouldBeEventPassenger(GameDate::Now(), *arriving));
    _flight->RealBoardingTime = GameDate::Now() - 60;
    const auto late = PassengerGenerator::CreateEnginePassenger({.Flight = _flight, .OnDeparture = true});
    EXPECT_FALSE(Manager().ShouldBeEventPassenger(GameDate::Now(), *late)) << "its boarding has begun";
    // Zero stands for a boarding that has not happened, so the same flight is eligible again.
    _flight->RealBoardingTime = 0;
    const auto first = PassengerGenerator::CreateEnginePassenger({.Flight = _flight, .OnDeparture = true});
    EXPECT_TRUE(Manager().ShouldBeEventPassenger(GameDate::Now(), *first));
    // The yes itself drew a new count, which is why the same passenger, asked a second time, is
    // refused.
    EXPECT_GE(_info->CurrentCounterValue(), 3);
    EXPECT_FALSE(Manager().ShouldBeEventPassenger(GameDate::Now(), *first)) << "only one";
}

TEST_F(EventPassengers, ATapGivesTheBaseRewardAndWithoutAnAdItIsAnOrdinaryPassengerAgain) {
    const Ref<Passenger> passenger = OneInTheTerminal();
    ASSERT_TRUE(passenger);
    // The player calls the first airline of the list.
    const bool calledHere = _flight->GetAirline()->Id() == kAirlines[0];
    EXPECT_EQ(Manager().CanBeManuallySpawned(),
              calledHere ? CanBeSpawnedResult::CanBeSpawned : CanBeSpawnedResult::NoEligiblePassenger);
    // This call names the airline directly, so it works whichever answer came above. It turns a
    // passenger already in the terminal into the event passenger.
    Manager().ReplaceEligiblePassenger(*_flight->GetAirline());
    EXPECT_EQ(_info->CurrentCounterValue(), -1);
    ASSERT_TRUE(passenger->GetEngineObject()->IsEventPassenger());
    EXPECT_EQ(Manager().CurrentEventPassengers().Count(), 1);
    EXPECT_EQ(passenger->GetTransform().LocalScale().y, 1.25F) << "it stands out";
    EXPECT_TRUE(WearsTheEventsClothes(*passenger));
    EXPECT_EQ(FigureScale(*passenger), 1.25F) << "its figure grows too";
    EXPECT_EQ(Manager().CanBeManuallySpawned(), CanBeSpawnedResult::AlreadyActive);

    const Ref<MissionData> taps = Assets::Load<MissionData>("test_event_passenger_taps");
    // The mission comes from the test's own content, so it is added to the game's list before it
    // is started.
    GameData::Get().AllMissions.push_back(taps);
    MissionManager::StartMission(taps);
    int collected = 0;
    // The subscription lasts as long as this variable, so it has to stay in scope over both taps.
    const Subscription counting = Manager().OnBaseRewardCollected().Subscribe([&] { ++collected; });
    const std::int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    Manager().ManageEventPassengerTap(passenger);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + 15);
    EXPECT_EQ(collected, 1);
    const auto active = MissionManager::GetActiveMissions();
    // Other missions may be active as well, so this one is looked up by its id.
    const auto mission = std::ranges::find_if(
        active, [](const Ptr<Mission>& each) { return each->Data().Id() == "test_event_passenger_taps"; });
    ASSERT_NE(mission, active.end());
    EXPECT_EQ((*mission)->Progress().Value(), 1) << "the tap mission counts it";
    // With no ad to offer, the base reward is the last step and the status goes straight back to
    // None.
    EXPECT_EQ(passenger->GetEngineObject()->EventStatus.Value(), EventPassengerStatus::None);
    EXPECT_FALSE(passenger->GetEngineObject()->IsEventPassenger());
    EXPECT_EQ(Manager().CurrentEventPassengers().Count(), 0);
    EXPECT_EQ(passenger->GetTransform().LocalScale().y, 1.0F);
    EXPECT_FALSE(WearsTheEventsClothes(*passenger)) << "dressed as its airline's passengers again";
    // The ordinary figure is drawn at 1.15, not 1, so going back does not mean a scale of 1 here.
    EXPECT_EQ(FigureScale(*passenger), 1.15F);

    Manager().ManageEventPassengerTap(passenger);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + 15) << "nothing more to give";
    // The second tap logs exactly one error and pays nothing, yet the passenger is still the
    // selected one.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not an event passenger")));
    EXPECT_EQ(Manager().SelectedPassenger.Value(), passenger);
}

// A passenger who has just left the airport is still drawn until the end of the frame; a call does not pick them.
TEST_F(EventPassengers, ACallPicksAPassengerWhoIsStillInTheAirport) {
    const Ref<Passenger> leaving = OneInTheTerminal();
    const Ref<Passenger> staying = OneInTheTerminal();
    ASSERT_TRUE(leaving && staying);
    // These two steps take the passenger out of the simulation without running a frame, which
    // leaves a view whose engine object is already gone from the airport. The assertion below
    // confirms that state before the call is made.
    leaving->GetEngineObject()->NeedsDestroy = true;
    SimulationEngine::RemovePassenger(leaving->GetEngineObject());
    ASSERT_TRUE(PassengersEngine::Instance()->Passengers().Contains(leaving)) << "its view waits for the frame's end";

    // The leaving passenger was made first, so a call that looked at the views alone could take
    // that one.
    Manager().ReplaceEligiblePassenger(*_flight->GetAirline());
    EXPECT_FALSE(leaving->GetEngineObject()->IsEventPassenger());
    EXPECT_TRUE(staying->GetEngineObject()->IsEventPassenger());
    EXPECT_EQ(Manager().CurrentEventPassengers().Count(), 1);

    staying->GetEngineObject()->NeedsDestroy = true;
    SimulationEngine::RemovePassenger(staying->GetEngineObject());
    // The frames let the last view go, so the next call finds nobody at all.
    RunFrames(2);
    Manager().ReplaceEligiblePassenger(*_flight->GetAirline());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No passenger to replace for airline")));
    EXPECT_EQ(_info->CurrentCounterValue(), -1) << "the airline's next flight brings one all the same";
}

TEST_F(EventPassengersWithAds, AfterTheBaseRewardItsBubbleOffersTheAdRewardTruncated) {
    // The ad reward is 15 times 2.5, which is 37.5, and the fraction is dropped.
    EXPECT_EQ(_info->AdReward().Amount(), 37);
    const Ref<Passenger> passenger = OneInTheTerminal();
    ASSERT_TRUE(passenger);
    Manager().ReplaceEligiblePassenger(*_flight->GetAirline());
    Manager().ManageEventPassengerTap(passenger);
    // The first tap pays the base reward and moves the status on to the ad offer, so unlike the
    // case without ads the passenger stays in the current list.
    EXPECT_EQ(passenger->GetEngineObject()->EventStatus.Value(), EventPassengerStatus::AdReward);
    EXPECT_TRUE(passenger->GetEngineObject()->IsEventPassenger());
    EXPECT_EQ(Manager().CurrentEventPassengers().Count(), 1);
    RunFrames(2);
    EXPECT_EQ(AdBubblesShown(), 1);

    passenger->GetEngineObject()->NeedsDestroy = true;
    SimulationEngine::RemovePassenger(passenger->GetEngineObject());
    RunFrames(2);
    EXPECT_EQ(Manager().CurrentEventPassengers().Count(), 0) << "it left the airport";
    // The tap had selected this passenger, so leaving has to clear the selection as well as the
    // list.
    EXPECT_FALSE(Manager().SelectedPassenger.Value());
}

}  // namespace
}  // namespace paxhaven
