#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace paxhaven {

/// Every address, id and key of the outside services. content/services/ServiceSettings.asset.yaml explains them.
class ServiceSettings final : public Asset {
    REFLECTED(ServiceSettings, Asset);

public:
    static const ServiceSettings& Get();

    std::string DeviceId;
    std::string DefaultBucketId;
    std::string GoogleAuthorizationUrl, GoogleRedirectUrl, GoogleClientId;
    std::string AdPlatform;
};

}  // namespace paxhaven
