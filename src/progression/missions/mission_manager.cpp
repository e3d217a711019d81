/*
 * Runs the missions of the airport in play from one shared state: four tables keyed by mission
 * type, two daily chests, the daily window and the subjects that report changes. Initialize and
 * OnGameLoaded both begin with BuildTables. A mission then goes from its table's pool through
 * StartMission into the inProgress list and the save, and leaves through CollectMission or
 * CompleteCurrentMissions. Main and Secondary tables refill themselves, while Daily and Event keep
 * collected missions listed. DailyMissionTimer polls the daily window and has it renewed once it
 * has passed. Drop must run before the tables are destroyed, because it is what ends their
 * missions.
 */
#include "progression/missions/mission_manager.h"

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_data.h"
#include "liveops/events/live_event_manager.h"
#include "progression/missions/daily_mission_reward_audio.h"
#include "save/gateway/database_user_save.h"
#include "save/player.h"
#include "save/tables/date_table.h"
#include "save/tables/mission_tables.h"
#include "save/tables/reward_table.h"
#include "services/analytics/events/progress_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "ui/feedback/messages/micro_message_ui.h"

namespace paxhaven {

// The event pool may be absent; the Event table is then built with a null pool and draws nothing.
REFLECT(MissionSettings, _dailyMissionDuration, _autoCollectDailyMissionsAtEndOfDay, _dailyRewardConfig,
        OPTIONAL(_eventMissions));
REFLECT(DailyMissionTimer);
REFLECT(RenewDailyMissionsButton);
REFLECT(DailyMissionRewardAudio, _dailyMissionRewardEvent, OPTIONAL(_emitter));

namespace {

// With the airport's id, these two ids form the key under which SaveRewards writes a chest and
// OnGameLoaded reads it back. Changing one leaves the rows saved under the old id unread.
constexpr char kDailyRewardsId[] = "daily_rewards";
constexpr char kAdDailyRewardsId[] = "ad_daily_rewards";
constexpr char kMissionIcon[] = "SP_Icon_Missions";

// Outlives a single airport: BuildTables replaces the tables and the chests, but the settings and
// the subjects stay, so observers remain subscribed from one airport to the next.
struct State {
    // A map keeps its elements in place, so a pointer from Table stays valid until BuildTables
    // clears the map. Its key order is also the order in which loops over the tables draw
    // missions.
    std::map<MissionType, MissionTableItem> tables;
    Ref<MissionSettings> settings;
    DateTime lastDailyMissionRefresh;
    // Placeholders under airport 0, so that DailyRewards and AdDailyRewards have an object to
    // dereference before BuildTables makes the airport's own.
    Ptr<MissionPoolRewardCollection> dailyRewards = Make<MissionPoolRewardCollection>(kDailyRewardsId, 0);
    Ptr<MissionPoolRewardCollection> adDailyRewards = Make<MissionPoolRewardCollection>(kAdDailyRewardsId, 0);
    Subscription rollDailyRewards;
    /// Both end with the airport.
    Subscription levelChanges, gameReady;
    Subject<Ref<MissionData>> onMissionCompleted;
    Subject<> onDailyMissionsRenewed;
    Subject<> onBigDailyRewardCollected;
    Subject<Ptr<Mission>> onMissionCollected;
    Subject<MissionType> onMissionStarted;
    /// Tables that hold nothing, for screens that look before the tables are built.
    ReactiveCollection<Ptr<Mission>> none;
};
Static<State> state;

// Needs an airport in play, and so do its callers BuildTables, OnGameLoaded and SaveRewards.
int CurrentAirportId() {
    return Airport::Current()->DatabaseId();
}

// A type without a table gives the shared empty collection, so callers can iterate without a null
// test. Do not hold the reference across BuildTables, which destroys the tables.
const ReactiveCollection<Ptr<Mission>>& Missions(MissionType type) {
    const auto found = state->tables.find(type);
    return found == state->tables.end() ? state->none : *found->second.inProgress;
}

/// The completed ids, then those of the active rows: a mission that runs or is done is not drawn again.
std::vector<std::string> UnavailableIds(const std::vector<std::string>& completed,
                                        const std::vector<MissionRow>& active) {
    std::vector<std::string> ids = completed;
    for (const MissionRow& row : active) ids.push_back(row.ObjectiveId);
    return ids;
}

}  // namespace

// Without a configured pool the table still exists and can hold missions, but pool stays null, so
// code that draws from a table has to test it first.
MissionTableItem::MissionTableItem(const Ref<MissionPoolData>& configured, bool refreshes)
    : inProgress(Make<ReactiveCollection<Ptr<Mission>>>()), autoRefresh(refreshes) {
    if (!configured) return;
    pool = configured->DeepCopy();
    // The copy has its own list but shares the item objects with the configured pool, so flags
    // cleared by draws from an earlier table are still cleared here. They are set again before
    // anything is drawn or restored.
    for (const Ptr<MissionPoolItem>& item : pool->Items()) item->Available = true;
}

// The pool is the copy made in the constructor, so the table owns it and destroys it. Running
// missions are not ended here: Dispose has to come first.
MissionTableItem::~MissionTableItem() {
    if (pool) DestroyImmediate(pool.GetObject());
}

void MissionTableItem::Dispose() {
    if (!inProgress) return;
    // Walks a snapshot, so a change to the collection while a mission ends cannot upset the loop.
    for (const Ptr<Mission>& mission : inProgress->ToList()) {
        mission->Dispose();
        mission->UnregisterListeners();
    }
    inProgress->Clear();
}

MissionType MissionTypeHelper::GetNotificationType(MissionType type) {
    return type == MissionType::Secondary ? MissionType::Main : type;
}

// Prepares pools, not missions: the lists come out empty, and the caller then starts or restores
// what belongs in them.
void MissionManager::BuildTables() {
    const int airportId = CurrentAirportId();
    state->dailyRewards = Make<MissionPoolRewardCollection>(kDailyRewardsId, airportId);
    state->adDailyRewards = Make<MissionPoolRewardCollection>(kAdDailyRewardsId, airportId);
    // Has to come before the clear: it walks the tables to end their missions and remove their
    // listeners, which destroying a table does not do.
    Drop();
    state->tables.clear();
    const Ref<AirportData> airport = Airport::Current();
    // Built in place, since a table cannot be copied. The last argument is autoRefresh: Main and
    // Secondary replace a collected mission at once, Daily waits for its renewal, and Event is not
    // topped up.
    state->tables.try_emplace(MissionType::Main, airport->MainMissions(), true);
    state->tables.try_emplace(MissionType::Secondary, airport->SecondaryMissions(), true);
    state->tables.try_emplace(MissionType::Daily, airport->DailyMissions(), false);
    state->tables.try_emplace(MissionType::Event, Settings() ? Settings()->EventMissions() : nullptr, false);

    const Ref<LiveEventManager>& events = LiveEventManager::Instance();
    MissionTableItem& eventTable = state->tables.at(MissionType::Event);
    // While the main event runs, event missions from the game data join the configured pool. Those
    // running or completed are left out, because a newly added item starts as available and could
    // be drawn again.
    if (events && events->MainEventInProgress() && eventTable.pool) {
        const std::vector<MissionRow> active = Saved<MissionTables>().FetchActiveMissions();
        const std::vector<std::string> completed = Saved<MissionTables>().FetchCompletedMissions();
        for (const Ref<MissionData>& mission : GameData::GetMissionsOfType(MissionType::Event)) {
            if (!mission || eventTable.pool->Contains(*mission)) continue;
            const auto named = [&](const std::string& id) { return id == mission->Id(); };
            if (std::ranges::any_of(active, named, &MissionRow::ObjectiveId) || std::ranges::any_of(completed, named))
                continue;
            eventTable.pool->Add(mission);
        }
    }
    // Skip drops the first value, so the topping up begins with the second one received and not
    // with the act of subscribing.
    state->levelChanges =
        PlayerLevelManager::Instance()->ObserverLevel().Skip(1).Subscribe([] { StartNextMissions(); });
}

void MissionManager::Initialize() {
    BuildTables();
    for (auto& [type, table] : state->tables) {
        // Daily is left to StartDailyMissions below, which draws it whatever AutoStart says and
        // also opens the window and arranges the chest.
        if (type == MissionType::Daily || !table.pool || !table.pool->AutoStart()) continue;
        StartMissions(table.pool->Pick(table.pool->MaxSimultaneous()));
    }
    StartDailyMissions();
    const std::vector<std::string> completed = Saved<MissionTables>().FetchCompletedEventMissions();
    const std::vector<MissionRow> active = Saved<MissionTables>().FetchActiveEventMissions();
    RestoreCurrentMissions(active);
    if (MissionTableItem* events = Table(MissionType::Event); events && events->pool)
        events->pool->Restore(UnavailableIds(completed, active));
}

// Draws nothing itself: rows become missions, their ids mark the pools, and topping up waits for
// OnGameReady. Daily missions return with the saved refresh date, so their window goes on instead
// of starting again.
void MissionManager::OnGameLoaded(DatabaseUserSave& save) {
    BuildTables();
    MissionTables& tables = save.Table<MissionTables>();
    const std::vector<std::string> completed = tables.FetchCompletedMissions();
    const std::vector<MissionRow> active = tables.FetchActiveMissions();
    RestoreCurrentMissions(active);
    // Marked before OnGameReady draws; otherwise a mission that is running or done could be picked
    // again.
    const std::vector<std::string> unavailable = UnavailableIds(completed, active);
    for (auto& [type, table] : state->tables)
        if (table.pool) table.pool->Restore(unavailable);

    const int airportId = CurrentAirportId();
    // A chest without rows keeps the fresh state from BuildTables. Rows are sorted by type, so the
    // order between types does not matter. A type that does not parse matches none of the tests
    // and is dropped, and of several Experience rows the last one counts.
    for (RewardCollection* chest : {&DailyRewards(), &AdDailyRewards()}) {
        const std::vector<RewardRow> rows = save.Table<RewardTable>().FetchRewards(chest->Id(), airportId);
        if (rows.empty()) continue;
        RewardRow experience;
        std::vector<RewardRow> currencies, buildables;
        for (const RewardRow& row : rows) {
            const std::optional<RewardType> type = ParseEnum<RewardType>(row.Type);
            if (type == RewardType::Experience) experience = row;
            if (type == RewardType::Currency) currencies.push_back(row);
            if (type == RewardType::Buildable) buildables.push_back(row);
        }
        chest->Restore(experience, currencies, buildables);
    }
    SetLastDailyMissionRefreshDate(save.Table<DateTable>().LastDailyMissionRefreshDate());
    state->gameReady =
        GameInitializationStatus::GameReady().Where([](bool ready) { return ready; }).Subscribe([] { OnGameReady(); });
}

// Makes no save call of its own, unlike CompleteCurrentMissions, so the active rows stay for a
// later load. The tables remain, emptied of missions, and IsReady still returns true.
void MissionManager::Drop() {
    state->rollDailyRewards.Dispose();
    state->levelChanges.Dispose();
    state->gameReady.Dispose();
    for (auto& [type, table] : state->tables) table.Dispose();
}

bool MissionManager::IsReady() {
    return !state->tables.empty();
}

void MissionManager::SetLastDailyMissionRefreshDate(std::int64_t unixSeconds) {
    state->lastDailyMissionRefresh = DateTime::FromUnixSeconds(unixSeconds);
}

// Takes the rows as saved: unlike StartMission it sets no start time, writes nothing and announces
// nothing. A row whose mission is not in the game data is skipped with a warning.
void MissionManager::RestoreCurrentMissions(const std::vector<MissionRow>& rows) {
    for (const MissionRow& row : rows) {
        const Ref<MissionData> data = GameData::GetMission(row.ObjectiveId);
        if (!CheckMissionValidity(data)) continue;
        if (MissionTableItem* table = Table(data->Type())) table->inProgress->Add(data->CreateRuntimeObject(row));
    }
}

void MissionManager::OnGameReady() {
    StartNextMissions();
    RemoveOutdatedMissions();
}

// Fills the free places only: with a maximum of 3 and 2 running, it draws 1. Zero or a negative
// count makes Pick return nothing, so a full table is left alone.
void MissionManager::StartNextMissions() {
    for (auto& [type, table] : state->tables) {
        if (!table.autoRefresh || !table.pool) continue;
        StartMissions(table.pool->Pick(table.pool->MaxSimultaneous() - table.inProgress->Count()));
    }
}

// Takes the rows out of the save, so that a later load does not restore these missions. The list
// in memory is not changed here.
void MissionManager::RemoveOutdatedMissions() {
    std::vector<MissionKey> outdated;
    for (const Ptr<Mission>& mission : Missions(MissionType::Event)) {
        const MissionData& data = mission->Data();
        if (data.Type() != MissionType::Event) continue;
        // A condition of the airport in play does not outdate a mission: it waits, with its count, for an airport
        // where it holds.
        if (std::ranges::any_of(data.Conditions(),
                                [](const auto& each) { return !each->HoldsPerAirport() && !each->IsFulfilled(); }))
            outdated.push_back(mission->Key());
    }
    if (!outdated.empty()) Saved<MissionTables>().RemoveActiveMissions(outdated);
}

// A mission already running is ignored, which also absorbs a repeat handed out by a pool that has
// looped. Observers are told last, when the mission is both in the table and in the save.
void MissionManager::StartMission(const Ref<MissionData>& data) {
    if (!CheckMissionValidity(data) || IsInProgress(*data)) return;
    MissionTableItem* table = Table(data->Type());
    if (!table) return;
    const Ptr<Mission> mission = data->CreateRuntimeObject();
    // One that what exists already completes has nothing left to hear, and must not fall back.
    if (mission->NeedToListen()) mission->RegisterListeners();
    // Both start times, game and real, have to be set before mission->Save() builds the row below.
    mission->StartTime = GameEngine::GetTime();
    mission->StartTimeIRL = WallClock::UtcNow().ToUnixSeconds();
    table->inProgress->Add(mission);
    Saved<MissionTables>().AddActiveMission(mission->Save());
    state->onMissionStarted.OnNext(data->Type());
}

void MissionManager::StartMissions(const std::vector<Ref<MissionData>>& missions) {
    for (const Ref<MissionData>& mission : missions) StartMission(mission);
}

// Asks for the full maximum without subtracting what runs, so it suits an empty table:
// RenewDailyMissions empties Daily first, and Initialize has just built it.
void MissionManager::StartNext(MissionType type) {
    MissionTableItem* table = Table(type);
    if (table && table->pool) StartMissions(table->pool->Pick(table->pool->MaxSimultaneous()));
}

// Extends the table's own copy of the pool, so the additions end with the table. Nothing starts
// until a later draw.
void MissionManager::AddMissions(MissionType type, const std::vector<Ref<MissionData>>& missions) {
    MissionTableItem* table = Table(type);
    if (table && table->pool) table->pool->AddRange(missions);
}

// Pays a completed mission once and records it. In Main and Secondary another takes its place; in
// Daily and Event it stays listed as collected until the table is emptied.
void MissionManager::CollectMission(const Ptr<Mission>& mission) {
    if (!mission || !IsInProgress(mission->Data())) {
        Log::Error("[Mission Manager] Error on mission completion : mission not in progress");
        return;
    }
    // A button pressed twice in one frame, or a screen left open over a renewal, must not pay twice.
    if (mission->IsCollected.Value() || !mission->IsCompleted().Value()) return;
    const MissionData& data = mission->Data();
    mission->Collect();
    // For display alone: the mission was collected above, whether or not the message UI exists. A
    // reward that yields no operation is left out of the message.
    if (MicroMessageUI::Instance()) {
        std::vector<FinancialOperation> operations;
        for (const Ptr<CurrencyReward>& reward : data.Rewards().Currencies())
            if (auto operation = reward->ToFinancialOperation(FinancialOperationId::MissionReward, false))
                operations.push_back(*operation);
        MicroMessageUI::Instance()->DisplayMessage(Translations::Translate("UI/MicroMessage/MissionReward"),
                                                   kMissionIcon, operations);
    }
    Saved<MissionTables>().AddCompletedMission(mission->Save());
    // Table cannot give null here: IsInProgress found this mission, and a type without a table
    // would have given the empty collection.
    MissionTableItem& table = *Table(data.Type());
    // One out, one in. Once the active row is gone, the completed row written above is what keeps
    // this mission out of the pool after a load.
    if (table.autoRefresh) {
        table.inProgress->Remove(mission);
        mission->Dispose();
        Saved<MissionTables>().RemoveActiveMission(mission->Key());
        if (table.pool) StartMissions(table.pool->Pick(1));
    }
    state->onMissionCollected.OnNext(mission);
}

// Pays nothing and records no completion: the missions end and their active rows are removed. The
// keys are gathered first because Dispose empties the list.
void MissionManager::CompleteCurrentMissions(MissionType type) {
    MissionTableItem* table = Table(type);
    if (!table) return;
    std::vector<MissionKey> keys;
    for (const Ptr<Mission>& mission : table->inProgress->Items()) keys.push_back(mission->Key());
    table->Dispose();
    if (!keys.empty()) Saved<MissionTables>().RemoveActiveMissions(keys);
}

// Reaches the save as well: the pool's completed rows are removed, so the next load does not mark
// those missions unavailable again.
void MissionManager::ResetPoolAvailability(MissionType type) {
    MissionTableItem* table = Table(type);
    if (table && table->pool) table->pool->ResetAvailability();
}

// Compares addresses, not ids, so the argument must be the very data object the running mission
// refers to.
bool MissionManager::IsInProgress(const MissionData& data) {
    const auto& missions = Missions(data.Type());
    return std::ranges::any_of(missions, [&](const Ptr<Mission>& each) { return &each->Data() == &data; });
}

bool MissionManager::CheckMissionValidity(const Ref<MissionData>& data) {
    if (data && GameData::GetMission(data->Id())) return true;
    Log::Warning(
        fmt::format("[Missions] Could not find corresponding object in game data ({})", data ? data->Id() : "null"));
    return false;
}

std::vector<Ptr<Mission>> MissionManager::GetActiveMissions(MissionType type) {
    return Missions(type).ToList();
}

// A copy, grouped by type in the map's key order. Collected daily and event missions that are
// still listed are included.
std::vector<Ptr<Mission>> MissionManager::GetActiveMissions() {
    std::vector<Ptr<Mission>> all;
    for (const auto& [type, table] : state->tables)
        all.insert(all.end(), table.inProgress->begin(), table.inProgress->end());
    return all;
}

// 0 means that the type has no table or that its table has no pool.
int MissionManager::GetCapacity(MissionType type) {
    const MissionTableItem* table = Table(type);
    return table && table->pool ? table->pool->MaxSimultaneous() : 0;
}

const ReactiveCollection<Ptr<Mission>>& MissionManager::CurrentMainMissions() {
    return Missions(MissionType::Main);
}

const ReactiveCollection<Ptr<Mission>>& MissionManager::CurrentSecondaryMissions() {
    return Missions(MissionType::Secondary);
}

const ReactiveCollection<Ptr<Mission>>& MissionManager::CurrentDailyMissions() {
    return Missions(MissionType::Daily);
}

const ReactiveCollection<Ptr<Mission>>& MissionManager::CurrentEventMissions() {
    return Missions(MissionType::Event);
}

void MissionManager::TriggerMissionCompletedEvent(const MissionData& data, std::int64_t startTime,
                                                  std::int64_t startTimeIrl) {
    // Held as a Ref because the callback runs on the next frame, where it is tested before use;
    // the plain reference could not tell whether the object still exists.
    const Ref<MissionData> completed(const_cast<MissionData*>(&data));
    NextFrame()
        .Subscribe([=] {
            if (!completed) return;
            state->onMissionCompleted.OnNext(completed);
            // A real start time of 0 counts as unknown and is logged as -1. Otherwise the elapsed
            // seconds are logged: a start at 1000 and a completion at 1600 give 600.
            const std::int64_t irl = startTimeIrl == 0 ? -1 : WallClock::UtcNow().ToUnixSeconds() - startTimeIrl;
            VelkorAnalytics::LogEvent(MissionCompletedEvent(completed->Id(), GameEngine::GetTime() - startTime, irl));
        })
        .Detach();
}

// Without tables there is nothing to renew, and the refresh date may not be loaded yet. The exact
// end time already counts as passed.
void MissionManager::UpdateDailyMissions() {
    if (!IsReady()) return;
    if (WallClock::UtcNow() >= DailyMissionsEndTime()) RenewDailyMissions();
}

// The order matters. Automatic collection needs the old missions still listed and the old chest
// not yet rolled again; the reset then frees the missions just collected; and the new draw needs
// an empty table and a reset pool. An absence of three days with a 24-hour window gives one
// renewal, as the new window starts from now.
void MissionManager::RenewDailyMissions() {
    OnDailyTimerEndReached();
    CompleteCurrentMissions(MissionType::Daily);
    ResetPoolAvailability(MissionType::Daily);
    StartDailyMissions();
    state->onDailyMissionsRenewed.OnNext({});
}

void MissionManager::OnDailyTimerEndReached() {
    if (!Settings() || !Settings()->AutoCollectDailyMissionsAtEndOfDay()) return;
    // The snapshot still serves for the chest test below, since collecting does not change whether
    // a mission is completed. With 2 of 3 missions completed, those two are paid and the chest is
    // not.
    const std::vector<Ptr<Mission>> daily = GetActiveMissions(MissionType::Daily);
    for (const Ptr<Mission>& mission : daily)
        if (mission->IsCompleted().Value() && !mission->IsCollected.Value()) CollectMission(mission);
    if (std::ranges::all_of(daily, [](const Ptr<Mission>& each) { return each->IsCompleted().Value(); }))
        CollectDailyRewards();
}

void MissionManager::StartDailyMissions() {
    StartNext(MissionType::Daily);
    // With no daily mission drawn, no new chest is rolled. Otherwise the roll waits for the
    // game-ready signal, and Drop cancels it if the airport goes first.
    if (!Missions(MissionType::Daily).IsEmpty()) {
        state->rollDailyRewards = GameInitializationStatus::ObserveGameReady().Subscribe([] { RollDailyRewards(); });
    }
    // Set even when nothing was drawn; otherwise the window would still be over and
    // UpdateDailyMissions would renew again at each call.
    state->lastDailyMissionRefresh = WallClock::UtcNow();
    Saved<DateTable>().UpdateDailyMissionRefreshDate(state->lastDailyMissionRefresh.ToUnixSeconds());
}

// The ad chest is copied after the roll, so both offer the same content. Without settings the
// content stays as it was, but both chests still become collectable and are saved.
void MissionManager::RollDailyRewards() {
    RewardCollection& chest = DailyRewards();
    if (Settings()) chest.Randomize(Settings()->DailyRewardConfig());
    chest.IsCollected.SetValue(false);
    AdDailyRewards().Copy(chest);
    AdDailyRewards().IsCollected.SetValue(false);
    SaveRewards(chest);
    SaveRewards(AdDailyRewards());
    state->rollDailyRewards = {};
}

void MissionManager::CollectDailyRewards() {
    CollectMissionReward(DailyRewards(), [] {
        VelkorAnalytics::LogEvent(BigDailyMissionRewardCollected());
        state->onBigDailyRewardCollected.OnNext({});
    });
}

void MissionManager::CollectAdDailyRewards() {
    CollectMissionReward(AdDailyRewards(), [] { VelkorAnalytics::LogEvent(BigDailyMissionAdRewardCollected()); });
}

// The collected flag lets a chest pay once until RollDailyRewards clears it, so the manual and the
// automatic collection can both come here. The log action runs only when something was paid.
void MissionManager::CollectMissionReward(RewardCollection& collection, const Action& log) {
    if (collection.IsCollected.Value()) return;
    collection.Collect();
    SaveRewards(collection);
    if (log) log();
}

void MissionManager::SaveRewards(const RewardCollection& collection) {
    std::vector<RewardRow> rows;
    for (const Ptr<CurrencyReward>& reward : collection.Currencies()) rows.push_back(reward->Save());
    if (collection.Experience()) rows.push_back(collection.Experience()->Save());
    // The chest's buildables are saved too: the restore reads them back.
    for (const Ptr<BuildableReward>& reward : collection.Buildables()) rows.push_back(reward->Save());
    // Uses the same pair of chest id and airport id as the fetch in OnGameLoaded, so each airport
    // has its own chests.
    Saved<RewardTable>().UpdateRewards(collection.Id(), CurrentAirportId(), rows);
}

// A mutable reference, through which the settings can be assigned. It may hold null, so the
// methods here test it before use.
Ref<MissionSettings>& MissionManager::Settings() {
    return state->settings;
}

DateTime MissionManager::LastDailyMissionRefreshTime() {
    return state->lastDailyMissionRefresh;
}

// Counts from the last refresh, not from midnight: a refresh at 08:00 with 24 hours ends at 08:00
// the next day. Without settings 24 hours apply.
DateTime MissionManager::DailyMissionsEndTime() {
    const int hours = Settings() ? Settings()->DailyMissionDuration() : 24;
    return state->lastDailyMissionRefresh + TimeSpan::FromHours(hours);
}

// BuildTables replaces the chest, so do not keep this reference across a change of airport.
RewardCollection& MissionManager::DailyRewards() {
    return *state->dailyRewards;
}

RewardCollection& MissionManager::AdDailyRewards() {
    return *state->adDailyRewards;
}

Observable<Ref<MissionData>> MissionManager::OnMissionCompleted() {
    return state->onMissionCompleted;
}

Observable<Ptr<Mission>> MissionManager::OnMissionCollected() {
    return state->onMissionCollected;
}

Observable<Unit> MissionManager::OnDailyMissionsRenewed() {
    return state->onDailyMissionsRenewed;
}

Observable<Unit> MissionManager::OnBigDailyRewardCollected() {
    return state->onBigDailyRewardCollected;
}

Observable<MissionType> MissionManager::OnMissionStarted() {
    return state->onMissionStarted;
}

MissionTableItem* MissionManager::Table(MissionType type) {
    const auto found = state->tables.find(type);
    return found == state->tables.end() ? nullptr : &found->second;
}

// Renewal waits on this: Update does nothing until DelayedStart has set _started.
bool DailyMissionTimer::WaitCondition() const {
    return GameInitializationStatus::GameReady().Value();
}

void DailyMissionTimer::Update() {
    // The replay of a long absence ends before the window is looked at, so that it is renewed once, afterwards.
    if (_started && !LightSimulation::SimulationIsRunning().Value()) MissionManager::UpdateDailyMissions();
}

}  // namespace paxhaven
