/*
 * Drives the skin popup in a booted game and checks both what its tiles show and what the
 * buildable wears. A test spawns a buildable, opens the popup on it and finds tiles by skin id,
 * with a few frames run after spawning and opening. The wallet, the shop's offers and the saved
 * game are changed along the way to see how the tiles and the look follow.
 */
#include "airport/builder/skins/ui_buildable_skin_selection.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/buildable.h"
#include "app/content/game_data.h"
#include "economy/wallet/currency_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/theme.h"
#include "save/gateway/save_table.h"
#include "save/tables/buildable_tables.h"
#include "shop/shop_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/running_game_test.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

class SkinSelectionTest : public RunningGameTest {
protected:
    // Boots the game itself, so it comes first in a test, before the popup or any manager is used.
    Ref<Buildable> Kiosk() {
        Boot();
        SeeTheDaysCalendars();
        const Ref<Buildable> kiosk =
            GameEngine::BuildableManager().SpawnBuildable("coffee_kiosk", {25, 0, 15}, {0, 180, 0});
        RunFrames(5);
        return kiosk;
    }
    static Ref<UIBuildableSkinSelectionPopup> Popup() {
        return UIManager::Instance()->Get<UIBuildableSkinSelectionPopup>();
    }
    // Gives null when no tile has the id, and callers use the result unchecked: the popup must
    // first be opened on a buildable that offers the skin.
    static Ref<UIBuildableSkinItem> Tile(const std::string& id) {
        for (const auto& item : Popup()->Selector()->Items())
            if (item->Skin()->Id() == id) return item;
        return nullptr;
    }
};

TEST_F(SkinSelectionTest, AFreeSkinIsWornAtOnceAndABoughtOneOnlyOncePaid) {
    const Ref<Buildable> kiosk = Kiosk();
    Popup()->Open(kiosk);
    RunFrames(5);
    // The standard skin, then the others, in their order; the one worn is selected.
    ASSERT_EQ(Popup()->Selector()->Items().size(), 3U);
    EXPECT_EQ(Popup()->Selector()->Items()[0]->Skin()->Id(), "coffee_kiosk_standard");
    EXPECT_EQ(Tile("coffee_kiosk_standard")->CurrentState(), UIBuildableSkinItem::State::Selected);
    EXPECT_EQ(Tile("coffee_kiosk_tea")->CurrentState(), UIBuildableSkinItem::State::Locked);
    EXPECT_EQ(kiosk->GetSkin()->Id(), "coffee_kiosk_standard");

    // This tile showed Locked a moment ago, yet selecting it is enough to wear the skin: Locked
    // does not by itself mean that there is a price to pay.
    Tile("coffee_kiosk_tea")->Select();
    RunFrames(3);
    EXPECT_EQ(kiosk->GetSkin()->Id(), "coffee_kiosk_tea");
    EXPECT_EQ(Tile("coffee_kiosk_standard")->CurrentState(), UIBuildableSkinItem::State::Available);

    // Without the money the tile goes back to locked, and the kiosk keeps its look.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 100);
    EXPECT_FALSE(Tile("coffee_kiosk_night")->TryPurchaseSkin());
    EXPECT_EQ(Tile("coffee_kiosk_night")->CurrentState(), UIBuildableSkinItem::State::Locked);
    TakeErrors();
    CurrencyManager::SetAmount(CurrencyType::Dollar, 10'000);
    EXPECT_TRUE(Tile("coffee_kiosk_night")->TryPurchaseSkin());
    RunFrames(3);
    // The look costs 2,500, which the 100 dollars above could not cover. One charge leaves 7,500
    // of the 10,000; a second would leave 5,000.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 7'500);
    EXPECT_TRUE(BuildableSkinExtensions::IsUnlocked(*GameData::GetBuildableSkin("coffee_kiosk_night")));
    EXPECT_EQ(kiosk->GetSkin()->Id(), "coffee_kiosk_night");

    // The look is saved with the kiosk.
    Popup()->Close();
    // The kiosk held above belongs to the game before the reboot, so the restored one is looked up
    // by its buildable id among those owned.
    Reboot();
    SeeTheDaysCalendars();
    const auto kiosks = GameEngine::BuildableManager().GetOwnedBuildables();
    const auto restored =
        std::ranges::find_if(kiosks, [](const Ref<Buildable>& b) { return b->BuildableId() == "coffee_kiosk"; });
    // An assertion that ends the test, since the next line dereferences the iterator.
    ASSERT_NE(restored, kiosks.end());
    EXPECT_EQ((*restored)->GetSkin()->Id(), "coffee_kiosk_night");
}

// A look's price button is green when it costs dollars, as every dollar purchase, and purple when it costs gems.
TEST_F(SkinSelectionTest, ALooksPriceButtonWearsTheColourOfItsCurrency) {
    Boot();
    SeeTheDaysCalendars();
    const Ref<Buildable> seats = GameEngine::BuildableManager().SpawnBuildable("seats", {25, 0, 15}, {0, 180, 0});
    const Ref<Buildable> armchairs =
        GameEngine::BuildableManager().SpawnBuildable("armchairs", {45, 0, 15}, {0, 180, 0});
    RunFrames(5);
    // Opens the popup on the buildable, copies the colour of the tile's buy button and closes it
    // again, so that the next call starts from a closed popup. The check that the button is active
    // makes sure that the colour is one the player sees, not that of a hidden button.
    const auto face = [&](const Ref<Buildable>& buildable, const char* skin) {
        Popup()->Open(buildable);
        RunFrames(3);
        const Ref<Button> buy = Tile(skin)->GetSceneObject().Find("apply/Buy")->GetComponent<Button>();
        EXPECT_TRUE(buy->GetSceneObject().ActiveInHierarchy()) << skin;
        const Color color = buy->TargetGraphic()->GetColor();
        Popup()->Close();
        RunFrames(3);
        return color;
    };
    EXPECT_EQ(face(seats, "seats_forest"), Theme::GetColor("good"));
    EXPECT_EQ(face(armchairs, "armchairs_plum"), Theme::GetColor("premium"));
    TakeErrors();
}

// A look that only the shop sells leads to the offer that holds it, or says that none does now.
TEST_F(SkinSelectionTest, AShopOnlyLookLeadsToItsOfferOrSaysItIsNotOnSale) {
    Boot();
    SeeTheDaysCalendars();
    const Ref<Buildable> bar = GameEngine::BuildableManager().SpawnBuildable("burger_bar", {45, 0, 15}, {0, 180, 0});
    RunFrames(5);
    // Reopens the popup on every call, so the tile is read as it stands after the latest change of
    // offers. Find has to reach hidden objects too, as half of the calls expect one that is there
    // but inactive.
    const auto shows = [&](const char* path) {
        Popup()->Open(bar);
        RunFrames(3);
        const bool shown = Tile("burger_bar_seafood")->GetSceneObject().Find(path)->ActiveInHierarchy();
        Popup()->Close();
        RunFrames(3);
        return shown;
    };
    EXPECT_TRUE(shows("apply/shopOffer/Shop"));
    EXPECT_FALSE(shows("apply/shopOffer/NotOnSale"));

    // Replaces the offers with a single one that sells 1,000 dollars for 10 of the hard currency.
    // It holds no skin, so the look that an offer led to before is now on sale nowhere.
    ShopManager::InitializeOffers(ShopOfferReader::Read(R"([{"id": "dollars", "type": "single_offer",
        "price_type": "game_currency", "price": {"amount": 10, "currency": "hard_currency"},
        "category_list": ["dollars"], "content": [{"id": "dollar", "type": "currency", "amount": 1000}]}])"));
    RunFrames(3);
    EXPECT_FALSE(shows("apply/shopOffer/Shop"));
    EXPECT_TRUE(shows("apply/shopOffer/NotOnSale"));
    TakeErrors();
}

// The skin is taken from the game data but is none of the kiosk's, so the selector has no tile to
// select. It must log an error and leave the kiosk in its standard look.
TEST_F(SkinSelectionTest, ASkinWithoutATileIsReportedAndNothingIsWorn) {
    const Ref<Buildable> kiosk = Kiosk();
    Popup()->Open(kiosk);
    RunFrames(3);
    Popup()->Selector()->SetSelectedSkin(GameData::GetBuildableSkin("burger_bar_pizza"));
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(kiosk->GetSkin()->Id(), "coffee_kiosk_standard");
}

}  // namespace
}  // namespace paxhaven
