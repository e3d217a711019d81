// The planning without an airport: made-up contracts, ramps and flights in memory, placed, removed and cancelled by
// the planning's own rules, on the device's clock. Nothing here reaches the save, the wallet or the auto-planning,
// which only ever sees the planning screen's holders.

#include <algorithm>

#include <fmt/format.h>
#include "airlines/contracts/contract_info.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/graphics/text.h"
#include "planning/screen/holders/debug_model_holders.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/timeline/timeline_model.h"

namespace paxhaven {

namespace {

std::string Clock(DateTime time) {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return fmt::format("{} {:02}:{:02}", kDays[static_cast<int>(time.GetDayOfWeek())], time.Hour(), time.Minute());
}

/// Two lines, so that neither wraps: what is left to place, then the terms.
std::string ContractLine(const ContractModel& contract) {
    return fmt::format("{}  ·  {} of {} to place\n    {}  ·  {}  ·  {} {}", contract.Id, contract.RemainingFlights,
                       contract.FlightCount, contract.Airline ? contract.Airline->BaseName() : "no airline",
                       contract.AircraftModel ? contract.AircraftModel->Name() : "no aircraft",
                       contract.IsRegular() ? "Regular" : "Charter", ToString(contract.SlotTime));
}

/// A made-up flight's number ends its line; a placed one's id, made of its ramp, contract and landing, takes a line
/// of its own under it.
std::string FlightLine(const FlightModel& flight) {
    const std::string times =
        fmt::format("{}–{:02}:{:02}  {}{}", Clock(flight.LandingTime), flight.TakeOffTime.Hour(),
                    flight.TakeOffTime.Minute(), flight.ContractId, flight.Locked ? ", locked" : "");
    constexpr std::size_t kShortId = 4;
    return flight.Id.size() <= kShortId ? fmt::format("{}  ·  {}", times, flight.Id)
                                        : fmt::format("{}\n        {}", times, flight.Id);
}

}  // namespace

/// Ties the scene's planning together, as the planning screen's binder does for the game's. Its applier is always
/// the debug one: the game's writes the ramps' planning into the save.
class PlanningDebugScene final : public Behaviour {
    REFLECTED(PlanningDebugScene, Behaviour);

    void OnStart() override {
        Ramps().Reload();
        Flights().ForceRefresh();
        Contracts().Refresh();
        Merge(Ramps().RampUpdated(), Flights().FlightUpdated(), Contracts().ContractsUpdated())
            .ThrottleToEndOfFrame()
            .Subscribe([this] { Show(); })
            .AddTo(this);
        Contracts()
            .CancellationSucceeded()
            .Subscribe([this](const FinancialOperation& fee) {
                _lastChange = fmt::format("Cancelled, for a fee of {}", fee.Value);
                Show();
            })
            .AddTo(this);
        ObserveFlightsEveryMinutes(*_timeModelVariable).Subscribe([this] { Show(); }).AddTo(this);
        Show();
    }

    // The debug holders stay disabled to serve, so they never see a key: the scene reads it for them.
    void Update() override {
        if (Input::GetKeyDown(Key::L)) Reload();
    }

    DebugContractModelHolder& Contracts() const {
        return static_cast<DebugContractModelHolder&>(_planningModelHolder->Contracts());
    }
    DebugFlightModelHolder& Flights() const {
        return static_cast<DebugFlightModelHolder&>(_planningModelHolder->Flights());
    }
    DebugRampModelHolder& Ramps() const { return static_cast<DebugRampModelHolder&>(_planningModelHolder->Ramps()); }
    DateTime Now() const {
        const std::optional<TimeModel>& now = _timeModelVariable->Value();
        return now ? now->Value : WallClock::Now();
    }

    /// What the L key does.
    void Reload() {
        Contracts().Refresh();
        Ramps().Reload();
        _lastChange = "Contracts and ramps read again";
        Show();
    }

    void GenerateFlights() {
        Flights().ForceRefresh();
        Contracts().ForceRefresh();
        _lastChange = "Flights made up again";
    }

    /// Takes the first contract's next flight to the first ramp and time from now on where the planning would let it
    /// go, on the half hour.
    void PlaceContract() {
        if (Contracts().CurrentContractModels().empty()) return Note("No contract to place");
        const ContractModel contract = Contracts().CurrentContractModels().front();
        const FlightModel flight = Flights().GetFromContract(contract);
        const DateTime now = Now();
        const DateTime first = now.Date().AddHours(now.Hour() + 1);
        for (const Ptr<RampModel>& shown : Ramps().RampModels()) {
            // The made-up flights are on the flight holder only: the ramp is checked with them.
            auto ramp = Make<RampModel>(*shown);
            ramp->Flights = Flights().FlightsByRamp(ramp->RampUid);
            for (int step = 0; step < 14 * 48; ++step) {
                const FlightModel placed = flight.LandingAt(first.AddMinutes(30.0 * step));
                if (!_rampModelBinder->CanFlightByPlaced(placed, ramp, contract, TimeModel{now})) continue;
                _rampModelBinder->AddOrUpdateFlightToRamp(placed, *ramp, contract, {});
                Contracts().ExtractFlightFromContract(contract);
                Contracts().ForceRefresh();
                return Note(fmt::format("{} placed on {} at {}", contract.Id, ramp->Name, Clock(placed.LandingTime)));
            }
        }
        Note(contract.Id + " fits on no ramp in the next two weeks");
    }

    /// The latest flight that may still move, on any ramp.
    void RemoveFlight() {
        const std::vector<FlightModel> all = Flights().GetAllFlights();
        const auto last = std::ranges::find_if(
            all.rbegin(), all.rend(), [](const FlightModel& flight) { return !flight.Locked && flight.RemoveFlight; });
        if (last == all.rend()) return Note("No flight can be removed");
        const std::string removed = last->Id;
        last->RemoveFlight();
        Contracts().ForceRefresh();
        Note("Flight " + removed + " removed");
    }

    void CancelContract() {
        if (Contracts().CurrentContractModels().empty()) return Note("No contract to cancel");
        Contracts().CurrentContractModels().front().CancelContract();
    }

    void BuySlot() {
        if (const std::optional<NewSlotModel>& offer = Contracts().GetNewSlotModel()) offer->CreateAction();
        Contracts().Refresh();
        Note(fmt::format("{} empty slots", Contracts().EmptySlotsList().size()));
    }

    void Note(std::string text) {
        _lastChange = std::move(text);
        Show();
    }

    void Show() {
        _clock->SetText(fmt::format("Device time: {}    {}", Clock(Now()), _lastChange));
        std::vector<std::string> contracts;
        for (const ContractModel& contract : Contracts().CurrentContractModels())
            contracts.push_back(ContractLine(contract));
        if (contracts.empty()) contracts.emplace_back("None to place");
        contracts.push_back(fmt::format("Empty slots: {}", Contracts().EmptySlotsList().size()));
        if (const std::optional<NewSlotModel>& offer = Contracts().GetNewSlotModel())
            contracts.push_back(fmt::format("A new slot costs {}", offer->Cost));
        _contracts->SetText(Join(contracts, "\n"));

        std::vector<std::string> ramps;
        for (const Ptr<RampModel>& ramp : Ramps().RampModels()) {
            const std::vector<FlightModel>& flights = Flights().FlightsByRamp(ramp->RampUid);
            ramps.push_back(fmt::format("{} ({}, {} flights)", ramp->Name, ToString(ramp->Haul), flights.size()));
            for (const FlightModel& flight : flights) ramps.push_back("    " + FlightLine(flight));
        }
        if (ramps.empty()) ramps.emplace_back("No ramp: press L to read them again");
        _ramps->SetText(Join(ramps, "\n"));
    }

    Ref<PlanningModelHolder> _planningModelHolder;
    Ref<DebugFlightToRampApplier> _rampModelBinder;
    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<Text> _clock, _contracts, _ramps;
    std::string _lastChange;
};
REFLECT(PlanningDebugScene, _planningModelHolder, _rampModelBinder, _timeModelVariable, _clock, _contracts, _ramps,
        METHOD(Reload), METHOD(GenerateFlights), METHOD(PlaceContract), METHOD(RemoveFlight), METHOD(CancelContract),
        METHOD(BuySlot));

}  // namespace paxhaven
