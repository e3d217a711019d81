#pragma once

#include "engine/core/ptr.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Aircraft;
class IEngineAircraft;
class IFlight;

/// Brings a flight's aircraft into the simulation, and gives a view to every aircraft that joins it.
class AircraftGenerator final : public BehaviourSingleton<AircraftGenerator> {
    REFLECTED(AircraftGenerator, BehaviourSingleton);

public:
    static void CreateAircraftAndStartFinalApproach(const Ptr<IFlight>& flight);
    /// Of the flight's kind. It is not in the simulation yet.
    static Ptr<IEngineAircraft> CreateEngineAircraft(const Ptr<IFlight>& flight);

private:
    void OnCreate() override;
    void CreateView(const Ptr<IEngineAircraft>& twin);

    Ref<Transform> _aircraftParent;
    /// Both are inactive.
    Ref<Aircraft> _inGameAircraft, _inGameAircraftGA;
};

}  // namespace paxhaven
