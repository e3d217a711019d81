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
    /// The day's date and time, and whether it is selected: a cell whose selection changes is a new one.
    std::string StableId() const override { return Identity; }

    std::string Identity;
    DayOfWeek Day{};
};

}  // namespace paxhaven
