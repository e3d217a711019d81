#include "planning/screen/drag/flight_placer.h"

#include "app/config/settings/planning_settings.h"
#include "engine/core/date_time.h"
#include "engine/input/input.h"
#include "engine/reactive/timers.h"
#include "engine/ui/rect_transform.h"
#include "planning/screen/drag/hover_zones.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/ramp_slot_helper.h"
#include "planning/screen/timeline/week_header.h"

namespace paxhaven {

namespace {

/// The card floats this share of its height above a finger, which would hide it. The mouse's arrow hides nothing,
/// and a card held off it would land on the row above the one pointed at.
constexpr float kYOffsetFactor = 0.6F;

/// The mouse is told from a finger by whether it is in use, not by its button, which a quick drag may already have let
/// go in the frame that sees its last move.
float Lift(float cardHeight) {
    return Input::MousePosition() ? 0 : kYOffsetFactor * cardHeight;
}

}  // namespace

REFLECT(FlightPlacer, _card, _sidePanelDetection, _rampZones, _weekDayZones, _autoScroller, _rampSlotHelper);

void FlightPlacer::OnPositionDragPerform(Vector2 pointer, const FlightModel& flight) {
    const auto corners = _card->WorldCorners();
    const float cardHeight = corners[1].y - corners[0].y;
    _position = pointer + Vector2(0, Lift(cardHeight));
    _overContractPanel.SetValue(_sidePanelDetection->ContainsScreenPoint(pointer));
    if (_overContractPanel.Value()) return Release();

    _position.y = std::min(_position.y, _weekDayZones->GetTransform().Position().y);
    if (TrySwitchingDay()) {
        _autoScroller->StopAnyScrolling();
        _riding = {};
        _currentRamp.SetValue({});
        _rampUnderCard.SetValue({});
        return;
    }
    // Held past the end of the day shown, in the band that the folded panel leaves beside the rows, the card keeps to
    // that day: its middle stops at midnight, over the row at its height, which says why it cannot go there, rather
    // than over nothing, where letting it go sent it back with no word.
    if (!PlanningBinder::Config().AllowFlightDayOverlapping()) {
        const Rect rows = _rampZones->GetRectTransform().WorldRect();
        _position.x = std::min(_position.x, rows.Max().x - 1);
    }
    // A row under the card stays put, or comes wholly into view and takes the card along: where the card lands
    // never depends on how long it is held. Only a card over no row scrolls the list at its edges.
    _riding = {};
    if (const Ref<RampZone> zone = _rampZones->ZoneAt(_position)) {
        if (_autoScroller->ShowsWhole(*zone)) {
            _autoScroller->StopAnyScrolling();
        } else {
            _autoScroller->Reveal(*zone);
        }
        _currentRamp.SetValue(TrySnappingOnRamp(flight));
        if (_currentRamp.Value()) _riding = zone;
        return;
    }
    if (_autoScroller->TryAutoScroll(pointer, _position, cardHeight)) {
        _currentRamp.SetValue({});
        _rampUnderCard.SetValue({});
    } else {
        _currentRamp.SetValue(TrySnappingOnRamp(flight));
    }
}

void FlightPlacer::LateUpdate() {
    if (!_riding || !_currentRamp.Value()) return;
    _position.y = _riding->GetTransform().Position().y;
    _card->GetTransform().SetPosition({_position, 0});
}

void FlightPlacer::Release() {
    ForgetHoveredDay();
    _riding = {};
    if (_autoScroller) _autoScroller->StopAnyScrolling();
    _currentRamp.SetValue({});
    _rampUnderCard.SetValue({});
}

void FlightPlacer::ForgetHoveredDay() {
    _hoveredDay.reset();
    _daySwitch.Dispose();
}

bool FlightPlacer::TrySwitchingDay() {
    const Ptr<DayViewModel> day = _weekDayZones->DayAt(_position);
    // Over the day shown, which has no action, nothing changes: a wait begun over another day runs on.
    if (!day) {
        ForgetHoveredDay();
    } else if (day->PrimaryAction && std::exchange(_hoveredDay, day->Day) != day->Day) {
        _daySwitch =
            DelaySeconds(PlanningBinder::Config().HoverDurationDaySwitch()).Subscribe([select = day->PrimaryAction] {
                select();
            });
    }
    return static_cast<bool>(day);
}

Ptr<RampModel> FlightPlacer::TrySnappingOnRamp(const FlightModel& flight) {
    const Ref<RampZone> zone = _rampZones->ZoneAt(_position);
    _rampUnderCard.SetValue(zone ? PlanningBinder::Models().Ramps().FindRamp(zone->RampUid()) : nullptr);
    if (!zone) return {};

    const DateTime anyDay = DateTime::UnixEpoch();
    const DateTime middle = _rampSlotHelper->GetDateTimeRoundedToNearestStepFromPosition(_position, anyDay);
    const FlightModel there = flight.LandingAt(middle.AddMinutes(-flight.StayDuration.TotalMinutes() / 2));
    if (!PlanningBinder::Config().AllowFlightDayOverlapping() && !there.IsLandingAndTakingOffWithinSameDay(anyDay))
        return {};

    _position = {_rampSlotHelper->GetScreenPositionInsideRamp(middle - anyDay).x, zone->GetTransform().Position().y};
    return PlanningBinder::Models().Ramps().FindRamp(zone->RampUid());
}

}  // namespace paxhaven
