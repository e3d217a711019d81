#pragma once

#include "engine/assets/assets.h"
#include "foundation/core/asset_singleton.h"

namespace paxhaven {

class Sprite;

/// The shop's pictures of the kinds of content that have none of their own.
struct ShopAtlasIcons {
    REFLECTED(ShopAtlasIcons);

    Ref<Sprite> LiverySprite() const;
    Ref<Sprite> Worksite() const;
    Ref<Sprite> Worker() const;
    Ref<Sprite> Deliverer() const;
    Ref<Sprite> BigWorker() const;
    Ref<Sprite> BigDeliverer() const;
    Ref<Sprite> SkipTimeGeneric() const;
    Ref<Sprite> RecurringReward() const;

private:
    AssetReference<Sprite> _liverySprite, _worksite, _worker, _deliverer, _bigWorker, _bigDeliverer;
    AssetReference<Sprite> _skipTimeGeneric, _recurringReward;
};

/// What the shop is configured with.
class ShopSettings final : public AssetSingleton<ShopSettings> {
    REFLECTED(ShopSettings, AssetSingleton);

public:
    static const ShopAtlasIcons& Icons() { return Instance()._atlasIcons; }

private:
    ShopAtlasIcons _atlasIcons;
};

}  // namespace paxhaven
