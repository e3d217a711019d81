/*
 * Drives the store and the backend through their client interfaces, as a running game would. The
 * fixture loads the services scene, logs in, initializes the store and gathers its events in
 * _events, which Delivered turns into text. Answers arrive over frames, so a test starts a
 * request, runs some frames and then looks at what came. Ask does this for backend requests, and
 * Inventory and Call build on it. Calling Restart and then Start plays the next session, in which
 * purchases made earlier still count.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/function.h"
#include "engine/core/json.h"
#include "engine/locale/culture.h"
#include "engine/scene/engine.h"
#include "platform/backend/backend_client.h"
#include "platform/local_service.h"
#include "platform/store/store.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_utils.h"
#include "services/store/iap_manager.h"
#include "support/engine_test.h"

namespace paxhaven {

namespace {

using enum ServiceCondition;
using testing::ElementsAre;

constexpr char kGems[] = "com.brellix.paxhaven.hc500";

class StoreAndBackend : public EngineTest {
protected:
    StoreAndBackend() { Start(); }

    // Kept apart from the constructor because ASSERT_EQ returns from its function and so needs one
    // that returns void, and because tests call it again after Restart.
    void Start() {
        Instantiate(Assets::Load<SceneObject>("services/services"));
        BackendManager::LoginManager().Login();
        RunFrames(5);
        std::vector<StoreProduct> products;
        IStore::Instance()
            .Initialize({kGems, "com.brellix.paxhaven.builders", "not.sold"})
            .Subscribe([&](const auto& answer) { products = answer; })
            .Detach();
        // Clearing comes before subscribing, so that after a restart the list holds the new
        // session's events alone. Subscribing comes before the frames below, in which unconfirmed
        // purchases are delivered again.
        _events.clear();
        IStore::Instance().Events().Subscribe([this](const StoreEvent& event) { _events.push_back(event); }).Detach();
        RunFrames(3);
        // Three ids were asked for and two products come back, as "not.sold" is not on sale.
        ASSERT_EQ(products.size(), 2U);
    }

    // Gives one string per event in order of arrival: the product's id if the purchase was
    // processed, otherwise the name of the failure reason. Successes and failures can thus be
    // compared in a single list.
    std::vector<std::string> Delivered() const {
        std::vector<std::string> ids;
        for (const StoreEvent& event : _events) {
            ids.push_back(event.Processed ? event.Processed->ProductId : ToString(event.FailureReason));
        }
        return ids;
    }

    // Turns an asynchronous request into a value: index 0 holds the answer, index 1 the failure's
    // message, or "no answer" if neither callback ran within three frames. std::get on the wrong
    // index throws, which fails the test. T cannot be std::string, since the variant would then
    // hold one type twice and the assignments would be ambiguous.
    template <class T>
    static std::variant<T, std::string> Ask(const Observable<T>& request) {
        std::variant<T, std::string> answer = std::string("no answer");
        request
            .Subscribe([&](const T& value) { answer = value; },
                       [&](const Error& failure) { answer = BackendUtils::ErrorOf(failure).Message; })
            .Detach();
        RunFrames(3);
        return answer;
    }

    static std::vector<std::string> Inventory() {
        std::vector<std::string> ids;
        const auto answer = Ask(IBackendClient::Instance().GetUserInventory());
        for (const InventoryItem& item : std::get<0>(answer)) {
            ids.push_back(item.ItemId);
        }
        return ids;
    }

    // Folds both outcomes into one string, so that a test can compare a refusal and its reason
    // just as it compares a result.
    static std::string Call(const std::string& function, BackendData parameters) {
        const auto answer = Ask(IBackendClient::Instance().ExecuteFunction({function, std::move(parameters)}));
        return answer.index() == 0 ? std::get<0>(answer).FunctionResult : "refused: " + std::get<1>(answer);
    }

    std::vector<StoreEvent> _events;
};

TEST_F(StoreAndBackend, TheStoreSellsItsProductsAtTheirPricesAndFailsAsTold) {
    const auto product = IStore::Instance().GetProduct(kGems);
    ASSERT_TRUE(product);
    // A micro is a millionth of the currency unit, so 4'990'000 stands for 4.99.
    EXPECT_EQ(product->PriceMicros, 4'990'000);
    EXPECT_EQ(product->IsoCurrencyCode, Culture::Device().CurrencyCode());
    EXPECT_EQ(product->LocalizedPriceText(), "4.99");
    const struct {
        ServiceCondition condition;
        std::string product, outcome;
    } cases[] = {{Ok, kGems, kGems},
                 {Fail, kGems, "PaymentDeclined"},
                 {Offline, kGems, "PurchasingUnavailable"},
                 {Ok, "not.sold", "ProductUnavailable"}};
    for (const auto& [condition, id, outcome] : cases) {
        // The condition touches purchases alone and stays until it is set again, so each case sets
        // its own. The last case runs under Ok to show that an unknown product fails even when the
        // store works.
        LocalService::SetCondition("store/Purchase", condition);
        _events.clear();
        IStore::Instance().StartPurchase(id);
        // Nothing is delivered within the call itself; the outcome needs frames to arrive.
        EXPECT_TRUE(_events.empty());
        RunFrames(2);
        EXPECT_THAT(Delivered(), ElementsAre(outcome)) << ToString(condition);
    }
    // Of the four attempts the first alone was paid, so failed ones leave no transaction behind.
    EXPECT_EQ(IStore::PaidTransactions().size(), 1U);
}

// As a store account's, the prices are in the money of the player's country, which a price then reads as the game's
// own numbers read: "$4.99" beside "44,572" on an American device, where euros read "4,99 €" as no English number does.
TEST_F(StoreAndBackend, TheStorePricesInTheMoneyOfThePlayersCountry) {
    // The device's and the player's cultures come back whatever the checks find.
    const ScopeExit restore([&device = Culture::Device(), &current = Culture::Current()] {
        Culture::SetDevice(device);
        Culture::SetCurrent(current);
    });
    const struct {
        const char* culture;
        const char* currency;
    } cases[] = {{"en-US", "USD"}, {"en-GB", "GBP"}, {"de-DE", "EUR"}, {"ja-JP", "JPY"}, {"en", "EUR"}};
    for (const auto& [culture, currency] : cases) {
        Culture::SetDevice(Culture::Get(culture));
        std::vector<StoreProduct> products;
        // The products are asked for again after each change of the device's culture. The amount
        // stays at 4'990'000 micros while the currency code follows the country; "en" names none
        // and gets EUR.
        IStore::Instance().Initialize({kGems}).Subscribe([&](const auto& answer) { products = answer; }).Detach();
        RunFrames(3);
        ASSERT_EQ(products.size(), 1U) << culture;
        EXPECT_EQ(products[0].IsoCurrencyCode, currency) << culture << ": the list's own where no country is named";
        EXPECT_EQ(products[0].PriceMicros, 4'990'000) << culture;
        if (std::string_view(culture) == "en-US") {
            Culture::SetCurrent(Culture::Device());
            EXPECT_EQ(CurrencyCodeMapper::FormatProductPrice(products[0]), "$4.99");
        }
    }
}

TEST_F(StoreAndBackend, APaidPurchaseComesAgainAtEachStartUntilItIsConfirmedAndAHungOneIsPaidOnce) {
    IStore::Instance().StartPurchase(kGems);
    RunFrames(2);
    // Set after the gem pack has been delivered, so that the second purchase alone hangs: thirty
    // frames later the gem pack is still the one event.
    LocalService::SetCondition("store/Purchase", Hang);
    IStore::Instance().StartPurchase("com.brellix.paxhaven.builders");
    RunFrames(30);
    ASSERT_THAT(Delivered(), ElementsAre(kGems));
    // Confirming takes the transaction's id and not the product's, so it is kept here before Start
    // clears the events.
    const std::string paid = _events[0].Processed->TransactionId;

    Restart();
    Start();
    // The deferred payment has come through while the game was closed.
    EXPECT_THAT(Delivered(), ElementsAre(kGems, "com.brellix.paxhaven.builders"));
    // Once confirmed, the gem pack is missing from the next session's deliveries, while the
    // unconfirmed builders come again.
    IStore::Instance().ConfirmPendingPurchase(paid);
    Restart();
    Start();
    EXPECT_THAT(Delivered(), ElementsAre("com.brellix.paxhaven.builders"));
    // Confirming does not take a transaction off the paid list, and coming again does not add one:
    // two purchases over three sessions leave two entries.
    EXPECT_EQ(IStore::PaidTransactions().size(), 2U);
}

TEST_F(StoreAndBackend, WhatTheStoreSoldWaitsInTheInventoryOnceAndIsConsumedByUse) {
    IStore::Instance().StartPurchase("com.brellix.paxhaven.builders");
    RunFrames(2);
    // One purchased bundle shows up as the two items it contains, not under its own id.
    EXPECT_THAT(Inventory(), ElementsAre("com.brellix.paxhaven.item.worker", "com.brellix.paxhaven.item.deliverer"));
    // Read again as whole items, because consuming goes by ItemInstanceId, which Inventory leaves
    // out.
    const auto items = std::get<0>(Ask(IBackendClient::Instance().GetUserInventory()));
    EXPECT_EQ(items[0].ItemClass, "coupon");
    // The first use is accepted and answers 0. The same instance is then gone, so a second use is
    // refused and the other item stays untouched.
    EXPECT_EQ(std::get<0>(Ask(IBackendClient::Instance().ConsumeItem(items[0].ItemInstanceId, 1))), 0);
    EXPECT_EQ(std::get<1>(Ask(IBackendClient::Instance().ConsumeItem(items[0].ItemInstanceId, 1))),
              "No such item instance");
    EXPECT_THAT(Inventory(), ElementsAre("com.brellix.paxhaven.item.deliverer"));
}

TEST_F(StoreAndBackend, ACouponIsRedeemedOnceAndAWrongCodeIsAnInvalidCode) {
    EXPECT_EQ(Call("CouponRedeem", {{"code", "NOSUCHCODE"}}), "refused: The coupon was refused: InvalidCode");
    EXPECT_EQ(Call("CouponRedeem", {{"code", "SPRING2025"}}), "refused: The coupon was refused: CodeExpired");
    // Neither refused code has left anything in the inventory.
    EXPECT_THAT(Inventory(), ElementsAre());
    EXPECT_EQ(Call("CouponRedeem", {{"code", "FAROFLYER"}}), "coupon_faro_flyer");
    EXPECT_EQ(Call("CouponRedeem", {{"code", "FAROFLYER"}}), "refused: The coupon was refused: CodeAlreadyUsed");
    // One code brings two items, and the refused second try has not added them again.
    EXPECT_THAT(Inventory(), ElementsAre("com.brellix.paxhaven.item.sc25000", "SkipTime:skip_time_1h"));
}

TEST_F(StoreAndBackend, TheBonusUnlocksTheFirstPurchasePackOnceDoublesAGemPackOnceAndNotesEachPack) {
    // Asks for a bundle's bonuses and keeps their ids in the order of the answer.
    const auto bonuses = [&](const std::string& bundle) {
        const Json answer = Json::parse(Call("PurchaseBonusV2", {{"bundleId", bundle}}));
        std::vector<std::string> ids;
        for (const Json& each : answer["bonuses"]) ids.push_back(each["bonus_id"].get<std::string>());
        return ids;
    };
    // The first gem pack earns both bonuses and its repeat earns none. The tokens bundle also gets
    // none, as the first-purchase pack has been unlocked by then.
    EXPECT_THAT(bonuses(kGems), ElementsAre("pack_unlocked", "double_reward"));
    EXPECT_THAT(bonuses(kGems), ElementsAre());
    EXPECT_THAT(bonuses("com.brellix.paxhaven.tokens"), ElementsAre());
    // The first-purchase pack's items, then the doubled pack's own.
    EXPECT_THAT(Inventory(), ElementsAre("com.brellix.paxhaven.item.hc500", "com.brellix.paxhaven.item.sc25000",
                                         "com.brellix.paxhaven.item.worker", "com.brellix.paxhaven.item.hc500"));
    const auto data = std::get<0>(Ask(IBackendClient::Instance().GetUserData({"BoughtBundles"})));
    // The gem pack was passed twice and is noted once. The first-purchase pack is noted too,
    // though no call named it.
    EXPECT_EQ(data.at("BoughtBundles"),
              "com.brellix.paxhaven.firstpurchase;com.brellix.paxhaven.hc500;com.brellix.paxhaven.tokens");
}

}  // namespace

}  // namespace paxhaven
