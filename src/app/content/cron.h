#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/assets/asset.h"

namespace paxhaven {

/// The periods of the save's crons, in seconds.
class CronConfig final : public Asset {
    REFLECTED(CronConfig, Asset);

public:
    std::int64_t CateringMealsSaveInterval() const { return _cateringMealsSaveInterval; }
    std::int64_t CabinCleaningAutoCleanSaveInterval() const { return _cabinCleaningAutoCleanSaveInterval; }

private:
    std::int64_t _cateringMealsSaveInterval = 0, _cabinCleaningAutoCleanSaveInterval = 0;
};

/// Writes a stock that changes all the time to the save now and then. Its timer runs only while there is something
/// to write, and first ticks one period after it starts.
class Cron {
public:
    virtual ~Cron() = default;

    void Initialize(const CronConfig& config);
    void TryRun();
    void LaunchIfNeeded();
    void StopIfNeeded();

protected:
    /// Starts and stops the timer as that flag of a building changes.
    void WatchDirtyFlag(const Observable<bool>& isDirty);

    float _intervalTimer = 0;
    CompositeDisposable _listeners;

private:
    virtual void GetInfoFromConfig(const CronConfig& config) = 0;
    virtual void RegisterListeners() = 0;
    virtual bool ShouldRun() const = 0;
    virtual bool CanRun() const { return true; }
    virtual void Run() = 0;

    Subscription _interval;
};

class CronManager final : public GameReadyBehaviourSingleton<CronManager> {
    REFLECTED(CronManager, GameReadyBehaviourSingleton);

    void OnGameReady() override;
    void OnDestroy() override { _crons.clear(); }

    Ref<CronConfig> _config;
    std::vector<std::unique_ptr<Cron>> _crons;
};

}  // namespace paxhaven
