#pragma once

#include "engine/assets/asset.h"
#include "engine/core/time_span.h"
#include "engine/reactive/reactive_property.h"
#include "platform/ads/ad_mediation.h"

namespace paxhaven {

class AdUnit : public Asset {
    REFLECTED(AdUnit, Asset);

public:
    virtual AdFormat Format() const = 0;
    const std::string& Id() const { return _androidId; }
    /// Whether a second id with a lower price stands by.
    bool UseBidFloor() const { return _useBidFloor && !_lowAndroidId.empty(); }
    const std::string& LowId() const { return UseBidFloor() ? _lowAndroidId : _androidId; }

private:
    std::string _androidId, _lowAndroidId;
    bool _useBidFloor = false;
};

class InterstitialAdUnit final : public AdUnit {
    REFLECTED(InterstitialAdUnit, AdUnit);
    AdFormat Format() const override { return AdFormat::Interstitial; }
};

class RewardedAdUnit final : public AdUnit {
    REFLECTED(RewardedAdUnit, AdUnit);
    AdFormat Format() const override { return AdFormat::Rewarded; }
};

class BrellixAdsConfig final : public Asset {
    REFLECTED(BrellixAdsConfig, Asset);

public:
    std::string SdkKey;
    std::vector<Ref<AdUnit>> AdUnitsToPreload;
    int InitializationTimeoutSec = 20;
};

ENUM(AdResponseStatus, AdLoaded = 1, AdDisplayed = 4, AdClicked, AdHidden, AdReceivedReward, NotEligibleForAd,
     AdRevenuePaid);

struct AdResponse {
    AdResponseStatus Status;
    AdInfo Info;
    AdReward Reward = {};
};

struct AdRelatedException : std::runtime_error {
    AdRelatedException(const std::string& adUnitId, AdErrorInfo error, const char* what)
        : std::runtime_error("Ad from the AdUnit " + adUnitId + what),
          AdUnitId(adUnitId),
          ErrorInfo(std::move(error)) {}
    std::string AdUnitId;
    AdErrorInfo ErrorInfo;
};

struct AdLoadingFailedException final : AdRelatedException {
    AdLoadingFailedException(const std::string& id, AdErrorInfo error)
        : AdRelatedException(id, std::move(error), " couldnt be load.") {}
};

struct AdDisplayFailedException final : AdRelatedException {
    AdDisplayFailedException(const std::string& id, AdErrorInfo error)
        : AdRelatedException(id, std::move(error), " couldn't be load.") {}
};

namespace AdMediationUtils {
/// What is known of an ad that the SDK says is ready without telling more.
AdInfo GenerateAdInfo(const std::string& adUnitId, AdFormat format);
/// 2 to the power of the tries so far.
float GetDelayForAnotherAdLoadAttemptInSec(int retryCount);
TimeSpan GetDelayBeforeAnotherLoadAttempt(int retryCount);
}  // namespace AdMediationUtils

/// Shows ads, one at a time, and keeps the player's consent.
namespace AdsManager {

ReadOnlyReactiveProperty<bool> Initialized();
/// While an ad covers the game.
bool AdOnScreen();
/// Fails with TimeoutError when the SDK does not answer.
Observable<Unit> InitializeAds(Ref<BrellixAdsConfig> config);

/// The stages of one ad. A failed load is tried again after 2, 4, 8... seconds. Fails with an AdRelatedException once
/// the tries are used up, or with TimeoutError.
Observable<AdResponse> ShowAd(Ref<AdUnit> adUnit, int timeoutSeconds, int maxRetries);

bool ShouldAskConsent();
/// Whether it is for the game to ask, rather than the SDK.
bool HasManualConsent();
void SetUserConsent(bool accept);
bool HasUserGivenHisConsent();
Observable<bool> ConsentChangedObservable();
/// False when the SDK has none.
bool ShowConsentNativePrompt();

void EnableVerboseLogs(bool enable);
void ShowDebugger();

}  // namespace AdsManager

}  // namespace paxhaven
