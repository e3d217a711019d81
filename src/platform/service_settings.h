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
    /// The attribution service's key for this application.
    std::string AttributionAppToken;
    /// The cross-game event's address, and the AES key (32 characters) and initialisation vector (16) that its
    /// requests are signed with, shared with that service.
    std::string CrossEventEndpoint, CrossEventRequestKey, CrossEventVector;
};

}  // namespace paxhaven
