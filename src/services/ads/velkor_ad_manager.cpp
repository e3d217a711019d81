/*
 * Runs the game's rewarded ads on top of AdsManager. After login, AdsInitializer starts the SDK
 * and hands the config to Init, which PlayRewardAd needs. One shared State holds that config, a
 * slot per registered origin and the signals for an ad watched or playing. A caller registers an
 * origin, subscribes to PlayRewardAd and passes the stages to OnResponseReceived and failures to
 * OnError, which deal with rewards, analytics and messages to the player.
 */
#include "services/ads/velkor_ad_manager.h"

#include "app/config/settings/game_engine_info.h"
#include "app/startup/first_loading_manager.h"
#include "engine/core/log.h"
#include "engine/core/ptr.h"
#include "engine/core/statics.h"
#include "engine/io/preferences.h"
#include "engine/locale/translations.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/tasks/task.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "services/analytics/events/ad_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/service_popups.h"

namespace paxhaven {

/// Starts the ads once the login step is over.
class AdsInitializer final : public Behaviour {
    REFLECTED(AdsInitializer, Behaviour);

    // Tied to this behaviour, so the wait for login does not outlast it.
    void OnStart() override { Initialize().AddTo(this); }

    Task<> Initialize() {
        co_await WaitUntil([] {
            const auto& loading = FirstLoadingManager::Instance();
            return loading && loading->LoginCompleted().Value();
        });
        // Init comes after this await, so a failed start leaves the config unset and PlayRewardAd
        // answers with its TimeoutError.
        co_await AdsManager::InitializeAds(_adsConfig);
        VelkorAdManager::Init(_adConfig);
        // The object has done its work by now. Destroying it must stay the last step, as the task
        // is bound to this behaviour.
        Destroy(&GetSceneObject());
    }

    Ref<BrellixAdsConfig> _adsConfig;
    Ref<AdConfig> _adConfig;
};

REFLECT(AdsInitializer, _adsConfig, _adConfig);

namespace VelkorAdManager {
namespace {

// Inclusive: ClearPlayerPrefs covers the airport ids 0 to 99.
constexpr int kHighestAirportId = 99;

struct State {
    Ref<AdConfig> config;
    std::map<AdOrigin, Ptr<Ad>> slots;
    Subject<> adWatched;
    ReactiveProperty<bool> adPlaying;
};

Static<State> state;

void SetPlaying(bool playing) {
    // The overlay went with the ad already; it may now be another wait's.
    if (!playing && !state->adPlaying.Value()) return;
    state->adPlaying.SetValue(playing);
    // The overlay follows the flag, so the early close in PlayRewardAd and the one in its Finally
    // hide it once between them.
    playing ? ServicePopups::ShowBusy("GenericFeedback/Ad/Loading") : ServicePopups::HideBusy();
}

void ShowTimeout() {
    ServicePopups::ShowFeedback(Translations::Translate("GenericFeedback/Ad/Timeout"));
}

}  // namespace

void Init(Ref<AdConfig> config) {
    state->config = std::move(config);
    IAdMediation::Instance().SetVerboseLogging(false);
}

Ptr<Ad> Register(Ref<AdData> data, AdOrigin origin) {
    // For an origin already present, the data passed in is ignored and the existing slot is
    // returned.
    if (!state->slots.contains(origin)) state->slots.emplace(origin, Make<Ad>(data, origin));
    return state->slots.at(origin);
}

Ptr<Ad> TryGetAd(AdOrigin origin) {
    return state->slots.contains(origin) ? state->slots.at(origin) : nullptr;
}

void Watch(AdOrigin origin) {
    // Unlike Refresh, this needs the origin to be registered beforehand.
    TryGetAd(origin)->OnPlay();
}

void Refresh(AdOrigin origin) {
    if (const Ptr<Ad> ad = TryGetAd(origin)) ad->Refresh();
}

void RefreshAll() {
    for (const auto& [origin, ad] : state->slots) ad->Refresh();
}

void AccelerateAll() {
    for (const auto& [origin, ad] : state->slots) {
        // The value passed is the time since the last refresh plus 20 seconds: if 100 seconds have
        // gone by, it is 120. A slot without a last refresh time is left as it is.
        if (const auto last = ad->LastRefreshTime())
            ad->SetRemainingTime((WallClock::UtcNow() - *last).TotalSeconds() + 20);
    }
}

void Drop() {
    // The map is emptied before the slots are disposed of, so a call back into this namespace
    // during Dispose finds no half-released slot. The config and the signals stay, and origins can
    // be registered anew.
    for (const auto& [origin, ad] : std::exchange(state->slots, {})) ad->Dispose();
}

void ClearPlayerPrefs() {
    using Keys = VelkorPlayerPrefs;
    for (const char* key : {Keys::FuelAdCurrentCountKey, Keys::FuelAdNextRefreshKey, Keys::BuildableAdCurrentCountKey,
                            Keys::BuildableAdNextRefreshKey}) {
        Preferences::DeleteKey(key);
    }
    // Goes through the enum and not the slots, so origins that are not registered now are cleared
    // too. Each origin loses 202 keys: a count and a refresh time for no airport and for each of
    // 100 airport ids. Slots in memory are not touched.
    for (const AdOrigin origin : EnumValues<AdOrigin>()) {
        const auto clear = [origin](std::optional<int> airportId) {
            Preferences::DeleteKey(Keys::GetAdPlayedCountPrefKey(origin, airportId));
            Preferences::DeleteKey(Keys::GetAdRefreshTimePrefKey(origin, airportId));
        };
        clear({});
        for (int airportId = 0; airportId <= kHighestAirportId; ++airportId) clear(airportId);
    }
}

Observable<AdResponse> PlayRewardAd(Ref<AdUnit> adUnit) {
    const Ref<AdConfig> config = state->config;
    if (!config) return Observable<AdResponse>::Throw(TimeoutError("The ads are not initialised."));
    // The wait shows while the ad loads and plays. Once the ad has closed with its reward, nothing is left to wait for,
    // though the stream waits a moment more for a reward that comes after the close.
    struct Seen {
        bool reward = false, hidden = false;
    };
    // Shared by the callbacks below, which outlive this function. It is reset on subscription, so
    // subscribing again does not start with the last ad's reward and close.
    const Ptr<Seen> seen = Make<Seen>();
    return AdsManager::ShowAd(adUnit, config->RewardedTimeoutInSeconds(), config->RewardedMaxRetries())
        .DoOnSubscribe([seen] {
            *seen = {};
            SetPlaying(true);
        })
        .Do([seen](const AdResponse& response) {
            seen->reward |= response.Status == AdResponseStatus::AdReceivedReward;
            seen->hidden |= response.Status == AdResponseStatus::AdHidden;
            // The reward and the close may come in either order, so both are remembered. An ad
            // closed without a reward keeps the overlay until the stream ends.
            if (seen->reward && seen->hidden) SetPlaying(false);
        })
        .Finally([] { SetPlaying(false); });
}

void OnResponseReceived(const AdResponse& response, AdOrigin origin, const Action& grant, bool rewardGranted) {
    Logs::Ads.Write("[Rekla] Ad response received with status '{}'", static_cast<int>(response.Status));
    if (response.Status == AdResponseStatus::AdReceivedReward) {
        // The reward is granted before the signal, so subscribers to AdWatched run after it.
        // Returning here leaves the analytics to the AdHidden stage, and so logs the watched ad
        // once.
        grant();
        return OnAdWatched();
    }
    if (response.Status == AdResponseStatus::NotEligibleForAd) {
        ServicePopups::ShowFeedback(Translations::Translate("GenericFeedback/Ad/NotEligibleError"));
    }
    LogAdResponseAnalytics(response, origin, rewardGranted);
}

void LogAdResponseAnalytics(const AdResponse& response, AdOrigin origin, bool rewardGranted) {
    using enum AdResponseStatus;
    using VelkorAnalytics::LogEvent;
    switch (response.Status) {
        case AdLoaded: return;
        case AdDisplayed: return LogEvent(AdDisplayedEvent(origin));
        case AdClicked: return LogEvent(AdClickedEvent(origin));
        case AdHidden:
        case AdReceivedReward: return LogEvent(AdWatchedEvent(origin, rewardGranted));
        case NotEligibleForAd: return LogEvent(NotEligibleForAdsEvent(origin));
        case AdRevenuePaid: return LogEvent(AdRevenuePaidEvent(origin, response.Info));
    }
}

void OnAdWatched() {
    state->adWatched.Trigger();
}

void DisplayOptinPopupIfValid() {}

void OnError(const Error& error) {
    std::string reason = MessageOf(error);
    try {
        // Rethrown so that the catch clauses can sort the error by its type. Timeouts and network
        // failures get the timeout message and are not reported; a failed display falls through to
        // the last clause.
        std::rethrow_exception(error);
    } catch (const TimeoutError&) {
        return ShowTimeout();
    } catch (const AdLoadingFailedException& failure) {
        using enum AdErrorCode;
        const AdErrorInfo& info = failure.ErrorInfo;
        if (info.Code == NoNetwork || info.Code == NetworkTimeout || info.Code == NetworkError) return ShowTimeout();
        reason += fmt::format(" - details: {} - {} - {}", ToString(info.Code), info.Message, info.AdLoadFailureInfo);
    } catch (...) {
        // Its message is the whole reason.
    }
    DebugUtils::Report<ShowAdUnknownErrorException>(reason, error);
    // The player sees the plain message, while the report above also carries the load failure's
    // details.
    ServicePopups::ShowFeedback(MessageOf(error));
}

Observable<Unit> AdWatched() {
    return state->adWatched;
}

ReadOnlyReactiveProperty<bool> AdPlaying() {
    return state->adPlaying;
}

}  // namespace VelkorAdManager

}  // namespace paxhaven
