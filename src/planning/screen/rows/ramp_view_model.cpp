#include "planning/screen/rows/ramp_view_model.h"

#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/contract_type.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/core/time_span.h"
#include "engine/locale/format.h"
#include "foundation/constants/colors.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

REFLECT(RampViewModelFactory, _unavailableColorRamp, _inThePastColorRamp);

SELECTOR(StringSelector, RampViewModel, Name);
SELECTOR(StringSelector, RampViewModel, BoardingDeskAmount);
SELECTOR(StringSelector, RampViewModel, RampType);
SELECTOR(BoolSelector, RampViewModel, ReasonAtTheEnd);

RampViewModel RampViewModelFactory::GetViewModel(const RampModel& ramp, TimeModel now, const OptionalFlight& dragged,
                                                 bool isDraggedOver, bool isFolded, Action toggleFolded) const {
    RampViewModel row;
    row.Uid = ramp.RampUid;
    row.Name = ramp.Name;
    row.TextColor = isFolded ? Color::White() : Colors::YellowText;
    row.BoardingDeskAmount = ToText(ramp.BoardDeskAmount);
    row.RampType = HaulTypeExtensions::ToLocalizedShortString(ramp.Haul);
    row.HaulTypeIcon = HaulTypeExtensions::GetRampIcon(ramp.Haul);
    row.SetSlotTimeColors(dragged ? dragged->SlotTime : SlotTime::ALL);
    row.IsFolded = isFolded;
    row.PrimaryAction = std::move(toggleFolded);
    row.ReasonAtTheEnd = now.Value.TimeOfDay() < TimeSpan::FromHours(12);

    row.Color = _unavailableColorRamp;
    if (ramp.IsInactive()) {
        row.Type = RampViewType::Inactive;
        row.Label = LocalizedString::FromKey(ramp.Closed ? "Prefabs/PlanningRamp/RampClosed"
                                                         : "Prefabs/PlanningRamp/NoBoardingDesk");
    } else if (dragged && !ramp.CanHoldFlight(dragged->HaulTypeInfo->GetHaulType())) {
        row.Label = LocalizedString::FromKey("Menus/PlanningManager/NotCompatible")
                        .Replace("#FLIGHT", HaulTypeExtensions::ToLocalizedString(dragged->HaulTypeInfo->GetHaulType()))
                        .Replace("#RAMP", HaulTypeExtensions::ToLocalizedString(ramp.Haul));
    } else {
        const bool inThePast = dragged && isDraggedOver && dragged->LandingTime < now.Value;
        row.DropEnabled = true;
        row.Color = inThePast ? _inThePastColorRamp : Color{0, 0, 0, 0};
        if (inThePast) row.Label = LocalizedString::FromKey("Prefabs/PlanningRamp/Past");
    }
    return row;
}

}  // namespace paxhaven
