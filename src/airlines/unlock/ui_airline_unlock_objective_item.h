#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class AirlineObjective;
struct AirlineUnlockConditionTooltipViewModel;
class Image;
class ShowTooltipAirlineUnlockCondition;
class Text;

/// One unlock condition on a locked airline's card. A tap explains it.
class UIAirlineUnlockObjectiveItem final : public Behaviour {
    REFLECTED(UIAirlineUnlockObjectiveItem, Behaviour);

public:
    /// Follows its progress until the next call.
    void Init(const Ptr<AirlineObjective>& condition);

private:
    void Show(const AirlineObjective& condition);
    Ptr<AirlineUnlockConditionTooltipViewModel> GetTooltipViewModel(const AirlineObjective& condition) const;

    Ref<Text> _title, _progress;
    Ref<Image> _objectiveIcon, _objectiveImageSprite, _objectiveImageUrl;
    Ref<ShowTooltipAirlineUnlockCondition> _tooltipButton;
    Color _conditionAmountColorUnfulfilled, _conditionAmountColorFulfilled;
    Subscription _following;
};

}  // namespace paxhaven
