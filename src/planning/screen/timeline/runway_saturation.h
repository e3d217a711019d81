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

struct RunwaySaturationViewModel final : ViewModel, IColor, IRectPosition {
    VIEW_MODEL(RunwaySaturationViewModel);
};

/// A pin at each step of the day in which the runway is busy, coloured by how busy.
class HeaderRunwaySaturationAdapter final : public SingleViewTypeAdapter<RunwaySaturationViewModel> {
    REFLECTED(HeaderRunwaySaturationAdapter, SingleViewTypeAdapter);

public:
    struct Pin {
        float X = 0;
        int Flights = 0;
    };

    void Refresh(const std::vector<RunwaySaturationModel>& models);

    /// Busy steps closer together than `spacing` share one pin, which stands amid them in the colour of the busiest; no
    /// two pins end up closer than `spacing`, so that none hides another however narrow the strip is.
    static std::vector<Pin> ShareCrowdedPins(std::vector<Pin> pins, float spacing);

private:
    void CheckContent(ContentCheck& check) const override;

    Ref<UIPlanningInfo> _config;
    Ref<RampSlotHelper> _rampSlotHelper;
    /// One for each level of severity.
    std::vector<Color> _colorPins;
    /// The least distance between two pins' centres, a little more than a pin is wide.
    float _pinSpacing = 32;
    /// What the pins stand for, in words: shown while any pin is, where there is one.
    Ref<SceneObject> _legend;
};

}  // namespace paxhaven
