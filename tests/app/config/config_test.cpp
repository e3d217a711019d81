/*
 * Feeds short JSON texts and the game's own content to the configuration types, and checks the
 * grades, texts, sums and lookups that come back. Many tests build one asset from inline JSON and
 * question it directly. Others load the whole game data first, then read or alter the shared
 * GameData that their lookups go through. The current airport is shared state as well: a test
 * about aircraft models sets Airport::Property() before it asks a model for its figures.
 */
#include <map>

#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/config/airport_data.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/config/server_updatable_config.h"
#include "app/config/settings/camera_info.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "app/startup/airport.h"
#include "engine/art/sprite.h"
#include "engine/core/json.h"
#include "engine/io/content_folders.h"
#include "engine/io/yaml.h"
#include "engine/reflect/contexts.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class Config : public EngineTest {
protected:
    // Reads the JSON over a freshly created asset, so a test names just the fields it cares about,
    // and "{}" gives an asset with its defaults.
    template <class T>
    static Ref<T> AssetFrom(std::string_view json) {
        const Ref<T> asset = Assets::Create<T>("test");
        FromJson(json, *asset);
        return asset;
    }

    // Fills the shared GameData. The initializer is handed back because it holds the airline lists
    // that a test may go on to change.
    static Ref<GameDataInitializer> LoadGameData() {
        const auto initializer = Instantiate(Assets::Load<GameDataInitializer>("app/game_data"));
        initializer->LoadConfiguration();
        return initializer;
    }
};

TEST_F(Config, ScoresAndDelaysAreGraded) {
    const auto airline = AssetFrom<Airline>("{}");
    // The limit of 0.85 counts as 85 points here: 86 still earns a C, while 84 drops to a D.
    const std::pair<float, Ranking> scores[] = {{100, Ranking::A}, {92, Ranking::B}, {86, Ranking::C},
                                                {84, Ranking::D},  {70, Ranking::E}, {39, Ranking::F}};
    for (const auto& [score, expected] : scores) {
        EXPECT_EQ(AirlineRelationshipInfo::GetRankingByWear(score, 0.85F, *airline), expected) << score;
    }

    const auto info = AssetFrom<AirlineRelationshipInfo>("{}");
    const std::pair<float, Ranking> delays[] = {{0, Ranking::APlus}, {400, Ranking::A},  {600, Ranking::B},
                                                {700, Ranking::C},   {2000, Ranking::D}, {5000, Ranking::F}};
    for (const auto& [delay, expected] : delays)
        EXPECT_EQ(info->GetRankingByTardiness(delay, false, 0.85F), expected) << delay;
    // The flag outweighs the delay: zero delay earned an A+ above, and gives an F once the flag is
    // set.
    EXPECT_EQ(info->GetRankingByTardiness(0, true, 0.85F), Ranking::F);
}

TEST_F(Config, ARelationshipOutsideEveryBandUsesTheHighest) {
    // The bands leave two gaps: below 0, and from 151 up to the maximum of 300.
    const auto info = AssetFrom<AirlineRelationshipInfo>(R"({"_maxRelationship": 300, "_comfortMatrix": [
        {"_relationship": [0, 99], "_level": [{"_requirement": "A", "_relationshipChange": 5}]},
        {"_relationship": [100, 150], "_level": [{"_requirement": "A", "_relationshipChange": 2}]}]})");
    // Below the first band, -10 gets that band's change of 5; above the last, 200 gets the last
    // one's 2. The two lookups log one error between them.
    EXPECT_EQ(info->GetComfortChange(-10, Ranking::A), 5);
    EXPECT_EQ(info->GetComfortChange(200, Ranking::A), 2);
    EXPECT_EQ(TakeErrors().size(), 1U);
    // A relationship inside a band is no help if the band has no entry for the ranking: B is not
    // listed, so the lookup throws.
    EXPECT_THROW(info->GetComfortChange(0, Ranking::B), std::out_of_range);
}

TEST_F(Config, UpgradeValuesReadAsThePlayerExpects) {
    EXPECT_EQ(FromJson<ContractRefreshUpgradeLevel>(R"({"_contractRefreshTimerInMinutes": 90})").GetFormattedValue(),
              "1h 30 min");
    EXPECT_EQ(FromJson<ContractRefreshUpgradeLevel>(R"({"_contractRefreshTimerInMinutes": 45})").GetFormattedValue(),
              "45 min");
    // Hours are not carried over into days, and zero minutes are still written: 1500 = 25 * 60 +
    // 0.
    EXPECT_EQ(FromJson<ContractRefreshUpgradeLevel>(R"({"_contractRefreshTimerInMinutes": 1500})").GetFormattedValue(),
              "25h 0 min");
    // 43,200 is half of the 86,400 seconds in a day, written with a thousands separator.
    EXPECT_EQ(FromJson<ItemProductionUpgradeLevel>(R"({"_productionSpeed": 0.5})").GetFormattedValue(), "43,200");
    EXPECT_EQ(FromJson<SpeedUpgradeLevel>(R"({"_speedInMin": 0.0125, "_actionPoints": 2})").GetFormattedValue(), "2");
}

TEST_F(Config, TheHangarsZoomEntriesStandInTheOrderOfTheHauls) {
    // Each entry is judged by its position. Swapping the last two puts both in the wrong place,
    // which makes two errors; leaving out the third makes one.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"([{"_haulType": "ShortHaul"}, {"_haulType": "MediumHaul"}, {"_haulType": "LongHaul"}])", 0},
        {R"([{"_haulType": "ShortHaul"}, {"_haulType": "LongHaul"}, {"_haulType": "MediumHaul"}])", 2},
        {R"([{"_haulType": "ShortHaul"}, {"_haulType": "MediumHaul"}])", 1},
    };
    for (const auto& [entries, errors] : cases) {
        // The doubled braces come out of fmt::format as single ones, which wrap the entries in a
        // JSON object.
        const auto info =
            AssetFrom<PlaneHangarCameraInfo>(fmt::format(R"({{"_planeHangarCameraZoomInfo": {}}})", entries));
        ContentCheck check("hangar");
        static_cast<const Object&>(*info).CheckContent(check);
        const std::vector<std::string> logged = TakeErrors();
        EXPECT_EQ(logged.size(), errors) << entries << testing::PrintToString(logged);
    }
    EXPECT_EQ(FromJson<PlaneHangarCameraZoomValues>(R"({"_haulType": "MediumHaul"})").name(), "MediumHaul");
}

TEST_F(Config, AnAirlinesWeightsSumToOneWithinAThousandth) {
    // The tolerance holds on both sides of one: sums of 0.9995 and 1.0005 pass, 0.998 and 1.002 do
    // not. An airline without weights passes too.
    const std::pair<std::vector<float>, bool> cases[] = {
        {{}, true},
        {{0.3F, 0.3F, 0.3F, 0.0995F}, true},
        {{0.3F, 0.3F, 0.3F, 0.098F}, false},
        {{1.0005F}, true},
        {{1.002F}, false},
        {{0.5F}, false},
    };
    for (const auto& [weights, sound] : cases) {
        // An explicit array keeps the case without weights a list, "[]"; a default Json would be
        // dumped as null.
        Json entries = Json::array();
        for (const float weight : weights) entries.push_back({{"_probability", weight}});
        const auto airline = AssetFrom<Airline>(
            Json{{"_slotTimeProbabilities", entries}, {"_contractTypeProbabilities", entries}}.dump());
        EXPECT_EQ(airline->SlotTimeProbabilitiesShouldBeEqualToOne(), sound) << entries.dump();
        EXPECT_EQ(airline->ContractTypeProbabilitiesShouldBeEqualToOne(), sound) << entries.dump();
        // The JSON gives no aircraft weights, so this check has to pass even where the other two
        // fail.
        EXPECT_TRUE(airline->AircraftProbabilitiesShouldBeEqualToOne());
    }
}

TEST_F(Config, ALooseExpectationLiesBetweenTheMeans) {
    const auto expectations = AssetFrom<AirlinePaxSatisfaction>(R"({"_pointsCompletionPercentage": 0.5,
        "_terminalRequestedDensityPerArea": [{"_best": 2, "_worst": 10}, {"_best": 4, "_worst": 14}]})");
    // The best values average 3 and the worst 12. Halfway between them is 7.5, which is cut to 7,
    // not rounded up.
    EXPECT_EQ(expectations->GetLooselyExpectedDensity(), 7);
    // No delay expectations were authored, and the mean of none has to come out as 0.
    EXPECT_EQ(expectations->GetLooselyExpectedTimeForDelayInMinutes(), 0);
}

TEST_F(Config, HaulsAreNamedAndPictured) {
    using namespace HaulTypeExtensions;
    EXPECT_EQ(ToLocalizedString(HaulTypeMask::All), "Short haul, Medium haul or Long haul");
    // General aviation adds no name of its own to the text.
    EXPECT_EQ(ToLocalizedString(HaulTypeMask::ShortHaul | HaulTypeMask::GeneralAviation), "Short haul");
    EXPECT_EQ(ToLocalizedString(HaulTypeFlags::ShortAndMedium), "");
    for (const HaulTypeFlags hauls : EnumValues<HaulTypeFlags>()) EXPECT_TRUE(GetIcon(hauls)) << ToString(hauls);
}

// Colour alone does not tell airlines apart in the planet hub's filters and the airline lists: each wears its own
// emblem, on its logo as on its own.
TEST_F(Config, EveryAirlineWearsAnEmblemOfItsOwn) {
    const auto sheet = YamlDocument::Load(ContentFolders::Source() / "airlines/fleet/pictures/logos.sheet.yaml");
    std::map<std::string, std::string> wearer;
    for (const auto& [key, sprite] : sheet->Root().at("sprites").items()) {
        if (!key.starts_with("SP_Emblem_")) continue;
        const std::string airline = key.substr(std::string_view("SP_Emblem_").size());
        const std::string emblem = sprite.get<std::string>();
        // The map is keyed by emblem, so a second wearer is not inserted, and `first` points at
        // the airline that already has it, for the message.
        const auto [first, unique] = wearer.emplace(emblem, airline);
        EXPECT_TRUE(unique) << airline << " wears " << first->second << "'s " << emblem;
        // The emblem has to be the logo's last layer. An airline without a logo makes at() throw,
        // which fails the test.
        const Json& logo = sheet->Root().at("sprites").at("SP_Logo_" + airline).at("layers").back();
        EXPECT_EQ(logo.at("icon").get<std::string>(), emblem) << airline;
    }
    // Without a minimum, the loop would pass even if no key had the prefix.
    EXPECT_GE(wearer.size(), 15U);
}

TEST_F(Config, AModelFollowsTheCurrentAirportAndKeepsItsLastTypeWhereItHasNone) {
    const auto model = AssetFrom<AircraftModel>(R"({"_haulType": "ShortHaul"})");
    // Makes the airport current before asking the model, whose type depends on it. The stay is in
    // seconds, hence the division.
    const auto hoursAt = [&](const Ref<AirportData>& airport) {
        Airport::Property().SetValue(airport);
        return model->AircraftType()->TotalStayDuration() / 3600;
    };
    EXPECT_EQ(hoursAt(Assets::Load<AirportData>("faro_airport")), 3);
    EXPECT_EQ(
        hoursAt(AssetFrom<AirportData>(R"({"_commercialAircraftInfo": [{"_aircraftTypeInfo": "long_haul_type"}]})")),
        6);
    // This airport lists no aircraft, so the 6 hours are left over from the step before. Asked
    // straight after Faro, the model would still say 3.
    EXPECT_EQ(hoursAt(AssetFrom<AirportData>("{}")), 6);
}

TEST_F(Config, AModelOfAHaulThatTheAirportDoesNotTakeHasTheFiguresOfAnAirportThatTakesIt) {
    LoadGameData();
    // Faro takes short and medium hauls; Madeira takes medium and long hauls.
    const Ref<AirportData> faro = Assets::Load<AirportData>("faro_airport");
    // Narrows the choice to two airports, so that with Faro current, the figures of a long haul
    // have to come from Madeira.
    GameData::Get().AvailableAirports = {faro, Assets::Load<AirportData>("madeira_airport")};
    Airport::Property().SetValue(faro);
    const struct {
        std::string_view model;
        int data, garbage;
    } cases[] = {{"tessaro_30", 100, 30}, {"corvane_120", 200, 110}, {"aldermoor_260", 400, 230}};
    for (const auto& [id, data, garbage] : cases) {
        const Ref<AircraftModel> model = FindById(GameData::Get().AllAircraftModels, id);
        // Stops the test at an id that is not found, before the null model is dereferenced.
        ASSERT_TRUE(model) << id;
        EXPECT_EQ(model->DataCapacity(), data) << id;
        EXPECT_EQ(model->GarbageCapacity(), garbage) << id;
    }
}

TEST_F(Config, AKeyAlwaysDrawsTheSameDestinations) {
    LoadGameData();
    const FlightDestinations& places = GameData::Get().AllDestinationTablesByHaulType.at(HaulType::ShortHaul);
    // The negative chance rules out round trips, so origin and end must differ on each route.
    const auto oneWay = AssetFrom<FlightDestinationConfig>(R"({"_roundTripChance": -1})");
    std::set<Ref<FlightDestination>> ends;
    for (int flight = 0; flight < 200; ++flight) {
        const FlightDestinationData route = oneWay->GetFlightDestination(std::to_string(flight), places);
        EXPECT_NE(route.OriginDestination(), route.EndingDestination());
        EXPECT_EQ(route.EndingDestination(),
                  oneWay->GetFlightDestination(std::to_string(flight), places).EndingDestination());
        ends.insert(route.EndingDestination());
    }
    // The 200 keys together must reach every short-haul destination, so a draw that favoured a few
    // places would fail.
    EXPECT_EQ(ends.size(), places.size());
}

TEST_F(Config, AnEventsAirlineLeavesOnlyTheListsThatDidNotStartWithIt) {
    const Ref<GameDataInitializer> lists = LoadGameData();
    const auto guest = AssetFrom<Airline>(R"({"_id": "guest"})");
    GameData::Get().AllAirlines.Add(guest);
    // The guest starts out in the first list of airport "a", next to an id that belongs to no
    // airline.
    lists->UpdateAirlinesInfo({{"a", {"unknown", "guest"}}}, {{"a", {}}}, {});
    // Added straight to the list after the update, so here the guest is a latecomer, and removing
    // it takes it out of this list alone.
    lists->UnlockableAirlineIdsByAirport["a"].push_back("guest");

    lists->RemoveAirlineFromList("a", "guest");
    EXPECT_EQ(GameData::GetPlayableAirlinesByAirport("a"), std::vector{guest});
    EXPECT_TRUE(GameData::GetUnlockableAirlinesByAirport("a").empty());
    // The filter drops "unknown" from the base ids, as no airline has that id, and keeps the
    // guest.
    lists->FilterAvailableAirlines();
    EXPECT_EQ(lists->GetBasePlayableAirlineIds("a"), std::vector<std::string>{"guest"});
}

// An airport is unlocked with a currency that has a balance; one added after the known ones is let through.
TEST_F(Config, AnAirportIsUnlockedOnlyWithTheHardCurrencyOrATokenOrALaterCurrency) {
    // Plain numbers let the table go past both ends of the known currencies: -1 is refused, 9
    // passes.
    const struct {
        int value;
        bool valid;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, true},  {5, true},
                 {6, true},  {7, false}, {8, true}, {9, true},  {-1, false}};
    for (const auto& [value, valid] : cases)
        EXPECT_EQ(AirportData::IsValidUnlockCurrency(static_cast<CurrencyType>(value)), valid) << value;
}

}  // namespace
}  // namespace paxhaven
