/*
 * Gives the save tests a running game clock, airports made up on the spot and a look at the raw
 * rows. Enter switches airport and opens the save, which Db and Rows rely on.
 */
#pragma once

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "datastores/sql/database.h"
#include "engine/assets/assets.h"
#include "save/gateway/user_save_manager.h"
#include "support/engine_test.h"
#include "support/game_clock.h"

namespace paxhaven {

class GatewayTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    GatewayTest() { StartGameClock(); }

    /// Makes it the airport in play, with its starting rows, in a save that is created if need be.
    void Enter(int airportId) {
        const std::string name = fmt::format("TestAirport{}", airportId);
        // The airport's data refers to its id by asset name, so the id is written first: airport 2
        // is TestAirport2, pointing to TestAirport2Id.
        WriteContent(name + "Id.asset.yaml", fmt::format("{{type: AirportDataId, databaseId: {}}}", airportId));
        const Ref<AirportData> airport = Assets::Create<AirportData>(name);
        FromJson(fmt::format(R"({{"_airportDataIdScript": "{}Id"}})", name), *airport);
        Airport::Property().SetValue(airport);
        UserSaveManager::OpenUserSave().OnAirportSwitch();
        OpenedSave().CreateNewAirport(airportId);
    }

    static Database& Db() { return OpenedSave().GetDatabase(); }

    /// Each row as "a|b|c".
    static Texts Rows(const std::string& query) {
        Texts rows;
        // A NULL column comes out as empty text, so a shared currency row reads "gold|10|".
        for (const Texts& row : Db().Read<Texts>(query)) rows.push_back(fmt::format("{}", fmt::join(row, "|")));
        return rows;
    }
};

}  // namespace paxhaven
