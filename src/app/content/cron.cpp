/*
 * Saves the stocks of catering and cabin cleaning buildings periodically while any of them has
 * unsaved changes. Dirty flags drive the timer: a change to dirty may start it, and a change to
 * clean stops it once no watched building is dirty. Each tick goes through TryRun, which writes
 * only if saving is possible just then. CronManager creates the crons when the game is ready and
 * destroys them with itself.
 */
#include "app/content/cron.h"

#include "app/startup/airport.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"

namespace paxhaven {

namespace {

// What the two crons share. A subclass names the collection to watch, picks its period and does
// the write.
template <class Building>
class StockCron : public Cron {
protected:
    using Buildings = ReactiveCollection<Ptr<Building>>;

private:
    virtual const Buildings& Watched() const = 0;

    void RegisterListeners() final {
        const auto watch = [this](const Ptr<Building>& building) {
            WatchDirtyFlag(building->CurrentStock().IsDirty());
        };
        for (const Ptr<Building>& building : Watched()) watch(building);
        // Buildings added later are watched too. The lambda is captured by copy, as the local one
        // is gone when the collection reports an addition.
        Watched().ObserveAdd().Subscribe([watch](const auto& added) { watch(added.Value); }).AddTo(_listeners);
    }
    bool ShouldRun() const final {
        const auto isDirty = [](const Ptr<Building>& building) { return building->CurrentStock().IsDirty().Value(); };
        return Airport::Loaded() && std::ranges::any_of(Watched(), isDirty);
    }
    // Asked at every tick, unlike ShouldRun. If saving is impossible, that tick is skipped and the
    // timer goes on to the next.
    bool CanRun() const final { return UserSaveManager::CanSave() && Airport::Loaded(); }
};

class CateringMealsCron final : public StockCron<EngineCateringBuilding> {
    const Buildings& Watched() const override { return SimulationEngineData::Instance().EngineCateringBuildings; }
    void GetInfoFromConfig(const CronConfig& config) override {
        _intervalTimer = static_cast<float>(config.CateringMealsSaveInterval());
    }
    void Run() override { Saved<BuildableTables>().UpdateMealsForCateringBuildingsNeeded(); }
};

class CabinCleaningAutoCleanCron final : public StockCron<EngineCabinCleaningBuilding> {
    const Buildings& Watched() const override { return SimulationEngineData::Instance().EngineCabinCleaningBuildings; }
    void GetInfoFromConfig(const CronConfig& config) override {
        _intervalTimer = static_cast<float>(config.CabinCleaningAutoCleanSaveInterval());
    }
    void Run() override { Saved<BuildableTables>().UpdateGarbageForCabinCleaningBuildingsNeeded(); }
};

}  // namespace

REFLECT(CronConfig, _cateringMealsSaveInterval, _cabinCleaningAutoCleanSaveInterval);
REFLECT(CronManager, _config);

void Cron::Initialize(const CronConfig& config) {
    // Has to come first: registering a listener may already start the timer, which would then run
    // with a period of 0.
    GetInfoFromConfig(config);
    RegisterListeners();
    LaunchIfNeeded();
}

void Cron::TryRun() {
    if (CanRun()) Run();
}

void Cron::LaunchIfNeeded() {
    // An active timer is left alone, so a second building turning dirty neither adds a timer nor
    // restarts the period. With a period of 30 seconds and changes at 0 and 20, the first tick
    // still comes at 30.
    if (_interval.IsActive() || !ShouldRun()) return;
    _interval = Interval(TimeSpan::FromSeconds(_intervalTimer)).Subscribe([this] { TryRun(); });
}

void Cron::StopIfNeeded() {
    // One building turning clean is not enough, since ShouldRun looks at all the watched ones.
    if (_interval.IsActive() && !ShouldRun()) _interval.Dispose();
}

void Cron::WatchDirtyFlag(const Observable<bool>& isDirty) {
    isDirty.Subscribe([this](bool dirty) { dirty ? LaunchIfNeeded() : StopIfNeeded(); }).AddTo(_listeners);
}

void CronManager::OnGameReady() {
    _crons.push_back(std::make_unique<CateringMealsCron>());
    _crons.push_back(std::make_unique<CabinCleaningAutoCleanCron>());
    // The subscriptions capture each cron's address. It stays valid as the vector grows because
    // the crons are held by unique_ptr.
    for (const auto& cron : _crons) cron->Initialize(*_config);
}

}  // namespace paxhaven
