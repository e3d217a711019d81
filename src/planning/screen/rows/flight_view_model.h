#pragma once

#include "app/config/aircraft/service.h"
#include "engine/core/date_time.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/core/statics.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/screen/planning_interfaces.h"
#include "ui/framework/binding/tweens/trigger_holders.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/placement_views.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class RampSlotHelper;
class RampsAdapter;
class Sprite;
struct AvailableSlotModel;
struct FlightModel;

ENUM(FlightViewType, Static, Movable, Ghost, AvailableSlot, LessonGhost);
ENUM(FlightPlacementState, None, Valid, Invalid);

/// A block of a ramp's row. With nothing more, it is a ghost: the outline of a flight that will stand there.
struct FlightBlockViewModel : ViewModel, IStableId, IViewType, IRectAxisSize, IRectPosition {
    VIEW_MODEL(FlightBlockViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(Type); }

    std::string Id;
    FlightViewType Type = FlightViewType::Ghost;
};
using GhostFlightViewModel = FlightBlockViewModel;

struct FlightViewModel final : FlightBlockViewModel,
                               IAirlineLogo,
                               IAirlineColors,
                               IHaulTypeIcon,
                               IFlightLabel,
                               IColor,
                               IOutlineColor,
                               ILabel,
                               IPriceLabel,
                               IFlightServiceColor,
                               IFlightPreviewFinal,
                               IFoldElement,
                               IDragAction,
                               ILongPressAction,
                               IDelayedAnimationTrigger<PlanningAnimationTrigger> {
    VIEW_MODEL(FlightViewModel);

    bool Locked = false;
    std::string PaxLabel;
    paxhaven::Color FlightStatusBackgroundColor;
    Action DeleteAction;
};

/// A free slot that auto-planning found, inside a row.
struct AvailableSlotViewModel final : ViewModel, IStableId, IViewType, IRectAxisSize, IRectPosition, IColor {
    VIEW_MODEL(AvailableSlotViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(FlightViewType::AvailableSlot); }

    std::string Id;
};

/// Turns flights into the blocks of the rows, and into the card that is dragged.
class FlightViewModelFactory final : public Behaviour {
    REFLECTED(FlightViewModelFactory, Behaviour);

public:
    /// In edit mode, an unlocked flight can be moved.
    FlightViewModel GetViewModelOnRamp(const FlightModel& flight, DateTime shownDay, bool editing) const;
    /// It has no position.
    FlightViewModel GetViewModelDraggableFlight(const FlightModel& flight) const;
    GhostFlightViewModel GetGhostViewModel(const FlightModel& flight) const;
    /// Where the tutorial has the player drop a contract's card: the block of its flight, drawn as the lesson's.
    GhostFlightViewModel GetLessonGhostViewModel(const FlightModel& flight) const;
    Color OutlineOf(FlightPlacementState state) const;
    /// As the list folds that ramp's row; a ramp the list does not know reads as unfolded.
    bool IsFolded(const std::string& rampUid) const;
    /// A flight that auto-planning is about to place, outlined as such.
    FlightViewModel GetViewModelAutoPlanningFinal(const FlightModel& flight, DateTime shownDay) const;
    AvailableSlotViewModel GetAvailableSlotViewModel(const AvailableSlotModel& slot) const;
    /// The scale of the rows, on which the blocks stand.
    const Ref<RampSlotHelper>& RampSlot() const { return _rampSlot; }

private:
    void ShowStatus(FlightViewModel& card, const FlightModel& flight) const;
    /// As `IsFolded`, but a block of a ramp that the list does not know is told as a fault.
    bool FoldedStatusOf(const std::string& rampUid) const;

    Ref<Sprite> _iconSuccess, _iconValidate, _iconWarning, _iconFailed;
    Ref<RampSlotHelper> _rampSlot;
    Ref<RampsAdapter> _rampsAdapter;
    Color _contractFailure, _contractSuccess, _contractWarning;
    Color _validOutline, _invalidOutline, _unusedServiceColor;
};

}  // namespace paxhaven
