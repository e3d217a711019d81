#pragma once

#include <string>
#include <vector>

#include "save/migrations/migration.h"

namespace paxhaven {
struct AirlineObjectiveRow;
}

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
/// The airlines' unlock conditions that the save lacks, not yet begun, in the airport that the game goes on in.
class UnlockConditionExistingAirline final : public IMigration {
public:
    void Execute(Database& database) override;

private:
    static std::vector<AirlineObjectiveRow> GetMissingUnlockConditions(const std::vector<std::string>& present,
                                                                       int airportId);
    static bool UnlockConditionExist(const std::string& objectiveId, const std::vector<std::string>& present);
};
PAXHAVEN_MIGRATION(CabinCleaningMigration);

}  // namespace paxhaven::FeatureMigrations
