// The debug panel's airline levers and its live counters of aircraft, passengers and constructions.

#include <fmt/format.h>
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airlines/airline.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"
#include "engine/reactive/observable.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "liveops/events/airline_event.h"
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

    // Does nothing unless the amount reads as a whole number. One matching airline ends the
    // search; only when the loop runs out does the change go to all of them.
    void OnClick() override {
        const std::optional<int> amount = ParseInt(_inputFieldRelationshipChange->GetText());
        if (!amount) return;
        // The typed id is raised to upper case and then compared exactly, so "abc" finds the
        // airline whose short id is "ABC".
        const std::string id = ToUpperAscii(_inputFieldAirlineId->GetText());
        const auto& airlines = PlayerAirlineManager::Instance()->AllAirlines();
        for (const Ptr<PlayerAirline>& airline : airlines) {
            if (airline->GetAirline()->ShortId() == id)
                return PlayerAirlineManager::AddRelationship(airline, *amount, "Debug");
        }
        // Runs over a copy, so that the loop stays valid even if changing a relationship alters
        // the manager's own collection.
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

    // Takes whole numbers only; a text that doesn't parse leaves the satisfaction as it is.
    void OnClick() override {
        if (const std::optional<int> amount = ParseInt(_inputField->GetText()))
            PlayerAirlineManager::Instance()->ModifySatisfactionDebug(static_cast<float>(*amount));
    }

    Ref<InputField> _inputField;
};
REFLECT(AddNotorietyButton, _inputField);

/// One running airline event: its id and, if it has one, when it ends.
class AirlineEventItemDebug final : public Behaviour {
    REFLECTED(AirlineEventItemDebug, Behaviour);

public:
    // Writes both texts each time, since rows are used again for other events. An event without an
    // end gets an empty date, or the row would go on showing the date of the event before it.
    void Bind(const AirlineEvent& event) const {
        _eventIdText->SetText(event.Id());
        const std::optional<DateTime> end = event.EndDateTime();
        _eventEndDateText->SetText(end ? Format("{0}", *end) : std::string());
    }

private:
    Ref<Text> _eventIdText, _eventEndDateText;
};
REFLECT(AirlineEventItemDebug, _eventIdText, _eventEndDateText);

/// The airline events that run now, one row each, rebuilt once at the end of a frame in which they changed.
class AirlineEventDebug final : public Behaviour {
    REFLECTED(AirlineEventDebug, Behaviour);

public:
    // Brings the rows in line with the events by position: row i shows event i. Existing rows are
    // bound again, missing ones are made from the template, and those left over are removed. With
    // one row and three events, the first is bound again and two are added.
    void SetEventList() {
        const ReactiveCollection<Ptr<AirlineEvent>>& events = AirlineEventManager::Instance()->ActiveAirlineEvents();
        for (int i = 0; i < events.Count(); ++i) {
            if (i < std::ssize(_airlineEventItemDebugList)) {
                _airlineEventItemDebugList[i]->Bind(*events[i]);
                continue;
            }
            const Ref<AirlineEventItemDebug> row = Instantiate(_airlineEventItemDebugTemplate, _transformParent);
            // The copy is switched on here, so the template itself can stay inactive in the scene
            // and not show as a row.
            row->GetSceneObject().SetActive(true);
            row->Bind(*events[i]);
            _airlineEventItemDebugList.push_back(row);
        }
        // By now there are at least as many rows as events, so only the end of the list has to go.
        // With three rows and two events, the third is destroyed.
        while (std::ssize(_airlineEventItemDebugList) > events.Count()) {
            // Destroys the row's whole scene object and not just this component, and does so
            // before the list lets go of its reference.
            Destroy(&_airlineEventItemDebugList.back()->GetSceneObject());
            _airlineEventItemDebugList.pop_back();
        }
    }

private:
    // Waits until the game is ready before it asks for the event manager, and gives up quietly if
    // there is none even then. Both subscriptions are tied to this behaviour, because their
    // callbacks hold a bare pointer to it.
    void OnStart() override {
        GameInitializationStatus::ObserveGameReady()
            .Subscribe([this] {
                if (!AirlineEventManager::Instance()) return;
                const ReactiveCollection<Ptr<AirlineEvent>>& events =
                    AirlineEventManager::Instance()->ActiveAirlineEvents();
                // The single value at the start fills the list once without waiting for a change.
                // After that each added or removed event counts as a signal, and several in one
                // frame lead to one rebuild.
                Observable<Unit>::Return()
                    .Concat(events.ObserveAdd().AsUnit())
                    .Merge(events.ObserveRemove().AsUnit())
                    .ThrottleToEndOfFrame()
                    .Subscribe([this] { SetEventList(); })
                    .AddTo(this);
            })
            .AddTo(this);
    }

    Ref<AirlineEventItemDebug> _airlineEventItemDebugTemplate;
    Ref<Transform> _transformParent;
    std::vector<Ref<AirlineEventItemDebug>> _airlineEventItemDebugList;
};
REFLECT(AirlineEventDebug, _airlineEventItemDebugTemplate, _transformParent);

/// The status of every aircraft, written again whenever their number changes.
class AircraftAllStatusDisplay final : public TextDisplayWithReactiveCollection<Ptr<IEngineAircraft>> {
    // The parent named here is ReactiveComponent and not the class template that stands between
    // the two. The other displays below do the same.
    REFLECTED(AircraftAllStatusDisplay, ReactiveComponent);

    const ReactiveCollection<Ptr<IEngineAircraft>>& CollectionToObserve() override {
        return SimulationEngine::EngineAircraftList();
    }
    // Reads the statuses afresh in the order of the collection and joins them into one line, so
    // nothing is kept between two calls.
    void UpdateComponent(const ReactiveCollection<Ptr<IEngineAircraft>>& aircraft) override {
        std::vector<std::string> statuses;
        for (const Ptr<IEngineAircraft>& one : aircraft)
            statuses.push_back(AircraftStatusExtensions::StatusToString(one->Status().Value()));
        GetText()->SetText(Join(statuses, ", "));
    }
};
REFLECT(AircraftAllStatusDisplay);

// Shows how many passengers are departing and arriving, counted again from the whole collection at
// each update.
class PassengerCountDisplay final : public TextDisplayWithReactiveCollection<Ptr<EnginePassenger>> {
    REFLECTED(PassengerCountDisplay, ReactiveComponent);

    const ReactiveCollection<Ptr<EnginePassenger>>& CollectionToObserve() override {
        return SimulationEngine::EnginePassengers();
    }
    void UpdateComponent(const ReactiveCollection<Ptr<EnginePassenger>>& passengers) override {
        const int total = passengers.Count();
        int departing = 0;
        // Only departures are counted; whoever isn't departing is taken as arriving, so the two
        // numbers add up to the total. Two departing out of five give "2 (Departure), 3 (Arrival),
        // total 5".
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
    // The number of workers isn't part of the observed collection, so their arrival needs a
    // subscription of its own. The first call fills the text before any event comes.
    void OnStart() override {
        UpdateText();
        BuilderEngine::WorkerAddedEvent().Subscribe([this] { UpdateText(); }).AddTo(this);
    }
    const ReactiveCollection<Ref<Buildable>>& CollectionToObserve() override {
        return Inside ? BuilderEngine::InteriorBuildablesInConstruction()
                      : BuilderEngine::ExteriorBuildablesInConstruction();
    }
    // The collection passed in is ignored: UpdateText fetches it again, because the worker event
    // calls it too and has no collection to hand over.
    void UpdateComponent(const ReactiveCollection<Ref<Buildable>>&) override { UpdateText(); }

    void UpdateText() const {
        // The two sides count different things. Inside, the first number is the sum of workers
        // that the buildables need; outside, it is the number of constructions.
        if (Inside) {
            // References that no longer point to a buildable are skipped. Two buildables that need
            // 2 and 1 workers, with 4 workers inside, give "Deliveries 3 / 4".
            int needed = 0;
            for (const Ref<Buildable>& buildable : BuilderEngine::InteriorBuildablesInConstruction())
                if (buildable) needed += buildable->WorkersNeeded();
            GetText()->SetText(fmt::format("Deliveries {} / {}", needed, BuilderEngine::TotalInsideWorkers()));
        } else {
            // The first number may be the larger one: five constructions and four workers give
            // "Constructions 5 / 4".
            GetText()->SetText(fmt::format("Constructions {} / {}",
                                           BuilderEngine::ExteriorBuildablesInConstruction().Count(),
                                           BuilderEngine::TotalOutsideWorkers()));
        }
    }
};

// Fixes the template to the inside and gives it a name of its own to be reflected under; all
// behaviour comes from the template.
class DebugWorkerCountInside final : public DebugWorkerCount<true> {
    REFLECTED(DebugWorkerCountInside, ReactiveComponent);
};
REFLECT(DebugWorkerCountInside);

// The same for the outside, where the template observes the exterior constructions.
class DebugWorkerCountOutside final : public DebugWorkerCount<false> {
    REFLECTED(DebugWorkerCountOutside, ReactiveComponent);
};
REFLECT(DebugWorkerCountOutside);

}  // namespace paxhaven
