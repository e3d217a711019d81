#pragma once

#include "engine/core/date_time.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class RampAutoScroller;
class RampHoverZones;
class RampZone;
class RampSlotHelper;
class RectTransform;
class WeekDayHoverZones;
struct FlightModel;
struct RampModel;

/// Finds where the dragged card stands for each position of the finger: over the side panel, over a day of the week,
/// at an edge that scrolls the ramps, or snapped onto one of them. Positions are in pixels of the screen.
class FlightPlacer final : public Behaviour {
    REFLECTED(FlightPlacer, Behaviour);

public:
    /// At the start of a drag, during it, and at its end.
    void Reset(bool overContractPanel) { _overContractPanel.SetValue(overContractPanel); }
    void OnPositionDragPerform(Vector2 pointer, const FlightModel& flight);
    void Release();

    const ReadOnlyReactiveProperty<Ptr<RampModel>>& CurrentRamp() const { return _currentRamp; }
    /// The ramp whose row lies under the card, also where the card may not snap onto it for leaving on another day
    /// than it lands: that row says why a drop there is refused.
    const ReadOnlyReactiveProperty<Ptr<RampModel>>& RampUnderCard() const { return _rampUnderCard; }
    const ReadOnlyReactiveProperty<bool>& FlightOverContractPanel() const { return _overContractPanel; }
    /// Of the card's middle.
    Vector2 FlightScreenPosition() const { return _position; }

private:
    /// Keeps a snapped card on its row while the row scrolls into view.
    void LateUpdate() override;
    bool TrySwitchingDay();
    void ForgetHoveredDay();
    /// Moves the card onto the ramp that it gives, if any.
    Ptr<RampModel> TrySnappingOnRamp(const FlightModel& flight);

    Ref<RectTransform> _card, _sidePanelDetection;
    Ref<RampHoverZones> _rampZones;
    Ref<WeekDayHoverZones> _weekDayZones;
    Ref<RampAutoScroller> _autoScroller;
    Ref<RampSlotHelper> _rampSlotHelper;

    ReactiveProperty<Ptr<RampModel>> _currentRamp, _rampUnderCard;
    ReactiveProperty<bool> _overContractPanel;
    Vector2 _position{0};
    /// The row that the card is snapped to, which may be scrolling.
    Ref<RampZone> _riding;
    std::optional<DayOfWeek> _hoveredDay;
    Subscription _daySwitch;
};

}  // namespace paxhaven
