/*
 * Finds the display config that belongs to a reward and loads its pictures. Once the game state is
 * loaded, it requests the pass backgrounds and 3D icons ahead of time. Lookups go by reward type,
 * except for currencies, which share a type and are told apart by id. The URL and image methods go
 * through FindOrLog, so a reward without a config is logged and shows no picture. The localization
 * methods are separate and need only a config or a currency type.
 */
#include "economy/rewards/reward_ui_manager.h"

#include "app/startup/game_initialization_status.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/image_storage.h"
#include "datastores/images/texture_containers.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/reward_ui_config.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/rewards/content/reward_content.h"

namespace paxhaven {

REFLECT(RewardUIManager, _rewards);

namespace {

// A missing address or image gives an empty stream, so callers can merge the result without
// checking. Load errors are swallowed, and a failed picture does not stop the one it is merged
// with.
Observable<bool> Show(const std::optional<std::string>& url, const Ref<RawImage>& image) {
    if (!url || !image) return Observable<bool>::Empty();
    return ImageLoader::Load(url).Into(ToTextureContainer(image)).CatchIgnore();
}

// An empty key means that the type has no translation here, and the caller shows the enum's name
// instead.
std::string_view CategoryKeyOf(RewardType type) {
    switch (type) {
        case RewardType::Experience: return "BaseTranslation/Experience";
        case RewardType::InsideWorker: return "IAP/Info/Deliverers";
        case RewardType::OutsideWorker: return "IAP/Info/Workers";
        case RewardType::Buildable: return "BaseTranslation/Buildables";
        case RewardType::AircraftModel: return "BaseTranslation/Aircraft";
        case RewardType::BuildableSkin: return "IAP/Info/Skin";
        case RewardType::AircraftLivery:
        case RewardType::AircraftLiveryUniversal: return "Menus/Shop/Category/Liveries";
        case RewardType::Airline: return "BaseTranslation/Airlines";
        case RewardType::Vehicle: return "BaseTranslation/Vehicles";
        case RewardType::AirlinePassRank: return "Menus/Shop/AirlinePassRanks";
        case RewardType::Worksite: return "Config/Buildables/Worksite";
        case RewardType::License: return "Menus/Shop/Category/Licenses";
        case RewardType::Service: return "BaseTranslation/Services";
        case RewardType::Airport: return "BaseTranslation/Airport";
        default: return {};
    }
}

}  // namespace

void RewardUIManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The object may no longer be alive after the base call, and must not subscribe then.
    if (!IsAlive()) return;
    GameInitializationStatus::ObserveGameStateLoaded().Subscribe([this] { DownloadImages(); }).AddTo(this);
}

void RewardUIManager::DownloadImages() {
    // Configs can share a background or an icon, and the set makes sure that each address is
    // requested once.
    std::set<std::string> urls;
    for (const Ref<RewardUIConfig>& config : _rewards) {
        urls.insert(config->S3AirlinePassBackgroundUrl());
        if (const auto icon = config->Icon3DUrl()) urls.insert(*icon);
    }
    // One that fails now is asked for again when a screen shows it.
    for (const std::string& url : urls)
        ImageStorage::Instance().LoadImageInfo(url).CatchIgnore().Subscribe().AddTo(this);
}

Ref<RewardUIConfig> RewardUIManager::GetCorrespondingRewardUIConfig(RewardType type) const {
    // The first match wins. Several currency configs can share the type Currency, so this search
    // cannot pick the right one among them.
    const auto found = std::ranges::find(_rewards, type, &RewardUIConfig::GetRewardType);
    return found == _rewards.end() ? nullptr : *found;
}

Ref<RewardUIConfig> RewardUIManager::GetCorrespondingRewardUIConfig(const Reward& reward, RewardType type) const {
    // The reward's class decides here, not the type argument: for a currency of either game, type
    // is ignored and the id is used.
    const auto* money = dynamic_cast<const ICurrencyReward*>(&reward);
    return money ? GetCorrespondingCurrencyRewardUIConfig(money->GetCurrency()->Id())
                 : GetCorrespondingRewardUIConfig(type);
}

Ref<RewardUIConfig> RewardUIManager::GetCorrespondingRewardUIConfig(const RewardContentBase& content,
                                                                    const IRewardContentDisplay& display) const {
    // Shop content is not a Reward, so there is no class to test. The display translates it to a
    // type, and for a currency the content's own id serves as the currency id.
    const RewardType type = display.ConvertToRewardType(content);
    return type == RewardType::Currency ? GetCorrespondingCurrencyRewardUIConfig(content.Id)
                                        : GetCorrespondingRewardUIConfig(type);
}

Ref<RewardUIConfig> RewardUIManager::GetCorrespondingCurrencyRewardUIConfig(std::string_view currencyId) const {
    for (const Ref<RewardUIConfig>& config : _rewards) {
        // The cast is empty for configs of other kinds, which are skipped before their currency is
        // read.
        const auto ofCurrency = config.As<CurrencyRewardUIConfig>();
        if (ofCurrency && ofCurrency->GetCurrency()->Id() == currencyId) return config;
    }
    return nullptr;
}

std::vector<Ref<RewardUIConfig>> RewardUIManager::GetAirportRelatedRewards() const {
    std::vector<Ref<RewardUIConfig>> related;
    std::ranges::copy_if(_rewards, std::back_inserter(related), &RewardUIConfig::AirportRelated);
    return related;
}

bool RewardUIManager::IsAirportRelated(const Reward& reward, RewardType type) const {
    return GetCorrespondingRewardUIConfig(reward, type)->AirportRelated();
}

Ref<RewardUIConfig> RewardUIManager::FindOrLog(const Reward& reward, RewardType type) const {
    // The result can still be null after the log entry, so callers have to check it.
    const Ref<RewardUIConfig> config = GetCorrespondingRewardUIConfig(reward, type);
    if (!config) Log::Error("Unknown RewardUIConfig for reward " + reward.Name());
    return config;
}

std::optional<std::string> RewardUIManager::GetRewardUrl(const Reward& reward, RewardType type) const {
    const Ref<RewardUIConfig> config = FindOrLog(reward, type);
    // No address can mean either a missing config, which has been logged, or a kind without a 3D
    // picture, which has not.
    return config ? config->Icon3DUrl() : std::nullopt;
}

std::optional<std::string> RewardUIManager::GetRewardBackgroundUrl(const Reward& reward, RewardType type) const {
    const Ref<RewardUIConfig> config = FindOrLog(reward, type);
    return config ? std::optional(config->S3AirlinePassBackgroundUrl()) : std::nullopt;
}

Subscription RewardUIManager::LoadRewardImages(const Reward& reward, RewardType type, const Ref<RawImage>& background,
                                               const Ref<RawImage>& icon) const {
    const Ref<RewardUIConfig> config = FindOrLog(reward, type);
    if (!config) return {};
    // Both pictures load independently, and a kind without a 3D icon still gets its background.
    // The subscription goes to the caller, who decides how long the loading may last.
    return Show(config->S3AirlinePassBackgroundUrl(), background).Merge(Show(config->Icon3DUrl(), icon)).Subscribe();
}

void RewardUIManager::Load3DImage(const Ref<RawImage>& icon, const Reward& reward, RewardType type) {
    const Ref<RewardUIConfig> config = FindOrLog(reward, type);
    if (!config) return;
    // Here the icon is all that was asked for, so a kind without one is logged as an error,
    // whereas LoadRewardImages passes over it silently.
    if (!config->Icon3DUrl()) return Log::Error(reward.Name() + " is not a IRewardUIWith3DIcon");
    // Unlike in LoadRewardImages, the subscription is tied to this manager, so the caller has
    // nothing to keep.
    Show(config->Icon3DUrl(), icon).Subscribe().AddTo(this);
}

std::string RewardUIManager::GetLocalizedRewardType(const RewardUIConfig& config) {
    const RewardType type = config.GetRewardType();
    if (type == RewardType::FLCurrencyReward)
        throw InvalidOperationError("FLCurrencyReward category localization not implemented");
    if (type == RewardType::Currency) {
        // The cast is to a reference, so a config with the type Currency that is of another class
        // throws std::bad_cast.
        return GetLocalizedCurrencyType(
            dynamic_cast<const CurrencyRewardUIConfig&>(config).GetCurrency()->GetCurrencyType());
    }
    const std::string_view key = CategoryKeyOf(type);
    // Blueprint, for example, has no key and comes out as its untranslated enum name.
    return key.empty() ? ToString(type) : Translations::Translate(key);
}

std::string RewardUIManager::GetLocalizedCurrencyType(CurrencyType type) {
    // Only dollars have a translated category; other currency types show their enum name.
    return type == CurrencyType::Dollar ? Translations::Translate("Menus/Shop/Category/Dollars") : ToString(type);
}

}  // namespace paxhaven
