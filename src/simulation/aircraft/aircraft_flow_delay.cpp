/*
 * Measures how late an aircraft's present step began and decides whether the player sees a warning
 * about it. GetCurrentDelay picks a pair of actual and planned times by status; the other
 * functions reach it through the aircraft's own GetCurrentDelay, which a commercial aircraft
 * forwards back here. Most pairs are start times, so the delay stays fixed during a step instead
 * of growing with the clock.
 */
#include "simulation/aircraft/aircraft_flow_delay.h"

#include "airlines/flights/commercial_flight.h"
#include "foundation/logging/logs.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "ui/worlditems/controllers/actor_controllers.h"

namespace paxhaven::AircraftFlowDelay {

using enum AircraftStatus;

namespace {

// Pushback is left out, so DelayIsNotable ignores it; ShowDelayWarningIfNeeded adds it for itself.
bool IsInTimedStep(const IEngineAircraft& aircraft) {
    return aircraft.Is(Parking) || aircraft.Is(Disembarking) || aircraft.Is(BeingInspected) || aircraft.Is(Boarding) ||
           aircraft.Is(TaxiwayOut);
}

}  // namespace

// Positive means late and negative means early: a landing planned for 1000 that starts at 970
// gives -30.
std::int64_t GetCurrentDelay(const CommercialEngineAircraft& aircraft) {
    const CommercialFlight& flight = *aircraft.Flight();
    switch (aircraft.Status().Value()) {
        // These statuses have no planned time to compare with here, so they count as on time.
        case Approaching:
        case WaitingForDisembarkation:
        case WaitingForBoarding: return 0;
        case FinalApproaching: return flight.RealFinalApproachStartTime - flight.TheoreticalFinalApproachStartTime;
        case LandingOnRunway: return aircraft.LandingStartTime - flight.TheoreticalLandingStartTime;
        case TaxiwayIn:
        // Parking has no pair of its own and keeps the delay with which the aircraft taxied in.
        case Parking: return aircraft.TaxiwayInStartTime - flight.TheoreticalTaxiwayInStartTime;
        case Disembarking: return aircraft.DisembarkationStartTime - flight.TheoreticalDisembarkationStartTime;
        case BeingInspected: return aircraft.InspectionStartTime - flight.TheoreticalInspectionStartTime;
        case Waiting: return aircraft.WaitingStartTime - flight.TheoreticalWaitingStartTime;
        case Boarding:
        case WaitingForPushback: return aircraft.BoardingStartTime - flight.TheoreticalBoardingTime;
        // Measured against the planned taxi-out, so a pushback that starts 20 seconds before it
        // gives -20.
        case Pushback: return aircraft.PushbackStartTime - flight.TheoreticalTaxiwayOutStartTime;
        case TaxiwayOut: return aircraft.TaxiwayOutStartTime - flight.TheoreticalTaxiwayOutStartTime;
        case TakingOff:
        case Climbing: return aircraft.TakeOffStartTime - flight.TheoreticalTakeOffStartTime;
        case Gone: return flight.RealTakeOffEndTime - flight.TheoreticalTakeOffEndTime;
        case None: break;
    }
    throw std::out_of_range(fmt::format("Aircraft status {} is unknown.", ToString(aircraft.Status().Value())));
}

// Exactly 60 seconds is not yet notable; 61 is.
bool DelayIsNotable(const IEngineAircraft& aircraft) {
    return IsInTimedStep(aircraft) && aircraft.GetCurrentDelay() > 60;
}

void PrintCurrentDelay(const IEngineAircraft& aircraft) {
    const std::int64_t delay = aircraft.GetCurrentDelay();
    Logs::Simulation.Write("[Aircraft Flow Delay] Aircraft {} process started {} seconds (= {} minutes) late",
                           ToString(aircraft.Status().Value()), delay, static_cast<float>(delay) / 60);
}

void ShowDelayWarningIfNeeded(IEngineAircraft& aircraft) {
    const std::int64_t delay = aircraft.GetCurrentDelay();
    // A step that does not qualify, or a delay under the minimum, still reaches the controller,
    // with false, so this call can also take a warning away.
    const bool shown = (IsInTimedStep(aircraft) || aircraft.IsPushback()) &&
                       delay >= AircraftConfigData::FlowInfo().MinimumSecondsToShowDelayWarning();
    UIWorldItemAircraftDelayController::Instance()->UpdateAircraftDelayElement(aircraft, shown);
}

void RemoveDelayWarning(IEngineAircraft& aircraft) {
    // Without a controller there is no label to update, and the call does nothing.
    if (const auto& labels = UIWorldItemAircraftDelayController::Instance())
        labels->UpdateAircraftDelayElement(aircraft, false);
}

}  // namespace paxhaven::AircraftFlowDelay
