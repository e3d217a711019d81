/*
 * Carries one signed contract through its life: Sign or RestoreObjectives builds its runtime
 * objectives, AddDelay and SaveContractEnd record what happens to it, and the averages are worked
 * out when asked for. Delays are averaged from memory, while wear, services and objectives are
 * queried from the saved flights. Writes have two ways out: straight to the contract tables, or,
 * while a catch-up has a pending result, into that result. The analytics methods at the end turn
 * the averages into grades and send or return them.
 */
#include "airlines/contracts/player_contract_row.h"

#include "airlines/contracts/airline_standing.h"
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/objectives/contract_objective.h"
#include "airlines/scoring/score_computers.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/reflect/reflect.h"
#include "save/tables/contract_tables.h"
#include "save/tables/flight_performance_queries.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

// The quoted names are the columns in the save, so a member can be renamed here but its column
// can't without losing touch with existing saves. Info, Delays and Objectives are no columns and
// have to be filled in separately after a row is read.
REFLECT(PlayerContractRow, COLUMN(ContractId, "contract_id"), COLUMN(Completed, "completed"),
        COLUMN(Cancelled, "cancelled"), COLUMN(Hidden, "hidden"), COLUMN(FlightScoreSum, "flight_score_sum"),
        COLUMN(Relationship, "relationship"), COLUMN(RelationshipChange, "relationship_change"),
        COLUMN(CompletedFlightsCount, "completed_flights_count"),
        COLUMN(CancelledFlightsCount, "cancelled_flights_count"), COLUMN(EndDate, "end_datetime"),
        COLUMN(CompletionStatus, "completion_status"), COLUMN(RewardCollected, "reward_collected"),
        COLUMN(State, "state"));

namespace {

using contracts::ContractState;

/// 0 without items.
template <class Item, class Measure>
float Mean(const std::vector<Item>& items, Measure measure) {
    // The sum is kept in double so that long lists lose little precision. std::invoke lets the
    // measure be a lambda or a pointer to a member, as GetAverageDelay uses it.
    double sum = 0;
    for (const Item& item : items) sum += static_cast<double>(std::invoke(measure, item));
    return items.empty() ? 0 : static_cast<float>(sum / static_cast<double>(items.size()));
}

// Turns a share into a whole percentage, still as a float for the graders: 0.456 becomes 46.
float Percent(float share) {
    return static_cast<float>(RoundToInt(share * 100));
}

// Analytics get an empty text when the airline shows no livery on the model.
std::string IdOf(const Ref<Livery>& livery) {
    return livery ? livery->Id() : "";
}

/// Ids that were graded well and badly, each as a JSON array.
struct Verdicts {
    void Add(const std::string& id, Ranking ranking) {
        (RankingExtensions::IsSuccess(ranking) ? succeeded : failed).push_back('"' + id + '"');
    }
    // Two ids a and b give ["a","b"], and no ids give [], which is still a valid array.
    static std::string Text(const std::vector<std::string>& ids) { return "[" + Join(ids, ",") + "]"; }

    std::vector<std::string> succeeded, failed;
};

}  // namespace

// Builds the row in memory and starts its objectives, but saves nothing; AddSignedContract does
// that afterwards. Info is fetched by id so that the row shares ownership of the contract instead
// of holding on to the caller's reference.
Ptr<PlayerContractRow> PlayerContractRow::Sign(const ContractInfo& contract) {
    const auto row = Make<PlayerContractRow>();
    row->ContractId = contract.Id();
    row->Info = ContractManager::GetContract(contract.Id());
    row->Relationship = AirlineStanding::Of(*contract.GetAirline()).Relationship;
    for (const auto& objective : contract.Objectives()) {
        // The runtime objective is made from Info, so Info has to be set before this loop. It
        // listens from here on, and must be unregistered if the contract is cancelled.
        row->Objectives.push_back(objective->CreateRuntimeObject(row->Info));
        row->Objectives.back()->RegisterListeners();
    }
    return row;
}

// Goes through the objectives that the contract defines, not through the saved rows. An objective
// without a saved row therefore starts afresh, and a saved row that matches no objective is
// ignored. The rows may belong to many contracts, so both ids must match.
void PlayerContractRow::RestoreObjectives(const std::vector<ContractObjectiveRow>& rows) {
    for (const auto& objective : Info->Objectives()) {
        Objectives.push_back(objective->CreateRuntimeObject(Info));
        const auto saved = std::ranges::find_if(rows, [&](const ContractObjectiveRow& row) {
            return row.ContractId == ContractId && row.ObjectiveId == objective->Id();
        });
        if (saved != rows.end()) Objectives.back()->Restore(*saved);
    }
}

Ref<Livery> PlayerContractRow::GetLivery() const {
    return PlayerLiveryManager::Instance().GetLiveryWithoutFlight({GetAirline()->Id(), GetAircraftModel()->Id()});
}

const Ref<Airline>& PlayerContractRow::GetAirline() const {
    return Info->GetAirline();
}

const Ref<AircraftModel>& PlayerContractRow::GetAircraftModel() const {
    return Info->GetAircraftModel();
}

ServiceType PlayerContractRow::GetServiceType() const {
    ServiceType types = ServiceType::None;
    // The types are flags, joined with a bitwise or: two services of the same type leave one flag,
    // and a contract without services gives None.
    for (const std::string& id : Info->NecessaryServicesIds()) types |= ServiceManager::Instance()->Get(id)->Type();
    return types;
}

void PlayerContractRow::AddDelay(std::int64_t delay) {
    // An early flight counts as punctual, so it can't make up for a late one: -300 and 600 are
    // kept as 0 and 600, with a mean of 300 and not 150.
    Delays.push_back({ContractId, std::max<std::int64_t>(delay, 0)});
    // The delay is in memory by now in either case, so GetAverageDelay sees it at once. During a
    // catch-up only the write is put off.
    if (SimulationResult* result = LightSimulation::PendingResult())
        return result->DelaysToInsert.push_back(Delays.back());
    Saved<ContractTables>().SaveDelay(Delays.back());
}

void PlayerContractRow::SaveContractEnd(bool isBreakdown, std::int64_t endDate, int relationship,
                                        int relationshipChange, int cancelledFlightsCount) {
    // Added to the count so far, unlike the fields below, which are replaced. Calling this twice
    // for one end would count those flights twice.
    CancelledFlightsCount += cancelledFlightsCount;
    Relationship = relationship;
    RelationshipChange = relationshipChange;
    EndDate = endDate;
    // Set after the other fields, so that whoever listens to the state finds the end date and the
    // relationship in place. Completed is not touched here; AddCompletedContract sets it.
    State.SetValue(isBreakdown ? ContractState::Breakdown : ContractState::Succeeded);
    if (!LeaveToCatchUp()) Saved<ContractTables>().SaveContractEnd(*this);
}

// More than a question: when a catch-up is pending, it also puts the contract on the list of rows
// to write. Call it only when the row has changed, and skip the direct write when it returns true.
bool PlayerContractRow::LeaveToCatchUp() const {
    SimulationResult* result = LightSimulation::PendingResult();
    if (result) result->ContractsToUpdate.insert(ContractId);
    return result != nullptr;
}

void PlayerContractRow::ForceContractEnd(std::int64_t date) {
    // The grade is fixed at average, with no look at the flights, and the contract passes for a
    // success. The state again comes last.
    CompletionStatus = ContractStatus::Average;
    EndDate = date;
    State.SetValue(ContractState::Succeeded);
}

float PlayerContractRow::GetAverageWear() const {
    return Saved<FlightPerformanceQueries>().GetAverageWearForFlightPerformanceByContractId(ContractId);
}

float PlayerContractRow::GetMandatoryCompletion() const {
    return Saved<FlightPerformanceQueries>().GetAverageForFlightPerformanceObjective(ContractId);
}

// Takes the mean over the services within each flight, then the mean over the flights. With two
// services, a flight that gave 1 and 0.5 and another that gave 0.5 and nothing make 0.75 and 0.25,
// so 0.5 in all. A contract that has services but no flights yet gets 0.
float PlayerContractRow::GetAverageServices() const {
    if (!Info->HasServices()) return 1;
    // An id of no known service still counts, as a service never given.
    const std::vector<std::string>& ids = Info->NecessaryServicesIds();
    return Mean(Saved<FlightPerformanceQueries>().GetFlightPerformances(ContractId, false),
                [&](const FlightPerformanceRow& flight) {
                    float delivered = 0;
                    for (const std::string& id : ids) delivered += flight.ServicePercentage(id).value_or(0);
                    return delivered / static_cast<float>(ids.size());
                });
}

// Returns 0 when the contract doesn't ask for the service, when no flight is saved, or when the
// first flight has no figure for it. The last case is logged as an error, the other two are
// normal.
float PlayerContractRow::GetAverageForService(const std::string& serviceId) const {
    if (!Info->HasService(serviceId)) return 0;
    const std::vector<FlightPerformanceRow> flights =
        Saved<FlightPerformanceQueries>().GetFlightPerformances(ContractId, false);
    if (flights.empty()) return 0;
    if (!flights.front().ServicePercentage(serviceId)) {
        Log::Error("Could not find service " + serviceId);
        return 0;
    }
    return Mean(flights, [&](const FlightPerformanceRow& flight) { return *flight.ServicePercentage(serviceId); });
}

float PlayerContractRow::GetAverageDelay() const {
    return Mean(Delays, &ContractDelayRow::Delay);
}

std::string PlayerContractRow::GetCompletionStatusRanking(ContractStatus status, ContractState state) {
    // The position in this list is the numeric value of the status, so the order must follow the
    // enum, and a new status needs its entry here; at() throws for a value beyond the end.
    constexpr std::array kByStatus = {"F", "E", "D", "C", "B", "A", "APlus", "?"};
    // A breakdown hides the grade, whatever it is.
    return state == ContractState::Breakdown ? "Breakdown" : kByStatus.at(static_cast<std::size_t>(status));
}

void PlayerContractRow::LogBreakdown() const {
    AnalyticsParameters parameters = Info->GetBaseAnalyticsParameters();
    // Depends on the state being final before the call: a contract that is cancelled while still
    // in progress is put down to the player.
    parameters.push_back({"break_by", GetState() == ContractState::Breakdown ? "breakdown" : "player"});
    parameters.push_back({"services", Join(Info->NecessaryServicesIds(), ", ")});
    parameters.push_back({"airport_id", Airport::Current()->Id()});
    parameters.push_back({"flight_completed", CompletedFlightsCount});
    parameters.push_back({"last_livery_id", IdOf(GetLivery())});
    VelkorAnalytics::LogEvent("airlines_contract_breakdown", true, false, std::move(parameters));
}

// Combines two sources: the four scores are means over the flights passed in, while the rankings
// and the lists of ids are computed from the save and from this row. The caller should therefore
// pass this contract's own flights, already saved, or the two won't agree.
AnalyticsParameters PlayerContractRow::GetAnalyticsParametersContractCompleted(
    const std::vector<FlightPerformanceRow>& flights) const {
    using namespace PerformanceUtils;
    using Scores = ContractScoreComputer;
    // Scores each flight against the given setting and rounds the mean once at the end: scores of
    // 7 and 8.5 give 7.75, sent as 8.
    const auto mean = [&](auto points, const auto& setting) {
        return static_cast<float>(
            RoundToInt(Mean(flights, [&](const auto& flight) { return points(flight, setting); })));
    };
    Verdicts services, objectives;
    // The averages are shares, and the graders take percentages, hence the factor of 100: a
    // service at 0.8 is graded as 80.
    for (const std::string& id : Info->NecessaryServicesIds())
        services.Add(id, FromServiceAverage(GetAverageForService(id) * 100, *this));
    for (const auto& [id, goal] : Info->Goals()) {
        const float completion =
            Saved<FlightPerformanceQueries>().GetAverageForFlightPerformanceObjective(ContractId, id);
        objectives.Add(id, FromObjectiveCompletion(completion * 100, *this));
    }
    // Comfort is the reverse of wear, so a wear of 0.2 is graded as 80. Services get "-" when none
    // are asked for, because their average of 1 would otherwise pass for a perfect result. The
    // relationship is the one from before the end: 12 after a change of 3 is reported as 9.
    return {
        {"airline_id", GetAirline()->Id()},
        {"flight_type", Info->GetContractType()},
        {"slot_time", Info->GetSlotTime()},
        {"flight_amount", Info->GetTotalFlightCount()},
        {"aircraft_type", Info->GetHaulType()},
        {"aircraft_name", GetAircraftModel()->Name()},
        {"objectives_score",
         mean(Scores::CalculateObjectiveCompletion, ObjectiveScoreComputer::Instance()->Config().MaxScore())},
        {"comfort_score", mean(Scores::CalculateComfort, ComfortScoreComputer::Instance()->Config().MaxScore())},
        {"services_score",
         mean(Scores::CalculateServiceCompletion, ServiceScoreComputer::Instance()->Config().MaxScore())},
        {"timeliness_score", mean(Scores::CalculateTimeliness, TimelinessScoreComputer::Instance()->Config())},
        {"flight_completed", CompletedFlightsCount},
        {"objectives_ranking", FromObjectiveCompletion(Percent(GetMandatoryCompletion()), *this)},
        {"comfort_ranking", FromComfortResults(Percent(1 - GetAverageWear()), *this)},
        {"services_ranking",
         Info->HasServices() ? ToString(FromServiceAverage(Percent(GetAverageServices()), *this)) : "-"},
        {"timeliness_ranking", RankingExtensions::Convert(FromTimelinessResults(GetAverageDelay(), Cancelled, *this))},
        {"overall_ranking", GetCompletionStatusRanking(GetCompletionStatus(), GetState())},
        {"contract_id", ContractId},
        {"relationship_level", PreviousRelationship()},
        {"services_succeeded", Verdicts::Text(services.succeeded)},
        {"services_failed", Verdicts::Text(services.failed)},
        {"objectives_succeeded", Verdicts::Text(objectives.succeeded)},
        {"objectives_failed", Verdicts::Text(objectives.failed)},
        {"airport_id", Airport::Current()->Id()},
        {"perfect_contract", GetCompletionStatus() == ContractStatus::Perfect},
        {"last_livery_id", IdOf(GetLivery())},
    };
}

}  // namespace paxhaven
