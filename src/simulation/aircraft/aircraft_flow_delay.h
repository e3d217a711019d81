#pragma once

#include <cstdint>

namespace paxhaven {

class CommercialEngineAircraft;
class IEngineAircraft;

/// Compares an aircraft with its flight's plan.
namespace AircraftFlowDelay {

/// The seconds by which its present step started late. Throws std::out_of_range before its first.
std::int64_t GetCurrentDelay(const CommercialEngineAircraft& aircraft);
bool DelayIsNotable(const IEngineAircraft& aircraft);
void PrintCurrentDelay(const IEngineAircraft& aircraft);
/// These two show and hide the bubble above it.
void ShowDelayWarningIfNeeded(IEngineAircraft& aircraft);
void RemoveDelayWarning(IEngineAircraft& aircraft);

}  // namespace AircraftFlowDelay

}  // namespace paxhaven
