#pragma once

#include <string>

namespace paxhaven {

class IFlight;

/// What the flights under way have paid already. A replay flies such a flight again from its approach, and not at the
/// same pace, so the time of a step cannot tell whether its money is in the save.
struct FlightPayments {
    /// True the first time for that flight and that charge: the caller then takes the money.
    static bool Claim(IFlight& flight, const std::string& charge);

    static void Save();
    /// Once the flights are restored.
    static void Restore();
};

}  // namespace paxhaven
