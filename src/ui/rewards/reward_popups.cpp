#include "ui/rewards/reward_popups.h"

#include "airport/audio/vehicle_purchase_audio.h"
#include "app/config/airlines/airline.h"
#include "app/config/equipment/vehicle_info.h"
#include "economy/rewards/reward.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/display_names.h"
#include "ui/rewards/reward_reveal.h"

namespace paxhaven {

namespace {

std::string CaptionOf(const Reward& reward) {
    switch (reward.Type()) {
        case RewardType::Blueprint: return {};
        case RewardType::AircraftLivery:
            return Format("{0} {1}", reward.FullName(), Translations::Translate("IAP/Info/Livery"));
        case RewardType::AircraftModel:
        case RewardType::BuildableSkin:
        case RewardType::Airline: return reward.FullName();
        case RewardType::Experience:
        case RewardType::Currency:
        case RewardType::FLCurrencyReward:
        case RewardType::InsideWorker:
        case RewardType::OutsideWorker:
        case RewardType::Buildable:
        case RewardType::Vehicle: return Format("x{0:n0}", reward.Amount());
        default: throw std::out_of_range("Could not set reward of type " + ToString(reward.Type()));
    }
}

}  // namespace

REFLECT(UIRewardPopup, _button, _title, _buttonText);
REFLECT(UIAirlinePassRewardPopup, _airlineIcon, _rewardImage, _rewardText, _reveal);
REFLECT(UIVehiclePurchasedPopup, _image, _rewardText, _reveal, _audio);

void UIRewardPopup::SetBasePopupData(const std::string& title) {
    _title->SetText(title);
    _buttonText->SetText(Translations::Translate("IAP/PurchaseDone/ButtonText"));
}

void UIRewardPopup::InitializeActions() {
    _button->OnClick().Subscribe([this] { Close(); }).AddTo(this);
}

void UIAirlinePassRewardPopup::SetContent(int rank, const Reward& reward, const Ref<Airline>& airline) {
    SetBasePopupData(
        ReplaceAll(Translations::Translate("Popup/AirlinePassReward/Title"), "#RANK", std::to_string(rank)));
    _airlineIcon->GetSceneObject().SetActive(static_cast<bool>(airline));
    if (airline) _airlineIcon->SetSprite(airline->GetLogoSmall());
    _rewardText->SetText(CaptionOf(reward));
    // TODO(rewards): the large picture of each kind of reward, with its small icon, and the blueprint's grid.
    _rewardImage->SetSprite(reward.GetRewardSprite());
    _reveal->InitAnimation();
}

void UIAirlinePassRewardPopup::Clear() {
    _reveal->StopAnimation();
}

void UIVehiclePurchasedPopup::SetContent(const VehicleInfo& vehicle) {
    _image->SetSprite(vehicle.ThumbnailSprite());
    _rewardText->SetText(Translations::Translate(Utils::GetNameKey(vehicle.GetVehicleType())));
    _reveal->InitAnimation();
    _audio->Trigger();
}

}  // namespace paxhaven
