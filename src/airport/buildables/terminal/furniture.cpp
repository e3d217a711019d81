/*
 * Mirrors the seats of a SeatPackage into its engine twin. While the twin has no seats, adding the
 * package to the game engine creates them from the WaitingPoints; after that, it moves the
 * existing ones and frees them.
 */
#include "airport/buildables/terminal/furniture.h"

#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pax_services.h"

namespace paxhaven {
namespace {

Vector3 FloorUnder(const Transform& seat) {
    // Drops the height alone: a seat at (4, 0.5, 7) gives (4, 0, 7).
    return seat.Position() * Vector3(1, 0, 1);
}

}  // namespace

REFLECT(Decoration);
REFLECT(WaitingPoint, _animation);
REFLECT(SeatPackage);

void SeatPackage::AddToGameEngine() {
    InitializeWaitingPoints();
    BuildableWithEngineEquivalent::AddToGameEngine();
}

void SeatPackage::InitializeWaitingPoints() {
    if (!Twin().EngineWaitingPoints().empty()) return UpdateEngineSeatsPositions();
    for (const Ref<WaitingPoint>& seat : Seats())
        Twin().AddSeat(FloorUnder(seat->GetTransform()), seat->GetTransform().Rotation(), seat->Animation());
}

void SeatPackage::UpdateEngineSeatsPositions() {
    const std::vector<Ref<WaitingPoint>> seats = Seats();
    auto seat = seats.begin();
    for (const Ptr<EnginePassengerWaitingPoint>& point : Twin().EngineWaitingPoints()) {
        // Seats and engine points pair up by index, so both lists must keep the same order and
        // length.
        const Transform& place = (*seat++)->GetTransform();
        point->SetPosition(FloorUnder(place));
        point->SetRotation(place.Rotation());
        SimulationEngine::FreeSeat(*point);
        point->Occupied.SetValue(false);
        point->OccupiedUntil = 0;
    }
}

}  // namespace paxhaven
