#include <set>

#include "app/startup/game_ready_behaviour.h"
#include "datastores/images/image_storage.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"

namespace paxhaven {

/// Fetches the pictures of the player's offers ahead of the shop, so that its screens open with them in the cache.
class ShopImagesPreDownloader final : public GameReadyBehaviour {
    REFLECTED(ShopImagesPreDownloader, GameReadyBehaviour);

public:
    /// One unit when it is done, also after a failure, which is logged.
    static Observable<Unit> PreloadImage(const std::string& url) {
        if (url.empty()) return Observable<Unit>::Return();
        return ImageStorage::Instance()
            .LoadImageInfo(url)
            .Select([](const auto&) { return Unit(); })
            .Catch([url](const Error& failure) {
                try {
                    std::rethrow_exception(failure);
                } catch (const TimeoutError&) {
                    Logs::Shop.Error().Write("Preloading timeout on \"" + url + "\"");
                } catch (...) {
                    Logs::Shop.Error().Write("Preloading exception on url " + url + ": " + MessageOf(failure));
                }
                return Observable<Unit>::Empty();
            });
    }

    void PreloadImages(const ShopOfferList& offers) {
        std::set<std::string> urls;
        for (const Ptr<ShopOffer>& offer : offers) {
            if (!offer->ImageUrl().empty()) urls.insert(offer->ImageUrl());
            if (const auto& background = offer->BackgroundUrl(); background && !background->empty())
                urls.insert(*background);
            if (ShopOfferExtensions::HasPromotionSticker(*offer)) urls.insert(offer->PromotionSticker()->ImageUrl);
            if (ShopOfferExtensions::HasSticker(*offer)) urls.insert(offer->Sticker()->ImageUrl);
        }
        for (const std::string& url : urls) PreloadImage(url).Subscribe().AddTo(this);
    }

private:
    void OnGameReady() override {
        ShopManager::Data()
            .AsObservable()
            .NotNull()
            .Subscribe([this](const Ptr<ShopData>& data) { PreloadImages(data->PlayerOffers().ToList()); })
            .AddTo(this);
    }
};

REFLECT(ShopImagesPreDownloader);

}  // namespace paxhaven
