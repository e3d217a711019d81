#pragma once

#include "save/gateway/save_table.h"
#include "save/rows/upgrade_rows.h"

namespace paxhaven {

/// The history of upgrades and expansions. Rows are only added, and come back in the order in which they were.
class UpgradeTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateEquipmentUpgradeTable();
    void CreateGlobalUpgradeTable();
    void CreateEquipmentExpansionTable();

    void AddEquipmentUpgrades(const std::vector<EquipmentUpgradeRow>& rows);
    /// These three are of every airport. An equipment has a row for each level that it has passed.
    std::vector<EquipmentUpgradeRow> RequestEquipmentUpgrades();
    std::vector<EquipmentUpgradeRow> RequestEquipmentUpgrades(int level, const std::vector<std::string>& upgradeIds);
    int CountEquipmentUpgrades(const std::string& upgradeId, int level);

    void AddGlobalUpgrades(const std::vector<GlobalUpgradeRow>& rows);
    /// Of the current airport.
    std::vector<GlobalUpgradeRow> RequestGlobalUpgradesFromSave();

    void AddEquipmentExpansions(const std::vector<EquipmentExpansionRow>& rows);
    /// Of every airport.
    std::vector<EquipmentExpansionRow> RequestEquipmentExpansions();
    /// The ids of the expansions of the current airport's taxiway.
    std::vector<std::string> FetchUnlockedExpansions();
};

}  // namespace paxhaven
