/*
 * Builds the failures whose text or stack needs more than the caller's message.
 */
#include "foundation/failures/game_exceptions.h"

#include <fmt/format.h>

#include "airlines/flights/commercial_flight.h"
#include "simulation/passengers/engine_passenger.h"

namespace paxhaven {

// Takes a stack for StackTrace(); the base constructor takes another for what(), so the two are
// captured separately.
GameException::GameException(std::string_view message, std::exception_ptr inner)
    : CustomException(message, std::move(inner), DebugUtils::CurrentStackTrace()) {}

// Copies the passenger's state into text at once, so the exception holds no reference to the
// passenger or its flight.
MissingAircraftInPaxException MissingAircraftInPaxException::Create(const EnginePassenger& passenger) {
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    std::string reason = "Flight is null";
    if (const auto& flight = passenger.Flight) {
        reason = fmt::format("Flight is Cancelled = {} \nTheoretical Boarding Time = {} \nReal Boarding Time = {}",
                             text(flight->IsCancelled), flight->TheoreticalBoardingTime, flight->RealBoardingTime);
    }
    reason += fmt::format("Flight is missing = {}\nSpawn Time = {} \nNeeds Destroy = {} \n",
                          text(passenger.FlightMissed), passenger.SpawnTime, text(passenger.NeedsDestroy));
    return MissingAircraftInPaxException(DebugUtils::CreateDebugMessage(reason));
}

// Adds the debug message to the skin id itself. Build it directly and pass it to ReportIssue:
// through DebugUtils::Report the id would already be a debug message, and the header would appear
// twice.
BuildableSkinPickerMissingEquippedException::BuildableSkinPickerMissingEquippedException(
    std::string_view skinId, std::exception_ptr inner, std::optional<std::string> stackTrace)
    : CustomException(DebugUtils::CreateDebugMessage(fmt::format(
                          "The buildable's currently equipped skin is not available in skin picker ({})", skinId)),
                      std::move(inner), std::move(stackTrace)) {}

}  // namespace paxhaven
