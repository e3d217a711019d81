/*
 * Waits for the ads manager to report that it is initialised, then starts the attribution service
 * once with the app token from the service settings.
 */
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"
#include "platform/attribution/attribution.h"
#include "platform/service_settings.h"
#include "services/ads/ads_manager.h"

namespace paxhaven {

/// Starts the attribution service once the ads' SDK is ready.
class AttributionInitializer final : public Behaviour {
    REFLECTED(AttributionInitializer, Behaviour);

    void OnCreate() override {
        // If this component goes before the ads are ready, the subscription goes too and the
        // service is not started.
        AdsManager::Initialized().WhereTrueOnce().Subscribe([] { StartAttribution(); }).AddTo(this);
    }

    static void StartAttribution() {
        AttributionConfig config{ServiceSettings::Get().AttributionAppToken, AttributionEnvironment::Production};
        config.LogLevel = AttributionLogLevel::Error;
        IAttribution::Instance().Start(config);
    }
};

REFLECT(AttributionInitializer);

}  // namespace paxhaven
