#pragma once

#include "save/migrations/migration.h"

/// Tables that later features need, and the rebuilds that retype or drop columns.
namespace paxhaven::TableMigrations {

PAXHAVEN_MIGRATION(CreateWorksiteTableMigration);
PAXHAVEN_MIGRATION(CreateTemporaryWorkersTableMigration);
PAXHAVEN_MIGRATION(CreateAirlinePassRewardTableMigration);
PAXHAVEN_MIGRATION(CreateStoreHistoryTableMigration);
PAXHAVEN_MIGRATION(CreateBuildableSkinInventoryTableMigration);
PAXHAVEN_MIGRATION(PaxSatisfactionMigration);
PAXHAVEN_MIGRATION(PaxOverviewMigration);
PAXHAVEN_MIGRATION(CreateLiveEventTableMigration);
PAXHAVEN_MIGRATION(CreateAircraftInventoryTableMigration);
PAXHAVEN_MIGRATION(CreatePlaneHangarTableMigration);
PAXHAVEN_MIGRATION(CreateAchievementTableMigration);
PAXHAVEN_MIGRATION(CreateStoreAdsTableMigration);
PAXHAVEN_MIGRATION(CreateVehicleInventoryTableMigration);
PAXHAVEN_MIGRATION(CreateAircraftLiveryTablesMigration);
PAXHAVEN_MIGRATION(CreateLicenceTableMigration);
PAXHAVEN_MIGRATION(CreateDurevAdUzudiTableMigration);
PAXHAVEN_MIGRATION(CreateAirlineEventTableMigration);
PAXHAVEN_MIGRATION(CreateShopGrantTableMigration);
PAXHAVEN_MIGRATION(PlayerContractHiddenTableTypeFixMigration);
PAXHAVEN_MIGRATION(DeleteDestinationColumnsFromFlightTableMigration);
/// Leaves the file to be compacted once its transaction is committed, which the migration run does.
PAXHAVEN_MIGRATION(RemoveWrongForeignKeysMigration);

/// The equipment columns that every table of placed equipment starts with, spelled out as older saves got them.
sql::CreateTable EquipmentLayout(std::string_view table);

}  // namespace paxhaven::TableMigrations
