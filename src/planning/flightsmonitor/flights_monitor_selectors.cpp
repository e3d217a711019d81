/*
 * Ties the monitor's view models to the widgets that show them. Each SELECTOR line names the kind
 * of value, the view model interface and the member of it that a widget can bind to. The applier
 * at the end covers what one selector can't: a list of tooltip lines spread over a fixed set of
 * rows.
 */
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/flightsmonitor/flights_monitor_view_models.h"
#include "ui/framework/binding/selector.h"

namespace paxhaven {

SELECTOR(SpriteSelector, IFlightsMonitorAirlineIcon, AirlineIcon);
SELECTOR(SpriteSelector, IFlightsMonitorAircraftIcon, AircraftIcon);
SELECTOR(StringSelector, IFlightsMonitorContractId, ContractId);
SELECTOR(SpriteSelector, IFlightsMonitorContractStateIcon, ContractStateIcon);
SELECTOR(BoolSelector, IFlightsMonitorContractStateIconVisible, ContractStateIconVisible);
SELECTOR(StringSelector, IFlightsMonitorContractStateText, ContractStateText);
SELECTOR(ColorSelector, IFlightsMonitorContractStateColor, ContractStateColor);
SELECTOR(StringSelector, IFlightsMonitorRampIndexText, RampIndexText);
SELECTOR(BoolSelector, IFlightsMonitorDetailsShowEyeIcon, ShowEyeIcon);
SELECTOR(ColorSelector, IFlightMonitorTextColor, TextColor);
SELECTOR(StringSelector, IFlightMonitorTextContent, TextContent);
SELECTOR(StringSelector, IFlightMonitorTitle, Title);
SELECTOR(BoolSelector, IIFlightMonitorStateWarning, HasWarning);
SELECTOR(EngineActionSelector, IFlightMonitorGoToFlight, GoFlightAction);
SELECTOR(EngineActionSelector, IFlightMonitorGoToTrackRecord, GoTrackRecordAction);
SELECTOR(EngineActionSelector, IFlightMonitorGoToPlanning, GoPlanningAction);
SELECTOR(BoolSelector, IFlightsMonitorSeparatorFolded, Folded);
SELECTOR(StringSelector, IFlightsMonitorSeparatorText, SeparatorText);
SELECTOR(StringSelector, IFlightsMonitorSeparatorAmountText, SeparatorAmountText);
SELECTOR(BoolSelector, IFlightsMonitorAirlineFilterPressed, Pressed);

/// Gives each value line of an issue tooltip its view model, and hides the rows that it does not need.
class FlightsMonitorIssueSubContentApplier final : public Behaviour {
    REFLECTED(FlightsMonitorIssueSubContentApplier, Behaviour);

    void OnCreate() override {
        GetModelObservableNotNull<FlightsMonitorFlightIssueViewModel>(this)
            .Subscribe([this](const auto& issue) {
                // Stands in for a null SubContent, which then hides all the rows. It is static and
                // const so that the reference below can bind to either vector without a copy.
                static const std::vector<Ptr<FlightsMonitorFlightIssueSubViewModel>> none;
                const auto& lines = issue->SubContent ? *issue->SubContent : none;
                // Lines beyond the rows are dropped: four lines on three rows show the first
                // three.
                if (_items.size() < lines.size())
                    Logs::FlightMonitor.Warning().Write("Not enough items setup in {}.", GetSceneObject().Name());
                // The loop runs over the rows, not the lines, so that rows filled by an earlier,
                // longer issue are hidden again.
                for (std::size_t i = 0; i < _items.size(); ++i) {
                    _items[i]->GetSceneObject().SetActive(i < lines.size());
                    if (i < lines.size()) _items[i]->SetModel(lines[i]);
                }
            })
            .AddTo(this);
    }

    // Row i shows line i, so the order set up here is the order of reading.
    std::vector<Ref<ModelHolder>> _items;
};
REFLECT(FlightsMonitorIssueSubContentApplier, _items);

}  // namespace paxhaven
