#pragma once

#include "app/config/airlines/contract_type.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "ui/widgets/placement_views.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class Airline;

// The view-model interfaces that the planning's screens share. Each property has a selector.

ENUM(PlanningAnimationTrigger, None, PlacementSuccessful, EditingInProgress, NextDayTransition, PreviousDayTransition,
     AutoPlannedFlights);

VIEW_MODEL_INTERFACE(IFlightLabel, std::string, FlightLabel);
VIEW_MODEL_INTERFACE(ILongPressAction, Action, LongPressAction);
VIEW_MODEL_INTERFACE(IPriceLabel, std::string, PriceLabel);
VIEW_MODEL_INTERFACE(IRunwaySaturationVisible, bool, RunwaySaturationVisible);
/// A flight that auto-planning is about to place, in its final preview.
VIEW_MODEL_INTERFACE(IFlightPreviewFinal, bool, IsPreviewFinal);
// What a ramp row shows of its ramp, on the planning and on auto-planning alike.
VIEW_MODEL_INTERFACE(IUid, std::string, Uid);
VIEW_MODEL_INTERFACE(INameLabel, std::string, Name);
VIEW_MODEL_INTERFACE(IRampType, std::string, RampType);
VIEW_MODEL_INTERFACE(IBoardingDeskAmount, std::string, BoardingDeskAmount);

struct IAirlineColors {
    /// The text is light or dark, whichever reads on the airline's colour.
    void SetAirline(const Airline& airline);
    bool operator==(const IAirlineColors&) const = default;

    Color AirlineColor, AirlineTextColor;
};

/// A flight's six services, each in the colour of the flight's part of the day when it needs it, greyed otherwise.
struct IFlightServiceColor {
    bool operator==(const IFlightServiceColor&) const = default;

    Color InspectionService, FuelService, CateringColor, LuggageColor, ChristmasColor, CabinCleaningService;
};

struct ISlotTimeColors {
    /// Greys the parts of the day in which a flight of that slot cannot land.
    void SetSlotTimeColors(SlotTime allowed);
    bool operator==(const ISlotTimeColors&) const = default;

    Color EAMColor, AMColor, ANColor, PMColor, ALLColor{0, 0, 0, 0};
};

}  // namespace paxhaven
