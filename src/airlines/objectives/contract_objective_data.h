#pragma once

#include "progression/objectives/objective.h"

namespace paxhaven {

class Airline;
class CommercialFlight;
class ContractInfo;
class ContractObjective;
struct FlightPerformanceObjectiveCompletionRow;
struct FlightPerformanceRow;
struct PlayerContractRow;

/// Something that a contract asks of each of its flights. Content holds the templates, and each contract a copy with
/// its own target. A flight's raw value is in the objective's unit; its completion is 1 when the target is met.
class ContractObjectiveData : public ObjectiveData {
    REFLECTED(ContractObjectiveData, ObjectiveData);

public:
    /// What decides whether a completion is shown in a warning colour.
    struct Grading {
        int ObjectiveCount;
        const paxhaven::Airline& Airline;
        int Relationship;
    };

    /// The target is a share of the seats, not a number of passengers.
    bool VariableIsPercentageOfPax() const { return _variableIsPercentageOfPax; }
    /// Copies are shared: there is one for each target.
    Ref<const ContractObjectiveData> WithVariable(float variable);
    /// With a target that is a share of the seats written as a number of passengers.
    std::string DescriptionFor(const ContractInfo& contract) const;
    float GetCompletion(float progress) const override { return AtMostOne(progress / Variable()); }

    // Of a flight that has just ended.
    virtual float GetRawCompletionValue(const CommercialFlight& flight) const = 0;
    virtual float GetCompletionForFlight(const CommercialFlight& flight) const = 0;

    // Of a saved flight. One without an entry for this objective has a raw value of 0.
    float GetRawCompletionValue(const FlightPerformanceRow& flight) const;
    virtual float GetCompletionForFlight(const FlightPerformanceRow& flight) const = 0;

    // Rich texts for the track record.
    virtual std::string GetFormattedCompletionForFlight(const FlightPerformanceRow& flight,
                                                        const Grading& grading) const = 0;
    virtual std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                          const Grading& grading) const = 0;
    /// An opening colour tag.
    static std::string GetCompletionColorCode(float completion, const Grading& grading);

    /// A tracker that does not listen yet.
    virtual Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const = 0;

protected:
    using Flights = std::vector<FlightPerformanceRow>;

    /// 0 when there is none.
    static float MeanOver(const Flights& flights, const std::function<float(const FlightPerformanceRow&)>& measure);
    static Flights FlightsOf(const PlayerContractRow& contract);
    static std::string WholeNumber(float value);

    FlightPerformanceObjectiveCompletionRow EntryOf(const FlightPerformanceRow& flight) const;
    float MeanCompletion(const Flights& flights) const;
    float TrackerCompletion(const PlayerContractRow& contract) const;
    /// The seats if the target is a share of them, else 1.
    float PaxScale(const ContractInfo& contract) const;
    float PaxScale(const FlightPerformanceRow& flight) const;
    /// The description with its target and one more placeholder filled in.
    std::string Describe(const std::string& variable, std::string_view placeholder, const std::string& value) const;

private:
    bool _variableIsPercentageOfPax = false;
    std::map<float, Ref<ContractObjectiveData>> _copies;
};

}  // namespace paxhaven
