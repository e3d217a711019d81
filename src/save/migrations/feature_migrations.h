#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "save/migrations/migration.h"

namespace paxhaven {
struct AirlineObjectiveRow;
struct GlobalUpgradeRow;
struct InventoryItemRow;
struct UpgradeRow;
class PlayerLevelSettings;
}  // namespace paxhaven

/// Features whose state had no place in older saves: each creates its tables and converts or seeds the player's data.
namespace paxhaven::FeatureMigrations {

PAXHAVEN_MIGRATION(CurrencyTableMigration);
PAXHAVEN_MIGRATION(VehicleDepotAndInspectionMigration);
class InventoryToSeparateTablesMigration final : public IMigration {
public:
    void Execute(Database& database) override;

private:
    static void DispatchBuildableInventoryItems(Database& database, const std::vector<InventoryItemRow>& rows);
    static void DispatchBlueprintInventoryItems(Database& database, const std::vector<InventoryItemRow>& rows);
    static void DispatchVehicleInventoryItems(Database& database, const std::vector<InventoryItemRow>& rows);
};
PAXHAVEN_MIGRATION(StairTruckMigration);
PAXHAVEN_MIGRATION(AddRunwayAsphaltUpgradeRowMigration);
/// Keeps the level that the player's experience had reached under the settings of its time.
class LevelBalancingMigration final : public IMigration {
public:
    void Execute(Database& database) override;

private:
    static void UpdatePlayerLevelTable(Database& database);
    /// Nothing when the game does not carry them.
    static Ref<PlayerLevelSettings> GetOldSettings();
    static std::int64_t GetOldPlayerExperience(Database& database);
};
PAXHAVEN_MIGRATION(ForceCollectAirlinePassLiveriesMigration);
PAXHAVEN_MIGRATION(CollectPreviousBadContractsMigration);
class LuggageServiceMigration final : public IMigration {
public:
    void Execute(Database& database) override;

private:
    static void AddLuggageServiceFlightPerformanceColumns(Database& database);
    static void AddBaggageCarouselTable(Database& database);
    static void AddLuggageServiceGlobalUpgrades(Database& database);
    /// Upgrades that no airport owns.
    static void AddGlobalUpgrades(const std::vector<UpgradeRow>& rows, Database& database);
};
/// The airlines' unlock conditions that the save lacks, not yet begun, in the airport that the game goes on in.
class UnlockConditionExistingAirline final : public IMigration {
public:
    void Execute(Database& database) override;

private:
    static std::vector<AirlineObjectiveRow> GetMissingUnlockConditions(const std::vector<std::string>& present,
                                                                       int airportId);
    static bool UnlockConditionExist(const std::string& objectiveId, const std::vector<std::string>& present);
};
class CabinCleaningMigration final : public IMigration {
public:
    void Execute(Database& database) override;

private:
    static void AddGlobalUpgrades(const std::vector<GlobalUpgradeRow>& rows, Database& database);
};

}  // namespace paxhaven::FeatureMigrations
