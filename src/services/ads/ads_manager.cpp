/*
 * Drives the mediation SDK through the life of an ad and keeps the player's answer on consent.
 * Each subscription to ShowAd makes one AdDisplayer, which loads, shows, retries or falls back to
 * a cheaper id, and turns SDK events into the stages its observer receives. The displayer belongs
 * to its subscription to the SDK's events, so ending that subscription also ends its timers. The
 * initialised flag, the on-screen flag and the consent subject are shared statics. Consent is held
 * by the SDK, while a preference records that the player has answered.
 */
#include "services/ads/ads_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/ptr.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/io/preferences.h"
#include "engine/reactive/subject.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/log_builder.h"

namespace paxhaven {

REFLECT(AdUnit, _androidId, _useBidFloor, _lowAndroidId);
REFLECT(InterstitialAdUnit);
REFLECT(RewardedAdUnit);
REFLECT(BrellixAdsConfig, SdkKey, AdUnitsToPreload, InitializationTimeoutSec);

namespace {

constexpr char ConsentPrefKey[] = "ads_user_consent";
constexpr LogBuilder kAdsLog{"Rekla.Ads"}, kConsentLog{"Rekla.Consent"}, kDebugLog{"Rekla.Debug"};

Static<ReactiveProperty<bool>> initialized;
/// From an ad's display until it is hidden, or fails to show.
Static<bool> adOnScreen;
Static<Subject<bool>> userConsentSet;

IAdMediation& Sdk() {
    return IAdMediation::Instance();
}

/// One ad, from its load to its end. Everything stops when it is destroyed.
class AdDisplayer {
public:
    // The low id is kept only for a rewarded unit with a bid floor; left empty, it switches off
    // the fallbacks below. Its initialiser calls IsRewarded(), which reads _format, so _format
    // must stay declared before _lowId.
    AdDisplayer(const AdUnit& unit, int timeoutSeconds, int maxRetries, Observer<AdResponse> observer)
        : _format(unit.Format()),
          _id(unit.Id()),
          _lowId(IsRewarded() && unit.UseBidFloor() ? unit.LowId() : ""),
          _timeout(TimeSpan::FromSeconds(timeoutSeconds)),
          _maxRetries(maxRetries),
          _observer(std::move(observer)) {}
    AdDisplayer(const AdDisplayer&) = delete;
    // A subscriber may leave while the ad is still showing, and then no Hidden event would reach
    // this object to clear the shared flag.
    ~AdDisplayer() { SetOnScreen(false); }

    // An ad that is ready is shown without a load or a load timeout. Otherwise the low id is
    // loaded alongside the main one, so that it can step in if the main one fails.
    void Start() {
        if (Sdk().IsReady(_id)) return OnLoaded(AdMediationUtils::GenerateAdInfo(_id, _format));
        if (!_lowId.empty() && !Sdk().IsReady(_lowId)) Sdk().Load(_format, _lowId);
        LoadAd(_id);
    }

    void Handle(const AdSdkEvent& event) {
        using enum AdSdkEvent::Kind;
        // Events are matched by format and not by id, because either the main or the low id may
        // answer.
        if (event.Info.Format != _format) return;
        switch (event.What) {
            // While an ad is showing, late load results are ignored. The other id may still finish
            // loading, and would otherwise start a second ad over the first.
            case Loaded: return _showing ? void() : OnLoaded(event.Info);
            case LoadFailed: return _showing ? void() : OnLoadFailed(event.Info.AdUnitIdentifier, event.ErrorInfo);
            case DisplayFailed: SetOnScreen(false); return OnDisplayFailed(event.Info, event.ErrorInfo);
            case Hidden: SetOnScreen(false); return OnHidden(event.Info);
            case Displayed: SetOnScreen(true); return Relay(AdResponseStatus::AdDisplayed, event);
            case Clicked: return Relay(AdResponseStatus::AdClicked, event);
            case ReceivedReward: return Relay(AdResponseStatus::AdReceivedReward, event);
            case RevenuePaid: return Relay(AdResponseStatus::AdRevenuePaid, event);
        }
    }

private:
    // The shared flag is written only on a change of this displayer's own state, so one that never
    // showed an ad does not clear the flag for another when it is destroyed.
    void SetOnScreen(bool shown) {
        if (shown == _onScreen) return;
        _onScreen = shown;
        *adOnScreen = shown;
    }
    bool IsRewarded() const { return _format == AdFormat::Rewarded; }
    bool IsLowReady() const { return !_lowId.empty() && Sdk().IsReady(_lowId); }
    void Fail(const auto& exception) const { _observer.OnError(std::make_exception_ptr(exception)); }

    // An interstitial's observer therefore hears of the load and the close, but not of display,
    // clicks or revenue.
    void Relay(AdResponseStatus status, const AdSdkEvent& event) const {
        if (IsRewarded()) _observer.OnNext({status, event.Info, event.Reward});
    }

    void LoadAd(const std::string& id) {
        _showing = false;
        Sdk().Load(_format, id);
        // Timers run on unscaled time, so slowing or pausing the game's clock does not hold them
        // up. This one keeps running after a failed load and through the wait before the next try,
        // until LoadAd replaces it or Show disposes of it.
        _loadTimeout =
            Scheduler::After(_timeout, [this] { Fail(TimeoutError("Ad load process timeout.")); }, TimeBase::Unscaled);
    }

    void Show(const std::string& id) {
        _showing = true;
        _loadTimeout.Dispose();
        // A retry may still be pending for the other id; left alone, it would call LoadAd during
        // the ad and reset _showing.
        _timer.Dispose();
        Sdk().Show(_format, id);
    }

    void OnLoaded(const AdInfo& info) {
        _observer.OnNext({AdResponseStatus::AdLoaded, info});
        Show(info.AdUnitIdentifier);
    }

    void OnLoadFailed(const std::string& id, const AdErrorInfo& error) {
        if (IsRewarded()) kAdsLog.Error().Write("OnLoadFailed [{}] {} ", id, error.Message);
        if (IsLowReady()) return Show(_lowId);
        // Tries are counted per id, and failed loads and failed displays share the count. With
        // _maxRetries at 3, the first failure waits 2 seconds, the second 4, and the third ends
        // the stream with an error.
        const int count = ++_retries[id];
        if (count >= _maxRetries) return Fail(AdLoadingFailedException(id, error));
        _timer = Scheduler::After(
            AdMediationUtils::GetDelayBeforeAnotherLoadAttempt(count), [this, id] { LoadAd(id); }, TimeBase::Unscaled);
    }

    void OnDisplayFailed(const AdInfo& info, const AdErrorInfo& error) {
        const std::string& id = info.AdUnitIdentifier;
        if (IsRewarded()) {
            kAdsLog.Error().Write("OnDisplayFailed [{}] NetworkName ({}) CreativeIdentifier [{}] {}", id,
                                  info.NetworkName, info.CreativeIdentifier, error.Message);
        }
        // It counts as a try, or an ad that loads but never shows would be reloaded without end.
        if (++_retries[id] >= _maxRetries) return Fail(AdDisplayFailedException(id, error));
        // Once an ad has failed to display, a unit with a low id stays with it: it is shown if
        // ready and loaded if not. Without one, the main id is loaded again.
        IsLowReady() ? Show(_lowId) : LoadAd(_lowId.empty() ? _id : _lowId);
    }

    void OnHidden(const AdInfo& info) {
        _observer.OnNext({AdResponseStatus::AdHidden, info});
        // Captures copies instead of this, since completing the stream can release the displayer
        // before the next ad is requested. That load readies the same id for a later ShowAd.
        const auto finish = [observer = _observer, info] {
            observer.OnCompleted();
            Sdk().Load(info.Format, info.AdUnitIdentifier);
        };
        if (!IsRewarded()) return finish();
        // Some networks give the reward just after the ad has closed.
        _timer = Scheduler::After(TimeSpan::FromSeconds(1), finish, TimeBase::Unscaled);
    }

    AdFormat _format;
    std::string _id, _lowId;
    TimeSpan _timeout;
    int _maxRetries;
    Observer<AdResponse> _observer;
    std::map<std::string, int> _retries;
    bool _showing = false;
    bool _onScreen = false;
    Subscription _loadTimeout, _timer;
};

}  // namespace

AdInfo AdMediationUtils::GenerateAdInfo(const std::string& adUnitId, AdFormat format) {
    return {adUnitId, format};
}

float AdMediationUtils::GetDelayForAnotherAdLoadAttemptInSec(int retryCount) {
    // One try gives 2 seconds, two give 4 and three give 8. There is no upper limit here; the
    // caller's maximum number of tries bounds it.
    return std::exp2(static_cast<float>(retryCount));
}

TimeSpan AdMediationUtils::GetDelayBeforeAnotherLoadAttempt(int retryCount) {
    return TimeSpan::FromSeconds(GetDelayForAnotherAdLoadAttemptInSec(retryCount));
}

ReadOnlyReactiveProperty<bool> AdsManager::Initialized() {
    return *initialized;
}

bool AdsManager::AdOnScreen() {
    return *adOnScreen;
}

Observable<Unit> AdsManager::InitializeAds(Ref<BrellixAdsConfig> config) {
    // Deferred, so the SDK's state is checked on subscription and not when InitializeAds is
    // called. An SDK that is already initialised goes straight on to the preloading.
    const auto start = [config] {
        return Sdk().IsInitialized() ? Observable<Unit>::Return() : Sdk().Initialize(config->SdkKey);
    };
    return Observable<Unit>::Defer(start)
        .Timeout(TimeSpan::FromSeconds(config->InitializationTimeoutSec), TimeBase::Unscaled)
        .Do([config] {
            initialized->SetValue(true);
            // LowId() falls back to the main id for a unit without a bid floor, so one call serves
            // both kinds of unit.
            for (const Ref<AdUnit>& unit : config->AdUnitsToPreload) Sdk().Load(unit->Format(), unit->LowId());
        });
}

Observable<AdResponse> AdsManager::ShowAd(Ref<AdUnit> adUnit, int timeoutSeconds, int maxRetries) {
    // A missing unit throws at the call itself, not through the stream's error path.
    if (!adUnit) throw std::invalid_argument("There is no ad unit to show");
    return Observable<AdResponse>::Create([=](const Observer<AdResponse>& observer) {
        // Until the player has answered, the SDK is told that there is no consent, before any ad
        // is requested.
        if (ShouldAskConsent()) Sdk().SetHasUserConsent(false);
        const auto displayer = Make<AdDisplayer>(*adUnit, timeoutSeconds, maxRetries, observer);
        displayer->Start();
        // The copy keeps it alive while it ends the stream.
        return Sdk().Events().Subscribe(
            [displayer](const AdSdkEvent& event) { Ptr<AdDisplayer>(displayer)->Handle(event); });
    });
}

bool AdsManager::HasManualConsent() {
    return !Sdk().IsInGdprRegion() || !Sdk().HasSupportedCmp();
}

bool AdsManager::ShouldAskConsent() {
    // The mere presence of the key counts, so a refusal stops the question just as an acceptance
    // does.
    return Sdk().IsInGdprRegion() && !Preferences::HasKey(ConsentPrefKey) && HasManualConsent();
}

void AdsManager::SetUserConsent(bool accept) {
    Sdk().SetHasUserConsent(accept);
    Preferences::SetString(ConsentPrefKey, accept ? "True" : "False");
    // Sent last, so that a subscriber finds both the SDK and the preference up to date.
    userConsentSet->OnNext(accept);
}

bool AdsManager::HasUserGivenHisConsent() {
    return Sdk().HasUserConsent();
}

Observable<bool> AdsManager::ConsentChangedObservable() {
    return *userConsentSet;
}

bool AdsManager::ShowConsentNativePrompt() {
    if (!Sdk().HasSupportedCmp()) {
        kConsentLog.Error().Write("CMP service is not supported, cannot show the native prompt.");
        return false;
    }
    const auto onError = [](const Error& error) {
        kDebugLog.Error().Write("An error occured during the CMP show process.");
        kDebugLog.Error().Write("Message: {}", MessageOf(error));
    };
    // Detached, so the prompt outlives this call. The true returned below means that it was
    // requested, not that the player accepted; a later error is only logged.
    Sdk().ShowCmpForExistingUser().Subscribe([] {}, onError).Detach();
    return true;
}

void AdsManager::EnableVerboseLogs(bool enable) {
    kDebugLog.Write("Verbose logs are {}", enable ? "enabled" : "disabled");
    Sdk().SetVerboseLogging(enable);
}

void AdsManager::ShowDebugger() {
    kDebugLog.Write("Show mediation debugger");
    Sdk().ShowMediationDebugger();
}

}  // namespace paxhaven
