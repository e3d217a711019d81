/*
 * Runs the buttons that play a rewarded ad and give something for it. A click turns the button
 * off, and at the end of the frame the ad starts; its responses go to VelkorAdManager with
 * GrantReward as the callback, and EndPlay turns the button on again if an ad is left. Derived
 * buttons change what is granted, or limit the plays through an Ad registered for their origin,
 * whose count they show once a second.
 */
#include "services/ads/ad_buttons.h"

#include "economy/wallet/currency_manager.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/time/times.h"
#include "services/ads/velkor_ad_manager.h"
#include "services/analytics/events/ad_events.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

/// Counts down to an origin's next refill.
class AdRefreshCooldownView final : public Behaviour {
    REFLECTED(AdRefreshCooldownView, Behaviour);

    void OnEnable() override {
        Interval(TimeSpan::FromSeconds(1)).Subscribe([this] { Show(); }).AddToOnDisable(this);
    }

    void Show() {
        // There may be no ad for this origin; the text then keeps its last content.
        const Ptr<Ad> ad = VelkorAdManager::TryGetAd(_origin);
        if (ad) _text->SetText(Utils::ToSmartTimeDisplay(ad->NextRefreshTime() - WallClock::UtcNow()));
    }

    AdOrigin _origin{};
    Ref<Text> _text;
};

class GrantMoneyWithAdButton final : public ShowRewardedAdButton {
    REFLECTED(GrantMoneyWithAdButton, ShowRewardedAdButton);

    void GrantReward() override {
        // The base call marks the reward as granted, so an override must not leave it out.
        ShowRewardedAdButton::GrantReward();
        CurrencyManager::AddAmount(FinancialOperationId::BusinessAngelBank, CurrencyType::Dollar, _moneyAmount,
                                   FinancialOperationCategory::Default);
    }

    int _moneyAmount = 0;
};

REFLECT(GrantMoneyWithAdButton, _moneyAmount);
REFLECT(AdRefreshCooldownView, _origin, _text);
REFLECT(ShowRewardedAdButton, _adUnit, _origin);
REFLECT(AdsLeft, _canvasGroup, _amount);
REFLECT(TimeReductionAdButton, _adConfig, OPTIONAL(_adsLeft), _timeToSkip, OPTIONAL(_refill));
REFLECT(SkipOrderTimeWithAdButton);
REFLECT(SpeedUpBuildableWithAdButton);

Ref<Button> ShowRewardedAdButton::GetButton() const {
    return GetComponent<Button>();
}

void ShowRewardedAdButton::OnCreate() {
    // Only one of the two is wired, so that a click runs OnClick once. BooleanButton receives the
    // returned bool, and the plain button drops it.
    if (const auto sounding = GetComponent<BooleanButton>()) {
        sounding->SetCallback([this] { return OnClick(); });
    } else {
        GetButton()->OnClick().Subscribe([this] { OnClick(); }).AddTo(this);
    }
    Initialize();
}

bool ShowRewardedAdButton::OnClick() {
    _playing = true;
    GetButton()->SetInteractable(false);
    EndOfFrame().Subscribe([this] { ShowRewardedAd(); }).AddTo(this);
    return true;
}

void ShowRewardedAdButton::ShowRewardedAd() {
    VelkorAnalytics::LogEvent(AdButtonClicked(_origin));
    // Reset for each play. GrantReward sets it, so later responses of the same ad are passed on
    // with true.
    _rewardGranted = false;
    const auto onResponse = [this](const AdResponse& response) {
        VelkorAdManager::OnResponseReceived(response, _origin, [this] { GrantReward(); }, _rewardGranted);
    };
    // The button stays off until the ad's stream has ended: a second ad started sooner would be rewarded twice.
    VelkorAdManager::PlayRewardAd(_adUnit)
        .Subscribe(
            onResponse, [this](const Error& error) { OnError(error); }, [this] { EndPlay(); })
        .AddTo(this);
}

void ShowRewardedAdButton::EndPlay() {
    _playing = false;
    GetButton()->SetInteractable(HasAdLeft());
}

void ShowRewardedAdButton::OnError(const Error& error) {
    // An error ends the stream without completing it, so the play has to be ended here as well.
    EndPlay();
    VelkorAdManager::OnError(error);
}

void ShowRewardedAdButton::GrantReward() {
    _rewardGranted = true;
    _rewardedAdSeen.Trigger();
    VelkorAdManager::DisplayOptinPopupIfValid();
}

void AdsLeft::UpdateAdsLeft(int amount) {
    if (!_amount) {
        return DebugUtils::Report<AdsLeftCustomException>("The ads left have no amount text on " +
                                                          GetSceneObject().Path());
    }
    _canvasGroup->SetAlpha(amount < 1 ? 0 : 1);
    if (amount >= 1) _amount->SetText(std::to_string(amount));
}

void TimeReductionAdButton::Initialize() {
    _ad = VelkorAdManager::Register(_adConfig, _origin);
}

void TimeReductionAdButton::OnStart() {
    // StartWith refreshes at once instead of after the first second. Ticks that come while the
    // button is disabled are dropped, but the subscription goes on.
    Interval(TimeSpan::FromSeconds(1))
        .StartWith({})
        .Where([this] { return Enabled(); })
        .Subscribe([this] { Refresh(); })
        .AddTo(this);
}

bool TimeReductionAdButton::OnClick() {
    if (!_ad->CanPlay()) return false;
    // The ad is counted before it plays, which is why CurrentSecondsReduced subtracts 1.
    _ad->OnPlay();
    return ShowRewardedAdButton::OnClick();
}

bool TimeReductionAdButton::HasAdLeft() const {
    return _ad && _ad->CanPlay();
}

int TimeReductionAdButton::WatchedCount() const {
    return _ad->Data().MaxCount() - _ad->RemainingCount();
}

// Gives the reduction of the ad being played, which is already counted. With reductions of 600 and
// 300, the first ad makes WatchedCount 1, so index 0 gives 600, while Refresh reads index 1 to
// offer 300 next.
int TimeReductionAdButton::CurrentSecondsReduced() const {
    // The count is back at zero when the refill came while the ad played.
    return _adConfig->SecondsReducedPerAdWatched.at(std::max(WatchedCount() - 1, 0));
}

void TimeReductionAdButton::Refresh() {
    if (!_adsLeft) return;
    _adsLeft->UpdateAdsLeft(_ad->RemainingCount());
    // CanPlay has to be asked first: once all ads are used, WatchedCount equals the limit, which
    // is past the end of a list of just that length, and at would throw.
    _timeToSkip->SetText(_ad->CanPlay() ? '-' + Describe(_adConfig->SecondsReducedPerAdWatched.at(WatchedCount()))
                                        : "");
    Offer().SetActive(_ad->CanPlay());
    if (_refill) _refill->SetActive(!_ad->CanPlay());
    // While an ad plays, this tick must not turn the button on again; EndPlay does so.
    if (!IsPlaying()) GetButton()->SetInteractable(_ad->CanPlay());
}

std::string SkipOrderTimeWithAdButton::Describe(int seconds) const {
    // 120 gives "02min", 90 gives "01min 30s" and 45 gives "00min 45s".
    return seconds % 60 == 0 ? fmt::format("{:02}min", seconds / 60)
                             : fmt::format("{:02}min {:02}s", seconds / 60, seconds % 60);
}

SceneObject& SkipOrderTimeWithAdButton::Offer() {
    return _timeToSkip->GetSceneObject();
}

std::string SpeedUpBuildableWithAdButton::Describe(int seconds) const {
    return Utils::FormatTime(TimeSpan::FromSeconds(seconds), true);
}

}  // namespace paxhaven
