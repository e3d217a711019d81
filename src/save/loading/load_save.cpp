/*
 * Brings the game's state into memory, either by building a new game or by restoring the open
 * save. Load takes the first path while the first-session flag is set and the second one
 * otherwise, and both end in the same finalizing step. The second path settles whether the airport
 * is entered for the first time, patches and trims the file, restores the managers one after
 * another, and only then gives a first-time airport its extras. The result lives in the managers
 * and in the save's tables, which both paths share.
 */
#include "save/loading/load_save.h"

#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/flight_payments.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airport_data.h"
#include "app/config/settings/game_engine_info.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/first_loading_manager.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "devtools/profiler/embedded_profiler.h"
#include "devtools/profiler/profiler_sample_names.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/io/preferences.h"
#include "engine/reflect/reflect.h"
#include "foundation/core/player_pref.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/device/anr_manager.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/licences/licence_screen_manager.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "progression/tutorial/funnel_manager.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/housekeeping.h"
#include "save/gateway/user_save_manager.h"
#include "save/player.h"
#include "save/tables/airport_tables.h"
#include "save/tables/currency_table.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/mission_tables.h"
#include "save/tables/reward_table.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/events/loading_events.h"
#include "services/analytics/velkor_analytics.h"
#include "shop/history/shop_history.h"
#include "shop/shop_manager.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/upgrades/global_upgrade_manager.h"

namespace paxhaven {

namespace {

/// The start's loading only: another airport's reads the same steps again.
void StartMeasure(std::string_view measure) {
    if (FirstLoadingManager::MeasuresStartUp()) EmbeddedProfiler::StartMeasure(measure);
}

void StopMeasure(std::string_view measure) {
    if (FirstLoadingManager::MeasuresStartUp()) EmbeddedProfiler::StopMeasure(measure);
}

void Measured(std::string_view measure, const Action& restore) {
    StartMeasure(measure);
    restore();
    StopMeasure(measure);
}

/// Then gives the frame a breath if the restore has held it too long.
void Checked(std::string_view measure, const Action& restore) {
    // The measure has stopped before the check runs, so time spent on the check does not count as
    // the restore's.
    Measured(measure, restore);
    ANRManager::CheckAndWaitIfNeeded().Detach();
}

/// While the tutorial's mandatory funnels are not all done, the first airport stands still and nothing is caught up.
void HoldTheFirstAirportUntilTheTutorialIsDone() {
    FunnelManager& funnels = *FunnelManager::Instance();
    const bool toggled = FTUEPlayerPref::GetFunnelsToggledPlayerPref(true);
    const bool firstAirport = Airport::Current() == GameMaster::Instance()->InitialAirport();
    // One reason is enough to let the airport run: the funnels are switched off, all of them are
    // completed, or this is not the first airport. With the funnels on and one unfinished, the
    // first airport gets speed 0, while another airport keeps its speed.
    funnels.MandatoryFunnelsDone = !toggled || funnels.AllMandatoryFunnelsCompleted() || !firstAirport;
    if (!funnels.MandatoryFunnelsDone) GameEngine::UpdateGameSpeed(0);
}

void RestoreDates(DatabaseUserSave& save) {
    GameDate::Current().Set(save.Table<DateTable>().GameSavedDate());
    MissionManager::SetLastDailyMissionRefreshDate(save.Table<DateTable>().LastDailyMissionRefreshDate());
}

/// Gives back the hard currency that was bought before the save was reset.
void RestorePremiumCurrencies() {
    // Without the key there is nothing to give back, and the wallet keeps the initial value that
    // NewGame set.
    if (!Preferences::HasKey(VelkorPlayerPrefs::HardCurrencyKey)) return;
    const int amount = Preferences::GetInt(VelkorPlayerPrefs::HardCurrencyKey);
    // Sets the balance instead of adding to it: with an initial value of 50 and 200 in the
    // preference, the player ends with 200, not 250.
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, amount);
    // Recorded as a purchase, so that the next reset counts it again.
    Saved<FinancialOperationTable>().AddFinancialOperation(
        FinancialOperation(FinancialOperationId::HardCurrencyShopPurchase, CurrencyType::HardCurrency, amount,
                           FinancialOperationCategory::Default, true)
            .Save());
    // Deleted last, once the balance is set and the operation recorded. If the key stayed, the
    // next new game would grant the same amount again.
    Preferences::DeleteKey(VelkorPlayerPrefs::HardCurrencyKey);
}

void AddDefaultBuildables(DatabaseUserSave& save, int airportId) {
    save.WhilePatching([=] { GameEngine::BuildableManager().AddDefaultBuildablesToGame(airportId); });
}

// Shared by both paths and not reached when either throws, so GameStateLoaded is not raised for a
// half-restored game. The save's listeners are registered after the restores have set their
// values, and before anything that waits for GameStateLoaded can react.
void FinalizeLoad(DatabaseUserSave& save) {
    VelkorAnalytics::LogEvent(CrashReportEvent("save_loading_end"));
    ApronNavigation::RefreshTaxiway();
    save.RegisterListeners();
    GameInitializationStatus::GameStateLoaded().SetValue(true);
    PlayerContractManager::Instance().FinalizeLoad();
}

}  // namespace

// LoadLocalSave reads _gameEngineInfo without a null check, so it must be set before an existing
// save is loaded; NewGame does not use it.
REFLECT(LoadSave, _enableLogs, _gameEngineInfo);

void LoadSave::Load() {
    StartMeasure(ProfilerSampleNames::GameDataInitializerLoadGameState);
    VelkorAnalytics::LogEvent(CrashReportEvent("save_loading_start"));
    // The reference is valid only while the save stays open. When the loading fails, LoadOrPutBack
    // may close the save, but it also rethrows, so nothing below touches the reference then.
    DatabaseUserSave& save = UserSaveManager::OpenUserSave();
    if (PlayerPrefsUtils::GetBool(VelkorPlayerPrefs::FirstSession)) {
        NewGame(save);
    } else {
        // The loading tidies the file before it reads it: a loading that fails must leave it as it found it.
        UserSaveManager::LoadOrPutBack([&] { LoadLocalSave(save); });
    }
    // Cleared only after the chosen path has returned. If NewGame throws, the flag is still set,
    // and the next Load builds the game again instead of reading a half-written one as a save.
    PlayerPrefsUtils::SetBool(VelkorPlayerPrefs::FirstSession, false);
    StopMeasure(ProfilerSampleNames::GameDataInitializerLoadGameState);
    FinalizeLoad(save);
}

void LoadSave::NewGame(DatabaseUserSave& save) const {
    Log("Creating new save file...");
    // The game being entered: the first airport, unless the new game was asked to start in another one.
    const Ref<AirportData> airport = Airport::Current() ? Airport::Current() : GameMaster::Instance()->InitialAirport();
    // After a reset of the save, the wallet and the clock are still the old game's.
    for (const auto& [id, currency] : CurrencyManager::Currencies())
        currency->SetValue(currency->Info()->InitialValue());
    ConsumableManager::Instance()->Initialize();
    save.CreateNewAirport(airport->DatabaseId());
    // LoadLocalSave takes an airport without this mark for a fresh one. Without it, the next
    // loading would add the default buildables and the starting dollars a second time.
    save.Table<AirportTables>().SetAirportInitialized(airport->DatabaseId(), true);
    // The rows start at 0, and a balance that never changed would come back as that.
    std::vector<CurrencyRow> balances;
    // Taken after the reset above, so each row gets the initial value: a currency that starts at
    // 500 is stored as 500.
    for (const auto& [id, currency] : CurrencyManager::Currencies()) balances.push_back(currency->Save());
    save.Table<CurrencyTable>().UpdatePlayerCurrencies(balances);
    GameDate::Current().Set(save.Table<DateTable>().GameSavedDateForAirport(airport->DatabaseId()));
    AddDefaultBuildables(save, airport->DatabaseId());
    PlayerOrderData::Restore(save);
    PlayerAirlineManager::Instance()->CreateDefaultAirlines();
    PlayerLiveryManager::Instance().Initialize();
    PlayerContractManager::Instance().Initialize();
    GlobalUpgradeManager::Instance()->Initialize();
    GlobalUpgradeManager::Instance()->Save();
    Player::Initialize();
    MissionManager::Initialize();
    AchievementManager::Instance()->Initialize(GameData::Get().AllAchievements);
    LicenceScreenManager::Instance()->Initialize();
    PlayerLevelManager::Instance()->Initialize();
    RecurringRewardManager::Instance()->Initialize();
    RecurringRewardManager::Instance()->OnNewSave();
    // Has to follow the loop that resets the currencies, which would otherwise replace the
    // returned amount with the initial value.
    RestorePremiumCurrencies();
    VelkorAnalytics::LogEvent(AirportUnlockedEvent(airport->Id(), "default_airport"));
    Log("New save file successfully created!");
}

void LoadSave::LoadLocalSave(DatabaseUserSave& save) const {
    save.OnAirportSwitch();
    const int airportId = DatabaseUtils::CurrentAirportId();
    AirportTables& airports = save.Table<AirportTables>();
    // An airport that has rows but is still locked counts as missing, so it goes through
    // CreateNewAirport too. The unlocked state is asked for only when the airport exists.
    const bool airportExists = save.AirportExists(airportId) && airports.IsAirportUnlocked(airportId);
    if (!airportExists) save.CreateNewAirport(airportId);
    // Decided once, before the airport is initialized, and kept for the steps after the restore.
    // An airport that exists and is unlocked but was never initialized is fresh without being
    // created again; one that is also initialized is not fresh and gets no extras.
    const bool isFresh = !airportExists || !airports.IsAirportInitialized(airportId);
    if (isFresh) save.InitializeCurrentAirport();

    // Patching and the removal of old data come before LoadSavedGame, so that the managers read
    // the rows as these two leave them.
    PatchSave(save);
    Housekeeping::RemoveOldData(save, _gameEngineInfo->GameDataToKeepInTycoonDays());
    LoadSavedGame(save);
    // The extras of a fresh airport wait until LoadSavedGame has filled the buildables, the
    // missions and the wallet from the file, and so come on top of the restored state.
    if (isFresh) AddDefaultBuildables(save, airportId);
    if (isFresh) save.WhilePatching([] { MissionManager::Initialize(); });
    if (isFresh) GiveStartingWallet(save, airportId);
}

void LoadSave::GiveStartingWallet(DatabaseUserSave& save, int airportId) const {
    const Ref<AirportData> airport = GameData::GetAirport(airportId);
    // An airport id unknown to the game data, or an opening balance of 0, leaves the wallet as it
    // was restored.
    if (!airport || airport->StartingDollars() == 0) return;
    // The airport's opening balance, as the first airport's is the wallet's initial value: no operation of the
    // airport, so that neither its finances nor the planet hub count it as earned, and the finances still add up to
    // how far the balance moved since it opened.
    save.WhilePatching([&airport] { CurrencyManager::AddAmount(CurrencyType::Dollar, airport->StartingDollars()); });
    Log(fmt::format("{} starts with {} dollars", airport->ToString(), airport->StartingDollars()));
}

// Runs the restores in a fixed order on the calling thread. An exception from one of them skips
// the rest and travels through LoadLocalSave to LoadOrPutBack.
void LoadSave::LoadSavedGame(DatabaseUserSave& save) const {
    namespace names = ProfilerSampleNames;
    Log("Loading existing save file...");
    StartMeasure(names::LoadSaveFunnel);
    // The funnels come first because the next call asks whether they are all completed, and may
    // stop the game's speed before anything else is restored.
    FunnelManager::Instance()->Restore(save);
    HoldTheFirstAirportUntilTheTutorialIsDone();
    StopMeasure(names::LoadSaveFunnel);
    // Started afresh here, so that the time spent on the funnels is not charged to the first
    // checked step below.
    ANRManager::RestartTimer();

    Checked(names::LoadSaveDates, [&] { RestoreDates(save); });
    Checked(names::LoadSavePlayer, [&] { Player::Restore(save); });
    Checked(names::LoadSavePlayerAirlinesData, [&] { PlayerAirlineManager::Instance()->Restore(save); });
    Checked(names::LoadSaveContractManager, [&] { ContractManager::Instance()->Restore(save); });
    Checked(names::LoadSaveBuilderEngine, [&] { BuilderEngine::Restore(save); });
    Checked(names::LoadSaveGlobalUpgradesManager, [&] { GlobalUpgradeManager::Instance()->Restore(save); });
    Checked(names::LoadSaveLoadBuildablesFromSave,
            [&] { GameEngine::BuildableManager().LoadBuildablesFromSave(save); });
    // Takes no save: it reads the progress, the currencies and the consumables through the open
    // save's tables.
    Checked(names::LoadSaveRestoreGameFromSave, &UserSaveManager::RestoreGameFromSave);
    Checked(names::LoadSaveShopEventHistoryData, [&] { ShopManager::History().Restore(save); });
    Checked(names::LoadSavePlayerOrderData, [&] { PlayerOrderData::Restore(save); });
    Checked(names::LoadSavePlayerContractData, [&] { PlayerContractManager::Instance().Restore(save); });
    Checked(names::LoadSaveMissionManager, [&] { MissionManager::OnGameLoaded(save); });
    Checked(names::LoadSaveLiveriesData, [&] { PlayerLiveryManager::Instance().RestoreLiveries(save); });
    Checked(names::LoadSaveLiveryObjective, [&] { PlayerLiveryManager::Instance().RestoreObjectives(save); });
    Checked(names::LoadSaveAchievementManager, [&] {
        // The full list from the game data is set up first, and the saved rows are then applied to
        // it. The recurring rewards and the licence screen below keep the same order.
        AchievementManager::Instance()->Initialize(GameData::Get().AllAchievements);
        AchievementManager::Instance()->Restore(save.Table<AchievementTable>().FetchAchievements());
    });
    // The stopwatch is not consulted after the achievements: the last steps are short.
    Measured(names::LoadSaveRecurringReward, [&] {
        RecurringRewardManager::Instance()->Initialize();
        RecurringRewardManager::Instance()->Restore(save.Table<RewardTable>().FetchRecurringRewards());
    });
    Measured(names::LoadSaveLicenceScreenManager, [&] {
        LicenceScreenManager::Instance()->Initialize();
        LicenceScreenManager::Instance()->Restore(save.Table<AirportTables>().FetchLicenceScreenRows());
    });
    FlightPayments::Restore();
    Measured(names::LoadSaveSkipTimeManager, [&] {
        SkipTimeManager::Instance()->Restore(save.Table<SkipTimeTable>().FetchSkipTimeShop());
        // Here the default follows the restore, unlike the managers above, which initialize first.
        SkipTimeManager::Instance()->InitializeDefaultSkipTimeReset();
    });
    ANRManager::StopTimer();
    Log("Save file successfully loaded!");
}

// Only the writing depends on the flag: callers that format a message do so even when logs are
// off.
void LoadSave::Log(std::string_view message) const {
    if (_enableLogs) paxhaven::Log::Info(fmt::format("[LoadSave] {}", message));
}

}  // namespace paxhaven
