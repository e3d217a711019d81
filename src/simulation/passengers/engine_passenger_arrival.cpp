/*
 * Takes a landed passenger from the aircraft door across the apron, through the police control
 * and, if it has luggage, past the baggage carousel to an exit. ArrivalProcess picks the stage
 * anew in each step from RampExitTime and the status of the visits, so a passenger placed midway
 * by the replay continues from there. The stages chain through callbacks given to
 * EquipmentProcess, and they rely on _ramp having been set at the start.
 */
#include "simulation/passengers/engine_passenger.h"

#include "airlines/flights/commercial_flight.h"
#include "engine/core/random.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/utils/pathfinding.h"

namespace paxhaven {

namespace {

using Unloading = CommercialFlight::LuggageUnloadStatus;

// Wider than DestinationDelta: at 0.8 from the exit HasArrived is still false, but the passenger
// is already removed.
constexpr float kExitReach = 1;
/// On x and on z, from the ramp's warp point on the apron.
constexpr float kWarpReach = 0.5F;

}  // namespace

// The walkway must hold at least one point. Its front is read for the warp before the vector is
// moved into the query.
void EnginePassenger::GoToRampFromAircraft(const Ptr<CommercialEngineAircraft>& aircraft) {
    _aircraft = aircraft;
    _ramp = FindRamp();
    std::vector<Vector3> walkway = aircraft->WalkwayFromDoor(PassengerIndex);
    WarpTo(walkway.front());
    DestinationQuery.GoAlong(std::move(walkway));
    State = PassengerState::Walking;
}

void EnginePassenger::ArrivalProcess() {
    if (RampExitTime == 0) {
        WarpInsideAirportIfNeeded();
    } else if (PoliceControl.IsInProgress()) {
        EquipmentProcess(PoliceControl, &EnginePassenger::AfterPoliceControl);
    } else if (LuggageProcessIsInProgress()) {
        LuggageProcess();
    } else if (RemainingDistance() < kExitReach) {
        // Reached once no desk or carousel holds it any longer, so the destination measured here
        // is the exit.
        DestroyPassenger(false);
    }
}

void EnginePassenger::WarpInsideAirportIfNeeded() {
    if (Pathfinding::EqualsPosition(Position(), _ramp->OutsideWarpPoint()->Position(), kWarpReach)) GoToPoliceControl();
}

void EnginePassenger::GoToPoliceControl() {
    RampWarp(_ramp->InsideWarpPoint()->Position());
    AffectEquipmentWithQueue(PoliceControl, RampExitTime, "PoliceControl");
    GoToEquipment(PoliceControl, true);
}

void EnginePassenger::AfterPoliceControl() {
    Messenger::Broadcast(MessengerEvents::PaxChangedStage, PaxStage::PoliceControl, 1);
    HasLuggage ? LuggageProcess() : GoToExit();
}

void EnginePassenger::LuggageProcess() {
    const Unloading unloading = Flight->CurrentLuggageUnloadStatus().Value();
    // IsWaiting also covers a passenger with no carousel yet. One already called to an action
    // point is left to finish there.
    if ((unloading == Unloading::Failed || unloading == Unloading::Finished) && Carousel.IsWaiting()) {
        GiveUpLuggage();
    } else if (Carousel.Equipment) {
        EquipmentProcess(Carousel, &EnginePassenger::GoToExit);
    } else if (unloading == Unloading::Started) {
        GoToCarousel();
    } else if (Pathfinding::FlatEquals(Position(), DestinationQuery.Destination())) {
        // It strolls on only once it stands on the spot that it chose, not as it comes near it.
        WalkAroundInLuggageReclaimArea();
    }
}

// Leaves Carousel.Equipment empty when no carousel serves this flight, which GoToCarousel takes as
// the sign to give up.
void EnginePassenger::SetCarousel() {
    for (const Ptr<EngineBaggageCarousel>& carousel : SimulationEngine::Data().EngineBaggageCarousels) {
        const Ptr<CommercialFlight> served = carousel->Flight().Value();
        if (!served || served->FlightId() != Flight->FlightId()) continue;
        Carousel.Equipment = carousel;
        return carousel->AddCurrentPassenger(*this);
    }
}

void EnginePassenger::GoToCarousel() {
    SetCarousel();
    Carousel.Equipment ? GoToEquipment(Carousel, true) : GiveUpLuggage();
}

void EnginePassenger::TakeLuggage(std::int64_t time) {
    Carousel.Equipment.As<EngineBaggageCarousel>()->RemoveBagsFromBelt(1, time);
    _carryingLuggage.SetValue(true);
}

void EnginePassenger::GiveUpLuggage() {
    LeaveEquipment(Carousel);
    // Set by hand, or LuggageProcessIsInProgress would stay true and ArrivalProcess would never
    // reach its exit check.
    Carousel.Status = EquipmentProcessStatus::Done;
    GoToExit();
}

std::optional<Vector3> EnginePassenger::ChooseExit() const {
    std::vector<Ptr<EngineEntry>> exits;
    std::ranges::copy_if(SimulationEngine::Data().EngineEntries, std::back_inserter(exits), &EngineEntry::IsExitPoint);
    if (exits.empty()) return std::nullopt;
    // Seeding just before the draw gives the replay and the live walk the same exit from the same
    // list; with three exits the index is 0 to 2.
    UpdateRandomSeed("Entry");
    return exits[Random::Range(0, static_cast<int>(exits.size()))]->Position();
}

void EnginePassenger::GoToExit() {
    const std::optional<Vector3> exit = ChooseExit();
    exit ? ChangeDestination(*exit, true) : DestroyPassenger(false);
}

}  // namespace paxhaven
