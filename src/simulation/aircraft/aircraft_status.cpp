/*
 * Maps an aircraft's status to a translation key and to translated text, for general use and for
 * the flight monitor, which has its own set of keys under a prefix.
 */
#include "simulation/aircraft/aircraft_status.h"

#include "engine/core/log.h"
#include "engine/locale/translations.h"

namespace paxhaven::AircraftStatusExtensions {

std::string StatusToLocalizationKey(AircraftStatus status) {
    using enum AircraftStatus;
    // Relies on the enum's order: None lies below Approaching, and a value past Gone is refused
    // too.
    if (status < Approaching || status > Gone) {
        Log::Error("Aircraft status not found!");
        return {};
    }
    // The key is misspelt in the translations.
    if (status == WaitingForDisembarkation || status == WaitingForBoarding) return "AircraftStatus/WatingForStairTruck";
    // Parking gives "AircraftStatus/Parking"; TakingOff is the one whose key differs from its enum
    // name here.
    return status == TakingOff ? "AircraftStatus/TakingOffOnRunway"
                               : fmt::format("AircraftStatus/{}", ToString(status));
}

std::string StatusToString(AircraftStatus status) {
    return Translations::Translate(StatusToLocalizationKey(status));
}

std::string StatusToStringForFlightMonitor(AircraftStatus status) {
    return Translations::Translate("Menus/FlightsMonitor/" + StatusToLocalizationKey(status));
}

}  // namespace paxhaven::AircraftStatusExtensions
