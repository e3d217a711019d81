#pragma once

#include "foundation/core/behaviour_singleton.h"
#include "simulation/passengers/engine_passenger.h"

namespace paxhaven {

class Passenger;

/// Makes the passengers of flights, and puts a pooled view into the scene for each who joins the simulation.
class PassengerGenerator final : public BehaviourSingleton<PassengerGenerator> {
    REFLECTED(PassengerGenerator, BehaviourSingleton);

public:
    /// Its flight decides whether it has luggage, and counts it. The caller adds it to the SimulationEngine.
    static Ptr<EnginePassenger> CreateEnginePassenger(const EnginePassenger::Ticket& ticket);

private:
    void OnCreate() override;
    void PoolAndInitPassengerObject(const Ptr<EnginePassenger>& passenger) const;

    Ref<PassengerInfo> _passengerInfo;
    Ref<SceneObject> _passengerTemplate;
};

}  // namespace paxhaven
