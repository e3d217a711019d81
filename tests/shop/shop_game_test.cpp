#include <gmock/gmock.h>

#include "app/config/equipment/vehicle_info.h"
#include "economy/wallet/currency_manager.h"
#include "platform/local_service.h"
#include "shop/purchase/shop_purchase_granter.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "simulation/running_game_test.h"
#include "simulation/upgrades/global_upgrade_manager.h"

namespace paxhaven {
namespace {

using testing::Contains;
using testing::Not;

class ShopInTheGame : public RunningGameTest {
protected:
    ShopInTheGame() { Boot(); }

    static std::vector<std::string> Shown() {
        ShopManager::RefreshShop().OnNext({});
        RunFrames(2);
        std::vector<std::string> ids;
        for (const Ptr<ShopOffer>& offer : ShopManager::Data().Value()->PlayerOffers()) ids.push_back(offer->Id());
        return ids;
    }

    static void Buy(const std::string& id) {
        ShopPurchaseUtils::GetPurchaseProcessAction(ShopManager::Data().Value()->GetOffer(id))();
        RunFrames(20);
    }

    static std::int64_t Gems() { return CurrencyManager::GetAmount(CurrencyType::HardCurrency); }
};

TEST_F(ShopInTheGame, TheOffersFileReachesThePlayerThroughItsFilters) {
    ASSERT_TRUE(ShopManager::Data().Value());
    const auto shown = Shown();
    EXPECT_THAT(shown, Contains("dollars_small"));
    EXPECT_THAT(shown, Contains("com.brellix.paxhaven.hc500")) << "the store sells it";
    EXPECT_THAT(shown, Contains("com.brellix.paxhaven.firstpurchase"));
    EXPECT_THAT(shown, Not(Contains("airport_faro"))) << "Faro is unlocked already";
    EXPECT_THAT(shown, Not(Contains("recurring_gems_week"))) << "no recurring reward came from the configuration";
    EXPECT_THAT(shown, Not(Contains("summer_sale"))) << "it has not started";
    EXPECT_THAT(shown, Not(Contains("coupon_welcome"))) << "hidden";
}

TEST_F(ShopInTheGame, APurchaseFromTheWalletPaysGivesAndRaisesTheNextPrice) {
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 100);
    const std::int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    Buy("dollars_small");
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), dollars + 10000);
    EXPECT_EQ(
        ShopOfferExtensions::GetFormattedInGameCurrencyPrice(*ShopManager::Data().Value()->GetOffer("dollars_small")),
        25);
}

TEST_F(ShopInTheGame, AVehicleWithAMinimumLevelRaisesItsKindToThatLevel) {
    const Ptr<EngineVehicleLevel> level = GlobalUpgradeManager::TryFindEngineVehicleUpgrade(VehicleType::FuelTruck);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->Level(), 1);
    ShopPurchaseGranter::GrantPurchase(*ShopManager::Data().Value()->GetOffer("vehicle_fuel_truck"));
    EXPECT_EQ(level->Level(), std::min(2, level->GetTotalUpgradeCount()));
}

TEST_F(ShopInTheGame, AStorePurchaseCutShortIsGivenAtTheNextStart) {
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 0);
    LocalService::SetCondition("backend/PurchaseBonusV2", ServiceCondition::Fail);
    Buy("com.brellix.paxhaven.hc500");
    EXPECT_EQ(Gems(), 0);
    LocalService::SetCondition("all", ServiceCondition::Ok);
    Reboot();
    RunFrames(60);
    EXPECT_EQ(Gems(), 1500) << "the pack, doubled, and the starter pack";
    Reboot();
    RunFrames(60);
    EXPECT_EQ(Gems(), 1500) << "and only once";
    TakeErrors();
}

}  // namespace
}  // namespace paxhaven
