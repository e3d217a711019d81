#pragma once

#include "app/config/server_updatable_config.h"
#include "economy/rewards/reward_generators.h"
#include "engine/core/date_time.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/subject.h"
#include "progression/missions/mission_pool.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/shell_components.h"

namespace paxhaven {

class DatabaseUserSave;

/// The daily window, its chest and the pool of event missions.
class MissionSettings final : public ServerUpdatableConfig {
    REFLECTED(MissionSettings, ServerUpdatableConfig);

public:
    /// In hours of real time.
    int DailyMissionDuration() const { return _dailyMissionDuration; }
    bool AutoCollectDailyMissionsAtEndOfDay() const { return _autoCollectDailyMissionsAtEndOfDay; }
    const RewardCollectionGenerator& DailyRewardConfig() const { return _dailyRewardConfig; }
    const Ref<MissionPoolData>& EventMissions() const { return _eventMissions; }

private:
    int _dailyMissionDuration = 24;
    bool _autoCollectDailyMissionsAtEndOfDay = false;
    RewardCollectionGenerator _dailyRewardConfig;
    Ref<MissionPoolData> _eventMissions;
};

/// One of the four tables: its own copy of its pool, and its missions in the order they came.
struct MissionTableItem {
    MissionTableItem(const Ref<MissionPoolData>& configured, bool refreshes);
    MissionTableItem(const MissionTableItem&) = delete;
    ~MissionTableItem();
    /// Ends every mission, and empties the table.
    void Dispose();

    Ref<MissionPoolData> pool;
    Ptr<ReactiveCollection<Ptr<Mission>>> inProgress;
    /// A collected mission leaves at once and is replaced, and the table is topped up at game ready and at each level.
    bool autoRefresh = false;
};

/// Secondary missions share the badges of the main ones.
namespace MissionTypeHelper {
MissionType GetNotificationType(MissionType type);
}

/// The missions of the airport in play: four tables fed by their pools, the daily window and its chest. Every change
/// reaches the save at once, or with the results of a catch-up while one runs.
class MissionManager {
public:
    static constexpr int EventAirportId = -1;

    /// A new game, or an airport that was never started: builds the tables and starts the first missions.
    static void Initialize();
    /// Restores the tables in the load's order, then tops them up once the game is ready.
    static void OnGameLoaded(DatabaseUserSave& save);
    /// The airport is unloaded.
    static void Drop();
    static void SetLastDailyMissionRefreshDate(std::int64_t unixSeconds);
    /// Whether the tables are built.
    static bool IsReady();

    static void StartMission(const Ref<MissionData>& data);
    static void StartMissions(const std::vector<Ref<MissionData>>& missions);
    static void StartNext(MissionType type);
    static void AddMissions(MissionType type, const std::vector<Ref<MissionData>>& missions);
    static void CollectMission(const Ptr<Mission>& mission);
    /// Ends every mission of the table and forgets them.
    static void CompleteCurrentMissions(MissionType type);
    static void ResetPoolAvailability(MissionType type);
    static bool IsInProgress(const MissionData& data);
    static bool CheckMissionValidity(const Ref<MissionData>& data);

    static std::vector<Ptr<Mission>> GetActiveMissions(MissionType type);
    static std::vector<Ptr<Mission>> GetActiveMissions();
    static int GetCapacity(MissionType type);
    static const ReactiveCollection<Ptr<Mission>>& CurrentMainMissions();
    static const ReactiveCollection<Ptr<Mission>>& CurrentSecondaryMissions();
    static const ReactiveCollection<Ptr<Mission>>& CurrentDailyMissions();
    static const ReactiveCollection<Ptr<Mission>>& CurrentEventMissions();

    /// A mission calls it when it completes; the news goes out on the next frame.
    static void TriggerMissionCompletedEvent(const MissionData& data, std::int64_t startTime,
                                             std::int64_t startTimeIrl);

    static void UpdateDailyMissions();
    static void RenewDailyMissions();
    static void StartDailyMissions();
    static void RollDailyRewards();
    static void CollectDailyRewards();
    static void CollectAdDailyRewards();

    static Ref<MissionSettings>& Settings();
    static DateTime LastDailyMissionRefreshTime();
    /// When the daily missions end, in real time.
    static DateTime DailyMissionsEndTime();
    static RewardCollection& DailyRewards();
    static RewardCollection& AdDailyRewards();

    static Observable<Ref<MissionData>> OnMissionCompleted();
    static Observable<Ptr<Mission>> OnMissionCollected();
    static Observable<Unit> OnDailyMissionsRenewed();
    /// Each time the day's gift is paid, the gift itself and not its copy that an ad doubles.
    static Observable<Unit> OnBigDailyRewardCollected();
    /// The type of each mission that starts, whether a collected one makes room or a new level lets one in.
    static Observable<MissionType> OnMissionStarted();

private:
    static void BuildTables();
    static void RestoreCurrentMissions(const std::vector<MissionRow>& rows);
    static void OnGameReady();
    static void StartNextMissions();
    static void RemoveOutdatedMissions();
    /// With auto-collection, pays what the player left at the end of the day: the missions, then the gift.
    static void OnDailyTimerEndReached();
    static void CollectMissionReward(RewardCollection& collection, const Action& log);
    static void SaveRewards(const RewardCollection& collection);
    static MissionTableItem* Table(MissionType type);
};

/// Renews the daily missions when their window has passed, from the moment the game is ready.
class DailyMissionTimer final : public DelayedBehaviour {
    REFLECTED(DailyMissionTimer, DelayedBehaviour);

protected:
    bool WaitCondition() const override;
    void DelayedStart() override { _started = true; }
    void Update() override;

private:
    bool _started = false;
};

/// A developer's shortcut to the next day's missions.
class RenewDailyMissionsButton final : public BaseButton {
    REFLECTED(RenewDailyMissionsButton, BaseButton);

protected:
    void OnClick() override { MissionManager::RenewDailyMissions(); }
};

}  // namespace paxhaven
