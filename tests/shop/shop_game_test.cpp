#include <gmock/gmock.h>

#include <thread>

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/content/game_data.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/reflect/type_info.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/models/model_holder.h"
#include "liveops/events/live_event_data.h"
#include "platform/local_service.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "services/store/iap_manager.h"
#include "shop/purchase/shop_purchase_granter.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/screens/shop_category_bar.h"
#include "shop/screens/shop_screens.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "simulation/running_game_test.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {
namespace {

using testing::Contains;
using testing::HasSubstr;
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
    EXPECT_THAT(shown, Contains("recurring_gems_week")) << "the configuration switches its subscription on";
    EXPECT_THAT(shown, Not(Contains("summer_sale"))) << "it has not started";
    EXPECT_THAT(shown, Not(Contains("coupon_welcome"))) << "hidden";
}

// Nothing but the level up asks the shop again: the offer of an airline kept for level 3 must come with it.
TEST_F(ShopInTheGame, AnOfferKeptForALevelComesAsTheLevelIsReached) {
    const auto offered = [] {
        std::vector<std::string> ids;
        for (const Ptr<ShopOffer>& offer : ShopManager::Data().Value()->PlayerOffers()) ids.push_back(offer->Id());
        return ids;
    };
    Shown();
    ASSERT_LT(PlayerLevelManager::Instance()->CurrentLevel(), 3);
    EXPECT_THAT(offered(), Not(Contains("airline_glacia")));
    PlayerLevelManager::Instance()->SetExperience(PlayerLevelManager::Instance()->Settings()->GetXpFromLevel(3), false);
    RunFrames(2);
    EXPECT_THAT(offered(), Contains("airline_glacia"));
    EXPECT_TRUE(ShopManager::GetPlayerOfferWithContentId("glacia")) << "the airline's profile finds it";
}

// An offer opens the shop on its own list and is scrolled to; an offer of no list lies in none of them, so the shop
// opens on the list last chosen with nothing to scroll to.
TEST_F(ShopInTheGame, AnOfferOpensTheShopOnItsListAndOneOfNoListIsNotScrolledTo) {
    const Ptr<ShopOffer> listed = ShopManager::Data().Value()->GetOffer("dollars_small");
    ShopManager::TryOpenShop(listed);
    EXPECT_EQ(ShopManager::ShopOfferToScroll(), listed);
    RunFrames(2);
    ShopManager::ClearShopOfferToScroll();
    ShopManager::TryOpenShop(ShopOfferReader::Read(R"([{"id": "nowhere"}])")[0]);
    EXPECT_FALSE(ShopManager::ShopOfferToScroll());
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("There is no shop offer category for nowhere!")));
}

// Each category of the bar hands its toggle the tutorial's reference of that category, so that a step can point at it.
TEST_F(ShopInTheGame, EachCategoryOfTheBarGivesItsToggleTheReferenceOfItsCategory) {
    ShopManager::TryOpenShop(ShopManager::Data().Value()->GetOffer("dollars_small"));
    RunFrames(4);
    const Ref<ShopCategoryAdapter> bar = FindObjectOfType<ShopCategoryAdapter>();
    ASSERT_TRUE(bar);
    int categories = 0;
    for (const Ref<FunnelUIToggle>& toggle : bar->GetComponentsInChildren<FunnelUIToggle>()) {
        const IShopCategory* item = toggle->GetComponent<ModelHolder>()->Model().Get<IShopCategory>();
        if (!item) continue;
        const std::string name = "ShopCategory" + ToString(item->ShopCategory) + "Button";
        EXPECT_EQ(toggle->GetComponentReference(), Assets::Load<FunnelUISelectableReference>(name)) << name;
        ++categories;
    }
    EXPECT_GE(categories, 2);
    EXPECT_THAT(TakeErrors(), Not(Contains(HasSubstr("FunnelUISelectableReference"))));
}

// A new offers file is checked against the store once, at the end of its frame: a real-money offer that the store
// does not sell is still there during the update and gone after it.
TEST_F(ShopInTheGame, ANewOffersFileIsCheckedAgainstTheStoreOnceAtTheEndOfItsFrame) {
    ASSERT_TRUE(IAPManager::IsInitialized().Value());
    TakeErrors();
    ShopManager::InitializeOffers(ShopOfferReader::Read(R"([{"id": "unsold", "price_type": "iap",
        "category_list": ["dollars"], "content": [{"id": "dollar", "type": "currency", "amount": 5}]}])"));
    EXPECT_TRUE(ShopManager::Data().Value()->GetOffer("unsold"));
    RunFrames(2);
    const auto errors = TakeErrors();
    EXPECT_EQ(std::ranges::count_if(errors,
                                    [](const std::string& line) {
                                        return line.find("Incorrect IAP shop Offer: unsold") != std::string::npos;
                                    }),
              1);
    EXPECT_FALSE(ShopManager::Data().Value()->GetOffer("unsold"));
    TakeErrors();
}

TEST_F(ShopInTheGame, TheOffersGoWithTheShopThatFetchedThem) {
    ASSERT_TRUE(ShopManager::Data().Value());
    Destroy(&ShopManager::Instance()->GetSceneObject());
    RunFrames(1);
    EXPECT_FALSE(ShopManager::Data().Value());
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

// A livery, a skin or a worksite that the player has already is offered, and given, as its worth.
TEST_F(ShopInTheGame, WhatThePlayerHasAlreadyComesAsItsWorthInCurrency) {
    const auto contentOf = [](const std::string& id) {
        Shown();
        return ShopManager::Data().Value()->GetOffer(id)->Content()->front();
    };
    const struct {
        const char* offer;
        std::function<void()> own;
        const char* currency;
        std::int64_t worth;
    } cases[] = {
        // Half of the gems that its objective's skip costs.
        {"livery_coralwing_reef",
         [] { PlayerInventory::Get().AircraftLiveries->Add(*GameData::GetAircraftLivery("coralwing_reef")); },
         "hard_currency", 20},
        {"skin_coffee_kiosk_night",
         [] { PlayerInventory::Get().BuildableSkins->Add(*GameData::GetBuildableSkin("coffee_kiosk_night")); },
         "hard_currency", 10},
    };
    for (const auto& [offer, own, currency, worth] : cases) {
        const ShopOfferContent before = contentOf(offer);
        EXPECT_NE(before.Type(), ShopOfferContentType::Currency) << offer;
        own();
        const ShopOfferContent after = contentOf(offer);
        EXPECT_EQ(after.Type(), ShopOfferContentType::Currency) << offer;
        EXPECT_EQ(after.Id, currency) << offer;
        EXPECT_EQ(after.Amount, worth) << offer;
        EXPECT_TRUE(after.Converted) << offer;
    }
    // A universal livery is never turned into currency, owned or not.
    const Ref<Livery> universal = GameData::GetAircraftLivery("golden_brenna_60");
    PlayerInventory::Get().AircraftLiveries->Add(*universal);
    EXPECT_FALSE(universal->TransformToCurrency());

    // The first purchase clears the storeroom; one granted after that pays the shop's default in dollars.
    const Ptr<ShopOffer> storeroom = ShopManager::Data().Value()->GetOffer("worksite_storeroom");
    ShopPurchaseGranter::GrantPurchase(*storeroom);
    RunFrames(5);
    const std::int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    EXPECT_EQ(contentOf("worksite_storeroom").Type(), ShopOfferContentType::Currency);
    ShopPurchaseGranter::GrantPurchase(*ShopManager::Data().Value()->GetOffer("worksite_storeroom"));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), dollars + 5000);
}

// The hangar and the unlock conditions show the models of the inventory anew when told that one was unlocked.
TEST_F(ShopInTheGame, AnAircraftIsAddedOnceWhateverTheAmountAndTheHangarIsTold) {
    int told = 0;
    const Subscription listening = PlayerLiveryManager::Instance().OnUnlock.AsObservable().Subscribe([&] { ++told; });
    const Ref<Livery> aircraft = GameData::GetAircraftLivery("coralwing_brenna_60");
    ASSERT_TRUE(aircraft);
    PlayerInventory::Get().Aircraft->Remove(*aircraft);
    const int before = PlayerInventory::Get().Aircraft->Items().Count();
    ShopPurchaseGranter::GrantPurchaseItem("Aircraft:coralwing_brenna_60", 3);
    EXPECT_TRUE(PlayerInventory::Get().Aircraft->Contains(*aircraft));
    EXPECT_EQ(PlayerInventory::Get().Aircraft->Items().Count(), before + 1);
    EXPECT_EQ(told, 1);
    ShopPurchaseGranter::GrantPurchaseItem("Aircraft:nowhere", 1);
    EXPECT_EQ(told, 1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Aircraft with id nowhere was not found.")));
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
    SeeTheDaysCalendars();
    RunFrames(60);
    EXPECT_EQ(Gems(), 1500) << "the pack, doubled, and the starter pack";
    Reboot();
    SeeTheDaysCalendars();
    RunFrames(60);
    EXPECT_EQ(Gems(), 1500) << "and only once";
    TakeErrors();
}

// Each comes from the post-load queue in its turn: the next waits until the result of the one before is closed.
TEST_F(ShopInTheGame, TwoStorePurchasesCutShortAreGivenOneAfterTheOtherAtTheNextStart) {
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 0);
    LocalService::SetCondition("backend/PurchaseBonusV2", ServiceCondition::Fail);
    Buy("com.brellix.paxhaven.hc500");
    Buy("com.brellix.paxhaven.hc80");
    EXPECT_EQ(Gems(), 0);
    LocalService::SetCondition("all", ServiceCondition::Ok);
    Reboot();
    SeeTheDaysCalendars();
    const Ref<ScreenElement> result = Assets::Load<ScreenElement>("ShopOfferRewardPopup");
    std::vector<std::int64_t> shown;
    for (int frame = 0; frame < 1200 && shown.size() < 4; ++frame) {
        RunFrames();
        if (!result->IsVisible().Value()) continue;
        shown.push_back(Gems());
        result->Close();
    }
    // The gem pack, its doubling and the starter pack that the first purchase unlocks; then the pouch, doubled.
    EXPECT_EQ(Gems(), 500 + 500 + 500 + 80 + 80);
    EXPECT_EQ(shown.size(), 3U) << "the gem pack, the starter pack, then the pouch";
    TakeErrors();
}

// With made-up data the event category names the made-up event of the settings, over the category's own background.
TEST_F(ShopInTheGame, TheMadeUpEventCategoryNamesTheMadeUpEvent) {
    const Ref<ShopCategoryInfo> info = Assets::Load<ShopCategoryInfo>("ShopCategoryEventPacks");
    const auto model = ShopCategoryViewModelFactory::CreateMockedEventViewModel(*info, {}, {});
    ASSERT_TRUE(model);
    ASSERT_TRUE(ShopManager::Settings()->MockEvent());
    EXPECT_EQ(model->Title.ToString(), ShopManager::Settings()->MockEvent()->EventName());
    EXPECT_NE(model->Title.ToString(), info->Title());
    EXPECT_EQ(model->BackgroundImage, info->Background());
    EXPECT_TRUE(model->HasExpirationDate);
    EXPECT_EQ(model->StableId(), "EventPacks");
}

// A category's picture stays behind the window while the next one loads, and when the next one is missing.
TEST_F(ShopInTheGame, TheWindowsBackgroundStaysUntilTheNextArrivesAndWhenItIsMissing) {
    WriteContent("remote/images/background_image/bg.png", Bitmap(6, 4).EncodePng());
    for (const auto& [key, file] :
         {std::pair{"ShopCategoryAirlines", "bg.png"}, {"ShopCategoryLiveries", "gone.png"}}) {
        ReadContext context;
        TypeOf<ShopCategoryInfo>().Read(Assets::Load<ShopCategoryInfo>(key).Get(),
                                        Json{{"_screenBackgroundS3Url", file}}, context);
    }
    WriteContent("t/background.prefab.yaml",
                 "components: { Image: { _enabled: false }, "
                 "ShopScreenBackground: { _selectedShopCategory: SelectedShopCategory } }");
    const Ref<Image> image = Instantiate(Assets::Load<SceneObject>("t/background"))->GetComponent<Image>();
    const Ref<SelectedShopCategory> selected = ShopManager::Settings()->SelectedCategory();
    const auto settle = [] {
        for (int frame = 0; frame < 50; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            RunFrames(1);
        }
    };
    selected->SetSelection(ShopOfferCategory::Airlines);
    settle();
    const Ref<Sprite> shown = image->ShownSprite();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(image->Enabled());
    selected->SetSelection(ShopOfferCategory::Liveries);
    EXPECT_EQ(image->ShownSprite(), shown) << "while the next one loads";
    settle();
    EXPECT_EQ(image->ShownSprite(), shown);
    EXPECT_TRUE(image->Enabled());
    EXPECT_THAT(TakeErrors(),
                Contains(HasSubstr("Url bucket://content/images/background_image/gone.png does not exist!")));
}

}  // namespace
}  // namespace paxhaven
