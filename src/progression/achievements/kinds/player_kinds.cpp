/*
 * Reports the player's level, days of play, workers and storage capacities as achievement
 * progress. The figures are read anew when a stream or event signals a change, and the progress is
 * set to the whole figure instead of being raised step by step. Shared base classes hold the
 * subscription and the rule for updating, while small subclasses name the counter, the kind of
 * worker or the buildings to read.
 */
#include "airport/builder/builder_engine.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/builder_config.h"
#include "app/startup/airport.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/reflect/reflect.h"
#include "foundation/player/player_statistics.h"
#include "foundation/reactive/collection_streams.h"
#include "progression/achievements/achievement.h"
#include "save/player.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_service_equipment.h"

// The player and the airport's facilities: level, days of play, workers, fuel and meals in store.

namespace paxhaven {

namespace {

// Passes the level on as it comes, without holding on to the highest value as the day counters do.
class PlayerLevelAchievement final : public Achievement {
public:
    void ObserveProgressUpdate() override {
        Disposable().Add(Observable<int>(PlayerLevelManager::Instance()->ObserverLevel()).Subscribe([this](int level) {
            SetProgress(static_cast<float>(level));
        }));
    }
};

/// The highest value seen of a counter of the days of play.
class ConnectionCounterAchievement : public Achievement {
public:
    void ObserveProgressUpdate() override {
        Disposable().Add(Counter(*Player::Statistics()).Subscribe([this](int days) {
            // Keeps the progress from falling: if the counter goes from 5 back to 1, the progress
            // stays at 5 until the counter reaches 6.
            if (static_cast<float>(days) > Progress().Value()) SetProgress(static_cast<float>(days));
        }));
    }

protected:
    virtual Observable<int> Counter(const PlayerStatistics& statistics) const = 0;
};

class ConnectionDayAchievement final : public ConnectionCounterAchievement {
    Observable<int> Counter(const PlayerStatistics& statistics) const override { return statistics.ConnectionDays(); }
};

class ConsecutiveConnectionDayAchievement final : public ConnectionCounterAchievement {
    Observable<int> Counter(const PlayerStatistics& statistics) const override {
        return statistics.ConsecutiveConnectionDays();
    }
};

/// It listens to nothing: only the developers' operations and the save move it.
class BigDailyRewardAchievement final : public Achievement {
public:
    void ObserveProgressUpdate() override {}
};

/// The airport's starting workers of one kind and those added since.
class WorkersAchievement : public Achievement {
public:
    void ObserveProgressUpdate() override {
        // The event reports later additions, so the present count has to be set once before
        // listening.
        Update();
        Disposable().Add(BuilderEngine::WorkerAddedEvent().Subscribe([this] { Update(); }));
    }

protected:
    // Must return the whole count and not the increase, since Update sets the progress to it.
    virtual int Count(const BuilderConfig& builder) const = 0;

private:
    void Update() { SetProgress(static_cast<float>(Count(*Airport::Current()->GetBuilderConfig()))); }
};

// Counts the inside workers: 2 at the start and 3 added since give a progress of 5.
class DeliversOwnedAchievement final : public WorkersAchievement {
    int Count(const BuilderConfig& builder) const override {
        return builder.StartingWorkersInterior() + BuilderEngine::AdditionalWorkersInside();
    }
};

class WorkersOwnedAchievement final : public WorkersAchievement {
    int Count(const BuilderConfig& builder) const override {
        return builder.StartingWorkersExterior() + BuilderEngine::AdditionalWorkersOutside();
    }
};

/// The sum of the buildings' capacities, worked out again at each capacity upgrade of any of them.
template <class Building>
class CapacityAchievement : public Achievement {
public:
    void ObserveProgressUpdate() override {
        Disposable().Add(
            ObserveAddStartingWithCurrentItems(Buildings()).Subscribe([this](const Ptr<Building>& building) {
                // A stock without a capacity upgrade is neither watched nor included in the sum.
                const Ptr<EngineEquipmentCapacity>& capacity = StockOf(*building).CapacityUpgrade();
                if (!capacity) return;
                // The entries are not added up: each pass works out the same full sum, so repeats
                // change nothing. With no entries, this building sets no progress until OnUpgraded
                // fires.
                for (std::size_t entry = 0; entry < capacity->UpgradeTimes().size(); ++entry) Evaluate();
                Disposable().Add(capacity->OnUpgraded().Subscribe([this] { Evaluate(); }));
            }));
    }

protected:
    virtual const ReactiveCollection<Ptr<Building>>& Buildings() const = 0;
    virtual const Stock& StockOf(const Building& building) const = 0;

private:
    // Sums the buildings afresh, so a raised capacity replaces the old one: 200 and 350 give 550,
    // and raising the first to 300 gives 650.
    void Evaluate() {
        float total = 0;
        for (const Ptr<Building>& building : Buildings())
            if (StockOf(*building).CapacityUpgrade()) total += StockOf(*building).Capacity();
        SetProgress(total);
    }
};

class FuelCapacityAchievement final : public CapacityAchievement<EngineFuelDepot> {
    const ReactiveCollection<Ptr<EngineFuelDepot>>& Buildings() const override {
        return SimulationEngine::Data().EngineFuelDepots;
    }
    // The stock is read for its capacity, not for the fuel now in it.
    const Stock& StockOf(const EngineFuelDepot& depot) const override { return depot.CurrentFuel(); }
};

class CateringCapacityAchievement final : public CapacityAchievement<EngineCateringBuilding> {
    const ReactiveCollection<Ptr<EngineCateringBuilding>>& Buildings() const override {
        return SimulationEngine::Data().EngineCateringBuildings;
    }
    const Stock& StockOf(const EngineCateringBuilding& kitchen) const override { return kitchen.CurrentStock(); }
};

}  // namespace

// The kinds listed here read no fields from a definition, so none has a handwritten data class.
// The shared bases are absent because they are abstract.
PLAIN_ACHIEVEMENT_DATA(PlayerLevelAchievement);
PLAIN_ACHIEVEMENT_DATA(ConnectionDayAchievement);
PLAIN_ACHIEVEMENT_DATA(ConsecutiveConnectionDayAchievement);
PLAIN_ACHIEVEMENT_DATA(BigDailyRewardAchievement);
PLAIN_ACHIEVEMENT_DATA(DeliversOwnedAchievement);
PLAIN_ACHIEVEMENT_DATA(WorkersOwnedAchievement);
PLAIN_ACHIEVEMENT_DATA(FuelCapacityAchievement);
PLAIN_ACHIEVEMENT_DATA(CateringCapacityAchievement);

}  // namespace paxhaven
