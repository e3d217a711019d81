#pragma once

#include "engine/core/ptr.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "services/ads/ad_origin.h"

namespace paxhaven {

class Ad;
class AdDataTimeReduction;
class AdUnit;
class Button;
class CanvasGroup;
class Text;

/// Plays a rewarded ad when the Button of its object is clicked.
class ShowRewardedAdButton : public Behaviour {
    REFLECTED(ShowRewardedAdButton, Behaviour);

public:
    Ref<Button> GetButton() const;
    Observable<Unit> RewardedAdSeen() const { return _rewardedAdSeen; }

protected:
    void OnCreate() override;
    virtual void Initialize() {}
    /// Whether an ad starts.
    virtual bool OnClick();
    virtual void OnError(const Error& error);
    /// An override calls this first.
    virtual void GrantReward();
    /// Whether an ad may still be played: where it is false, the button stays greyed out once an ad is over.
    virtual bool HasAdLeft() const { return true; }
    /// From the click until the ad's answers have ended.
    bool IsPlaying() const { return _playing; }

    AdOrigin _origin{};

private:
    void ShowRewardedAd();
    void EndPlay();

    Ref<AdUnit> _adUnit;
    Subject<> _rewardedAdSeen;
    bool _rewardGranted = false;
    bool _playing = false;
};

class AdsLeft final : public Behaviour {
    REFLECTED(AdsLeft, Behaviour);

public:
    /// Hidden at none.
    void UpdateAdsLeft(int amount);

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _amount;
};

/// Base of the buttons that shorten a wait. A click uses up one of the origin's ads, however the ad ends.
class TimeReductionAdButton : public ShowRewardedAdButton {
    REFLECTED(TimeReductionAdButton, ShowRewardedAdButton);

public:
    /// What the ad that was just watched has earned.
    int CurrentSecondsReduced() const;

protected:
    virtual std::string Describe(int seconds) const = 0;
    /// What is hidden while no ad is left.
    virtual SceneObject& Offer() = 0;

    Ref<Text> _timeToSkip;

private:
    void Initialize() override;
    void OnStart() override;
    bool OnClick() override;
    bool HasAdLeft() const override;
    void Refresh();
    int WatchedCount() const;

    Ref<AdDataTimeReduction> _adConfig;
    Ref<AdsLeft> _adsLeft;
    /// Shown while no ad is left, with the time until they come back; the button does nothing meanwhile.
    Ref<SceneObject> _refill;
    Ptr<Ad> _ad;
};

class SkipOrderTimeWithAdButton final : public TimeReductionAdButton {
    REFLECTED(SkipOrderTimeWithAdButton, TimeReductionAdButton);

    std::string Describe(int seconds) const override;
    SceneObject& Offer() override;
};

class SpeedUpBuildableWithAdButton final : public TimeReductionAdButton {
    REFLECTED(SpeedUpBuildableWithAdButton, TimeReductionAdButton);

    std::string Describe(int seconds) const override;
    SceneObject& Offer() override { return GetSceneObject(); }
};

}  // namespace paxhaven
