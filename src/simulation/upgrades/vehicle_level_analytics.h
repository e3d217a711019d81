#pragma once

namespace paxhaven {

class EngineVehicleLevel;

/// Reports a new level with how much its service is used. Only four kinds of vehicle have such an event.
void LogVehicleLevelRise(const EngineVehicleLevel& level);

}  // namespace paxhaven
