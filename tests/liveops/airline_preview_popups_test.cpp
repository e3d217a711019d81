/*
 * Checks the airline previews of the planet hub, from plain rules up to popups in the running
 * game. The first tests count pairs of airline and aircraft model and choose an entry's view type
 * from objective rows, without starting the game. The popup tests boot the game, open the hub, set
 * a static model and run frames until the popup has followed it. Model and screen are tied both
 * ways: a null model takes the screen off its stack, and popping the screen clears the model.
 */
#include "liveops/hub/airline_preview_popups.h"

#include <gmock/gmock.h>

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/startup/game_master.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "liveops/hub/planet_hub.h"
#include "save/rows/objective_rows.h"
#include "save/tables/inventory_table.h"
#include "save/tables/objective_tables.h"
#include "simulation/running_game_test.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Three models, one for each haul; the second and third build on the first and override its id,
// name and haul. One airline flies all three and the other only the short one, which makes four
// pairs in all, two of them short.
constexpr char kPairs[] = R"(
test_sh: { type: AircraftModel, id: test_sh, name: TestShort, haulType: ShortHaul, pax: 100, fuel: 1000 }
test_mh: { use: test_sh, id: test_mh, name: TestMedium, haulType: MediumHaul }
test_lh: { use: test_sh, id: test_lh, name: TestLong, haulType: LongHaul }
test_one:
  type: Airline
  id: test_one
  aircraftModelProbabilities:
    [{ aircraftModel: test_sh, probability: 0.5 }, { aircraftModel: test_mh, probability: 0.3 }, { aircraftModel: test_lh, probability: 0.2 }]
test_two: { type: Airline, id: test_two, aircraftModelProbabilities: [{ aircraftModel: test_sh, probability: 1 }] }
)";

class AirlinePairsTest : public EngineTest {
protected:
    AirlinePairsTest() { WriteContent("test_pairs.assets.yaml", kPairs); }

    // Fills only the two ids by which an owned aircraft is matched to a pair.
    static AircraftItemSave Owned(const std::string& airline, const std::string& model) {
        AircraftItemSave item;
        item.AirlineId = airline;
        item.AircraftModelId = model;
        return item;
    }
};

TEST_F(AirlinePairsTest, APairCountsOncePerAirlineInAServedHaulAndIsOwnedOnlyWithItsOwnAirline) {
    const std::vector airlines{Assets::Load<Airline>("test_one"), Assets::Load<Airline>("test_two")};
    // The last entry counts for nothing on two grounds: its haul is not served, and the second
    // airline does not list that model.
    const std::vector inventory{Owned("test_two", "test_sh"), Owned("test_one", "test_mh"),
                                Owned("test_two", "test_lh")};

    const AirlinesPreview::PairCounts served =
        AirlinesPreview::CountPairs(airlines, {HaulType::ShortHaul, HaulType::MediumHaul}, inventory);
    EXPECT_EQ(served.shortHaul, 2) << "the same model, flown by two airlines";
    EXPECT_EQ(served.mediumHaul, 1);
    EXPECT_EQ(served.longHaul, 0) << "a haul that the airport does not serve";
    EXPECT_EQ(served.total, 3);
    EXPECT_EQ(served.ownedShortHaul, 1) << "owned with the second airline only";
    EXPECT_EQ(served.ownedMediumHaul, 1);
    EXPECT_EQ(served.ownedLongHaul, 0) << "owned, but in a haul that the airport does not serve";
    EXPECT_EQ(served.owned, 2);

    // With no haul served nothing counts, although airlines and inventory are the same as before.
    const AirlinesPreview::PairCounts none = AirlinesPreview::CountPairs(airlines, {}, inventory);
    EXPECT_EQ(none.total + none.owned, 0);
}

TEST(AirlinesPreview, AnAirlineIsReadyOnlyWithObjectivesHereThatAreAllMet) {
    // Makes a row with just the two fields that differ between the cases.
    const auto row = [](const std::string& airline, bool completed) {
        AirlineObjectiveRow objective;
        objective.AirlineId = airline;
        objective.Completed = completed;
        return objective;
    };
    using Inner = PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter;
    // Only rows of the asked airline count, and it needs at least one, so an empty set does not
    // pass as all met. If every one of them is completed the airline is ready, event or not.
    // Otherwise the event decides between the two locked types. An unmet row of another airline
    // holds nothing back.
    const struct {
        std::vector<AirlineObjectiveRow> objectives;
        bool hasEvent;
        std::uint32_t type;
    } cases[] = {
        {{}, false, Inner::Locked},
        {{}, true, Inner::LockedEvent},
        {{row("other", true)}, false, Inner::Locked},
        {{row("this", true), row("this", false)}, false, Inner::Locked},
        {{row("this", true), row("this", false)}, true, Inner::LockedEvent},
        {{row("this", true), row("this", true), row("other", false)}, false, Inner::ReadyToUnlock},
        {{row("this", true)}, true, Inner::ReadyToUnlock},
    };
    for (const auto& [objectives, hasEvent, type] : cases)
        EXPECT_EQ(AirlinesPreview::LockedAirlineViewType("this", objectives, hasEvent), type)
            << objectives.size() << " rows, event " << hasEvent;
}

// The popups over the planet hub of the running game, reached from Faro.
class AirlinePreviewPopups : public RunningGameTest {
protected:
    // Returns void because ASSERT_TRUE needs that. A failure here leaves only this method, and the
    // calling test goes on.
    void OpenHub() {
        Boot();
        SeeTheDaysCalendars();
        GameMaster::Instance()->NavigateToPlanetHub(false, {});
        // The scene takes some frames to load, so this polls for its controller, and gives up
        // after 600 frames.
        for (int frame = 0; frame < 600 && !PlanetHubSceneController::Instance(); ++frame) RunFrames();
        ASSERT_TRUE(PlanetHubSceneController::Instance());
        RunFrames(30);
    }

    /// As the card's button does it: a new model of the hub's selection, whose card has had time to unfold.
    static void OpenLocked(const std::string& airport) {
        const Ref<AirportData> data = Assets::Load<AirportData>(airport);
        // Selecting costs thirty frames of waiting, so it is done only when the hub shows another
        // airport.
        if (Assets::Load<SelectedAirport>("HubSelectedAirport")->Value() != data) {
            Assets::Load<SelectedAirport>("HubSelectedAirport")->SetSelection(data);
            RunFrames(30);
        }
        // Makes a new model at every call, even for the same airport, which is what lets a second
        // call rebuild an open popup.
        PlanetHubAirlinesPreviewLockedPopup::SetModel(Make<PlanetHubAirlinesPreviewLockedPopupModel>(data));
        RunFrames(3);
    }

    // Gives null while no popup is open, which the tests use to see that it has closed.
    static Ref<PlanetHubAirlinesPreviewLockedPopupAdapter> LockedAdapter() {
        return FindObjectOfType<PlanetHubAirlinesPreviewLockedPopupAdapter>();
    }

    static ScreenElement& LockedScreen() { return *Assets::Load<ScreenElement>("HubAirlinesPreviewLockedScreen"); }
};

TEST_F(AirlinePreviewPopups, EachNewModelRebuildsTheLockedPopupAndClosingItClearsTheModel) {
    OpenHub();
    OpenLocked("beauvais_airport");
    const Ref<PlanetHubAirlinesPreviewLockedPopupAdapter> adapter = LockedAdapter();
    ASSERT_TRUE(adapter);
    EXPECT_TRUE(LockedScreen().IsInStack().Value());
    const auto& items = adapter->Items();
    // The order is fixed: the pairs at 0, the screenshots at 1 to 3 and the airlines at 4. The
    // indices below depend on it, so a wrong count has to stop the test here.
    ASSERT_EQ(items.Count(), 5) << "the pairs, three screenshots and the airlines";
    EXPECT_THAT(items[1].Item.Get<LockedPopupImageViewModel>()->ImageUrl,
                EndsWith("/airport_previews/beauvais_airport/screenshot_1.png"));
    EXPECT_THAT(items[3].Item.Get<LockedPopupImageViewModel>()->ImageUrl, EndsWith("/screenshot_3.png"));
    const auto* airlines = items[4].Item.Get<LockedPopupAirlinesViewModel>();
    ASSERT_TRUE(airlines);
    EXPECT_EQ(airlines->AirlinesCount, std::to_string(airlines->Airlines.size()));
    EXPECT_FALSE(airlines->Airlines.empty());
    const auto* pairs = items[0].Item.Get<LockedPopupAircraftModelsViewModel>();
    ASSERT_TRUE(pairs);
    // The amounts are texts for display, so they are turned back into numbers to compare the total
    // with the sum over the hauls.
    EXPECT_EQ(std::stoi(pairs->AircraftModelsCount),
              std::stoi(pairs->SHAmount) + std::stoi(pairs->MHAmount) + std::stoi(pairs->LHAmount));

    // A new model while it is open rebuilds the same popup's lists; the same model again changes nothing.
    const auto* first = adapter->Items()[0].Item.Get<LockedPopupAircraftModelsViewModel>();
    OpenLocked("beauvais_airport");
    // The adapter is the same object while its first item is a new one, so the lists were rebuilt
    // inside the open popup.
    ASSERT_EQ(LockedAdapter(), adapter);
    const auto* rebuilt = adapter->Items()[0].Item.Get<LockedPopupAircraftModelsViewModel>();
    EXPECT_NE(rebuilt, first);
    // This passes the very model that is already set, unlike OpenLocked, so the item keeps its
    // address.
    PlanetHubAirlinesPreviewLockedPopup::SetModel(PlanetHubAirlinesPreviewLockedPopup::CurrentModel().Value());
    RunFrames(3);
    EXPECT_EQ(adapter->Items()[0].Item.Get<LockedPopupAircraftModelsViewModel>(), rebuilt);

    // Closing takes effect over the next frames, so the popup and the screen's place in the stack
    // are checked only after them.
    PlanetHubAirlinesPreviewLockedPopup::SetModel(nullptr);
    RunFrames(10);
    EXPECT_FALSE(LockedAdapter());
    EXPECT_FALSE(LockedScreen().IsInStack().Value());

    // Opened again, it is a new popup; taken off the stack by the back key, it clears the model.
    OpenLocked("beauvais_airport");
    ASSERT_TRUE(LockedAdapter());
    EXPECT_NE(LockedAdapter(), adapter);
    // Goes past SetModel altogether, so the model can only become null if the popup reacts to its
    // screen leaving the stack.
    Assets::Load<ScreenElement>("HubAirlinesPreviewLockedScreen")->Stack()->PopLast();
    RunFrames(10);
    EXPECT_FALSE(LockedAdapter());
    EXPECT_FALSE(PlanetHubAirlinesPreviewLockedPopup::CurrentModel().Value());
}

TEST_F(AirlinePreviewPopups, FarosAirlinesStandUnlockedWithTheirRelationshipLockedOrReadyOnceTheirObjectivesAreMet) {
    Boot();
    SeeTheDaysCalendars();
    const Ref<AirportData> faro = Assets::Load<AirportData>("faro_airport");
    // The list is built by a static method from the airport's data, so the booted game is enough
    // and the hub stays closed.
    const UnlockedPopupAirlinesViewModel before =
        PlanetHubAirlinesPreviewUnlockedPopupAdapter::GetAirlinesViewModel(*faro);
    ASSERT_FALSE(before.Airlines.empty());
    EXPECT_EQ(before.AirlinesCount, std::to_string(before.Airlines.size()));
    const Ref<PlayerAirlineManager> manager = PlayerAirlineManager::Instance();
    const std::vector<Ref<Airline>> airlines = manager->GetAvailableAirportAirlineList(faro->DatabaseId());
    // Entries and airlines are matched by index below, so their numbers must agree before the
    // loop.
    ASSERT_EQ(airlines.size(), before.Airlines.size());
    // Index of the first airline not yet unlocked, or -1 if there is none.
    int locked = -1;
    for (std::size_t i = 0; i < airlines.size(); ++i) {
        const Ptr<PlayerAirline> player =
            manager->TryGetAirlinePlayerDataInUnlockedAirport(airlines[i]->Id(), faro->DatabaseId());
        ASSERT_TRUE(player);
        const auto& entry = *before.Airlines[i];
        EXPECT_EQ(entry.AirlineColor, airlines[i]->GetColor());
        if (player->IsUnlocked().Value()) {
            const auto* unlocked = dynamic_cast<const UnlockedPopupAirlinesAirlineUnlockedViewModel*>(&entry);
            ASSERT_TRUE(unlocked) << airlines[i]->Id();
            EXPECT_EQ(unlocked->AirlineRelationship, std::to_string(player->Relationship().Value()) + "<SPRITE=25>");
        } else {
            // A locked entry may be of several types, depending on its objectives and events, so
            // this only rules out the unlocked one.
            EXPECT_NE(entry.GetViewType(), PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter::Unlocked);
            if (locked < 0) locked = static_cast<int>(i);
        }
    }
    // Without such an airline the index would still be -1 and the lookups below would read outside
    // the list.
    ASSERT_GE(locked, 0) << "Faro starts with airlines to win over";

    // Every objective of that airline met: it is ready to unlock.
    AirlineObjectiveRow met;
    met.ObjectiveId = "test_objective";
    met.AirlineId = airlines[locked]->Id();
    met.Completed = true;
    ObjectiveTables& objectives = Saved<ObjectiveTables>();
    // One unmet row would keep the airline locked, so each of its rows is completed. The loop
    // works on copies, and the update writes them back.
    for (AirlineObjectiveRow row : objectives.RequestAirlineUnlockObjectivesFromSaveForAirport(faro->DatabaseId())) {
        if (row.AirlineId != met.AirlineId) continue;
        row.Completed = true;
        objectives.UpdateAirlineObjectiveProgress(row);
    }
    // An airline without any rows counts as locked, so one completed row is added in case the loop
    // found none.
    objectives.AddAirlineUnlockObjective(met);
    RunFrames(2);
    const UnlockedPopupAirlinesViewModel after =
        PlanetHubAirlinesPreviewUnlockedPopupAdapter::GetAirlinesViewModel(*faro);
    // The airline is looked up at the index it had before, so this relies on the order of the list
    // staying the same.
    EXPECT_EQ(after.Airlines.at(locked)->GetViewType(),
              PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter::ReadyToUnlock);
}

class AirlinePreviewPopupsWithoutTheirKey : public AirlinePreviewPopups {
protected:
    // Runs before the test body boots the game, so the key is already gone when the game starts.
    AirlinePreviewPopupsWithoutTheirKey() { UnpublishRemoteKeys({"airport_preview"}); }
};

TEST_F(AirlinePreviewPopupsWithoutTheirKey, APopupOpensEmptyAndSaysNothing) {
    OpenHub();
    OpenLocked("beauvais_airport");
    ASSERT_TRUE(LockedAdapter());
    // Gives late content or a late error time to appear before the list and the log are found
    // empty.
    RunFrames(30);
    EXPECT_EQ(LockedAdapter()->Items().Count(), 0);
    EXPECT_TRUE(LockedScreen().IsInStack().Value());
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace paxhaven
