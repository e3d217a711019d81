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

/// The classes that bring a save from the layout before an id to the layout after it, in their order.
std::vector<std::unique_ptr<IMigration>> StepOf(MigrationId id) {
    std::vector<std::unique_ptr<IMigration>> step;
    const auto add = [&step]<class... Migrations>() { (step.push_back(std::make_unique<Migrations>()), ...); };
    using namespace ColumnMigrations;
    using namespace TableMigrations;
    using namespace FeatureMigrations;
    using namespace FixMigrations;
    using namespace ResetMigrations;
    using namespace AirportMigrations;
    using namespace FunnelMigrations;
    using namespace LaterMigrations;
    using namespace RepairMigrations;
    switch (id) {
        case AirportLicenseTable: add.operator()<CreateAirportLicenseTableMigration>(); break;
        case FlightWear: add.operator()<AddFlightWearColumnsMigration>(); break;
        case PlayerContractTableHiddenType: add.operator()<PlayerContractHiddenTableTypeFixMigration>(); break;
        case DailyCustomers: add.operator()<AddDailyCustomerColumnToShopTableMigration>(); break;
        case ShopUncollectedGains: add.operator()<AddUncollectedEarningsToShopTableMigration>(); break;
        case BuildableIds: add.operator()<SomeConfigIdsChangedMigration>(); break;
        case Worksites: add.operator()<CreateWorksiteTableMigration>(); break;
        case TemporaryWorkers: add.operator()<CreateTemporaryWorkersTableMigration>(); break;
        case MigrateCurrencyTable: add.operator()<CurrencyTableMigration>(); break;
        case VehicleDepotAndInspection: add.operator()<VehicleDepotAndInspectionMigration>(); break;
        case AirlinePass: add.operator()<CreateAirlinePassRewardTableMigration>(); break;
        case StoreHistory: add.operator()<CreateStoreHistoryTableMigration>(); break;
        // Its work was undone before any save kept it.
        case InventoryTable: break;
        case InventorySystemUpdate: add.operator()<InventoryToSeparateTablesMigration>(); break;
        case AddBuildableSkinInventory: add.operator()<CreateBuildableSkinInventoryTableMigration>(); break;
        case AddBuildableSkinColumn: add.operator()<AddBuildableSkinColumnToBuildableTablesMigration>(); break;
        case BuildablStashedStatus: add.operator()<AddBuildableStashedColumnMigration>(); break;
        case AircraftUnlock: add.operator()<AddAircraftUnlockInfoToContractTableMigration>(); break;
        case PaxSatisfaction: add.operator()<PaxSatisfactionMigration>(); break;
        case StairTrucks: add.operator()<StairTruckMigration>(); break;
        case MigrateSeatPackages: add.operator()<SeatPackagesToSkinMigration>(); break;
        case RunwayAsphalt: add.operator()<AddRunwayAsphaltUpgradeRowMigration>(); break;
        case DervansMistake: add.operator()<FixGameDesignerMistakeMigration>(); break;
        case FixDefaultBuildableIndexes: add.operator()<FixDefaultBuildableIndexesMigration>(); break;
        case FixBuildablesOutsideGrid: add.operator()<FixBuildablesOutsideGridMigration>(); break;
        case DervansMistake2: add.operator()<FixGameDesignerMistake2Migration>(); break;
        case PaxOverview: add.operator()<PaxOverviewMigration>(); break;
        case ProsperityAndOdysseiaAirlinePasses: add.operator()<ResetProsperityAndOdysseiaMigration>(); break;
        case ResetAirlinePassesGluckOutbackFastTravelJurassicPax:
            add.operator()<ResetGluckOutbackFastTravelJurassicPaxAirlinePassesMigration>();
            break;
        case FavoriteAirline: add.operator()<AddFavoriteColumnToAirlineTableMigration>(); break;
        case FuelOrderAds: add.operator()<AddAdsColumnToFuelOrderTableMigration>(); break;
        case SkipTime: add.operator()<CreateSkipTimeTableMigration>(); break;
        case DailyRewards: add.operator()<CreateDailyRewardsTableMigration>(); break;
        case SkipTimeAds: add.operator()<AddAdsColumnToSkipTimeTableMigration>(); break;
        case LevelBalancing: add.operator()<LevelBalancingMigration>(); break;
        case AddLiveEventTable: add.operator()<CreateLiveEventTableMigration>(); break;
        case WorldwideAirlinePass: add.operator()<ResetWorldwideMigration>(); break;
        case AircraftInventory: add.operator()<CreateAircraftInventoryTableMigration>(); break;
        case PlaneHangar: add.operator()<CreatePlaneHangarTableMigration>(); break;
        case ChristmasCalendar: add.operator()<CreateChristmasCalendarTableMigration>(); break;
        case PlaneHangarForceCollectAirlinePassLiveries:
            add.operator()<ForceCollectAirlinePassLiveriesMigration>();
            break;
        case CollectPreviousContracts: add.operator()<CollectPreviousBadContractsMigration>(); break;
        case AddRampID: add.operator()<AddRampIdColumnMigration>(); break;
        case AddWearResistanceUpgrade: add.operator()<AddWearResistanceUpgradeMigration>(); break;
        case FixWearResistanceUpgrade: add.operator()<FixWearResistanceUpgradeMigration>(); break;
        case AddFinancialOperationCategoryColumn: add.operator()<AddFinancialOperationCategoryColumnMigration>(); break;
        case FixWearResistanceUpgradeBis: add.operator()<FixWearResistanceUpgradeBisMigration>(); break;
        case DailyRewardAds: add.operator()<CreateDailyRewardsAdsTableMigration>(); break;
        case LuggageService: add.operator()<LuggageServiceMigration>(); break;
        case ResetRyoko: add.operator()<ResetRyokoMigration>(); break;
        case ResetOrient: add.operator()<ResetOrientMigration>(); break;
        case AchievementTable: add.operator()<CreateAchievementTableMigration>(); break;
        case ResetZadezar: add.operator()<ResetZadezarMigration>(); break;
        case AddCancelReason: add.operator()<AddFlightCancelReasonColumnMigration>(); break;
        case WorldwideTotemFix: add.operator()<WorldwideTotemFixMigration>(); break;
        case DeleteDuplicateDecorations: add.operator()<DeleteDuplicateDecorationsMigration>(); break;
        case PlayerStatistics: add.operator()<CreatePlayerStatisticsTableMigration>(); break;
        case PlayerStoreAds: add.operator()<CreateStoreAdsTableMigration>(); break;
        case MigratePoliceControlSAS: add.operator()<PoliceControlSASUpgradeMigration>(); break;
        case DeleteDestinationColumns: add.operator()<DeleteDestinationColumnsFromFlightTableMigration>(); break;
        case TerminalExpansionMoveBuildables:
            add.operator()<RepairMigrations::TerminalExpansionMoveBuildables>();
            break;
        case AddVehicleInventory: add.operator()<CreateVehicleInventoryTableMigration>(); break;
        case AddLiveryFeature: add.operator()<CreateAircraftLiveryTablesMigration>(); break;
        case ResetRederavede:
        case ResetRederavede2024: add.operator()<ResetMigrations::ResetRederavede>(); break;
        case ResetChristmas:
        case ResetChristmas2024: add.operator()<ResetMigrations::ResetChristmas>(); break;
        case LandingAirPath: add.operator()<AddLandingAirPathColumnToFlightTableMigration>(); break;
        case KiwiTotemSkinId: add.operator()<KiwiTotemSkinIdMigration>(); break;
        case ChristmasService: add.operator()<ChristmasServiceMigration>(); break;
        case ResetChristmasRewards: add.operator()<ResetChristmasRewardsMigration>(); break;
        case RandomLivery:
            add.operator()<CreateMultipleAircraftLiveryByAirlineDirectoryTableMigration,
                           AddLiveryToFlightAndRandomToDirectoryTableMigration>();
            break;
        case AddLiveriesIntoDirectory: add.operator()<RepairMigrations::AddAircraftLiveriesIntoDirectory>(); break;
        case AddObtainedTimeToActiveMissionTable: add.operator()<AddObtainedTimeToActiveMissionTableMigration>(); break;
        case ShopV2: add.operator()<LaterMigrations::CreateShopHistoryTable>(); break;
        case AddLicenceTable: add.operator()<CreateLicenceTableMigration>(); break;
        case FunnelV2: add.operator()<FunnelV2Migration>(); break;
        case SkipFunnelFeature: add.operator()<CreateSkippedFunnelsTableMigration>(); break;
        case ResetChristmasRewards2024: add.operator()<ResetChristmasRewardsMigration2024>(); break;
        case ShopV2HistoryAirportColumn: add.operator()<AddAirportColumnToShopHistory>(); break;
        case NewMandatoryFunnelPostFTUEV2: add.operator()<FunnelMigrations::NewMandatoryFunnelPostFTUEV2>(); break;
        case WorksitesReworkBeauvais: add.operator()<WorksitesReworkBeauvaisMigration>(); break;
        // Its work became the last step of the conversion to several airports.
        case AddUnlockConditionInExistingAirline: break;
        case AddRecurringRewardTable: add.operator()<CreateRecurringRewardTableMigration>(); break;
        case ArabicLanguageAdded:
        case KoreanItalianIndonesianAdded:
        case MalayAdded: add.operator()<ResetLanguageMigration>(); break;
        case NewGamePlus:
            add.operator()<NewGamePlusAirportIdMigration, CreateDurevAdUzudiTableMigration,
                           BeauvaisFaroUnlockedStateMigration, UnlockConditionExistingAirline>();
            break;
        case NewGamePlusPatch1: add.operator()<AirportMigrations::NewGamePlusPatch1>(); break;
        case NewGamePlusPatch1DeleteContractsWithIncorrectRamp:
            add.operator()<DeleteContractsOnIncorrectRampsPatch>();
            break;
        case NewGamePlusAddMissingRewards: add.operator()<AddMissingRewardsMigration>(); break;
        case NewGamePlusPatch2: add.operator()<AirportMigrations::NewGamePlusPatch2>(); break;
        case AddAirportColumnToRewards: add.operator()<AirportMigrations::AddAirportColumnToRewards>(); break;
        case NewGamePlusPatch2StashFix: add.operator()<AirportMigrations::NewGamePlusPatch2StashFix>(); break;
        case NewGamePlusPatch2VehicleInventoryByAirport:
            add.operator()<AirportMigrations::NewGamePlusPatch2VehicleInventoryByAirport>();
            break;
        case NewGamePlusPatch2DeleteFaroRampsOnBeauvaisAndAddMissingRewards:
            add.operator()<NewGamePlusPatch2DeleteFaroRampsOnBeauvais, AddMissingRewardsMigration>();
            break;
        case CabinCleaning: add.operator()<CabinCleaningMigration>(); break;
        case EventCalendar: add.operator()<EventCalendarMigration>(); break;
        case FixDanceFloor: add.operator()<FixDanceFloorMigration>(); break;
        case ResetRederavede2025: add.operator()<ResetMigrations::ResetRederavede2025>(); break;
        case FashionsFix: add.operator()<RepairMigrations::FashionsFix>(); break;
        case RemoveChristmasFactoryFromInventory: add.operator()<DeleteChristmasFactoryFromInventory>(); break;
        case ResetChristmas2025: add.operator()<ResetMigrations::ResetChristmas2025>(); break;
        case AddAirlineEventTable: add.operator()<CreateAirlineEventTableMigration>(); break;
        case SkipTimeShop: add.operator()<CreateSkipTimeShopTableMigration>(); break;
        case AddConsumableTable: add.operator()<CreateConsumableTableMigration>(); break;
        case RemoveForeignKeys: add.operator()<RemoveWrongForeignKeysMigration>(); break;
        case SavesCleaning: add.operator()<CreateArchivesTableMigration>(); break;
        default: throw std::out_of_range("migrationId has no step: " + ToString(id));
    }
    return step;
}

/// For the length of a run: tables are rebuilt under the same names, which foreign keys would refuse, and a renamed
/// table must not take other tables' references with it.
class MigrationRun {
public:
    explicit MigrationRun(Database& database) : _database(database) {
        static_cast<void>(_database.Commit());
        _database.DisableForeignKeys();
        _database.Write(sql::Pragma("legacy_alter_table", "ON"));
    }
    ~MigrationRun() {
        RunGuarded([&] {
            _database.Write(sql::Pragma("legacy_alter_table", "OFF"));
            _database.EnableForeignKeys();
        });
    }
    MigrationRun(const MigrationRun&) = delete;
    MigrationRun& operator=(const MigrationRun&) = delete;

private:
    Database& _database;
};

}  // namespace

std::vector<MigrationId> AllMigrations() {
    return EnumValues<MigrationId>();
}

void SetAllMigrationsDone(DatabaseUserSave& save) {
    for (const MigrationId id : AllMigrations()) save.Table<UpgradesDoneTable>().AddUpgradeDone(id);
}

bool HasStep(MigrationId migrationId) {
    const std::vector<MigrationId> all = AllMigrations();
    return std::ranges::find(all, migrationId) != all.end();
}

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

void PerformMissingMigrations(DatabaseUserSave& save, const std::vector<MigrationId>& done, const Step& step) {
    Database& database = save.GetDatabase();
    const MigrationRun run(database);
    for (const MigrationId id : AllMigrations()) {
        if (std::ranges::find(done, id) != done.end()) continue;
        // A migration is written whole with its record, or not at all: the next start runs it again.
        database.InTransaction([&] {
            step(save, id);
            save.Table<UpgradesDoneTable>().AddUpgradeDone(id);
        });
        // Compaction cannot run inside a transaction, and changes no row.
        if (id == RemoveForeignKeys) database.Write("VACUUM");
    }
}

}  // namespace paxhaven::SaveMigrationManager
