// The debug panel's airline levers and its live counters of aircraft, passengers and constructions.

#include <fmt/format.h>
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airlines/airline.h"
#include "engine/core/strings.h"
#include "engine/locale/parse.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/input_field.h"
#include "simulation/aircraft/aircraft_status.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/passengers/engine_passenger.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/reactive_components.h"

namespace paxhaven {

/// Changes one airline's relationship, found by its short id, or every airline's when no id matches.
class AddAirlineRelationshipButton final : public BaseButton {
    REFLECTED(AddAirlineRelationshipButton, BaseButton);

    void OnClick() override {
        const std::optional<int> amount = ParseInt(_inputFieldRelationshipChange->GetText());
        if (!amount) return;
        const std::string id = ToUpperAscii(_inputFieldAirlineId->GetText());
        const auto& airlines = PlayerAirlineManager::Instance()->AllAirlines();
        for (const Ptr<PlayerAirline>& airline : airlines) {
            if (airline->GetAirline()->ShortId() == id)
                return PlayerAirlineManager::AddRelationship(airline, *amount, "Debug");
        }
        const std::vector<Ptr<PlayerAirline>> all(airlines.begin(), airlines.end());
        for (const Ptr<PlayerAirline>& airline : all) PlayerAirlineManager::AddRelationship(airline, *amount, "Debug");
    }

    Ref<InputField> _inputFieldAirlineId;
    Ref<InputField> _inputFieldRelationshipChange;
};
REFLECT(AddAirlineRelationshipButton, _inputFieldAirlineId, _inputFieldRelationshipChange);

/// Adds to the passengers' overall satisfaction, within 0 to 100.
class AddNotorietyButton final : public BaseButton {
    REFLECTED(AddNotorietyButton, BaseButton);

    void OnClick() override {
        if (const std::optional<int> amount = ParseInt(_inputField->GetText()))
            PlayerAirlineManager::Instance()->ModifySatisfactionDebug(static_cast<float>(*amount));
    }

    Ref<InputField> _inputField;
};
REFLECT(AddNotorietyButton, _inputField);

/// The status of every aircraft, written again whenever their number changes.
class AircraftAllStatusDisplay final : public TextDisplayWithReactiveCollection<Ptr<IEngineAircraft>> {
    REFLECTED(AircraftAllStatusDisplay, ReactiveComponent);

    const ReactiveCollection<Ptr<IEngineAircraft>>& CollectionToObserve() override {
        return SimulationEngine::EngineAircraftList();
    }
    void UpdateComponent(const ReactiveCollection<Ptr<IEngineAircraft>>& aircraft) override {
        std::vector<std::string> statuses;
        for (const Ptr<IEngineAircraft>& one : aircraft)
            statuses.push_back(AircraftStatusExtensions::StatusToString(one->Status().Value()));
        GetText()->SetText(Join(statuses, ", "));
    }
};
REFLECT(AircraftAllStatusDisplay);

class PassengerCountDisplay final : public TextDisplayWithReactiveCollection<Ptr<EnginePassenger>> {
    REFLECTED(PassengerCountDisplay, ReactiveComponent);

    const ReactiveCollection<Ptr<EnginePassenger>>& CollectionToObserve() override {
        return SimulationEngine::EnginePassengers();
    }
    void UpdateComponent(const ReactiveCollection<Ptr<EnginePassenger>>& passengers) override {
        const int total = passengers.Count();
        int departing = 0;
        for (const Ptr<EnginePassenger>& passenger : passengers) departing += passenger->OnDeparture ? 1 : 0;
        GetText()->SetText(
            fmt::format("Passengers: {} (Departure), {} (Arrival), total {}", departing, total - departing, total));
    }
};
REFLECT(PassengerCountDisplay);

/// Constructions against the workers, inside or outside; written again when workers come too.
template <bool Inside>
class DebugWorkerCount : public TextDisplayWithReactiveCollection<Ref<Buildable>> {
protected:
    void OnStart() override {
        UpdateText();
        BuilderEngine::WorkerAddedEvent().Subscribe([this] { UpdateText(); }).AddTo(this);
    }
    const ReactiveCollection<Ref<Buildable>>& CollectionToObserve() override {
        return Inside ? BuilderEngine::InteriorBuildablesInConstruction()
                      : BuilderEngine::ExteriorBuildablesInConstruction();
    }
    void UpdateComponent(const ReactiveCollection<Ref<Buildable>>&) override { UpdateText(); }

    void UpdateText() const {
        if (Inside) {
            int needed = 0;
            for (const Ref<Buildable>& buildable : BuilderEngine::InteriorBuildablesInConstruction())
                if (buildable) needed += buildable->WorkersNeeded();
            GetText()->SetText(fmt::format("Deliveries {} / {}", needed, BuilderEngine::TotalInsideWorkers()));
        } else {
            GetText()->SetText(fmt::format("Constructions {} / {}",
                                           BuilderEngine::ExteriorBuildablesInConstruction().Count(),
                                           BuilderEngine::TotalOutsideWorkers()));
        }
    }
};

class DebugWorkerCountInside final : public DebugWorkerCount<true> {
    REFLECTED(DebugWorkerCountInside, ReactiveComponent);
};
REFLECT(DebugWorkerCountInside);

class DebugWorkerCountOutside final : public DebugWorkerCount<false> {
    REFLECTED(DebugWorkerCountOutside, ReactiveComponent);
};
REFLECT(DebugWorkerCountOutside);

}  // namespace paxhaven
