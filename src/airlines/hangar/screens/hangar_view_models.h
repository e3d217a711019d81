/*
 * Builds the hangar's aircraft rows out of small interfaces that hold one property each. A row
 * type inherits just the interfaces it can answer, so a reader asks for an interface and works
 * with each row that has it, whatever its concrete type. The factory functions at the end take a
 * list entry or a model together with the caller's choices, such as the callback and the view
 * type, and return a filled row by value.
 */
#pragma once

#include "airlines/hangar/hangar_list_models.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// What the rows of the hangar's lists read, one property each; the prefabs apply them through their selectors.
VIEW_MODEL_INTERFACE(IAircraftName, std::string, Name);
VIEW_MODEL_INTERFACE(IAircraftIcon, Ref<Sprite>, IconSprite);
VIEW_MODEL_INTERFACE(IAircraftUnlocked, bool, AircraftUnlocked);
VIEW_MODEL_INTERFACE(IAircraftDefault, bool, IsAircraftDefault);
// Choosing a row and choosing a filter button are separate interfaces, so a reader that asks for
// one doesn't pick up a row that carries only the other.
VIEW_MODEL_INTERFACE(IAircraftSelectAction, Action, SelectAction);
VIEW_MODEL_INTERFACE(IAircraftFilterSelectAction, Action, FilterSelectAction);
// Speed, altitude and range are held as text without their unit; the selectors add it when the
// text is read. PAX has no unit.
VIEW_MODEL_INTERFACE(IAircraftSpeed, std::string, Speed);
VIEW_MODEL_INTERFACE(IAircraftAltitude, std::string, Altitude);
VIEW_MODEL_INTERFACE(IAircraftRange, std::string, Range);
VIEW_MODEL_INTERFACE(IAircraftPAX, std::string, PAX);
VIEW_MODEL_INTERFACE(IAircraftDescription, std::string, Description);
// Comes from the caller of GetAircraftLivery and not from the list entry, unlike the other texts
// of that row.
VIEW_MODEL_INTERFACE(ILiveryAircraftAirlineId, std::string, LiveryAircraftAirlineId);

/// A row of the hangar's aircraft list.
struct AircraftLiveryViewModel final : ViewModel,
                                       IStableId,
                                       IAircraftName,
                                       IAircraftIcon,
                                       IAircraftSelectAction,
                                       IViewType {
    VIEW_MODEL(AircraftLiveryViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return Type; }

    // Serves as the stable id, so two rows of one list can be told apart only if their ids differ.
    std::string Id;
    // Chosen by whoever builds the row, and 0 until then. One row type can thus appear under
    // several view types, where the locked, in-progress and to-collect airline rows each return a
    // fixed constant.
    std::uint32_t Type = 0;
};

/// An aircraft of an airline's fleet in the livery that the pair wears.
struct AircraftAirlineLiveryViewModel final : ViewModel,
                                              IStableId,
                                              IAircraftName,
                                              IAircraftIcon,
                                              IAircraftSelectAction,
                                              IViewType,
                                              ILiveryAircraftAirlineId {
    VIEW_MODEL(AircraftAirlineLiveryViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return Type; }

    // This is the id of the livery entry itself; the id for the aircraft and airline together is
    // kept apart in LiveryAircraftAirlineId.
    std::string Id;
    std::uint32_t Type = 0;
};

/// An aircraft button of one airline's row.
struct AircraftFilterViewModel final : ViewModel,
                                       IStableId,
                                       IAircraftName,
                                       IAircraftIcon,
                                       IAircraftFilterSelectAction,
                                       IAircraftDefault,
                                       IAircraftUnlocked,
                                       IViewType {
    // The default and unlocked flags hold for the airline the row was made for, so the same
    // aircraft can differ between two airlines' rows.
    VIEW_MODEL(AircraftFilterViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return Type; }

    std::string Id;
    std::uint32_t Type = 0;
};

// An aircraft shown without a choice to make: it has no callback and no view type, so it doesn't
// fit where a list picks its row by IViewType.
struct AircraftViewModel final : ViewModel, IStableId, IAircraftName, IAircraftIcon, IAircraftUnlocked {
    VIEW_MODEL(AircraftViewModel);
    std::string StableId() const override { return Id; }

    std::string Id;
};

/// The figures card of the aircraft list.
struct AircraftDetailsViewModel final : ViewModel,
                                        IStableId,
                                        IViewType,
                                        IAircraftName,
                                        IAircraftSpeed,
                                        IAircraftAltitude,
                                        IAircraftRange,
                                        IAircraftPAX {
    // The figures are separate interfaces, so each selector finds its own figure here and a card
    // with fewer of them would need no change to the selectors.
    VIEW_MODEL(AircraftDetailsViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return Type; }

    std::string Id;
    std::uint32_t Type = 0;
};

/// The story card of the aircraft list.
struct AircraftHistoryViewModel final : ViewModel, IStableId, IViewType, IAircraftName, IAircraftDescription {
    // Shares the name interface with the figures card, so the same name selector reads both, while
    // the description is found only here.
    VIEW_MODEL(AircraftHistoryViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return Type; }

    std::string Id;
    std::uint32_t Type = 0;
};

namespace AircraftViewModelFactory {

AircraftFilterViewModel GetAircraftFilter(Action select, const AircraftModelData& entry, const Airline& airline,
                                          bool useLiveryIcon, std::uint32_t viewType);
// The callback takes no arguments, so it must already know which aircraft it stands for when it is
// passed in.
AircraftLiveryViewModel GetAircraft(Action select, const AircraftModelData& entry, std::uint32_t viewType);
AircraftAirlineLiveryViewModel GetAircraftLivery(Action select, const AircraftLiveryModelData& entry,
                                                 std::string aircraftAirlineId, std::uint32_t viewType);
// Accepts a null model and then returns a row with nothing filled in, so callers needn't check
// first. The airline matters only for the unlock state.
AircraftViewModel GetAircraft(const Ref<AircraftModel>& model, const Airline& airline);

}  // namespace AircraftViewModelFactory

}  // namespace paxhaven
