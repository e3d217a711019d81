/*
 * Builds the image addresses for each kind of reward from the short names that content stores. The
 * base class covers the backgrounds and the category icon, and each subclass overrides Icon3DUrl
 * with its own source for the 3D picture.
 */
#include "economy/rewards/reward_ui_config.h"

#include "app/config/config_images.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"

namespace paxhaven {

REFLECT(RewardUIConfig, _rewardType, _categoryIcon, _iconName, _smallBackgroundUrl, _airportRelated);
REFLECT(CurrencyRewardUIConfig, _currency);
REFLECT(ExperienceRewardUIConfig, _icon3DUrl);
REFLECT(WorkerRewardUIConfig, _3dIconS3Path);

Ref<Sprite> RewardUIConfig::CategoryIcon() const {
    return _categoryIcon.GetOrLoad();
}

std::string RewardUIConfig::S3AirlinePassBackgroundUrl() const {
    return BucketImageUrl("airline_pass_bg", _iconName);
}

std::string RewardUIConfig::S3ShopContentSmallBackgroundUrl() const {
    return BucketImageUrl("shop_content_bg", _smallBackgroundUrl);
}

std::optional<std::string> CurrencyRewardUIConfig::Icon3DUrl() const {
    return _currency->S3IconUrl();
}

std::optional<std::string> ExperienceRewardUIConfig::Icon3DUrl() const {
    return BucketImageUrl("airline_pass_currencies_3d", _icon3DUrl);
}

std::optional<std::string> WorkerRewardUIConfig::Icon3DUrl() const {
    // Content stores folder and file in one string, which is split here: "icons/workers/a.png"
    // gives the folder "icons/workers" and the name "a.png".
    const std::filesystem::path path = _3dIconS3Path;
    return BucketImageUrl(path.parent_path().string(), path.filename().string());
}

}  // namespace paxhaven
