#include "save/tables/upgrades_done_table.h"

#include <cctype>

#include "engine/core/strings.h"
#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;

namespace {

constexpr char kTable[] = "upgrades_done";

constexpr int kFirstLegacyVersion = 2;
constexpr MigrationId kLegacyMigrations[] = {
    MigrationId::FlightWear,
    MigrationId::PlayerContractTableHiddenType,
    MigrationId::DailyCustomers,
    MigrationId::ShopUncollectedGains,
    MigrationId::BuildableIds,
    MigrationId::Worksites,
    MigrationId::TemporaryWorkers,
    MigrationId::InventoryTable,
    MigrationId::MigrateCurrencyTable,
    MigrationId::VehicleDepotAndInspection,
    MigrationId::AircraftUnlock,
    MigrationId::AddBuildableSkinInventory,
    MigrationId::AddBuildableSkinColumn,
    MigrationId::AircraftUnlock,
    MigrationId::MigrateSeatPackages,
    MigrationId::RunwayAsphalt,
    MigrationId::DervansMistake,
};

/// A newer game names its migrations as this one does, in letters and digits; a name that is not so, or that is one of
/// ours in other cases, is a damaged file rather than a newer game's.
bool IsDamagedName(const std::string& name) {
    if (name.empty() || !std::ranges::all_of(name, [](unsigned char each) { return std::isalnum(each) != 0; }))
        return true;
    return std::ranges::any_of(EnumValues<MigrationId>(),
                               [&](MigrationId id) { return EqualsIgnoreCase(ToString(id), name); });
}

}  // namespace

void UpgradesDoneTable::CreateUpgradesDoneTable() {
    Db().Write(Database::CreateTable(kTable, {{"name", Text, sql::kNotNull}}));
}

bool UpgradesDoneTable::UpgradesDoneTableExists() const {
    try {
        return DatabaseUtils::HasColumn(Db(), kTable, "name");
    } catch (const SQLiteError&) {
        return false;
    }
}

void UpgradesDoneTable::AddUpgradeDone(MigrationId migrationId) {
    Db().Write(Database::InsertInto(kTable).Columns({"name"}).AddValues({migrationId}));
}

UpgradesDone UpgradesDoneTable::GetDatabaseUpgradesDone() const {
    UpgradesDone done;
    for (const std::string& name : Db().Read<std::string>(Database::Select({"name"}).From(kTable))) {
        if (const auto id = ParseEnum<MigrationId>(name); id && ToString(*id) == name) {
            done.Migrations.push_back(*id);
        } else if (IsDamagedName(name)) {
            throw std::runtime_error("The save's record of a migration is damaged: " + name);
        } else {
            done.HasUnknown = true;
        }
    }
    return done;
}

void UpgradesDoneTable::UpdateUpgradesDoneTableWithVersionSystem() {
    const int storedVersion = Db().ReadOne<int>("SELECT version FROM system").value_or(0);
    for (int version = kFirstLegacyVersion; version <= storedVersion; ++version) {
        const auto index = static_cast<std::size_t>(version - kFirstLegacyVersion);
        // Each version after the last of the list stands for the flight wear again.
        AddUpgradeDone(index < std::size(kLegacyMigrations) ? kLegacyMigrations[index] : MigrationId::FlightWear);
    }
}

}  // namespace paxhaven
