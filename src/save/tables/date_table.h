#pragma once

#include "save/gateway/save_table.h"

namespace paxhaven {

/// Each airport's clocks at its last save, and its refresh times, in Unix seconds.
/// A read of one airport throws when it has no row, unless it says otherwise.
class DateTable final : public SaveTable {
public:
    using SaveTable::SaveTable;
    /// Pairs of an airport's id and its date.
    using AirportDates = std::vector<std::pair<int, std::int64_t>>;

    void CreateDateTable();
    /// Starts an airport that has no date yet at the game date of the most advanced one, the first at `startDate`.
    void InitDateTable(int airportId, std::int64_t startDate, std::int64_t nextContractRefresh = 0,
                       std::int64_t lastDailyMissionRefresh = 0);

    std::int64_t GameSavedDate();
    std::int64_t IrlSavedDate();
    /// As it was first read since the airport was loaded.
    std::int64_t NextContractRefreshDate();
    std::int64_t LastDailyMissionRefreshDate() const;
    /// The start of the month up to which the financial operations are folded.
    std::int64_t FinancialOperationsArchivingMonth() const;
    std::int64_t GameSavedDateForAirport(int airportId) const;
    /// 0 for an airport without a row.
    std::int64_t IrlSavedDateForAirport(int airportId) const;

    AirportDates GameDateForAllAirports() const { return ReadAll("game_date"); }
    AirportDates IrlSavedDateForAllAirports() const { return ReadAll("irl_date"); }
    AirportDates NextContractRefreshDateForAllAirports() const { return ReadAll("next_contract_refresh_date"); }
    AirportDates LastDailyMissionRefreshDateForAllAirports() const { return ReadAll("last_daily_mission_refresh"); }
    /// The airport played last.
    int GetAirportWithHighestIrlDate() const;

    /// Stamps the current airport with the game's clock and the real one. It refuses while a save is being loaded,
    /// which would hide the time away from the catch-up, and before the game engine exists, which holds the clock.
    void UpdateEngineDate();
    /// The same for a given game date. An earlier one is not written, and is reported unless time is being skipped.
    void AdvanceGameDate(std::int64_t gameDate, bool skippingTime);
    /// The only way to go back.
    void ForceSetGameDate(std::int64_t newDate);
    void UpdateDailyMissionRefreshDate(std::int64_t lastRefresh);
    void UpdateContractRefreshDate(std::int64_t nextRefresh, bool isFirstContractGeneration);
    void SetFinancialOperationsArchivingMonth(std::int64_t monthStart);

    void OnAirportSwitch() override;

private:
    std::int64_t Read(const char* column, int airportId) const;
    std::int64_t ReadCached(const char* column, std::int64_t& cache) const;
    AirportDates ReadAll(const char* column) const;

    // 0 until read.
    std::int64_t _gameSavedDate = 0, _irlSavedDate = 0, _nextContractRefreshDate = 0;
};

}  // namespace paxhaven
