/*
 * Registers the tween holder and the selectors that expose the shared planning properties to
 * bindings, and fills the two interfaces whose colours are computed. A view model calls SetAirline
 * or SetSlotTimeColors while it is being built; each writes only to that object's fields, so a
 * later change of airline or slot needs a new call.
 */
#include "planning/screen/planning_interfaces.h"

#include "app/config/airlines/airline.h"
#include "app/config/airlines/contract_type.h"
#include "engine/ui/theme.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/binding/tweens/trigger_holders.h"

namespace paxhaven {

REGISTER_TYPE("PlanningTweenAnimationPlayOnTrigger", PlayOnTriggerTweenAnimationHolder<PlanningAnimationTrigger>);

SELECTOR(StringSelector, IFlightLabel, FlightLabel);
SELECTOR(EngineActionSelector, ILongPressAction, LongPressAction);
SELECTOR(StringSelector, IPriceLabel, PriceLabel);
SELECTOR(StringSelector, IUid, Uid);
SELECTOR(StringSelector, INameLabel, Name);
SELECTOR(StringSelector, IRampType, RampType);
SELECTOR(StringSelector, IBoardingDeskAmount, BoardingDeskAmount);
SELECTOR(BoolSelector, IRunwaySaturationVisible, RunwaySaturationVisible);
SELECTOR(BoolSelector, IFlightPreviewFinal, IsPreviewFinal);
SELECTOR(ColorSelector, IAirlineColors, AirlineColor);
SELECTOR(ColorSelector, IAirlineColors, AirlineTextColor);
SELECTOR(ColorSelector, IFlightServiceColor, CabinCleaningService);
SELECTOR(ColorSelector, ISlotTimeColors, EAMColor);
SELECTOR(ColorSelector, ISlotTimeColors, AMColor);
SELECTOR(ColorSelector, ISlotTimeColors, ANColor);
SELECTOR(ColorSelector, ISlotTimeColors, PMColor);
SELECTOR(ColorSelector, ISlotTimeColors, ALLColor);

void IAirlineColors::SetAirline(const Airline& airline) {
    AirlineColor = airline.GetColor();
    // Green weighs most and blue least, and the weights add up to 1. Yellow (1, 1, 0) gives 0.89
    // and takes "ink"; red (1, 0, 0) gives 0.3 and takes "white".
    const float brightness = 0.3F * AirlineColor.r + 0.59F * AirlineColor.g + 0.11F * AirlineColor.b;
    AirlineTextColor = Theme::GetColor(brightness > 0.55F ? "ink" : "white");
}

void ISlotTimeColors::SetSlotTimeColors(SlotTime allowed) {
    // ALL lights the four parts; with AM, only AMColor keeps its slot colour. ALLColor is not
    // touched and stays transparent unless the caller sets it.
    const auto colorOf = [=](SlotTime slot) {
        return allowed == SlotTime::ALL || allowed == slot ? UserInterfaceUtils::GetTimeSlotColor(slot)
                                                           : Colors::PlanningRampNotCompatible;
    };
    EAMColor = colorOf(SlotTime::EAM);
    AMColor = colorOf(SlotTime::AM);
    ANColor = colorOf(SlotTime::AN);
    PMColor = colorOf(SlotTime::PM);
}

}  // namespace paxhaven
