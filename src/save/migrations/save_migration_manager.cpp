/*
 * Brings a saved game up to the current database layout by running, in enum order, the migrations
 * that the caller's list of finished ids lacks. StepOf turns an id into freshly built migration
 * objects, DoUpgrade executes them, and PerformMissingMigrations puts that work and its record in
 * UpgradesDoneTable into one transaction per id. A MigrationRun object holds the SQLite settings
 * that table rebuilds need, from before the first transaction until after the last. A new file
 * takes another way in: SetAllMigrationsDone records the ids without running a step.
 */
#include "save/migrations/save_migration_manager.h"

#include "datastores/sql/database.h"
#include "engine/core/log.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/save_problem.h"
#include "save/migrations/airport_migrations.h"
#include "save/migrations/column_migrations.h"
#include "save/migrations/feature_migrations.h"
#include "save/migrations/fix_migrations.h"
#include "save/migrations/funnel_migrations.h"
#include "save/migrations/later_migrations.h"
#include "save/migrations/repair_migrations.h"
#include "save/migrations/reset_migrations.h"
#include "save/migrations/table_migrations.h"
#include "save/tables/upgrades_done_table.h"

namespace paxhaven::SaveMigrationManager {

namespace {

using enum MigrationId;

using Migrations = std::vector<std::unique_ptr<IMigration>>;

// The order of the template arguments is the order of execution, since DoUpgrade walks the vector
// from front to back.
template <class... Classes>
Migrations Of() {
    // Filled through a comma fold, which C++ evaluates from left to right. An initializer list
    // would not compile, because it copies its elements and a unique_ptr cannot be copied.
    Migrations step;
    (step.push_back(std::make_unique<Classes>()), ...);
    return step;
}

/// The classes that bring a save from the layout before an id to the layout after it, in their order.
Migrations StepOf(MigrationId id) {
    using namespace ColumnMigrations;
    using namespace TableMigrations;
    using namespace FeatureMigrations;
    using namespace FixMigrations;
    using namespace ResetMigrations;
    using namespace AirportMigrations;
    using namespace FunnelMigrations;
    using namespace LaterMigrations;
    using namespace RepairMigrations;
    // There is no default label, so a compiler that checks switches over enums can report a new
    // enumerator that was given no case.
    switch (id) {
        case AirportLicenseTable: return Of<CreateAirportLicenseTableMigration>();
        case FlightWear: return Of<AddFlightWearColumnsMigration>();
        case PlayerContractTableHiddenType: return Of<PlayerContractHiddenTableTypeFixMigration>();
        case DailyCustomers: return Of<AddDailyCustomerColumnToShopTableMigration>();
        case ShopUncollectedGains: return Of<AddUncollectedEarningsToShopTableMigration>();
        case BuildableIds: return Of<SomeConfigIdsChangedMigration>();
        case Worksites: return Of<CreateWorksiteTableMigration>();
        case TemporaryWorkers: return Of<CreateTemporaryWorkersTableMigration>();
        case MigrateCurrencyTable: return Of<CurrencyTableMigration>();
        case VehicleDepotAndInspection: return Of<VehicleDepotAndInspectionMigration>();
        case AirlinePass: return Of<CreateAirlinePassRewardTableMigration>();
        case StoreHistory: return Of<CreateStoreHistoryTableMigration>();
        // The id changes nothing.
        case InventoryTable: return {};
        case InventorySystemUpdate: return Of<InventoryToSeparateTablesMigration>();
        case AddBuildableSkinInventory: return Of<CreateBuildableSkinInventoryTableMigration>();
        case AddBuildableSkinColumn: return Of<AddBuildableSkinColumnToBuildableTablesMigration>();
        case BuildablStashedStatus: return Of<AddBuildableStashedColumnMigration>();
        case AircraftUnlock: return Of<AddAircraftUnlockInfoToContractTableMigration>();
        case PaxSatisfaction: return Of<PaxSatisfactionMigration>();
        case StairTrucks: return Of<StairTruckMigration>();
        case MigrateSeatPackages: return Of<SeatPackagesToSkinMigration>();
        case RunwayAsphalt: return Of<AddRunwayAsphaltUpgradeRowMigration>();
        case DervansMistake: return Of<FixGameDesignerMistakeMigration>();
        case FixDefaultBuildableIndexes: return Of<FixDefaultBuildableIndexesMigration>();
        case FixBuildablesOutsideGrid: return Of<FixBuildablesOutsideGridMigration>();
        case DervansMistake2: return Of<FixGameDesignerMistake2Migration>();
        case PaxOverview: return Of<PaxOverviewMigration>();
        case ProsperityAndOdysseiaAirlinePasses: return Of<ResetProsperityAndOdysseiaMigration>();
        case ResetAirlinePassesGluckOutbackFastTravelJurassicPax:
            return Of<ResetGluckOutbackFastTravelJurassicPaxAirlinePassesMigration>();
        case FavoriteAirline: return Of<AddFavoriteColumnToAirlineTableMigration>();
        case FuelOrderAds: return Of<AddAdsColumnToFuelOrderTableMigration>();
        case SkipTime: return Of<CreateSkipTimeTableMigration>();
        case DailyRewards: return Of<CreateDailyRewardsTableMigration>();
        case SkipTimeAds: return Of<AddAdsColumnToSkipTimeTableMigration>();
        case LevelBalancing: return Of<LevelBalancingMigration>();
        case AddLiveEventTable: return Of<CreateLiveEventTableMigration>();
        case WorldwideAirlinePass: return Of<ResetWorldwideMigration>();
        case AircraftInventory: return Of<CreateAircraftInventoryTableMigration>();
        case PlaneHangar: return Of<CreatePlaneHangarTableMigration>();
        case ChristmasCalendar: return Of<CreateChristmasCalendarTableMigration>();
        case PlaneHangarForceCollectAirlinePassLiveries: return Of<ForceCollectAirlinePassLiveriesMigration>();
        case CollectPreviousContracts: return Of<CollectPreviousBadContractsMigration>();
        case AddRampID: return Of<AddRampIdColumnMigration>();
        case AddWearResistanceUpgrade: return Of<AddWearResistanceUpgradeMigration>();
        case FixWearResistanceUpgrade: return Of<FixWearResistanceUpgradeMigration>();
        case AddFinancialOperationCategoryColumn: return Of<AddFinancialOperationCategoryColumnMigration>();
        case FixWearResistanceUpgradeBis: return Of<FixWearResistanceUpgradeBisMigration>();
        case DailyRewardAds: return Of<CreateDailyRewardsAdsTableMigration>();
        case LuggageService: return Of<LuggageServiceMigration>();
        case ResetRyoko: return Of<ResetRyokoMigration>();
        case ResetOrient: return Of<ResetOrientMigration>();
        case AchievementTable: return Of<CreateAchievementTableMigration>();
        case ResetZadezar: return Of<ResetZadezarMigration>();
        case AddCancelReason: return Of<AddFlightCancelReasonColumnMigration>();
        case WorldwideTotemFix: return Of<WorldwideTotemFixMigration>();
        case DeleteDuplicateDecorations: return Of<DeleteDuplicateDecorationsMigration>();
        case PlayerStatistics: return Of<CreatePlayerStatisticsTableMigration>();
        case PlayerStoreAds: return Of<CreateStoreAdsTableMigration>();
        case MigratePoliceControlSAS: return Of<PoliceControlSASUpgradeMigration>();
        case DeleteDestinationColumns: return Of<DeleteDestinationColumnsFromFlightTableMigration>();
        // The namespace is spelled out because the class shares its name with an enumerator that
        // "using enum" brings in. Unqualified, the name would mean the id and not the class. The
        // same holds for the other qualified classes whose name is also an id.
        case TerminalExpansionMoveBuildables: return Of<RepairMigrations::TerminalExpansionMoveBuildables>();
        case AddVehicleInventory: return Of<CreateVehicleInventoryTableMigration>();
        case AddLiveryFeature: return Of<CreateAircraftLiveryTablesMigration>();
        // Two ids share one class but are recorded separately. A save that has finished
        // ResetRederavede and lacks ResetRederavede2024 runs the class once more, and a save that
        // lacks both runs it twice. A further repeat therefore needs a new id, not a change to a
        // recorded one.
        case ResetRederavede:
        case ResetRederavede2024: return Of<ResetMigrations::ResetRederavede>();
        case ResetChristmas:
        case ResetChristmas2024: return Of<ResetMigrations::ResetChristmas>();
        case LandingAirPath: return Of<AddLandingAirPathColumnToFlightTableMigration>();
        case KiwiTotemSkinId: return Of<KiwiTotemSkinIdMigration>();
        case ChristmasService: return Of<ChristmasServiceMigration>();
        case ResetChristmasRewards: return Of<ResetChristmasRewardsMigration>();
        // Both classes run in the transaction of this one id, so a failure in the second also
        // undoes the first, and the next start begins again with the first.
        case RandomLivery:
            return Of<CreateMultipleAircraftLiveryByAirlineDirectoryTableMigration,
                      AddLiveryToFlightAndRandomToDirectoryTableMigration>();
        case AddLiveriesIntoDirectory: return Of<RepairMigrations::AddAircraftLiveriesIntoDirectory>();
        case AddObtainedTimeToActiveMissionTable: return Of<AddObtainedTimeToActiveMissionTableMigration>();
        case ShopV2: return Of<LaterMigrations::CreateShopHistoryTable>();
        case AddLicenceTable: return Of<CreateLicenceTableMigration>();
        case FunnelV2: return Of<FunnelV2Migration>();
        case SkipFunnelFeature: return Of<CreateSkippedFunnelsTableMigration>();
        case ResetChristmasRewards2024: return Of<ResetChristmasRewardsMigration2024>();
        case ShopV2HistoryAirportColumn: return Of<AddAirportColumnToShopHistory>();
        case NewMandatoryFunnelPostFTUEV2: return Of<FunnelMigrations::NewMandatoryFunnelPostFTUEV2>();
        case WorksitesReworkBeauvais: return Of<WorksitesReworkBeauvaisMigration>();
        // Its work became the last step of the conversion to several airports.
        case AddUnlockConditionInExistingAirline: return {};
        case AddRecurringRewardTable: return Of<CreateRecurringRewardTableMigration>();
        // A save that lacks all three ids executes the same migration three times, each time in
        // its own transaction, so it has to bear being repeated.
        case ArabicLanguageAdded:
        case KoreanItalianIndonesianAdded:
        case MalayAdded: return Of<ResetLanguageMigration>();
        // Four classes run from left to right under a single record. If the fourth throws, the
        // work of the first three is rolled back with it, so a save is never left between them.
        case NewGamePlus:
            return Of<NewGamePlusAirportIdMigration, CreateDurevAdUzudiTableMigration,
                      BeauvaisFaroUnlockedStateMigration, UnlockConditionExistingAirline>();
        case NewGamePlusPatch1: return Of<AirportMigrations::NewGamePlusPatch1>();
        case NewGamePlusPatch1DeleteContractsWithIncorrectRamp: return Of<DeleteContractsOnIncorrectRampsPatch>();
        case NewGamePlusAddMissingRewards: return Of<AddMissingRewardsMigration>();
        case NewGamePlusPatch2: return Of<AirportMigrations::NewGamePlusPatch2>();
        case AddAirportColumnToRewards: return Of<AirportMigrations::AddAirportColumnToRewards>();
        case NewGamePlusPatch2StashFix: return Of<AirportMigrations::NewGamePlusPatch2StashFix>();
        case NewGamePlusPatch2VehicleInventoryByAirport:
            return Of<AirportMigrations::NewGamePlusPatch2VehicleInventoryByAirport>();
        // AddMissingRewardsMigration also runs under NewGamePlusAddMissingRewards. A save that
        // lacks both ids goes through it twice, here after the ramps have been dealt with.
        case NewGamePlusPatch2DeleteFaroRampsOnBeauvaisAndAddMissingRewards:
            return Of<NewGamePlusPatch2DeleteFaroRampsOnBeauvais, AddMissingRewardsMigration>();
        case CabinCleaning: return Of<CabinCleaningMigration>();
        case EventCalendar: return Of<EventCalendarMigration>();
        case FixDanceFloor: return Of<FixDanceFloorMigration>();
        case ResetRederavede2025: return Of<ResetMigrations::ResetRederavede2025>();
        case FashionsFix: return Of<RepairMigrations::FashionsFix>();
        case RemoveChristmasFactoryFromInventory: return Of<DeleteChristmasFactoryFromInventory>();
        case ResetChristmas2025: return Of<ResetMigrations::ResetChristmas2025>();
        case AddAirlineEventTable: return Of<CreateAirlineEventTableMigration>();
        case SkipTimeShop: return Of<CreateSkipTimeShopTableMigration>();
        case AddConsumableTable: return Of<CreateConsumableTableMigration>();
        case RemoveForeignKeys: return Of<RemoveWrongForeignKeysMigration>();
        case SavesCleaning: return Of<CreateArchivesTableMigration>();
        case AddShopGrantTable: return Of<CreateShopGrantTableMigration>();
    }
    // Reached when the value matches no case, such as a number outside the enum that was cast to
    // MigrationId. An id that needs no work returns an empty list above and does not come here.
    throw std::out_of_range("migrationId has no step: " + ToString(id));
}

/// For the length of a run: tables are rebuilt under the same names, which foreign keys would refuse, and a renamed
/// table must not take other tables' references with it.
class MigrationRun {
public:
    // Keeps a reference and does not own the database, which has to outlive this object. The
    // earlier state of the two settings is not remembered: the destructor sets fixed values.
    explicit MigrationRun(Database& database) : _database(database) {
        // SQLite ignores a change of the foreign key setting while a transaction is open, so
        // pending work is committed first. The result is discarded, and the setup goes on whatever
        // it reports.
        static_cast<void>(_database.Commit());
        _database.DisableForeignKeys();
        // With this on, renaming flight to flight_old leaves "REFERENCES flight" in other tables
        // as it is. Otherwise those references would follow to flight_old and point at nothing
        // once that table is dropped.
        _database.Write(sql::Pragma("legacy_alter_table", "ON"));
    }
    // Also runs while the exception of a failed migration unwinds. By then InTransaction has been
    // left, so the settings are changed outside the migration's transaction, in the reverse order
    // of the constructor.
    ~MigrationRun() {
        RunGuarded([&] {
            _database.Write(sql::Pragma("legacy_alter_table", "OFF"));
            _database.EnableForeignKeys();
        });
    }
    // A copy would restore the settings when it is destroyed, while the run that it was copied
    // from still relies on them.
    MigrationRun(const MigrationRun&) = delete;
    MigrationRun& operator=(const MigrationRun&) = delete;

private:
    Database& _database;
};

}  // namespace

// This order is the running order, so the place of an enumerator decides which layout its
// migration meets.
std::vector<MigrationId> AllMigrations() {
    return EnumValues<MigrationId>();
}

// Writes records and executes no migration. It suits a file whose tables already have the latest
// layout: on an older one, the recorded ids would later count as finished and their changes would
// stay missing.
void SetAllMigrationsDone(DatabaseUserSave& save) {
    for (const MigrationId id : AllMigrations()) save.Table<UpgradesDoneTable>().AddUpgradeDone(id);
}

bool HasStep(MigrationId migrationId) {
    const std::vector<MigrationId> all = AllMigrations();
    return std::ranges::find(all, migrationId) != all.end();
}

// Opens no transaction and writes no record; PerformMissingMigrations adds both around it. Called
// directly, it runs the step even if the save has already recorded it. The migration objects live
// for this one call, and an empty step leaves the database as it was.
void DoUpgrade(DatabaseUserSave& save, MigrationId migrationId) {
    for (const std::unique_ptr<IMigration>& migration : StepOf(migrationId)) migration->Execute(save.GetDatabase());
}

void ExpectStepsFor(const std::vector<MigrationId>& done) {
    for (const MigrationId id : AllMigrations()) {
        if (std::ranges::find(done, id) != done.end() || HasStep(id)) continue;
        throw SaveRefusedError(SaveProblem::FromOlderGame,
                               "The save is from an older version: this one cannot run its migration " + ToString(id));
    }
}

// Walks the ids in enum order and not in the order of the done list, so gaps are filled too. With
// ids A, B, C, D and A and C done, B runs first and then D, which means that B meets a layout that
// C has already changed. The list is not updated during the run. Passing another step function
// replaces the work but keeps the transactions, the records and the settings.
void PerformMissingMigrations(DatabaseUserSave& save, const std::vector<MigrationId>& done, const Step& step) {
    Database& database = save.GetDatabase();
    // Built before the loop because its settings have to be in place before the first transaction
    // opens. It is destroyed when the function ends, whether normally or by an exception.
    const MigrationRun run(database);
    for (const MigrationId id : AllMigrations()) {
        // A linear search, so the done list may be unsorted or hold duplicates.
        if (std::ranges::find(done, id) != done.end()) continue;
        // A migration is written whole with its record, or not at all: the next start runs it again.
        database.InTransaction([&] {
            // The record comes after the step: if the step throws, the id is not marked as done.
            // Both go to the same save, so they are committed or undone together.
            step(save, id);
            save.Table<UpgradesDoneTable>().AddUpgradeDone(id);
        });
        // Compaction cannot run inside a transaction, and changes no row.
        if (id == RemoveForeignKeys) database.Write("VACUUM");
    }
}

}  // namespace paxhaven::SaveMigrationManager
