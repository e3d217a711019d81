/*
 * Shows the rewards of a cross event in a popup, with one item for each currency and one for
 * airline pass experience. The opener and the adapter each receive the same kind of reward data:
 * one opens the screen, the other copies a template per reward and passes the reward's id and
 * amount to the parts it finds in the copy. Each part resolves the id for itself, either as
 * experience or as the name of a currency. The external app logo works apart from this and loads
 * once when it starts.
 */
#include "ui/rewards/event_rewards/cross_event_reward_popup.h"

#include "airlines/partnerships/airline_extensions.h"
#include "app/config/airlines/airline.h"
#include "app/content/application_links.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/rewards/reward_ui_config.h"
#include "economy/wallet/currency.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(CrossEventRewardsPopupOpener, _rewardScreenElement);
REFLECT(UICrossEventRewardPopup);
REFLECT(CrossEventRewardsAdapter, _itemTemplate);
REFLECT(CrossEventRewardName, _text);
REFLECT(CrossEventRewardValue, _text);
REFLECT(CrossEventRewardSmallIcon, _image, _experienceIcon);
REFLECT(CrossEventRewardBigIcon, _image, OPTIONAL(_airline), _currencyRewardUIConfigs);
REFLECT(CrossEventExternalAppLogo, OPTIONAL(_airline), _logo);

namespace {

// Experience travels under a reserved id beside the currency names, so the parts test for it
// before they look for a currency.
bool IsExperience(std::string_view rewardId) {
    return rewardId == CrossEventRewardsAdapter::AirlinePassExperienceId;
}

/// None for an id that names no currency of the wallet: the item that shows it says so once, for all its parts.
Ref<CurrencyInfo> CurrencyInfoOf(const std::string& rewardId) {
    // Three things can be missing in turn: the currency type, the wallet's currency of that type
    // and its Info. Each of them ends as null.
    const std::optional<CurrencyType> type = CrossEventRewardsDisplay::CurrencyNamed(rewardId);
    const Ptr<Currency> currency = type ? CurrencyManager::GetCurrency(*type) : nullptr;
    return currency ? currency->Info() : nullptr;
}

}  // namespace

std::optional<CurrencyType> CrossEventRewardsDisplay::CurrencyNamed(std::string_view rewardId) {
    // The id is compared with the enum's names regardless of letter case, not with the Id of a
    // CurrencyInfo.
    for (const CurrencyType type : EnumValues<CurrencyType>())
        if (EqualsIgnoreCase(ToString(type), rewardId)) return type;
    return std::nullopt;
}

void CrossEventRewardsPopupOpener::OnRewardReceived(const CrossEventRewards& rewards) {
    // An event that brought neither currencies nor experience opens no popup.
    if (rewards.Currencies.empty() && rewards.AirlineXp == 0) return;
    _rewardScreenElement->Open(ScreenLayer::Popup);
}

void CrossEventRewardsAdapter::OnRewardReceived(const CrossEventRewards& rewards) {
    for (const auto& [currency, amount] : rewards.Currencies) CreateItem(currency, amount);
    if (rewards.AirlineXp != 0) CreateItem(AirlinePassExperienceId, rewards.AirlineXp);
}

void CrossEventRewardsAdapter::CreateItem(const std::string& id, int value) {
    // An unknown id is logged but still gets its item, with the amount, an empty name and no small
    // icon.
    if (!IsExperience(id) && !CurrencyInfoOf(id))
        Log::Error(fmt::format("Reward id {} is not supported by CrossEvent", id));
    const Ref<SceneObject> item = Instantiate(_itemTemplate, this);
    item->SetActive(true);
    // The template may leave out any of the four parts, so each is set only if it is found.
    if (const auto name = item->GetComponentInChildren<CrossEventRewardName>()) name->SetValue(id);
    if (const auto shown = item->GetComponentInChildren<CrossEventRewardValue>()) shown->SetValue(value);
    if (const auto small = item->GetComponentInChildren<CrossEventRewardSmallIcon>()) small->SetValue(id);
    if (const auto big = item->GetComponentInChildren<CrossEventRewardBigIcon>()) big->SetValue(id);
}

void CrossEventRewardName::SetValue(const std::string& rewardId) {
    if (IsExperience(rewardId)) {
        return _text->SetText(Translations::Translate("Event/CrossEvent/RewardsCollected/AirlinePassXP"));
    }
    const Ref<CurrencyInfo> currency = CurrencyInfoOf(rewardId);
    _text->SetText(currency ? currency->Name() : std::string());
}

void CrossEventRewardValue::SetValue(int value) {
    _text->SetText(std::to_string(value));
}

void CrossEventRewardSmallIcon::SetValue(const std::string& rewardId) {
    if (IsExperience(rewardId)) return _image->SetSprite(_experienceIcon);
    const Ref<CurrencyInfo> currency = CurrencyInfoOf(rewardId);
    _image->SetSprite(currency ? currency->Icon() : nullptr);
}

void CrossEventRewardBigIcon::SetValue(const std::string& rewardId) {
    std::optional<std::string> url;
    if (IsExperience(rewardId)) {
        // Experience shows the airline's ring banner. Without an airline there is no url and no
        // log entry, as the field is optional.
        if (_airline) url = _airline->RingBannerURL();
    } else if (const std::optional<CurrencyType> type = CrossEventRewardsDisplay::CurrencyNamed(rewardId)) {
        const auto config =
            std::ranges::find_if(_currencyRewardUIConfigs, [&](const Ref<CurrencyRewardUIConfig>& each) {
                return each->GetCurrency() && each->GetCurrency()->GetCurrencyType() == *type;
            });
        if (config != _currencyRewardUIConfigs.end()) url = (*config)->Icon3DUrl();
        if (!url) {
            Log::Error(
                fmt::format("Reward id {} is not supported by CrossEvent, could not find its 3D icon url", rewardId));
        }
    }
    // Ends the previous load even if there is no new url, so that a late picture can't appear
    // under another reward's id.
    _load.Dispose();
    if (!url) return;
    // A failed download is swallowed here. The subscription is kept in _load so that the next
    // SetValue can end it.
    _load = ImageLoader::Load(*url).Into(ToTextureContainer(_image)).CatchIgnore().Subscribe();
}

void CrossEventExternalAppLogo::OnStart() {
    const Ref<ApplicationLinkData> application =
        _airline ? AirlineExtensions::TryGetApplicationLinkDataCondition(*_airline) : nullptr;
    const std::optional<std::string> logo =
        application ? ApplicationLinkDataConfig::Instance().GetApplicationLinkLogo(*application) : std::nullopt;
    // Without an airline, an application link or a logo for it, the object is hidden and nothing
    // is loaded.
    _logo->GetSceneObject().SetActive(static_cast<bool>(logo));
    if (logo) _load = ImageLoader::Load(*logo).Into(ToTextureContainer(_logo)).CatchIgnore().Subscribe();
}

}  // namespace paxhaven
