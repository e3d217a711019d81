/*
 * Declares what the flights monitor's list rows, cells, tooltips and airline filter buttons hold
 * for display. Small interfaces carry one property apiece, and the view models are put together by
 * inheriting them, so a flight row and its details tooltip share the same airline icon, aircraft
 * icon and contract id properties. A flight row owns a list of cells, and both the row and a cell
 * can hold a tooltip. Flight rows and section headings report a view type and a stable id, which
 * lets one list mix them. Nothing here computes a displayed value: the code that builds an object
 * fills in its properties and ids.
 */
#pragma once

#include "planning/flightsmonitor/flights_monitor_models.h"
#include "planning/shop/contract_shop_view_models.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/widgets/tooltip_type.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// What the rows, the cells and the tooltips of the flights monitor show, one property to each interface.

VIEW_MODEL_INTERFACE(IFlightsMonitorAirlineIcon, Ref<Sprite>, AirlineIcon);
VIEW_MODEL_INTERFACE(IFlightsMonitorAircraftIcon, Ref<Sprite>, AircraftIcon);
VIEW_MODEL_INTERFACE(IFlightsMonitorContractId, std::string, ContractId);
VIEW_MODEL_INTERFACE(IFlightsMonitorContractStateIcon, Ref<Sprite>, ContractStateIcon);
// Kept apart from the sprite, so a row can hide the icon without having to clear it.
VIEW_MODEL_INTERFACE(IFlightsMonitorContractStateIconVisible, bool, ContractStateIconVisible);
VIEW_MODEL_INTERFACE(IFlightsMonitorContractStateText, std::string, ContractStateText);
VIEW_MODEL_INTERFACE(IFlightsMonitorContractStateColor, paxhaven::Color, ContractStateColor);
VIEW_MODEL_INTERFACE(IFlightsMonitorRampIndexText, std::string, RampIndexText);
VIEW_MODEL_INTERFACE(IFlightsMonitorDetailsShowEyeIcon, bool, ShowEyeIcon);

VIEW_MODEL_INTERFACE(IFlightMonitorTextColor, paxhaven::Color, TextColor);
VIEW_MODEL_INTERFACE(IFlightMonitorTextContent, std::string, TextContent);
VIEW_MODEL_INTERFACE(IFlightMonitorTitle, std::string, Title);
VIEW_MODEL_INTERFACE(IIFlightMonitorStateWarning, bool, HasWarning);
// The three actions are stored as data, so the tooltip's buttons run whatever its builder assigned
// and the view model needs no knowledge of screens or aircraft.
VIEW_MODEL_INTERFACE(IFlightMonitorGoToFlight, paxhaven::Action, GoFlightAction);
VIEW_MODEL_INTERFACE(IFlightMonitorGoToTrackRecord, paxhaven::Action, GoTrackRecordAction);
VIEW_MODEL_INTERFACE(IFlightMonitorGoToPlanning, paxhaven::Action, GoPlanningAction);

VIEW_MODEL_INTERFACE(IFlightsMonitorSeparatorFolded, bool, Folded);
VIEW_MODEL_INTERFACE(IFlightsMonitorSeparatorText, std::string, SeparatorText);
// Text rather than a number: the factory takes the amount as an int, so a changed amount has to be
// formatted and set again.
VIEW_MODEL_INTERFACE(IFlightsMonitorSeparatorAmountText, std::string, SeparatorAmountText);

// The type is qualified because the property has the same name and would otherwise hide it inside
// the interface.
VIEW_MODEL_INTERFACE(IFlightsMonitorAirlineFilterAirline, Ref<paxhaven::Airline>, Airline);
VIEW_MODEL_INTERFACE(IFlightsMonitorAirlineFilterPressed, bool, Pressed);

/// The kinds of row of the monitor's list.
enum class FlightsMonitorViewType : std::uint32_t { Flight = 0, Separator = 1 };

/// One value line of an issue tooltip.
struct FlightsMonitorFlightIssueSubViewModel final : ViewModel, IFlightMonitorTextContent, IFlightMonitorTextColor {
    VIEW_MODEL(FlightsMonitorFlightIssueSubViewModel);
};

/// What went wrong in one cell, and by how much. Its lines are compared by identity.
struct FlightsMonitorFlightIssueViewModel final : TooltipViewModel,
                                                  IFlightMonitorTextContent,
                                                  IFlightMonitorTitle,
                                                  ISprite {
    TOOLTIP_MODEL(FlightsMonitorFlightIssueViewModel);

    // The tooltip type is fixed at construction, so a builder cannot leave it out. Another kind of
    // tooltip needs its own TooltipType value.
    FlightsMonitorFlightIssueViewModel() : TooltipViewModel(TooltipType::FlightMonitorIssue) {}

    // The vector is const, so lines are not added or removed through this pointer; a changed set
    // of lines means building a new vector. Even with the same text, that new vector counts as a
    // change.
    Ptr<const std::vector<Ptr<FlightsMonitorFlightIssueSubViewModel>>> SubContent;
};

/// The tooltip of a flight row: who flies it, and the ways to the aircraft, the track record and the planning.
struct FlightsMonitorFlightDetailsViewModel final : TooltipViewModel,
                                                    IFlightsMonitorAirlineIcon,
                                                    IFlightsMonitorAircraftIcon,
                                                    IAircraftModelName,
                                                    IFlightsMonitorContractId,
                                                    IHaulTypeIcon,
                                                    IColor,
                                                    IFlightsMonitorDetailsShowEyeIcon,
                                                    IFlightMonitorGoToFlight,
                                                    IFlightMonitorGoToTrackRecord,
                                                    IFlightMonitorGoToPlanning {
    TOOLTIP_MODEL(FlightsMonitorFlightDetailsViewModel);

    FlightsMonitorFlightDetailsViewModel() : TooltipViewModel(TooltipType::FlightDetails) {}
};

/// One cell of a flight row. Its tooltip is empty when the cell shows no issue.
struct FlightInformationStateViewModel final : ViewModel,
                                               IFlightMonitorTextColor,
                                               IFlightMonitorTextContent,
                                               IIFlightMonitorStateWarning,
                                               ITooltipContainer {
    // The colour, the text, the warning flag and the tooltip are independent properties. Nothing
    // here derives one from another, so the builder has to keep them in agreement.
    VIEW_MODEL(FlightInformationStateViewModel);
};

using FlightInformationStateList = Ptr<const std::vector<Ptr<FlightInformationStateViewModel>>>;

/// One flight row. Its cells and tooltip are compared by identity, so a row that is built again is shown again.
struct FlightsMonitorFlightViewModel final : ViewModel,
                                             IStableId,
                                             IViewType,
                                             ITooltipContainer,
                                             IFlightsMonitorAirlineIcon,
                                             IFlightsMonitorAircraftIcon,
                                             IFlightsMonitorContractId,
                                             IFlightsMonitorContractStateIcon,
                                             IFlightsMonitorContractStateIconVisible,
                                             IFlightsMonitorContractStateText,
                                             IFlightsMonitorContractStateColor,
                                             IFlightsMonitorRampIndexText {
    VIEW_MODEL(FlightsMonitorFlightViewModel);

    // The id belongs to the flight and not to its position, so a row keeps its identity when
    // sorting, filtering or folding moves it. FlightId starts empty and has to be set before the
    // list asks for it.
    std::string StableId() const override { return FlightId; }
    // The list works with plain integers, hence the cast: a flight row answers 0 and a separator
    // 1, the values that the enum spells out.
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(FlightsMonitorViewType::Flight); }

    std::string FlightId;
    // A cell does not say which column it belongs to. Its place in this list is all that ties it
    // to a header, so the order has to match the order of the columns.
    FlightInformationStateList FlightInformationStates;
};

/// The heading of a section, whose button folds it.
struct FlightsMonitorSeparatorViewModel final : ViewModel,
                                                IStableId,
                                                IViewType,
                                                IFlightsMonitorSeparatorFolded,
                                                IFlightsMonitorSeparatorText,
                                                IFlightsMonitorSeparatorAmountText,
                                                IButtonAction {
    VIEW_MODEL(FlightsMonitorSeparatorViewModel);

    // Separate from the heading's text, so another language or a new amount leaves the identity
    // alone. Separators share the list with flight rows, so an Id must also differ from the
    // FlightId values in it.
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(FlightsMonitorViewType::Separator); }

    std::string Id;
};

/// An airline of the filter bar.
struct FlightsMonitorAirlineFilterModel {
    // Aggregate initialisation fills the fields by position, so a field added before Airline would
    // break this line.
    static FlightsMonitorAirlineFilterModel FromAirline(const Ref<paxhaven::Airline>& airline) { return {airline}; }
    // Compares member by member, so a field added to the struct takes part in the comparison
    // without further code, and != follows from it.
    bool operator==(const FlightsMonitorAirlineFilterModel&) const = default;

    Ref<paxhaven::Airline> Airline;
};

// One button of the filter bar. Pressed holds its toggled state, while the inherited item action
// says what a tap does.
struct FlightsMonitorAirlineFilterViewModel final : ViewModel,
                                                    IStableId,
                                                    IItemButtonAction,
                                                    IFlightsMonitorAirlineFilterAirline,
                                                    IFlightsMonitorAirlineFilterPressed {
    VIEW_MODEL(FlightsMonitorAirlineFilterViewModel);

    std::string StableId() const override { return Id; }

    // Filled by the builder, since the filter model has the airline but no id of its own. Two
    // airlines in the bar must not share one.
    std::string Id;
};

}  // namespace paxhaven
