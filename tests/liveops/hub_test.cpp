/*
 * Checks the globe's coordinate and sunlight arithmetic as plain functions, then the developers'
 * hub, the airport unlock conditions and the ready-to-unlock badges on a HubSaveTest fixture. The
 * condition tests share one path: open a save, create or load a condition, write rows through the
 * save's tables, and read GetProgress again after each change. The order of writes is therefore
 * part of each test, since a later expectation builds on the rows that earlier steps left. Where
 * the tables' own row types can't express a state or would be roundabout, a test updates the
 * player_airline table directly through Db().
 */
#include "liveops/hub/hub_controller.h"

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/reflect/codec.h"
#include "engine/scene/scene_object.h"
#include "liveops/airports/airport_unlock_conditions.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/hub/globe/planet_geometry.h"
#include "progression/badges/airport_badges.h"
#include "save/gateway_test.h"
#include "save/tables/airline_tables.h"
#include "save/tables/airport_tables.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/inventory_table.h"
#include "save/tables/progress_table.h"

namespace paxhaven {
namespace {

// Latitude raises y, longitude 0 lies on +z and positive longitudes turn towards -x. For latitude
// -45 and longitude 180, y is r times sin(-45) and z is r times cos(-45) times cos(180), so both
// are -0.7071 r.
TEST(PlanetGeometry, APlaceAndItsPointOnTheGlobeGiveEachOtherBack) {
    constexpr float r = 20.2F;
    const struct {
        float latitude, longitude;
        Vector3 point;
    } cases[] = {
        {0, 0, {0, 0, r}},
        {90, 0, {0, r, 0}},
        {0, 90, {-r, 0, 0}},
        {0, -90, {r, 0, 0}},
        {-45, 180, {0, -r * 0.70710678F, -r * 0.70710678F}},
    };
    for (const auto& [latitude, longitude, point] : cases) {
        const Vector3 found = PlanetGeometryUtils::PolarToCartesian(latitude, longitude, 1, r);
        EXPECT_NEAR(glm::length(found - point), 0, 1e-4F) << latitude << ", " << longitude;
        // The way back gets no radius, so the angles must come out of a point whose length is
        // 20.2, not 1.
        const Vector2 back = PlanetGeometryUtils::CartesianToPolar(point);
        EXPECT_NEAR(back.x, latitude, 1e-3F) << latitude << ", " << longitude;
        // At a pole every longitude gives the same point, so only the latitude can come back.
        // Signs are dropped because 180 and -180 are one meridian; the sign of a longitude is
        // checked by the x of the point above instead.
        if (std::abs(latitude) < 90) EXPECT_NEAR(std::abs(back.y), std::abs(longitude), 1e-3F) << longitude;
    }
}

// 370 becomes 10 and -370 becomes -10, both inside the limits. 100 is less than a turn, so it is
// not shifted and stops at 80. Clamping first would give 80 and -80 for the first two.
TEST(PlanetGeometry, AnAngleBeyondAFullTurnComesBackByOneTurnBeforeItIsClamped) {
    EXPECT_FLOAT_EQ(SingleExtensions::ClampAngle(370, -80, 80), 10);
    EXPECT_FLOAT_EQ(SingleExtensions::ClampAngle(-370, -80, 80), -10);
    EXPECT_FLOAT_EQ(SingleExtensions::ClampAngle(100, -80, 80), 80);
}

TEST(PlanetMaths, TheSunTurnsOnceADayAndTheNightFadesInAroundTheTerminator) {
    const DateTime six = DateTime::Utc(2026, 3, 2, 6, 0, 0);
    // The last second of the day: 23 * 3600 + 59 * 60 + 59. The count starts again at midnight and
    // never reaches 86400.
    EXPECT_EQ(PlanetMaths::SecondsFromMidnight(DateTime::Utc(2026, 3, 2, 23, 59, 59)), 86399);
    // Six hours are a quarter of the day, hence a quarter of 360 degrees. The longitude under the
    // sun is a different figure, 20 degrees more at this hour.
    EXPECT_FLOAT_EQ(PlanetMaths::GetSunAngleInDegreesFromTime(six), 90);
    EXPECT_FLOAT_EQ(PlanetMaths::GetSunLongitudeFromTime(six), 110);
    // The sun stands over longitude 110 at six: full day there, full night on the far side, dusk in between.
    EXPECT_FLOAT_EQ(PlanetMaths::GetNightAlphaFromLongAndTime(six, GeoCoordinate(10, 110)), 0);
    EXPECT_FLOAT_EQ(PlanetMaths::GetNightAlphaFromLongAndTime(six, GeoCoordinate(10, -70)), 1);
    // Longitude 20 is 90 degrees from the sun's 110, so the dot product is about zero and the
    // night is half faded in. The tolerance allows for the rounding of the trigonometry.
    EXPECT_NEAR(PlanetMaths::GetNightAlphaFromLongAndTime(six, GeoCoordinate(10, 20)), 0.5F, 1e-5F);
    // A negative dot product is the side turned away from the sun. The fade is centred on 0 and is
    // already complete at -0.1.
    EXPECT_FLOAT_EQ(PlanetMaths::GetNightAlphaFromDotProduct(-0.1F), 1);
    EXPECT_FLOAT_EQ(PlanetMaths::GetNightAlphaFromDotProduct(0), 0.5F);
    EXPECT_FLOAT_EQ(PlanetMaths::GetNightAlphaFromDotProduct(0.2F), 0);
}

class HubSaveTest : public GatewayTest {
protected:
    // Makes a condition without an asset file of its own: the JSON fills its reflected fields by
    // their names. "_variable" is the goal, and an airport or airline is given by its id.
    template <class Kind>
    Ref<Kind> Condition(const std::string& name, const std::string& fields) {
        const Ref<Kind> condition = Assets::Create<Kind>(name);
        FromJson(fields, *condition);
        return condition;
    }

    // Only these four columns are set; a test that needs contracts or trust sets them on the
    // returned row before adding it. The id and the airport together tell rows apart, so one
    // airline may have a row in several airports.
    static PlayerAirlineRow Airline(const std::string& id, int airportId, int flights, bool unlocked) {
        PlayerAirlineRow row;
        row.AirlineId = id;
        row.AirportId = airportId;
        row.TotalFlights = flights;
        row.Unlocked = unlocked;
        return row;
    }
};

TEST_F(HubSaveTest, TheDevelopersHubOpensASaveFileThatIsClosedAndRefusesOnlyWhileOneIsOpen) {
    Enter(1);
    UserSaveManager::Disconnect();
    ASSERT_TRUE(UserSaveManager::SaveExists());
    // Cleared by hand, so that only LoadSave can account for the true that is expected after it.
    GameInitializationStatus::SaveFileLoaded().SetValue(false);
    const Ref<HubController> hub = SceneObject::Create("Hub")->AddComponent<HubController>();

    hub->LoadSave();
    ASSERT_TRUE(UserSaveManager::UserSave());
    EXPECT_TRUE(GameInitializationStatus::SaveFileLoaded().Value());

    // A refused load shows in two ways: the open save is still the same object, and the flag,
    // cleared again here, stays false.
    const Ptr<DatabaseUserSave> open = UserSaveManager::UserSave();
    GameInitializationStatus::SaveFileLoaded().SetValue(false);
    hub->LoadSave();
    EXPECT_EQ(UserSaveManager::UserSave(), open);
    EXPECT_FALSE(GameInitializationStatus::SaveFileLoaded().Value());
}

// An airport that is only announced has no scene: the developers' hub does not try to load it.
TEST_F(HubSaveTest, TheDevelopersHubLeavesAnAnnouncedAirportUnloaded) {
    const Ref<HubController> hub = SceneObject::Create("Hub")->AddComponent<HubController>();
    const Ref<AirportData> tromso = Assets::Load<AirportData>("tromso_airport");
    // Guards the premise: if this airport stopped being promotional, the test would no longer be
    // about an announced one.
    ASSERT_TRUE(tromso->IsPromotional());
    hub->Select(tromso);
    EXPECT_NO_THROW(hub->LoadAirport());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(HubSaveTest, FlightsCountOnlyOnceTheAirportIsUnlockedAndAreCappedWhileUnlockedAirlinesAreNot) {
    UserSaveManager::OpenUserSave();
    const auto flights = Condition<AirportUnlockConditionCompleteFlightsInAirportData>(
        "FlightsInFaro", R"({"_variable": 10, "_airport": "faro_airport"})");
    const auto partners =
        Condition<AirportUnlockConditionUnlockAirlineData>("Partners", R"({"_variable": 1, "_airline": "fernway"})");
    // Faro is airport 1, so its flights are 4 + 3 = 7: the locked airline's flights count too, and
    // the 50 flown from airport 2 do not.
    Saved<AirlineTables>().AddNewAirlinesInDatabase(
        {Airline("fernway", 1, 4, true), Airline("coralwing", 1, 3, false), Airline("fernway", 2, 50, true)});

    EXPECT_FLOAT_EQ(flights->GetProgress(), 0);
    // The airline rows were already there; creating the airport is all that takes the progress
    // from 0 to 7.
    OpenedSave().CreateNewAirport(1);
    EXPECT_FLOAT_EQ(flights->GetProgress(), 7);
    EXPECT_FALSE(flights->IsMet());
    // 7 + 9 = 16 flights, cut to the goal of 10. Fernway is unlocked in two airports, and its
    // progress stays 2 although the goal is 1.
    Saved<AirlineTables>().AddNewAirlinesInDatabase({Airline("sunwick", 1, 9, false)});
    EXPECT_FLOAT_EQ(flights->GetProgress(), 10);
    EXPECT_TRUE(flights->IsMet());
    EXPECT_FLOAT_EQ(partners->GetProgress(), 2);
}

// An airline counts as unlocked in an airport only by the two spellings the game writes; any other text does not.
TEST_F(HubSaveTest, AnAirlineCountsAsUnlockedOnlyWhereItsRowSaysTrueAsTheGameWritesIt) {
    UserSaveManager::OpenUserSave();
    const auto partners =
        Condition<AirportUnlockConditionUnlockAirlineData>("Partners", R"({"_variable": 1, "_airline": "fernway"})");
    EXPECT_FLOAT_EQ(partners->GetProgress(), 0);
    // The rows must exist first, because the loop below only updates them. It writes the column as
    // text, which Airline() with its bool cannot do.
    Saved<AirlineTables>().AddNewAirlinesInDatabase({Airline("fernway", 1, 0, true), Airline("fernway", 2, 0, true),
                                                     Airline("fernway", 3, 0, true), Airline("fernway", 4, 0, true)});
    const struct {
        int airportId;
        const char* unlocked;
    } rows[] = {{1, "true"}, {2, "True"}, {3, "TRUE"}, {4, "false"}};
    for (const auto& [airportId, unlocked] : rows) {
        Db().Write(Database::Update("player_airline")
                       .Set("unlocked", std::string(unlocked))
                       .Where("airline_id = ? AND airport_id = ?", std::string("fernway"), airportId));
    }
    // "true" and "True" count, "TRUE" and "false" do not. A comparison that ignored case would
    // give 3.
    EXPECT_FLOAT_EQ(partners->GetProgress(), 2);
}

// With a goal of 4, level 3 reads as 3 and level 9 as 4.
TEST_F(HubSaveTest, ThePlayersLevelIsCappedAtTheGoal) {
    Enter(1);
    const auto level = Condition<AirportUnlockConditionPlayerLevelData>("Level", R"({"_variable": 4})");
    PlayerProgressRow progress;
    progress.Level = 3;
    Saved<PlayerProgressTable>().UpdatePlayerProgress(progress);
    EXPECT_FLOAT_EQ(level->GetProgress(), 3);
    progress.Level = 9;
    Saved<PlayerProgressTable>().UpdatePlayerProgress(progress);
    EXPECT_FLOAT_EQ(level->GetProgress(), 4);
}

// Tromsø, once it opens, asks for Madeira's far west finger: the rock's worksite stands there from the first arrival
// until it is cut back. Bought but never flown to, Madeira has no worksite in the save yet, and nothing is built.
TEST_F(HubSaveTest, AnExtensionIsBuiltOnlyOnceItsAirportHasBeenEnteredAndItsWorksiteIsGone) {
    Enter(1);
    const auto finger = Assets::Load<AirportUnlockConditionBuildExtensionInAirportData>("tromso_far_west_finger");
    ASSERT_TRUE(finger);
    EXPECT_FLOAT_EQ(finger->GetProgress(), 0);
    OpenedSave().CreateNewAirport(2);
    EXPECT_FLOAT_EQ(finger->GetProgress(), 0) << "Madeira is bought, but its buildings are not laid yet";

    // From here on a missing worksite means that the extension is built, so the progress of 0
    // below rests on the worksite rows alone.
    Saved<AirportTables>().SetAirportInitialized(2, true);
    // The second worksite stays to the end: removing the far west one must be enough, whatever
    // else is left to clear in Madeira.
    for (const char* id : {"madeira_far_west_land", "madeira_west_land"}) {
        WorksiteRow worksite;
        worksite.UID = id;
        worksite.TemplateId = id;
        worksite.AirportId = 2;
        Saved<BuildableTables>().AddBuildable(worksite);
    }
    EXPECT_FLOAT_EQ(finger->GetProgress(), 0);
    Saved<BuildableTables>().RemoveBuildable(WorksiteRow::kTable, "madeira_far_west_land");
    EXPECT_FLOAT_EQ(finger->GetProgress(), 1);
    EXPECT_TRUE(finger->IsMet());
}

// What each of the announced airport's conditions counts: an airline's own liveries but not the standard or universal
// ones, the trust of every airport's airlines, and Laurisa's contracts; all but the airline stop at their goal.
TEST_F(HubSaveTest, TheAnnouncedAirportsConditionsCountWhatTheirTitlesSay) {
    Enter(1);
    SceneObject::Create("Airlines")->AddComponent<PlayerAirlineManager>();
    const auto liveries = Assets::Load<AirportUnlockConditionOwnSpecificLiveriesData>("tromso_liveries");
    const auto trust = Assets::Load<AirportUnlockConditionReachDurevAdUzudiData>("tromso_trust");
    const auto contracts = Assets::Load<AirportUnlockConditionSignContractsWithAirlineData>("tromso_laurisa_contracts");
    const auto vintara = Assets::Load<AirportUnlockConditionUnlockAirlineData>("tromso_vintara");
    // The numbers in the titles are the goals at which the progress below stops: 3, 470 and 20.
    const struct {
        const AirportUnlockConditionData* condition;
        const char* title;
    } titles[] = {{liveries.Get(), "Own 3 airline liveries"},
                  {trust.Get(), "Reach 470 on the trust track"},
                  {contracts.Get(), "Sign 20 contracts with Laurisa"},
                  {vintara.Get(), "Unlock Vintara"}};
    for (const auto& [condition, title] : titles) EXPECT_EQ(condition->Title(), title);

    for (const char* id : {"coralwing_heritage", "fernway_wave", "golden_brenna_60", "coralwing_tessaro_30",
                           "sunwick_bold", "glacia_bold", "zipwing_wave"}) {
        GameData::Get().AllAircraftLiveries.push_back(Assets::Load<Livery>(id));
    }
    // Three liveries are owned, yet only one of them counts. The fourth row has a quantity of 0:
    // being listed in the inventory is not the same as being owned.
    for (const char* id : {"coralwing_heritage", "golden_brenna_60", "coralwing_tessaro_30"})
        Saved<InventoryTable>().UpdateInventoryItem(AircraftLiveryItemSave{{id}, 1});
    Saved<InventoryTable>().UpdateInventoryItem(AircraftLiveryItemSave{{"sunwick_bold"}, 0});
    EXPECT_FLOAT_EQ(liveries->GetProgress(), 1);
    // Three more could bring the count to 4 at most; the progress reads 3, its goal.
    for (const char* id : {"fernway_wave", "glacia_bold", "zipwing_wave"})
        Saved<InventoryTable>().UpdateInventoryItem(AircraftLiveryItemSave{{id}, 1});
    EXPECT_FLOAT_EQ(liveries->GetProgress(), 3);

    // The two airlines are in different airports, and their trust is added up: 150 + 300 = 450,
    // the same figure that PlayerAirlineManager gives.
    auto laurisa = Airline("laurisa", 2, 0, true);
    laurisa.ContractCount = 12;
    laurisa.Relationship = 150;
    auto coralwing = Airline("coralwing", 1, 0, true);
    coralwing.Relationship = 300;
    // The type is written with its namespace because the fixture's Airline() function hides the
    // name inside the test.
    for (const char* id : {"laurisa", "coralwing"})
        GameData::Get().AllAirlines.Add(Assets::Load<paxhaven::Airline>(id));
    Saved<AirlineTables>().AddNewAirlinesInDatabase({laurisa, coralwing});
    EXPECT_FLOAT_EQ(contracts->GetProgress(), 12);
    EXPECT_FLOAT_EQ(trust->GetProgress(), 450);
    EXPECT_EQ(PlayerAirlineManager::CurrentGlobalRelationship().Value(), 450);
    EXPECT_FALSE(trust->IsMet());
    // Written straight to the table, so the next GetProgress has to reflect the rows as they are
    // now. 25 contracts stop at 20, and 180 + 300 = 480 trust stops at 470.
    Db().Write(Database::Update("player_airline")
                   .Set("contract_count", 25)
                   .Set("relationship", 180)
                   .Where("airline_id = ?", std::string("laurisa")));
    EXPECT_FLOAT_EQ(contracts->GetProgress(), 20);
    EXPECT_FLOAT_EQ(trust->GetProgress(), 470);
    // No row was added for Vintara, which counts as not unlocked.
    EXPECT_FLOAT_EQ(vintara->GetProgress(), 0);
}

// The hub marks a locked airport ready to unlock once all its conditions are met. The announced Tromsø names what it
// will ask, which a growing game is far from: it is never marked, where with no condition at all it always was.
TEST_F(HubSaveTest, OnlyAnAirportWhoseConditionsAreMetIsMarkedReadyToUnlock) {
    Enter(1);
    SceneObject::Create("Airlines")->AddComponent<PlayerAirlineManager>();
    // The list is emptied first, so that the airports in play are exactly the four added here.
    GameData::Get().AvailableAirports.clear();
    for (const char* id : {"faro_airport", "beauvais_airport", "madeira_airport", "tromso_airport"})
        GameData::Get().AvailableAirports.push_back(Assets::Load<AirportData>(id));
    SceneObject::Create("Airports")->AddComponent<AirportsHolder>()->Initialize();
    const Ref<SceneObject> hub = SceneObject::Create("Badges");
    // The object stays inactive while the component is added and given its tree element. The test
    // never activates it and calls Refresh itself.
    hub->SetActive(false);
    const Ref<AirportIsUnlockableNotificationManager> badges =
        hub->AddComponent<AirportIsUnlockableNotificationManager>();
    FromJson(R"({"treeElement": "AirportUnlockableBadges"})", *badges);
    const auto tree = Assets::Load<NotificationBadgeTreeElement>("AirportUnlockableBadges");
    // Refreshes before it looks, so each call tells the state of the save at that moment. The ids
    // are tried in a fixed order, which lets the result be compared as a list; Faro, already
    // entered, is not asked about.
    const auto ready = [&] {
        badges->Refresh();
        Texts airports;
        for (const char* id : {"beauvais_airport", "madeira_airport", "tromso_airport"})
            if (tree->ContainsLeaf(id)) airports.emplace_back(id);
        return airports;
    };
    EXPECT_EQ(ready(), Texts{});

    // Faro grown: level 16 and twenty flights from it, which opens Beauvais and half of Madeira.
    PlayerProgressRow progress;
    progress.Level = 16;
    Saved<PlayerProgressTable>().UpdatePlayerProgress(progress);
    // These 20 flights and the level written above are enough for Beauvais. Madeira still has a
    // condition open, and one unmet condition is enough to keep an airport unmarked.
    Saved<AirlineTables>().AddNewAirlinesInDatabase({Airline("coralwing", 1, 20, true)});
    EXPECT_EQ(ready(), Texts{"beauvais_airport"});
}

}  // namespace
}  // namespace paxhaven
