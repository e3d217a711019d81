/*
 * Fetches the shop's offers, as a stream of parsed lists, from the content bucket or from text
 * held in memory. ShopRequester joins the parts: it creates the bucket's repository, subscribes to
 * its stream and passes the result to ShopManager.
 */
#include "shop/repositories/shop_offer_repository.h"

#include "engine/core/log.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/web_request_utils.h"
#include "platform/remote/content_bucket.h"
#include "shop/shop_manager.h"

namespace paxhaven {

std::string S3ShopOfferRepository::ShopJsonUrl() {
    return IContentBucket::Instance().UrlOf("/shop/bundles.json");
}

Observable<ShopOfferList> S3ShopOfferRepository::FetchOffers() const {
    const std::string url = ShopJsonUrl();
    return WebRequestUtils::SendRequestObservable({url})
        .DoOnSubscribe([url] { Logs::WebRequest.Write("Requesting " + url + "..."); })
        .Select([](const std::string& body) { return ShopOfferReader::Read(body); });
}

Observable<ShopOfferList> MockShopOfferRepository::FetchOffers() const {
    Logs::WebRequest.Write("Fetching mock offers...");
    return Observable<ShopOfferList>::Return(ShopOfferReader::Read(_mockOffers));
}

void ShopRequester::FetchOffers() {
    // The repository is a temporary that is gone after this statement; the stream can outlive it
    // because its lambdas capture the url by value and not the repository. A failure is only
    // logged, and InitializeOffers is not called for it.
    CreateOfferRepository()
        ->FetchOffers()
        .Subscribe([](const ShopOfferList& offers) { ShopManager::InitializeOffers(offers); },
                   [](const Error& failure) { Logs::WebRequest.Error().Write(MessageOf(failure)); })
        .Detach();
}

std::unique_ptr<IShopOfferRepository> ShopRequester::CreateOfferRepository() {
    return std::make_unique<S3ShopOfferRepository>();
}

}  // namespace paxhaven
