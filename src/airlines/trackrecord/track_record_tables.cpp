/*
 * Fills the cells of three track record tables (general, comfort and objectives) from a contract's
 * flights and terms. A table's Refresh runs the shared base Refresh first, then writes the
 * contract-wide figures into its header or sub-header, while each row fills its own cells from the
 * data attached when it was created. Rows of past flights read the stored FlightPerformanceRow; in
 * the comfort table, rows of current flights read live wear from the simulation. Recorded shares
 * and wear are fractions, mostly turned into whole percentages before PerformanceUtils grades
 * them. In the general table those grades are then compared with the minimum for the previous
 * relationship.
 */
#include "airlines/trackrecord/track_record_tables.h"

#include <algorithm>
#include <cmath>

#include "airlines/contracts/contract_displays.h"
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/objectives/contract_objective.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/flight_penalty_computer.h"
#include "airlines/scoring/score_computers.h"
#include "airlines/trackrecord/ui_track_record.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "planning/trackrecord/track_record_rows.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

REFLECT(TrackRecordGeneralTableRow, _objectiveRating, _serviceRating, _comfortRating, _timelinessStatus,
        _timelinessTotalDelay);
REFLECT(TrackRecordGeneralTableSubHeader, _objectiveRating, _serviceRating, _comfortRating, _timelinessRating);
REFLECT(TrackRecordGeneralTable);
REFLECT(TrackRecordComfortTableRow, _runwayWear, _taxiwayWear, _rampWear);
REFLECT(TrackRecordComfortTableColumnHeader, _performance);
REFLECT(TrackRecordComfortTableHeader);
REFLECT(TrackRecordComfortTableSubHeader, _runwayWearObjective, _taxiwayWearObjective, _rampWearObjective);
REFLECT(TrackRecordComfortTable);
REFLECT(TrackRecordObjectiveTableRow, _objectiveValues);
REFLECT(TrackRecordObjectiveTableColumnHeader, _title, _stateIcon, _inProgressAlpha, _successIcon, _failedIcon,
        OPTIONAL(_dangerIcon));
REFLECT(TrackRecordObjectiveTableHeader);
REFLECT(TrackRecordObjectiveTableSubHeader, _objectiveValueDisplays);
REFLECT(TrackRecordObjectiveTable);

namespace {

using PerformanceUtils::GetMinimumRequiredComfortRanking;
using PerformanceUtils::GetMinimumRequiredObjectiveRanking;
using PerformanceUtils::GetMinimumRequiredServiceRanking;
using PerformanceUtils::GetMinimumRequiredTimelinessRanking;

/// A grade against the worst one that the airline still accepts from the contract.
void ShowAgainst(PerformanceDisplay& display, Ranking grade, Ranking required) {
    // The second argument is the in-progress flag, as in the comfort column header; it is false
    // because callers pass only finished results.
    display.SetInfo(grade, false, RankingExtensions::IsSuccess(grade, required));
}

// Gives one service's share as a fraction, which the caller scales to a percentage. An id that is
// not listed is logged and counts as 0, so a new service needs a branch here or it pulls the
// flight's average down.
float ServiceShare(const FlightPerformanceRow& record, const std::string& id) {
    if (id == "fuel") return record.FuelPercentage;
    if (id == "catering") return record.CateringPercentage;
    if (id == "inspection") return record.InspectionPercentage;
    // Luggage is handled twice, so its two halves weigh equally: unloading at 1 and loading at 0.5
    // give 0.75.
    if (id == "luggage") return (record.LuggageUnloadPercentage + record.LuggageLoadPercentage) / 2;
    // Both gift services are recorded in the same field.
    if (id == "christmas_service_santa" || id == "christmas_service_elvish") return record.GiftsPercentage;
    if (id == "cabin_cleaning") return record.CabinCleaningPercentage;
    Log::Error("Could not find service " + id);
    return 0;
}

}  // namespace

// General.

int TrackRecordGeneralTableRowData::GetServiceTotalAverage() const {
    // Returning 100 avoids dividing by zero and treats a contract without services as fully
    // served. Past this point pastFlight is read, so the row must hold a record.
    if (services.empty()) return 100;
    float sum = 0;
    for (const Ref<Service>& service : services) sum += ServiceShare(*pastFlight, service->Id());
    // Every service weighs the same. Shares of 1 and 0.5 sum to 1.5, and 1.5 / 2 * 100 gives 75.
    return RoundToInt(sum / static_cast<float>(services.size()) * 100);
}

// Wraps the caller's init so that the general row also gets its objectives and services. SetPast
// needs both to work out its grades.
void TrackRecordGeneralTable::CreateRow(const std::string& contractId, const std::string& flightId,
                                        const Function<void(TrackRecordTableRowData&)>& init) {
    const Ptr<PlayerContractRow> contract = PlayerContractManager::Instance().GetContractSaveById(contractId);
    // The terms come from the saved contract with this id; when there is none, those of the
    // contract in the window are used.
    const Ptr<ContractInfo> info = contract ? contract->Info : ContractPtr()->Info;
    TrackRecordTableCore::CreateRow(contractId, flightId, [&](TrackRecordTableRowData& data) {
        if (init) init(data);
        // The cast holds only while this table's row data is made as
        // TrackRecordGeneralTableRowData.
        auto& general = static_cast<TrackRecordGeneralTableRowData&>(data);
        general.objectiveData = info->Objectives();
        general.services = GetContractServices(*info);
    });
}

void TrackRecordGeneralTable::Refresh() {
    TrackRecordTableCore::Refresh();
    SubHeaderAs<TrackRecordGeneralTableSubHeader>()->SetContract(*_trackRecord->ContractItem);
}

// Writes the contract's overall grades above the rows. The stored _contract is dereferenced at
// once, so the sub-header must have received its contract before this call.
void TrackRecordGeneralTableSubHeader::SetContract(const UITrackRecordContract& item) {
    const PlayerContractRow& contract = *_contract;
    // A running contract has no final grades yet, so the four displays are emptied rather than
    // left with old values.
    if (contract.GetState() == contracts::ContractState::InProgress) {
        for (const auto& display : {_objectiveRating, _serviceRating, _comfortRating, _timelinessRating})
            display->Clear();
        return;
    }
    // The rows take their limits from this same value, so a flight and the contract total are
    // measured against the same minimum grades.
    const int relationship = contract.PreviousRelationship();
    ShowAgainst(*_objectiveRating, item.ObjectiveRanking, GetMinimumRequiredObjectiveRanking(relationship));
    ShowAgainst(*_comfortRating, item.ComfortRanking, GetMinimumRequiredComfortRanking(relationship));
    ShowAgainst(*_timelinessRating, item.TimelinessRanking, GetMinimumRequiredTimelinessRanking(relationship));
    // Without necessary services there is nothing to grade, so the display gets its own no-service
    // look. The rows make the same choice.
    if (contract.Info->NecessaryServicesIds().empty()) {
        _serviceRating->SetInfoForNoService(false);
    } else {
        ShowAgainst(*_serviceRating, item.ServiceRanking, GetMinimumRequiredServiceRanking(relationship));
    }
}

void TrackRecordGeneralTableRow::SetCurrent() {
    TrackRecordTableRow::SetCurrent();
    // A flight under way has no performance record to grade, so its cells are emptied and the
    // delay is hidden beside the dash.
    for (const auto& display : {_objectiveRating, _comfortRating, _serviceRating}) display->Clear();
    _timelinessStatus->SetText("-");
    _timelinessTotalDelay->SetEnabled(false);
}

// Grades one finished flight in each category. Both pastFlight and contract are dereferenced
// without a check, so they must be set before a row enters this state.
void TrackRecordGeneralTableRow::SetPast() {
    TrackRecordTableRow::SetPast();
    const auto& data = DataAs<TrackRecordGeneralTableRowData>();
    const FlightPerformanceRow& record = *data.pastFlight;
    const PlayerContractRow& contract = *data.contract;
    const int relationship = contract.PreviousRelationship();

    // A contract without objectives has nothing to miss.
    float completion = 1;
    // Takes the plain mean of the objectives, each clamped to 0..1 so that a surplus in one cannot
    // make up for a shortfall in another. Completions of 1.4 and 0.5 count as 1 and 0.5, giving
    // 0.75.
    if (!data.objectiveData.empty()) {
        float sum = 0;
        for (const auto& objective : data.objectiveData)
            sum += std::clamp(objective->GetCompletionForFlight(record), 0.F, 1.F);
        completion = sum / static_cast<float>(data.objectiveData.size());
    }
    // The grade is taken from the whole percentage, so a completion of 0.746 is graded as 75.
    const Ranking objectiveGrade =
        PerformanceUtils::FromObjectiveCompletion(static_cast<float>(RoundToInt(completion * 100)), contract);
    ShowAgainst(*_objectiveRating, objectiveGrade, GetMinimumRequiredObjectiveRanking(relationship));

    const std::int64_t delay = record.GetTotalDelay();
    // Delays up to and including 30 count as on time, as do zero and negative ones. The displayed
    // number is the delay divided by 60 and rounded, so the smallest late value, 31, already shows
    // as 1 rather than 0.
    if (delay <= 30) {
        _timelinessStatus->SetText(Translations::Translate("Menus/TrackRecord/Timeliness/OnTime"));
        _timelinessTotalDelay->SetEnabled(false);
    } else {
        _timelinessStatus->SetText(Translations::Translate("Menus/TrackRecord/Timeliness/DelayedState"));
        _timelinessTotalDelay->SetEnabled(true);
        _timelinessTotalDelay->SetText(
            LocalizedString::FromKey("Menus/TrackRecord/Timeliness/DelayedValue")
                .Replace("#TIME", std::to_string(RoundToInt(static_cast<double>(delay) / 60))));
    }
    // Grading uses the exact delay, not the rounded number in the text. The grade appears only as
    // the text's colour: its numeric value over 6 is the position on the gradient, so a value of 3
    // lands in the middle.
    const Ranking timeliness = PerformanceUtils::FromTimelinessResults(static_cast<float>(delay), false, contract);
    _timelinessTotalDelay->SetColor(_colorGradient.Evaluate(static_cast<float>(timeliness) / 6));

    if (contract.Info->NecessaryServicesIds().empty()) {
        _serviceRating->SetInfoForNoService(false);
    } else {
        const Ranking grade =
            PerformanceUtils::FromServiceAverage(static_cast<float>(data.GetServiceTotalAverage()), contract);
        ShowAgainst(*_serviceRating, grade, GetMinimumRequiredServiceRanking(relationship));
    }

    // Averages the three wear fractions and turns them into the condition left. Wear of 0.1, 0.2
    // and 0.3 averages 0.2, which gives 80.
    const float comfort = (1 - (record.RunwayWear + record.RampWear + record.TaxiwayWear) / 3) * 100;
    const Ranking comfortGrade =
        PerformanceUtils::FromComfortResults(static_cast<float>(RoundToInt(comfort)), contract);
    ShowAgainst(*_comfortRating, comfortGrade, GetMinimumRequiredComfortRanking(relationship));

    // The icon reflects the flight as a whole, whereas the comfort and objective tables ask their
    // own score computer for theirs.
    SetStatus(FlightPenaltyComputer::Instance()->GetFlightStatus(record, contract));
}

// Comfort.

void TrackRecordComfortTable::Refresh() {
    // Must come first, because the check below reads the row data that belongs to this refresh.
    TrackRecordTableCore::Refresh();
    const auto header = HeaderAs<TrackRecordComfortTableHeader>();
    // The lookup throws if the key is missing, so the Past entry has to exist even when no flight
    // has finished. With no past flights there is no average wear to grade.
    if (Flights().at(ContractFlightState::Past).empty()) {
        header->Clear();
    } else {
        header->SetPerformance();
    }
    const PlayerContractRow& contract = Contract();
    const Airline& airline = *contract.GetAirline();
    // Picks whichever grade comes later in the enum, so the limit is never one that sorts before
    // A.
    const Ranking required =
        std::max(Ranking::A,
                 GetMinimumRequiredComfortRanking(PlayerAirlineManager::Instance()->GetAirlineRelationship(airline)));
    float wear = AirlineRelationshipInfo::GetRankingMinimumValueForRanking(
        PerformanceUtils::GetCurrentSatisfactoryFactor(contract), required, airline);
    // The minimum is a percentage and the adjustment a fraction, so the latter is scaled before
    // subtracting. A minimum of 85 with an adjustment of 0.05 gives (85 - 5) / 100 = 0.8. Despite
    // its name, the result is the condition that must remain, not the wear, which matches the 1 -
    // wear shown in the cells. One limit serves all three surfaces.
    wear = (wear - 100 * ComfortScoreComputer::Instance()->Config().WearAdjustment()) / 100;
    SubHeaderAs<TrackRecordComfortTableSubHeader>()->SetWearObjectives(wear, wear, wear);
}

// Grades the contract's average condition, so an average wear of 0.25 is graded as 75. Refresh
// calls this only when there are past flights.
void TrackRecordComfortTableHeader::SetPerformance() {
    const PlayerContractRow& contract = Contract();
    const float average = static_cast<float>(RoundToInt((1 - contract.GetAverageWear()) * 100));
    const Ranking grade = AirlineRelationshipInfo::GetRankingByWear(
        average, PerformanceUtils::GetCurrentSatisfactoryFactor(contract), *contract.GetAirline());
    FirstColumn()->SetPerformance(grade, contract.GetState() == contracts::ContractState::InProgress);
}

void TrackRecordComfortTableHeader::Clear() {
    if (const auto column = FirstColumn()) column->Clear();
}

// Null when the table has no column headers, which Clear checks for.
Ref<TrackRecordComfortTableColumnHeader> TrackRecordComfortTableHeader::FirstColumn() const {
    return ColumnHeaders().empty() ? nullptr : ColumnHeaders().front().As<TrackRecordComfortTableColumnHeader>();
}

void TrackRecordComfortTableColumnHeader::SetPerformance(Ranking performance, bool inProgress) {
    // State::None shows the grade without judging it against a required one.
    _performance->SetInfo(performance, inProgress, PerformanceDisplay::State::None);
}

void TrackRecordComfortTableColumnHeader::Clear() {
    _performance->Clear();
}

// Expects fractions of condition left, which are lower bounds, hence the "> ".
void TrackRecordComfortTableSubHeader::SetWearObjectives(float runway, float taxiway, float ramp) {
    _runwayWearObjective->SetText("> " + Numbers::ToPercentageDisplay(runway));
    _taxiwayWearObjective->SetText("> " + Numbers::ToPercentageDisplay(taxiway));
    _rampWearObjective->SetText("> " + Numbers::ToPercentageDisplay(ramp));
}

void TrackRecordComfortTableRow::Initialize() {
    TrackRecordTableRow::Initialize();
    // Only current and past flights have wear to show; for other states this method leaves the
    // cells untouched.
    if (FlightState() == ContractFlightState::Current) {
        // Live wear is taken from the first runway and the first taxiway only. The counts are
        // checked before indexing, and an empty list shows as a dash.
        const auto& runways = SimulationEngine::Data().EngineRunways;
        const auto& taxiways = SimulationEngine::Data().EngineTaxiways;
        // Empty for equipment that is absent or cannot wear out. The null test has to stay first,
        // since the second test calls into the equipment.
        const auto wearOf = [](const auto& equipment) -> std::optional<float> {
            if (!equipment || !equipment->CanWearOut()) return std::nullopt;
            return equipment->WearPercentage().Value();
        };
        ShowWear(_runwayWear, runways.Count() > 0 ? wearOf(runways[0]) : std::nullopt);
        ShowWear(_taxiwayWear, taxiways.Count() > 0 ? wearOf(taxiways[0]) : std::nullopt);
        // The ramp is the one of this row's own aircraft, so currentFlight must be set on a
        // Current row.
        ShowWear(_rampWear, wearOf(Data().currentFlight->GetEngineRamp()));
    } else if (FlightState() == ContractFlightState::Past) {
        const FlightPerformanceRow& record = *Data().pastFlight;
        const PlayerContractRow& contract = *Data().contract;
        for (const auto& [cell, wear] :
             {std::pair{_runwayWear, record.RunwayWear}, std::pair{_taxiwayWear, record.TaxiwayWear},
              std::pair{_rampWear, record.RampWear}}) {
            // Recorded wear of 0.2 shows as 0.8 and is graded as 80. The colour follows the
            // contract's grade here, while live wear is coloured by status in ShowWear.
            cell->SetText(Numbers::ToPercentageDisplay(1 - wear));
            cell->SetColor(
                GradeColor(static_cast<int>(PerformanceUtils::FromComfortResults((1 - wear) * 100, contract))));
        }
    }
}

void TrackRecordComfortTableRow::ShowWear(const Ref<Text>& cell, std::optional<float> wear) const {
    // The colour is reset along with the text so that a dash never keeps the colour of an earlier
    // value.
    if (!wear) {
        cell->SetText("-");
        cell->SetColor(Color::White());
        return;
    }
    // The text shows the condition left, but the status below is computed from the wear itself:
    // 0.3 is displayed as 0.7 and passed on as 0.3.
    cell->SetText(Numbers::ToPercentageDisplay(1 - *wear));
    const Airline& airline = *Data().contract->GetAirline();
    cell->SetColor(
        ContractStatusUtility::GetColor(ComfortScoreComputer::Instance()->GetSingleWearStatus(*wear, airline)));
}

void TrackRecordComfortTableRow::SetPast() {
    TrackRecordTableRow::SetPast();
    // Judges the flight on comfort alone, so the icon can differ from the one in the general
    // table.
    SetStatus(ComfortScoreComputer::Instance()->GetFlightComfortStatus(*Data().pastFlight, *Data().contract));
}

// Objectives.

Ptr<TableRowData> TrackRecordObjectiveTable::CreateRowData() {
    // Attaching the objectives at creation gives them to each row of this table, whatever fills in
    // the rest later. The cast relies on the table making TrackRecordObjectiveTableRowData.
    const Ptr<TableRowData> data = TrackRecordTableCore::CreateRowData();
    static_cast<TrackRecordObjectiveTableRowData&>(*data).objectiveData = Contract().Info->Objectives();
    return data;
}

void TrackRecordObjectiveTable::Refresh() {
    TrackRecordTableCore::Refresh();
    const auto header = HeaderAs<TrackRecordObjectiveTableHeader>();
    header->SetObjectives(Contract().Info->Objectives(), Contract());
    header->SetInProgress(Contract().GetState() == contracts::ContractState::InProgress);
}

void TrackRecordObjectiveTableHeader::SetObjectives(
    const std::vector<Ref<const ContractObjectiveData>>& contractObjectives, const PlayerContractRow& contract) {
    // Columns and objectives are paired by position. With three columns and two objectives, the
    // third column is emptied and stays hidden; objectives beyond the last column are not shown.
    for (std::size_t i = 0; i < ColumnHeaders().size(); ++i) {
        const auto column = ColumnHeaders()[i].As<TrackRecordObjectiveTableColumnHeader>();
        column->GetSceneObject().SetActive(false);
        if (i >= contractObjectives.size()) {
            column->Clear();
            continue;
        }
        column->GetSceneObject().SetActive(true);
        const ContractObjectiveData& objective = *contractObjectives[i];
        // A title needs an objective with the same id in the contract's save, not just in its
        // terms.
        const bool saved = std::ranges::any_of(contract.Objectives, [&objective](const Ptr<ContractObjective>& each) {
            return each->Data().Id() == objective.Id();
        });
        if (saved) {
            column->SetTitle(objective, contract);
        } else {
            Log::Error("Couldn't find a save for the objective: " + objective.Id());
        }
    }
}

void TrackRecordObjectiveTableHeader::SetInProgress(bool inProgress) {
    // Runs over the hidden columns too, which does no harm because only the title's opacity
    // changes.
    for (const Ref<TableColumnHeader>& column : ColumnHeaders())
        column.As<TrackRecordObjectiveTableColumnHeader>()->SetInProgress(inProgress);
}

void TrackRecordObjectiveTableColumnHeader::SetTitle(const ContractObjectiveData& objectiveData,
                                                     const PlayerContractRow& contract) {
    _title->SetText(objectiveData.DescriptionFor(*contract.Info));
    using enum contracts::ContractState;
    const contracts::ContractState state = contract.GetState();
    // The icon tells how the whole contract ended, not this one objective, so it is the same in
    // each titled column. It is hidden while the contract runs; afterwards any state other than
    // Succeeded gets the failed icon.
    _stateIcon->SetEnabled(state != InProgress);
    if (state != InProgress) _stateIcon->SetSprite(state == Succeeded ? _successIcon : _failedIcon);
}

void TrackRecordObjectiveTableColumnHeader::Clear() {
    _title->SetText("");
    _stateIcon->SetEnabled(false);
}

void TrackRecordObjectiveTableColumnHeader::SetInProgress(bool inProgress) {
    // Only the alpha of _inProgressAlpha is used and the title keeps its own colour. Passing false
    // makes the title fully opaque again.
    _title->SetColor(_title->GetColor().WithAlpha(inProgress ? _inProgressAlpha.a : 1));
}

void TrackRecordObjectiveTableRow::Initialize() {
    TrackRecordTableRow::Initialize();
    const auto& data = DataAs<TrackRecordObjectiveTableRowData>();
    for (std::size_t i = 0; i < _objectiveValues.size(); ++i) {
        const Ref<TrackRecordObjectiveTableRowValueDisplay>& display = _objectiveValues[i];
        display->GetSceneObject().SetActive(false);
        // Only finished flights have results per objective. The index is the same as the header
        // column's and both lists come from the contract's terms, so each value lines up with its
        // title. Displays without an objective stay hidden and are cleared.
        if (FlightState() == ContractFlightState::Past && i < data.objectiveData.size()) {
            display->GetSceneObject().SetActive(true);
            display->Init(data, static_cast<int>(i));
        } else {
            display->Clear();
        }
    }
}

void TrackRecordObjectiveTableRow::SetPast() {
    TrackRecordTableRow::SetPast();
    // Judges the flight on its objectives alone, through the same kind of call as the comfort
    // rows.
    SetStatus(ObjectiveScoreComputer::Instance()->GetFlightObjectivesStatus(*Data().pastFlight, *Data().contract));
}

void TrackRecordObjectiveTableSubHeader::Initialize(const Ptr<PlayerContractRow>& contract) {
    TrackRecordTableSubHeader::Initialize(contract);
    // Each display is told its position, which is how it knows its objective, whether or not the
    // contract has that many.
    for (std::size_t i = 0; i < _objectiveValueDisplays.size(); ++i)
        _objectiveValueDisplays[i]->Init(*contract, static_cast<int>(i));
}

}  // namespace paxhaven
