#pragma once

#include <string>

#include "app/startup/game_ready_behaviour.h"
#include "engine/reactive/observable.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

/// Fetches the pictures of the player's offers ahead of the shop, so that its screens open with them in the cache.
class ShopImagesPreDownloader final : public GameReadyBehaviour {
    REFLECTED(ShopImagesPreDownloader, GameReadyBehaviour);

public:
    /// One unit when it is done, also after a failure, which is logged.
    static Observable<Unit> PreloadImage(const std::string& url);
    void PreloadImages(const ShopOfferList& offers);

private:
    void OnGameReady() override;
};

}  // namespace paxhaven
