#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

class IEngineAircraft;

/// An airport's rules for its taxilane, which is used in one direction at a time. An airport's scene has one.
class EngineTaxiwayOverride final : public Component {
    REFLECTED(EngineTaxiwayOverride, Component);

public:
    bool CanStartPushback(const IEngineAircraft& aircraft) const;
    /// One frame. True when the aircraft has reached its parking curve.
    bool ManageInGameTaxiwayIn(IEngineAircraft& aircraft, float deltaTime) const;
    /// The replay of an arrival whose ramp is on the taxilane. True while it still taxis at `now`.
    bool SimulateAircraftOnTaxilane(IEngineAircraft& aircraft, std::int64_t now, std::int64_t trafficDelay) const;

private:
    bool RulesAreLifted(const IEngineAircraft& aircraft) const;
    bool ShouldWaitAtHoldingPositionForTaxilane(const IEngineAircraft& aircraft) const;

    /// The name of the expansion that gives arrivals and departures a way each. Empty where there is none.
    std::string _aircraftFlux;
};

}  // namespace paxhaven
