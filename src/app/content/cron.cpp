#include "app/content/cron.h"

#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(CronConfig, _cateringMealsSaveInterval, _cabinCleaningAutoCleanSaveInterval);
REFLECT(CronManager, _config);

void Cron::Initialize(const CronConfig& config) {
    GetInfoFromConfig(config);
    RegisterListeners();
    LaunchIfNeeded();
}

void Cron::TryRun() {
    if (CanRun()) Run();
}

void Cron::LaunchIfNeeded() {
    if (_interval.IsActive() || !ShouldRun()) return;
    _interval = Interval(TimeSpan::FromSeconds(_intervalTimer)).Subscribe([this] { TryRun(); });
}

void Cron::StopIfNeeded() {
    if (_interval.IsActive() && !ShouldRun()) _interval.Dispose();
}

void Cron::WatchDirtyFlag(const Observable<bool>& isDirty) {
    isDirty.Subscribe([this](bool dirty) { dirty ? LaunchIfNeeded() : StopIfNeeded(); }).AddTo(_listeners);
}

void CronManager::OnGameReady() {
    // TODO(simulation): add CateringMealsCron and CabinCleaningAutoCleanCron, which watch their buildings' dirty flags
    // and run while UserSaveManager::CanSave and an airport is loaded.
    for (const auto& cron : _crons) cron->Initialize(*_config);
}

}  // namespace paxhaven
