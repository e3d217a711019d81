#pragma once

#include <map>

#include "save/gateway/save_table.h"
#include "save/rows/airline_rows.h"
#include "save/rows/objective_rows.h"

namespace paxhaven {

/// The player's standing with each airline in each airport, and the pass rewards collected.
class AirlineTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreatePlayerAirlineTable();
    void CreateAirlinePassRewardTable();

    /// Throws, and adds nothing, when one of them is already saved.
    void AddAirlines(const std::vector<PlayerAirlineRow>& airlines,
                     const std::vector<AirlineObjectiveRow>& unlockObjectives);
    /// Leaves out those that are already saved.
    void AddNewAirlinesInDatabase(const std::vector<PlayerAirlineRow>& airlines);
    void UpdateAirlines(const std::vector<PlayerAirlineRow>& airlines);

    // These change the airline's row in the current airport.
    void UpdateAirlineAfterContractCompletion(const PlayerAirlineRow& airline);
    void UpdateAirlinePaxAndFlightInfo(const PlayerAirlineRow& airline);
    void FavoriteAirline(const PlayerAirlineRow& airline);
    void UpdateAirlineActive(const PlayerAirlineRow& airline, RefreshEngineDate refresh);
    void AddContractToAirline(const PlayerAirlineRow& airline);

    void UnlockAirlineForAirport(const PlayerAirlineRow& airline, int airportId);

    // These change its rows in every airport.
    void UpdateAirlinePassExperience(const PlayerAirlineRow& airline);
    /// For repairs: the date is not refreshed.
    void UpdateAirlinePassExperience(const std::string& airlineId, std::int64_t experience);
    void UpdateAirlinePassExtraSegments(const PlayerAirlineRow& airline);

    /// No airport id means the current airport.
    std::vector<PlayerAirlineRow> RequestAirlines(std::optional<int> airportId = {});
    std::vector<PlayerAirlineRow> RequestAirlinesForAllAirports();
    std::vector<PlayerAirlineRow> RequestAirlineForAllAirports(const std::string& airlineId);
    std::optional<PlayerAirlineRow> RequestAirlineForAirport(const std::string& airlineId, int airportId);
    /// 0 for an airline that is not saved.
    std::int64_t GetAirlinePassExperience(const std::string& airlineId);
    /// In how many airports each airline is unlocked. One that is unlocked nowhere has no entry.
    std::map<std::string, int> CountAirlineUnlocks(bool withExtraSegments);
    /// In the airport where it has the most.
    int CountSignedContractsForAirline(const std::string& airlineId);
    int CountTotalFlightsForAirport(int airportId);

    void UpdateAirlinePassReward(const AirlinePassRewardRow& collected);
    std::vector<AirlinePassRewardRow> FetchAirlinePassCollectedRewards(const std::string& passId);
};

}  // namespace paxhaven
