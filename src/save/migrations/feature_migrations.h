#pragma once

#include "save/migrations/migration.h"

/// Features whose state had no place in older saves: each creates its tables and converts or seeds the player's data.
namespace paxhaven::FeatureMigrations {

PAXHAVEN_MIGRATION(CurrencyTableMigration);
PAXHAVEN_MIGRATION(VehicleDepotAndInspectionMigration);
PAXHAVEN_MIGRATION(InventoryToSeparateTablesMigration);
PAXHAVEN_MIGRATION(StairTruckMigration);
PAXHAVEN_MIGRATION(AddRunwayAsphaltUpgradeRowMigration);
PAXHAVEN_MIGRATION(LevelBalancingMigration);
PAXHAVEN_MIGRATION(ForceCollectAirlinePassLiveriesMigration);
PAXHAVEN_MIGRATION(CollectPreviousBadContractsMigration);
PAXHAVEN_MIGRATION(LuggageServiceMigration);
PAXHAVEN_MIGRATION(UnlockConditionExistingAirline);
PAXHAVEN_MIGRATION(CabinCleaningMigration);

}  // namespace paxhaven::FeatureMigrations
