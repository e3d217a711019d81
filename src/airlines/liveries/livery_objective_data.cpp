/*
 * Decides which fleet events count towards a livery objective, and words its description. Each
 * kind of objective turns its source, completed contracts or commercial take-offs, into
 * FleetEvents, and LiveryObjectiveData::IsValid accepts an event when no sub-objective refuses it.
 * The description runs through the same list, each sub-objective filling its placeholder in the
 * text it is handed. The two sources fill different members of FleetEvent, so IsSubGroupInvalid
 * names the sub-objectives that do not suit a source, and CheckContent reports them.
 */
#include "airlines/liveries/livery_objective_data.h"

#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/liveries/livery.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

// Passes events of one model, compared by id. The event's model is read without a null test, so
// whatever builds a FleetEvent has to set it, as both overloads of FleetEvent::Of do.
class AircraftSubObjective final : public SubObjective {
    REFLECTED(AircraftSubObjective, SubObjective);

    bool IsValid(const FleetEvent& event) const override {
        return event.AircraftModel->Id() == _aircraftReference.GetOrLoad()->Id();
    }
    std::string GetDescription(const std::string& description) const override {
        return ReplaceAll(description, "#AIRCRAFT", _aircraftReference.GetOrLoad()->Name());
    }

    AssetReferenceCached<AircraftModel> _aircraftReference;
};

class AirlineSubObjective final : public SubObjective {
    REFLECTED(AirlineSubObjective, SubObjective);

    bool IsValid(const FleetEvent& event) const override {
        return event.Airline->Id() == _airlineReference.GetOrLoad()->Id();
    }
    std::string GetDescription(const std::string& description) const override {
        return ReplaceAll(description, "#AIRLINE", _airlineReference.GetOrLoad()->BaseName());
    }

    AssetReferenceCached<Airline> _airlineReference;
};

// The configured status is a lower bound: it and any higher value pass, so the order of the values
// in ContractStatus matters here.
class ContractPerformanceSubObjective final : public SubObjective {
    REFLECTED(ContractPerformanceSubObjective, SubObjective);

    bool IsValid(const FleetEvent& event) const override { return event.CompletionStatus >= _contractStatus; }
    std::string GetDescription(const std::string& description) const override {
        return ReplaceAll(description, "#STATUS", ToString(_contractStatus));
    }

    ContractStatus _contractStatus{};
};

class FlightPerformanceSubObjective final : public SubObjective {
    REFLECTED(FlightPerformanceSubObjective, SubObjective);

    bool IsValid(const FleetEvent& event) const override {
        using enum FlightCompletionStatus;
        // With Danger configured, everything from Perfect to Danger passes; with Perfect, only
        // Perfect does. The lower bound keeps out values that come before Perfect, which would
        // otherwise look like better flights.
        const auto& status = event.FlightCompletionStatus;
        // From Perfect to Danger, a lower value is a better flight.
        if (_flightCompletionStatus >= Perfect && _flightCompletionStatus <= Danger)
            return status >= Perfect && status <= _flightCompletionStatus;
        // A configured value outside that range is a plain lower bound: it and any higher value
        // pass.
        return status >= _flightCompletionStatus;
    }
    std::string GetDescription(const std::string& description) const override {
        return ReplaceAll(description, "#STATUS", ToString(_flightCompletionStatus));
    }

    FlightCompletionStatus _flightCompletionStatus{};
};

class LiverySubObjective final : public SubObjective {
    REFLECTED(LiverySubObjective, SubObjective);

    bool IsValid(const FleetEvent& event) const override {
        if (!event.Livery) Logs::Livery.Error().Write("Cannot cast sub objective into livery in {}!", Id());
        // An event without a livery is refused after the error is logged; the first operand keeps
        // it from being dereferenced.
        return event.Livery && event.Livery->Id() == _liveryReference.GetOrLoad()->Id();
    }
    std::string GetDescription(const std::string& description) const override {
        return _liveryReference.GetOrLoad()->FillIn(description);
    }

    AssetReferenceCached<Livery> _liveryReference;
};

class ServiceSubObjective final : public SubObjective {
    REFLECTED(ServiceSubObjective, SubObjective);

    bool IsValid(const FleetEvent& event) const override {
        // Every configured service must be among the event's, and extra ones do no harm: for bits
        // 011, an event with 111 passes and one with 001 fails. Flight events carry no service
        // type and are refused.
        return event.ServiceType && (*event.ServiceType & _serviceType) == _serviceType;
    }
    std::string GetDescription(const std::string& description) const override {
        return ReplaceAll(description, "#SERVICE", ToString(_serviceType));
    }

    ServiceType _serviceType{};
};

namespace {

// The cast gives null for an empty reference as well, so a gap in the list counts as not being of
// that kind.
template <class Kind>
bool Holds(const std::vector<Ref<SubObjective>>& list) {
    return std::ranges::any_of(
        list, [](const Ref<SubObjective>& each) { return dynamic_cast<Kind*>(each.Get()) != nullptr; });
}

}  // namespace

// FleetEvent::Of sets no flight status for a contract, so a sub-objective that asks for one has
// nothing to judge and is ruled out.
class ContractLiveryObjectiveData final : public LiveryObjectiveData {
    REFLECTED(ContractLiveryObjectiveData, LiveryObjectiveData);

    Observable<FleetEvent> Events() const override {
        return PlayerContractManager::Instance().OnContractCompleted().Select(
            [](const Ptr<PlayerContractRow>& contract) { return FleetEvent::Of(*contract); });
    }
    bool IsSubGroupInvalid() const override { return Holds<FlightPerformanceSubObjective>(SubObjectiveList()); }
};

// Other flights are filtered out before Select, which dereferences the result of the cast. Service
// and contract status are ruled out because FleetEvent::Of does not set them for a flight.
class FlightLiveryObjectiveData final : public LiveryObjectiveData {
    REFLECTED(FlightLiveryObjectiveData, LiveryObjectiveData);

    Observable<FleetEvent> Events() const override {
        return GameEvents::FlightTookOff()
            .Where([](const Ptr<IFlight>& flight) { return flight.Is<CommercialFlight>(); })
            .Select([](const Ptr<IFlight>& flight) { return FleetEvent::Of(*flight.As<CommercialFlight>()); });
    }
    bool IsSubGroupInvalid() const override {
        return Holds<ServiceSubObjective>(SubObjectiveList()) ||
               Holds<ContractPerformanceSubObjective>(SubObjectiveList());
    }
};

// Its event stream is empty, so fleet events never advance it and sub-objectives would have
// nothing to judge. LiveryObjective::IsPremium goes by the empty list, which is another reason to
// keep it empty.
class PremiumLiveryObjectiveData final : public LiveryObjectiveData {
    REFLECTED(PremiumLiveryObjectiveData, LiveryObjectiveData);

    bool DisplayObjective() const override { return false; }
    Observable<FleetEvent> Events() const override { return Observable<FleetEvent>::Empty(); }
    std::string GetDescription(const Livery& livery) const override {
        return livery.FillIn(LiveryObjectiveData::GetDescription(livery));
    }
    bool IsSubGroupInvalid() const override { return !SubObjectiveList().empty(); }
};

// Each class pairs the REFLECTED line in its body with a line here that lists its own fields;
// those of LiveryObjectiveData are listed once, with the base. A new kind needs both.
REFLECT(SubObjective);
REFLECT(AircraftSubObjective, _aircraftReference);
REFLECT(AirlineSubObjective, _airlineReference);
REFLECT(ContractPerformanceSubObjective, _contractStatus);
REFLECT(FlightPerformanceSubObjective, _flightCompletionStatus);
REFLECT(LiverySubObjective, _liveryReference);
REFLECT(ServiceSubObjective, _serviceType);
REFLECT(LiveryObjectiveData, _objective, _skippable, _skipPrice, _repeatable, _maxCompletionTime, _subObjectiveList,
        _description);
REFLECT(ContractLiveryObjectiveData);
REFLECT(FlightLiveryObjectiveData);
REFLECT(PremiumLiveryObjectiveData);

// Designated initializers have to follow the order in which FleetEvent declares its members. Those
// not named, here FlightCompletionStatus, keep their defaults.
FleetEvent FleetEvent::Of(const PlayerContractRow& contract) {
    return {.AircraftModel = contract.GetAircraftModel(),
            .Airline = contract.GetAirline(),
            .Livery = contract.GetLivery(),
            .CompletionStatus = contract.GetCompletionStatus(),
            .ServiceType = contract.GetServiceType()};
}

FleetEvent FleetEvent::Of(const CommercialFlight& flight) {
    return {.AircraftModel = flight.GetAircraftModel(),
            .Airline = flight.GetAirline(),
            .Livery = flight.GetLivery(),
            .FlightCompletionStatus = flight.GetFlightCompletionStatus()};
}

// With an empty list the answer is true, so an objective without sub-objectives counts every event
// of its source.
bool LiveryObjectiveData::IsValid(const FleetEvent& event) const {
    return std::ranges::all_of(_subObjectiveList, [&](const Ref<SubObjective>& each) { return each->IsValid(event); });
}

// The target is filled in first, then each sub-objective works on the text left by the one before.
// The livery is not used here, but the premium override needs it.
std::string LiveryObjectiveData::GetDescription(const Livery&) const {
    std::string text = ReplaceAll(Translations::Translate(_description), "#VARIABLE", ToText(_objective));
    for (const Ref<SubObjective>& each : _subObjectiveList) text = each->GetDescription(text);
    return text;
}

// A target of 0 would make an objective complete from the start, and
// LiveryObjective::ProgressValue divides by it. The price is required because skipping charges it.
void LiveryObjectiveData::CheckContent(ContentCheck& check) const {
    check.Require(_objective > 0, "the target must be positive");
    check.Require(!_skippable || _skipPrice, "a skippable objective needs a price");
    check.Require(!IsSubGroupInvalid(), "a sub-objective does not suit this kind of objective");
}

}  // namespace paxhaven
