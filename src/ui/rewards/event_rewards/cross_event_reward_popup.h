#pragma once

#include "economy/wallet/currency_type.h"
#include "liveops/cross_event/cross_event.h"
#include "ui/rewards/reward_popups.h"

namespace paxhaven {

class Airline;
class CurrencyRewardUIConfig;
class Image;
class ScreenElement;
class Sprite;
class Text;

// What the joint event's other game sent: the opener, in a screen that stays, opens the popup when rewards come; the
// popup's list makes one item for each of them.

/// Opens its popup for rewards that hold anything.
class CrossEventRewardsPopupOpener final : public CrossEventRewardListener {
    REFLECTED(CrossEventRewardsPopupOpener, CrossEventRewardListener);

    void OnRewardReceived(const CrossEventRewards& rewards) override;

    Ref<ScreenElement> _rewardScreenElement;
};

class UICrossEventRewardPopup final : public UIRewardPopup {
    REFLECTED(UICrossEventRewardPopup, UIRewardPopup);

    void Clear() override {}
};

/// One item for each currency, in the rewards' order, then one for the airline pass experience.
class CrossEventRewardsAdapter final : public CrossEventRewardListener {
    REFLECTED(CrossEventRewardsAdapter, CrossEventRewardListener);

public:
    /// The id under which the airline pass experience is shown.
    static constexpr char AirlinePassExperienceId[] = "AirlinePassXP";

private:
    void OnRewardReceived(const CrossEventRewards& rewards) override;
    void CreateItem(const std::string& id, int value);

    Ref<SceneObject> _itemTemplate;
};

class CrossEventRewardName final : public Behaviour {
    REFLECTED(CrossEventRewardName, Behaviour);

public:
    void SetValue(const std::string& rewardId);

private:
    Ref<Text> _text;
};

class CrossEventRewardValue final : public Behaviour {
    REFLECTED(CrossEventRewardValue, Behaviour);

public:
    void SetValue(int value);

private:
    Ref<Text> _text;
};

class CrossEventRewardSmallIcon final : public Behaviour {
    REFLECTED(CrossEventRewardSmallIcon, Behaviour);

public:
    void SetValue(const std::string& rewardId);

private:
    Ref<Image> _image;
    Ref<Sprite> _experienceIcon;
};

/// The reward's large picture, from the bucket: the airline's ring for the experience, else the currency's.
class CrossEventRewardBigIcon final : public Behaviour {
    REFLECTED(CrossEventRewardBigIcon, Behaviour);

public:
    void SetValue(const std::string& rewardId);

private:
    Ref<Image> _image;
    Ref<Airline> _airline;
    std::vector<Ref<CurrencyRewardUIConfig>> _currencyRewardUIConfigs;
    Subscription _load;
};

/// The other game's logo, for an airline that the other game unlocks.
class CrossEventExternalAppLogo final : public Behaviour {
    REFLECTED(CrossEventExternalAppLogo, Behaviour);

    void OnStart() override;

    Ref<Airline> _airline;
    Ref<Image> _logo;
    Subscription _load;
};

namespace CrossEventRewardsDisplay {
/// The wallet's currency whose type is named so, whatever the case; none for another name.
std::optional<CurrencyType> CurrencyNamed(std::string_view rewardId);
}  // namespace CrossEventRewardsDisplay

}  // namespace paxhaven
