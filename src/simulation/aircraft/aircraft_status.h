#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// In the order of a turnaround, so that they can be compared.
ENUM(AircraftStatus, None, Approaching, FinalApproaching, LandingOnRunway, TaxiwayIn, Parking, WaitingForDisembarkation,
     Disembarking, BeingInspected, Waiting, WaitingForBoarding, Boarding, WaitingForPushback, Pushback, TaxiwayOut,
     TakingOff, Climbing, Gone);

namespace AircraftStatusExtensions {

/// Empty, with a logged error, for None.
std::string StatusToLocalizationKey(AircraftStatus status);
std::string StatusToString(AircraftStatus status);
std::string StatusToStringForFlightMonitor(AircraftStatus status);

}  // namespace AircraftStatusExtensions

}  // namespace paxhaven
