#pragma once

#include <optional>

#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/core/singleton.h"
#include "platform/analytics/analytics_value.h"

namespace paxhaven {

struct FacebookSDKInitialisationException final : std::runtime_error {
    FacebookSDKInitialisationException() : std::runtime_error("The social SDK did not initialise") {}
};

/// The social SDK, apart from its sign-in.
class FacebookManager final : public Singleton<FacebookManager> {
public:
    ReadOnlyReactiveProperty<bool> Initialized() const { return _initialized; }
    /// Leaving the stream does not stop the initialisation.
    Observable<Unit> Init(Function<void(const std::string&)> onDeferredDeepLink = {});

    void SetAdvertiserTrackingEnabled(bool enabled);
    void SetAdvertiserIDCollectionEnabled(bool enabled);

    void LogEvent(const std::string& name, std::optional<float> valueToSum, const AnalyticsParameters& parameters);
    void LogAchievedLevelEvent(const AnalyticsParameters& parameters);
    void LogCompletedTutorialEvent(const AnalyticsParameters& parameters = {});
    void LogSpentCreditsEvent(std::optional<float> valueToSum, const AnalyticsParameters& parameters);
    void LogUnlockedAchievementEvent(const AnalyticsParameters& parameters);
    void LogPurchasedEvent(float price, const std::string& currencyCode, const AnalyticsParameters& parameters);

private:
    ReactiveProperty<bool> _initialized;
};

/// Starts the social SDK, and passes the player's consent on to it once the ads know it.
class FacebookInitializer final : public BehaviourSingleton<FacebookInitializer> {
    REFLECTED(FacebookInitializer, BehaviourSingleton);

    void OnCreate() override;
    void PassOnConsent();
};

}  // namespace paxhaven
