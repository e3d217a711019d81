// The missions that measure what the equipment can do or holds: desk speed, meals, fuel, seats and hygiene.

#include "airport/buildables/buildable.h"
#include "app/config/equipment/equipment_info.h"
#include "app/config/equipment/upgrade_info.h"
#include "engine/core/math.h"
#include "engine/reactive/timers.h"
#include "foundation/events/messenger_events.h"
#include "progression/missions/mission_kind.h"
#include "save/rows/order_rows.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_equipment.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/passenger_points.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "simulation/upgrades/upgrade_effects.h"

namespace paxhaven {

namespace {

SimulationEngineData& Engine() {
    return SimulationEngineData::Instance();
}

// Each desk is asked for its speed at the present game date, so the sum holds for the moment of
// the call. No desks give 0.
float CheckInSpeed() {
    float sum = 0;
    for (const Ptr<EngineCheckInDesk>& desk : Engine().EngineCheckInDesks) sum += desk->PAXSpeed(GameDate::Now());
    return sum;
}

/// Meals a game day.
float MealProduction() {
    // The rates are summed unrounded and rounded once at the end, so small ones are not lost
    // building by building. A total of 0.01 meals a second over the 86,400 seconds of a day gives
    // 864.
    float perSecond = 0;
    for (const Ptr<EngineCateringBuilding>& building : Engine().EngineCateringBuildings)
        perSecond += building->EngineCateringProductionSpeed()->GetProductionSpeed(GameDate::Now());
    return static_cast<float>(RoundToInt(perSecond * 86'400));
}

float MealCapacity() {
    float sum = 0;
    for (const Ptr<EngineCateringBuilding>& building : Engine().EngineCateringBuildings)
        sum += building->CurrentStock().Capacity();
    return sum;
}

float FuelCapacity() {
    float sum = 0;
    for (const Ptr<EngineFuelDepot>& depot : Engine().EngineFuelDepots) sum += depot->CurrentFuel().Capacity();
    return sum;
}

float Fuel() {
    float sum = 0;
    for (const Ptr<EngineFuelDepot>& depot : Engine().EngineFuelDepots) sum += depot->CurrentFuel().Value();
    return sum;
}

// Reads the Value of each stock, what it holds now, where MealCapacity reads the Capacity of the
// same stocks.
float Meals() {
    float sum = 0;
    for (const Ptr<EngineCateringBuilding>& building : Engine().EngineCateringBuildings)
        sum += building->CurrentStock().Value();
    return sum;
}

// Goes through all the waiting points on each call and counts those occupied at that moment, each
// as one seat.
float OccupiedSeats() {
    return static_cast<float>(
        std::ranges::count_if(Engine().EngineWaitingPoints, [](const auto& seat) { return seat->Occupied.Value(); }));
}

/// In percent, 100 for a terminal that has never been dirty.
float Hygiene() {
    const GamePaxSatisfaction& satisfaction = *GamePaxSatisfaction::Instance();
    const int total = satisfaction.TotalDirtiness().Value();
    // A total of zero is taken as a ratio of 1, which also avoids a division by zero. Otherwise 45
    // solved out of 60 gives 0.75 and so 75 percent; the cast to float keeps the fraction that
    // integer division would drop.
    const float ratio = total == 0 ? 1 : static_cast<float>(satisfaction.SolvedDirtiness().Value()) / total;
    return static_cast<float>(RoundToInt(ratio * 100));
}

}  // namespace

/// A data class that measures one quantity, which is also what a retroactive mission starts from.
template <float (*Measure)()>
class MeasuredMissionData : public MissionData {
protected:
    // The function is a template argument, so a data class chooses its quantity by naming its base
    // and needs no override of its own.
    float GetRetroactiveStartingValue() const override { return Measure(); }
};

class CheckSpeedMission;
class PAXPerHourMission;
class MealProductionMission;
class MealCapacityMission;
class GetFuelCapacityMission;
class HaveFuelMission;
class HaveStockMission;
class BuyFuelMission;
class SeatsOccupiedMission;
class MinimumHygieneMission;

/// The summed speed of the check-in desks.
class CheckSpeedMissionData final : public MeasuredMissionData<CheckInSpeed> {
    // MeasuredMissionData has no REFLECTED line, so MissionData, the next class up, is named as
    // the base here and in the other measured data classes.
    REFLECTED(CheckSpeedMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class CheckSpeedMission final : public MissionOf<CheckSpeedMissionData> {
public:
    void RegisterListeners() override {
        // Replaces the progress with a fresh sum over all the desks, so neither the order nor the
        // number of signals affects the result.
        const auto measure = [this] { SetProgress(CheckInSpeed()); };
        Disposables.Add(Engine().EngineCheckInDesks.ObserveCountChanged(true).Subscribe(measure));
        // The event's arguments are ignored: any upgrade leads to a new measurement, and one that
        // does not concern the desks simply yields the same sum again.
        Disposables.Add(
            Messenger::AddListener(MessengerEvents::EquipmentUpgradedByPlayer, [measure](auto&...) { measure(); }));
    }
};

/// The speed of some passenger equipment, added as it is built and upgraded.
class PAXPerHourMissionData final : public MissionData {
    REFLECTED(PAXPerHourMissionData, MissionData);
    friend PAXPerHourMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // Decides for equipment that arrives, by the id of its info. An empty list lets all equipment
    // through.
    bool Accepts(const EngineEquipment& equipment) const {
        if (_acceptedBuildables.empty()) return true;
        return std::ranges::any_of(_acceptedBuildables, [&](const Ref<EquipmentInfo>& each) {
            return each->Id() == equipment.GetEquipmentInfo().Id();
        });
    }
    // The upgrade event carries the upgrade and not the equipment, so the match goes through the
    // speed info of each accepted equipment. An entry without speed info cannot match.
    bool AcceptsUpgrade(const UpgradeInfo& upgrade) const {
        if (_acceptedBuildables.empty()) return true;
        return std::ranges::any_of(_acceptedBuildables, [&](const Ref<EquipmentInfo>& each) {
            return each->GetSpeedInfo() && each->GetSpeedInfo()->Id() == upgrade.Id();
        });
    }

    // Holds equipment infos rather than buildable configurations. When it is empty, neither
    // arriving equipment nor speed upgrades are filtered.
    std::vector<Ref<EquipmentInfo>> _acceptedBuildables;
};

class PAXPerHourMission final : public MissionOf<PAXPerHourMissionData> {
public:
    void RegisterListeners() override {
        // Unlike the measured missions, this one builds its progress from increments: the speed of
        // a piece of equipment when it arrives, then the gain of each speed upgrade.
        Disposables.Add(Arrivals(Engine().EngineBuildables, CountsPresentItems())
                            .Subscribe([this](const Ptr<EngineBuildable>& each) {
                                const auto equipment = each.As<EngineEquipment>();
                                // Other kinds of buildable fail the cast, and equipment without a
                                // passenger speed has nothing to add, so both leave before Accepts
                                // is asked.
                                if (!equipment || !equipment->EngineEquipmentPAXSpeed()) return;
                                if (Config().Accepts(*equipment))
                                    IncrementProgress(equipment->PAXSpeed(GameDate::Now()));
                            }));
        Disposables.Add(Messenger::AddListener(MessengerEvents::EquipmentUpgradedByPlayer, [this](UpgradeInfo& upgrade,
                                                                                                  int level) {
            const auto* speed = dynamic_cast<const SpeedInfo*>(&upgrade);
            // The gain needs a level below the new one, and both must lie within UpgradeLevels.
            // Level n stands at index n - 1, so 2 is the lowest level that can be compared and
            // LevelCount() the highest.
            if (!speed || level < 2 || level > speed->LevelCount()) return;
            if (!Config().AcceptsUpgrade(upgrade)) return;
            // Adds only the difference between the two levels, so the speed of the lower one is
            // not added again. For an upgrade to level 3 the indices are 2 and 1; with speeds of
            // 150 and 120 there, the progress grows by 30.
            IncrementProgress(speed->UpgradeLevels()[level - 1].Speed() - speed->UpgradeLevels()[level - 2].Speed());
        }));
    }
};

/// The meals that the catering buildings make in a game day.
class MealProductionMissionData final : public MeasuredMissionData<MealProduction> {
    REFLECTED(MealProductionMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class MealProductionMission final : public MissionOf<MealProductionMissionData> {
public:
    void RegisterListeners() override {
        const auto measure = [this] { SetProgress(MealProduction()); };
        // A change in the number of buildings and an upgrade can both alter the output, so each
        // leads to a complete new measurement, as in CheckSpeedMission.
        Disposables.Add(Engine().EngineCateringBuildings.ObserveCountChanged(true).Subscribe(measure));
        Disposables.Add(
            Messenger::AddListener(MessengerEvents::EquipmentUpgradedByPlayer, [measure](auto&...) { measure(); }));
    }
};

/// The meals that the catering buildings can hold.
class MealCapacityMissionData final : public MeasuredMissionData<MealCapacity> {
    REFLECTED(MealCapacityMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class MealCapacityMission final : public MissionOf<MealCapacityMissionData> {
public:
    void RegisterListeners() override {
        // The progress comes from the event itself, not from MealCapacity(), which gives the
        // retroactive value. The two agree only if the event carries the capacity of all the
        // buildings together.
        Disposables.Add(Messenger::AddListener(MessengerEvents::MealsCapacityChanged,
                                               [this](int capacity) { SetProgress(static_cast<float>(capacity)); }));
    }
};

/// The fuel that the depots can hold.
class GetFuelCapacityMissionData final : public MeasuredMissionData<FuelCapacity> {
    REFLECTED(GetFuelCapacityMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class GetFuelCapacityMission final : public MissionOf<GetFuelCapacityMissionData> {
public:
    void RegisterListeners() override {
        // As with the meals, the capacity in the event becomes the whole progress, so it has to be
        // the total over the depots to match FuelCapacity().
        Disposables.Add(Messenger::AddListener(MessengerEvents::FuelCapacityChanged,
                                               [this](int capacity) { SetProgress(static_cast<float>(capacity)); }));
    }
};

/// The fuel in all the depots. Each depot that reports sets the progress to the sum over all of them.
class HaveFuelMissionData final : public MeasuredMissionData<Fuel> {
    REFLECTED(HaveFuelMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class HaveFuelMission final : public MissionOf<HaveFuelMissionData> {
public:
    void RegisterListeners() override {
        // Subscribes in two layers: to the depots as they arrive and, for each one, to its amount.
        // That way a depot built later is followed as well.
        Disposables.Add(Arrivals(Engine().EngineFuelDepots, true).Subscribe([this](const Ptr<EngineFuelDepot>& depot) {
            // The depot that changed does not matter, since Fuel() sums them all. With depots at
            // 300 and 500, filling the first to 400 sets the progress to 900, not to 400.
            Disposables.Add(depot->CurrentFuel().Amount().Subscribe([this] { SetProgress(Fuel()); }));
        }));
    }
};

/// The meals in all the catering buildings, summed as for fuel.
class HaveStockMissionData final : public MeasuredMissionData<Meals> {
    REFLECTED(HaveStockMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class HaveStockMission final : public MissionOf<HaveStockMissionData> {
public:
    void RegisterListeners() override {
        // The same two layers as in HaveFuelMission. The inner subscription is added for each
        // building, so one that is built during the mission joins the sum as soon as its stock
        // reports.
        Disposables.Add(Arrivals(Engine().EngineCateringBuildings, true)
                            .Subscribe([this](const Ptr<EngineCateringBuilding>& building) {
                                Disposables.Add(
                                    building->CurrentStock().Amount().Subscribe([this] { SetProgress(Meals()); }));
                            }));
    }
};

/// The fuel ordered.
class BuyFuelMissionData final : public MissionData {
    REFLECTED(BuyFuelMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class BuyFuelMission final : public MissionOf<BuyFuelMissionData> {
public:
    void RegisterListeners() override {
        // Skip(1) passes over the first value delivered, so that one adds nothing even if it is an
        // order. After it, a null order or a quantity of zero or less adds nothing either, and the
        // others add their quantity to what was ordered before.
        Disposables.Add(PlayerOrderData::CurrentFuelOrder().Skip(1).Subscribe([this](const Ptr<FuelOrderRow>& order) {
            if (order && order->FuelQuantity > 0) IncrementProgress(static_cast<float>(order->FuelQuantity));
        }));
    }
};

/// The most seats taken at once.
class SeatsOccupiedMissionData final : public MissionData {
    REFLECTED(SeatsOccupiedMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class SeatsOccupiedMission final : public MissionOf<SeatsOccupiedMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(Arrivals(Engine().EngineWaitingPoints, true)
                            .Subscribe([this](const Ptr<EnginePassengerWaitingPoint>& seat) {
                                Disposables.Add(seat->Occupied.Subscribe([this] {
                                    const float occupied = OccupiedSeats();
                                    // Keeps the peak: once 40 seats have been taken together, a
                                    // fall to 25 leaves the progress at 40 and only a count of 41
                                    // or more raises it. Without the test, each passenger standing
                                    // up would lower it.
                                    if (occupied > Progress().Value()) SetProgress(occupied);
                                }));
                            }));
    }
};

/// The best hygiene of the terminal, in percent. It always starts from the hygiene of now.
class MinimumHygieneMissionData final : public MeasuredMissionData<Hygiene> {
    REFLECTED(MinimumHygieneMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetStartingProgress() const override { return Hygiene(); }
};

class MinimumHygieneMission final : public MissionOf<MinimumHygieneMissionData> {
public:
    void RegisterListeners() override {
        const GamePaxSatisfaction& satisfaction = *GamePaxSatisfaction::Instance();
        // Can only raise the progress, so dirt that comes later does not undo what was reached:
        // after 80 percent, a fall to 60 leaves it at 80.
        const auto raise = [this] {
            const float hygiene = Hygiene();
            if (hygiene > Progress().Value()) SetProgress(hygiene);
        };
        // Cleaning changes the solved amount and new dirt the total, and the ratio depends on
        // both. Throttling by one second spares a new calculation for each step in a burst of
        // changes.
        Disposables.Add(satisfaction.SolvedDirtiness().Throttle(TimeSpan::FromSeconds(1)).Subscribe(raise));
        Disposables.Add(satisfaction.TotalDirtiness().Throttle(TimeSpan::FromSeconds(1)).Subscribe(raise));
    }
    std::string ProgressToString() const override {
        // The displayed value is rounded up and then held at the target, so a best hygiene of 93
        // with a target of 80 reads as 80.
        return std::to_string(ToInt(std::min(std::ceil(Progress().Value()), Data().Variable())));
    }
};

// Defined after the missions, as each body creates one and needs its complete class.
Ptr<Mission> CheckSpeedMissionData::CreateRuntimeObject() const {
    return Made<CheckSpeedMission>();
}
Ptr<Mission> PAXPerHourMissionData::CreateRuntimeObject() const {
    return Made<PAXPerHourMission>();
}
Ptr<Mission> MealProductionMissionData::CreateRuntimeObject() const {
    return Made<MealProductionMission>();
}
Ptr<Mission> MealCapacityMissionData::CreateRuntimeObject() const {
    return Made<MealCapacityMission>();
}
Ptr<Mission> GetFuelCapacityMissionData::CreateRuntimeObject() const {
    return Made<GetFuelCapacityMission>();
}
Ptr<Mission> HaveFuelMissionData::CreateRuntimeObject() const {
    return Made<HaveFuelMission>();
}
Ptr<Mission> HaveStockMissionData::CreateRuntimeObject() const {
    return Made<HaveStockMission>();
}
Ptr<Mission> BuyFuelMissionData::CreateRuntimeObject() const {
    return Made<BuyFuelMission>();
}
Ptr<Mission> SeatsOccupiedMissionData::CreateRuntimeObject() const {
    return Made<SeatsOccupiedMission>();
}
Ptr<Mission> MinimumHygieneMissionData::CreateRuntimeObject() const {
    return Made<MinimumHygieneMission>();
}

// PAXPerHourMissionData is the only one here with a configured field of its own. The measured
// classes have their quantity fixed by the template argument, so no field has to say what they
// measure.
REFLECT(CheckSpeedMissionData);
REFLECT(PAXPerHourMissionData, _acceptedBuildables);
REFLECT(MealProductionMissionData);
REFLECT(MealCapacityMissionData);
REFLECT(GetFuelCapacityMissionData);
REFLECT(HaveFuelMissionData);
REFLECT(HaveStockMissionData);
REFLECT(BuyFuelMissionData);
REFLECT(SeatsOccupiedMissionData);
REFLECT(MinimumHygieneMissionData);

}  // namespace paxhaven
