#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/locale/translations.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "shop/screens/shop_popups.h"
#include "simulation/running_game_test.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {
namespace {

/// An offer of `count` currency contents.
Ptr<ShopOffer> Offer(const std::string& id, int count) {
    std::string contents;
    for (int i = 0; i < count; ++i)
        contents +=
            fmt::format(R"({}{{"id": "dollar", "type": "currency", "amount": {}}})", i ? "," : "", 1000 * (i + 1));
    return ShopOfferReader::Read(fmt::format(R"([{{"id": "{}", "type": "multiple_offer", "price_type": "game_currency",
        "price": {{"amount": 10, "currency": "hard_currency"}}, "category_list": ["special_packs"],
        "content": [{}]}}])",
                                             id, contents))
        .front();
}

class ShopPopups : public RunningGameTest {
protected:
    ShopPopups() { Boot(); }

    template <class Instantiator>
    static Ref<SceneObject> Shown() {
        const Ref<Instantiator> instantiator = FindObjectOfType<Instantiator>();
        EXPECT_TRUE(instantiator);
        const auto popup = instantiator ? instantiator->Instance() : nullptr;
        return popup ? Ref<SceneObject>(&popup->GetSceneObject()) : nullptr;
    }
    template <class Instantiator>
    static void Close() {
        FindObjectOfType<Instantiator>()->Element()->Close();
        RunFrames(3);
    }
};

// Each offer bought has its own showing, in the order they came; up to three contents lie in a row, more in a grid.
TEST_F(ShopPopups, TheOffersBoughtShowOneAfterTheOtherEachInTheListThatFitsIt) {
    auto& purchased = ShopManager::LastShopOffersPurchased();
    purchased.Add(Offer("three", 3));
    purchased.Add(Offer("four", 4));
    RunFrames(3);
    const struct {
        const char* id;
        bool grid;
    } showings[] = {{"three", false}, {"four", true}};
    for (const auto& [id, grid] : showings) {
        const Ref<SceneObject> popup = Shown<ShopOfferRewardInstantiator>();
        ASSERT_TRUE(popup) << id;
        EXPECT_EQ(purchased[0]->Id(), id);
        EXPECT_EQ(popup->Find("frame/body/RewardLists/Rewards")->ActiveSelf(), !grid) << id;
        EXPECT_EQ(popup->Find("frame/body/RewardLists/RewardGrid")->ActiveSelf(), grid) << id;
        Close<ShopOfferRewardInstantiator>();
    }
    EXPECT_FALSE(Shown<ShopOfferRewardInstantiator>());
    EXPECT_EQ(purchased.Count(), 0);
}

// A tap on an offer opens its popup at the end of the frame; closing it forgets the offer, so that the same tap opens
// it again.
TEST_F(ShopPopups, TheOfferPopupOpensForTheSameOfferAgainOnceClosed) {
    const Ref<SelectedShopOffer> selected = Assets::Load<SelectedShopOffer>("SelectedShopOffer");
    const Ptr<ShopOffer> offer = Offer("three", 3);
    for (int showing = 0; showing < 2; ++showing) {
        selected->SetSelection(offer);
        EXPECT_FALSE(Shown<ShopOfferPopupInstantiator>()) << showing;
        RunFrames(3);
        ASSERT_TRUE(Shown<ShopOfferPopupInstantiator>()) << showing;
        Close<ShopOfferPopupInstantiator>();
        EXPECT_FALSE(Shown<ShopOfferPopupInstantiator>()) << showing;
        EXPECT_FALSE(selected->Value()) << showing;
    }
}

// A gem pack that the backend doubled says so in its popup, even when the popup opens on several offers bought.
TEST_F(ShopPopups, ADoubledPackShowsItsDoubledAmountWhenThePopupOpensOnSeveralPurchases) {
    const Ptr<ShopOffer> doubled = ShopOfferReader::Read(R"([{"id": "gems", "price_type": "iap",
        "category_list": ["raz_oriri"], "content": [{"id": "hard_currency", "type": "currency", "amount": 80}]}])")
                                       .front();
    (*doubled->Content())[0].DoubleOverride = true;
    auto& purchased = ShopManager::LastShopOffersPurchased();
    purchased.Add(doubled);
    purchased.Add(Offer("starter", 1));
    RunFrames(3);
    const Ref<SceneObject> popup = Shown<ShopOfferRewardInstantiator>();
    ASSERT_TRUE(popup);
    std::vector<std::string> texts;
    for (const Ref<Text>& text : popup->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    EXPECT_THAT(texts, testing::Contains("160"));
    EXPECT_THAT(texts, testing::Not(testing::Contains("80")));
    Close<ShopOfferRewardInstantiator>();
    Close<ShopOfferRewardInstantiator>();
}

// A failed bonus call offers to try again: the popup's texts are those of its keys, and a text that is no key is
// shown as it is; closing it forgets the failure.
TEST_F(ShopPopups, AFailedTransactionsPopupTellsItsFailureAndItsButtonRetries) {
    int retries = 0;
    ShopManager::TransactionError().SetValue(ShopTransactionError{"Popup/Shop/PurchaseTimeoutTitle", "Not a key at all",
                                                                  "BaseTranslation/Retry", [&] { ++retries; }});
    RunFrames(3);
    const Ref<SceneObject> popup = Shown<PurchasedFailedPopupInstantiator>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponentInChildren<PurchaseFailedTitleText>()->GetComponent<Text>()->GetText(),
              *Translations::Find("Popup/Shop/PurchaseTimeoutTitle"));
    EXPECT_EQ(popup->GetComponentInChildren<PurchaseFailedContentText>()->GetComponent<Text>()->GetText(),
              "Not a key at all");
    EXPECT_EQ(popup->GetComponentInChildren<PurchaseFailedButtonText>()->GetComponent<Text>()->GetText(), "Retry");
    PointerEvent click;
    popup->GetComponentInChildren<PurchaseFailedButton>()->GetComponent<Button>()->OnPointerClick(click);
    RunFrames(3);
    EXPECT_EQ(retries, 1);
    if (Shown<PurchasedFailedPopupInstantiator>()) Close<PurchasedFailedPopupInstantiator>();
    EXPECT_FALSE(Shown<PurchasedFailedPopupInstantiator>());
    EXPECT_FALSE(ShopManager::TransactionError().Value());
}

}  // namespace
}  // namespace paxhaven
