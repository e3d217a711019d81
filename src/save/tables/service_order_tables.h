#pragma once

#include "save/gateway/save_table.h"
#include "save/rows/order_rows.h"

namespace paxhaven {

/// Each airport's fuel delivery and garbage collection. No airport id means the current airport.
class ServiceOrderTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateFuelOrderTable();
    /// Gives an airport its idle order, unless it has one.
    void AddFuelOrder(int airportId);
    void UpdateCurrentFuelOrder(const FuelOrderRow& order);
    void UpdateCurrentFuelOrderTimeReduction(const FuelOrderRow& order);
    std::optional<FuelOrderRow> FetchFuelOrderFromSave(std::optional<int> airportId = {});
    std::vector<FuelOrderRow> FetchFuelOrderFromSaveForAllAirports();

    void CreateGarbageCleanOrderTable();
    void AddGarbageCleanOrder(int airportId);
    void UpdateCurrentGarbageCleanOrder(const GarbageCleanOrderRow& order);
    void UpdateCurrentGarbageCleanOrderTimeReduction(const GarbageCleanOrderRow& order);
    std::optional<GarbageCleanOrderRow> FetchGarbageCleanOrderFromSave(std::optional<int> airportId = {});
    std::vector<GarbageCleanOrderRow> FetchGarbageCleanOrderFromSaveForAllAirports();
};

}  // namespace paxhaven
