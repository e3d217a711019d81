/*
 * Turns flight models into the view models that the planning's rows and the dragged card display.
 * GetViewModelDraggableFlight fills everything that does not depend on a place; GetViewModelOnRamp
 * adds the position and, in edit mode, the drag and delete actions; the final preview of
 * auto-planning builds on that in turn. Ghosts and free slots take a shorter path with only size,
 * position and identity. Sizes and positions come from the one RampSlotHelper, so that all blocks
 * share the row's scale, and the folded state is read from the ramps list where there is one.
 */
#include "planning/screen/rows/flight_view_model.h"

#include "airlines/flights/flight_completion_status.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "engine/art/sprite.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/image.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/ui/calendar.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "planning/autoplanning/auto_planning_settings.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/rows/ramps_list.h"
#include "planning/screen/timeline/ramp_slot_helper.h"
#include "ui/framework/binding/selector.h"
#include "ui/widgets/views.h"

namespace paxhaven {

namespace {

// Type and Id are set together because the Id ends with the type's number. A Normal flight with Id
// 12 is "12_Normal_0" as Static and "12_Normal_1" as Movable, so a list sees two different blocks.
// Call it again whenever the type changes.
void Identify(FlightBlockViewModel& block, const FlightModel& flight, FlightViewType type) {
    block.Type = type;
    block.Id = fmt::format("{}_{}_{}", flight.Id, ToString(flight.ModelType), static_cast<int>(type));
}

}  // namespace

// The ramps adapter may be absent, so code that reads it has to check it first, as both fold
// lookups do.
REFLECT(FlightViewModelFactory, _iconSuccess, _iconValidate, _iconWarning, _iconFailed, _rampSlot,
        OPTIONAL(_rampsAdapter), _contractFailure, _contractSuccess, _contractWarning, _validOutline, _invalidOutline,
        _unusedServiceColor);

/// The card's six service icons, each in its service's colour.
class FlightServiceColorView final : public InterfaceView<IFlightServiceColor> {
    REFLECTED(FlightServiceColorView, Behaviour);

    void Show(const IFlightServiceColor& model) override {
        _inspection->SetColor(model.InspectionService);
        _fuel->SetColor(model.FuelService);
        _catering->SetColor(model.CateringColor);
        _luggage->SetColor(model.LuggageColor);
        _christmas->SetColor(model.ChristmasColor);
        _cabinCleaning->SetColor(model.CabinCleaningService);
    }

    Ref<Image> _inspection, _fuel, _catering, _luggage, _christmas, _cabinCleaning;
};
REFLECT(FlightServiceColorView, _inspection, _fuel, _catering, _luggage, _christmas, _cabinCleaning);

SELECTOR(BoolSelector, FlightViewModel, Locked);
SELECTOR(StringSelector, FlightViewModel, PaxLabel);
SELECTOR(ColorSelector, FlightViewModel, FlightStatusBackgroundColor);
SELECTOR(EngineActionSelector, FlightViewModel, DeleteAction);

FlightViewModel FlightViewModelFactory::GetViewModelDraggableFlight(const FlightModel& flight) const {
    FlightViewModel card;
    Identify(card, flight, FlightViewType::Static);
    card.Size = _rampSlot->GetSizeFromDuration(flight.StayDuration);
    card.IsFolded = FoldedStatusOf(flight.RampUid);
    card.Locked = flight.Locked;
    card.SetAirline(*flight.Airline);
    card.AirlineLogo = flight.Airline->GetLogoSmall();
    card.FlightLabel = flight.GameId;
    // A negative counter falls back to the total number of flights; a counter of 0 is shown as 0.
    // A flight that is not regular shows only an icon.
    card.Label = flight.IsRegular() ? fmt::format("{} <sprite=35>",
                                                  flight.FlightCounter < 0 ? flight.TotalFlight : flight.FlightCounter)
                                    : "<sprite=2>";
    card.PaxLabel = fmt::format("{}<sprite=34>", flight.Pax);
    card.PriceLabel = Numbers::FormatNumberWithSeparator(flight.PaymentAtTakeOff) + "<size=20><sprite=0>";
    // This must come before ShowStatus and the service colours, since both read card.Color.
    card.Color = UserInterfaceUtils::GetTimeSlotColor(flight.SlotTime);
    // No placement is being judged yet, so the outline starts fully transparent.
    card.OutlineColor = OutlineOf(FlightPlacementState::None);
    ShowStatus(card, flight);

    // A required service takes the colour of the flight's part of the day, any other the shared
    // unused colour.
    const auto lit = [&](bool required) { return required ? card.Color : _unusedServiceColor; };
    card.InspectionService = lit(flight.Services.InspectionRequired);
    card.FuelService = lit(flight.Services.FuelRequired);
    card.CateringColor = lit(flight.Services.CateringRequired);
    card.LuggageColor = lit(flight.Services.LuggageRequired);
    card.ChristmasColor = lit(flight.Services.ChristmasRequired);
    card.CabinCleaningService = lit(flight.Services.CabinCleaningRequired);
    return card;
}

FlightViewModel FlightViewModelFactory::GetViewModelOnRamp(const FlightModel& flight, DateTime shownDay,
                                                           bool editing) const {
    FlightViewModel card = GetViewModelDraggableFlight(flight);
    card.HasPosition = true;
    if (UserInterfaceUtils::SameDayAs(flight.LandingTime, shownDay)) {
        card.Position = _rampSlot->GetLocalPositionInsideRamp(flight.LandingTime.TimeOfDay());
    } else {
        // It landed the day before, so it starts left of the row.
        card.Position = _rampSlot->GetLocalPositionInsideRamp(flight.TakeOffTime.TimeOfDay());
        // The take-off lies on the shown day, so the start is found by going back from it by the
        // stay. A flight that lands at 22:00 and leaves at 02:00 stays 4 hours, so its block
        // starts 2 hours left of midnight.
        card.Position.x -= _rampSlot->GetOffsetInRampFromDuration(flight.StayDuration);
    }
    // Outside edit mode, and for locked flights or those that are not Normal, the card stays
    // Static and gets neither drag nor delete.
    if (!editing || flight.Locked || flight.ModelType != FlightModelType::Normal) return card;

    // The base card was identified as Static; the new type also changes its Id and the template
    // that the row picks for it.
    Identify(card, flight, FlightViewType::Movable);
    card.DeleteAction = flight.RemoveFlight;
    // The flight is captured by value, since the action outlives the reference passed in. The
    // handler is given the flight before the drag begins, so that the drag starts with this one.
    card.OnBeginDrag = [flight](PointerEvent& event) {
        Logs::Planning.Write("Start dragging from FlightModel : {}", flight.Id);
        DraggableModelHandler& handler = PlanningBinder::Models().DragHandler();
        handler.SetFromRamp(flight);
        handler.OnBeginDrag(event);
    };
    return card;
}

GhostFlightViewModel FlightViewModelFactory::GetGhostViewModel(const FlightModel& flight) const {
    GhostFlightViewModel ghost;
    Identify(ghost, flight, FlightViewType::Ghost);
    ghost.Size = _rampSlot->GetSizeFromDuration(flight.StayDuration);
    ghost.HasPosition = true;
    // Unlike a card, a ghost is always placed by its landing time, with no shift for a landing on
    // the day before. The caller therefore passes a flight that lands on the shown day.
    ghost.Position = _rampSlot->GetLocalPositionInsideRamp(flight.LandingTime.TimeOfDay());
    return ghost;
}

GhostFlightViewModel FlightViewModelFactory::GetLessonGhostViewModel(const FlightModel& flight) const {
    GhostFlightViewModel ghost = GetGhostViewModel(flight);
    // Its own type gives it its own template, and an Id that differs from that of an ordinary
    // ghost of the same flight.
    Identify(ghost, flight, FlightViewType::LessonGhost);
    return ghost;
}

// Sets the background and the icon as a pair. The outcome icon takes the place of the haul type's
// icon, which is shown only while the flight is Incomplete; that case also needs card.Color to be
// set already.
void FlightViewModelFactory::ShowStatus(FlightViewModel& card, const FlightModel& flight) const {
    const auto show = [&](Color color, const Ref<Sprite>& icon) {
        card.FlightStatusBackgroundColor = color;
        card.HaulTypeIcon = icon;
    };
    using enum FlightCompletionStatus;
    switch (flight.CompletionStatus) {
        case Incomplete: return show(card.Color, flight.HaulTypeInfo->Icon());
        case Perfect: return show(_contractSuccess, _iconSuccess);
        case Good: return show(_contractSuccess, _iconValidate);
        case Warning:
        case Danger: return show(_contractWarning, _iconWarning);
        case Break:
        case Cancelled:
        case CancelledAndBreak: return show(_contractFailure, _iconFailed);
    }
}

Color FlightViewModelFactory::OutlineOf(FlightPlacementState state) const {
    if (state == FlightPlacementState::None) return {0, 0, 0, 0};
    return state == FlightPlacementState::Valid ? _validOutline : _invalidOutline;
}

FlightViewModel FlightViewModelFactory::GetViewModelAutoPlanningFinal(const FlightModel& flight,
                                                                      DateTime shownDay) const {
    // With editing off the card stays Static, so a preview can be neither dragged nor deleted.
    FlightViewModel card = GetViewModelOnRamp(flight, shownDay, false);
    // The suffix keeps the preview apart from a planned card of the same flight, as in
    // "12_Normal_0_IsPreviewFinal".
    card.Id += "_IsPreviewFinal";
    card.IsPreviewFinal = true;
    return card;
}

AvailableSlotViewModel FlightViewModelFactory::GetAvailableSlotViewModel(const AvailableSlotModel& slot) const {
    AvailableSlotViewModel block;
    block.Id = fmt::format("{}_{}_{}", ToText(slot.Start, "t"), ToString(FlightModelType::EmptySlot), 4);
    block.Size = _rampSlot->GetSizeFromDuration(slot.Duration);
    block.HasPosition = true;
    // Only the time of day counts for the position; the date of the slot plays no part.
    block.Position = _rampSlot->GetLocalPositionInsideRamp(slot.Start.TimeOfDay());
    block.Color = UserInterfaceUtils::GetTimeSlotColor(slot.SlotTime);
    return block;
}

bool FlightViewModelFactory::FoldedStatusOf(const std::string& rampUid) const {
    // A flight without a ramp, or a factory without a ramps list, is an ordinary case: it reads as
    // unfolded and nothing is logged.
    if (IsBlank(rampUid) || !_rampsAdapter) return false;
    const auto& folded = _rampsAdapter->RampFoldedStatusByUid();
    const auto found = folded.find(rampUid);
    if (found != folded.end()) return found->second;
    // The ramps list gives every row it shows an entry, so a block of a ramp without one is a fault upstream.
    Logs::Planning.Error().Write("No folded status found for ramp " + rampUid);
    return false;
}

bool FlightViewModelFactory::IsFolded(const std::string& rampUid) const {
    // The rows of auto-planning have no folding of their own.
    if (!_rampsAdapter) return false;
    const auto found = _rampsAdapter->RampFoldedStatusByUid().find(rampUid);
    // A ramp without an entry gives false here without a log line, so callers may ask about a ramp
    // that the list does not show.
    return found != _rampsAdapter->RampFoldedStatusByUid().end() && found->second;
}

}  // namespace paxhaven
