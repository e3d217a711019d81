/*
 * Works out when an aircraft approaches, lands, taxis, parks and takes off, and turns that plan
 * into a save row and back. The base class settles the landing path and the start of the approach,
 * either from a new landing time or from a row. The light aircraft's class then fixes its id,
 * draws its parking time and chains the later phases from the landing. Those phases are not in the
 * row, so they are worked out again after a load. A move shifts the landing, has the derived class
 * plan the rest again and then refreshes the runway reservations.
 */
#include "airlines/flights/flight.h"

#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/animation/spline_container.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/time/times.h"
#include "save/rows/flight_rows.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/apron/air_paths.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_actions_manager.h"
#include "simulation/runway/runway_reservation_manager.h"
#include "simulation/utils/simulation_utils.h"

namespace paxhaven {

namespace {

Static<Subject<Ptr<IFlight>>> flightTookOff;

// An id that the library does not know gives a random path, so two calls with such an id may
// return different ones.
Ref<AirPathInfo> FindLandingAirPath(const std::string& id) {
    const AirPathLibrary& library = *Airport::Current()->GetAirPathLibrary();
    const Ref<AirPathInfo> path = library.FindLandingAirPath(id);
    return path ? path : library.GetRandomLandingPath();
}

// Length over landing speed, rounded to whole seconds: a path of 900 at a speed of 60 takes 15.
std::int64_t FinalApproachDurationOf(const std::string& landingAirPathId) {
    return RoundToInt(FindLandingAirPath(landingAirPathId)->AirPath->Length() /
                      AircraftConfigData::SpeedInfo().LandingSpeed());
}

}  // namespace

Subject<Ptr<IFlight>>& GameEvents::FlightTookOff() {
    return *flightTookOff;
}

// The id stays empty here. Composing it needs GetContractId, which is pure virtual and cannot be
// called before the derived part exists, so the derived class does it.
IFlight::IFlight(std::string rampUid, std::int64_t landingStartTime)
    : TheoreticalLandingStartTime(landingStartTime), _rampUid(std::move(rampUid)) {
    LandingAirPathId = Airport::Current()->GetAirPathLibrary()->GetRandomLandingPath()->Id();
    TheoreticalFinalApproachStartTime = landingStartTime - FinalApproachDurationOf(LandingAirPathId);
}

// The row holds no approach start, so it is counted back from the landing by the length of the
// path. The planned times after the landing stay 0 until the derived class runs UpdateTimes.
IFlight::IFlight(const FlightRow& row)
    : IsCancelled(row.IsCancelled),
      RunwayWear(row.RunwayWear),
      TaxiwayWear(row.TaxiwayWear),
      RampWear(row.RampWear),
      LiveryId(row.LiveryId),
      LandingAirPathId(row.LandingAirPathId),
      TheoreticalFinalApproachStartTime(row.LandingStartTime - FinalApproachDurationOf(row.LandingAirPathId)),
      TheoreticalLandingStartTime(row.LandingStartTime),
      RealFinalApproachStartTime(row.RealStartTime),
      RealTakeOffEndTime(row.RealEndTime),
      _flightId(row.FlightId),
      _rampUid(row.RampId) {}

Ref<AirPathInfo> IFlight::LandingAirPath() const {
    return FindLandingAirPath(LandingAirPathId);
}

// Ramp "R1", contract "C7" and landing 3600 give "R1_C7_3600"; with counter 2 it is
// "R1_C7_2_3600". The landing time must be set before the call.
std::string IFlight::ComposeFlightId(int counter) const {
    return fmt::format("{}_{}{}_{}", _rampUid, GetContractId(), counter == 0 ? "" : fmt::format("_{}", counter),
                       TheoreticalLandingStartTime);
}

std::string IFlight::GetTakeOffPaymentDescription() const {
    std::string text = Translations::Translate("Logs/FinancialOperations/FlightAircraftCharges");
    text = ReplaceAll(text, "#AIRLINE", ContractorName());
    text = ReplaceAll(text, "#TIME", Times::DisplayTimeFromSecondsWithoutSeconds(TheoreticalLandingStartTime));
    return ReplaceAll(text, "#PAYMENT", std::to_string(GetTakeOffPayment()));
}

void IFlight::UpdateStartTime(std::int64_t landingStartTime) {
    // Must come before the next line, because FinalApproachDuration is the difference of these two
    // fields. With approach 900 and landing 1000, a move to 5000 gives 4900; with the landing
    // written first, the approach would stay at 900.
    TheoreticalFinalApproachStartTime = landingStartTime - FinalApproachDuration();
    TheoreticalLandingStartTime = landingStartTime;
    UpdateTimes();
    RunwayReservationManager::Instance().UpdateReservations();
}

// Changes the first action that carries this flight's id and is not the passengers' arrival, then
// stops. The planned times stay as they are, and without such an action nothing happens.
void IFlight::DelayFlightAction(std::int64_t newTime) const {
    for (const Ptr<GameEngineAction>& action : GameEngine::ActionsManager().Actions()) {
        if (action->ActionTypeId != _flightId || action->Type == ActionType::TriggerPassengerArrival) continue;
        action->TimeToExecute = newTime;
        return;
    }
}

FlightRow IFlight::CreateFlightSave() const {
    // Designated initializers must follow the order in which FlightRow declares its fields.
    return {.FlightId = _flightId,
            .RampId = _rampUid,
            .ContractId = GetContractId(),
            .LandingStartTime = TheoreticalLandingStartTime,
            .RealStartTime = RealFinalApproachStartTime,
            .RealEndTime = RealTakeOffEndTime,
            .LandingAirPathId = LandingAirPathId,
            .IsCancelled = IsCancelled,
            .RunwayWear = RunwayWear,
            .TaxiwayWear = TaxiwayWear,
            .RampWear = RampWear,
            .LiveryId = LiveryIdToSave()};
}

GeneralAviationFlight::GeneralAviationFlight(std::string rampUid, std::int64_t index,
                                             Ref<GeneralAviationAircraftModel> model, Ref<GeneralAviationInfo> prices,
                                             std::int64_t landingStartTime)
    : IFlight(std::move(rampUid), landingStartTime),
      _aircraftModel(std::move(model)),
      _prices(std::move(prices)),
      _index(index) {
    // Needs the model set above, so it runs in the body and not in the base constructor.
    Plan();
}

GeneralAviationFlight::GeneralAviationFlight(const FlightRow& row, std::int64_t index,
                                             Ref<GeneralAviationAircraftModel> model, Ref<GeneralAviationInfo> prices)
    : IFlight(row), _aircraftModel(std::move(model)), _prices(std::move(prices)), _index(index) {
    Plan();
}

void GeneralAviationFlight::Plan() {
    // The save tells light aircraft by this prefix.
    if (_flightId.empty()) _flightId = "general_" + ComposeFlightId();
    // The parking time is not saved. Seeding with the flight's id just before the draw gives a
    // restored flight the same duration again, so the id must be settled first and no other draw
    // may come between.
    SimulationUtils::UpdateRandomSeed(_flightId, ParkingDurationSeedKey);
    _parkingDuration = Random::Range(_aircraftModel->ParkingMinDuration(), _aircraftModel->ParkingMaxDuration());
    DestinationData =
        FlightDestinationConfigHolder::Instance()->Config()->GetFlightDestinationForGeneralAviation(_flightId);
    UpdateTimes();
}

// With landing at 1000, 60 to land, 120 to taxi in, 3600 parked and 100 to taxi out, the phases
// start at 1060, 1180, 4780 and 4880. The end of the take-off is counted from the landing, not
// from the phase before it.
void GeneralAviationFlight::UpdateTimes() {
    const GeneralAviationAircraftTypeInfo& type = *_aircraftModel->AircraftType();
    TheoreticalTaxiwayInStartTime = TheoreticalLandingStartTime + type.LandingDuration();
    TheoreticalInspectionStartTime = TheoreticalTaxiwayInStartTime + type.TaxiwayInDuration();
    TheoreticalTaxiwayOutStartTime = TheoreticalInspectionStartTime + _parkingDuration;
    TheoreticalTakeOffStartTime = TheoreticalTaxiwayOutStartTime + type.TaxiwayOutDuration();
    TheoreticalTakeOffEndTime = TheoreticalLandingStartTime + type.TotalStayDuration() + _parkingDuration;
}

int GeneralAviationFlight::GetGeneralAviationParkingPayment() const {
    // The fee is for an hour and the duration is in seconds: 5400 at a fee of 200 makes 300. The
    // cast comes before the division, as whole numbers would cut 1.5 hours down to 1.
    return RoundToInt(static_cast<float>(_parkingDuration) / 3600 * static_cast<float>(_prices->ParkingFee()));
}

const IAircraftModel& GeneralAviationFlight::Model() const {
    return *_aircraftModel;
}

std::string GeneralAviationFlight::GetContractId() const {
    return _aircraftModel->Name();
}

std::string GeneralAviationFlight::ContractorName() const {
    return Translations::Translate("BaseTranslation/GeneralAviation");
}

int GeneralAviationFlight::GetTakeOffPayment() const {
    return _prices->PaymentPerTakeOff();
}

}  // namespace paxhaven
