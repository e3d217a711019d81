// The queue simulator's design scene: a designer edits the terminal's desks, the schedule and the flow of passengers,
// runs the simulator and reads how long the queues grew and who missed a flight, to find how many desks a flow needs.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include "app/config/aircraft/aircraft_model.h"
#include "app/content/game_data.h"
#include "engine/core/log.h"
#include "engine/locale/culture.h"
#include "engine/locale/parse.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "simulation/queues/result_formats.h"
#include "simulation/queues/simulation_main.h"

namespace paxhaven::tarmacia::gdview {

namespace {

/// The airliners of the content, in its order: the simulator knows no light aircraft.
std::vector<Ref<AircraftModel>> AircraftModels() {
    // A flight's dropdown holds a position in this list and looks it up through a fresh call, so
    // the order has to stay the same between calls.
    std::vector<Ref<AircraftModel>> airliners;
    // A model without an aircraft type must stay out: SetAircraftModel reads the type's durations
    // without a check.
    for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels)
        if (model->AircraftType()) airliners.push_back(model);
    return airliners;
}

/// What the scene edits, kept for as long as the game runs so that a second visit finds the last values.
struct DesignInputs {
    SimulationParameters Simulation{0, 86'400, 5, 3600};
    Airport::Parameters Airport;
    std::vector<Flight> Flights;

    static DesignInputs& Get() {
        // Built on the first call, which reads the aircraft of the content, so the game data has
        // to be loaded by then. The input handlers below read from this one object and save into
        // it.
        static DesignInputs inputs = Authored();
        return inputs;
    }

    /// A small terminal and a morning of three flights.
    static DesignInputs Authored() {
        DesignInputs inputs;
        // The loops below fill the waiting areas that exist after this call and add none
        // themselves, so it has to come first.
        inputs.Airport.Init();
        auto& schedule = inputs.Airport.FlightScheduleParameters;
        // The schedule's input handler dereferences both of these without a check, so they must
        // hold a value from the start.
        schedule.PassengerFlowOnDepartureParameters.emplace();
        schedule.PassengerFlowOnArrivalParameters.emplace();
        // Makes one queuing system of identical desks: desks(0, 2, 90) is system 0 with two desks
        // that each take 90 seconds.
        const auto desks = [](int id, int count, double seconds) {
            return QueuingSystem::Parameters{id, std::vector<ProcessDesk::Parameters>(count, {seconds})};
        };
        for (WaitingArea::Parameters& area : inputs.Airport.CheckInParameters.WaitingAreaParameters)
            area.QueuingSystemParameters = {desks(0, 2, 90)};
        // The security part of the terminal also holds the police control, whose desks get the 40
        // seconds here.
        for (WaitingArea::Parameters& area : inputs.Airport.SecurityParameters.WaitingAreaParameters)
            area.QueuingSystemParameters = {desks(0, 2, area.Type == WaitingAreaType::Security ? 30 : 40)};
        // Two systems of one desk each. Their ids, 0 and 1, are the gates that the flights below
        // board at, so the two must be kept in step.
        for (WaitingArea::Parameters& area : inputs.Airport.GateAreaParameters.WaitingAreaParameters)
            area.QueuingSystemParameters = {desks(0, 1, 8), desks(1, 1, 8)};
        // The largest aircraft of the content, three times in the morning.
        const std::vector<Ref<AircraftModel>> models = AircraftModels();
        // Gives the end of the list when the content has no airliner, hence the check below. Of
        // several equally large models it takes the first.
        const auto largest =
            std::ranges::max_element(models, {}, [](const Ref<AircraftModel>& model) { return model->Pax(); });
        for (int i = 0; i < 3; ++i) {
            Flight& flight = inputs.Flights.emplace_back();
            // Without a model the flight keeps the defaults of its record, among them an aircraft
            // of 0 passengers.
            if (largest != models.end()) flight.SetAircraftModel(**largest);
            flight.FlightNumber = i;
            // The three flights use gates 0, 1 and 0.
            flight.BoardingGateId = i % 2;
            // Landings at 21600, 24300 and 27000 seconds, which are 06:00, 06:45 and 07:30.
            flight.LandingTime = 6 * 3600 + i * 2700;
        }
        return inputs;
    }
};

// Digits without grouping, so that a number shown in an input field can be read back by
// ReadInteger.
std::string Decimal(std::int64_t value) {
    return fmt::format("{}", value);
}

/// Throws, as the scene's inputs do, on a text that is not a number.
std::int64_t ReadInteger(const Ref<InputField>& field) {
    const std::optional<std::int64_t> value = ParseInt64(field->GetText());
    // SimulatorGDScene::Run catches this and shows the message to the designer, so the text quotes
    // what was typed. Whatever was saved before the faulty field keeps its new value.
    if (!value) throw std::invalid_argument(fmt::format("'{}' is not a whole number", field->GetText()));
    return *value;
}

double ReadNumber(const Ref<InputField>& field) {
    const std::optional<double> value = ParseDouble(field->GetText(), Culture::Current());
    if (!value) throw std::invalid_argument(fmt::format("'{}' is not a number", field->GetText()));
    return *value;
}

template <class Element>
std::vector<Ref<Element>> ChildrenOf(const Ref<Transform>& container) {
    // The result is a list of its own, so callers may destroy the elements while they go through
    // it. It keeps the order of the children, which thereby becomes the order of the saved desks,
    // systems and flights. Children without the component are left out.
    std::vector<Ref<Element>> elements;
    for (SceneObject* child : container->GetSceneObject().Children())
        if (const Ref<Element> element = child->GetComponent<Element>()) elements.push_back(element);
    return elements;
}

/// The smallest number from 0 up that none of them uses.
int FirstFreeNumber(std::vector<std::int64_t> used) {
    // One upward pass is enough once the numbers are sorted: {3, 0, 1} becomes {0, 1, 3}, free
    // climbs to 2 and stays there because 3 does not match. Duplicates and negative numbers match
    // nothing and do no harm, {1, 2} gives 0, and so does an empty list.
    std::ranges::stable_sort(used);
    int free = 0;
    for (const std::int64_t number : used)
        if (number == free) ++free;
    return free;
}

}  // namespace

// Inputs.

class ProcessDeskInputHandler final : public Behaviour {
    REFLECTED(ProcessDeskInputHandler, Behaviour);

public:
    // Works on a copy. What the designer types stays in the text field until SaveValues reads it.
    void Init(ProcessDesk::Parameters parameters) {
        _parameters = parameters;
        _processDurationInput->SetText(fmt::format("{}", _parameters.ProcessTime));
    }
    // A text that is not a number throws before the assignment, so the former process time stays.
    void SaveValues() { _parameters.ProcessTime = ReadNumber(_processDurationInput); }
    const ProcessDesk::Parameters& GetParameters() const { return _parameters; }
    void DeleteDesk() {
        // Told first: the system hears it through a subscription that ends with this object.
        _onDeskDeleted.OnNext({});
        // Has to be the last statement, as the object must not be touched once it is destroyed.
        DestroyImmediate(&GetSceneObject());
    }
    Observable<Unit> OnDeskDeleted() const { return _onDeskDeleted; }

private:
    Ref<InputField> _processDurationInput;
    ProcessDesk::Parameters _parameters;
    Subject<Unit> _onDeskDeleted;
};
// The input field is not assigned in the class: it gets its value through this list, so a new
// reference to a scene element needs an entry here as well.
REFLECT(ProcessDeskInputHandler, _processDurationInput, METHOD(DeleteDesk));

// Edits one queuing system, with a child row for each desk. The rows hold the current state. The
// parameters kept here catch up with them in SaveValues, which the waiting area calls before it
// takes a copy.
class QueuingSystemParametersInputHandler final : public Behaviour {
    REFLECTED(QueuingSystemParametersInputHandler, Behaviour);

public:
    void Init(QueuingSystem::Parameters parameters) {
        _parameters = std::move(parameters);
        _idText->SetText(fmt::format("Queuing System {}", _parameters.Id));
        // This label lasts only for a system without desks, since CreateDesk writes the label anew
        // for each desk.
        _addDeskText->SetText(fmt::format("Add Desk ({})", _parameters.ProcessDeskParameters.size()));
        // Allows a second Init on the same object: without it the rows of the former system would
        // stay and be saved along with the new ones.
        for (const Ref<ProcessDeskInputHandler>& desk : GetProcessDesks()) DestroyImmediate(&desk->GetSceneObject());
        // The rows above were destroyed directly and not through DeleteDesk, so no subscription
        // has lowered the count. It restarts at 0 and CreateDesk raises it again, to 2 for a
        // system of two desks.
        _processDeskNumber = 0;
        for (const ProcessDesk::Parameters& desk : _parameters.ProcessDeskParameters) CreateDesk(desk);
    }
    // The new desk is just a row until SaveValues runs; the parameters do not list it yet.
    void AddNewDesk() { CreateDesk({60}); }
    // Nobody has to be told, unlike with a desk: the waiting area keeps no count of its systems
    // and finds them by going through its children.
    void DeleteSystem() { DestroyImmediate(&GetSceneObject()); }
    std::vector<Ref<ProcessDeskInputHandler>> GetProcessDesks() const {
        return ChildrenOf<ProcessDeskInputHandler>(_processDeskContainer);
    }
    void SaveValues() {
        // The list is rebuilt from the rows, which is how a deleted desk drops out. If a desk
        // throws on its text, the list holds just the desks before it, but the rows are untouched
        // and the next save builds it again.
        _parameters.ProcessDeskParameters.clear();
        for (const Ref<ProcessDeskInputHandler>& desk : GetProcessDesks()) {
            // Before GetParameters, which would otherwise return the value from before the edit.
            desk->SaveValues();
            _parameters.ProcessDeskParameters.push_back(desk->GetParameters());
        }
    }
    const QueuingSystem::Parameters& GetParameters() const { return _parameters; }

private:
    void CreateDesk(ProcessDesk::Parameters parameters) {
        const Ref<ProcessDeskInputHandler> desk = Instantiate(_processDeskPrefab, _processDeskContainer);
        // Makes the copy visible even where the template is kept hidden in the scene.
        desk->GetSceneObject().SetActive(true);
        desk->Init(parameters);
        // The subscription is tied to the desk, so it goes away with that row while the system
        // lives on. It runs while the row still exists, so counting the rows at that moment would
        // give one too many: of three desks, the kept number falls to 2 while GetProcessDesks
        // would still find 3.
        desk->OnDeskDeleted().Subscribe([this] { ShowDeskCount(--_processDeskNumber); }).AddTo(desk.Get());
        ShowDeskCount(++_processDeskNumber);
    }
    void ShowDeskCount(int count) const { _addDeskText->SetText(fmt::format("Add Desks ({})", count)); }

    Ref<Text> _idText;
    Ref<Text> _addDeskText;
    Ref<ProcessDeskInputHandler> _processDeskPrefab;
    Ref<Transform> _processDeskContainer;
    QueuingSystem::Parameters _parameters;
    int _processDeskNumber = 0;
};
REFLECT(QueuingSystemParametersInputHandler, _idText, _addDeskText, _processDeskPrefab, _processDeskContainer,
        METHOD(AddNewDesk), METHOD(DeleteSystem));

// Edits one waiting area in place: it holds no copy but a pointer to the parameters, and fills
// them from its child rows on saving. Each row is a queuing system that edits its own copy until
// then.
class WaitingAreaParametersInputHandler final : public Behaviour {
    REFLECTED(WaitingAreaParametersInputHandler, Behaviour);

public:
    void InitValues(WaitingArea::Parameters* parameters) {
        // The pointer is kept until the next call, so the parameters must outlive this object or
        // be handed over again. They must not move either, as the elements of a vector do when it
        // grows.
        _parameters = parameters;
        // Clears the rows of an earlier call, so that the systems are not shown and saved twice.
        for (const Ref<QueuingSystemParametersInputHandler>& system : CurrentSystems())
            DestroyImmediate(&system->GetSceneObject());
        for (const QueuingSystem::Parameters& system : _parameters->QueuingSystemParameters) CreateSystem(system);
    }
    // The new system starts without a desk; the designer adds them in its row.
    void AddQueuingSystem() { CreateSystem({GetNewSystemId(), {}}); }
    int GetNewSystemId() const {
        // Asks the rows and not the saved parameters, so systems added since the last save count
        // too. With ids 0 and 2 on screen the next one is 1. In the gate area the id is the gate
        // that a flight's BoardingGateId names, so filling the gap brings a deleted gate back
        // under its old number.
        std::vector<std::int64_t> ids;
        for (const Ref<QueuingSystemParametersInputHandler>& system : CurrentSystems())
            ids.push_back(system->GetParameters().Id);
        return FirstFreeNumber(ids);
    }
    std::vector<Ref<QueuingSystemParametersInputHandler>> CurrentSystems() const {
        return ChildrenOf<QueuingSystemParametersInputHandler>(_systemContainers);
    }
    void SaveValues() {
        // Needs an earlier InitValues, as the pointer is null before it. Systems deleted on screen
        // drop out because the list is rebuilt from the rows.
        _parameters->QueuingSystemParameters.clear();
        for (const Ref<QueuingSystemParametersInputHandler>& system : CurrentSystems()) {
            // The system has to gather its desks first, or the copy below would hold the values
            // from before the edit.
            system->SaveValues();
            _parameters->QueuingSystemParameters.push_back(system->GetParameters());
        }
    }

private:
    void CreateSystem(const QueuingSystem::Parameters& parameters) {
        const Ref<QueuingSystemParametersInputHandler> system = Instantiate(_queuingSystemPrefab, _systemContainers);
        system->GetSceneObject().SetActive(true);
        system->Init(parameters);
    }

    Ref<QueuingSystemParametersInputHandler> _queuingSystemPrefab;
    Ref<Transform> _systemContainers;
    WaitingArea::Parameters* _parameters = nullptr;
};
REFLECT(WaitingAreaParametersInputHandler, _queuingSystemPrefab, _systemContainers, METHOD(AddQueuingSystem));

// Hands each of the four waiting area editors its part of the shared inputs, and has them all
// write back on saving.
class AirportParametersInputHandler final : public Behaviour {
    REFLECTED(AirportParametersInputHandler, Behaviour);

public:
    void InitValues() {
        Airport::Parameters& airport = DesignInputs::Get().Airport;
        // Finds the first waiting area of a type. The area comes in by reference, so the pointer
        // leads into the shared inputs and saving changes them. Taken by value, it would point
        // into a copy that is gone after the call.
        const auto first = [](AirportArea::Parameters& area, WaitingAreaType type) {
            for (WaitingArea::Parameters& waiting : area.WaitingAreaParameters)
                if (waiting.Type == type) return &waiting;
            throw std::invalid_argument("The terminal lacks a waiting area");
        };
        _checkIn->InitValues(first(airport.CheckInParameters, WaitingAreaType::CheckIn));
        _security->InitValues(first(airport.SecurityParameters, WaitingAreaType::Security));
        _boardingGates->InitValues(first(airport.GateAreaParameters, WaitingAreaType::BoardingGate));
        // The police control is looked up among the security areas, where its parameters are kept.
        _policeControl->InitValues(first(airport.SecurityParameters, WaitingAreaType::PoliceControl));
    }
    // Changes nothing in this object, hence const: the editors write through the pointers that
    // InitValues gave them. InitValues must therefore have run, which OnStart sees to.
    void SaveValues() const {
        for (const Ref<WaitingAreaParametersInputHandler>& area : {_checkIn, _security, _boardingGates, _policeControl})
            area->SaveValues();
    }

private:
    void OnStart() override { InitValues(); }

    Ref<WaitingAreaParametersInputHandler> _checkIn, _security, _boardingGates, _policeControl;
};
REFLECT(AirportParametersInputHandler, _checkIn, _security, _boardingGates, _policeControl);

// Shows the four numbers of a run as text and reads them back. It keeps no copy, so the fields on
// screen differ from the shared inputs until the next save.
class SimulationParametersInputHandler final : public Behaviour {
    REFLECTED(SimulationParametersInputHandler, Behaviour);

public:
    void InitValues() const {
        const SimulationParameters& parameters = DesignInputs::Get().Simulation;
        // Without notification, since filling the fields is not an edit by the designer.
        _startTimeInput->SetTextWithoutNotify(Decimal(parameters.StartTime));
        _durationInput->SetTextWithoutNotify(Decimal(parameters.DurationSec));
        _deltaInput->SetTextWithoutNotify(Decimal(parameters.DeltaTimeSec));
        _savePeriodInput->SetTextWithoutNotify(Decimal(parameters.SaveResultsStepSec));
    }
    void SaveValues() const {
        SimulationParameters& parameters = DesignInputs::Get().Simulation;
        // The fields go straight into the shared inputs one by one: if the third text is not a
        // number, the first two are already stored.
        parameters.StartTime = ReadInteger(_startTimeInput);
        parameters.DurationSec = ReadInteger(_durationInput);
        // The field is read as 64 bits and kept as an int, so a number beyond that range wraps:
        // 4294967301 would become 5.
        parameters.DeltaTimeSec = static_cast<int>(ReadInteger(_deltaInput));
        parameters.SaveResultsStepSec = ReadInteger(_savePeriodInput);
    }

private:
    void OnStart() override { InitValues(); }

    Ref<InputField> _startTimeInput, _durationInput, _deltaInput, _savePeriodInput;
};
REFLECT(SimulationParametersInputHandler, _startTimeInput, _durationInput, _deltaInput, _savePeriodInput);

// Edits one flight on a copy of its own. The schedule collects the copies on saving, so an edit or
// a new flight reaches the shared inputs only then.
class FlightInputHandler final : public Behaviour {
    REFLECTED(FlightInputHandler, Behaviour);

public:
    void Init(const Flight& flight) {
        _flight = flight;
        const std::vector<Ref<AircraftModel>> models = AircraftModels();
        _aircraftModelDropDown->ClearOptions();
        std::vector<std::string> names;
        // The options follow the order of the models, so the position chosen in the dropdown is
        // also the position in AircraftModels.
        for (const Ref<AircraftModel>& model : models) names.push_back(model->Name());
        _aircraftModelDropDown->AddOptions(names);
        // Shows the flight's own aircraft, which saving then keeps.
        const auto own = std::ranges::find(names, _flight.Aircraft.Name);
        // Set before the subscription below and without notification, so that showing a flight
        // does not count as choosing an aircraft. An aircraft that is not in the list leaves the
        // dropdown as it was.
        if (own != names.end()) _aircraftModelDropDown->SetValueWithoutNotify(static_cast<int>(own - names.begin()));
        // Each call adds a subscription that lasts as long as this object, so Init is meant to run
        // once for each row, as CreateFlight does.
        _aircraftModelDropDown->OnValueChanged()
            .Subscribe([this](int) { OnAicraftDropDownValueChanged(); })
            .AddTo(this);
        InitValues();
    }
    void InitValues() const {
        _flightNumberText->SetText(fmt::format("Flight {}", _flight.FlightNumber));
        _paxText->SetText(fmt::format("{} pax", _flight.Pax()));
        _gateIdField->SetTextWithoutNotify(Decimal(_flight.BoardingGateId));
        _landingField->SetTextWithoutNotify(Decimal(_flight.LandingTime));
        _boardingField->SetTextWithoutNotify(Decimal(_flight.BoardingDurationSec));
        _parkingField->SetTextWithoutNotify(Decimal(_flight.ParkingDurationSec));
    }
    // Previews the passenger count alone. The flight and the typed durations stay as they are
    // until SaveValues, so choosing another aircraft does not replace the boarding and parking
    // times on screen.
    void OnAicraftDropDownValueChanged() const {
        if (const Ref<AircraftModel> model = GetSelectedAircraft())
            _paxText->SetText(fmt::format("{} pax", model->Pax()));
    }
    Ref<AircraftModel> GetSelectedAircraft() const {
        const std::vector<Ref<AircraftModel>> models = AircraftModels();
        const int index = _aircraftModelDropDown->Value();
        // The position may match no model, as when the content has no airliner. Callers then get a
        // null reference, which they check.
        return index >= 0 && index < static_cast<int>(models.size()) ? models[index] : Ref<AircraftModel>();
    }
    void SaveValues() {
        // Has to come first: it overwrites the boarding and parking durations with those of the
        // model, and the lines below put the typed ones back. If the model stays 14400 seconds and
        // the field says 7200, the flight is saved with 7200. In the reverse order the typed
        // durations would be lost.
        if (const Ref<AircraftModel> model = GetSelectedAircraft()) _flight.SetAircraftModel(*model);
        _flight.BoardingGateId = static_cast<int>(ReadInteger(_gateIdField));
        _flight.LandingTime = ReadInteger(_landingField);
        _flight.BoardingDurationSec = ReadInteger(_boardingField);
        _flight.ParkingDurationSec = ReadInteger(_parkingField);
    }
    void DeleteFlight() {
        // Logged before the object goes, because the name is read from its flight. It shows the
        // values of the last save, not later typing.
        Log::Info("Delete flight: " + _flight.Name());
        DestroyImmediate(&GetSceneObject());
    }
    const Flight& GetFlight() const { return _flight; }

private:
    Ref<Text> _flightNumberText;
    Ref<Dropdown> _aircraftModelDropDown;
    Ref<Text> _paxText;
    Ref<InputField> _gateIdField, _landingField, _boardingField, _parkingField;
    Flight _flight;
};
REFLECT(FlightInputHandler, _flightNumberText, _aircraftModelDropDown, _paxText, _gateIdField, _landingField,
        _boardingField, _parkingField, METHOD(DeleteFlight));

// Edits the passenger flow settings and the list of flights. The settings are read from and
// written to the shared inputs directly, while the flights live in child rows that are gathered on
// saving.
class FlightScheduleInputHandler final : public Behaviour {
    REFLECTED(FlightScheduleInputHandler, Behaviour);

public:
    void InitValues() const {
        const FlightSchedule::Parameters& schedule = DesignInputs::Get().Airport.FlightScheduleParameters;
        // Both flows must hold a value, which Authored sees to; neither is checked here or in
        // SaveValues.
        const auto& departure = *schedule.PassengerFlowOnDepartureParameters;
        const auto& arrival = *schedule.PassengerFlowOnArrivalParameters;
        // The value stays a float so that its shortest text is shown: 0.1f gives "0.1", where the
        // same value widened to double would give "0.10000000149011612".
        const auto show = [](const Ref<InputField>& field, float value) {
            field->SetTextWithoutNotify(fmt::format("{}", value));
        };
        show(_earlyPassengerPrcField, departure.EarlyPassengersPrc);
        show(_latePassengerPrcField, departure.LatePassengersPrc);
        show(_earlyPassengerPeriodPrcField, departure.EarlyPeriodPrc);
        show(_latePassengerPeriodPrcField, departure.LatePeriodPrc);
        show(_disembarkationMinDurationField, arrival.MinDisembarkationDuration);
        show(_disembarkationMaxDurationField, arrival.MaxDisembarkationDuration);
    }
    void InitFlights() {
        // Replaces the rows by the saved flights, so flights added or edited since the last save
        // are lost.
        for (const Ref<FlightInputHandler>& flight : CurrentFlights()) DestroyImmediate(&flight->GetSceneObject());
        for (const Flight& flight : DesignInputs::Get().Flights) CreateFlight(flight);
    }
    void AddNewFlight() {
        Log::Info("AddNewFlight");
        // Starts from the defaults of the record; gate, landing time and number are not taken from
        // the flights already there.
        Flight flight;
        std::vector<std::int64_t> numbers;
        for (const Ref<FlightInputHandler>& element : CurrentFlights())
            numbers.push_back(element->GetFlight().FlightNumber);
        // Takes the numbers from the rows, so unsaved flights count: after 0, 1 and 2 comes 3, and
        // once flight 1 is deleted the next is 1 again. The number is part of Flight::Id, so
        // flights with different numbers have different ids.
        flight.FlightNumber = FirstFreeNumber(numbers);
        // The first airliner of the list, or none when the list is empty, in which case the flight
        // has 0 passengers.
        if (const std::vector<Ref<AircraftModel>> models = AircraftModels(); !models.empty())
            flight.SetAircraftModel(*models.front());
        CreateFlight(flight);
    }
    std::vector<Ref<FlightInputHandler>> CurrentFlights() const {
        return ChildrenOf<FlightInputHandler>(_flightsContainer);
    }
    void SaveValues() const {
        FlightSchedule::Parameters& schedule = DesignInputs::Get().Airport.FlightScheduleParameters;
        auto& departure = *schedule.PassengerFlowOnDepartureParameters;
        auto& arrival = *schedule.PassengerFlowOnArrivalParameters;
        // From here on values are stored as they are read, so a text that is not a number stops
        // the save with the earlier fields already changed and the flights not yet touched.
        departure.EarlyPassengersPrc = static_cast<float>(ReadNumber(_earlyPassengerPrcField));
        departure.LatePassengersPrc = static_cast<float>(ReadNumber(_latePassengerPrcField));
        departure.EarlyPeriodPrc = static_cast<float>(ReadNumber(_earlyPassengerPeriodPrcField));
        departure.LatePeriodPrc = static_cast<float>(ReadNumber(_latePassengerPeriodPrcField));
        arrival.MinDisembarkationDuration = static_cast<float>(ReadNumber(_disembarkationMinDurationField));
        arrival.MaxDisembarkationDuration = static_cast<float>(ReadNumber(_disembarkationMaxDurationField));
        std::vector<Flight>& flights = DesignInputs::Get().Flights;
        // Rebuilt from the rows in their order on screen, so a deleted flight drops out without
        // any notice to this object.
        flights.clear();
        for (const Ref<FlightInputHandler>& element : CurrentFlights()) {
            // Before GetFlight, which returns the row's copy as it was last saved.
            element->SaveValues();
            flights.push_back(element->GetFlight());
        }
    }

private:
    void OnStart() override {
        InitValues();
        InitFlights();
    }
    void CreateFlight(const Flight& flight) const {
        const Ref<FlightInputHandler> element = Instantiate(_flightPrefab, _flightsContainer);
        element->GetSceneObject().SetActive(true);
        // The flight is copied into the row, so the row does not depend on the list that
        // SaveValues later clears.
        element->Init(flight);
    }

    Ref<InputField> _earlyPassengerPrcField, _latePassengerPrcField, _earlyPassengerPeriodPrcField,
        _latePassengerPeriodPrcField, _disembarkationMinDurationField, _disembarkationMaxDurationField;
    Ref<FlightInputHandler> _flightPrefab;
    Ref<Transform> _flightsContainer;
};
REFLECT(FlightScheduleInputHandler, _earlyPassengerPrcField, _latePassengerPrcField, _earlyPassengerPeriodPrcField,
        _latePassengerPeriodPrcField, _disembarkationMinDurationField, _disembarkationMaxDurationField, _flightPrefab,
        _flightsContainer, METHOD(AddNewFlight));

// Results.

class SimulationGeneralResultsDisplay final : public Behaviour {
    REFLECTED(SimulationGeneralResultsDisplay, Behaviour);

public:
    void RefreshView(const SimulationResults& results) const {
        const auto& departures = results.LeftPassengersDepartureData;
        const auto& arrivals = results.LeftPassengersArrivalData;
        const AirportRelevantData& airport = results.AirportData;
        // Divides as doubles: 3 of 40 gives 7.5. For a group without passengers 0 / 0 is not a
        // number rather than a fault, and OneDecimal receives it as such.
        const auto share = [](std::int64_t part, std::int64_t whole) {
            return ResultFormats::OneDecimal(100.0 * static_cast<double>(part) / static_cast<double>(whole));
        };
        // Whoever came in and has not gone out is still in the airport: 500 in and 480 out leave
        // 20.
        _departurePassengers->SetText(fmt::format("{} (In) / {} (Out) / {} (Airport)", airport.TotalDeparturePaxIn(),
                                                  departures.Passengers(),
                                                  airport.TotalDeparturePaxIn() - departures.Passengers()));
        _arrivalPassengers->SetText(fmt::format("{} (In) / {} (Out) / {} (Airport)", airport.TotalArrivalPaxIn(),
                                                arrivals.TotalPassengers(),
                                                airport.TotalArrivalPaxIn() - arrivals.TotalPassengers()));
        // Each share is taken of its own group, so the early, normal and late shares do not add up
        // to the first one. With 2 of 10 early and 0 of 90 normal passengers missing their flight,
        // the total is 2% and the early share 20%.
        _missedFlightPrc->SetText(
            fmt::format("{}% (e: {}%, n: {}%, l: {}%)", share(departures.TotalMissedFlight(), departures.Passengers()),
                        share(departures.TotalMissedFlightEarly(), departures.PassengersEarly()),
                        share(departures.TotalMissedFlightNormal(), departures.PassengersNormal()),
                        share(departures.TotalMissedFlightLate(), departures.PassengersLate())));
        _averageQueuingTimeDeparture->SetText(
            ResultFormats::MinutesSeconds(departures.AverageQueuingDuration(), false));
        _averageTimeInAirportArrival->SetText(
            ResultFormats::MinutesSeconds(arrivals.AverageSpentTimeInAirportTime(), false));
        _maxPassengersInAirport->SetText(fmt::format("{} (dep: {}, arr: {})", airport.MaxPassengers,
                                                     airport.DeparturePassengersOnPeak(),
                                                     airport.ArrivalPassengersOnPeak()));
    }

private:
    Ref<Text> _departurePassengers, _arrivalPassengers, _missedFlightPrc, _averageQueuingTimeDeparture,
        _averageTimeInAirportArrival, _maxPassengersInAirport;
};
REFLECT(SimulationGeneralResultsDisplay, _departurePassengers, _arrivalPassengers, _missedFlightPrc,
        _averageQueuingTimeDeparture, _averageTimeInAirportArrival, _maxPassengersInAirport);

// One row of the table by flight, which joins the departure and the arrival figures of the same
// flight id.
class SimulationFlightResultElementDisplay final : public Behaviour {
    REFLECTED(SimulationFlightResultElementDisplay, Behaviour);

public:
    void Init(const std::string& id, const LeftPassengersDepartureRelevantData::StatsByFlight& departures,
              const LeftPassengersArrivalRelevantData::StatsByFlight& arrivals) const {
        _fightID->SetText(id);
        _waitingTimeDeparture->SetText(ResultFormats::MinutesSeconds(departures.AverageQueuingDuration(), false));
        _waitingTimeArrival->SetText(ResultFormats::MinutesSeconds(arrivals.AverageTimeInAirport(), false));
        const int missed = departures.TotalMissedFlight();
        const auto share = [&](PassengerArrivingStatus status) {
            // When nobody missed the flight the two dictionaries are not read and no division
            // takes place. Otherwise both need an entry for the status, as a lookup with at throws
            // on a missing key.
            if (missed == 0) return ResultFormats::OneDecimal(0);
            // The factor 100.0 comes first, which makes the division one of doubles: 2 of 8 late
            // passengers give 25, where whole numbers would give 0 for 2 / 8.
            return ResultFormats::OneDecimal(100.0 * departures.MissFlightCount.at(status) /
                                             departures.PassengersCountDict.at(status));
        };
        _missedFlight->SetText(fmt::format("{} (e: {}%, n: {}%, l: {}%)", missed, share(PassengerArrivingStatus::Early),
                                           share(PassengerArrivingStatus::Normal),
                                           share(PassengerArrivingStatus::Late)));
    }

private:
    Ref<Text> _fightID, _missedFlight, _waitingTimeDeparture, _waitingTimeArrival;
};
REFLECT(SimulationFlightResultElementDisplay, _fightID, _missedFlight, _waitingTimeDeparture, _waitingTimeArrival);

// Shows a row for each flight of the departure figures, in the order in which those are stored.
class SimulationResultsByFlightsDisplay final : public Behaviour {
    REFLECTED(SimulationResultsByFlightsDisplay, Behaviour);

public:
    void RefreshView(const SimulationResults& results) const {
        // Goes through a copy of the list of children, because destroying a child changes the list
        // itself. The template sits among the rows and has to be spared, or there would be nothing
        // left to copy below.
        for (SceneObject* child : std::vector(_flightResultsContainer->GetSceneObject().Children()))
            if (child != &_flightElementPrefab->GetSceneObject()) DestroyImmediate(child);
        for (const auto& [id, departures] : results.LeftPassengersDepartureData.StatsByFlights) {
            const Ref<SimulationFlightResultElementDisplay> row =
                Instantiate(_flightElementPrefab, _flightResultsContainer);
            row->GetSceneObject().SetActive(true);
            // Each flight with departure figures must have arrival figures under the same id; at
            // throws if it does not.
            row->Init(id, departures, results.LeftPassengersArrivalData.StatsByFlights.at(id));
        }
    }

private:
    Ref<Transform> _flightResultsContainer;
    Ref<SimulationFlightResultElementDisplay> _flightElementPrefab;
};
REFLECT(SimulationResultsByFlightsDisplay, _flightResultsContainer, _flightElementPrefab);

// One waiting area's cell in the table of all areas. Values that are zero or missing leave their
// text blank; the saturation is the one figure that is always written.
class SimulationPeriodicResultWaitingAreaElementDisplay final : public Behaviour {
    REFLECTED(SimulationPeriodicResultWaitingAreaElementDisplay, Behaviour);

public:
    void Init(const WaitingAreaRelevantData& data) const {
        using F = ResultFormats;
        _rhoText->SetText(F::Percentage(data.AverageSaturationCoeff));
        _paxInArea->SetText(data.PassengersCount <= 0 ? "" : Decimal(data.PassengersCount));
        // A snapshot can lack an average, and the check comes before formatting so that the cell
        // stays empty instead of showing a number.
        _averagePaxPerLineText->SetText(F::IsNull(data.AveragePaxInTheLine) ? ""
                                                                            : F::OneDecimal(data.AveragePaxInTheLine));
        _averageWaitingTimeText->SetText(
            F::IsNull(data.AverageQueuingTimeSec) ? "" : F::MinutesSeconds(data.AverageQueuingTimeSec, true));
        // Without a warning colour the background keeps the one it was copied with. That is enough
        // because each run makes its cells anew, so no earlier warning can linger.
        if (const std::optional<Color> warning = F::SaturationColor(data.AverageSaturationCoeff))
            _background->SetColor(*warning);
    }

private:
    Ref<Text> _rhoText, _paxInArea, _averagePaxPerLineText, _averageWaitingTimeText;
    Ref<Image> _background;
};
REFLECT(SimulationPeriodicResultWaitingAreaElementDisplay, _rhoText, _paxInArea, _averagePaxPerLineText,
        _averageWaitingTimeText, _background);

// One snapshot of the whole airport as a row: the head counts and flows first, then a cell for
// each of the four waiting areas.
class SimulationPeriodicResultElementDisplay final : public Behaviour {
    REFLECTED(SimulationPeriodicResultElementDisplay, Behaviour);

public:
    void Init(const AirportRelevantData::PeriodicData& data) const {
        // An empty text for 0, so that quiet periods do not fill the table with zeros.
        const auto blankZero = [](int value) { return value == 0 ? std::string() : Decimal(value); };
        // In seconds of the day, as the schedule's times are typed.
        _timeText->SetText(Decimal(data.EndTime));
        _paxInAirportText->SetText(blankZero(data.TotalPassengers()));
        _arrivalPaxText->SetText(blankZero(data.ArrivalPassengers));
        _departurePaxText->SetText(blankZero(data.DeparturePassengers));
        _departureFlowInText->SetText(blankZero(data.DeparturePaxIn()));
        _arrivalFlowInText->SetText(blankZero(data.ArrivalPaxIn()));
        _checkInResults->Init(data.GetWaitingAreaData(WaitingAreaType::CheckIn));
        _securityResults->Init(data.GetWaitingAreaData(WaitingAreaType::Security));
        _gateResults->Init(data.GetWaitingAreaData(WaitingAreaType::BoardingGate));
        _policeControlResults->Init(data.GetWaitingAreaData(WaitingAreaType::PoliceControl));
    }

private:
    Ref<Text> _timeText, _paxInAirportText, _departurePaxText, _arrivalPaxText, _departureFlowInText,
        _arrivalFlowInText;
    Ref<SimulationPeriodicResultWaitingAreaElementDisplay> _checkInResults, _securityResults, _gateResults,
        _policeControlResults;
};
REFLECT(SimulationPeriodicResultElementDisplay, _timeText, _paxInAirportText, _departurePaxText, _arrivalPaxText,
        _departureFlowInText, _arrivalFlowInText, _checkInResults, _securityResults, _gateResults,
        _policeControlResults);

/// The colour that marks each waiting area in the detailed results.
struct Constants {
    // Takes channels from 0 to 255 and gives a Color from 0 to 1: an alpha of 100 becomes about
    // 0.39, so what lies behind shows through.
    static Color Rgba(float r, float g, float b, float a) { return Color{r / 255, g / 255, b / 255, a / 255}; }
    static Color ColorOf(WaitingAreaType type) {
        switch (type) {
            case WaitingAreaType::CheckIn: return Rgba(95, 192, 59, 100);
            // Security and police control share one colour; their columns are told apart by the
            // area that was opened.
            case WaitingAreaType::Security:
            case WaitingAreaType::PoliceControl: return Rgba(192, 67, 59, 100);
            case WaitingAreaType::BoardingGate: return Rgba(59, 148, 192, 100);
            // A type without a colour, such as None, gets opaque white.
            default: return Color{1, 1, 1, 1};
        }
    }
};

// Empties a container except for the template that lives in it. The children are copied into a
// list first, since each destruction changes the original. Losing the template would leave the
// next Instantiate without anything to copy.
void DestroyRowsBut(const Transform& container, const SceneObject& kept) {
    for (SceneObject* child : std::vector(container.GetSceneObject().Children()))
        if (child != &kept) DestroyImmediate(child);
}

/// One queuing system of a waiting area, at one snapshot: how busy it was, who was in it, its line and its wait.
class SimulationPeriodicDetailedResultQueuingSystemElementDisplay final : public Behaviour {
    REFLECTED(SimulationPeriodicDetailedResultQueuingSystemElementDisplay, Behaviour);

public:
    void Init(const WaitingAreaRelevantData& data, WaitingAreaType type, int systemId) {
        using F = ResultFormats;
        // The figures of a snapshot are parallel lists with one place for each system, so the
        // place of the id is the place of its figures. With the ids {0, 2, 5}, system 2 reads
        // place 1 of each list. The id itself must not be used as an index.
        const auto found = std::ranges::find(data.SystemsIds, systemId);
        // The cell then keeps the texts and colours of its template, and the rest of the row is
        // still built.
        if (found == data.SystemsIds.end()) return Log::Error(fmt::format("No queuing system {} here", systemId));
        _systemIndex = static_cast<int>(found - data.SystemsIds.begin());
        // Generic because some lists hold whole numbers and others doubles. It throws if a list is
        // shorter than the list of ids.
        const auto at = [this](const auto& values) { return values.at(static_cast<std::size_t>(_systemIndex)); };
        _image->SetColor(Constants::ColorOf(type));
        const double saturation = at(data.Saturations);
        _saturationText->SetText(F::Percentage(saturation));
        const int left = at(data.PassengerInSystems);
        _paxLeftText->SetText(left == 0 ? "" : Decimal(left));
        const double line = at(data.AveragePaxInTheLines);
        _paxPerLineText->SetText(F::IsNull(line) ? "" : F::OneDecimal(line));
        const double wait = at(data.AverageQueuingTimeSecs);
        _waitingTimeText->SetText(F::IsNull(wait) ? "" : F::MinutesSeconds(wait, true));
        // Set on an image of its own, so that a warning does not replace the colour of the area
        // set above.
        if (const std::optional<Color> warning = F::SaturationColor(saturation)) _warningBackground->SetColor(*warning);
    }

private:
    Ref<Image> _image, _warningBackground;
    Ref<Text> _saturationText, _paxLeftText, _paxPerLineText, _waitingTimeText;
    int _systemIndex = 0;
};
REFLECT(SimulationPeriodicDetailedResultQueuingSystemElementDisplay, _image, _warningBackground, _saturationText,
        _paxLeftText, _paxPerLineText, _waitingTimeText);

/// One snapshot of a waiting area: who came and who was there, then each of its queuing systems.
class SimulationPeriodicDetailedResultElementDisplay final : public Behaviour {
    REFLECTED(SimulationPeriodicDetailedResultElementDisplay, Behaviour);

public:
    void Init(const AirportRelevantData::PeriodicData& data, WaitingAreaType type) const {
        const WaitingAreaRelevantData& area = data.GetWaitingAreaData(type);
        const auto blankZero = [](int value) { return value == 0 ? std::string() : Decimal(value); };
        // The snapshot's start, where the table of all areas gives its end.
        _timeText->SetText(Decimal(data.StartTime));
        _flowInText->SetText(blankZero(area.PassengersArrived));
        _paxInAreaText->SetText(blankZero(area.PassengersCount));
        // The row is itself a copy of a template, so any cells it brought along are removed before
        // its own are made.
        DestroyRowsBut(*_container, _resultElementPrefab->GetSceneObject());
        // One cell for each system, in the order of this snapshot. They line up with the column
        // headings only if the snapshot lists the same systems in the same order as the first one,
        // from which the headings are made.
        for (const int system : area.SystemsIds) {
            const Ref<SimulationPeriodicDetailedResultQueuingSystemElementDisplay> cell =
                Instantiate(_resultElementPrefab, _container);
            cell->GetSceneObject().SetActive(true);
            cell->Init(area, type, system);
        }
    }

private:
    Ref<Text> _timeText, _flowInText, _paxInAreaText;
    Ref<Transform> _container;
    Ref<SimulationPeriodicDetailedResultQueuingSystemElementDisplay> _resultElementPrefab;
};
REFLECT(SimulationPeriodicDetailedResultElementDisplay, _timeText, _flowInText, _paxInAreaText, _container,
        _resultElementPrefab);

/// The heading of one queuing system's column, in its area's colour.
class SimulationPeriodicDetailedResultsLabelDisplay final : public Behaviour {
    REFLECTED(SimulationPeriodicDetailedResultsLabelDisplay, Behaviour);

public:
    // Must use the same colour source as the cells, so that a heading and its column match.
    void Init(WaitingAreaType type, int systemId) const {
        _IdText->SetText(fmt::format("Sys ID: {}", systemId));
        _image->SetColor(Constants::ColorOf(type));
    }

private:
    Ref<Image> _image;
    Ref<Text> _IdText;
};
REFLECT(SimulationPeriodicDetailedResultsLabelDisplay, _image, _IdText);

// The table of all areas and the detailed view refer to each other. This declaration lets the
// detailed view hold a reference, and its ReturnToPeriodicResults is defined further down, where
// the table is complete.
class SimulationPeriodicResultsDisplay;

/// A waiting area of several queuing systems, one column each, snapshot by snapshot.
class SimulationPeriodicWaitingAreaResultsDetailedDisplay final : public Behaviour {
    REFLECTED(SimulationPeriodicWaitingAreaResultsDetailedDisplay, Behaviour);

public:
    void Show(bool visible) const { GetSceneObject().SetActive(visible); }
    void Init(const AirportRelevantData& airportData, WaitingAreaType type) {
        _waitingAreaType = type;
        DestroyRowsBut(*_leftPanelContainer, _labelElementPrefab->GetSceneObject());
        DestroyRowsBut(*_resultContainer, _resultElementPrefab->GetSceneObject());
        // Checked after the clearing, so a run without snapshots leaves empty panels and not the
        // rows of the former one. It also guards the call to front below.
        if (airportData.PeriodicDataList.empty()) return;
        // The headings come from the first snapshot alone, which stands for the whole run.
        for (const int system : airportData.PeriodicDataList.front().GetWaitingAreaData(type).SystemsIds) {
            const Ref<SimulationPeriodicDetailedResultsLabelDisplay> label =
                Instantiate(_labelElementPrefab, _leftPanelContainer);
            label->GetSceneObject().SetActive(true);
            label->Init(type, system);
        }
        for (const AirportRelevantData::PeriodicData& data : airportData.PeriodicDataList) {
            const Ref<SimulationPeriodicDetailedResultElementDisplay> row =
                Instantiate(_resultElementPrefab, _resultContainer);
            row->GetSceneObject().SetActive(true);
            row->Init(data, type);
        }
    }
    void ReturnToPeriodicResults();

private:
    Ref<SimulationPeriodicResultsDisplay> _periodicResults;
    Ref<SimulationPeriodicDetailedResultsLabelDisplay> _labelElementPrefab;
    Ref<Transform> _leftPanelContainer;
    Ref<SimulationPeriodicDetailedResultElementDisplay> _resultElementPrefab;
    Ref<Transform> _resultContainer;
    WaitingAreaType _waitingAreaType = WaitingAreaType::None;
};
REFLECT(SimulationPeriodicWaitingAreaResultsDetailedDisplay, _periodicResults, _labelElementPrefab, _leftPanelContainer,
        _resultElementPrefab, _resultContainer, METHOD(ReturnToPeriodicResults));

/// The button that opens the detailed results of one waiting area.
struct DetailButtonWaitingArea {
    REFLECTED(DetailButtonWaitingArea);

public:
    // The type is written with its namespace because the member has the same name.
    Ref<paxhaven::Button> Button;
    WaitingAreaType Type = WaitingAreaType::None;
};
REFLECT(DetailButtonWaitingArea, Button, Type);

// The table of all areas and the way into the detailed view. It builds its rows once for each run
// and keeps the results, because the detailed view is filled only when a button is clicked.
class SimulationPeriodicResultsDisplay final : public Behaviour {
    REFLECTED(SimulationPeriodicResultsDisplay, Behaviour);

public:
    void Show(bool visible) const { GetSceneObject().SetActive(visible); }
    void Init(const SimulationResults& results) {
        // A copy of its own: the designer may open details long after this call, when the caller's
        // results need no longer exist.
        _results = Make<SimulationResults>(results);
        DestroyRowsBut(*_periodResultsContainer, _elementPrefab->GetSceneObject());
        for (const AirportRelevantData::PeriodicData& data : results.AirportData.PeriodicDataList) {
            const Ref<SimulationPeriodicResultElementDisplay> row =
                Instantiate(_elementPrefab, _periodResultsContainer);
            row->GetSceneObject().SetActive(true);
            row->Init(data);
        }
        // Only an area of several queuing systems has more to show than its cell.
        const auto& snapshots = results.AirportData.PeriodicDataList;
        for (const DetailButtonWaitingArea& detail : _detailsButtons) {
            // The first snapshot stands for all of them. The test for an empty list comes first,
            // as front must not be called on one; the button is then hidden.
            const bool several =
                !snapshots.empty() && snapshots.front().GetWaitingAreaData(detail.Type).SystemsIds.size() > 1;
            detail.Button->GetSceneObject().SetActive(several);
        }
        // A new run opens on the table of all areas.
        Show(true);
        // The detailed view may still be open from the run before, with that run's figures.
        _periodicDetailedResults->Show(false);
    }
    void OpenDetailedResults(WaitingAreaType type) const {
        // Before the first run there is nothing to show, and the buttons already answer.
        if (!_results) return;
        _periodicDetailedResults->Show(true);
        Show(false);
        // Filled on each opening, since one view serves all areas and holds the columns of the
        // area opened last.
        _periodicDetailedResults->Init(_results->AirportData, type);
    }

private:
    void OnStart() override {
        // Subscribed once at the start and not in Init, which runs again with each run and would
        // make a click open the view several times.
        for (const DetailButtonWaitingArea& detail : _detailsButtons) {
            // Copied for the handler, which then does not refer to an element of the list after
            // the loop has ended.
            const WaitingAreaType type = detail.Type;
            detail.Button->OnClick().Subscribe([this, type] { OpenDetailedResults(type); }).AddTo(this);
        }
    }

    Ref<Transform> _periodResultsContainer;
    Ref<SimulationPeriodicResultElementDisplay> _elementPrefab;
    Ref<SimulationPeriodicWaitingAreaResultsDetailedDisplay> _periodicDetailedResults;
    std::vector<DetailButtonWaitingArea> _detailsButtons;
    Ptr<SimulationResults> _results;
};
REFLECT(SimulationPeriodicResultsDisplay, _periodResultsContainer, _elementPrefab, _periodicDetailedResults,
        _detailsButtons);

void SimulationPeriodicWaitingAreaResultsDetailedDisplay::ReturnToPeriodicResults() {
    // The reverse of OpenDetailedResults: the table still holds its rows, so showing it is enough
    // and nothing is built again.
    _periodicResults->Show(true);
    Show(false);
}

/// The two screens of the scene, and the run between them.
class SimulatorGDScene final : public Behaviour {
    REFLECTED(SimulatorGDScene, Behaviour);

public:
    void Run() {
        Log::Info("Run simulation");
        // Covers saving, building the airport and the run itself, as any of them may throw.
        // Filling the result views happens after it, so a fault there is not reported in the error
        // text.
        try {
            Log::Info("SaveParameters.");
            // All three have to save before the inputs are read below, or the run would use the
            // values of the last save. If one throws, those after it have not saved.
            _parameters->SaveValues();
            _flights->SaveValues();
            _airportInput->SaveValues();

            const DesignInputs& inputs = DesignInputs::Get();
            std::vector<Ptr<Flight>> flights;
            // Each flight is copied into an object of its own, so nothing the run does to its
            // flights reaches the designer's inputs.
            for (const Flight& flight : inputs.Flights) flights.push_back(Make<Flight>(flight));
            _airport = Make<Airport>(inputs.Airport, flights);
            // Assigned once the run has returned, so a run that throws leaves the results of the
            // former one in place.
            _results = Make<SimulationResults>(SimulationMain::Run(inputs.Simulation, *_airport));
        } catch (const std::exception& fault) {
            Log::Error(fmt::format("The simulation cannot run: {}", fault.what()));
            // For a bad field this is the message of ReadInteger or ReadNumber, with the text that
            // was typed. The return keeps the input screen open, so the designer can correct it
            // and run again.
            _error->SetText(fault.what());
            return;
        }
        // Takes away the message of an earlier failed run.
        _error->SetText({});
        // The views are filled before the screens change, so the results do not appear with the
        // figures of the run before.
        _generalResultsDisplay->RefreshView(*_results);
        _resultsByFlightsDisplay->RefreshView(*_results);
        _periodicResultsDisplay->Init(*_results);
        _resultsUI->SetActive(true);
        _inputUI->SetActive(false);
    }
    // Switches the screens and nothing more: the input rows are still as the designer left them,
    // ready for a change and another run.
    void GoToInputUI() const {
        _inputUI->SetActive(true);
        _resultsUI->SetActive(false);
    }

private:
    // Sets both screens, so the scene opens on the inputs whichever of them was left visible in
    // it.
    void OnStart() override { GoToInputUI(); }

    Ref<SceneObject> _inputUI, _resultsUI;
    Ref<SimulationParametersInputHandler> _parameters;
    Ref<FlightScheduleInputHandler> _flights;
    Ref<AirportParametersInputHandler> _airportInput;
    Ref<SimulationGeneralResultsDisplay> _generalResultsDisplay;
    Ref<SimulationResultsByFlightsDisplay> _resultsByFlightsDisplay;
    Ref<SimulationPeriodicResultsDisplay> _periodicResultsDisplay;
    /// Why the last run could not start.
    Ref<Text> _error;
    Ptr<SimulationResults> _results;
    Ptr<Airport> _airport;
};
REFLECT(SimulatorGDScene, _inputUI, _resultsUI, _parameters, _flights, _airportInput, _generalResultsDisplay,
        _resultsByFlightsDisplay, _periodicResultsDisplay, _error, METHOD(Run), METHOD(GoToInputUI));

}  // namespace paxhaven::tarmacia::gdview
