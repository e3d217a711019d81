#pragma once

#include "engine/reactive/reactive_collection.h"

namespace paxhaven {

class CommercialFlight;
struct FlightRow;

/// The flights of one ramp, and the only way to change them: it keeps the simulation and the save in step. Whether a
/// flight fits is the caller's business.
class RampPlanning {
public:
    /// In the order in which they were added.
    const ReactiveCollection<Ptr<CommercialFlight>>& Flights() const { return _flights; }
    /// Empty when it has none of that id.
    Ptr<CommercialFlight> Find(const std::string& flightId) const;
    bool HoldsContract(const std::string& contractId) const;

    /// Takes the ramp's saved flights. Follow it with AddFlightActionsToGameEngine.
    void Restore(const std::vector<FlightRow>& rows);
    /// Schedules the flights whose final approach has not begun.
    void AddFlightActionsToGameEngine() const;

    void AddNewFlightsToPlanning(const std::vector<Ptr<CommercialFlight>>& newFlights);
    /// Moves its landing. It keeps its id.
    void UpdatePlanningFlight(const std::string& flightId, std::int64_t newStartTime);
    void RemoveFlightFromPlanning(Ptr<CommercialFlight> flight);
    void RemoveContractFromPlanning(const std::string& contractId);

    static void AddFlightActions(const Ptr<CommercialFlight>& flight);
    static void DeleteFlightActions(const CommercialFlight& flight);

private:
    void Append(const Ptr<CommercialFlight>& flight);

    ReactiveCollection<Ptr<CommercialFlight>> _flights;
};

}  // namespace paxhaven
