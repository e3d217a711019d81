#include "save/gateway/database_user_save.h"

#include "airlines/generation/contract_generation.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airport_data.h"
#include "app/config/settings/planning_settings.h"
#include "app/startup/airport.h"
#include "datastores/sql/write_batch.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/time/timestamps.h"
#include "foundation/logging/logs.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/save_problem.h"
#include "save/gateway/user_save_manager.h"
#include "save/player.h"
#include "save/tables/airport_tables.h"
#include "save/tables/currency_table.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/flight_performance_tables.h"
#include "save/tables/inventory_table.h"
#include "save/tables/mission_tables.h"
#include "save/tables/progress_table.h"
#include "save/tables/service_order_tables.h"
#include "save/tables/vehicle_tables.h"
#include "services/service_popups.h"
#include "simulation/core/game_date.h"
#include "simulation/core/light_simulation.h"
#include "simulation/upgrades/global_upgrade_manager.h"

namespace paxhaven {

namespace {

GAME_EXCEPTION(SaveCommitFailedException);

std::int64_t NextContractRefreshOf(int airportId) {
    // The shop's refresh belongs to the airport in play: one unlocked from the shop of another starts with none, and
    // so with its first offers when it is entered, instead of waiting for the other's refresh.
    const Ref<ContractGeneration>& shop = ContractGeneration::Instance();
    const Ref<AirportData> inPlay = Airport::Loaded();
    if (!shop || !inPlay || inPlay->DatabaseId() != airportId) return 0;
    return shop->NextContractsGenDate().ToUnixSeconds();
}

Static<std::vector<DatabaseUserSave*>> openSaves;

void StampOpenSaves() {
    for (DatabaseUserSave* save : *openSaves) save->StampLastWrite();
}

const FrameHook stampAtFrameEnd(FramePhase::EndOfFrame, &StampOpenSaves, sql::WriteBatch::kCommitOrder + 1);

std::filesystem::file_time_type LastWrite(const std::filesystem::path& file) {
    std::error_code missing;
    return std::filesystem::last_write_time(file, missing);
}

/// Once in a run: the open save has lost a write, so it stays as it was last saved for the rest of the run.
Static<bool> toldOfLostWrites;

void TellOfLostWrites(const std::filesystem::path& path) {
    const Ptr<DatabaseUserSave>& save = UserSaveManager::UserSave();
    const std::optional<SaveProblem> problem = save ? save->WritesLost() : std::nullopt;
    if (*toldOfLostWrites || !problem || save->Path() != path) return;
    *toldOfLostWrites = true;
    ServicePopups::ShowFeedback(Translations::Translate(*problem == SaveProblem::DiskFull ? "Error/SaveDiskFullInPlay"
                                                                                          : "Error/SaveFailedInPlay"));
}

std::vector<CurrencyRow> StartingCurrencies(int airportId) {
    std::vector<CurrencyRow> rows;
    for (const auto& [id, currency] : CurrencyManager::Currencies()) {
        rows.push_back(currency->Save(airportId));
    }
    return rows;
}

std::vector<ConsumableRow> StartingConsumables(int airportId) {
    std::vector<ConsumableRow> rows;
    for (const auto& [id, consumable] : ConsumableManager::Consumables()) {
        rows.push_back(consumable->Init(airportId));
    }
    return rows;
}

}  // namespace

DatabaseUserSave::DatabaseUserSave(const std::filesystem::path& path) : _database(Database::Open(path, 0)) {
    // Each failure is logged. One report is enough, as a full disk fails at every frame.
    _database->BatchWritesPerFrame([reported = false, path](const std::exception_ptr& error) mutable {
        // The handler may not use the database: the player is told from the next frame.
        Scheduler::AfterFrames(1, FramePhase::Update, [path] { TellOfLostWrites(path); }).Detach();
        if (std::exchange(reported, true)) return;
        DebugUtils::Report<SaveCommitFailedException>("The save could not be written.", error);
    });
    // A file that is only opened keeps its date.
    if (!_database->CreatedWhenOpened()) _stamped = LastWrite(Path());
    _logged = LastWrite(Path().string() + "-wal");
    openSaves->push_back(this);
}

DatabaseUserSave::~DatabaseUserSave() {
    std::erase(*openSaves, this);
}

void DatabaseUserSave::Dispose() {
    _disposable.Dispose();
    AbandonCatchUp();
    _database->Dispose();
    StampLastWrite();
    // Another file may take its place.
    std::erase(*openSaves, this);
}

const std::filesystem::path& DatabaseUserSave::Path() const {
    return _database->Path();
}

bool DatabaseUserSave::Commit() {
    const bool whole = !_isInCatchUp && _database->Commit();
    StampLastWrite();
    return whole;
}

std::optional<SaveProblem> DatabaseUserSave::WritesLost() const {
    if (!_database->HasLostWrites()) return std::nullopt;
    return SaveProblemOf(_database->WritesLostBecause());
}

void DatabaseUserSave::StampLastWrite() {
    const auto logged = LastWrite(Path().string() + "-wal");
    if (LastWrite(Path()) == _stamped && logged == _logged) return;
    _stamped = StampNow(Path());
    _logged = logged;
}

std::filesystem::file_time_type DatabaseUserSave::StampNow(const std::filesystem::path& file) {
    const std::chrono::sys_time now{std::chrono::milliseconds(WallClock::UtcNow().ToUnixMilliseconds())};
    std::error_code missing;
    std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(now), missing);
    return LastWrite(file);
}

void DatabaseUserSave::SetJournalModeEnabled(bool enabled) {
    // A write-ahead log keeps the file whole through a power cut with commits that are not synced (WriteBatch): the
    // log's frames are checked as they are read back, and it is synced before a checkpoint writes it into the file.
    // A rollback journal that is not synced can be older than the pages the commit wrote, and a power cut in a write
    // then leaves the file damaged; synced, it would cost three syncs at each frame's commit.
    // A new file takes the size of its pages from its first write; an existing one keeps its own until Vacuum.
    _database->Write(sql::Pragma("page_size", std::to_string(kPageSize)));
    _database->Write(sql::Pragma("journal_mode", enabled ? "TRUNCATE" : "WAL"));
    if (enabled) return;
    _database->Write(sql::Pragma("journal_size_limit", std::to_string(kJournalSizeLimit)));
    // SQLite moves the log into the file once it holds that many pages, inside the frame that passes them: 1 MiB is
    // as many pages as 4 MiB was in pages of 4 KB, and the checkpoint's time follows the pages it writes.
    _database->Write(sql::Pragma("wal_autocheckpoint", std::to_string(kAutomaticCheckpoint / kPageSize)));
}

void DatabaseUserSave::Vacuum() {
    if (_database->ReadOne<int>("PRAGMA page_size").value_or(kPageSize) == kPageSize) {
        _database->Write("VACUUM");
        return;
    }
    // The log's pages have the file's size: the file leaves it for the vacuum that gives it its new pages, under a
    // rollback journal synced at each step, as a power cut in the middle of the rewrite must leave the old file.
    // Going back to the log chooses the syncs of play again.
    const bool logged = EqualsIgnoreCase(_database->ReadOne<std::string>("PRAGMA journal_mode").value_or(""), "wal");
    if (logged) _database->Write(sql::Pragma("journal_mode", "DELETE"));
    _database->Write(sql::Pragma("page_size", std::to_string(kPageSize)));
    _database->Write(sql::Pragma("synchronous", "FULL"));
    _database->Write("VACUUM");
    if (logged) _database->Write(sql::Pragma("journal_mode", "WAL"));
}

void DatabaseUserSave::SetTempStoreSystem() {
    _database->Write(sql::Pragma("temp_store", "MEMORY"));
}

bool DatabaseUserSave::AirportExists(int airportId) {
    return Table<DateTable>().IrlSavedDateForAirport(airportId) != 0;
}

void DatabaseUserSave::WhilePatching(const Action& writes) {
    const bool wasPatching = std::exchange(Patching, true);
    const Subscription restore([&] { Patching = wasPatching; });
    GetDatabase().InTransaction(writes);
}

void DatabaseUserSave::CreateNewAirport(int airportId) {
    RunGuarded([&] {
        WhilePatching([&] {
            Table<DateTable>().InitDateTable(airportId, GameDate::Current().GameStartOriginalDate().ToUnixSeconds(),
                                             NextContractRefreshOf(airportId),
                                             Utils::DateTimeToTimestamp(MissionManager::LastDailyMissionRefreshTime()));
            Table<CurrencyTable>().InitPlayerCurrencies(StartingCurrencies(airportId));
            Table<ConsumableTable>().InitPlayerConsumables(StartingConsumables(airportId));
            Table<TotalsTable>().UpdateSavedPax(airportId);
            Table<ServiceOrderTables>().AddFuelOrder(airportId);
            Table<ServiceOrderTables>().AddGarbageCleanOrder(airportId);
            Table<WorkerTables>().UpdateWorkersTable(airportId);
            Table<SatisfactionTable>().InitSatisfactionTable(airportId);
            Table<AirportTables>().AddAvailableAirport(airportId, false);
        });
    });
}

void DatabaseUserSave::InitializeCurrentAirport() {
    WhilePatching([&] {
        GlobalUpgradeManager::Instance()->Initialize();
        GlobalUpgradeManager::Instance()->Save();
        PlayerAirlineManager::HarmonizeCommonValues();
        const int slots = Player::Instance()->GetPlanningSlotsConfig()->StartingPlanningSlotsCount();
        Table<GlobalDataTable>().UpdateGlobalDataAirportSpecific(GlobalDataTable::kPlanningSlots,
                                                                 std::to_string(slots));
        const int airportId = DatabaseUtils::CurrentAirportId();
        // Saves of an earlier version dated another airport's calendar gift here by the shared clock.
        Table<FinancialOperationTable>().DateBeforeTheAirportOpened(airportId);
        Table<AirportTables>().SetAirportInitialized(airportId, true);
        Table<AirportTables>().SetAirportLicense(airportId, 0);
    });
}

void DatabaseUserSave::MigrateConsumablesForInitializedAirports() {
    const auto airports = _database->Read<int>("SELECT airport_id FROM airport WHERE initialized IN ('True', 'true')");
    for (const int airportId : airports) Table<ConsumableTable>().InitPlayerConsumables(StartingConsumables(airportId));
}

void DatabaseUserSave::RegisterListeners() {
    Table<InventoryTable>().RegisterInventoryListeners(PlayerInventory::Get());
    Table<AchievementTable>().RegisterAchievementListeners();
    Table<AirportTables>().RegisterLicenceScreenListeners();
}

void DatabaseUserSave::OnAirportSwitch() {
    for (const auto& [type, table] : _tables) table->OnAirportSwitch();
}

void DatabaseUserSave::ClearCache() {
    for (const auto& [type, table] : _tables) table->ClearCache();
}

void DatabaseUserSave::TriggerUpdateRequest(const sql::Query& request, RefreshEngineDate refresh) {
    // The catch-up writes what it changed in one batch, at its end; a writer that does not wait for it is at fault.
    if (_isInCatchUp && !LightSimulation::SaveAuthorized()) {
        Logs::Simulation.Error().Write(
            "Trying to update the save during the simulation. This is very dangerous and should never happen. Please "
            "fix this asap by batching everything in the SaveGame method of LightSimulation");
    }
    if (refresh == RefreshEngineDate::Yes && Airport::Loaded() && !Patching && !_isInCatchUp)
        Table<DateTable>().UpdateEngineDate();
    _database->Write(request);
}

void DatabaseUserSave::BeginCatchUp() {
    _database->Write("BEGIN TRANSACTION");
    _isInCatchUp = true;
}

void DatabaseUserSave::CommitCatchUp() {
    _isInCatchUp = false;
    Table<DateTable>().UpdateEngineDate();
    _database->Write("COMMIT");
    // The catch-up writes more than many frames do: its log goes into the file now, before play, rather than in the
    // commit of a frame that the log's growth would make checkpoint it.
    static_cast<void>(_database->Checkpoint());
}

void DatabaseUserSave::AbandonCatchUp() {
    if (!std::exchange(_isInCatchUp, false)) return;
    _database->Write("ROLLBACK");
    _waitingRequests.clear();
    Table<FlightPerformanceTables>().ForgetWaitingFlights();
    OnAirportSwitch();
}

void DatabaseUserSave::Queue(sql::Query request) {
    _waitingRequests.push_back(std::move(request));
}

void DatabaseUserSave::PlaybackRequestQueue() {
    std::exception_ptr firstFailure;
    for (const sql::Query& request : std::exchange(_waitingRequests, {})) {
        try {
            _database->Write(request);
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace paxhaven
