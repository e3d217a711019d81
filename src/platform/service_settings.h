#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace paxhaven {

/// Every address, id and key of the outside services. content/services/settings.assets.yaml explains them.
class ServiceSettings final : public Asset {
    REFLECTED(ServiceSettings, Asset);

public:
    static const ServiceSettings& Get();

    std::string DeviceId;
    std::string DefaultBucketId;
    std::string GoogleAuthorizationUrl, GoogleRedirectUrl, GoogleClientId;
    /// The store's page of the application whose id ends it.
    std::string StorePageUrl;
    std::string CommunityInviteUrl;
    std::string AdPlatform;
    /// The push-notification service's id of the game, a UUID.
    std::string PushApplicationId;
    /// The attribution service's key for this application, and the token of each event that it is told of.
    std::string AttributionAppToken;
    std::string AttributionLevelReachedToken, AttributionHardCurrencySpentToken, AttributionTutorialCompletedToken,
        AttributionAirlineUnlockedToken, AttributionIAPPurchaseToken, AttributionAdPurchaseToken,
        AttributionInGameCurrencyPurchaseToken;
    /// The cross-game event's address, and the AES key (32 characters) and initialisation vector (16) that its
    /// requests are signed with, shared with that service.
    std::string CrossEventEndpoint, CrossEventRequestKey, CrossEventVector;
    /// The day's picture of the world's clouds for the hub's globe: "#DATE" stands for the day, "#SIZE" for the
    /// picture's size. An address that starts with a slash is a path in the content bucket.
    std::string CloudCoverImageUrl;
};

}  // namespace paxhaven
