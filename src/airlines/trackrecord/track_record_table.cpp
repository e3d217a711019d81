/*
 * Builds the rows, header, sub-header and filters for tables that list the flights of one airline
 * contract. TrackRecordTableCore::Refresh gathers past, current, planned and unplanned flights in
 * that order, turns them into row data with a state, and sorts the rows. Rows are also filed by
 * state in _flights, which decides whether a planned or unplanned row is added. A row displays
 * itself through SetState, which calls the setter for its state, where derived rows add their own
 * cells. The track record must be set before the first Refresh, since contract, past flights and
 * liveries are read through it.
 */
#include "airlines/trackrecord/track_record_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/trackrecord/ui_track_record.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "engine/art/sprite.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/culture.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/text_builders.h"
#include "save/gateway/save_table.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/flight_tables.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/widgets/custom_toggle.h"

namespace paxhaven {

REFLECT(FlightStatusDisplay::StatusSpriteKeyValue, status, sprite);
REFLECT(FlightStatusDisplay, _statusIcon, _cancelledSprite, _contractBreakSprite, _sprites);
// The members marked OPTIONAL are tested for null before use; the others are used directly and
// have to be present.
REFLECT(TrackRecordTableRow, _aircraftModel, _flightStatus, _flightNumber, _maskOverlayImage, _centeredText,
        _layoutParent, _colorGradient, OPTIONAL(_goToPlanningButton), OPTIONAL(_calendarIcon), OPTIONAL(_breakdownIcon),
        _contentGroup, _redMask, _inProgressMask);
REFLECT(TrackRecordTableHeader, _airlineIcon);
REFLECT(TrackRecordTableSubHeader, _flightCount, _flightTitle);
REFLECT(TrackRecordFilterGroup, _toggleGroup);
REFLECT(TrackRecordTableCore, OPTIONAL(_displayLayer), _subHeader, _flightTypeText);

// The sort key. Flights use their number in the contract, while unplanned and error rows have no
// flight to ask and use the forcedPriority set when they were made. The pointer read here has to
// match the state, so both must be set together.
int TrackRecordTableRowData::GetRowOrder() const {
    switch (flightState) {
        case ContractFlightState::Current: return currentFlight->Flight()->GetFlightNumberInContract();
        case ContractFlightState::Cancelled:
        case ContractFlightState::Past: return pastFlight->FlightNumber;
        case ContractFlightState::Planned: return plannedFlight->GetFlightNumberInContract();
        case ContractFlightState::Unplanned:
        case ContractFlightState::Error: return forcedPriority;
    }
    Log::Error("Could not find row order!");
    // Sorts ahead of the flight numbers. Only a value outside the listed states gets here.
    return -1;
}

// The first entry for the status wins. If there is none, the error is logged and the icon keeps
// what it showed before.
void FlightStatusDisplay::SetStatus(ContractStatus status) {
    const auto entry = std::ranges::find(_sprites, status, &StatusSpriteKeyValue::status);
    if (entry == _sprites.end()) return Log::Error("No status picture for " + ToString(status));
    Show(entry->sprite);
}

void FlightStatusDisplay::SetCancelled() {
    Show(_cancelledSprite);
}

void FlightStatusDisplay::SetContractBreak() {
    Show(_contractBreakSprite);
}

void FlightStatusDisplay::Hide() {
    _statusIcon->SetEnabled(false);
}

// Switches the icon on as well, because Hide may have turned it off for an earlier state.
void FlightStatusDisplay::Show(const Ref<Sprite>& sprite) {
    _statusIcon->SetEnabled(true);
    _statusIcon->SetSprite(sprite);
}

// Rows.

void TrackRecordTableRow::Initialize() {
    // A starting value from the row's running number. The state setters replace it with the number
    // in the contract, or hide it for an error row.
    _flightNumber->SetText(std::to_string(Data().flightNumber));
    SetState(Data().flightState);
}

void TrackRecordTableRow::SetState(ContractFlightState state) {
    // Stored before the setter runs, so code called from there already sees the new state.
    _flightState = state;
    // Undoes the half transparency that SetCurrent applies; the other setters leave the alpha
    // alone.
    _contentGroup->SetAlpha(1);
    switch (state) {
        case ContractFlightState::Current: return SetCurrent();
        case ContractFlightState::Cancelled: return SetCancelled();
        case ContractFlightState::Planned: return SetPlanned();
        case ContractFlightState::Unplanned: return SetUnplanned();
        case ContractFlightState::Past: return SetPast();
        case ContractFlightState::Error: return SetError();
    }
    throw std::out_of_range("state");
}

// Resets visibility and colour along with the picture, since SetError hides it and SetUnplanned
// fades it.
void TrackRecordTableRow::SetAircraftModel() {
    _aircraftModel->SetEnabled(true);
    _aircraftModel->SetSprite(Data().LiverySprite2D);
    _aircraftModel->SetColor(Color::White());
}

void TrackRecordTableRow::SetStatus(ContractStatus status) {
    _flightStatus->SetStatus(status);
}

// Places a grade on the gradient at 1 - 1 / grade: grade 1 gives 0, grade 2 gives 0.5 and grade 4
// gives 0.75, so the steps shrink towards 1. Grades below 1 count as 1, which also keeps the
// division away from zero.
Color TrackRecordTableRow::GradeColor(int grade) const {
    return _colorGradient.Evaluate(std::max(0.F, 1 - 1 / static_cast<float>(std::max(grade, 1))));
}

// Cells and centred message exclude each other. The optional extras are switched off in both
// cases, so a setter that wants one has to turn it on after this call.
void TrackRecordTableRow::ShowCells(bool show) {
    _layoutParent->SetActive(show);
    _centeredText->SetEnabled(!show);
    if (_goToPlanningButton) _goToPlanningButton->SetActive(false);
    if (_calendarIcon) _calendarIcon->SetActive(false);
    if (_breakdownIcon) _breakdownIcon->SetActive(false);
}

void TrackRecordTableRow::SetMask(Color mask) {
    _maskOverlayImage->SetColor(mask);
}

// The flight is still running, so there is no status icon yet and the content is half transparent.
// A derived row calls this first and then fills its cells.
void TrackRecordTableRow::SetCurrent() {
    SetAircraftModel();
    _flightStatus->Hide();
    SetMask(_inProgressMask);
    _contentGroup->SetAlpha(0.5F);
    _flightNumber->SetText(std::to_string(Data().currentFlight->Flight()->GetFlightNumberInContract()));
    ShowCells(true);
}

void TrackRecordTableRow::SetPast() {
    SetAircraftModel();
    // With alpha 0 the mask tints nothing, and it also replaces a visible mask left by an earlier
    // state.
    SetMask(_inProgressMask.WithAlpha(0));
    _flightNumber->SetText(std::to_string(Data().pastFlight->FlightNumber));
    ShowCells(true);
}

void TrackRecordTableRow::SetPlanned() {
    SetAircraftModel();
    _flightStatus->Hide();
    SetMask(_inProgressMask);
    _flightNumber->SetText(std::to_string(Data().plannedFlight->GetFlightNumberInContract()));
    // Nothing has been measured for this flight yet, so a message with its landing time takes the
    // place of the cells.
    ShowCells(false);
    _centeredText->SetText(NextPlannedText());
}

void TrackRecordTableRow::SetUnplanned() {
    SetAircraftModel();
    // Has to follow SetAircraftModel, which sets the colour back to full white.
    _aircraftModel->SetColor(Color::White().WithAlpha(0.5F));
    _flightStatus->Hide();
    SetMask(_inProgressMask);
    // The first of the flights that no ramp holds yet.
    const std::string number = std::to_string(Data().forcedPriority);
    _flightNumber->SetText(number);
    ShowCells(false);
    _centeredText->SetText(
        ReplaceAll(Translations::Translate("Menus/TrackRecord/Details/NotPlanned"), "#NUMBER", number));
    // Comes after ShowCells, which has just switched both extras off.
    if (_calendarIcon) _calendarIcon->SetActive(true);
    if (_goToPlanningButton) _goToPlanningButton->SetActive(true);
}

void TrackRecordTableRow::SetCancelled() {
    SetAircraftModel();
    _flightStatus->SetCancelled();
    SetMask(_redMask);
    _flightNumber->SetText(std::to_string(Data().pastFlight->FlightNumber));
    // Stored before CancellationText is called, because that method reads the member and not the
    // row data.
    _cancelReason = Data().cancelReason;
    ShowCells(false);
    _centeredText->SetText(CancellationText());
}

// The row stands for the end of the contract and not for a flight, so picture, status and number
// are hidden. The message was prepared in AddPastFlights.
void TrackRecordTableRow::SetError() {
    _aircraftModel->SetEnabled(false);
    _flightStatus->Hide();
    SetMask(_redMask);
    _flightNumber->SetEnabled(false);
    ShowCells(false);
    _centeredText->SetText(Data().error);
    if (_breakdownIcon) _breakdownIcon->SetActive(true);
}

// Week, day and time all come from the planned landing start. The weekday's name becomes part of a
// translation key, so enum names and keys have to agree.
std::string TrackRecordTableRow::NextPlannedText() const {
    const DateTime landing = DateTime::FromUnixSeconds(Data().plannedFlight->TheoreticalLandingStartTime);
    return LocalizedString::FromKey("Menus/TrackRecord/Details/NextFlightPlanned")
        .Replace("#WEEK", std::to_string(Culture::Current().WeekOfYear(landing)))
        .Replace("#DAY", Translations::Translate("WeekDays/" + ToString(landing.GetDayOfWeek())))
        .Replace("#TIME", fmt::format("{:02}:{:02}", landing.Hour(), landing.Minute()));
}

// The general sentence is always there; a known reason adds a second part after a dash. Without a
// reason the general sentence stands alone.
std::string TrackRecordTableRow::CancellationText() const {
    std::string text = Translations::Translate("Menus/TrackRecord/FlightCancelled");
    if (!_cancelReason) return text;
    switch (*_cancelReason) {
        case FlightCancelReason::RunwaySaturated: {
            const std::string& flightId = Data().pastFlight->FlightId;
            // The landing time is the part after the last underscore: an id ending in _36000 gives
            // 36000 seconds, which is 10:00. With no underscore, npos + 1 wraps to 0 and the whole
            // id is taken.
            const std::string time = flightId.substr(flightId.find_last_of('_') + 1);
            // std::stoll throws if the text does not start with a number, so flight ids must keep
            // the time in seconds as their last part.
            const DateTime landing = DateTime::FromUnixSeconds(std::stoll(time));
            return text + " - " +
                   LocalizedString::FromKey("Menus/TrackRecord/FlightCancelledRunwaySaturated")
                       .Replace("#TIME", fmt::format("{:02}:{:02}", landing.Hour(), landing.Minute()))
                       .ToString();
        }
        case FlightCancelReason::Breakdown:
            return text + " - " + Translations::Translate("Menus/TrackRecord/FlightCancelledBreakdown");
        case FlightCancelReason::NoStairTruck:
            return text + " - " + Translations::Translate("Menus/TrackRecord/FlightCancelledNoStairTruck");
        case FlightCancelReason::NoBoardingDesk:
            return text + " - " + Translations::Translate("Menus/TrackRecord/FlightCancelledNoBoardingDesk");
    }
    return text;
}

// Header, sub-header and filters.

void TrackRecordTableHeader::Refresh() {
    _airlineIcon->SetSprite(Contract().GetAirline()->GetLogoSmall());
}

// Read through the track record on each call and not kept, so the header follows when the track
// record changes contract. SetTrackRecord has to have run before.
const PlayerContractRow& TrackRecordTableHeader::Contract() const {
    return *_trackRecord->Contract();
}

void TrackRecordTableSubHeader::Initialize(const Ptr<PlayerContractRow>& contract) {
    // Has to come first, as both setters below read it.
    _contract = contract;
    SetFlightColumnTitle();
    SetFlightCount();
}

void TrackRecordTableSubHeader::SetFlightColumnTitle() {
    _flightTitle->SetText(_contract->Info->GameId);
}

void TrackRecordTableSubHeader::SetFlightCount() {
    // Cancelled flights count as done: 6 completed and 1 cancelled out of 20 show as 7/20.
    const int done = _contract->CompletedFlightsCount + _contract->CancelledFlightsCount;
    _flightCount->SetText(fmt::format("{}/{}", done, _contract->Info->GetTotalFlightCount()));
}

void TrackRecordFilterGroup::Refresh() {
    _toggleGroup->ResetDefaultSelected(true);
}

void TrackRecordFilterGroup::SetDelegates() {
    if (Filters().empty()) return;
    // A state that no table builds says so rather than quietly leaving its row out.
    const auto typed = [this](bool (*test)(const TrackRecordTableRowData&)) {
        return FilterMethod([this, test](const TableRowData& data) {
            // Unchecked cast: these filters may be attached only to tables whose rows hold
            // TrackRecordTableRowData.
            const auto& row = static_cast<const TrackRecordTableRowData&>(data);
            const std::vector<ContractFlightState> states = EnumValues<ContractFlightState>();
            if (std::ranges::find(states, row.flightState) == states.end()) {
                Log::Error("[" + GetSceneObject().Name() + "] Unhandled flight state!");
                return false;
            }
            return test(row);
        });
    };
    // Assigned by position, so the filters have to stand in this order: no test, success, neutral,
    // failure.
    const FilterMethod methods[] = {{}, typed(&IsFlightSuccess), typed(&IsFlightNeutral), typed(&IsFlightFailure)};
    // Stops at the shorter of the two lists, so a fifth filter would keep whatever delegate it
    // had.
    for (std::size_t i = 0; i < Filters().size() && i < std::size(methods); ++i)
        Filters()[i]->SetFilterDelegate(methods[i]);
}

namespace {

// Used by the success and the failure test alike, so a past flight lands in exactly one of the
// two.
bool IsSuccess(const FlightPerformanceRow& flight) {
    const FlightCompletionStatus status = flight.CompletionStatus.Value();
    return status == FlightCompletionStatus::Perfect || status == FlightCompletionStatus::Good;
}

}  // namespace

// The state is tested first because pastFlight is filled only for past and cancelled rows.
bool TrackRecordFilterGroup::IsFlightSuccess(const TrackRecordTableRowData& data) {
    return data.flightState == ContractFlightState::Past && IsSuccess(*data.pastFlight);
}

// Only a running flight is neutral. Planned and unplanned rows match none of the three tests.
bool TrackRecordFilterGroup::IsFlightNeutral(const TrackRecordTableRowData& data) {
    return data.flightState == ContractFlightState::Current;
}

// Error rows count as failures although they stand for the broken contract and not for a flight of
// their own.
bool TrackRecordFilterGroup::IsFlightFailure(const TrackRecordTableRowData& data) {
    switch (data.flightState) {
        case ContractFlightState::Cancelled:
        case ContractFlightState::Error: return true;
        case ContractFlightState::Past: return !IsSuccess(*data.pastFlight);
        default: return false;
    }
}

// The table.

void TrackRecordTableCore::SetTrackRecord(const Ref<UITrackRecordDetails>& trackRecord) {
    _trackRecord = trackRecord;
    // The header looks up the contract by itself, so it needs the same track record before its
    // first Refresh. A table without such a header skips this.
    if (const auto header = HeaderAs<TrackRecordTableHeader>()) header->SetTrackRecord(trackRecord);
}

void TrackRecordTableCore::SetVisible(bool visible) {
    if (_displayLayer) _displayLayer->SetEnabled(visible);
}

void TrackRecordTableCore::SetFlightType(const std::string& text) {
    _flightTypeText->SetText(text);
}

void TrackRecordTableCore::Initialize() {
    TableCore::Initialize();
    _flights.clear();
    // The bare index expression inserts an empty list, so each state has its key before the first
    // refresh.
    for (const ContractFlightState state :
         {ContractFlightState::Current, ContractFlightState::Past, ContractFlightState::Planned,
          ContractFlightState::Unplanned, ContractFlightState::Cancelled, ContractFlightState::Error})
        _flights[state];
}

const Ptr<PlayerContractRow>& TrackRecordTableCore::ContractPtr() const {
    return _trackRecord->Contract();
}

const PlayerContractRow& TrackRecordTableCore::Contract() const {
    return *ContractPtr();
}

void TrackRecordTableCore::Refresh() {
    // The table is rebuilt from nothing each time; no row is updated in place.
    RemoveAll();
    // What an earlier refresh found must not hide the rows of flights that have moved on since.
    for (auto& [state, rows] : _flights) rows.clear();
    if (Header()) Header()->Refresh();
    if (FilterGroup()) FilterGroup()->Refresh();
    // The running number starts again with each refresh, and CreateRowData counts up from here.
    _lastFlightID = 1;

    AddPastFlights();
    AddCurrentFlights();
    // A current flight keeps the planned row out. The Planned list then stays empty, so the next
    // line can still add an unplanned row. Both tests read lists that CreateRow fills, so these
    // calls cannot change places.
    if (_flights[ContractFlightState::Current].empty()) AddPlannedFlights();
    if (_flights[ContractFlightState::Planned].empty()) AddUnplannedFlights();

    // Rows were added by kind, so they are put in flight order here, with the messages about a
    // broken contract at the end.
    ApplySort(&CompareFlightOrder);
    _flightTypeText->SetText(ContractInfo::ContractTypeToString(Contract().Info->GetContractType()));
    // Gives the sub-header its contract, which derived tables rely on when they write to the
    // sub-header after this method.
    _subHeader->Initialize(ContractPtr());
}

void TrackRecordTableCore::Clear() {
    RemoveAll();
    for (auto& [state, rows] : _flights) rows.clear();
}

// The number counts the rows made in this refresh, message rows included, so it can differ from
// the flight's number in the contract.
Ptr<TableRowData> TrackRecordTableCore::CreateRowData() {
    const Ptr<TrackRecordTableRowData> data = NewRowData();
    data->flightNumber = _lastFlightID++;
    return data;
}

void TrackRecordTableCore::CreateRow(const std::string&, const std::string& flightId,
                                     const Function<void(TrackRecordTableRowData&)>& init) {
    const auto data = std::static_pointer_cast<TrackRecordTableRowData>(CreateRowData());
    // init runs at once and is not kept, so callers can capture locals by reference. It has to set
    // flightState, which picks the list in _flights below.
    if (init) init(*data);
    // Has to be in place before SetLivery, which reads the airline and the aircraft model from it.
    data->contractInfo = Contract().Info;
    data->contract = ContractPtr();
    SetLivery(*data, flightId);
    _flights[data->flightState].push_back(data);
    AddRow(data);
}

void TrackRecordTableCore::SetLivery(TrackRecordTableRowData& data, const std::string& flightId) const {
    const ContractInfo& contract = *data.contractInfo;
    const std::string& airlineId = contract.GetAirline()->Id();
    const std::string& aircraftId = contract.GetAircraftModel()->Id();
    // An empty flight id, as for the unplanned row, means the default livery for this aircraft and
    // airline. If no livery is found, the model's hangar livery stands in, and without that the
    // sprite is left as it was.
    const Ref<Livery> livery = flightId.empty() ? GameData::GetDefaultAircraftLivery(aircraftId, airlineId)
                                                : _trackRecord->LiveryOfFlight(flightId);
    if (livery) {
        data.LiverySprite2D = livery->Sprite2D();
    } else if (const Ref<AircraftModel> model = GameData::GetAircraft(aircraftId); model && model->HangarLivery()) {
        data.LiverySprite2D = model->HangarLivery()->Sprite3D();
    }
}

// Adds up to two message rows for a broken contract and then one row per record. The record that
// carries the break still gets its ordinary row.
void TrackRecordTableCore::AddPastFlights() {
    const std::vector<FlightPerformanceRow> records = GetPastFlightData();
    // Only the first record marked as a break is used, so the penalty appears once even if several
    // carry the mark.
    const auto firstBreak = std::ranges::find_if(records, &FlightPerformanceRow::IsBreak);
    if (firstBreak != records.end()) {
        const FlightPerformanceRow& record = *firstBreak;
        CreateRow(record.ContractId, record.FlightId, [&record](TrackRecordTableRowData& data) {
            data.flightState = ContractFlightState::Error;
            // One below the largest 32-bit int, which the next message takes. Both sort behind the
            // flight numbers, with the penalty ahead of the cancelled flights.
            data.forcedPriority = 2147483646;
            // The whole amount, as the contract's popup and the finances write the same penalty.
            data.error = LocalizedString::FromKey(BreakdownError)
                             .Replace("#PENALTY", Utils::DisplayExactDollarValue(record.ContractBreakPenalty))
                             .ToString();
        });
        // The second message appears only if the break cancelled at least one more flight.
        if (record.ContractBreakCancelledFlights > 0) {
            CreateRow(record.ContractId, record.FlightId, [&record](TrackRecordTableRowData& data) {
                data.flightState = ContractFlightState::Error;
                data.forcedPriority = 2147483647;
                data.error = LocalizedString::FromKey(FlightsCancelledError)
                                 .Replace("#FLIGHTS", std::to_string(record.ContractBreakCancelledFlights))
                                 .ToString();
            });
        }
    }
    for (const FlightPerformanceRow& record : records) {
        CreateRow(record.ContractId, record.FlightId, [&record](TrackRecordTableRowData& data) {
            // The row needs its own copy, because records is a local vector that ends with this
            // method while the row data lives on.
            data.pastFlight = Make<FlightPerformanceRow>(record);
            data.flightState = record.IsCancelled() ? ContractFlightState::Cancelled : ContractFlightState::Past;
            // Without a stored text cancelReason stays unset, and CancellationText then shows only
            // the general sentence.
            if (!record.CancelReason.Text.empty()) data.cancelReason = record.CancelReason.Value();
        });
    }
}

void TrackRecordTableCore::AddCurrentFlights() {
    // Each matching aircraft gets a row, so a contract can have several current flights at once.
    for (const Ptr<CommercialEngineAircraft>& aircraft : GetCurrentFlightData()) {
        const Ptr<CommercialFlight> flight = aircraft->Flight();
        CreateRow(flight->GetContractId(), flight->FlightId(), [&aircraft](TrackRecordTableRowData& data) {
            data.currentFlight = aircraft;
            data.flightState = ContractFlightState::Current;
        });
    }
}

void TrackRecordTableCore::AddPlannedFlights() {
    const std::vector<Ptr<CommercialFlight>> planned = GetPlannedFlightData();
    if (planned.empty()) return;
    // The front flight is the first in the simulation's own list order, and it alone gets a row.
    const Ptr<CommercialFlight>& next = planned.front();
    CreateRow(next->GetContractId(), next->FlightId(), [&next](TrackRecordTableRowData& data) {
        data.plannedFlight = next;
        data.flightState = ContractFlightState::Planned;
    });
}

void TrackRecordTableCore::AddUnplannedFlights() {
    const PlayerContractRow& contract = Contract();
    // A broken contract has no further flights to plan, so it gets no such row.
    if (contract.GetState() == contracts::ContractState::Breakdown) return;
    const std::vector<FlightPerformanceRow> records = GetPastFlightData();
    const int total = contract.Info->GetTotalFlightCount();
    // With 20 flights in total, 5 records, 1 current, 3 planned and 1 cancelled without a record,
    // 20 - 5 - 1 - 3 - 1 = 10 remain.
    const int remaining = total - static_cast<int>(records.size()) - static_cast<int>(GetCurrentFlightData().size()) -
                          static_cast<int>(GetPlannedFlightData().size()) - GetCancelledFlightsCount(records);
    if (remaining <= 0) return;
    CreateRow(contract.ContractId, {}, [&](TrackRecordTableRowData& data) {
        data.flightState = ContractFlightState::Unplanned;
        // A single row stands for all the remaining flights and takes the first free number: 20 -
        // 10 + 1 = 11.
        data.forcedPriority = total - remaining + 1;
    });
}

// Compares instead of subtracting, because 2147483647 minus the -1 that GetRowOrder can return
// would overflow an int.
int TrackRecordTableCore::CompareFlightOrder(const TableRowData& a, const TableRowData& b) {
    const int first = static_cast<const TrackRecordTableRowData&>(a).GetRowOrder();
    const int second = static_cast<const TrackRecordTableRowData&>(b).GetRowOrder();
    return first < second ? -1 : (first > second ? 1 : 0);
}

std::vector<FlightPerformanceRow> TrackRecordTableCore::GetPastFlightData() const {
    return _trackRecord->PastFlights();
}

std::vector<Ptr<CommercialEngineAircraft>> TrackRecordTableCore::GetCurrentFlightData() const {
    std::vector<Ptr<CommercialEngineAircraft>> aircraft;
    for (const Ptr<IEngineAircraft>& each : SimulationEngine::EngineAircraftList()) {
        // The cast gives null for aircraft that are not commercial, so it has to be tested before
        // Flight() is called.
        auto commercial = std::dynamic_pointer_cast<CommercialEngineAircraft>(each);
        if (commercial && commercial->Flight()->GetContractId() == Contract().ContractId)
            aircraft.push_back(std::move(commercial));
    }
    return aircraft;
}

std::vector<Ptr<CommercialFlight>> TrackRecordTableCore::GetPlannedFlightData() const {
    std::vector<Ptr<CommercialFlight>> flights;
    const std::int64_t now = GameEngine::GetTime();
    for (const Ptr<IFlight>& each : SimulationEngine::FlightList()) {
        auto flight = std::dynamic_pointer_cast<CommercialFlight>(each);
        // A flight due exactly now is no longer planned, as its landing time must lie strictly
        // ahead.
        if (flight && flight->GetContractId() == Contract().ContractId && flight->TheoreticalLandingStartTime > now)
            flights.push_back(std::move(flight));
    }
    return flights;
}

// Counts cancelled flights that have no performance record, because the caller already subtracts
// the records. With records a and b and cancelled flights b and c, the result is 1.
int TrackRecordTableCore::GetCancelledFlightsCount(const std::vector<FlightPerformanceRow>& records) const {
    if (!UserSaveManager::UserSave()) return 0;
    std::set<std::string> recorded;
    for (const FlightPerformanceRow& record : records) recorded.insert(record.FlightId);
    const std::vector<std::string> cancelled =
        Saved<FlightTable>().FetchFlightIdsFromSave({.ContractIds = {Contract().ContractId}, .Cancelled = true});
    return static_cast<int>(
        std::ranges::count_if(cancelled, [&](const std::string& id) { return !recorded.contains(id); }));
}

// Keeps the order of AllServices, which fixes the column order of the service table, where header,
// sub-header and rows index into this list. Null entries are skipped.
std::vector<Ref<Service>> TrackRecordTableCore::GetContractServices(const ContractInfo& contract) {
    std::vector<Ref<Service>> services;
    for (const Ref<Service>& service : GameData::Get().AllServices) {
        if (service && contract.HasService(service->Id())) services.push_back(service);
    }
    return services;
}

}  // namespace paxhaven
