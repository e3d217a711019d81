#pragma once

#include "app/config/airlines/contract_type.h"
#include "engine/core/date_time.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "engine/core/time_span.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Airline;

ENUM(CounterSettingType, FlightsOffset = 0, RampsOffset = 10, ConcurrentFlights = 20);

/// A bounded counter. A stored value outside the bounds is kept until a step moves it in.
class MinMaxSettingModel {
public:
    MinMaxSettingModel(CounterSettingType type, int value, int minimum, int maximum, int step)
        : Type(type), MinValue(minimum), MaxValue(maximum), _step(step), _value(value) {}

    const ReadOnlyReactiveProperty<int>& ReactiveValue() const { return _value; }
    int Value() const { return _value.Value(); }
    void IncreaseValue() { _value.SetValue(std::min(Value() + _step, MaxValue)); }
    void DecreaseValue() { _value.SetValue(std::max(Value() - _step, MinValue)); }

    const CounterSettingType Type;
    const int MinValue, MaxValue;

private:
    int _step;
    ReactiveProperty<int> _value;
};

/// The check box of one kind of contract.
class FlightTypeModel {
public:
    FlightTypeModel(ContractType type, bool selected, bool selectable)
        : Type(type), _selected(selected), _selectable(selectable) {}

    const ReadOnlyReactiveProperty<bool>& Selected() const { return _selected; }
    const ReadOnlyReactiveProperty<bool>& Selectable() const { return _selectable; }
    void ToggleSelected() { _selected.SetValue(!_selected.Value()); }
    void SetSelected(bool selected) { _selected.SetValue(selected); }
    void SetSelectable(bool selectable) { _selectable.SetValue(selectable); }

    const ContractType Type;

private:
    ReactiveProperty<bool> _selected, _selectable;
};

/// What the player tunes on the auto-planning screen. Equal only when it holds the very same models.
struct AutoPlanningSettings {
    /// A new record each time, from the player's last values.
    static AutoPlanningSettings Default();

    /// The three values, at once and after every change of one of them.
    Observable<std::tuple<int, int, int>> ObserveMinMaxParameters() const;
    /// Regular, then charter.
    Observable<std::pair<bool, bool>> ObserveFlightTypeParameters() const;
    bool operator==(const AutoPlanningSettings&) const = default;

    Ptr<MinMaxSettingModel> FlightIntervalInMinute, RampOffsetInMinute, ConcurrentFlightsInInterval;
    Ptr<FlightTypeModel> PlanRegular, PlanCharter;
};

class AutoPlanningAirlineToggleModel {
public:
    AutoPlanningAirlineToggleModel(const Ref<paxhaven::Airline>& airline, bool selected)
        : Airline(airline), _selected(selected) {}

    const ReadOnlyReactiveProperty<bool>& Selected() const { return _selected; }
    void ToggleSelected() { _selected.SetValue(!_selected.Value()); }

    const Ref<paxhaven::Airline> Airline;

private:
    ReactiveProperty<bool> _selected;
};

/// A free landing slot of one ramp.
struct AvailableSlotModel {
    DateTime Start, End;
    TimeSpan Duration;
    paxhaven::SlotTime SlotTime{};
    std::string RampUid;
    bool operator==(const AvailableSlotModel&) const = default;
};

}  // namespace paxhaven
