/*
 * Turns the state of the simulation into pairs of (applies, engine id), from which a pin flow
 * learns which buildings it concerns now. Each BuildEvents picks one engine collection and hands
 * it to EachObject, which runs a small stream per object and reports a no when the object leaves.
 * Flows about missing trucks put WithoutTruck in between, so that wider conditions such as free
 * trucks or parking places are followed just for a building that has no truck. Pairs may repeat,
 * because the receiver in PinFlowActivator adds an id once and takes it out again on a no.
 */
#include "progression/pins/pin_flow_activators.h"

#include "airport/buildables/buildable.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/collection_streams.h"
#include "progression/pins/pin_conditions.h"
#include "save/rows/order_rows.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/vehicles/engine_service_vehicle.h"

namespace paxhaven {

REFLECT(CateringBuildingTruckUnassignedButOwnedPinFlowActivator);
REFLECT(CateringBuildingTruckUnassignedNoVehicleDepotPinFlowActivator);
REFLECT(CateringBuildingTruckUnassignedParkingSlotAvailablePinFlowActivator);
REFLECT(CateringBuildingTruckUnassignedParkingSlotBuyablePinFlowActivator);
REFLECT(FuelDepotMissingPinFlowActivator);
REFLECT(FuelOrderPinFlowActivator);
REFLECT(FuelStationTruckUnassignedButOwnedPinFlowActivator);
// The range is the one setting that an activator here registers. The wear threshold is a constant
// in the class, so changing it means changing code.
REFLECT(FuelDepotCapacityPinFlowActivator, _range);
REFLECT(WearConditionPinFlowActivator);
REFLECT(GARampWearPinFlowActivator);
REFLECT(RampWearFlowActivator);
REFLECT(RunwayWearPinFlowActivator);
REFLECT(TaxiwayWearPinFlowActivator);

namespace {

using PinEvent = std::pair<bool, std::string>;

SimulationEngineData& Engine() {
    return SimulationEngineData::Instance();
}

/// The pairs of each object, from the stream that `inner` gives it. That stream ends when the object goes, which
/// says that the flow no longer applies to it.
template <class T, class Inner>
Observable<PinEvent> EachObject(const ReactiveCollection<Ptr<T>>& collection, Inner inner) {
    // The deferred stream keeps this address and no copy, so the collection must outlive every
    // subscription to the result.
    const ReactiveCollection<Ptr<T>>* source = &collection;
    // Defer leaves the collection unread until someone subscribes, so each subscription starts
    // from the objects present at that moment.
    return Observable<PinEvent>::Defer([source, inner] {
        const Observable<Ptr<T>> removed = source->ObserveRemove().Select([](const auto& gone) { return gone.Value; });
        return ObserveAddStartingWithCurrentItems(*source)
            .SelectMany([removed, inner](const Ptr<T>& object) {
                // Ends the inner stream of the object that left and leaves the others running.
                // Without this, a late change on a removed building could send a yes after the no
                // from the merge below, and nothing would take its id out again.
                return inner(object).TakeUntil(removed.Where([object](const Ptr<T>& gone) { return gone == object; }));
            })
            .Merge(removed.Select([](const Ptr<T>& gone) { return PinEvent{false, gone->UID()}; }));
    });
}

/// Pairs that follow `applies` while the building has no truck of its own, and say no while it has one. Only the
/// stream of its latest state runs, so a building that has since received a truck is not reported again.
Observable<PinEvent> WithoutTruck(const Ptr<EngineServiceEquipment>& building, Function<Observable<bool>()> applies) {
    // The lambdas below carry this copy of the id, so they need not hold the building itself.
    const std::string uid = building->UID();
    // The count is reduced to a yes or no before the switch. Going from 1 truck to 2 therefore
    // changes nothing, while going from 1 to 0 starts a new run of `applies`, and going from 0 to
    // 1 drops that run and sends a single no.
    return building->AssignedVehicles()
        .ObserveCountChanged(true)
        .Select([](int count) { return count == 0; })
        .DistinctUntilChanged()
        .SelectSwitch([uid, applies](bool withoutTruck) {
            if (!withoutTruck) return Observable<PinEvent>::Return({false, uid});
            return applies().Select([uid](bool on) { return PinEvent{on, uid}; });
        });
}

// Searches all depots afresh at each call and stops at the first fuel truck without a station.
// Keeping no tally means that the streams below only have to say when to look again, not what
// changed.
bool HasFreeFuelTruck() {
    for (const Ptr<EngineVehicleDepot>& depot : Engine().EngineVehicleDepots)
        for (const Ptr<IEngineVehicle>& vehicle : depot->VehiclesOf(VehicleType::FuelTruck))
            if (const auto truck = std::dynamic_pointer_cast<EngineServiceVehicle>(vehicle);
                truck && !truck->AssociatedServiceEquipment())
                return true;
    return false;
}

/// The truck's station, now and at each change. A station's list of trucks changes before the truck learns of it, so
/// that list cannot tell when a truck is free.
Observable<Unit> ObserveFuelTruckAssignations(const Ptr<IEngineVehicle>& vehicle) {
    // Vehicles of another kind give an empty stream, so adding one to a depot causes no new
    // search.
    const auto truck = std::dynamic_pointer_cast<EngineServiceVehicle>(vehicle);
    if (!truck || truck->GetVehicleType() != VehicleType::FuelTruck) return Observable<Unit>::Empty();
    return truck->HasServiceEquipment().AsUnit();
}

// Additions are left out of the first stream because the second covers them: a fuel truck that
// joins reports its station at once, and that report triggers the search.
Observable<Unit> ObserveFuelTrucks(const Ptr<EngineVehicleDepot>& depot) {
    return ObserveChangesButAdditions(depot->AllVehicles())
        .Merge(ObserveAddStartingWithCurrentItems(depot->AllVehicles()).SelectMany(ObserveFuelTruckAssignations));
}

// Starts with one unit so that an answer comes at once, even without a depot. Each later signal
// repeats the whole search and may give the same answer twice. A signal from a depot that has
// since left does no harm, since the search reads the current depots and not the sender.
Observable<bool> ListenToFuelTruckAvailable() {
    return Observable<bool>::Defer([] {
        const auto& depots = Engine().EngineVehicleDepots;
        return Observable<Unit>::Return()
            .Merge(ObserveChangesButAdditions(depots))
            .Merge(ObserveAddStartingWithCurrentItems(depots).SelectMany(ObserveFuelTrucks))
            .Select([](Unit) { return HasFreeFuelTruck(); });
    });
}

// Looks through the inactive buildables at subscription and whenever their number changes. The
// lambda refers to the manager's own collection, which must therefore outlive the subscription.
Observable<bool> NoVehicleDepotInConstruction() {
    return Observable<bool>::Defer([] {
        const auto& worksites = GameEngine::BuildableManager().InactiveBuildables();
        return worksites.ObserveCountChanged(true).Select([&worksites](int) {
            return std::ranges::none_of(worksites, [](const Ref<Buildable>& each) { return each.Is<VehicleDepot>(); });
        });
    });
}

Observable<bool> ListenToFuelOrder() {
    // No order row and an order of 0 fuel both count as no order.
    return Observable<Ptr<FuelOrderRow>>::Defer([] { return PlayerOrderData::CurrentFuelOrder().AsObservable(); })
        .Select([](const Ptr<FuelOrderRow>& order) { return order && order->FuelQuantity > 0; });
}

Observable<bool> ListenToNoFuelOrder() {
    return ListenToFuelOrder().Not();
}

}  // namespace

// The four catering flows split one problem so that, once their inputs have settled, at most one
// applies to a building. A spare truck leads here; without one, a free place comes next, then a
// place that can be opened, and last the lack of all three. Changing one condition means checking
// the other three.
Observable<PinEvent> CateringBuildingTruckUnassignedButOwnedPinFlowActivator::BuildEvents() {
    return EachObject(Engine().EngineCateringBuildings, [](const Ptr<EngineCateringBuilding>& building) {
        return WithoutTruck(building, [] { return CateringObservableUtils::ListenToCateringTruckAvailable(); });
    });
}

Observable<PinEvent> CateringBuildingTruckUnassignedNoVehicleDepotPinFlowActivator::BuildEvents() {
    return EachObject(Engine().EngineCateringBuildings, [](const Ptr<EngineCateringBuilding>& building) {
        return WithoutTruck(building, [] {
            // The order of these streams must match the lambda's parameters. All are bool, so a
            // swap would still compile and quietly change the meaning. With a depot under
            // construction the result is no, and none of the four catering flows applies if the
            // other three inputs are no as well.
            return CombineLatest(NoVehicleDepotInConstruction(),
                                 CateringObservableUtils::ListenToCateringTruckAvailable(),
                                 VehicleDepotObservableUtils::ListenToVehicleDepotWithParkingSlot(),
                                 VehicleDepotObservableUtils::ListenToVehicleDepotWithBuyableParkingSlot())
                .Select([](bool noDepotComing, bool truck, bool freeSlot, bool buyableSlot) {
                    return noDepotComing && !truck && !freeSlot && !buyableSlot;
                });
        });
    });
}

Observable<PinEvent> CateringBuildingTruckUnassignedParkingSlotAvailablePinFlowActivator::BuildEvents() {
    return EachObject(Engine().EngineCateringBuildings, [](const Ptr<EngineCateringBuilding>& building) {
        return WithoutTruck(building, [] {
            // Spare trucks are checked too, because with a truck to assign the first catering flow
            // already covers the building.
            return CombineLatest(VehicleDepotObservableUtils::ListenToVehicleDepotWithParkingSlot(),
                                 CateringObservableUtils::ListenToCateringTruckAvailable())
                .Select([](bool freeSlot, bool truck) { return freeSlot && !truck; });
        });
    });
}

Observable<PinEvent> CateringBuildingTruckUnassignedParkingSlotBuyablePinFlowActivator::BuildEvents() {
    return EachObject(Engine().EngineCateringBuildings, [](const Ptr<EngineCateringBuilding>& building) {
        return WithoutTruck(building, [] {
            // A place that is already free rules this out: with 1 free place and 2 that can be
            // opened, the flow for free places applies instead.
            return CombineLatest(VehicleDepotObservableUtils::ListenToVehicleDepotWithBuyableParkingSlot(),
                                 CateringObservableUtils::ListenToCateringTruckAvailable(),
                                 VehicleDepotObservableUtils::ListenToVehicleDepotWithParkingSlot())
                .Select([](bool buyableSlot, bool truck, bool freeSlot) { return buyableSlot && !truck && !freeSlot; });
        });
    });
}

Observable<PinEvent> FuelDepotMissingPinFlowActivator::BuildEvents() {
    return EachObject(Engine().EngineFuelStations, [](const Ptr<EngineFuelStation>& station) {
        // The id in the pair is fixed for a station, so DistinctUntilChanged in effect compares
        // the yes or no: going from 1 depot to 2 sends nothing.
        return station->FuelDepots()
            .ObserveCountChanged(true)
            .Select([uid = station->UID()](int count) { return PinEvent{count == 0, uid}; })
            .DistinctUntilChanged();
    });
}

Observable<PinEvent> FuelOrderPinFlowActivator::BuildEvents() {
    return EachObject(Engine().EngineFuelDepots, [](const Ptr<EngineFuelDepot>& depot) {
        // Each depot follows the same order, so all their ids come and go together.
        return ListenToFuelOrder().Select([uid = depot->UID()](bool pending) { return PinEvent{pending, uid}; });
    });
}

Observable<PinEvent> FuelStationTruckUnassignedButOwnedPinFlowActivator::BuildEvents() {
    return EachObject(Engine().EngineFuelStations, [](const Ptr<EngineFuelStation>& station) {
        return WithoutTruck(station, [] { return ListenToFuelTruckAvailable(); });
    });
}

Observable<PinEvent> FuelDepotCapacityPinFlowActivator::BuildEvents() {
    // Copied so that the streams do not reach back into the activator for its range.
    const Vector2 range = _range;
    return EachObject(Engine().EngineFuelDepots, [range](const Ptr<EngineFuelDepot>& depot) {
        // The lambda lives in a stream of the depot's own fuel, so a strong pointer there would
        // keep the depot alive for as long as the subscription lasts.
        const Weak<EngineFuelDepot> weak = depot;
        const std::string uid = depot->UID();
        return depot->CurrentFuel()
            .Amount()
            .AsObservable()
            .Select([weak, range](float fuel) {
                const Ptr<EngineFuelDepot> owner = weak.Lock();
                // Capacity depends on the game date, so it is read again at each change of the
                // amount.
                const float capacity = owner ? owner->CurrentFuel().Capacity(GameDate::Now()) : 0;
                // A depot that is gone or has no capacity counts as empty, which also avoids a
                // division by zero. With 150 of 600 the ratio is 0.25, inside a range of 0 to 0.3;
                // more fuel than capacity is held at 1.
                const float ratio = capacity > 0 ? std::clamp(fuel / capacity, 0.0F, 1.0F) : 0;
                return range.x <= ratio && ratio <= range.y;
            })
            .DistinctUntilChanged()
            .SelectSwitch([uid](bool inRange) {
                // The order is followed in both cases, so a depot out of range still sends its no.
                // Each crossing of the range replaces the former run, which carried the old
                // `inRange`.
                return ListenToNoFuelOrder().Select(
                    [uid, inRange](bool noOrder) { return PinEvent{inRange && noOrder, uid}; });
            });
    });
}

// Defined here and not in the header, so it can be instantiated only from this source file, as the
// four builders below do.
template <class T>
Observable<PinEvent> WearConditionPinFlowActivator::WearEvents(const ReactiveCollection<Ptr<T>>& collection) {
    // Whether the equipment can wear is asked once, when it joins the collection. One that cannot
    // stays silent, and its id is never added.
    return EachObject(collection, [](const Ptr<T>& equipment) {
        // What its configuration keeps from wearing, or what has none yet, never needs a repair.
        if (!equipment->HasEngineBuildableInfo() || !equipment->CanWearOut()) return Observable<PinEvent>::Never();
        // The threshold itself counts as worn: 0.19 gives no and 0.2 gives yes. Repeats are
        // dropped before the pair is built, so wear rising from 0.25 to 0.3 sends nothing.
        return equipment->WearPercentage()
            .AsObservable()
            .Select([](float wear) { return wear >= MinimumWear; })
            .DistinctUntilChanged()
            .Select([uid = equipment->UID()](bool worn) { return PinEvent{worn, uid}; });
    });
}

// The wear flows differ in their collection alone; the rule and the threshold are shared.
Observable<PinEvent> GARampWearPinFlowActivator::BuildEvents() {
    return WearEvents(Engine().EngineGeneralAviationRamps);
}

Observable<PinEvent> RampWearFlowActivator::BuildEvents() {
    return WearEvents(Engine().EngineRamps);
}

Observable<PinEvent> RunwayWearPinFlowActivator::BuildEvents() {
    return WearEvents(Engine().EngineRunways);
}

Observable<PinEvent> TaxiwayWearPinFlowActivator::BuildEvents() {
    return WearEvents(Engine().EngineTaxiways);
}

}  // namespace paxhaven
