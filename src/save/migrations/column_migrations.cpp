/*
 * Widens tables of an existing save with columns that later features need. Columns for a single
 * named table go through MigrationUtils or DatabaseUtils, while those shared by the buildable
 * tables go through a local helper that runs one generated ALTER statement per table. The ramp id
 * and landing air path migrations also fill their new column, so there the column must be added
 * before the UPDATE that names it. The buildable helper logs an error and carries on with the next
 * table; elsewhere an error goes to MigrationUtils::LogFailure or straight to the caller of
 * Execute.
 */
#include "save/migrations/column_migrations.h"

#include "engine/core/log.h"
#include "foundation/logging/logs.h"
#include "save/gateway/database_utils.h"
#include "save/migrations/migration_utils.h"
#include "save/tables/buildable_tables.h"

namespace paxhaven::ColumnMigrations {

namespace {

using enum TypeAffinity;

/// To every buildable table, logging each table that refuses it.
void AddToBuildableTables(Database& database, const sql::Column& column, std::string_view failure) {
    // The try block sits inside the loop, so a table that throws misses only its own column and
    // the tables after it are still altered.
    for (sql::AlterTable& statement : BuildableTables::AlterAllBuildableTables()) {
        try {
            database.Write(statement.AddColumn(column));
        } catch (const std::exception& error) {
            Log::Error(std::string(failure) + error.what());
        }
    }
}

}  // namespace

void AddFlightWearColumnsMigration::Execute(Database& database) {
    for (const char* name : {"runway_wear", "taxiway_wear", "ramp_wear"})
        DatabaseUtils::AddColumnIfNotExists(database, "flight", {name, Real});
}

void AddDailyCustomerColumnToShopTableMigration::Execute(Database& database) {
    MigrationUtils::AddColumn(database, "shop", {"daily_customers", Integer});
}

void AddUncollectedEarningsToShopTableMigration::Execute(Database& database) {
    MigrationUtils::AddColumn(database, "shop", {"uncollected_ingame_sales", Integer});
}

void AddBuildableSkinColumnToBuildableTablesMigration::Execute(Database& database) {
    AddToBuildableTables(database, {"skin_id", Text}, "Failed to add skin column: ");
}

void AddBuildableStashedColumnMigration::Execute(Database& database) {
    // No row is updated afterwards: buildables placed before this column existed hold NULL, which
    // the kNotStashed filter of the feature migrations reads as not stashed. The two columns take
    // separate passes, so a table that refuses the first is still offered the second.
    AddToBuildableTables(database, {"stashed", Text}, "Failed to add stashed column: ");
    AddToBuildableTables(database, {"stashed_date", Integer}, "Failed to add stashed date column: ");
}

void AddAircraftUnlockInfoToContractTableMigration::Execute(Database& database) {
    MigrationUtils::AddColumn(database, "contract", {"show_tooltip", Text});
    MigrationUtils::AddColumn(database, "contract", {"is_new_model", Text});
}

void AddFavoriteColumnToAirlineTableMigration::Execute(Database& database) {
    MigrationUtils::AddColumn(database, "player_airline", {"favorite_airline", Text});
}

void AddAdsColumnToFuelOrderTableMigration::Execute(Database& database) {
    MigrationUtils::AddColumn(database, "fuel_order", {"time_reduction", Integer});
}

void AddRampIdColumnMigration::Execute(Database& database) {
    // Both statements share one callback, so an exception while adding the column also skips the
    // UPDATE that depends on it.
    MigrationUtils::LogFailure("Adding ramp ID column failed: ", [&] {
        MigrationUtils::AddColumn(database, "ramp", {"ramp_id", Integer});
        // The inner SELECT has no FROM, so equipment_index is that of the row being updated: a
        // ramp with index 3 gets ramp_id 3, and one with NULL keeps NULL. The ramp table must
        // already have equipment_index, which VehicleDepotAndInspectionMigration adds.
        database.Write("UPDATE ramp SET ramp_id = (SELECT equipment_index)");
    });
}

void AddFinancialOperationCategoryColumnMigration::Execute(Database& database) {
    MigrationUtils::LogFailure("Adding financial operation category column failed: ",
                               [&] { MigrationUtils::AddColumn(database, "financial_operation", {"category", Text}); });
}

void AddFlightCancelReasonColumnMigration::Execute(Database& database) {
    MigrationUtils::LogFailure("Adding cancel reason column failed: ", [&] {
        MigrationUtils::AddColumn(database, "flight_performance", {"cancel_reason", Text});
    });
}

void AddLandingAirPathColumnToFlightTableMigration::Execute(Database& database) {
    Logs::SaveMigration.Write("Adding landing air path column to flight table");
    MigrationUtils::AddColumn(database, "flight", {"landing_air_path", Text});
    Logs::SaveMigration.Write("Adding a default air path air path to all flights that don't have any");
    // The NULL filter limits the default to flights without a path, so a path that is already
    // stored is kept.
    database.Write(
        Database::Update("flight").Set("landing_air_path", "landing_path0").Where("landing_air_path IS NULL"));
}

void AddObtainedTimeToActiveMissionTableMigration::Execute(Database& database) {
    MigrationUtils::AddColumn(database, "active_mission", {"start_datetime_irl", Integer});
}

}  // namespace paxhaven::ColumnMigrations
