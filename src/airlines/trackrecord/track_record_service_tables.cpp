/*
 * Fills two tables about the flights of one airline contract: one shows how far each ground
 * service was delivered, the other how punctual the flights were and how many passengers passed
 * each step. Both extend TrackRecordTableCore::Refresh, which builds the rows, and then write
 * contract-wide figures into the header. In the service table, index i means the same service in
 * header, sub-header and row. A row takes its figures from the saved record for a past flight and
 * from the live aircraft for a current one, and the score helpers turn them into grades, statuses
 * and colours.
 */
#include <fmt/format.h>

#include <cmath>

#include "airlines/contracts/contract_displays.h"
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/score_computers.h"
#include "airlines/trackrecord/track_record_tables.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "engine/art/sprite.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "save/gateway/save_table.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/flight_performance_queries.h"
#include "simulation/aircraft/aircraft_status.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/passengers/engine_passenger.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(TrackRecordServiceTableRow, _serviceDisplays);
REFLECT(TrackRecordServiceTableColumnHeader, _image, _disabledColor, _performance);
REFLECT(TrackRecordServiceTableHeader);
REFLECT(TrackRecordServiceTableSubHeader, _serviceDisplays);
REFLECT(TrackRecordServiceTable);
REFLECT(FlightDelayDisplay, _time, _delay);
REFLECT(ColumnHeaderState, _icon, _title, _inProgressAlpha, _successIcon, _failedIcon, OPTIONAL(_dangerIcon));
REFLECT(TrackRecordTimelinessTableRow, _ramp, _arrival, _parking, _departure, _debarking, _police, _checkIn, _security,
        _embarking);
REFLECT(TrackRecordTimelinessTableHeader, _timeslotIcon, _averageDelay, _paxOut, _paxIn);
REFLECT(TrackRecordTimelinessTableSubHeader, _paxAmounts);
REFLECT(TrackRecordTimelinessTable);

namespace {

// Also used for durations: 5400 seconds, read as a time after midnight, gives 01:30.
std::string TimeOfDay(std::int64_t seconds) {
    const DateTime time = DateTime::FromUnixSeconds(seconds);
    return fmt::format("{:02}:{:02}", time.Hour(), time.Minute());
}

// The icon travels inside the string as a sprite tag, so number and icon fit in a single Text.
std::string WithIcon(const std::string& number, int icon) {
    return number + TextIconSheetExtensions::ToSpriteTag(icon);
}

// Rounds before printing: 41.7 reads 42, where std::to_string on the double would give 41.700000.
std::string Whole(double value) {
    return std::to_string(RoundToInt(value));
}

/// 12 as "12", 12.5 as "12.5".
std::string Shortest(double value) {
    // The plain format prints as many digits as the double needs, so callers round first to avoid
    // a long tail of decimals.
    return fmt::format("{}", value);
}

// Both types share one set of gift figures, so the code below branches on this test rather than on
// each type.
bool IsChristmas(ServiceType type) {
    return type == ServiceType::ChristmasFactoryElvish || type == ServiceType::ChristmasFactorySanta;
}

}  // namespace

// Services.

Ptr<TableRowData> TrackRecordServiceTable::CreateRowData() {
    const Ptr<TableRowData> data = TrackRecordTableCore::CreateRowData();
    // The cast is unchecked, so the object made by the base call has to be a
    // TrackRecordServiceTableRowData.
    static_cast<TrackRecordServiceTableRowData&>(*data).services = _services;
    return data;
}

void TrackRecordServiceTable::Refresh() {
    // Has to come first: the base Refresh creates the rows, and CreateRowData hands them
    // _services. Loaded later, the rows would show the services of the previous refresh.
    _services = GetContractServices(*Contract().Info);
    TrackRecordTableCore::Refresh();
    HeaderAs<TrackRecordServiceTableHeader>()->SetServices(_services);
    // The sub-header formats its texts from the contract that the base Refresh gave it through
    // Initialize, so this cannot move above that call.
    SubHeaderAs<TrackRecordServiceTableSubHeader>()->SetServices(_services);
}

// Column i stands for services[i]. With 6 columns and 4 services, columns 4 and 5 are hidden and
// cleared; services beyond the last column are not shown.
void TrackRecordServiceTableHeader::SetServices(const std::vector<Ref<Service>>& services) {
    for (std::size_t i = 0; i < ColumnHeaders().size(); ++i) {
        // The result is used without a test, so the column headers of this table have to be of
        // this type.
        const auto column = ColumnHeaders()[i].As<TrackRecordServiceTableColumnHeader>();
        column->GetSceneObject().SetActive(i < services.size());
        if (i < services.size()) {
            column->SetService(*services[i], Contract());
        } else {
            column->Clear();
        }
    }
}

void TrackRecordServiceTableColumnHeader::SetService(const Service& service, const PlayerContractRow& contract) {
    // The average is a fraction, while the grade is looked up in whole points out of 100: 0.876
    // becomes 88.
    const float average = static_cast<float>(RoundToInt(contract.GetAverageForService(service.Id()) * 100));
    // The addition binds tighter than the comparison, so this asks whether the sum is above zero.
    // Cancelled flights count as well.
    const bool hasFlights = contract.CompletedFlightsCount + contract.CancelledFlightsCount > 0;
    // Before the first completed or cancelled flight there is no average to judge, and the column
    // starts at grade A.
    const Ranking grade = hasFlights ? PerformanceUtils::FromServiceAverage(average, contract) : Ranking::A;
    // Undoes the tint that Clear leaves behind, since a later refresh can give a cleared column a
    // service again.
    _image->SetColor(Color::White());
    _image->SetSprite(service.GetIcon());
    SetPerformance(grade, contract.GetState() == contracts::ContractState::InProgress);
}

void TrackRecordServiceTableColumnHeader::Clear() {
    _image->SetColor(_disabledColor);
    _performance->Clear();
}

void TrackRecordServiceTableColumnHeader::SetPerformance(Ranking performance, bool inProgress) {
    _performance->SetInfo(performance, inProgress, PerformanceDisplay::State::None);
}

// Uses the same index as the header, so text i belongs to icon i. Displays without a service are
// hidden and reset to a dash, which drops the text of an earlier refresh.
void TrackRecordServiceTableSubHeader::SetServices(const std::vector<Ref<Service>>& services) {
    for (std::size_t i = 0; i < _serviceDisplays.size(); ++i) {
        const Ref<Text>& display = _serviceDisplays[i];
        display->GetSceneObject().SetActive(i < services.size());
        display->SetText(i < services.size() ? Format(*services[i], *_contract->Info) : "-");
    }
}

// Gives the full amount for one flight as the lower part of a fraction, such as "/120". The rows
// show the delivered amount that goes with it.
std::string TrackRecordServiceTableSubHeader::Format(const Service& service, const ContractInfo& contract) const {
    const AircraftModel& model = *contract.GetAircraftModel();
    switch (service.Type()) {
        case ServiceType::Fuel:
        case ServiceType::Catering:
        case ServiceType::Luggage:
        case ServiceType::ChristmasFactoryElvish:
        case ServiceType::ChristmasFactorySanta: {
            // The requirement depends on the previous relationship kept in the contract's saved
            // row. If no row is found, 0 is used.
            const Ptr<PlayerContractRow> record = PlayerContractManager::Instance().GetContractSaveById(contract.Id());
            const int relationship = record ? record->PreviousRelationship() : 0;
            return fmt::format("/{}", service.GetServiceRequirement(model, relationship));
        }
        // Inspection and cleaning depend on the aircraft model alone, so no saved contract is
        // looked up for them.
        case ServiceType::Inspection: return fmt::format("/{}", model.DataCapacity());
        case ServiceType::CabinCleaning: return fmt::format("/{}", model.GarbageCapacity());
        // A service type without a case above ends the refresh with an exception instead of
        // showing an empty requirement.
        default: throw std::invalid_argument("No cell for the service " + service.Id());
    }
}

// The base call runs SetState, which records the flight state. DisplayServices depends on that
// state, so it has to follow.
void TrackRecordServiceTableRow::Initialize() {
    TrackRecordTableRow::Initialize();
    DisplayServices();
}

void TrackRecordServiceTableRow::DisplayServices() {
    // Hiding the whole set first means the loop below only has to switch on the displays that have
    // a service.
    for (const Ref<Text>& display : _serviceDisplays) display->GetSceneObject().SetActive(false);
    const auto& services = DataAs<TrackRecordServiceTableRowData>().services;
    for (std::size_t i = 0; i < _serviceDisplays.size() && i < services.size(); ++i) {
        const Ref<Text>& display = _serviceDisplays[i];
        display->GetSceneObject().SetActive(true);
        display->SetText(Format(*services[i]));
        // Text and colour are worked out apart: Format gives the amount, GetProgress the delivered
        // share, and GetStatus rates that share for the colour.
        display->SetColor(ContractStatusUtility::GetNegativeColor(GetStatus(GetProgress(*services[i]))));
    }
}

// Returns the delivered share as a fraction, where 1 is complete. Rows that are neither past nor
// current give 0.
float TrackRecordServiceTableRow::GetProgress(const Service& service) const {
    const ServiceType type = service.Type();
    // The state has to be tested before the dereference, because pastFlight and currentFlight are
    // filled only for rows of the matching kind.
    if (FlightState() == ContractFlightState::Past) {
        const FlightPerformanceRow& record = *Data().pastFlight;
        if (type == ServiceType::Fuel) return record.FuelPercentage;
        if (type == ServiceType::Catering) return record.CateringPercentage;
        if (type == ServiceType::Inspection) return record.InspectionPercentage;
        // Unloading and loading weigh the same: everything unloaded and half loaded gives (1 +
        // 0.5) / 2 = 0.75.
        if (type == ServiceType::Luggage) return (record.LuggageUnloadPercentage + record.LuggageLoadPercentage) / 2;
        if (IsChristmas(type)) return record.GiftsPercentage;
        if (type == ServiceType::CabinCleaning) return record.CabinCleaningPercentage;
        return 0;
    }
    if (FlightState() == ContractFlightState::Current) {
        const CommercialEngineAircraft& aircraft = *Data().currentFlight;
        if (type == ServiceType::Fuel) return aircraft.RefuelPercentage.Value();
        if (type == ServiceType::Catering) return aircraft.CateringPercentage.Value();
        if (type == ServiceType::Inspection) return aircraft.InspectionPercentage.Value();
        if (type == ServiceType::Luggage)
            return (aircraft.LuggageUnloadPercentage.Value() + aircraft.LuggageLoadPercentage.Value()) / 2;
        if (IsChristmas(type)) return aircraft.GiftsPercentage.Value();
        if (type == ServiceType::CabinCleaning) return aircraft.CabinCleaningPercentage.Value();
    }
    return 0;
}

// Progress is not the only input: the number of services in the contract, the airline and the
// previous relationship go into the rating too.
ContractStatus TrackRecordServiceTableRow::GetStatus(float progress) const {
    const auto& data = DataAs<TrackRecordServiceTableRowData>();
    return ServiceScoreComputer::Instance()->GetServiceStatus(progress, static_cast<int>(data.services.size()),
                                                              *data.contract->GetAirline(),
                                                              data.contract->PreviousRelationship());
}

// The order of the tests matters. Luggage comes first because it has two amounts and shows zeros
// even when the flight has not begun. None is refused next, and the other services stay blank
// unless the flight is past or current.
std::string TrackRecordServiceTableRow::Format(const Service& service) const {
    const ServiceType type = service.Type();
    const int icon = service.IconAtlasKey();
    const bool past = FlightState() == ContractFlightState::Past;
    const bool current = FlightState() == ContractFlightState::Current;
    // Each amount is rounded by itself and followed by its own icon: 41.6 and 12.2 show as 42 and
    // 12.
    const auto luggage = [](double unload, double load) {
        return fmt::format("{}{} / {}{}", Whole(unload),
                           TextIconSheetExtensions::ToSpriteTag(TextIconSheet::LuggageUnload), Whole(load),
                           TextIconSheetExtensions::ToSpriteTag(TextIconSheet::LuggageLoad));
    };
    if (type == ServiceType::Luggage) {
        if (past) return luggage(Data().pastFlight->DeliveredLuggageUnload, Data().pastFlight->DeliveredLuggageLoad);
        if (current) {
            const CommercialEngineAircraft& aircraft = *Data().currentFlight;
            // The live aircraft holds shares rather than bag counts, so they are multiplied out:
            // 0.4 of 50 bags is 20. The same count serves unloading and loading.
            const auto count = static_cast<double>(aircraft.LuggageCount());
            return luggage(aircraft.LuggageUnloadPercentage.Value() * count,
                           aircraft.LuggageLoadPercentage.Value() * count);
        }
        return luggage(0, 0);
    }
    if (type == ServiceType::None) throw std::invalid_argument("No cell for the service " + service.Id());
    if (!past && !current) return "";
    if (past) {
        const FlightPerformanceRow& record = *Data().pastFlight;
        // Fuel keeps one decimal: 12.34 becomes 123.4, then 123, then 12.3. An exact half goes to
        // the even digit, so 12.25 gives 12.2.
        if (type == ServiceType::Fuel)
            return WithIcon(Shortest(RoundHalfToEven(record.DeliveredFuel * 10.0) / 10), icon);
        if (type == ServiceType::Catering) return WithIcon(std::to_string(record.DeliveredCatering), icon);
        if (type == ServiceType::Inspection) return WithIcon(std::to_string(record.DeliveredInspection), icon);
        if (IsChristmas(type)) return WithIcon(std::to_string(record.DeliveredGifts), icon);
        // Whatever has not matched by now is written as cabin cleaning, so a new service type
        // needs its own line above this one.
        return WithIcon(std::to_string(record.DeliveredCabinCleaning), icon);
    }
    const CommercialEngineAircraft& aircraft = *Data().currentFlight;
    const AircraftModel& model = *Data().contractInfo->GetAircraftModel();
    if (type == ServiceType::Fuel) {
        // The refuelled share times the fuel needed: 0.5 of 25 is 12.5. It is rounded like the
        // past figure, so both kinds of row read alike.
        const double fuel = static_cast<double>(aircraft.FuelNeeded()) * aircraft.RefuelPercentage.Value();
        return WithIcon(Shortest(RoundHalfToEven(fuel * 10) / 10), icon);
    }
    if (type == ServiceType::Catering)
        return WithIcon(Whole(aircraft.CateringPercentage.Value() * aircraft.CateringNeeded()), icon);
    // The model capacities used here and for cleaning are the ones the sub-header prints, so a
    // finished job matches the number there.
    if (type == ServiceType::Inspection)
        return WithIcon(Whole(aircraft.InspectionPercentage.Value() * model.DataCapacity()), icon);
    if (IsChristmas(type)) return WithIcon(Whole(aircraft.GiftsPercentage.Value() * aircraft.GiftCount()), icon);
    return WithIcon(Whole(aircraft.CabinCleaningPercentage.Value() * model.GarbageCapacity()), icon);
}

void TrackRecordServiceTableRow::SetPast() {
    TrackRecordTableRow::SetPast();
    // The base SetPast leaves the status icon untouched, so this row has to supply one, here rated
    // on the services.
    SetStatus(ServiceScoreComputer::Instance()->GetFlightServicesStatus(*Data().pastFlight, *Data().contract));
}

// Timeliness.

void FlightDelayDisplay::SetInfo(std::int64_t time, std::int64_t delay, Color color, float satisfactionFactor,
                                 const Airline& airline) {
    _time->SetText(TimeOfDay(time));
    // The wording is graded here from the satisfaction factor, apart from the colour, which the
    // caller has already chosen by its own grading.
    _delay->SetText(GetFormattedDelayText(delay, satisfactionFactor, airline));
    _time->SetColor(color);
    _delay->SetColor(color);
}

// Grades the delay first and writes an amount only when the grade is neither A+ nor A, so a delay
// the grading tolerates reads as on time.
std::string FlightDelayDisplay::GetFormattedDelayText(std::int64_t delay, float satisfactionFactor, const Airline&) {
    const Ranking grade = PlayerAirlineManager::RelationshipInfo().GetRankingByTardiness(static_cast<float>(delay),
                                                                                         false, satisfactionFactor);
    if (grade == Ranking::APlus || grade == Ranking::A)
        return Translations::Translate("Menus/TrackRecord/Timeliness/OnTime");
    // To the nearest minute, an exact half going down; whole days are left out.
    std::int64_t seconds = std::abs(delay) % 86400;
    // In integer division 90 seconds give (90 + 29) / 60 = 1, shown as +00:01, while 91 seconds
    // give 2, shown as +00:02.
    seconds = (seconds + 29) / 60 * 60;
    return "+" + TimeOfDay(seconds % 86400);
}

// The colours stay as they were, which does no harm because SetInfo sets both again along with the
// texts.
void FlightDelayDisplay::Clear() {
    _time->SetText("");
    _delay->SetText("");
}

// A contract still running has no verdict, so its title takes the in-progress alpha and the icon
// is off. Otherwise the title is opaque and the icon shows the outcome.
void ColumnHeaderState::Initialize(const std::string& title, contracts::ContractState contractState) {
    const State state = GetState(contractState);
    if (state == State::InProgress) {
        SetTitle(title, _inProgressAlpha);
        _icon->SetEnabled(false);
        return;
    }
    SetTitle(title, 1);
    // An earlier call for a running contract may have switched the icon off.
    _icon->SetEnabled(true);
    switch (state) {
        case State::Failed: return _icon->SetSprite(_failedIcon);
        case State::Succeeded: return _icon->SetSprite(_successIcon);
        case State::Danger: return _icon->SetSprite(_dangerIcon);
        default: throw std::out_of_range("state");
    }
}

// None is treated like a running contract and so gets no verdict icon. Only a value outside the
// listed states reaches the throw.
ColumnHeaderState::State ColumnHeaderState::GetState(contracts::ContractState state) {
    using enum contracts::ContractState;
    switch (state) {
        case Succeeded: return State::Succeeded;
        case Breakdown: return State::Failed;
        case InProgress:
        case None: return State::InProgress;
    }
    throw std::out_of_range("state");
}

void ColumnHeaderState::SetTitle(const std::string& title, float alpha) {
    _title->SetText(title);
    _title->SetColor(Color::White().WithAlpha(alpha));
}

// Averages in seconds and converts at the end: 120 and 240 give 360 / 2 / 60 = 3. No absolute
// value is taken, so a negative delay would offset a late one.
int TrackRecordTimelinessTable::AverageDelayInMinutes(const PlayerContractRow& contract) {
    // Without this test an empty list would divide zero by zero.
    if (contract.Delays.empty()) return 0;
    double sum = 0;
    for (const ContractDelayRow& delay : contract.Delays) sum += static_cast<double>(delay.Delay);
    return RoundToInt(sum / static_cast<double>(contract.Delays.size()) / 60);
}

void TrackRecordTimelinessTable::Refresh() {
    TrackRecordTableCore::Refresh();
    const PlayerContractRow& contract = Contract();
    const auto header = HeaderAs<TrackRecordTimelinessTableHeader>();
    float paxIn = 0;
    // Only completed flights count here. A contract with nothing but cancelled flights shows
    // zeros.
    if (contract.CompletedFlightsCount > 0) {
        // A flight whose scoring failed leaves no delay behind: it reads as on time.
        header->SetAverageDelay(AverageDelayInMinutes(contract));
        header->SetPaxOut(1);
        // The total comes from the save's performance records. With no save loaded there is
        // nothing to query, and it stays 0.
        const int embarked =
            UserSaveManager::UserSave()
                ? Saved<FlightPerformanceQueries>().SumFlightPerformanceEmbarkedPax(contract.ContractId)
                : 0;
        // Seats offered so far: 2 flights of 150 seats make 300, so 240 embarked passengers give
        // 0.8, shown as 80. Zero seats give 0 instead of a division by zero.
        const int seats = contract.CompletedFlightsCount * contract.GetAircraftModel()->Pax();
        paxIn = seats > 0 ? static_cast<float>(embarked) / static_cast<float>(seats) : 0;
    } else {
        header->SetAverageDelay(0);
        header->SetPaxOut(0);
    }
    header->SetPaxIn(paxIn);
    header->SetTimeslotColor(UserInterfaceUtils::GetTimeSlotColor(contract.Info->GetSlotTime()));
}

// The contract state passed along decides between a faded title and a verdict icon, so the three
// figures of this header change their look together when the contract ends.
void TrackRecordTimelinessTableHeader::SetAverageDelay(int delay) {
    _averageDelay->Initialize(
        LocalizedString::FromKey("Menus/TrackRecord/AverageDelay").Replace("#TIME", std::to_string(delay)),
        Contract().GetState());
}

// The fraction runs from 0 to 1 and is scaled to a whole percentage for the text, as in SetPaxIn.
void TrackRecordTimelinessTableHeader::SetPaxOut(float fraction) {
    _paxOut->Initialize(LocalizedString::FromKey("Menus/TrackRecord/PaxOut").Replace("#PAX", Whole(fraction * 100.0)),
                        Contract().GetState());
}

void TrackRecordTimelinessTableHeader::SetPaxIn(float fraction) {
    _paxIn->Initialize(LocalizedString::FromKey("Menus/TrackRecord/PaxIn").Replace("#PAX", Whole(fraction * 100.0)),
                       Contract().GetState());
}

void TrackRecordTimelinessTableHeader::SetTimeslotColor(Color color) {
    _timeslotIcon->SetColor(color);
}

// The base call stores the contract and fills title and count. The seat count belongs to the
// model, so the passenger columns share one text, such as "/150".
void TrackRecordTimelinessTableSubHeader::Initialize(const Ptr<PlayerContractRow>& contract) {
    TrackRecordTableSubHeader::Initialize(contract);
    for (const Ref<Text>& label : _paxAmounts) label->SetText(fmt::format("/{}", contract->GetAircraftModel()->Pax()));
}

// One delay is graded twice: the contract's timeliness rules pick the colour, and the airline's
// satisfaction factor feeds the wording in SetInfo. Changing one does not move the other.
void TrackRecordTimelinessTableRow::SetTimeDisplay(std::int64_t time, std::int64_t delay,
                                                   FlightDelayDisplay& display) const {
    const PlayerContractRow& contract = *Data().contract;
    const Airline& airline = *contract.GetAirline();
    const Ranking grade = PerformanceUtils::FromTimelinessResults(static_cast<float>(delay), false, contract);
    // Worked out afresh for each cell from the relationship looked up now, not taken from the
    // flight.
    const auto factor = static_cast<float>(AirlineExtensions::CalculateSatisfactionFactor(
        airline, PlayerAirlineManager::Instance()->GetAirlineRelationship(airline)));
    display.SetInfo(time, delay, GradeColor(static_cast<int>(grade)), factor, airline);
}

// The text is the plain count, while the colour follows the share of seats: 120 of 150 is 0.8,
// graded as 80. A model without seats counts as 0.
void TrackRecordTimelinessTableRow::SetPAXDisplay(int pax, Text& label) const {
    const int seats = Data().contractInfo->GetAircraftModel()->Pax();
    const float fraction = seats > 0 ? static_cast<float>(pax) / static_cast<float>(seats) : 0;
    const Ranking grade = PerformanceUtils::FromObjectiveCompletion(fraction * 100, *Data().contract);
    label.SetText(WithIcon(std::to_string(pax), TextIconSheet::Pax));
    label.SetColor(GradeColor(static_cast<int>(grade)));
}

// Fills the steps that can be read from the live flight and blanks departure, debarking and
// police, which SetPast fills from the record.
void TrackRecordTimelinessTableRow::SetCurrent() {
    TrackRecordTableRow::SetCurrent();
    const CommercialEngineAircraft& aircraft = *Data().currentFlight;
    const CommercialFlight& flight = *aircraft.Flight();
    // If no ramp is found for the flight, the cell stays empty.
    const auto ramp = Ramp::Find(flight.RampUID());
    _ramp->SetText(ramp ? ramp->RampName() : "");
    // The delay is real minus planned: a landing at 10:05 instead of 10:00 gives 300 seconds.
    SetTimeDisplay(flight.RealLandingStartTime, flight.RealLandingStartTime - flight.TheoreticalLandingStartTime,
                   *_arrival);
    // The waiting start time is used only once the aircraft has reached Waiting. The test relies
    // on the order of the AircraftStatus values.
    if (aircraft.Status().Value() < AircraftStatus::Waiting) {
        _parking->Clear();
    } else {
        SetTimeDisplay(aircraft.WaitingStartTime, aircraft.WaitingStartTime - flight.TheoreticalWaitingStartTime,
                       *_parking);
    }
    _departure->Clear();
    _debarking->SetText("");
    _police->SetText("");
    int checkedIn = 0, secured = 0, embarked = 0;
    // The three tests are independent, so one passenger can add to several counts; they are
    // running totals per step, not separate groups.
    for (const Ptr<EnginePassenger>& passenger : flight.BoardingPassengers()) {
        checkedIn += passenger->PassedCheckInDesk() ? 1 : 0;
        secured += passenger->PassedSecurityGate() ? 1 : 0;
        embarked += passenger->PassedBoardingDesk().Value() ? 1 : 0;
    }
    SetPAXDisplay(checkedIn, *_checkIn);
    SetPAXDisplay(secured, *_security);
    SetPAXDisplay(embarked, *_embarking);
}

void TrackRecordTimelinessTableRow::SetPast() {
    TrackRecordTableRow::SetPast();
    const FlightPerformanceRow& record = *Data().pastFlight;
    _ramp->SetText(record.RampName);
    // The record keeps planned times and delays, so the actual time is their sum: 10:00 planned
    // with 300 seconds of delay shows 10:05. SetCurrent goes the other way.
    SetTimeDisplay(record.TheoreticalLandingStartTime + record.ArrivalDelay, record.ArrivalDelay, *_arrival);
    SetTimeDisplay(record.TheoreticalDisembarkingStartTime + record.GroundDelay, record.GroundDelay, *_parking);
    SetTimeDisplay(record.TheoreticalTakeOffEndTime + record.DepartureDelay, record.DepartureDelay, *_departure);
    SetPAXDisplay(record.DebarkedPAX, *_debarking);
    SetPAXDisplay(record.PoliceControlledPAX, *_police);
    SetPAXDisplay(record.CheckInDeskedPAX, *_checkIn);
    SetPAXDisplay(record.SecurityGatedPAX, *_security);
    SetPAXDisplay(record.EmbarkedPAX, *_embarking);
    // Rates punctuality only, so the same flight may carry a different icon in the service table.
    SetStatus(TimelinessScoreComputer::Instance()->GetFlightTimelinessStatus(*Data().pastFlight, *Data().contract));
}

}  // namespace paxhaven
