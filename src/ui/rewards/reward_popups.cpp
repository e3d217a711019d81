/*
 * Drives the popups that announce a reward, from filling to closing. The base wires the confirm
 * button and the stack, and calls the virtual Clear once the popup has left the stack; the derived
 * popups fill themselves in SetContent. The airline pass popup resets its widgets and switches on
 * those that suit the reward's type, so it can be filled again. The daily mission popup builds
 * lines from a template, destroys itself in Clear and is replaced by another after an ad has
 * doubled the gift.
 */
#include "ui/rewards/reward_popups.h"

#include "airlines/liveries/livery.h"
#include "airport/audio/vehicle_purchase_audio.h"
#include "app/config/airlines/airline.h"
#include "app/config/equipment/vehicle_info.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/reward_collection.h"
#include "economy/rewards/reward_ui_manager.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/art/sprite_sheet.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/display_names.h"
#include "foundation/helpers/text/text_builders.h"
#include "platform/remote/content_bucket.h"
#include "progression/missions/daily_mission_reward_audio.h"
#include "progression/missions/mission_manager.h"
#include "services/ads/velkor_ad_manager.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/rewards/reward_detail.h"
#include "ui/rewards/reward_reveal.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

/// Shows the picture at the address over the sprite, once it has arrived.
Subscription LoadInto(const Ref<Image>& image, const std::string& url) {
    // The caller keeps the subscription: the airline pass popup disposes of it in Clear, so that a
    // late picture does not land on the next reward. A failed load is ignored.
    return ImageLoader::Load(url).Into(ToTextureContainer(image)).CatchIgnore().Subscribe();
}

std::string CaptionOf(const Reward& reward) {
    switch (reward.Type()) {
        case RewardType::Blueprint: return {};
        case RewardType::AircraftLivery:
            // The paint's own name: the model's stands in the picture already.
            return Format("{0} {1}", static_cast<const AircraftLiveryReward&>(reward).GetLivery()->GetDisplayName(),
                          Translations::Translate("IAP/Info/Livery"));
        case RewardType::AircraftModel:
        case RewardType::BuildableSkin:
        case RewardType::Airline: return reward.FullName();
        // Rewards that come in numbers show the amount with grouped thousands, so 1500 reads
        // x1,500 where the comma is the separator. Buildables and vehicles belong here too and
        // show no name.
        case RewardType::Experience:
        case RewardType::Currency:
        case RewardType::FLCurrencyReward:
        case RewardType::InsideWorker:
        case RewardType::OutsideWorker:
        case RewardType::Buildable:
        case RewardType::Vehicle: return Format("x{0:n0}", reward.Amount());
        // A new reward type needs a case here and in UIAirlinePassRewardPopup::SetContent, whose
        // own switch throws for an unknown type before this one is reached.
        default: throw std::out_of_range("Could not set reward of type " + ToString(reward.Type()));
    }
}

}  // namespace

REFLECT(UIRewardPopup, _button, _title, _buttonText);
REFLECT(UIAirlinePassRewardPopup, _airlineIcon, _rewardText, _currencyImage, _buildableImage, _rewardIcon,
        _rewardBackground, OPTIONAL(_rewardDefaultMaterial), OPTIONAL(_blueprintMaterial), _blueprintGrid, _reveal);
REFLECT(UIVehiclePurchasedPopup, _image, _closeButton, _rewardText, _assignText, _reveal, _audio);
REFLECT(DailyMissionRewardAdButton, _adConfig);
REFLECT(UIDailyMissionRewardPopup, _leftLayout, _rightLayout, _maxElementPerLayout, _adDoubleRewardElement,
        _adDoubleRewardButton, _rewardTemplate, _reveal, OPTIONAL(_dailyMissionRewardAudio), _openRewardImage);
REFLECT(DailyRewardCollectButton);

void UIRewardPopup::SetBasePopupData(const std::string& title) {
    _title->SetText(title);
    _buttonText->SetText(Translations::Translate("IAP/PurchaseDone/ButtonText"));
}

// Has to be called after SetBasePopupData, which writes the default text over whatever the button
// said.
void UIRewardPopup::SetButtonText(const std::string& text) {
    _buttonText->SetText(text);
}

void UIRewardPopup::InitializeActions() {
    _button->OnClick().Subscribe([this] { Confirm(); }).AddTo(this);
    // Taken off the stack while covered, it is never hidden again and closes all the same.
    IsInStack()
        .Where([](bool inStack) { return !inStack; })
        .Subscribe([this](bool) {
            // While the popup can still be seen the clearing is skipped here, so that its content
            // does not vanish in front of the player.
            if (!IsVisible().Value()) CloseActions();
        })
        .AddTo(this);
}

void UIRewardPopup::CloseActions() {
    // Being hidden is not enough to clear: a popup that is only covered by another screen is still
    // in the stack and needs its content when it comes back.
    if (!IsInStack().Value()) Clear();
}

void UIRewardPopup::Confirm() {
    // What the reward opened over the popup, such as the popup of the level that it reached, stays for the player to
    // see.
    Element()->CloseOnlyThisScreenAndNotOtherScreensFromStack();
    // The popup may stand outside a container, hence the test. Removal comes last, so nothing here
    // uses the popup after it has been given up.
    if (const auto container = Container()) container->RemovePopup(this);
}

void UIAirlinePassRewardPopup::SetContent(int rank, const Reward& reward, const Ref<Airline>& airline) {
    SetBasePopupData(
        ReplaceAll(Translations::Translate("Popup/AirlinePassReward/Title"), "#RANK", std::to_string(rank)));
    _airlineIcon->GetSceneObject().SetActive(static_cast<bool>(airline));
    if (airline) _airlineIcon->SetSprite(airline->GetLogoSmall());
    // The steps below mostly switch things on, so whatever the previous reward left, such as the
    // blueprint grid or a loaded picture, has to be taken away first.
    Clear();
    const RewardType type = reward.Type();
    const auto icon = [](const char* name) -> Ref<Sprite> {
        return SpriteSheet::FindSprite(std::string("A_UI_Icons/") + name);
    };
    // Loads a picture over the one that ShowCurrency has set. A reward without an address simply
    // keeps its sprite.
    const auto threeD = [&] {
        const std::optional<std::string> url = RewardUIManager::Instance()->GetRewardUrl(reward, type);
        if (url) _picture = LoadInto(_currencyImage, *url);
    };
    switch (type) {
        case RewardType::Experience: {
            // Experience loads nothing from the bucket: one sprite from the sheet serves as both
            // the large picture and the small icon.
            const Ref<Sprite> experience = SpriteSheet::FindSprite(std::string("A_UI_Common/") + ExperienceIconPath);
            ShowCurrency(experience, experience);
            break;
        }
        case RewardType::Currency:
        case RewardType::FLCurrencyReward: {
            // Both currency types are reached through the interface they share. The cast to a
            // reference throws std::bad_cast if a reward reports one of these types without
            // implementing it.
            const Ref<Sprite> currency = dynamic_cast<const ICurrencyReward&>(reward).GetCurrency()->Icon();
            ShowCurrency(currency, currency);
            threeD();
            break;
        }
        case RewardType::InsideWorker:
            ShowCurrency(reward.GetRewardSprite(), icon(DeliveryPath));
            threeD();
            break;
        case RewardType::OutsideWorker:
            ShowCurrency(reward.GetRewardSprite(), icon(WorkerPath));
            threeD();
            break;
        case RewardType::Buildable: ShowBuildable(reward.GetRewardSprite(), icon(DutyFreePath)); break;
        case RewardType::Blueprint:
            // The grid and the material last for this reward only, as Clear hides the one and puts
            // back the default for the other.
            _blueprintGrid->SetActive(true);
            if (_blueprintMaterial) _rewardBackground->SetMaterial(_blueprintMaterial);
            ShowBuildable(reward.GetRewardSprite(), icon(BlueprintPath));
            break;
        case RewardType::AircraftModel:
        case RewardType::BuildableSkin:
        case RewardType::AircraftLivery: ShowBuildable(reward.GetRewardSprite(), {}); break;
        case RewardType::Airline: {
            // An airline has no sprite of its own here: its ring banner comes from the bucket.
            ShowBuildable({}, {});
            // The cast is unchecked and rests on Type alone, so a reward that reports Airline must
            // really be an AirlineReward. Without an address the image stays empty.
            const auto url = static_cast<const AirlineReward&>(reward).GetAirline()->RingBannerURL();
            if (url) _picture = LoadInto(_buildableImage, *url);
            break;
        }
        case RewardType::Vehicle:
            ShowBuildable(reward.GetRewardSprite(),
                          VehicleTypeExtensions::GetVehicleSprite(
                              static_cast<const VehicleReward&>(reward).GetVehicle()->GetVehicleType()));
            break;
        default: throw std::out_of_range("Could not set reward of type " + ToString(type));
    }
    // Caption and pictures are in place before the reveal starts, which Clear had stopped for the
    // previous reward.
    _rewardText->SetText(CaptionOf(reward));
    _reveal->InitAnimation();
}

// Does not hide the buildable image, so it relies on Clear having run before it.
void UIAirlinePassRewardPopup::ShowCurrency(const Ref<Sprite>& picture, const Ref<Sprite>& icon) {
    _currencyImage->GetSceneObject().SetActive(true);
    _currencyImage->SetSprite(picture);
    _rewardIcon->GetSceneObject().SetActive(true);
    _rewardIcon->SetSprite(icon);
}

void UIAirlinePassRewardPopup::ShowBuildable(const Ref<Sprite>& picture, const Ref<Sprite>& icon) {
    _buildableImage->GetSceneObject().SetActive(true);
    _buildableImage->SetSprite(picture);
    // Unlike ShowCurrency, this accepts an empty icon and hides the small image. The sprite it
    // held may stay, since it is replaced before the image is shown again.
    _rewardIcon->GetSceneObject().SetActive(static_cast<bool>(icon));
    if (icon) _rewardIcon->SetSprite(icon);
}

void UIAirlinePassRewardPopup::Clear() {
    _reveal->StopAnimation();
    // The load is ended before the override sprites are removed; one left running could cover the
    // next reward with the picture of this one.
    _picture.Dispose();
    _currencyImage->SetOverrideSprite({});
    _buildableImage->SetOverrideSprite({});
    _blueprintGrid->SetActive(false);
    _currencyImage->GetSceneObject().SetActive(false);
    _buildableImage->GetSceneObject().SetActive(false);
    _rewardIcon->GetSceneObject().SetActive(false);
    _rewardBackground->SetMaterial(_rewardDefaultMaterial);
}

void UIVehiclePurchasedPopup::SetContent(const VehicleInfo& vehicle) {
    _image->SetSprite(vehicle.ThumbnailSprite());
    _rewardText->SetText(Translations::Translate(Utils::GetNameKey(vehicle.GetVehicleType())));
    // The depot's other vehicles go to work by themselves; these wait at the depot until a building takes them.
    // What the building then pays for it each day comes on top of the depot's repairs, which the catalogue showed.
    const char* building = VehicleTypeExtensions::WorkplaceNameKey(vehicle.GetVehicleType());
    const std::optional<int> cost = VehicleInfoExtensions::WorkplaceDailyCost(vehicle);
    // Vehicles without a workplace get no name key, and the line about assigning them is hidden.
    // For the others, a known cost selects the AssignCost sentence; without one the plain sentence
    // is used, and the 0 below only gives the replacement a value to work with.
    _assignText->GetSceneObject().SetActive(building != nullptr);
    if (building)
        _assignText->SetText(ReplaceAll(ReplaceAll(Translations::Translate(cost ? "Popup/VehiclePurchased/AssignCost"
                                                                                : "Popup/VehiclePurchased/Assign"),
                                                   "#BUILDABLE", Translations::Translate(building)),
                                        "#COST", Utils::DisplayDollarValue(std::int64_t{cost.value_or(0)})));
    _reveal->InitAnimation();
    _audio->Trigger();
}

void UIVehiclePurchasedPopup::InitializeActions() {
    // Keeps the base's confirm button and stack handling; the close button is a second way into
    // the same Confirm.
    UIRewardPopup::InitializeActions();
    _closeButton->OnClick().Subscribe([this] { Confirm(); }).AddTo(this);
}

void DailyMissionRewardAdButton::Initialize() {
    // The origin must be set before Register uses it, and the click later passes the same one to
    // Watch.
    _origin = AdOrigin::BigDailyReward;
    _ad = VelkorAdManager::Register(_adConfig, _origin);
}

bool DailyMissionRewardAdButton::OnClick() {
    // Asked again at the click, because the button's state is refreshed only once a second and may
    // lag behind. When no ad is left, nothing is counted or started.
    if (!HasAdLeft()) return false;
    VelkorAdManager::Watch(_origin);
    return ShowRewardedAdButton::OnClick();
}

bool DailyMissionRewardAdButton::HasAdLeft() const {
    // Before Initialize has run there is no ad, which counts as none left.
    return _ad && _ad->CanPlay();
}

// Checks at once through StartWith, then every second, in unscaled time so that a paused game does
// not stop it. The timer ends at disable and each enable starts a new one, so two never run
// together.
void DailyMissionRewardAdButton::OnEnable() {
    // The ad counts at the click, however it ends: one left before its end has used up the day's ad too.
    Interval(TimeSpan::FromSeconds(1), TimeBase::Unscaled)
        .StartWith({})
        .Subscribe([this] { Refresh(); })
        .AddToOnDisable(this);
}

void DailyMissionRewardAdButton::Refresh() {
    // During an ad the button keeps its state, even though the click has already used up a play.
    if (!IsPlaying()) GetButton()->SetInteractable(HasAdLeft());
}

void UIDailyMissionRewardPopup::SetContent(const RewardCollection& collection, bool doubled) {
    SetBasePopupData(Translations::Translate("Popup/DailyMissionReward/Title"));
    // A second call starts from an empty list. Each line is tested because it may already have
    // been destroyed elsewhere.
    for (const Ref<SceneObject>& line : _lines)
        if (line) Destroy(line.Get());
    _lines.clear();
    std::vector<Ptr<CurrencyReward>> currencies = collection.Currencies();
    // Sorts a copy, so the collection keeps its order. Lower priorities come first and equal ones
    // stay as they were: priorities 2, 1, 2 put the second currency first, then the first and the
    // third.
    std::ranges::stable_sort(currencies, {},
                             [](const auto& reward) { return reward->GetCurrencyInfo()->DisplayPriority(); });
    // An experience reward of 0 gets no line and does not count towards the columns.
    const bool hasExperience = collection.Experience() && collection.Experience()->Amount() > 0;
    // The experience takes a line of the left column too, so the right one shows once the lines, not the currencies
    // alone, outnumber a column: else the last currency went to a hidden column.
    const int lineCount = static_cast<int>(currencies.size()) + (hasExperience ? 1 : 0);
    _leftLayout->GetSceneObject().SetActive(true);
    _rightLayout->GetSceneObject().SetActive(lineCount > _maxElementPerLayout);
    std::vector<Ref<CanvasGroup>> groups;
    // The experience of the gift comes first, then its currencies.
    const auto addLine = [&](int index) {
        const Ref<Transform>& layout = index < _maxElementPerLayout ? _leftLayout : _rightLayout;
        const Ref<UIRewardDetail> line = Instantiate(_rewardTemplate, &layout->GetSceneObject());
        // A template that is kept inactive gives inactive copies, so each copy is switched on.
        line->GetSceneObject().SetActive(true);
        _lines.push_back(&line->GetSceneObject());
        // A line without a canvas group is still shown, but takes no part in the reveal.
        if (const auto group = line->GetComponent<CanvasGroup>()) groups.push_back(group);
        return line;
    };
    int index = 0;
    if (hasExperience) {
        // Doubling changes only the number shown, 250 becoming 500; the collection itself is not
        // altered.
        const std::int64_t amount = collection.Experience()->Amount();
        addLine(index++)->InitExperience(*collection.Experience(), doubled ? amount * 2 : amount);
    }
    for (const Ptr<CurrencyReward>& reward : currencies)
        addLine(index++)->InitCurrency(*reward->GetCurrencyInfo(), doubled ? reward->Amount() * 2 : reward->Amount());
    // A gift gives money and experience: anything else has no line of its own.
    for (std::size_t i = 0; i < collection.Buildables().size(); ++i)
        Log::Error("Daily mission currency type not handle");
    // The groups are in the order in which the lines were added, with experience ahead of the
    // currencies.
    _reveal->InitAnimation(groups);
    _openRewardPicture =
        LoadInto(_openRewardImage,
                 IContentBucket::Instance().UrlOf("/images/better_icons/SP_BetterIcon_BigDailyReward_Open.png"));
    if (_dailyMissionRewardAudio) _dailyMissionRewardAudio->Trigger();
}

void UIDailyMissionRewardPopup::InitializeActions() {
    UIRewardPopup::InitializeActions();
    // Only the first ad seen counts, because OnAdWatched collects the gift and replaces this
    // popup, and must not do so twice.
    _adDoubleRewardButton->RewardedAdSeen().Take(1).Subscribe([this] { OnAdWatched(); }).AddTo(this);
    // The offer to double disappears once the gift has been collected.
    MissionManager::DailyRewards()
        .IsCollected.Subscribe([this](bool collected) { _adDoubleRewardElement->SetActive(!collected); })
        .AddTo(this);
}

void UIDailyMissionRewardPopup::OnAdWatched() {
    // The plain gift is collected first, then this popup gives way to one that shows the ad's
    // rewards. The replacement comes last, as this popup may be closed by it.
    MissionManager::CollectDailyRewards();
    UIManager::Instance()->ReplaceDailyMissionRewardPopupAfterDoubling(this, MissionManager::AdDailyRewards());
}

void UIDailyMissionRewardPopup::Clear() {
    // Closing can lead here more than once, by way of the stack and of hiding. The exchange lets
    // only the first call through, so the object is destroyed once; after that the popup cannot be
    // filled again.
    if (std::exchange(_cleared, true)) return;
    _reveal->StopAnimation();
    Destroy(&GetSceneObject());
}

void DailyRewardCollectButton::CollectDailyMissionReward() {
    // One button serves both popups: before the gift is collected it pays the plain rewards, and
    // afterwards, as in the popup that follows an ad, it pays the ad's rewards.
    MissionManager::DailyRewards().IsCollected.Value() ? MissionManager::CollectAdDailyRewards()
                                                       : MissionManager::CollectDailyRewards();
}

}  // namespace paxhaven
