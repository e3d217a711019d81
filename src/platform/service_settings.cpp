#include "platform/service_settings.h"

#include "engine/assets/assets.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ServiceSettings, DeviceId, DefaultBucketId, GoogleAuthorizationUrl, GoogleRedirectUrl, GoogleClientId,
        AdPlatform);

const ServiceSettings& ServiceSettings::Get() {
    return *Assets::Load<ServiceSettings>("services/ServiceSettings");
}

}  // namespace paxhaven
