#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Sprite;

struct LocalizedImageInfo {
    REFLECTED(LocalizedImageInfo);

    AssetReference<Sprite> _sprite;
    std::string _language;
};

/// Gives the Image of its object the picture of the language in use when it starts, else the English one.
class LocalizedImage final : public Behaviour {
    REFLECTED(LocalizedImage, Behaviour);

    void OnCreate() override;
    void OnStart() override;
    Ref<Sprite> LoadSprite() const;

    std::vector<LocalizedImageInfo> _localizedImages;
};

}  // namespace paxhaven
