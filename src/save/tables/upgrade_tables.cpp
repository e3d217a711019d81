/*
 * Appends upgrades and expansions to three tables and reads them back, whole or narrowed by level,
 * airport or taxiway. None of the tables has a primary or unique key, so a row that is added twice
 * is stored twice and counted twice. Nothing is cached here: each read queries the file.
 */
#include "save/tables/upgrade_tables.h"

#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kEquipmentUpgrade[] = "equipment_upgrade";
constexpr char kGlobalUpgrade[] = "global_upgrade";
constexpr char kExpansion[] = "equipment_expansion";

}  // namespace

void UpgradeTables::CreateEquipmentUpgradeTable() {
    Db().Write(Database::CreateTable(kEquipmentUpgrade, {{"buildable_uid", kText, kNotNull},
                                                         {"upgrade_id", kText, kNotNull},
                                                         {"timestamp", kInteger, kNotNull},
                                                         {"level", kInteger, kNotNull}}));
}

void UpgradeTables::CreateGlobalUpgradeTable() {
    Db().Write(Database::CreateTable(kGlobalUpgrade, {{"upgrade_id", kText, kNotNull},
                                                      {"timestamp", kInteger, kNotNull},
                                                      {"level", kInteger, kNotNull},
                                                      {"airport_id", kText}}));
}

void UpgradeTables::CreateEquipmentExpansionTable() {
    Db().Write(Database::CreateTable(kExpansion, {{"buildable_uid", kText, kNotNull},
                                                  {"equipment_expansion_id", kText, kNotNull},
                                                  {"unlock_date", kText, kNotNull}}));
}

// An empty list writes nothing, because InsertRows ignores empty values. The write goes through
// Request, whereas AddGlobalUpgrades calls the database's Write directly.
void UpgradeTables::AddEquipmentUpgrades(const std::vector<EquipmentUpgradeRow>& rows) {
    Request(InsertRows(kEquipmentUpgrade, rows));
}

std::vector<EquipmentUpgradeRow> UpgradeTables::RequestEquipmentUpgrades() {
    return Db().Read<EquipmentUpgradeRow>(SelectRows<EquipmentUpgradeRow>(kEquipmentUpgrade));
}

// The level is matched exactly, not as a minimum. Equipment with rows for levels 1, 2 and 3 is
// therefore still found for level 2, through its older row.
std::vector<EquipmentUpgradeRow> UpgradeTables::RequestEquipmentUpgrades(int level,
                                                                         const std::vector<std::string>& upgradeIds) {
    return Db().Read<EquipmentUpgradeRow>(
        SelectRows<EquipmentUpgradeRow>(kEquipmentUpgrade)
            .Where("level = ? AND upgrade_id IN ?", level, SqlValue::List(upgradeIds)));
}

int UpgradeTables::CountEquipmentUpgrades(const std::string& upgradeId, int level) {
    // COUNT(*) without grouping gives one row even when nothing matches, so the result can be
    // dereferenced and is then 0.
    return *Db().ReadOne<int>(CountRows(kEquipmentUpgrade).Where("level = ? AND upgrade_id = ?", level, upgradeId));
}

void UpgradeTables::AddGlobalUpgrades(const std::vector<GlobalUpgradeRow>& rows) {
    Db().Write(InsertRows(kGlobalUpgrade, rows));
}

std::vector<GlobalUpgradeRow> UpgradeTables::RequestGlobalUpgradesFromSave() {
    return Db().Read<GlobalUpgradeRow>(SelectRows<GlobalUpgradeRow>(kGlobalUpgrade).Where(InCurrentAirport()));
}

void UpgradeTables::AddEquipmentExpansions(const std::vector<EquipmentExpansionRow>& rows) {
    Request(InsertRows(kExpansion, rows));
}

std::vector<EquipmentExpansionRow> UpgradeTables::RequestEquipmentExpansions() {
    return Db().Read<EquipmentExpansionRow>(SelectRows<EquipmentExpansionRow>(kExpansion));
}

// The subquery picks one taxiway row of the current airport. If there is none it yields NULL,
// which equals nothing, so the list comes back empty.
std::vector<std::string> UpgradeTables::FetchUnlockedExpansions() {
    return Db().Read<std::string>(
        Database::Select({"equipment_expansion_id"})
            .From(kExpansion)
            .Where("buildable_uid = (SELECT buildable_uid FROM taxiway WHERE airport_id = ? LIMIT 1)",
                   CurrentAirportId()));
}

}  // namespace paxhaven
