/*
 * Names the settings' fields for reflection and gives access to the one asset that holds their
 * values.
 */
#include "platform/service_settings.h"

#include "engine/assets/assets.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

// The list is kept by hand beside the class: a field added there has to be added here too.
REFLECT(ServiceSettings, DeviceId, DefaultBucketId, GoogleAuthorizationUrl, GoogleRedirectUrl, GoogleClientId,
        StorePageUrl, CommunityInviteUrl, AdPlatform, PushApplicationId, AttributionAppToken,
        AttributionLevelReachedToken, AttributionHardCurrencySpentToken, AttributionTutorialCompletedToken,
        AttributionAirlineUnlockedToken, AttributionIAPPurchaseToken, AttributionAdPurchaseToken,
        AttributionInGameCurrencyPurchaseToken, CrossEventEndpoint, CrossEventRequestKey, CrossEventVector,
        CloudCoverImageUrl);

// The asset has to exist under this path, as the result is dereferenced directly. Callers get a
// reference, not a copy.
const ServiceSettings& ServiceSettings::Get() {
    return *Assets::Load<ServiceSettings>("services/settings/ServiceSettings");
}

}  // namespace paxhaven
