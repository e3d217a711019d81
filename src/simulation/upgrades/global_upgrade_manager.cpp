/*
 * Holds the upgrade level of each vehicle type and moves it to and from the save. Initialize
 * builds the levels from the configured infos, and Restore then fills in the saved upgrade times.
 * The levels sit in one static map, which the lookups, Save and Drop share.
 */
#include "simulation/upgrades/global_upgrade_manager.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/core/statics.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/upgrades/vehicle_level_analytics.h"

namespace paxhaven {

REFLECT(GlobalUpgradeManager, _levelInfos);

namespace {

// The levels outlive the airport's scene: what asks for them between two airports reads them as dropped.
Static<std::map<VehicleType, Ptr<EngineVehicleLevel>>> vehicleLevels;

}  // namespace

const TruckLevelUpgradeLevel& EngineVehicleLevel::GetVehicleUpgradeInfo(std::int64_t time) const {
    // The cast is unchecked: Info() must really be a TruckLevelUpgradeInfo, or the behaviour is
    // undefined.
    return static_cast<const TruckLevelUpgradeInfo&>(*Info()).LevelAt(GetUpgradeIndexAtTime(time));
}

std::vector<GlobalUpgradeRow> EngineVehicleLevel::Save() const {
    return Rows(Airport::Current()->DatabaseId());
}

// Gives one row for each level reached. The airport is a parameter so that StartingRows can name
// one that is not the current airport.
std::vector<GlobalUpgradeRow> EngineVehicleLevel::Rows(int airportId) const {
    std::vector<GlobalUpgradeRow> rows;
    for (int index = 0; index < Level(); ++index) rows.push_back({RowOf(index), airportId});
    return rows;
}

void EngineVehicleLevel::OnUpgradePerformed() {
    // A kind that came after the save was made has no row for its first level yet.
    const std::vector<GlobalUpgradeRow> rows = Save();
    const auto saved =
        std::ranges::count(Saved<UpgradeTables>().RequestGlobalUpgradesFromSave(), Id(), &UpgradeRow::UpgradeId);
    // Writes just the rows the save lacks: with 1 saved and a level of 3, those at index 1 and 2.
    // When none are missing the guard skips the write, and also keeps the range from running
    // backwards.
    if (saved < Level()) Saved<UpgradeTables>().AddGlobalUpgrades({rows.begin() + saved, rows.end()});
    LogVehicleLevelRise(*this);
}

Ptr<EngineVehicleLevel> GlobalUpgradeManager::TryFindEngineVehicleUpgrade(VehicleType type) {
    const auto found = vehicleLevels->find(type);
    return found == vehicleLevels->end() ? nullptr : found->second;
}

EngineVehicleLevel& GlobalUpgradeManager::FindEngineVehicleUpgrade(VehicleType type) {
    const Ptr<EngineVehicleLevel> found = TryFindEngineVehicleUpgrade(type);
    if (!found) throw InvalidOperationError("Vehicle upgrade not found for " + ToString(type));
    return *found;
}

std::map<std::string, int> GlobalUpgradeManager::GlobalUpgrades() {
    std::map<std::string, int> levels;
    for (const auto& [type, level] : *vehicleLevels) levels[level->Id()] = level->Level();
    return levels;
}

void GlobalUpgradeManager::Drop() {
    // Empties the upgrade times but keeps the entries, so lookups by type still succeed.
    for (const auto& [type, level] : *vehicleLevels) level->SetUpgradeTimes({});
}

void GlobalUpgradeManager::Initialize() {
    vehicleLevels->clear();
    for (const auto& [type, info] : _levelInfos) (*vehicleLevels)[type] = Make<EngineVehicleLevel>(info);
}

void GlobalUpgradeManager::Save() const {
    for (const auto& [type, level] : *vehicleLevels) Saved<UpgradeTables>().AddGlobalUpgrades(level->Save());
}

// Works on temporary levels, so the shared map stays as it is.
std::vector<GlobalUpgradeRow> GlobalUpgradeManager::StartingRows(int airportId) const {
    std::vector<GlobalUpgradeRow> rows;
    for (const auto& [type, info] : _levelInfos) {
        for (const GlobalUpgradeRow& row : EngineVehicleLevel(info).Rows(airportId)) rows.push_back(row);
    }
    return rows;
}

void GlobalUpgradeManager::Restore(DatabaseUserSave& save) {
    // Must come first, as it replaces the levels that the times are set on below.
    Initialize();
    std::map<std::string, std::vector<std::int64_t>> times;
    for (const GlobalUpgradeRow& row : save.Table<UpgradeTables>().RequestGlobalUpgradesFromSave()) {
        times[row.UpgradeId].push_back(row.Timestamp);
    }
    // A type without saved rows gets an empty list, and rows whose id matches no level are passed
    // over.
    for (const auto& [type, level] : *vehicleLevels) level->SetUpgradeTimes(times[level->Id()]);
}

}  // namespace paxhaven
