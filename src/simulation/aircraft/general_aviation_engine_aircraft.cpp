/*
 * Carries a light aircraft from its inspection to the end of its pushback, and books its parking
 * fee and take-off money. While the game runs, ProcessStay holds it through the inspection and the
 * wait for a tap, then asks whether it may push back. SimulateStay covers time that has already
 * passed and has no such wait. The stay is timed by the game clock, the wait by the wall clock. A
 * tap and a departure without one both pay through ProcessParkingIncome.
 */
#include "simulation/aircraft/general_aviation_engine_aircraft.h"

#include "airlines/flights/flight.h"
#include "airlines/flights/flight_payments.h"
#include "economy/wallet/currency_manager.h"
#include "foundation/player/player_data.h"
#include "save/player.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/apron/taxiway_override.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

GeneralAviationEngineAircraft::GeneralAviationEngineAircraft(const Ptr<GeneralAviationFlight>& flight)
    : IEngineAircraft(flight, EngineGenericRamp::Find(flight->RampUID())) {}

Ptr<GeneralAviationFlight> GeneralAviationEngineAircraft::Flight() const {
    // The cast is unchecked; it holds because the constructor takes nothing but a
    // GeneralAviationFlight.
    return std::static_pointer_cast<GeneralAviationFlight>(GetFlight());
}

std::int64_t GeneralAviationEngineAircraft::InspectionDuration() const {
    return Flight()->ParkingDuration();
}

float GeneralAviationEngineAircraft::ParkingServicePercentage() const {
    return ShareOf(GameEngine::GetTime() - InspectionStartTime, InspectionDuration());
}

float GeneralAviationEngineAircraft::PushbackPercentage() const {
    return IsPushback() || OnTaxiwayOut() ? ShareOf(GameEngine::GetTime() - PushbackStartTime, PushbackDuration) : 0;
}

void GeneralAviationEngineAircraft::ProcessStay(std::int64_t currentDate) {
    // The order matters: AwaitingForPlayerTap starts the wait as a side effect, so it must not be
    // asked before the inspection is over.
    if (InspectionIsOver(currentDate) && !AwaitingForPlayerTap() && ShouldStartPushback())
        TryStartPushback(currentDate);
}

bool GeneralAviationEngineAircraft::CooldownTimerIsRunning() const {
    // An empty date means no wait, and must be ruled out before the date is read.
    return _inspectionIsOverDate &&
           (WallClock::UtcNow() - *_inspectionIsOverDate).TotalMinutes() <
               AircraftConfigData::GetGeneralAviationInfo()->WaitingTimeBeforeParkingOutInMinutes();
}

// The first call starts the wait, and later calls return true until it runs out. With a wait of 5
// minutes, the call at minute 5 empties the date and returns false, so ProcessStay tries the
// pushback at once; if that is refused, the next call starts another 5 minutes.
bool GeneralAviationEngineAircraft::AwaitingForPlayerTap() {
    if (_parkingPaymentProcessed.Value()) return false;
    // One that could not leave when its wait ran out waits again.
    if (!_inspectionIsOverDate) _inspectionIsOverDate = WallClock::UtcNow();
    if (!CooldownTimerIsRunning()) _inspectionIsOverDate.reset();
    _readyToCollect.SetValue(_inspectionIsOverDate.has_value());
    return _readyToCollect.Value();
}

void GeneralAviationEngineAircraft::ForceGoToRunway() {
    // A tap after the wait has run out, even before a frame has noticed it, does nothing.
    if (!CooldownTimerIsRunning() || _parkingPaymentProcessed.Value()) return;
    _inspectionIsOverDate.reset();
    ProcessParkingIncome(GameEngine::GetTime(), true);
    // From here on AwaitingForPlayerTap returns false, so no new wait begins, and EndPushback
    // leaves the fee alone.
    _parkingPaymentProcessed.SetValue(true);
    _readyToCollect.SetValue(false);
}

bool GeneralAviationEngineAircraft::ShouldStartPushback() const {
    if (!SimulationEngine::Data().EngineATCList.IsEmpty() && IsBotheringAPaxAircraft()) return false;
    return GetEngineTaxiway()->Rules().CanStartPushback(*this);
}

bool GeneralAviationEngineAircraft::IsBotheringAPaxAircraft() const {
    return std::ranges::any_of(SimulationEngine::EngineAircraftList(), [this](const Ptr<IEngineAircraft>& other) {
        return other->GetHaulType() != HaulType::GeneralAviation && other->IsOnTaxiway() &&
               glm::distance(other->Position(), Position()) < FlowInfo().GeneralAviationAircraftAwarenessRange();
    });
}

void GeneralAviationEngineAircraft::EndPushback(std::int64_t currentDate) {
    IEngineAircraft::EndPushback(currentDate);
    if (!_parkingPaymentProcessed.Value()) ProcessParkingIncome(currentDate, false);
    GetEngineRamp().As<EngineGeneralAviationRamp>()->ScheduleFlightIfNeeded(currentDate, false);
}

void GeneralAviationEngineAircraft::InGameClimbEndOperations(std::int64_t time, bool notify) {
    Player::Data().IncreaseGeneralAviationFlightsCount(1);
    IEngineAircraft::InGameClimbEndOperations(time, notify);
}

void GeneralAviationEngineAircraft::ProcessParkingIncome(std::int64_t currentDate, bool notify) const {
    // The claim on the flight comes first; when it fails, nothing is earned.
    if (!FlightPayments::Claim(*GetFlight(), "parking")) return;
    CurrencyManager::Earn({FinancialOperationId::GeneralAviationParking, CurrencyManager::GetInfo(CurrencyType::Dollar),
                           Flight()->GetGeneralAviationParkingPayment(), FinancialOperationCategory::Default,
                           currentDate, notify});
}

void GeneralAviationEngineAircraft::EarnTakeOffMoney(std::int64_t, bool notify) {
    CurrencyManager::Earn({FinancialOperationId::GeneralAviation, CurrencyManager::GetInfo(CurrencyType::Dollar),
                           Flight()->GetTakeOffPayment(), FinancialOperationCategory::Default, GameEngine::GetTime(),
                           notify});
}

// Returns false once the pushback is over. With an inspection that ends at 1000 and a pushback of
// 30, a now of 1020 resumes the pushback, while 1030 or later records its end at 1030 and dates
// the fee 1030, not now.
bool GeneralAviationEngineAircraft::SimulateStay(std::int64_t, std::int64_t now) {
    if (SimulateInspection(EndOfParking().Value(), now)) return true;
    PushbackStartTime = InspectionEndTime;
    if (now < PushbackStartTime + PushbackDuration) {
        ResumePushback(now);
        return true;
    }
    RecordEndOfPushback(PushbackStartTime + PushbackDuration);
    ProcessParkingIncome(PushbackEndTime, false);
    return false;
}

}  // namespace paxhaven
