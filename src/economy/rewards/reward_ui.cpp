/*
 * Fills a reward widget with its picture, text and, where the prefab has one, a name. The prefab
 * starts with a plain RewardUI; Initialize adds the component for the kind, and HandOverTo passes
 * on the scene references before the old component is destroyed. Refresh or the worker methods
 * then show the reward through the shared setters.
 */
#include "economy/rewards/reward_ui.h"

#include "app/config/buildables/buildable_configuration.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(RewardUI, OPTIONAL(_cornerNotification), _description, OPTIONAL(_name), _buildableImage, _currencyImage,
        _displayTextEmbeddedIcon);
REFLECT(BuildableRewardUI);
REFLECT(CurrencyRewardUI);
REFLECT(WorkerRewardUI);

void RewardUI::SetText(const std::string& text) {
    _description->SetText(text);
}

void RewardUI::SetName(const std::string& name) {
    // The name is optional in the prefab, so widgets without one ignore the call.
    if (!_name) return;
    _name->SetText(name);
    _name->GetSceneObject().SetActive(!name.empty());
}

void RewardUI::ShowPicture(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    image->SetSprite(sprite);
    // An image without a sprite is hidden instead of being left on screen empty.
    image->GetSceneObject().SetActive(static_cast<bool>(sprite));
}

void RewardUI::HandOverTo(RewardUI& successor) {
    // The successor is added at run time and has no references of its own. A field added to
    // RewardUI must be copied here too, or it stays unset in the successor.
    successor._cornerNotification = _cornerNotification;
    successor._description = _description;
    successor._name = _name;
    successor._buildableImage = _buildableImage;
    successor._currencyImage = _currencyImage;
    successor._displayTextEmbeddedIcon = _displayTextEmbeddedIcon;
    // This must come last, since the component is gone afterwards.
    DestroyImmediate(this);
}

void BuildableRewardUI::Refresh(const Ref<BuildableConfiguration>& buildable, int increment) {
    SetText(increment == 0 ? Translations::Translate("UI/LevelUp/Rewards/Unlocked") : Format("+{0}", increment));
    // The temporary reward serves only to look up the picture, so its amount of 1 is never shown.
    ShowPicture(_buildableImage, BuildableReward(1, buildable).GetRewardSprite());
    // A picture alone does not say what the player may now build, or build more of.
    SetName(buildable ? buildable->BuildableName() : std::string());
    if (_cornerNotification) _cornerNotification->SetActive(increment == 0);
}

void CurrencyRewardUI::Refresh(const CurrencyReward& reward) {
    const CurrencyInfo& currency = *reward.GetCurrencyInfo();
    // The big offer icon is preferred, and the ordinary icon stands in where a currency has none.
    ShowPicture(_currencyImage, currency.OfferBigIcon() ? currency.OfferBigIcon() : currency.Icon());
    const std::string icon = " " + TextIconSheetExtensions::ToSpriteTag(currency.SpriteAtlasIndex());
    SetText(Format("x{0:n0}{1}", reward.Amount(), _displayTextEmbeddedIcon ? icon : ""));
}

void WorkerRewardUI::Show(std::string_view sprite, std::int64_t amount) {
    ShowPicture(_buildableImage, SpriteLoader::LoadFromSheet(sprite, SpriteLoader::SheetNames::BigIcons));
    SetText(Format("x{0}", amount));
}

}  // namespace paxhaven
