#pragma once

#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/planning_interfaces.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

struct RampModel;

ENUM(RampViewType, Normal, Inactive);

/// Its Label and Color are those of the veil that says why no flight can go there.
struct RampViewModel final : ViewModel,
                             IStableId,
                             IViewType,
                             IHaulTypeIcon,
                             ITextColor,
                             ILabel,
                             IColor,
                             ISlotTimeColors,
                             IFoldElement,
                             IPrimaryAction {
    VIEW_MODEL(RampViewModel);
    std::string StableId() const override { return Uid + "_" + ToString(Type); }
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(Type); }

    std::string Uid, Name, BoardingDeskAmount, RampType;
    RampViewType Type{};
    bool DropEnabled = false;
    /// The veil's reason stands at the end of the row while the present time is in the first half of the day, so
    /// that the clock's line never crosses it.
    bool ReasonAtTheEnd = false;
};

class RampViewModelFactory final : public Behaviour {
    REFLECTED(RampViewModelFactory, Behaviour);

public:
    RampViewModel GetViewModel(const RampModel& ramp, TimeModel now, const OptionalFlight& dragged, bool isDraggedOver,
                               bool isFolded, Action toggleFolded) const;
    // TODO(auto-planning): AutoPlanningRampViewModelFactory, for the rows of its own screen.

private:
    Color _unavailableColorRamp{0, 0, 0, 0.5F}, _inThePastColorRamp{1, 0, 0, 0.5F};
};

}  // namespace paxhaven
