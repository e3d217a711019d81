/*
 * Starts the social SDK, sends it analytics events and passes the ads consent on to it.
 * FacebookInitializer subscribes to Init when it is created, then waits for the ads before it
 * reads the consent. The event methods with fixed names all go through LogEvent.
 */
#include "services/signin/facebook_manager.h"

#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "platform/signin/sign_in_providers.h"
#include "services/ads/ads_manager.h"

namespace paxhaven {

REFLECT(FacebookInitializer);

Observable<Unit> FacebookManager::Init(Function<void(const std::string&)> onDeferredDeepLink) {
    return Observable<Unit>::Create([=, this](const Observer<Unit>& observer) {
        ISocialSdk& sdk = ISocialSdk::Instance();
        const auto finish = [=, this] {
            _initialized.SetValue(true);
            observer.Finish({});
        };
        // An SDK that is already running finishes the stream at once, without fetching the
        // deferred link or logging the activation a second time.
        if (sdk.IsInitialized()) return finish();
        sdk.Init([=, &sdk] {
            // The callback alone does not mean success, so the SDK is asked again; if it is still
            // not initialised, the stream fails and _initialized stays as it was.
            if (!sdk.IsInitialized())
                return observer.OnError(std::make_exception_ptr(FacebookSDKInitialisationException()));
            sdk.FetchDeferredAppLink(onDeferredDeepLink);
            sdk.LogAppEvent("fb_mobile_activate_app", {}, {});
            // Comes last, so the link has been requested and the activation logged before anyone
            // hears that the SDK is ready. Inside finish, _initialized is set first, and a
            // subscriber that reads Initialized on completion finds it true.
            finish();
        });
    });
}

void FacebookManager::SetAdvertiserTrackingEnabled(bool enabled) {
    ISocialSdk::Instance().SetOption("advertiserTracking", enabled);
}

void FacebookManager::SetAdvertiserIDCollectionEnabled(bool enabled) {
    ISocialSdk::Instance().SetOption("advertiserIdCollection", enabled);
}

void FacebookManager::LogEvent(const std::string& name, std::optional<float> valueToSum,
                               const AnalyticsParameters& parameters) {
    ISocialSdk::Instance().LogAppEvent(name, valueToSum, parameters);
}

void FacebookManager::LogAchievedLevelEvent(const AnalyticsParameters& parameters) {
    // The empty value means that the event has no sum, which is not the same as a sum of zero.
    LogEvent("fb_mobile_level_achieved", {}, parameters);
}

void FacebookManager::LogCompletedTutorialEvent(const AnalyticsParameters& parameters) {
    LogEvent("fb_mobile_tutorial_completion", {}, parameters);
}

void FacebookManager::LogSpentCreditsEvent(std::optional<float> valueToSum, const AnalyticsParameters& parameters) {
    LogEvent("fb_mobile_spent_credits", valueToSum, parameters);
}

void FacebookManager::LogUnlockedAchievementEvent(const AnalyticsParameters& parameters) {
    LogEvent("fb_mobile_achievement_unlocked", {}, parameters);
}

// The price travels as the event's sum and the currency as a parameter: 4.99 and "EUR" give a sum
// of 4.99 with fb_currency set to "EUR". The parameters are copied first, so the caller's list
// does not change.
void FacebookManager::LogPurchasedEvent(float price, const std::string& currencyCode,
                                        const AnalyticsParameters& parameters) {
    AnalyticsParameters all = parameters;
    all.push_back({"fb_currency", currencyCode});
    LogEvent("fb_mobile_purchase", price, all);
}

void FacebookInitializer::OnCreate() {
    BehaviourSingleton::OnCreate();
    // If the base has left this object no longer alive, the SDK must not be started from it.
    if (!IsAlive()) return;
    const auto onReady = [this] {
        Logs::Facebook.Write("[FacebookSDK] Init successful");
        Logs::Facebook.Write("[FacebookSDK] Ads initialized: {}", AdsManager::Initialized().Value() ? "True" : "False");
        // The SDK can be ready before the ads are, and the consent is asked of AdsManager, so it
        // is read only once they are initialised.
        AdsManager::Initialized().WhereTrueOnce().Subscribe([this] { PassOnConsent(); }).AddTo(this);
    };
    // A failure is only logged, and the consent is then not passed on.
    const auto onError = [](const Error& error) {
        Logs::Facebook.Error().Write("Error initializing Facebook: {}", Describe(error));
    };
    FacebookManager::Instance().Init().Subscribe(onReady, onError).AddTo(this);
}

void FacebookInitializer::PassOnConsent() {
    const bool consent = AdsManager::HasUserGivenHisConsent();
    Logs::Facebook.Write("[FacebookSDK] IsConsentPositive: {}", consent ? "True" : "False");
    FacebookManager::Instance().SetAdvertiserIDCollectionEnabled(consent);
}

}  // namespace paxhaven
