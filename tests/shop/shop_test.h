#pragma once

#include "economy/economy_test.h"
#include "engine/core/json.h"
#include "services/backend/backend_manager.h"
#include "shop/history/shop_history.h"
#include "shop/model/shop_offer.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"

namespace paxhaven {

/// The wallet of a new game at the first airport, a player logged in to the local backend, and the shop's offers
/// as a test gives them.
class ShopTest : public EconomyTest {
protected:
    ShopTest() {
        Instantiate(Assets::Load<SceneObject>("services/services"));
        BackendManager::LoginManager().Login();
        RunFrames(5);
    }
    ~ShopTest() override { ShopManager::History().Drop(); }

    /// Offers of one file, each an object written as JSON.
    static ShopOfferList Offers(const std::string& objects) { return ShopOfferReader::Read("[" + objects + "]"); }
    static void Publish(const std::string& objects) { ShopManager::InitializeOffers(Offers(objects)); }
    static std::vector<std::string> PlayerOfferIds() {
        ShopManager::Data().Value()->RefreshValidOffersTransformIfNeeded(true);
        std::vector<std::string> ids;
        for (const Ptr<ShopOffer>& offer : ShopManager::Data().Value()->PlayerOffers()) ids.push_back(offer->Id());
        return ids;
    }
    static void Bought(const std::string& offerId, std::int64_t at, int airportId = 0) {
        ShopManager::History().AddEvent(ShopHistoryRecordFactory::CreatePurchaseEvent(
            offerId, at, airportId ? airportId : Airport::Current()->DatabaseId()));
    }
    static std::int64_t Amount(CurrencyType type) { return CurrencyManager::GetAmount(type); }
};

}  // namespace paxhaven
