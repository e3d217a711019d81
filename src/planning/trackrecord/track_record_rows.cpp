/*
 * Orders the track record's contracts and fills its contract entries and objective cells. The
 * entry of a running contract names the aircraft that flies it and follows the simulation's
 * aircraft list through a subscription. The entry of an ended contract turns the contract's
 * figures into grades and sets them against minimums that depend on the relationship with the
 * airline. The objective cells show single objectives, for one flight or over the whole contract.
 * Grades come from PerformanceUtils and are judged by RankingExtensions::IsSuccess, so the grade
 * limits are not kept here.
 */
#include "planning/trackrecord/track_record_rows.h"

#include <cmath>

#include "airlines/contracts/contract_displays.h"
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/flights/flight.h"
#include "airlines/objectives/contract_objective.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/trackrecord/track_record_tables.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "engine/core/math.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "save/tables/ranking.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/simulation_engine.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

REFLECT(UITrackRecordContractInProgress, _inProgressTitleText);
REFLECT(UITrackRecordContractCompleted, _completion, _completionBackground, _completionStateYes, _completionStateNo,
        _comfortRanking, _comfortBackground, _comfortStateYes, _comfortStateNo, _requiredRanking, _requiredBackground,
        _requiredStateYes, _requiredStateNo, _timelinessBackground, _timelinessStateYes, _timelinessStateNo,
        _rankingGradient, _relationshipDisplay, _objectivesParent, _timelinessParent, _servicesParent, _comfortParent,
        _relationshipParent, _rewardText, _collectRewardOverlay, _collectRewardButton);
REFLECT(TrackRecordObjectiveTableRowValueDisplay, _check, _value);
REFLECT(TrackRecordObjectiveTableSubHeaderObjective, _valueDisplay, _warning, _check);

namespace {

bool HasAircraftNow(const PlayerContractRow& contract) {
    return static_cast<bool>(SimulationEngine::GetContractCurrentAircraft(contract.ContractId));
}

// A cancelled contract counts as ended, so it sorts among the completed ones by its end date.
bool IsRunning(const PlayerContractRow& contract) {
    return !contract.Completed && !contract.Cancelled;
}

// Cancelled flights count as done too: 5 completed and 2 cancelled give 7.
int FlightsDone(const PlayerContractRow& contract) {
    return contract.CompletedFlightsCount + contract.CancelledFlightsCount;
}

// An aircraft may have no flight, so that is tested before the contract id is read.
bool BelongsTo(const IEngineAircraft& aircraft, const PlayerContractRow& contract) {
    return aircraft.GetFlight() && aircraft.GetFlight()->GetContractId() == contract.ContractId;
}

}  // namespace

// Takes the criteria in turn; the first one that separates the two contracts decides, and the
// later ones are not looked at.
int UITrackRecordContractComparer::Compare(const PlayerContractRow& x, const PlayerContractRow& y) {
    if (x.CanCollectReward() != y.CanCollectReward()) return x.CanCollectReward() ? -1 : 1;
    const bool xFlying = HasAircraftNow(x), yFlying = HasAircraftNow(y);
    // Two contracts that both have an aircraft here tie at once, whatever their flight counts. The
    // criteria below are reached only when neither has one.
    if (xFlying || yFlying) return xFlying == yFlying ? 0 : (xFlying ? -1 : 1);
    if (IsRunning(x) != IsRunning(y)) return IsRunning(x) ? -1 : 1;
    // Both contracts are in the same state by now, so testing x is enough.
    if (!IsRunning(x)) {
        if (x.EndDate == y.EndDate) return 0;
        // An end date of 0 goes before any other, and then the larger date wins: 200, 0 and 300
        // end up as 0, 300, 200.
        if (x.EndDate == 0 || y.EndDate == 0) return x.EndDate == 0 ? -1 : 1;
        return x.EndDate > y.EndDate ? -1 : 1;
    }
    const int xDone = FlightsDone(x), yDone = FlightsDone(y);
    return xDone == yDone ? 0 : (xDone > yDone ? -1 : 1);
}

// A contract that runs.

void UITrackRecordContractInProgress::Initialize() {
    const Ptr<PlayerContractRow> contract = Contract().Value();
    const auto& aircraft = SimulationEngine::EngineAircraftList();
    // Arrivals and departures are merged into one stream of pairs, where the flag is true for an
    // aircraft that was added. One subscription then covers both, and the handler drops changes
    // that concern other contracts.
    _aircraft =
        Merge(aircraft.ObserveAdd().Select([](const auto& added) { return std::pair{true, added.Value}; }),
              aircraft.ObserveRemove().Select([](const auto& removed) { return std::pair{false, removed.Value}; }))
            .Subscribe([this, contract](const std::pair<bool, Ptr<IEngineAircraft>>& change) {
                if (!BelongsTo(*change.second, *contract)) return;
                // A new aircraft can be shown straight away. After a removal the list is searched
                // again, since another aircraft may be flying for the same contract.
                if (change.first) return SetTitle(change.second.get());
                FindAircraft();
            });
    // The subscription reports changes, so aircraft that are already in the list have to be looked
    // up once here.
    FindAircraft();
}

// The first match in the list gives the title; without a match the title falls back to the plain
// "in progress" text.
void UITrackRecordContractInProgress::FindAircraft() {
    const Ptr<PlayerContractRow>& contract = Contract().Value();
    for (const Ptr<IEngineAircraft>& aircraft : SimulationEngine::EngineAircraftList()) {
        if (BelongsTo(*aircraft, *contract)) return SetTitle(aircraft.get());
    }
    SetTitle(nullptr);
}

// A non-null aircraft must have a flight, as its ramp is read through it. Both callers make sure
// of that with BelongsTo.
void UITrackRecordContractInProgress::SetTitle(const IEngineAircraft* aircraft) {
    if (!aircraft) return _inProgressTitleText->SetText(LocalizedString::FromKey(InProgress));
    const auto ramp = Ramp::Find(aircraft->GetFlight()->RampUID());
    // When no ramp is found for the flight, the placeholder is replaced by an empty name, so it
    // never shows in the title.
    _inProgressTitleText->SetText(LocalizedString::FromKey("Menus/TrackRecord/Ramp")
                                      .Replace("#AIRCRAFT", aircraft->Model().Name())
                                      .Replace("#RAMP", ramp ? ramp->RampName() : ""));
}

// A contract that has ended.

void UITrackRecordContractCompleted::Initialize() {
    const Ptr<PlayerContractRow>& contract = Contract().Value();
    _collectRewardButton->Initialize(contract, this);
    const bool canCollect = contract->CanCollectReward();
    SetRewardOverlay(canCollect, PlayerAirline::CalculateExperienceReward(*contract));
    SetState(*contract, canCollect);
}

// The text is set even when there is nothing to collect; SetResultsAlpha decides whether the
// overlay that goes with it is seen. An amount of 0 gives the plain "collect" label without a
// number.
void UITrackRecordContractCompleted::SetRewardOverlay(bool canCollect, std::int64_t amount) {
    _rewardText->SetText(amount != 0 ? LocalizedString::FromKey("Menus/TrackRecord/CollectReward")
                                           .Replace("#REWARD", Numbers::FormatNumberWithSeparator(amount))
                                           .ToString()
                                     : LocalizedString::FromKey("Menus/TrackRecord/Collect").ToString());
    SetResultsAlpha(canCollect);
}

// Overlay and results exclude each other. The result blocks are made transparent and not
// deactivated, so their objects stay active while the reward waits.
void UITrackRecordContractCompleted::SetResultsAlpha(bool canCollect) {
    _detailsButton->GetSceneObject().SetActive(!canCollect);
    _collectRewardOverlay->SetActive(canCollect);
    for (const auto& block :
         {_objectivesParent, _timelinessParent, _servicesParent, _comfortParent, _relationshipParent})
        block->SetAlpha(canCollect ? 0 : 1);
}

// Can be called again after Initialize, for instance with canCollect false to bring the results
// into view: it sets the visibility itself and recomputes the grades, but leaves the reward text
// alone.
void UITrackRecordContractCompleted::SetState(const PlayerContractRow& contract, bool canCollect) {
    using namespace PerformanceUtils;
    SetResultsAlpha(canCollect);
    const int relationship = contract.PreviousRelationship();

    // Completion is a fraction and is rounded to a whole percent before it is graded: 0.896
    // becomes 89.6 and then 90, so it is graded as 90.
    ObjectiveRanking = ShowGrade(
        FromObjectiveCompletion(static_cast<float>(RoundToInt(contract.GetMandatoryCompletion() * 100)), contract),
        GetMinimumRequiredObjectiveRanking(relationship), *_completion, *_completionBackground, *_completionStateYes,
        *_completionStateNo);
    // Wear counts against comfort, so it is inverted first: an average wear of 0.12 gives a
    // comfort of 88.
    ComfortRanking =
        ShowGrade(FromComfortResults(static_cast<float>(RoundToInt((1 - contract.GetAverageWear()) * 100)), contract),
                  GetMinimumRequiredComfortRanking(relationship), *_comfortRanking, *_comfortBackground,
                  *_comfortStateYes, *_comfortStateNo);
    // A contract without services has nothing to grade: it shows a white dash on a clear
    // background with neither mark, and ServiceRanking is not assigned.
    if (contract.Info->HasServices()) {
        ServiceRanking =
            ShowGrade(FromServiceAverage(static_cast<float>(RoundToInt(contract.GetAverageServices() * 100)), contract),
                      GetMinimumRequiredServiceRanking(relationship), *_requiredRanking, *_requiredBackground,
                      *_requiredStateYes, *_requiredStateNo);
    } else {
        _requiredRanking->SetText("-");
        _requiredRanking->SetColor(Color::White());
        _requiredBackground->SetColor(Color::Clear());
        _requiredStateYes->SetEnabled(false);
        _requiredStateNo->SetEnabled(false);
    }
    // A+ reads and counts as A here.
    const Ranking timeliness = std::max(Ranking::A, FromTimelinessResults(contract.GetAverageDelay(), false, contract));
    TimelinessRanking = ShowGrade(timeliness, GetMinimumRequiredTimelinessRanking(relationship), *_timeliness,
                                  *_timelinessBackground, *_timelinessStateYes, *_timelinessStateNo);
    _relationshipDisplay->Initialize(contract);
}

// Shows one grade in its widgets and hands it back, so that the caller can store it in the same
// statement. One of the two marks is enabled, never both.
Ranking UITrackRecordContractCompleted::ShowGrade(Ranking grade, Ranking required, Text& text, Image& background,
                                                  Image& yes, Image& no) const {
    const bool success = RankingExtensions::IsSuccess(grade, required);
    text.SetText(RankingExtensions::Convert(grade));
    text.SetColor(GradeColor(grade));
    background.SetColor(GradeColor(grade));
    yes.SetEnabled(success);
    no.SetEnabled(!success);
    return grade;
}

Color UITrackRecordContractCompleted::GradeColor(Ranking grade) const {
    // Maps the grade's numeric value v to 1 - 1/v on the gradient: 2 gives 0.5 and 4 gives 0.75,
    // so the steps shrink as the value grows. The inner max gives A+ the colour of A, and the
    // outer one keeps the position from going below 0.
    return _rankingGradient.Evaluate(std::max(0.F, 1 - 1 / static_cast<float>(std::max(grade, Ranking::A))));
}

// The objective cells.

void TrackRecordObjectiveTableRowValueDisplay::Init(const TrackRecordObjectiveTableRowData& data, int objectiveIndex) {
    // The index must lie within objectiveData: unlike the sub-header's Init, this one has no
    // branch for a missing objective.
    const ContractObjectiveData& objective = *data.objectiveData.at(static_cast<std::size_t>(objectiveIndex));
    const FlightPerformanceRow& flight = *data.pastFlight;
    // Completion is a fraction, so 1 means met, and going beyond it, as with 1.2, earns the same
    // tick.
    if (objective.GetCompletionForFlight(flight) >= 1) {
        _check->SetEnabled(true);
        _value->SetText("");
        return;
    }
    _check->SetEnabled(false);
    const PlayerContractRow& contract = *data.contract;
    const Airline& airline = *contract.GetAirline();
    // A contract in progress uses the airline's relationship as it is now; otherwise the one
    // stored with the contract is used, so later changes in the relationship do not alter old
    // results.
    const int relationship = contract.GetState() == contracts::ContractState::InProgress
                                 ? PlayerAirlineManager::Instance()->GetAirlineRelationship(airline)
                                 : contract.PreviousRelationship();
    _value->SetText(objective.GetFormattedCompletionForFlight(
        flight, {static_cast<int>(data.objectiveData.size()), airline, relationship}));
}

void TrackRecordObjectiveTableRowValueDisplay::Clear() {
    _check->SetEnabled(false);
    _value->SetText("");
}

void TrackRecordObjectiveTableSubHeaderObjective::Init(const PlayerContractRow& contract, int objectiveIndex) {
    const auto objectives = contract.Info->Objectives();
    // The index may run past the end: with 2 objectives, index 2 hides the whole cell.
    if (objectiveIndex >= static_cast<int>(objectives.size())) {
        _valueDisplay->SetEnabled(false);
        _warning->SetEnabled(false);
        _check->SetEnabled(false);
        GetSceneObject().SetActive(false);
        return;
    }
    // An earlier call may have hidden this cell, so it has to be activated again.
    GetSceneObject().SetActive(true);
    _valueDisplay->SetEnabled(true);
    const ContractObjectiveData& objective = *objectives[static_cast<std::size_t>(objectiveIndex)];
    const int relationship = contract.PreviousRelationship();
    // Before any flight is done there is nothing to judge, so the grade stays at A and is not
    // worked out from a completion of 0.
    Ranking grade = Ranking::A;
    if (FlightsDone(contract) > 0) {
        // Definitions and saved progress are separate lists, so they are matched by id and not by
        // position. An objective without saved progress counts as 0.
        const auto saved = std::ranges::find_if(contract.Objectives, [&objective](const Ptr<ContractObjective>& each) {
            return each->Data().Id() == objective.Id();
        });
        const float completion = saved != contract.Objectives.end() ? (*saved)->GetCompletion() : 0;
        // The fraction becomes a percentage here: 0.8 is graded as 80.
        grade = PerformanceUtils::FromObjectiveCompletion(completion * 100, contract);
    }
    const bool success =
        RankingExtensions::IsSuccess(grade, PerformanceUtils::GetMinimumRequiredObjectiveRanking(relationship));
    _valueDisplay->SetText(objective.GetFormattedCompletionForContract(
        contract, {static_cast<int>(objectives.size()), *contract.GetAirline(), relationship}));
    _warning->SetEnabled(!success);
    _check->SetEnabled(success);
}

}  // namespace paxhaven
