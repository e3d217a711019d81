/*
 * Turns the figures of a contract's flights into raw values, means, colour tags and descriptions
 * that the concrete objectives build on. Saved flights carry a list of entries, which are matched
 * to an objective by id; a mean over them goes through the virtual GetCompletionForFlight, while
 * TrackerCompletion reads the live tracker of the contract instead. PaxScale converts a target or
 * an entry from a share of the seats into passengers, and is 1 for other objectives.
 */
#include "airlines/objectives/contract_objective_data.h"

#include "airlines/contracts/contract_displays.h"
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/objectives/contract_objective.h"
#include "airlines/scoring/score_computers.h"
#include "app/config/airlines/airline.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"

namespace paxhaven {

REFLECT(ContractObjectiveData, _variableIsPercentageOfPax);

Ref<const ContractObjectiveData> ContractObjectiveData::WithVariable(float variable) {
    // The subscript inserts an empty Ref for a new target, so one lookup serves both the test and
    // the store. Keys are compared as exact floats.
    Ref<ContractObjectiveData>& copy = _copies[variable];
    if (!copy) {
        copy = Assets::Clone(Ref<ContractObjectiveData>(this));
        copy->_variable = variable;
    }
    return copy;
}

std::string ContractObjectiveData::DescriptionFor(const ContractInfo& contract) const {
    // A target of 0.8 on an aircraft with 180 seats is written as 144.
    return Description(_variableIsPercentageOfPax ? WholeNumber(Variable() * PaxScale(contract)) : "");
}

float ContractObjectiveData::GetRawCompletionValue(const FlightPerformanceRow& flight) const {
    return EntryOf(flight).RawCompletionValue * PaxScale(flight);
}

std::string ContractObjectiveData::GetCompletionColorCode(float completion, const Grading& grading) {
    const ContractStatus status = ObjectiveScoreComputer::Instance()->GetSingleObjectiveStatus(
        completion, grading.ObjectiveCount, grading.Airline, grading.Relationship);
    // Six hex digits are kept, so anything that ToHex puts after them is dropped.
    return "<color=#" + ContractStatusUtility::GetNegativeColor(status).ToHex().substr(0, 6) + ">";
}

float ContractObjectiveData::MeanOver(const Flights& flights,
                                      const std::function<float(const FlightPerformanceRow&)>& measure) {
    // The sum is a double so that adding many floats loses little precision.
    double sum = 0;
    for (const FlightPerformanceRow& flight : flights) sum += measure(flight);
    return flights.empty() ? 0 : static_cast<float>(sum / static_cast<double>(flights.size()));
}

ContractObjectiveData::Flights ContractObjectiveData::FlightsOf(const PlayerContractRow& contract) {
    return PlayerContractManager::GetContractFlightSaves(contract.ContractId);
}

std::string ContractObjectiveData::WholeNumber(float value) {
    return std::to_string(RoundToInt(value));
}

FlightPerformanceObjectiveCompletionRow ContractObjectiveData::EntryOf(const FlightPerformanceRow& flight) const {
    for (const auto& entry : flight.ObjectiveCompletions) {
        // The first entry with this id wins, and the caller gets a copy.
        if (entry.ObjectiveId == Id()) return entry;
    }
    return {};
}

float ContractObjectiveData::MeanCompletion(const Flights& flights) const {
    return MeanOver(flights, [this](const auto& flight) { return GetCompletionForFlight(flight); });
}

float ContractObjectiveData::TrackerCompletion(const PlayerContractRow& contract) const {
    for (const Ptr<ContractObjective>& tracker : contract.Objectives) {
        if (tracker->Data().Id() == Id()) return tracker->GetCompletion();
    }
    return 0;
}

float ContractObjectiveData::PaxScale(const ContractInfo& contract) const {
    return _variableIsPercentageOfPax ? static_cast<float>(contract.GetAircraftModel()->Pax()) : 1;
}

float ContractObjectiveData::PaxScale(const FlightPerformanceRow& flight) const {
    // The contract is looked up only when the seats are needed, and it must then be known to
    // ContractManager.
    return _variableIsPercentageOfPax ? PaxScale(*ContractManager::GetContract(flight.ContractId)) : 1;
}

std::string ContractObjectiveData::Describe(const std::string& variable, std::string_view placeholder,
                                            const std::string& value) const {
    const std::string text = Translations::Find(_descriptionKey).value_or("");
    // The target goes in first, so the second replacement also runs over the text that the first
    // one inserted.
    return ReplaceAll(ReplaceAll(text, "#VARIABLE", variable), placeholder, value);
}

}  // namespace paxhaven
