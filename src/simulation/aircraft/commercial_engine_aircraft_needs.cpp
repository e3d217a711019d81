/*
 * Tells what this airliner's contract asks for and how far each service has got, without changing
 * any state. The Needs checks look up service ids in the flight's contract, while the amounts come
 * from FlightExtensions. GetAircraftPopupStatusOfType joins both into one popup line:
 * PassengerLine works from the aircraft's status and CurrentPaxInAircraft, ServiceLine from a
 * progress share, its times and the recorded truck failures. Types that neither covers go to the
 * base class.
 */
#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "foundation/constants/colors.h"
#include "foundation/constants/service_ids.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/utils/flight_extensions.h"

namespace paxhaven {

bool CommercialEngineAircraft::ServiceContains(std::string_view serviceId) const {
    return Flight()->GetContractInfo()->HasService(serviceId);
}

bool CommercialEngineAircraft::NeedsRefuel() const {
    return ServiceContains(ServiceIds::FuelServiceId);
}

bool CommercialEngineAircraft::NeedsCatering() const {
    return ServiceContains(ServiceIds::CateringServiceId);
}

bool CommercialEngineAircraft::NeedsInspection() const {
    return ServiceContains(ServiceIds::InspectionServiceId);
}

bool CommercialEngineAircraft::NeedsLuggageService() const {
    return ServiceContains(ServiceIds::LuggageServiceId);
}

bool CommercialEngineAircraft::NeedsCabinCleaning() const {
    return ServiceContains(ServiceIds::CabinCleaningServiceId);
}

int CommercialEngineAircraft::FuelNeeded() const {
    return FlightExtensions::FuelNeeded(*GetFlight());
}

int CommercialEngineAircraft::CateringNeeded() const {
    return FlightExtensions::CateringNeeded(*GetFlight());
}

int CommercialEngineAircraft::LuggageCount() const {
    return FlightExtensions::LuggageCount(*GetFlight());
}

int CommercialEngineAircraft::GiftCount() const {
    return FlightExtensions::GiftCount(*GetFlight());
}

int CommercialEngineAircraft::GarbageCount() const {
    return FlightExtensions::GarbageCount(*GetFlight());
}

// The elvish service is looked for first, so a contract that lists both counts as elvish
// everywhere the id is compared.
std::string CommercialEngineAircraft::GetChristmasServiceId() const {
    for (const char* id : {ServiceIds::ChristmasServiceElvishId, ServiceIds::ChristmasServiceSantaId}) {
        if (ServiceContains(id)) return id;
    }
    return {};
}

std::int64_t CommercialEngineAircraft::ServicesEndTime() const {
    return GetFlight()->TheoreticalTaxiwayOutStartTime;
}

std::optional<AircraftPopupStatus> CommercialEngineAircraft::GetAircraftPopupStatusOfType(
    AircraftPopupTimerStyleType type) const {
    using enum AircraftPopupTimerStyleType;
    switch (type) {
        case UnboardingPAX: return PassengerLine(AircraftStatus::Disembarking);
        case BoardingPAX: return PassengerLine(AircraftStatus::Boarding);
        case Fuel:
            return ServiceLine(ServiceIds::FuelServiceId, RefuelPercentage.Value(), RefuelStartTime, RefuelEndTime,
                               FuelNeeded());
        case Catering:
            return ServiceLine(ServiceIds::CateringServiceId, CateringPercentage.Value(), CateringStartTime,
                               CateringEndTime, CateringNeeded());
        case UnloadCargo:
            return ServiceLine(ServiceIds::LuggageServiceId, LuggageUnloadPercentage.Value(),
                               LuggageUnloadServiceStartTime, LuggageUnloadServiceEndTime, LuggageCount());
        case LoadCargo:
            return ServiceLine(ServiceIds::LuggageServiceId, LuggageLoadPercentage.Value(), LuggageLoadServiceStartTime,
                               LuggageLoadServiceEndTime, LuggageCount());
        case Inspection:
            return ServiceLine(ServiceIds::InspectionServiceId, InspectionPercentage.Value(), InspectionStartTime,
                               InspectionEndTime, TypeInfo().InspectionDataAmount());
        case ChristmasGifts:
            return ServiceLine(GetChristmasServiceId(), GiftsPercentage.Value(), GiftsStartTime, GiftsEndTime,
                               GiftCount());
        case CabinCleaning:
            return ServiceLine(ServiceIds::CabinCleaningServiceId, CabinCleaningPercentage.Value(), InspectionStartTime,
                               InspectionEndTime, GarbageCount());
        default: return IEngineAircraft::GetAircraftPopupStatusOfType(type);
    }
}

// Relies on AircraftStatus being declared in the order in which a flight goes through it. Before
// the step the caller gets a default status, which is still a value and not nullopt. With 180
// seats and 50 aboard, the line shows 130 while they leave and 50 while they board.
AircraftPopupStatus CommercialEngineAircraft::PassengerLine(AircraftStatus step) const {
    if (Status().Value() < step) return {};
    const double seats = GetAircraftModel().Pax(), aboard = CurrentPaxInAircraft;
    const bool isBoarding = step == AircraftStatus::Boarding;
    if (Is(step)) return {AircraftPopupStatus::PerformingSteps, Color::White(), isBoarding ? aboard : seats - aboard};
    // Once boarding is over, a shortfall stays visible: 170 aboard of 180 seats gives an orange
    // line with 170. Disembarking has no such case and always ends on the full seat count.
    if (isBoarding && aboard < seats) return {AircraftPopupStatus::PaxMissing, Colors::WarningOrange, aboard};
    return {AircraftPopupStatus::CompletedSteps, Colors::OkGreen, seats};
}

std::optional<AircraftPopupStatus> CommercialEngineAircraft::ServiceLine(std::string_view serviceId, float share,
                                                                         std::int64_t start, std::int64_t end,
                                                                         int amount) const {
    // No line at all for a service outside the contract, whatever its share or times say.
    if (!ServiceContains(serviceId)) return std::nullopt;
    // Rounded down, so that a unit shows only when it is complete: a share of 0.5 of 25 gives 12.
    const double done = std::floor(share * static_cast<float>(amount));
    if (share >= 1) return AircraftPopupStatus{AircraftPopupStatus::CompletedSteps, Colors::OkGreen, done};

    const std::int64_t now = GameEngine::GetTime();
    const auto failure = std::ranges::find(EngineTruckFailures(), serviceId, &EngineVehicleFailure::TruckType);
    const bool hasFailed = failure != EngineTruckFailures().end();
    // The service is still open while no failure is recorded, its end is unset or not past, and
    // the aircraft has not gone beyond the pushback. With start 500 and end 800, it is pending at
    // 400 and under way at 600; at 900 with a share of 0.6 it falls through to the lines below.
    if (!hasFailed && (end == 0 || end >= now) && Status().Value() <= AircraftStatus::Pushback) {
        const bool hasBegun = start != 0 && now >= start;
        return AircraftPopupStatus{hasBegun ? AircraftPopupStatus::PerformingSteps : AircraftPopupStatus::PendingStatus,
                                   Color::White(), done};
    }
    // The service ended short of its full amount. A partial share keeps what was done, in orange;
    // a share of 0 shows as blocked.
    AircraftPopupStatus line =
        share > 0 ? AircraftPopupStatus{AircraftPopupStatus::CompletedSteps, Colors::WarningOrange, done}
                  : AircraftPopupStatus{AircraftPopupStatus::Blocked, Colors::NegativeValue, done};
    // A recorded reason replaces the general status text but leaves the colour and the amount as
    // they are.
    if (hasFailed && !failure->FailureReason.empty()) line.StatusKey = failure->FailureReason;
    return line;
}

}  // namespace paxhaven
