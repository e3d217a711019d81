/*
 * Declares what the views of the airline pass and the unlock popup can bind to. Each interface
 * carries a single property, so a view model implements just those it can supply and a view
 * depends on no more than it shows. Texts and image addresses are optional strings and may be
 * absent, pictures are sprite references, and taps are actions. The selectors in the matching
 * source file repeat the interface and property names, so a renaming has to be done in both
 * places.
 */
#pragma once

#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// A rank of a pass.
VIEW_MODEL_INTERFACE(IAirlinePassRankRank, std::optional<std::string>, Rank);
VIEW_MODEL_INTERFACE(IAirlinePassRankTitle, std::optional<std::string>, Title);
VIEW_MODEL_INTERFACE(IAirlinePassRankXpNeeded, std::optional<std::string>, XpNeeded);
VIEW_MODEL_INTERFACE(IAirlinePassRankXpFill, float, XpFill);
VIEW_MODEL_INTERFACE(IAirlinePassRankRewardAmount, std::optional<std::string>, RewardAmount);
VIEW_MODEL_INTERFACE(IAirlinePassRankRewardSprite, Ref<Sprite>, RewardSprite);
VIEW_MODEL_INTERFACE(IAirlinePassRankImageBuildable, Ref<Sprite>, ImageBuildable);
// A picture can come from two sources, a sprite already at hand or an address, and each has its
// own property so that a view can bind them to different elements.
VIEW_MODEL_INTERFACE(IAirlinePassRankImageOtherFromSprite, Ref<Sprite>, ImageOtherFromSprite);
VIEW_MODEL_INTERFACE(IAirlinePassRankImageOtherFromUrl, std::optional<std::string>, ImageOtherFromUrl);
VIEW_MODEL_INTERFACE(IAirlinePassRankImageRewardBackground, std::optional<std::string>, ImageRewardBackgroundUrl);
VIEW_MODEL_INTERFACE(IAirlinePassRankButtonAction, Action, ButtonAction);

// A segment of a pass.
VIEW_MODEL_INTERFACE(IAirlinePassSegmentTitle, std::optional<std::string>, Title);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentDescription, std::optional<std::string>, Description);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentCost, std::optional<std::string>, Cost);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentHeaderImageUrl, std::optional<std::string>, HeaderImageUrl);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentPreviewImageUrl, std::optional<std::string>, PreviewImageUrl);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentAirlineUnlocked, bool, AirlineUnlocked);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentLeftGaugeVisible, bool, LeftGaugeVisible);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentShowNotification, bool, ShowNotification);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentButtonText, std::optional<std::string>, ButtonText);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentButtonAction, Action, ButtonAction);

// An airport in a segment.
VIEW_MODEL_INTERFACE(IAirlinePassSegmentAirportName, std::optional<std::string>, Name);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentAirportImage, Ref<Sprite>, AirportImage);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentAirportIcon, Ref<Sprite>, Icon);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentAirportHighlighted, bool, Highlighted);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentAirportNotification, Ref<Sprite>, Notification);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentAirportButtonAction, Action, ButtonAction);

// An aircraft that comes with an airline.
VIEW_MODEL_INTERFACE(IAirlineUnlockPopupAircraftAircraftName, std::optional<std::string>, AircraftName);
VIEW_MODEL_INTERFACE(IAirlineUnlockPopupAircraftAircraftImage, Ref<Sprite>, AircraftImage);
VIEW_MODEL_INTERFACE(IAirlineUnlockPopupAircraftHaulTypeName, std::optional<std::string>, HaulTypeName);
VIEW_MODEL_INTERFACE(IAirlineUnlockPopupAircraftHaulTypeIcon, Ref<Sprite>, HaulTypeIcon);

// One airport in a segment, combining the six airport interfaces with an id for lists. It is
// defined ahead of the airports list below because that list holds these objects by value.
struct AirlinePassSegmentAirportViewModel final : ViewModel,
                                                  IStableId,
                                                  IAirlinePassSegmentAirportName,
                                                  IAirlinePassSegmentAirportImage,
                                                  IAirlinePassSegmentAirportIcon,
                                                  IAirlinePassSegmentAirportHighlighted,
                                                  IAirlinePassSegmentAirportNotification,
                                                  IAirlinePassSegmentAirportButtonAction {
    VIEW_MODEL(AirlinePassSegmentAirportViewModel);

    // Gives the list an identity for the item that does not depend on its position. Id therefore
    // has to be filled in, differ between the airports of one list and stay the same when the list
    // is rebuilt.
    std::string StableId() const override { return Id; }

    std::string Id;
    // Belongs to none of the interfaces above, so code has to read it from the view model itself.
    Color IconColor;
};
// Lets a segment expose its airports as a nested list; the items are copied along with the vector.
VIEW_MODEL_INTERFACE(IAirlinePassSegmentAirportsList, std::vector<AirlinePassSegmentAirportViewModel>, Airports);

}  // namespace paxhaven
