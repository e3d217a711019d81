/*
 * Turns happenings in the airport into the signals that can start tutorial funnels. A trigger
 * builds its stream in CreateTriggerEvent, usually behind Defer, so that managers and collections
 * are looked up when a funnel subscribes and not when the stream is built. The pass rank and
 * relationship triggers are different: they look up the player's airline record while building.
 * The saturation triggers share one counting routine and supply only the capacity and the test for
 * who still waits, and the two satisfaction triggers filter one common stream of passenger events.
 * Nothing here stops a stream after its first signal, so the listener decides how many it takes.
 */
#include "progression/tutorial/airport_triggers.h"

#include <cmath>

#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/builder_engine.h"
#include "airport/passengers/passenger.h"
#include "airport/passengers/passengers_engine.h"
#include "airport/vehicles/vehicle_interface.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/equipment/equipment_info.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/collection_streams.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/vehicles/engine_vehicle_interface.h"

namespace paxhaven {

// Each line lists the fields that the class itself declares. An inherited field stands on the line
// of its base: _buildableViewInfo under BuildableRelatedTrigger, _precision under
// EquipmentsSaturatedTrigger.
REFLECT(AirlinePartnershipAvailableTrigger, _airline);
REFLECT(AirlinePassRankReachedTrigger, _airline, _airlinePassConfig, _rank);
REFLECT(AirlineRelationshipReachedTrigger, _airline, _relationship);
REFLECT(BuildableRelatedTrigger, _buildableViewInfo);
REFLECT(BuildableValidatedTrigger);
REFLECT(BuilderHygieneElementSelectedTrigger);
REFLECT(ExteriorWorkerAvailableTrigger);
REFLECT(InteriorWorkerAvailableTrigger);
REFLECT(NotEnoughWorkersTrigger);
REFLECT(MissionCompletedTrigger, _mission);
REFLECT(MissionSpawnedTrigger, _mission);
REFLECT(VehicleBoughtTrigger, _vehicleType);
REFLECT(EquipmentsSaturatedTrigger, _precision);
REFLECT(CheckInDesksSaturatedTrigger);
REFLECT(PoliceControlsSaturatedTrigger);
REFLECT(SecurityGatesSaturatedTrigger);
REFLECT(PaxSatisfactionEventTrigger, _event, _operator, _satisfaction);
REFLECT(PaxServiceSatisfactionEventServiceTrigger, _serviceConfig, _operator, _satisfaction);

namespace {

/// The player's record of that airline, if the player has one.
Ptr<PlayerAirline> PlayerRecord(const Airline& airline) {
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    // Without a manager the answer is the same as for an unknown airline, so callers have one null
    // case to handle.
    if (!airlines) return nullptr;
    for (const Ptr<PlayerAirline>& each : airlines->AllAirlines())
        if (each->AirlineId() == airline.Id()) return each;
    return nullptr;
}

/// The values of a number of the player's record of that airline, looked up now. Without a record, nothing.
template <class Read>
auto AirlineFigure(const Airline& airline, Read read) {
    // The lookup happens once, in this call. A record created afterwards is not noticed by a
    // stream already built.
    const Ptr<PlayerAirline> record = PlayerRecord(airline);
    using Value = std::decay_t<decltype(read(*record).Value())>;
    // Never stays silent and open, so an unknown airline neither signals nor completes the stream.
    if (!record) return Observable<Value>::Never();
    // The lambda owns a pointer to the record, which keeps it alive as long as the stream. `read`
    // has to return a reference to the record's own reactive value, hence the `-> const auto&` in
    // the callers' lambdas.
    return Observable<Value>::Defer([record, read] { return read(*record).AsObservable(); });
}

// Sums the demand of the given worksites. One without a configuration adds nothing: demands of 2,
// none and 3 give 5.
int WorkersNeeded(const BuilderEngine::Constructions& worksites) {
    int needed = 0;
    for (const Ref<Buildable>& each : worksites)
        if (each->Configuration()) needed += each->Configuration()->WorkersNeeded();
    return needed;
}

template <class Desk>
float SpeedOf(const ReactiveCollection<Ptr<Desk>>& desks, int precision) {
    // The time is read once, so that the desks are all rated at the same moment.
    const std::int64_t now = GameEngine::GetTime();
    float capacity = 0;
    // Two desks with a speed of 0.25 and a precision of 10 add 2.5 each, giving 5. With no desks
    // the sum stays 0.
    for (const Ptr<Desk>& desk : desks) capacity += desk->PAXSpeed(now) * static_cast<float>(precision);
    return capacity;
}

/// Each thing that a passenger of the terminal meets: those there now, those who come, and the new passenger of a
/// replaced place. The streams of earlier passengers stay open.
Observable<PAXSatisfactionEvent> SatisfactionEvents() {
    // Deferred because the passengers engine is dereferenced at once: it has to exist when a
    // funnel subscribes, not when the stream is built.
    return Observable<PAXSatisfactionEvent>::Defer([] {
        const ReactiveCollection<Ref<Passenger>>& passengers = PassengersEngine::Instance()->Passengers();
        return ObserveAddStartingWithCurrentItems(passengers)
            .Merge(passengers.ObserveReplace().Select([](const auto& replaced) { return replaced.NewValue; }))
            .SelectMany([](const Ref<Passenger>& passenger) {
                const Ptr<EnginePassenger>& twin = passenger ? passenger->GetEngineObject() : nullptr;
                // The twin is examined once, when the passenger comes through. One without a twin
                // or a satisfaction record at that moment contributes nothing later either.
                if (!twin || !twin->Satisfaction()) return Observable<PAXSatisfactionEvent>::Never();
                const Ptr<PAXSatisfaction> satisfaction = twin->Satisfaction();
                return Observable<PAXSatisfactionEvent>::Defer([satisfaction] {
                    // Only additions are observed, so events already in a passenger's history are
                    // not replayed to a new subscriber.
                    return satisfaction->EventsHistory().ObserveAdd().Select(
                        [](const auto& added) { return added.Value; });
                });
            });
    });
}

}  // namespace

Observable<Unit> AirlinePartnershipAvailableTrigger::CreateTriggerEvent() {
    // The record is looked up again at each evaluation, so an airline that the player meets later
    // is still noticed, unlike with AirlineFigure.
    return ObserveEveryValueChanged([airline = _airline] {
               const Ptr<PlayerAirline> record = PlayerRecord(*airline);
               return record && record->IsUnlockable().Value();
           })
        .WhereTrue()
        .AsUnit();
}

Observable<Unit> AirlinePassRankReachedTrigger::CreateTriggerEvent() {
    const auto& thresholds = _airlinePassConfig->LevelThresholds();
    const auto threshold = std::ranges::find_if(thresholds, [this](const auto& each) { return each.level == _rank; });
    // Content is checked for the rank; an airline the player has never met leaves the funnel waiting.
    if (threshold == thresholds.end()) return Observable<Unit>::Never();
    // Copied out because the filter below outlives this call and must not hold the iterator. With
    // a threshold of 500, an experience of 499 is held back, while 500 and 620 pass.
    const std::int64_t experience = threshold->value;
    return AirlineFigure(*_airline, [](const PlayerAirline& record) -> const auto& { return record.PassExperience(); })
        .Where([experience](std::int64_t value) { return value >= experience; })
        .AsUnit();
}

void AirlinePassRankReachedTrigger::CheckContent(ContentCheck& check) const {
    // A trigger without a pass is not reported here; the check is only about the rank.
    if (!_airlinePassConfig) return;
    // Uses the same equality as the search in CreateTriggerEvent, so the two have to change
    // together.
    check.Require(std::ranges::any_of(_airlinePassConfig->LevelThresholds(),
                                      [this](const auto& each) { return each.level == _rank; }),
                  "A pass rank trigger needs a rank among the pass's levels");
}

Observable<Unit> AirlineRelationshipReachedTrigger::CreateTriggerEvent() {
    // A copy, so that the filter does not depend on the trigger object.
    const int wanted = _relationship;
    return AirlineFigure(*_airline, [](const PlayerAirline& record) -> const auto& { return record.Relationship(); })
        .Where([wanted](int value) { return value >= wanted; })
        .AsUnit();
}

Observable<Unit> BuildableValidatedTrigger::CreateTriggerEvent() {
    const std::string kind = _buildableViewInfo->Id();
    return Observable<Unit>::Defer([kind] {
        const ReactiveCollection<Ref<Buildable>>& buildables = GameEngine::BuildableManager().Buildables();
        // Buildings already standing are replayed first, which lets the trigger signal as soon as
        // the funnel listens.
        return ObserveAddStartingWithCurrentItems(buildables)
            .Where([kind, &buildables](const Ref<Buildable>& buildable) {
                const auto& configuration = buildable->Configuration();
                // Kinds are compared by id, then the building must be the last in the collection.
                // Among kinds A, B, A only the third passes during the replay, since the first A
                // is another object. The count is tested before the index is computed from it. The
                // collection is captured by reference and has to outlive the subscription.
                return configuration && configuration->ViewInfo() && configuration->ViewInfo()->Id() == kind &&
                       buildables.Count() > 0 && buildables[buildables.Count() - 1] == buildable;
            })
            .AsUnit();
    });
}

Observable<Unit> BuilderHygieneElementSelectedTrigger::CreateTriggerEvent() {
    return Observable<Unit>::Defer([] {
        return BuildablePlacer::Instance()
            ->OnConstructionRequest()
            .Where([](const Ref<Buildable>& requested) {
                // The cast gives null for a request that is not equipment, and for an empty one,
                // so both are dropped before Info is read.
                const auto* equipment = dynamic_cast<const Equipment*>(requested.Get());
                return equipment && equipment->Info().HygieneEffect();
            })
            .AsUnit();
    });
}

Observable<Unit> ExteriorWorkerAvailableTrigger::CreateTriggerEvent() {
    return Observable<Unit>::Defer([] {
        const BuilderEngine::Constructions& worksites = BuilderEngine::ExteriorBuildablesInConstruction();
        // Only the end of a worksite prompts the comparison. It is strict: with 5 workers, a
        // remaining need of 4 signals and a need of 5 does not, because nobody would be free.
        return worksites.ObserveRemove()
            .Where(
                [&worksites](const auto&) { return WorkersNeeded(worksites) < BuilderEngine::TotalOutsideWorkers(); })
            .AsUnit();
    });
}

Observable<Unit> InteriorWorkerAvailableTrigger::CreateTriggerEvent() {
    return Observable<Unit>::Defer([] {
        return BuilderEngine::InteriorBuildablesInConstruction()
            .ObserveRemove()
            .Where([](const auto&) {
                // Compares the builder's own count of busy workers, where the exterior trigger
                // sums the needs of its worksites. The comparison is strict here too, so at least
                // one worker has to be idle.
                return BuilderEngine::TotalInteriorWorkersBusy() < BuilderEngine::TotalInsideWorkers();
            })
            .AsUnit();
    });
}

Observable<Unit> NotEnoughWorkersTrigger::CreateTriggerEvent() {
    // Passes on each false value it receives. Repeats are not filtered, so several shortages in a
    // row give several signals.
    return Observable<bool>::Defer([] { return BuilderEngine::SufficientWorkers(); }).WhereFalse().AsUnit();
}

Observable<Unit> MissionCompletedTrigger::CreateTriggerEvent() {
    const std::string id = _mission->Id();
    return Observable<Unit>::Defer([id] {
        // Matches by id, so another object describing the same mission counts as well.
        return MissionManager::OnMissionCompleted()
            .Where([id](const Ref<MissionData>& completed) { return completed && completed->Id() == id; })
            .AsUnit();
    });
}

Observable<Unit> MissionSpawnedTrigger::CreateTriggerEvent() {
    const Ref<MissionData> mission = _mission;
    return Observable<Unit>::Defer([mission] {
        // The mission's type selects the one collection to watch, at subscription. The explicit
        // reference return type keeps the lambda from copying the collection. Types without a case
        // of their own fall to the daily missions.
        const auto& current = [&]() -> const ReactiveCollection<Ptr<Mission>>& {
            switch (mission->Type()) {
                case MissionType::Main: return MissionManager::CurrentMainMissions();
                case MissionType::Secondary: return MissionManager::CurrentSecondaryMissions();
                case MissionType::Event: return MissionManager::CurrentEventMissions();
                default: return MissionManager::CurrentDailyMissions();
            }
        }();
        return current.ObserveAdd()
            .Where([mission](const auto& added) { return added.Value && &added.Value->Data() == mission.Get(); })
            .AsUnit();
    });
}

Observable<Unit> VehicleBoughtTrigger::CreateTriggerEvent() {
    const VehicleType wanted = _vehicleType;
    return Observable<Unit>::Defer([wanted] {
        // Existing buildings are replayed so that depots already standing are watched too. Their
        // present vehicles do not count, because the inner stream observes additions only.
        return ObserveAddStartingWithCurrentItems(GameEngine::BuildableManager().Buildables())
            .SelectMany([wanted](const Ref<Buildable>& buildable) {
                const Ref<VehicleDepot> depot = buildable.As<VehicleDepot>();
                if (!depot) return Observable<Unit>::Never();
                // The inner stream ends with its depot, so a demolished one leaves no subscription
                // behind.
                return depot->AllTrucks()
                    .ObserveAdd()
                    .Where([wanted](const auto& added) {
                        const Ptr<IEngineVehicle> twin = added.Value ? added.Value->GetEngineVehicle() : nullptr;
                        return twin && twin->GetVehicleType() == wanted;
                    })
                    .AsUnit()
                    .TakeUntilDestroy(depot);
            });
    });
}

// A capacity of 2.5 rounds to 2, so two waiting passengers saturate it, while 3.5 rounds to 4 and
// needs four. A capacity of 0.5 or less rounds to 0, which a count of zero already reaches.
bool EquipmentsSaturatedTrigger::IsSaturated(float capacity, int waiting) {
    // The default rounding sends halves to the even neighbour.
    return static_cast<float>(waiting) >= std::nearbyint(capacity);
}

Observable<Unit> EquipmentsSaturatedTrigger::CreateTriggerEvent() {
    // Captures the trigger itself, because the capacity and the passenger test are virtual. The
    // trigger therefore has to outlive the subscription.
    return Observable<Unit>::Defer([this] {
        return SimulationEngine::EnginePassengers()
            .ObserveAdd()
            .Where([this](const auto&) {
                // Counted afresh at each arrival, so passengers served since the last one drop out
                // without any bookkeeping. The cost is one pass over the engine's passengers per
                // arrival. With a capacity of 5, four waiting stay silent and five signal.
                int waiting = 0;
                for (const Ptr<EnginePassenger>& passenger : SimulationEngine::EnginePassengers())
                    if (IsPassengerNeedingEquipment(*passenger)) ++waiting;
                return IsSaturated(GetSaturationForEquipment(), waiting);
            })
            .AsUnit();
    });
}

float CheckInDesksSaturatedTrigger::GetSaturationForEquipment() const {
    return SpeedOf(SimulationEngine::Data().EngineCheckInDesks, Precision());
}

bool CheckInDesksSaturatedTrigger::IsPassengerNeedingEquipment(const EnginePassenger& passenger) const {
    // Arriving passengers are left out, since they would otherwise count as waiting for a desk
    // that they do not visit.
    return passenger.OnDeparture && !passenger.PassedCheckInDesk();
}

float PoliceControlsSaturatedTrigger::GetSaturationForEquipment() const {
    return SpeedOf(SimulationEngine::Data().EnginePoliceControls, Precision());
}

bool PoliceControlsSaturatedTrigger::IsPassengerNeedingEquipment(const EnginePassenger& passenger) const {
    // The direction is reversed here: only arriving passengers can be waiting for police control.
    return !passenger.OnDeparture && !passenger.PassedPoliceControl();
}

float SecurityGatesSaturatedTrigger::GetSaturationForEquipment() const {
    return SpeedOf(SimulationEngine::Data().EngineSecurityGates, Precision());
}

bool SecurityGatesSaturatedTrigger::IsPassengerNeedingEquipment(const EnginePassenger& passenger) const {
    // Independent of check-in: a departing passenger who has passed neither counts as waiting in
    // both triggers.
    return passenger.OnDeparture && !passenger.PassedSecurityGate();
}

bool PaxSatisfactionEventTrigger::Matches(const PAXSatisfactionEvent& event) const {
    // The event's value is the left operand and the configured figure the right, which matters for
    // an operator that is not symmetric.
    return event.Event == _event && MathUtils::Evaluate(_operator, event.Value, _satisfaction);
}

Observable<Unit> PaxSatisfactionEventTrigger::CreateTriggerEvent() {
    // The filter reads the trigger's fields as each event comes, so the trigger has to stay alive
    // while the funnel listens.
    return SatisfactionEvents().Where([this](const PAXSatisfactionEvent& event) { return Matches(event); }).AsUnit();
}

bool PaxServiceSatisfactionEventServiceTrigger::Matches(const PAXSatisfactionEvent& event) const {
    // The service is tested first because an event may carry none, and its id is read further on.
    // Services are matched by id, and the event kind is fixed to a failed roll, not configurable
    // as in PaxSatisfactionEventTrigger.
    return event.PaxService && event.Event == SatisfactionEvent::RollFailed &&
           event.PaxService->Id() == _serviceConfig->Id() && MathUtils::Evaluate(_operator, event.Value, _satisfaction);
}

Observable<Unit> PaxServiceSatisfactionEventServiceTrigger::CreateTriggerEvent() {
    return SatisfactionEvents().Where([this](const PAXSatisfactionEvent& event) { return Matches(event); }).AsUnit();
}

}  // namespace paxhaven
