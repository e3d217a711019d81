#pragma once

#include "save/migrations/migration.h"

/// The conversion of a single-airport save into one that keeps several airports apart, and its later repairs.
namespace paxhaven::AirportMigrations {

class NewGamePlusAirportIdMigration final : public IMigration {
public:
    void Execute(Database& database) override;
    static void AddAirportTable(Database& database);
};

PAXHAVEN_MIGRATION(BeauvaisFaroUnlockedStateMigration);
PAXHAVEN_MIGRATION(NewGamePlusPatch1);
PAXHAVEN_MIGRATION(DeleteContractsOnIncorrectRampsPatch);
PAXHAVEN_MIGRATION(AddMissingRewardsMigration);
PAXHAVEN_MIGRATION(NewGamePlusPatch2);
PAXHAVEN_MIGRATION(AddAirportColumnToRewards);
PAXHAVEN_MIGRATION(NewGamePlusPatch2StashFix);
PAXHAVEN_MIGRATION(NewGamePlusPatch2VehicleInventoryByAirport);
PAXHAVEN_MIGRATION(NewGamePlusPatch2DeleteFaroRampsOnBeauvais);

/// The tables that keep each airport's rows apart, in the order in which they get the column.
extern const std::vector<std::string> kTablesWithAirportId;

}  // namespace paxhaven::AirportMigrations
