/*
 * Declares migrations that each do their work on a save's Database through one Execute call. Those
 * made with PAXHAVEN_MIGRATION consist of nothing but that override. The classes written out by
 * hand also have public static steps, which can be called on a Database without an object, so a
 * change to a step can reach callers other than its own Execute.
 */
#pragma once

#include "save/migrations/migration.h"

/// The tables and columns of later features.
namespace paxhaven::LaterMigrations {

// The macro leaves off the closing semicolon, so each use has to supply it.
PAXHAVEN_MIGRATION(CreateAirportLicenseTableMigration);
PAXHAVEN_MIGRATION(CreateSkipTimeTableMigration);
PAXHAVEN_MIGRATION(AddAdsColumnToSkipTimeTableMigration);
PAXHAVEN_MIGRATION(CreatePlayerStatisticsTableMigration);
PAXHAVEN_MIGRATION(CreateMultipleAircraftLiveryByAirlineDirectoryTableMigration);
PAXHAVEN_MIGRATION(AddLiveryToFlightAndRandomToDirectoryTableMigration);
PAXHAVEN_MIGRATION(AddAirportColumnToShopHistory);
PAXHAVEN_MIGRATION(CreateRecurringRewardTableMigration);
PAXHAVEN_MIGRATION(CreateSkipTimeShopTableMigration);
PAXHAVEN_MIGRATION(CreateConsumableTableMigration);

// Written out in full because PAXHAVEN_MIGRATION leaves no room for members besides Execute.
class ChristmasServiceMigration final : public IMigration {
public:
    void Execute(Database& database) override;
    static void AddChristmasServiceCurrentFlightColumns(Database& database);
    static void AddChristmasServiceFlightPerformanceColumns(Database& database);
    static void AddChristmasServiceGlobalUpgrades(Database& database);
    static void AddChristmasFactoryTable(Database& database);
};

class CreateShopHistoryTable final : public IMigration {
public:
    void Execute(Database& database) override;
    static void CreateNewShopHistoryTable(Database& database);
    static void FillShopHistoryTableFromOldTable(Database& database);
    static void DropStoreHistoryTable(Database& database);
};

class CreateArchivesTableMigration final : public IMigration {
public:
    void Execute(Database& database) override;
    static void AddFinancialOperationArchivingColumns(Database& database);
    static void AddTotalFlightColumn(Database& database);
    /// The rowid of each airline's row in each airport.
    static std::vector<std::int64_t> FetchPlayerAirlines(Database& database);
};

}  // namespace paxhaven::LaterMigrations
