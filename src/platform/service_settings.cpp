#include "platform/service_settings.h"

#include "engine/assets/assets.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ServiceSettings, DeviceId, DefaultBucketId, GoogleAuthorizationUrl, GoogleRedirectUrl, GoogleClientId,
        StorePageUrl, CommunityInviteUrl, AdPlatform, AttributionAppToken, CrossEventEndpoint, CrossEventRequestKey,
        CrossEventVector);

const ServiceSettings& ServiceSettings::Get() {
    return *Assets::Load<ServiceSettings>("services/settings/ServiceSettings");
}

}  // namespace paxhaven
