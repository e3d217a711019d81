// The contract objectives that measure a flight as a whole. Only content names them.

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/objectives/contract_objective.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/display_names.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/pax_satisfaction.h"

namespace paxhaven {

namespace {

using Row = FlightPerformanceRow;

float Minutes(std::int64_t seconds) {
    // The cast comes before the division, so fractions survive: 90 seconds give 1.5. Negative
    // times stay negative.
    return static_cast<float>(seconds) / 60;
}

float Seats(const CommercialFlight& flight) {
    // This is the capacity of the aircraft model, not the number of passengers on the flight.
    return static_cast<float>(flight.GetAircraftModel()->Pax());
}

/// Over the departing passengers for whom `measure` gives a value; nothing when there is none.
std::optional<float> MeanOverPassengers(const CommercialFlight& flight,
                                        const std::function<std::optional<double>(const EnginePassenger&)>& measure) {
    double sum = 0, count = 0;
    for (const Ptr<EnginePassenger>& passenger : flight.BoardingPassengers()) {
        // The test is whether there is a value, not whether it is nonzero. A measured 0 therefore
        // counts, while a passenger without a value is left out of both the sum and the count: 2,
        // nothing and 4 average to 3.
        if (const std::optional<double> value = measure(*passenger)) sum += *value, ++count;
    }
    return count == 0 ? std::nullopt : std::optional(static_cast<float>(sum / count));
}

std::string Percentage(const std::string& colour, float share) {
    // The colour has to be an opening tag, because the closing one is added here.
    return colour + Numbers::ToPercentageDisplay(share) + "</color>";
}

}  // namespace

/// A mean in one area of the terminal, which should stay under the target.
class AveragePerAreaObjectiveData : public ContractObjectiveData {
    REFLECTED(AveragePerAreaObjectiveData, ContractObjectiveData);

public:
    // The tracker's progress is a mean of completions, so the target is already in it. Dividing by
    // the target again, as the base class does, would count it twice.
    float GetCompletion(float progress) const final { return AtMostOne(progress); }
    float GetCompletionForFlight(const CommercialFlight& flight) const final {
        // The ratio is the target over the value because lower is better here. With a target of
        // 10, a value of 20 gives 0.5, and a value of 8 gives 1.25, which is cut to 1.
        return AtMostOne(Variable() / GetRawCompletionValue(flight));
    }
    float GetCompletionForFlight(const Row& flight) const final {
        // The completion is worked out again from the saved raw value and the current target; the
        // completion stored in the entry is not used.
        return AtMostOne(Variable() / EntryOf(flight).RawCompletionValue);
    }
    std::string LocalizedDescriptionKey(const std::string&) const final {
        // The key passed in is ignored, since the description needs the area's name as well as the
        // target.
        return Describe(WholeNumber(Variable()), "#AREA", AreaMethods::GetLocalizedName(_area));
    }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const final {
        // This tracker works from saved flights and takes their average again when the simulation
        // is done.
        return ObjectiveTracker::Create<SavedAverageObjective>(this, 0, contract);
    }

protected:
    // The number shown is the mean of the raw values, but the colour comes from the mean of the
    // completions, and the two need not agree. With a target of 10, values of 5 and 25 show 15,
    // which alone would be a completion of 0.67, while the completions 1 and 0.4 are graded as
    // 0.7.
    std::string Text(const Flights& flights, const Grading& grading, std::string_view unit) const {
        const float mean = MeanOver(flights, [this](const Row& each) { return EntryOf(each).RawCompletionValue; });
        // The colour is closed before the unit, so only the number is coloured.
        return fmt::format("{}{} </color> {}", GetCompletionColorCode(MeanCompletion(flights), grading),
                           WholeNumber(mean), unit);
    }

    // Filled in through reflection. It selects both the crowd that is measured and the desk that
    // is timed in the derived classes.
    Area _area{};
};

/// The number of people around a passenger.
class DensityAveragePerAreaObjectiveData final : public AveragePerAreaObjectiveData {
    REFLECTED(DensityAveragePerAreaObjectiveData, AveragePerAreaObjectiveData);

    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        const auto crowd = [this](const EnginePassenger& each) { return each.Satisfaction()->GetDensityPax(_area); };
        // When no passenger gives a value, the flight is treated as if all its seats were crowded
        // together. With a target of 20 and 180 seats the completion is then about 0.11, not a
        // free success.
        return MeanOverPassengers(flight, crowd).value_or(Seats(flight));
    }
    std::string GetFormattedCompletionForFlight(const Row& flight, const Grading& grading) const override {
        // A list of one flight lets the contract's formatting be reused, as the mean of one value
        // is the value itself.
        return Text({flight}, grading, "<sprite=11>");
    }
    std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                  const Grading& grading) const override {
        const Flights flights = FlightsOf(contract);
        // With no saved flights there is nothing to grade, so a plain zero is shown instead of one
        // coloured for a completion of 0.
        return flights.empty() ? "0 <sprite=11>" : Text(flights, grading, "<sprite=11>");
    }
};

/// The minutes that a passenger spends at a desk, queue included.
class SpeedAveragePerAreaObjectiveData final : public AveragePerAreaObjectiveData {
    REFLECTED(SpeedAveragePerAreaObjectiveData, AveragePerAreaObjectiveData);

    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        // The desk is chosen once, when the lambda is made, so an area without a desk fails before
        // any passenger is looked at.
        const auto seconds = [desk = Desk()](const EnginePassenger& each) -> std::optional<double> {
            const QueueVisit& visit = each.*desk;
            // An exit time of 0 marks a visit that did not end. Such a passenger is skipped,
            // because the subtraction would give a large negative duration.
            if (visit.ExitTime == 0) return std::nullopt;
            return static_cast<double>(visit.ExitTime - visit.EntryTime);
        };
        // The mean is taken in seconds and converted afterwards: visits of 240 and 360 seconds
        // average 300, which is 5 minutes. The raw value is 0 if nobody finished a visit.
        return MeanOverPassengers(flight, seconds).value_or(0) / 60;
    }
    std::string GetFormattedCompletionForFlight(const Row& flight, const Grading& grading) const override {
        return Text({flight}, grading, "min");
    }
    std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                  const Grading& grading) const override {
        const Flights flights = FlightsOf(contract);
        return flights.empty() ? "0" : Text(flights, grading, "min");
    }
    void CheckContent(ContentCheck& check) const override {
        // This catches in the content what would otherwise make Desk throw while a flight is being
        // measured.
        check.Require(_area != Area::Gate, "the gates have no desk");
    }

    // Returns which member to read rather than a visit, so that one lambda can serve the different
    // desks for all passengers. A new area needs a case here.
    QueueVisit EnginePassenger::* Desk() const {
        switch (_area) {
            case Area::CheckIn: return &EnginePassenger::CheckIn;
            case Area::Security: return &EnginePassenger::SecurityGate;
            case Area::Boarding: return &EnginePassenger::BoardingDesk;
            case Area::PoliceControl: return &EnginePassenger::PoliceControl;
            // The gate leaves the switch and ends in the error below, as would a value outside the
            // enumeration.
            case Area::Gate: break;
        }
        Log::Error(fmt::format("Speed not defined for area {}", ToString(_area)));
        throw std::out_of_range("area");
    }
};

/// The share of the airline's satisfaction points. A passenger who misses the flight counts as 0.
class GeneralPAXSSatisfactionObjectiveData final : public ContractObjectiveData {
    REFLECTED(GeneralPAXSSatisfactionObjectiveData, ContractObjectiveData);
    using ContractObjectiveData::GetRawCompletionValue;

    // The using declaration above keeps the overload for saved flights visible, which this
    // override would otherwise hide from the calls made in this class.
    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        const auto points = [](const EnginePassenger& each) {
            // A missed flight gives 0 and not an absent value, so it stays in the count and lowers
            // the mean: 80, 60 and one missed passenger average about 47, not 70.
            return each.PassedBoardingDesk().Value() ? each.Satisfaction()->GetTotalSatisfaction(false) : 0;
        };
        return MeanOverPassengers(flight, points).value_or(0);
    }
    float GetCompletionForFlight(const CommercialFlight& flight) const override {
        // The points become a share first, and the base class then divides that share by the
        // target. With 45 of 60 points and a target of 0.9, the share is 0.75 and the completion
        // about 0.83.
        return GetCompletion(GetRawCompletionValue(flight) / TotalPoints(flight.GetContractId()));
    }
    float GetCompletionForFlight(const Row& flight) const override {
        // The points come from the flight's own satisfaction total, not from this objective's
        // entry.
        return GetCompletion(flight.AveragePaxSatisfactionTotal / TotalPoints(flight.ContractId));
    }
    std::string GetFormattedCompletionForFlight(const Row& flight, const Grading& grading) const override {
        // Rounding down makes the colour all or nothing: a completion of 0.95 is graded as 0, and
        // only a met target as 1. The percentage is the share of the points, without the target.
        return Percentage(GetCompletionColorCode(std::floor(GetCompletionForFlight(flight)), grading),
                          GetRawCompletionValue(flight) / TotalPoints(flight.ContractId));
    }
    std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                  const Grading& grading) const override {
        const Flights flights = FlightsOf(contract);
        // Leaving here avoids grading a contract that has no flights yet.
        if (flights.empty()) return "0%";
        const float mean = MeanOver(flights, [this](const Row& each) { return GetRawCompletionValue(each); });
        return Percentage(GetCompletionColorCode(MeanCompletion(flights), grading),
                          mean / TotalPoints(contract.ContractId));
    }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const override {
        return ObjectiveTracker::Create<GeneralPAXSatisfactionObjective>(this, 0, contract);
    }

    // The divisor that turns points into a share. It depends on the airline behind the contract,
    // so the contract must still be known to ContractManager.
    static float TotalPoints(const std::string& contractId) {
        return static_cast<float>(
            ContractManager::GetContract(contractId)->GetAirline()->PaxSatisfaction()->TotalPoints());
    }
};

/// The share of the seats whose passenger passed a desk.
class PassengerRateObjectiveData : public ContractObjectiveData {
    REFLECTED(PassengerRateObjectiveData, ContractObjectiveData);

    // The desk count of a saved flight. Derived classes supply it here, and supply the count of a
    // live flight through GetRawCompletionValue.
    virtual int PassedIn(const Row& flight) const = 0;

    float GetCompletionForFlight(const CommercialFlight& flight) const final {
        return GetCompletion(GetRawCompletionValue(flight) / Seats(flight));
    }
    float GetCompletionForFlight(const Row& flight) const final {
        // Without debarked passengers the division below would have a divisor of zero, so the
        // flight counts as not met.
        if (flight.DebarkedPAX == 0) return 0;
        // Both counts are cast so that the division keeps its fraction. With 90 of 120 passengers
        // and a target of 0.8, the share is 0.75 and the completion 0.9375.
        return GetCompletion(static_cast<float>(PassedIn(flight)) / static_cast<float>(flight.DebarkedPAX));
    }
    std::string GetFormattedCompletionForFlight(const Row& flight, const Grading& grading) const final {
        const float completion = GetCompletionForFlight(flight);
        // The percentage shown is the completion, measured against the target, and not the bare
        // share of passengers. Only a full completion escapes being graded as 0.
        return Percentage(GetCompletionColorCode(std::floor(completion), grading), completion);
    }
    std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                  const Grading& grading) const final {
        // The contract's figure is the live tracker's completion, so no saved flights are loaded;
        // it is 0 if the contract has no tracker for this objective.
        const float completion = TrackerCompletion(contract);
        return Percentage(GetCompletionColorCode(completion, grading), completion);
    }
};

class BoardingRateObjectiveData final : public PassengerRateObjectiveData {
    REFLECTED(BoardingRateObjectiveData, PassengerRateObjectiveData);

    int PassedIn(const Row& flight) const override { return flight.BoardingDeskedPAX; }
    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        // The flight keeps a running count of boarded passengers, so there is no need to go
        // through them.
        return static_cast<float>(flight.BoardedPassengersCount.Value());
    }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const override {
        return ObjectiveTracker::Create<BoardingRateObjective>(this, 0, contract);
    }
};

class CheckInRateObjectiveData final : public PassengerRateObjectiveData {
    REFLECTED(CheckInRateObjectiveData, PassengerRateObjectiveData);

    int PassedIn(const Row& flight) const override { return flight.CheckInDeskedPAX; }
    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        // Goes through the passengers and calls the member function on each; unlike boarding, the
        // count is made on demand.
        return static_cast<float>(
            std::ranges::count_if(flight.BoardingPassengers(), &EnginePassenger::PassedCheckInDesk));
    }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const override {
        return ObjectiveTracker::Create<CheckInRateObjective>(this, 0, contract);
    }
};

/// In minutes. Disembarkation ends when the inspection starts.
class DisembarkationDurationObjectiveData final : public ContractObjectiveData {
    REFLECTED(DisembarkationDurationObjectiveData, ContractObjectiveData);

    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        // Both times are in seconds, and the difference is converted to minutes to match the unit
        // of the target.
        return Minutes(flight.RealInspectionStartTime - flight.RealDisembarkationStartTime);
    }
    float GetCompletionForFlight(const CommercialFlight& flight) const override {
        const float minutes = GetRawCompletionValue(flight);
        // A duration of zero or less counts as met and never reaches the division. With a target
        // of 15, a duration of 20 minutes gives 0.75.
        return minutes <= 0 ? 1 : AtMostOne(Variable() / minutes);
    }
    // Here the completion stored with the flight is used, so a saved flight keeps its result
    // rather than being measured again against the target.
    float GetCompletionForFlight(const Row& flight) const override { return AtMostOne(EntryOf(flight).Completion); }
    std::string GetFormattedCompletionForFlight(const Row& flight, const Grading& grading) const override {
        // The duration comes from the flight's own record in seconds, not from the objective's
        // entry.
        return fmt::format("{} {} min", GetCompletionColorCode(GetCompletionForFlight(flight), grading),
                           WholeNumber(flight.DisembarkationDuration() / 60));
    }
    std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                  const Grading& grading) const override {
        // The colour follows the live tracker, while the number is the mean over the saved
        // flights, divided by 60 after averaging in seconds.
        return fmt::format("{}{} min", GetCompletionColorCode(TrackerCompletion(contract), grading),
                           WholeNumber(MeanOver(FlightsOf(contract), &Row::DisembarkationDuration) / 60));
    }
    // The tracker's progress is a completion already: the target is in it.
    float GetCompletion(float progress) const override { return AtMostOne(progress); }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const override {
        return ObjectiveTracker::Create<DisembarkationDurationObjective>(this, 0, contract);
    }
};

/// The flight took off, and was not cancelled.
class FlightCompletionObjectiveData final : public ContractObjectiveData {
    REFLECTED(FlightCompletionObjectiveData, ContractObjectiveData);
    static constexpr char YesKey[] = "BaseTranslation/Yes", NoKey[] = "BaseTranslation/No";

    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        // A take-off end time above 0 is the sign that the flight left.
        return flight.RealTakeOffEndTime > 0 ? 1 : 0;
    }
    float GetCompletionForFlight(const CommercialFlight& flight) const override {
        return GetRawCompletionValue(flight) / Variable();
    }
    float GetCompletionForFlight(const Row& flight) const override {
        // A saved flight is judged by its status instead of its times, and the target plays no
        // part.
        return flight.IsCancelled() || flight.CompletionStatus.Value() == FlightCompletionStatus::Incomplete ? 0 : 1;
    }
    std::string GetFormattedCompletionForFlight(const Row& flight, const Grading& grading) const override {
        const float completion = GetCompletionForFlight(flight);
        // The exact comparison with 1 is sound because the completion of a saved flight is either
        // 0 or 1.
        return fmt::format("{} {}</color>", GetCompletionColorCode(completion, grading),
                           Translations::Translate(completion == 1 ? YesKey : NoKey));
    }
    std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                  const Grading& grading) const override {
        const float completion = TrackerCompletion(contract);
        // Over a contract the answer is no longer yes or no, so a percentage is shown.
        return Percentage(GetCompletionColorCode(completion, grading), completion);
    }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const override {
        return ObjectiveTracker::Create<FlightCompletionObjective>(this, 0, contract);
    }
};

/// In minutes; the raw value of an early flight is negative.
class DelayObjectiveData : public ContractObjectiveData {
    REFLECTED(DelayObjectiveData, ContractObjectiveData);

    // The delay in seconds, negative when early. Landing and take-off differ for saved flights
    // only in the field they return here.
    virtual std::int64_t DelayOf(const Row& flight) const = 0;

    // The tracker already measures its average against the target, so its progress is only capped.
    float GetCompletion(float progress) const final { return AtMostOne(progress); }
    float GetCompletionForFlight(const CommercialFlight& flight) const final {
        return CompletionAfter(GetRawCompletionValue(flight));
    }
    // Live and saved flights share CompletionAfter, so the same delay gives the same completion in
    // both.
    float GetCompletionForFlight(const Row& flight) const final { return CompletionAfter(Minutes(DelayOf(flight))); }
    std::string GetFormattedCompletionForFlight(const Row& flight, const Grading& grading) const final {
        return Text(GetCompletionForFlight(flight), Minutes(DelayOf(flight)), grading);
    }
    std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                  const Grading& grading) const final {
        // Early flights offset late ones in this mean: delays of -600 and 1200 seconds average
        // 300, shown as 5 min. The colour comes from the tracker instead.
        const auto seconds = [this](const Row& each) { return static_cast<float>(DelayOf(each)); };
        return Text(TrackerCompletion(contract), MeanOver(FlightsOf(contract), seconds) / 60, grading);
    }

    // On time or early is a full completion. The check also keeps zero and negative delays out of
    // the division, where an early flight would get a negative completion. With a target of 15, a
    // delay of 20 minutes gives 0.75.
    float CompletionAfter(float minutes) const { return minutes <= 0 ? 1 : AtMostOne(Variable() / minutes); }
    static std::string Text(float completion, float minutes, const Grading& grading) {
        // Only a delay of exactly 0 gets the on-time text. A delay of 0.2 minutes is shown as 0
        // min, and an early flight with a minus sign.
        const std::string delay = minutes == 0 ? Translations::Translate("Menus/TrackRecord/Timeliness/OnTime")
                                               : WholeNumber(minutes) + " min";
        return GetCompletionColorCode(completion, grading) + delay + "</color>";
    }
};

class LandingDelayObjectiveData final : public DelayObjectiveData {
    REFLECTED(LandingDelayObjectiveData, DelayObjectiveData);

    std::int64_t DelayOf(const Row& flight) const override { return flight.ArrivalDelay; }
    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        // The delay is taken at the start of the landing, whereas the take-off delay is taken at
        // the end of the take-off.
        return Minutes(flight.RealLandingStartTime - flight.TheoreticalLandingStartTime);
    }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const override {
        return ObjectiveTracker::Create<LandingDelayObjective>(this, 0, contract);
    }
};

class TakeOffDelayObjectiveData final : public DelayObjectiveData {
    REFLECTED(TakeOffDelayObjectiveData, DelayObjectiveData);

    std::int64_t DelayOf(const Row& flight) const override { return flight.DepartureDelay; }
    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        // The planned time subtracted here is also that of the end of the take-off, so the length
        // of the take-off itself does not count as delay.
        return Minutes(flight.RealTakeOffEndTime - flight.TheoreticalTakeOffEndTime);
    }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const override {
        return ObjectiveTracker::Create<TakeOffDelayObjective>(this, 0, contract);
    }
};

/// The target is the condition, in percent, of the runway, the taxiway and the ramp. The raw value is their wear.
class WearObjectiveData final : public ContractObjectiveData {
    REFLECTED(WearObjectiveData, ContractObjectiveData);

    float GetRawCompletionValue(const CommercialFlight& flight) const override {
        const SimulationEngineData& airport = SimulationEngineData::Instance();
        float wear = 0;
        // The first runway and the first taxiway stand for their kind. The emptiness checks guard
        // the index, and a missing one adds no wear.
        if (!airport.EngineRunways.IsEmpty()) wear += airport.EngineRunways[0]->WearPercentage().Value();
        if (!airport.EngineTaxiways.IsEmpty()) wear += airport.EngineTaxiways[0]->WearPercentage().Value();
        for (const Ptr<EngineRamp>& ramp : airport.EngineRamps) {
            // Of the ramps, only the one that the flight used counts.
            if (ramp->UID() == flight.RampUID()) wear += ramp->WearPercentage().Value();
        }
        // The divisor stays 3 even if one of the parts is missing. Wear of 0.3, 0.2 and 0.1 gives
        // 0.2.
        return wear / 3;
    }
    // The progress is a fraction of 1 but the target is in percent, hence the factor of 100. A
    // condition of 0.6 against a target of 80 gives 0.75.
    float GetCompletion(float progress) const override { return AtMostOne(progress * 100 / Variable()); }
    float GetCompletionForFlight(const CommercialFlight& flight) const override {
        return CompletionAt(GetRawCompletionValue(flight));
    }
    float GetCompletionForFlight(const Row& flight) const override { return CompletionAt(WearOf(flight)); }
    std::string GetFormattedCompletionForFlight(const Row& flight, const Grading& grading) const override {
        // Wear is turned into the condition that is left, so a wear of 0.2 is shown as a condition
        // of 0.8.
        const float condition = 1 - WearOf(flight);
        return Percentage(GetCompletionColorCode(condition, grading), condition);
    }
    std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                  const Grading& grading) const override {
        const Flights flights = FlightsOf(contract);
        // The mean over no flights is 0, which would read as no wear and show a perfect condition,
        // so an empty list is shown as 0 instead.
        return Percentage(GetCompletionColorCode(TrackerCompletion(contract), grading),
                          flights.empty() ? 0 : 1 - MeanOver(flights, WearOf));
    }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const override {
        return ObjectiveTracker::Create<WearObjective>(this, 0, contract);
    }

    // Uses the wear saved with the flight, so later repairs or damage do not change its result.
    // Being static, it can be passed to MeanOver as it is.
    static float WearOf(const Row& flight) { return (flight.TaxiwayWear + flight.RunwayWear + flight.RampWear) / 3; }
    // Wear is a fraction and the target a percentage. A wear of 0.2 leaves 80, which against a
    // target of 90 gives about 0.89.
    float CompletionAt(float wear) const { return AtMostOne((100 - wear * 100) / Variable()); }
};

// The area is registered with the class that holds it, so the density and speed classes list no
// field of their own.
REFLECT(AveragePerAreaObjectiveData, _area);
REFLECT(DensityAveragePerAreaObjectiveData);
REFLECT(SpeedAveragePerAreaObjectiveData);
REFLECT(GeneralPAXSSatisfactionObjectiveData);
REFLECT(PassengerRateObjectiveData);
REFLECT(BoardingRateObjectiveData);
REFLECT(CheckInRateObjectiveData);
REFLECT(DisembarkationDurationObjectiveData);
REFLECT(FlightCompletionObjectiveData);
REFLECT(DelayObjectiveData);
REFLECT(LandingDelayObjectiveData);
REFLECT(TakeOffDelayObjectiveData);
REFLECT(WearObjectiveData);

}  // namespace paxhaven
