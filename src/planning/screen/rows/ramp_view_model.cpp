#include "planning/screen/rows/ramp_view_model.h"

#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/contract_type.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/core/time_span.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constants/colors.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/binding/applier.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

REFLECT(RampViewModelFactory, _unavailableColorRamp, _inThePastColorRamp, _reasonBesideCard);

SELECTOR(Selector<Vector2>, RampViewModel, ReasonSpan);
SELECTOR(Selector<Vector2>, RampViewModel, VeilSpan);
SELECTOR(ColorSelector, RampViewModel, ReasonColor);

/// Stretches its element across a part of its parent's width, given as fractions.
class HorizontalSpanApplier final : public Applier<Vector2> {
    REFLECTED(HorizontalSpanApplier, ApplierBase);

    Vector2 Select(const AnyModel& model) override { return _selector.Select(model); }
    void ApplyDataOnView(const Vector2& span) override {
        RectTransform& element = *RectTransform::Of(this);
        element.SetAnchorMin({span.x, element.AnchorMin().y});
        element.SetAnchorMax({span.y, element.AnchorMax().y});
    }

    Selector<Vector2> _selector;
};
REFLECT(HorizontalSpanApplier, _selector);

Vector2 WidestFreeSpanOfDay(const std::vector<FlightModel>& flights, DateTime day, DateTime now, float inSightUntil) {
    constexpr double kMinutesInADay = 24 * 60;
    const DateTime start = day.Date();
    const double end = kMinutesInADay * std::clamp(static_cast<double>(inSightUntil), 0.0, 1.0);
    const auto minuteOf = [&](DateTime time) { return std::clamp((time - start).TotalMinutes(), 0.0, end); };
    std::vector<std::pair<double, double>> taken;
    for (const FlightModel& flight : flights) {
        if (flight.LandingTime < start.AddDays(1) && flight.TakeOffTime > start)
            taken.emplace_back(minuteOf(flight.LandingTime), minuteOf(flight.TakeOffTime));
    }
    if (now > start && now < start.AddDays(1)) taken.emplace_back(minuteOf(now), minuteOf(now));
    std::ranges::sort(taken);

    std::pair<double, double> widest{0, 0};
    double free = 0;
    const auto consider = [&](double end) {
        if (end - free > widest.second - widest.first) widest = {free, end};
    };
    for (const auto& [from, to] : taken) {
        consider(from);
        free = std::max(free, to);
    }
    consider(end);
    return {static_cast<float>(widest.first / kMinutesInADay), static_cast<float>(widest.second / kMinutesInADay)};
}

namespace {

/// The flight's stay on the day that starts at `day`, as fractions of it.
Vector2 SpanOfDay(const FlightModel& flight, DateTime day) {
    const auto fraction = [start = day.Date()](DateTime time) {
        return static_cast<float>(std::clamp((time - start).TotalDays(), 0.0, 1.0));
    };
    return {fraction(flight.LandingTime), fraction(flight.TakeOffTime)};
}

bool IsHeldByAnother(const RampModel& ramp, const FlightModel& dragged) {
    const std::optional<ContractModel> contract = PlanningBinder::Models().Contracts().GetModel(dragged.ContractId);
    if (!contract) return ramp.IsCharterFlightOverlapping(dragged.LandingTime, dragged.TakeOffTime, dragged.Id);
    return ramp.IsFlightOverlapping(dragged, *contract) ||
           (contract->IsRegular() &&
            ramp.IsRegularFlightOverlapping(dragged.LandingTime, dragged.TakeOffTime, *contract));
}

}  // namespace

RampViewModel RampViewModelFactory::GetViewModel(const RampModel& ramp, TimeModel now, DateTime shownDay,
                                                 const OptionalFlight& dragged, bool isDraggedOver, bool isFolded,
                                                 Action toggleFolded, float inSightUntil) const {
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
    // The card over the row hides what lies under it: its reason goes beside it.
    std::vector<FlightModel> shown = ramp.Flights;
    if (dragged && isDraggedOver) shown.push_back(*dragged);
    row.ReasonSpan = WidestFreeSpanOfDay(shown, shownDay, now.Value, inSightUntil);

    row.Color = _unavailableColorRamp;
    if (ramp.IsInactive()) {
        row.Type = RampViewType::Inactive;
        row.Label =
            LocalizedString::FromKey(ramp.Closed                 ? "Prefabs/PlanningRamp/RampClosed"
                                     : ramp.DesksAwaitingTap > 0 ? "Prefabs/PlanningRamp/BoardingDeskAwaitsTap"
                                     : ramp.DesksBeingBuilt > 0  ? "Prefabs/PlanningRamp/BoardingDeskInConstruction"
                                                                 : "Prefabs/PlanningRamp/NoBoardingDesk");
    } else if (dragged && !ramp.CanHoldFlight(dragged->HaulTypeInfo->GetHaulType())) {
        row.Label = LocalizedString::FromKey("Menus/PlanningManager/NotCompatible")
                        .Replace("#FLIGHT", HaulTypeExtensions::ToLocalizedString(dragged->HaulTypeInfo->GetHaulType()))
                        .Replace("#RAMP", HaulTypeExtensions::ToLocalizedString(ramp.Haul));
    } else {
        // A landing outside the contract's part of the day is refused as the drop checks it: before it is found in
        // the past or too soon, so that a night contract held over an afternoon long gone says it is for the night.
        const bool wrongTime =
            dragged && isDraggedOver && !TimeSlotUtils::IsSlotTimeMatching(dragged->LandingTime, dragged->SlotTime);
        const bool inThePast = dragged && isDraggedOver && !wrongTime && dragged->LandingTime < now.Value;
        const bool tooSoon = dragged && isDraggedOver && !inThePast && !wrongTime &&
                             dragged->LandingTime < now.Value + dragged->MinimumDelayPlacementBeforeLanding;
        // Another flight on the ramp at that time refuses the drop as well, the drop checks, on any day of a regular
        // contract: the row says so, as it does for the others.
        const bool taken =
            dragged && isDraggedOver && !inThePast && !wrongTime && !tooSoon && IsHeldByAnother(ramp, *dragged);
        row.DropEnabled = true;
        const bool refused = inThePast || wrongTime || tooSoon || taken;
        row.Color = refused ? _inThePastColorRamp : Color{0, 0, 0, 0};
        if (refused) {
            row.VeilSpan = SpanOfDay(*dragged, shownDay);
            row.ReasonColor = _reasonBesideCard;
        }
        if (inThePast) row.Label = LocalizedString::FromKey("Prefabs/PlanningRamp/Past");
        if (wrongTime) {
            row.Label = LocalizedString::FromKey("Prefabs/PlanningRamp/WrongTimeOfDay")
                            .Replace("#SLOT", Translations::Translate("Time/" + ToString(dragged->SlotTime)));
        }
        if (taken) row.Label = LocalizedString::FromKey("Prefabs/PlanningRamp/Taken");
        if (tooSoon) {
            row.Label = LocalizedString::FromKey("Prefabs/PlanningRamp/TooSoon")
                            .Replace("#MINUTES",
                                     ToText(RoundToInt(dragged->MinimumDelayPlacementBeforeLanding.TotalMinutes())));
        }
    }
    return row;
}

}  // namespace paxhaven
