#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Airline;
class Button;
class Image;
class Reward;
class RewardReveal;
class Text;
class VehicleInfo;
class VehiclePurchaseAudio;

/// Confirms a reward, with one button that closes it.
class UIRewardPopup : public UIPopup {
    REFLECTED(UIRewardPopup, UIPopup);

public:
    Ref<ScreenConfig> GetScreenConfig() const override { return {}; }

protected:
    void SetBasePopupData(const std::string& title);
    void InitializeActions() override;
    void CloseActions() override { Clear(); }
    /// Resets a popup that stays, or destroys one that was made for this use.
    virtual void Clear() = 0;

private:
    Ref<Button> _button;
    Ref<Text> _title, _buttonText;
};

/// The reward of one rank of an airline's pass or of the trust track.
class UIAirlinePassRewardPopup final : public UIRewardPopup {
    REFLECTED(UIAirlinePassRewardPopup, UIRewardPopup);

public:
    /// Throws std::out_of_range for a kind of reward that no rank gives.
    void SetContent(int rank, const Reward& reward, const Ref<Airline>& airline);

private:
    void Clear() override;

    Ref<Image> _airlineIcon, _rewardImage;
    Ref<Text> _rewardText;
    Ref<RewardReveal> _reveal;
};

class UIVehiclePurchasedPopup final : public UIRewardPopup {
    REFLECTED(UIVehiclePurchasedPopup, UIRewardPopup);

public:
    void SetContent(const VehicleInfo& vehicle);

private:
    void Clear() override { Destroy(&GetSceneObject()); }

    Ref<Image> _image;
    Ref<Text> _rewardText;
    Ref<RewardReveal> _reveal;
    Ref<VehiclePurchaseAudio> _audio;
};

// TODO(missions): UIDailyMissionRewardPopup, with its collect button and its offer to double the reward for an ad.
// TODO(hangar): AirlineUnlockPopupModel, the ranks and aircraft of the pass's current segment.
// TODO(tutorial): FTUEDialogPanel and its animation, in which a character speaks the pages of a dialog.

}  // namespace paxhaven
