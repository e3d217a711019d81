#pragma once

#include <memory>
#include <string>

#include "engine/reactive/observable.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

/// Where the shop's offers come from.
class IShopOfferRepository {
public:
    virtual ~IShopOfferRepository() = default;
    /// The offers once, then the end; a request or a file that fails fails the stream.
    virtual Observable<ShopOfferList> FetchOffers() const = 0;
};

/// The offers file of the content bucket.
class S3ShopOfferRepository final : public IShopOfferRepository {
public:
    /// The request goes out at once, whether or not anyone subscribes; a failed one fails with an
    /// EngineWebRequestException that carries its status.
    Observable<ShopOfferList> FetchOffers() const override;
    static std::string ShopJsonUrl();
};

/// An offers file that the game carries, for trying offers out.
class MockShopOfferRepository final : public IShopOfferRepository {
public:
    explicit MockShopOfferRepository(std::string mockOffers) : _mockOffers(std::move(mockOffers)) {}
    Observable<ShopOfferList> FetchOffers() const override;

private:
    std::string _mockOffers;
};

/// Fetches the offers and hands them to the shop.
class ShopRequester {
public:
    /// Each call asks again; the answers are handed over in the order they come.
    static void FetchOffers();
    static std::unique_ptr<IShopOfferRepository> CreateOfferRepository();
};

}  // namespace paxhaven
