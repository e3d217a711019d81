#pragma once

#include "engine/core/math.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/screen/models/planning_models.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/widgets/placement_views.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class ContentCheck;
class RampSlotHelper;
class UIPlanningInfo;

struct RunwaySaturationViewModel final : ViewModel, IColor, ILabel, IRectPosition {
    VIEW_MODEL(RunwaySaturationViewModel);
};

/// A pin at each step of the day in which the runway is busy, coloured by how busy.
class HeaderRunwaySaturationAdapter final : public SingleViewTypeAdapter<RunwaySaturationViewModel> {
    REFLECTED(HeaderRunwaySaturationAdapter, SingleViewTypeAdapter);

public:
    void Refresh(const std::vector<RunwaySaturationModel>& models);

private:
    void CheckContent(ContentCheck& check) const override;

    Ref<UIPlanningInfo> _config;
    Ref<RampSlotHelper> _rampSlotHelper;
    /// One for each level of severity.
    std::vector<Color> _colorPins;
};

}  // namespace paxhaven
