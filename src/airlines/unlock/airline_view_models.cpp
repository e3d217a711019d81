/*
 * Defines the selectors through which UI bindings read single properties of the airline pass and
 * unlock popup view models. Each line ties a selector kind to an interface and to the property it
 * declares, so the kind has to fit the property's type: strings for optional texts, sprites for
 * sprite references, and so on.
 */
#include "airlines/unlock/airline_view_models.h"

#include "engine/art/sprite.h"
#include "ui/framework/binding/selector.h"

namespace paxhaven {

SELECTOR(StringSelector, IAirlinePassRankRank, Rank);
SELECTOR(StringSelector, IAirlinePassRankTitle, Title);
SELECTOR(StringSelector, IAirlinePassRankXpNeeded, XpNeeded);
// A number and not a text, since it drives a fill; the needed XP beside it is already formatted as
// a string.
SELECTOR(FloatSelector, IAirlinePassRankXpFill, XpFill);
SELECTOR(StringSelector, IAirlinePassRankRewardAmount, RewardAmount);
SELECTOR(SpriteSelector, IAirlinePassRankRewardSprite, RewardSprite);
SELECTOR(SpriteSelector, IAirlinePassRankImageBuildable, ImageBuildable);
SELECTOR(SpriteSelector, IAirlinePassRankImageOtherFromSprite, ImageOtherFromSprite);
// Addresses of images are selected as plain strings, so loading the picture is left to whatever is
// bound to them.
SELECTOR(StringSelector, IAirlinePassRankImageOtherFromUrl, ImageOtherFromUrl);
SELECTOR(StringSelector, IAirlinePassRankImageRewardBackground, ImageRewardBackgroundUrl);
SELECTOR(EngineActionSelector, IAirlinePassRankButtonAction, ButtonAction);

SELECTOR(StringSelector, IAirlinePassSegmentTitle, Title);
SELECTOR(StringSelector, IAirlinePassSegmentDescription, Description);
SELECTOR(StringSelector, IAirlinePassSegmentCost, Cost);
SELECTOR(StringSelector, IAirlinePassSegmentHeaderImageUrl, HeaderImageUrl);
SELECTOR(StringSelector, IAirlinePassSegmentPreviewImageUrl, PreviewImageUrl);
SELECTOR(BoolSelector, IAirlinePassSegmentAirlineUnlocked, AirlineUnlocked);
SELECTOR(BoolSelector, IAirlinePassSegmentLeftGaugeVisible, LeftGaugeVisible);
SELECTOR(BoolSelector, IAirlinePassSegmentShowNotification, ShowNotification);
SELECTOR(StringSelector, IAirlinePassSegmentButtonText, ButtonText);
SELECTOR(EngineActionSelector, IAirlinePassSegmentButtonAction, ButtonAction);

// The last argument is the property's name in the interface, which can be shorter than the
// interface's own name: here it is Name, not AirportName.
SELECTOR(StringSelector, IAirlinePassSegmentAirportName, Name);
SELECTOR(SpriteSelector, IAirlinePassSegmentAirportImage, AirportImage);
SELECTOR(SpriteSelector, IAirlinePassSegmentAirportIcon, Icon);
SELECTOR(BoolSelector, IAirlinePassSegmentAirportHighlighted, Highlighted);
SELECTOR(SpriteSelector, IAirlinePassSegmentAirportNotification, Notification);
SELECTOR(EngineActionSelector, IAirlinePassSegmentAirportButtonAction, ButtonAction);

SELECTOR(StringSelector, IAirlineUnlockPopupAircraftAircraftName, AircraftName);
SELECTOR(SpriteSelector, IAirlineUnlockPopupAircraftAircraftImage, AircraftImage);
SELECTOR(StringSelector, IAirlineUnlockPopupAircraftHaulTypeName, HaulTypeName);
SELECTOR(SpriteSelector, IAirlineUnlockPopupAircraftHaulTypeIcon, HaulTypeIcon);

}  // namespace paxhaven
