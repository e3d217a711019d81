#pragma once

#include "services/ads/ad_buttons.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Ad;
class AdData;
class Airline;
class Button;
class Image;
class Material;
class Reward;
class Sprite;
class RewardCollection;
class RewardReveal;
class Text;
class UIRewardDetail;
class VehicleInfo;
class VehiclePurchaseAudio;
class DailyMissionRewardAudio;

/// Confirms a reward, with one button that closes it.
class UIRewardPopup : public UIPopup {
    REFLECTED(UIRewardPopup, UIPopup);

public:
    Ref<ScreenConfig> GetScreenConfig() const override { return {}; }

protected:
    void SetBasePopupData(const std::string& title);
    /// In place of the cheer that the base data puts on the button.
    void SetButtonText(const std::string& text);
    void InitializeActions() override;
    /// Only once it has left the stack: a popup that opens over it, such as the popup of a level that its reward or
    /// a landing reached, only covers it, and it waits under it, whole, to be confirmed.
    void CloseActions() override;
    /// Resets a popup that stays, or destroys one that was made for this use.
    virtual void Clear() = 0;
    /// Closes the popup alone.
    void Confirm();

private:
    Ref<Button> _button;
    Ref<Text> _title, _buttonText;
};

/// The reward of one rank of an airline's pass or of the trust track.
class UIAirlinePassRewardPopup final : public UIRewardPopup {
    REFLECTED(UIAirlinePassRewardPopup, UIRewardPopup);

public:
    static constexpr char ExperienceIconPath[] = "SP_Common_Xp";
    static constexpr char DeliveryPath[] = "SP_Icon_Delivery";
    static constexpr char WorkerPath[] = "SP_Icon_Worker1";
    static constexpr char DutyFreePath[] = "SP_Icon_Category_DutyFree";
    static constexpr char BlueprintPath[] = "SP_Icon_Blueprint";

    /// Throws std::out_of_range for a kind of reward that no rank gives.
    void SetContent(int rank, const Reward& reward, const Ref<Airline>& airline);

private:
    void Clear() override;
    /// A currency, the experience and the staff: a large picture and its small icon.
    void ShowCurrency(const Ref<Sprite>& picture, const Ref<Sprite>& icon);
    /// What stands in the airport or flies: its own picture, with the icon of its kind when it has one.
    void ShowBuildable(const Ref<Sprite>& picture, const Ref<Sprite>& icon);

    Ref<Image> _airlineIcon;
    Ref<Text> _rewardText;
    Ref<Image> _currencyImage, _buildableImage, _rewardIcon, _rewardBackground;
    Ref<Material> _rewardDefaultMaterial, _blueprintMaterial;
    Ref<SceneObject> _blueprintGrid;
    Ref<RewardReveal> _reveal;
    Subscription _picture;
};

class UIVehiclePurchasedPopup final : public UIRewardPopup {
    REFLECTED(UIVehiclePurchasedPopup, UIRewardPopup);

public:
    void SetContent(const VehicleInfo& vehicle);

protected:
    void InitializeActions() override;

private:
    void Clear() override { Destroy(&GetSceneObject()); }

    Ref<Image> _image;
    /// Closes the popup as the confirmation does.
    Ref<Button> _closeButton;
    /// Under the name of a vehicle that works for a service building: where it is given to one.
    Ref<Text> _rewardText, _assignText;
    Ref<RewardReveal> _reveal;
    Ref<VehiclePurchaseAudio> _audio;
};

/// The rewarded ad that doubles the day's gift. It plays only while its origin has ads left, and is greyed out while
/// none is, until the slot refills.
class DailyMissionRewardAdButton final : public ShowRewardedAdButton {
    REFLECTED(DailyMissionRewardAdButton, ShowRewardedAdButton);

protected:
    void Initialize() override;
    bool OnClick() override;
    bool HasAdLeft() const override;

private:
    void OnEnable() override;
    void Refresh();

    Ref<AdData> _adConfig;
    Ptr<Ad> _ad;
};

/// The day's gift, and the offer to have it once more for an ad.
class UIDailyMissionRewardPopup final : public UIRewardPopup {
    REFLECTED(UIDailyMissionRewardPopup, UIRewardPopup);

public:
    void SetContent(const RewardCollection& collection, bool doubled);

protected:
    void InitializeActions() override;

private:
    void Clear() override;
    void OnAdWatched();

    Ref<Transform> _leftLayout, _rightLayout;
    int _maxElementPerLayout = 3;
    Ref<SceneObject> _adDoubleRewardElement;
    Ref<DailyMissionRewardAdButton> _adDoubleRewardButton;
    Ref<UIRewardDetail> _rewardTemplate;
    Ref<RewardReveal> _reveal;
    Ref<DailyMissionRewardAudio> _dailyMissionRewardAudio;
    /// The gift, shown open once its picture has come from the bucket.
    Ref<Image> _openRewardImage;
    Subscription _openRewardPicture;
    std::vector<Ref<SceneObject>> _lines;
    bool _cleared = false;
};

/// Collects the day's gift, or its copy once the gift itself is collected.
class DailyRewardCollectButton final : public BaseButton {
    REFLECTED(DailyRewardCollectButton, BaseButton);

public:
    static void CollectDailyMissionReward();

protected:
    void OnClick() override { CollectDailyMissionReward(); }
};

}  // namespace paxhaven
