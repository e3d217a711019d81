#pragma once

#include "engine/core/date_time.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/screen/planning_interfaces.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

/// The selected day has no action.
struct DayViewModel final : ViewModel, IStableId, ILocalizedLabel, IOutlineColor, ITextColor, IColor, IPrimaryAction {
    VIEW_MODEL(DayViewModel);
    std::string StableId() const override { return ToString(Day); }

    DayOfWeek Day{};
};

}  // namespace paxhaven
