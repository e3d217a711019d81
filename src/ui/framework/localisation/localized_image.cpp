/*
 * Puts the sprite of the current language on the Image of the same object. The image is hidden on
 * creation and shown on start only if a sprite was found; otherwise an error is logged and it
 * stays hidden.
 */
#include "ui/framework/localisation/localized_image.h"

#include <algorithm>

#include "engine/art/sprite.h"
#include "engine/locale/translations.h"
#include "engine/ui/graphics/image.h"
#include "foundation/logging/log_builder.h"

namespace paxhaven {

REFLECT(LocalizedImageInfo, _sprite, _language);
REFLECT(LocalizedImage, _localizedImages);

namespace {
constexpr LogBuilder kLog{"Linguar.LocalizedImage"};
constexpr std::string_view kDefaultLanguage = "English";
}  // namespace

void LocalizedImage::OnCreate() {
    GetComponent<Image>()->SetEnabled(false);
}

void LocalizedImage::OnStart() {
    const Ref<Sprite> sprite = LoadSprite();
    if (!sprite) return kLog.Error().Write("No localized sprite found for: {}", GetSceneObject().Name());
    const Ref<Image> image = GetComponent<Image>();
    image->SetSprite(sprite);
    image->SetEnabled(true);
}

Ref<Sprite> LocalizedImage::LoadSprite() const {
    const auto entryOf = [this](std::string_view language) {
        return std::ranges::find(_localizedImages, language, &LocalizedImageInfo::_language);
    };
    auto entry = entryOf(Translations::CurrentLanguage());
    // English stands in only for a language without an entry. An entry whose own sprite cannot be
    // found gives nothing, even if there is an English one.
    if (entry == _localizedImages.end()) entry = entryOf(kDefaultLanguage);
    if (entry == _localizedImages.end()) return {};

    const bool isSet = entry->_sprite.IsSet();
    // The address is only looked up for a reference that is set; both failures end in the error
    // below.
    if (const Ref<Sprite> sprite = isSet ? Assets::Find<Sprite>(entry->_sprite.Address()) : nullptr) return sprite;
    kLog.Error().Write("Error while loading localized image config: {}",
                       isSet ? "runtime key is not valid" : "sprite is null");
    return {};
}

}  // namespace paxhaven
