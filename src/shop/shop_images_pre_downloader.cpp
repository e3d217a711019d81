/*
 * Warms the image cache from the offers' URLs. OnGameReady subscribes to ShopManager's data, and
 * each new ShopData sends its player offers to PreloadImages, which gathers the URLs and starts
 * one PreloadImage for each. Offers that change later within the same data do not start another
 * pass.
 */
#include "shop/shop_images_pre_downloader.h"

#include <set>

#include "datastores/images/image_storage.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"

namespace paxhaven {

REFLECT(ShopImagesPreDownloader);

Observable<Unit> ShopImagesPreDownloader::PreloadImage(const std::string& url) {
    // An empty URL finishes at once without touching the storage.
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
            // The failure is swapped for a plain unit, so subscribers need no error handler for
            // it.
            return Observable<Unit>::Return();
        });
}

void ShopImagesPreDownloader::PreloadImages(const ShopOfferList& offers) {
    // A set, so that a picture shared by several offers is requested once in a pass.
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

void ShopImagesPreDownloader::OnGameReady() {
    ShopManager::Data()
        .AsObservable()
        .NotNull()
        .Subscribe([this](const Ptr<ShopData>& data) { PreloadImages(data->PlayerOffers().ToList()); })
        .AddTo(this);
}

}  // namespace paxhaven
