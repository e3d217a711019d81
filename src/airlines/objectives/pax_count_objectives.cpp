// The contract objectives that count the departing passengers who meet a condition. Only content names them.

#include "airlines/contracts/flight_performance_row.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/objectives/contract_objective.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/equipment/equipment_info.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "foundation/constants/service_ids.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/display_names.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

/// A flight's completion is not capped, so a good flight makes up for a poor one.
class PaxCountObjectiveData : public ContractObjectiveData {
    REFLECTED(PaxCountObjectiveData, ContractObjectiveData);

protected:
    // Asked once for each boarding passenger, so a subclass decides on one passenger alone and
    // leaves all the counting to this class.
    virtual bool IsObjectiveTrueForPassenger(const PAXSatisfaction& passenger) const = 0;
    /// The description's second placeholder, and its text.
    virtual std::pair<std::string_view, std::string> Subject() const = 0;

private:
    // Counts on the live flight. The overloads that take a FlightPerformanceRow read
    // RawCompletionValue from the row instead, so they need no passengers.
    float GetRawCompletionValue(const CommercialFlight& flight) const final {
        // Satisfaction() is dereferenced without a test, so it must be present for each boarding
        // passenger by the time this runs.
        return static_cast<float>(std::ranges::count_if(flight.BoardingPassengers(), [this](const auto& passenger) {
            return IsObjectiveTrueForPassenger(*passenger->Satisfaction());
        }));
    }
    // The cap applies to the progress given here, while the values for a single flight may exceed
    // 1.
    float GetCompletion(float progress) const final { return AtMostOne(progress); }
    // Divides the count by the number required. With a PaxScale of 150 and a Variable of 0.4 the
    // requirement is 60, so 75 matching passengers give 1.25. Neither factor may be zero.
    float GetCompletionForFlight(const CommercialFlight& flight) const final {
        return GetRawCompletionValue(flight) / (PaxScale(*flight.GetContractInfo()) * Variable());
    }
    // Must keep the same formula as the overload for a live flight, or a flight's completion would
    // change once it is read from its row.
    float GetCompletionForFlight(const FlightPerformanceRow& flight) const final {
        return EntryOf(flight).RawCompletionValue / (PaxScale(flight) * Variable());
    }
    // The colour comes from the completion ratio, but the number shown is the plain count of
    // passengers.
    std::string GetFormattedCompletionForFlight(const FlightPerformanceRow& flight,
                                                const Grading& grading) const final {
        return fmt::format("{}{} </color> {}", GetCompletionColorCode(GetCompletionForFlight(flight), grading),
                           WholeNumber(EntryOf(flight).RawCompletionValue), PassengerIcon());
    }
    std::string GetFormattedCompletionForContract(const PlayerContractRow& contract,
                                                  const Grading& grading) const final {
        const Flights flights = FlightsOf(contract);
        // Returns early so that no mean is taken over zero flights.
        if (flights.empty()) return "0 " + PassengerIcon();
        // Averages the counts and not the ratios: flights with 40 and 60 matching passengers show
        // 50. The colour is graded separately, from MeanCompletion.
        const float mean = MeanOver(flights, [this](const auto& each) { return EntryOf(each).RawCompletionValue; });
        return fmt::format("{}{} {}", GetCompletionColorCode(MeanCompletion(flights), grading), WholeNumber(mean),
                           PassengerIcon());
    }
    // A percentage uses the replacement text that the caller prepared; an absolute requirement
    // prints Variable() itself. Subject() supplies the second placeholder in both cases.
    std::string LocalizedDescriptionKey(const std::string& variableReplacement) const final {
        const auto [placeholder, text] = Subject();
        return Describe(VariableIsPercentageOfPax() ? variableReplacement : ToText(Variable()), placeholder, text);
    }
    Ptr<ContractObjective> CreateRuntimeObject(const Ptr<ContractInfo>& contract) const final {
        return ObjectiveTracker::Create<SavedAverageObjective>(this, 0, contract);
    }

    static std::string PassengerIcon() { return TextIconSheetExtensions::ToSpriteTag(11); }
};

class PaxCountOverSatisfactionObjectiveData final : public PaxCountObjectiveData {
    REFLECTED(PaxCountOverSatisfactionObjectiveData, PaxCountObjectiveData);

    bool IsObjectiveTrueForPassenger(const PAXSatisfaction& passenger) const override {
        // The cast makes this a floating-point division: 30 out of 40 points give 0.75, which
        // meets a target of 0.7. A passenger exactly on the target counts.
        return passenger.GetTotalSatisfaction(false) / static_cast<float>(passenger.TotalPoints()) >= _targetScore;
    }
    std::pair<std::string_view, std::string> Subject() const override {
        return {"#SATISFACTION", Numbers::ToPercentageDisplay(_targetScore)};
    }

    float _targetScore = 0;
};

// Holds the area, the threshold and the comparison. A subclass only picks which set of judgements
// is handed to IsSatisfied.
class PaxCountPerAreaObjectiveData : public PaxCountObjectiveData {
    REFLECTED(PaxCountPerAreaObjectiveData, PaxCountObjectiveData);

protected:
    bool IsSatisfied(const PAXSatisfaction::Judgements& judgements) const {
        // The key is tested first, so the lookup runs only for an area that was judged. A
        // passenger without a judgement for the area does not count, even when the target is 0.
        return judgements.ContainsKey(_area) && judgements[_area].Satisfaction >= _targetSatisfaction;
    }

private:
    std::pair<std::string_view, std::string> Subject() const final {
        return {"#AREA", AreaMethods::GetLocalizedName(_area)};
    }

    Area _area{};
    float _targetSatisfaction = 0;
};

class PaxCountPerAreaDensityObjectiveData final : public PaxCountPerAreaObjectiveData {
    REFLECTED(PaxCountPerAreaDensityObjectiveData, PaxCountPerAreaObjectiveData);

    bool IsObjectiveTrueForPassenger(const PAXSatisfaction& passenger) const override {
        return IsSatisfied(passenger.AreaDensitySatisfaction());
    }
};

class PaxCountPerAreaSpeedObjectiveData final : public PaxCountPerAreaObjectiveData {
    REFLECTED(PaxCountPerAreaSpeedObjectiveData, PaxCountPerAreaObjectiveData);

    bool IsObjectiveTrueForPassenger(const PAXSatisfaction& passenger) const override {
        return IsSatisfied(passenger.AreaSpeedSatisfaction());
    }
};

/// The target score is the share of a passenger's wishes that were met; for hygiene, the hygiene score itself.
class PaxCountPerServiceObjectiveData final : public PaxCountObjectiveData {
    REFLECTED(PaxCountPerServiceObjectiveData, PaxCountObjectiveData);

    bool IsObjectiveTrueForPassenger(const PAXSatisfaction& passenger) const override {
        // Hygiene is decided by its score and not by rolls, so the target is on the scale of that
        // score here. A passenger without a score never counts.
        if (_paxService->Id() == ServiceIds::HygienePaxServiceId)
            return passenger.HygieneScore() && static_cast<float>(*passenger.HygieneScore()) >= _targetScore;
        float rolls = 0, successes = 0;
        for (const PAXSatisfactionRoll& roll : passenger.ServiceRolls()) {
            if (roll.TargetPaxService->Id() != _paxService->Id()) continue;
            ++rolls;
            // A roll in any other state still adds to the total and so lowers the share. Two
            // successes in three rolls give about 0.67, which meets a target of 0.6 but not one of
            // 0.7.
            if (roll.State == RollState::Success) ++successes;
        }
        // Without a roll for this service the passenger does not count, whatever the target; the
        // test also keeps 0 / 0 out of the comparison.
        return rolls > 0 && successes / rolls >= _targetScore;
    }
    std::pair<std::string_view, std::string> Subject() const override {
        return {"#SERVICE", _paxService->GetServiceName()};
    }

    Ref<PaxServiceConfig> _paxService;
    float _targetScore = 0;
};

class PaxThroughPreferredBuildableObjectiveData final : public PaxCountObjectiveData {
    REFLECTED(PaxThroughPreferredBuildableObjectiveData, PaxCountObjectiveData);

    bool IsObjectiveTrueForPassenger(const PAXSatisfaction& passenger) const override {
        // One event at the buildable is enough, and a passenger with several such events still
        // counts once.
        return std::ranges::count(passenger.EventsHistory(), _buildable->Id(), &PAXSatisfactionEvent::BuildableId) > 0;
    }
    std::pair<std::string_view, std::string> Subject() const override {
        return {"#BUILDABLE", Translations::Translate(_buildableViewInfo->NameKey())};
    }

    // Passengers are matched by the id of _buildable, while the description takes its name from
    // _buildableViewInfo. Both have to refer to the same buildable for the text to fit the count.
    Ref<EngineBuildableInfo> _buildable;
    Ref<BuildableViewInfo> _buildableViewInfo;
};

REFLECT(PaxCountObjectiveData);
// Each entry lists the fields that its own class declares. The density and speed classes add none,
// since the area and its threshold belong to their parent.
REFLECT(PaxCountOverSatisfactionObjectiveData, _targetScore);
REFLECT(PaxCountPerAreaObjectiveData, _area, _targetSatisfaction);
REFLECT(PaxCountPerAreaDensityObjectiveData);
REFLECT(PaxCountPerAreaSpeedObjectiveData);
REFLECT(PaxCountPerServiceObjectiveData, _paxService, _targetScore);
REFLECT(PaxThroughPreferredBuildableObjectiveData, _buildable, _buildableViewInfo);

}  // namespace paxhaven
