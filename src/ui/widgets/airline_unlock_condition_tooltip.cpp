/*
 * Exposes the members of the unlock condition tooltip's model to the binding selectors, each under
 * the selector type that fits its value, and reflects the placement fields of the button that
 * shows it.
 */
#include "ui/widgets/airline_unlock_condition_tooltip.h"

#include "engine/art/sprite.h"
#include "ui/framework/binding/selector.h"

namespace paxhaven {

REFLECT(ShowTooltipAirlineUnlockCondition, OPTIONAL(_boundingRect), _margin, _hideOutsideBounds, OPTIONAL(_anchor),
        _alignment);

SELECTOR(StringSelector, IAirlineUnlockConditionTooltipTitle, TitleText);
SELECTOR(StringSelector, IAirlineUnlockConditionTooltipAmountText, AmountText);
SELECTOR(ColorSelector, IAirlineUnlockConditionTooltipAmountColor, AmountColor);
SELECTOR(StringSelector, IAirlineUnlockConditionTooltipDescription, DescriptionText);
SELECTOR(SpriteSelector, IAirlineUnlockConditionTooltipIconSprite, IconSprite);
SELECTOR(StringSelector, IAirlineUnlockConditionTooltipIconUrl, IconUrl);
SELECTOR(StringSelector, IAirlineUnlockConditionTooltipButtonText, ButtonText);
SELECTOR(EngineActionSelector, IAirlineUnlockConditionTooltipButtonAction, RedirectAction);
// Bound on the model itself, since CanRedirect is computed there and belongs to none of the
// interfaces.
SELECTOR(BoolSelector, AirlineUnlockConditionTooltipViewModel, CanRedirect);

}  // namespace paxhaven
