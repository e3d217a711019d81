#pragma once

#include "save/gateway/save_table.h"

namespace paxhaven {

struct PlayerProgressRow {
    REFLECTED(PlayerProgressRow);

    std::int64_t Experience = 0;
    int Level = 1;
    float LevelProgressRation = 0;
};

/// The player's level: one row for the whole save.
class PlayerProgressTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    /// With its starting row.
    void CreatePlayerProgressTable();
    void UpdatePlayerProgress(const PlayerProgressRow& row);
    /// These throw when the row is missing.
    PlayerProgressRow FetchPlayerProgress() const;
    /// Gives the row to the player's level.
    void RestorePlayerProgress() const;
    int GetPlayerLevel() const { return FetchPlayerProgress().Level; }
    std::int64_t GetPlayerExperience() const { return FetchPlayerProgress().Experience; }
    float GetPlayerProgressRatio() const { return FetchPlayerProgress().LevelProgressRation; }
};

struct TotalsRow {
    REFLECTED(TotalsRow);

    std::int64_t TotalPaxCount = 0;
    std::int64_t BoardedPaxCount = 0;
    std::int64_t TheoreticalBoardedPaxCount = 0;
    int FlightsCommercialCount = 0;
    int FlightsGeneralAviationCount = 0;
};

/// The passengers and flights that each airport has seen.
class TotalsTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateTotalsTable();
    /// Gives the airport a row of zeros, unless it has a row.
    void UpdateSavedPax(int airportId);
    std::optional<TotalsRow> FetchTotalsFromSave() const;
    std::optional<TotalsRow> FetchTotalsFromSaveForAirport(int airportId) const;

    void UpdateTotalPax(std::int64_t count) { Set("total_pax", count); }
    void UpdateBoardedPax(std::int64_t count) { Set("boarded_pax", count); }
    void UpdateTheoreticalBoardedPax(std::int64_t count) { Set("theoretical_boarded_pax", count); }
    void UpdateCommercialFlights(int count) { Set("flights_commercial", count); }
    void UpdateGeneralAviationFlights(int count) { Set("flights_general_aviation", count); }

private:
    void Set(const char* column, std::int64_t count);
};

/// The airlines' overall satisfaction with each airport, from 0 to 100.
class SatisfactionTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateSatisfactionTable();
    /// Gives the airport a row of 0, unless it has a row.
    void InitSatisfactionTable(int airportId);
    std::optional<float> FetchSatisfaction(int airportId) const;
    /// Gives the airlines the current airport's satisfaction, 0 without a row.
    void RestoreSatisfaction() const;
    /// From 0 to 1.
    float GetGlobalSatisfactionForAirport(int airportId) const {
        return FetchSatisfaction(airportId).value_or(0) / 100;
    }
    void UpdateSatisfaction(int airportId, float satisfaction);
    void InitSatisfaction(int airportId) { UpdateSatisfaction(airportId, 0); }
};

/// Named texts of the current airport.
class GlobalDataTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    static constexpr char kPlanningSlots[] = "planning_slots";

    void CreateAndInitGlobalDataAirportSpecificTable();
    std::optional<std::string> RequestGlobalDataAirportSpecificFromSave(const std::string& key) const;
    void UpdateGlobalDataAirportSpecific(const std::string& key, const std::string& value);
};

}  // namespace paxhaven
