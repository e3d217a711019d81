/*
 * Keeps a set of paid charges on each flight and mirrors it in one text value of the airport's
 * save, so that a charge claimed before a load is refused after it.
 */
#include "airlines/flights/flight_payments.h"

#include <iomanip>
#include <sstream>

#include "airlines/flights/flight.h"
#include "save/tables/progress_table.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"

namespace paxhaven {
namespace {

/// One line for each payment: the flight's id and the charge, both in quotes.
constexpr char kKey[] = "flight_payments";

}  // namespace

// The set's insert decides: a second claim of the same charge returns false and writes nothing.
// While a simulation result is pending, the claim is recorded in memory without saving.
bool FlightPayments::Claim(IFlight& flight, const std::string& charge) {
    if (!flight.PaidCharges.insert(charge).second) return false;
    if (!LightSimulation::PendingResult()) Save();
    return true;
}

void FlightPayments::Save() {
    std::ostringstream lines;
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList()) {
        // A flight that has taken off is finished, so its charges drop out of the text.
        if (flight->RealTakeOffEndTime != 0) continue;
        for (const std::string& charge : flight->PaidCharges)
            lines << std::quoted(flight->FlightId()) << ' ' << std::quoted(charge) << '\n';
    }
    Saved<GlobalDataTable>().UpdateGlobalDataAirportSpecific(kKey, lines.str());
}

void FlightPayments::Restore() {
    std::istringstream lines(Saved<GlobalDataTable>().RequestGlobalDataAirportSpecificFromSave(kKey).value_or(""));
    const auto& flights = SimulationEngine::FlightList();
    // Stops at the first pair that cannot be read, at once for an empty text. Lines of unknown
    // flights are skipped.
    for (std::string flightId, charge; lines >> std::quoted(flightId) >> std::quoted(charge);) {
        const auto flight = std::ranges::find(flights, flightId, &IFlight::FlightId);
        if (flight != flights.end()) (*flight)->PaidCharges.insert(charge);
    }
}

}  // namespace paxhaven
