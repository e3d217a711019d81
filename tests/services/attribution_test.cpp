/*
 * Drives the attribution and social event logs with hand-made sources and compares what the local
 * services wrote to their files. A test pushes a value into a subject or property, the subscribed
 * component decides whether it is worth an event, and the service appends a JSON line. Tracked and
 * AppEvents read the whole file each time, so expectations cover everything sent since the start
 * of the test and grow with each step.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/io/data_folder.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/scene_object.h"
#include "platform/attribution/attribution.h"
#include "platform/service_settings.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/analytics/facebook_event_logs.h"
#include "services/attribution/attribution_event_logs.h"
#include "shop/model/shop_offer.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

/// The events tracked since the start, as their token and callback parameters.
std::vector<std::string> Tracked() {
    std::vector<std::string> events;
    // Before anything is sent there may be no file, which counts as no events.
    const std::string written = TryReadFile(DataFolder::Path() / "attribution.jsonl").value_or("");
    std::size_t from = 0;
    // Only lines closed by a line break are parsed; a remainder without one is left out.
    for (std::size_t end; (end = written.find('\n', from)) != std::string::npos; from = end + 1) {
        const Json record = Json::parse(written.substr(from, end - from));
        // Records of other kinds, which carry no event, are passed over.
        if (record.contains("event"))
            events.push_back(record["event"].get<std::string>() + " " + record["parameters"].dump());
    }
    return events;
}

// Holds the sources as members, starts the tracker and then subscribes a component on its own
// scene object. The tests act only on the sources, and the subscriptions last as long as that
// object.
class Attribution : public EngineTest {
protected:
    Attribution() {
        sources.PlayerLevel = level;
        sources.HardCurrency = hardCurrency;
        sources.FunnelInProgress = funnelInProgress;
        sources.CompletedFunnelIds = completedFunnels;
        sources.UnlockedAirlineIds = airlines;
        sources.PlayerId = [] { return std::string("player-7"); };
        // The tracker is started before the sources are connected, so that the first event finds
        // it ready.
        IAttribution::Instance().Start({"token", AttributionEnvironment::Production, AttributionLogLevel::Error});
        AttributionEventLogs::Subscribe(sources, owner->AddComponent<AttributionEventLogs>().Get());
    }

    Subject<int> level;
    // Spending is the drop from the previous balance, so this starting value decides the first
    // amount: 100 - 70 = 30.
    ReactiveProperty<std::int64_t> hardCurrency{100};
    ReactiveProperty<bool> funnelInProgress{false};
    Subject<std::string> completedFunnels, airlines;
    AttributionEventLogs::Sources sources;
    Ref<SceneObject> owner = SceneObject::Create("Attribution");
};

TEST_F(Attribution, EachSourceSendsItsEventOnlyWhenItsConditionHolds) {
    const std::string tutorialEnd(FunnelManager::TutorialEndFunnelId);
    struct Step {
        std::string what;
        Function<void()> act;
        std::vector<std::string> sent;
    };
    // The steps share the balance and the tutorial state, so their order matters. Each lists only
    // the events it adds itself.
    const std::vector<Step> steps = {
        {"level 2", [&] { level.OnNext(2); }, {}},
        {"level 3", [&] { level.OnNext(3); }, {R"(m8ktwe [["level","3"]])"}},
        {"level 4", [&] { level.OnNext(4); }, {R"(m8ktwe [["level","4"]])"}},
        {"spending", [&] { hardCurrency.SetValue(70); }, {R"(p3xrva [["amount","30"]])"}},
        {"gaining", [&] { hardCurrency.SetValue(90); }, {}},
        {"spending in a funnel",
         [&] {
             // Spending while a funnel runs is not reported, but the new balance is still
             // remembered. The next step therefore sends 10 - 4 = 6 and not 90 - 4 = 86.
             funnelInProgress.SetValue(true);
             hardCurrency.SetValue(10);
             funnelInProgress.SetValue(false);
         },
         {}},
        {"spending after the funnel", [&] { hardCurrency.SetValue(4); }, {R"(p3xrva [["amount","6"]])"}},
        {"another funnel", [&] { completedFunnels.OnNext("funnel_tutorial_00_build"); }, {}},
        {"tutorial end", [&] { completedFunnels.OnNext(tutorialEnd); }, {R"(z7qmos [["player_id","player-7"]])"}},
        {"tutorial end again", [&] { completedFunnels.OnNext(tutorialEnd); }, {}},
        {"airline", [&] { airlines.OnNext("airline_azure"); }, {R"(r2nwdk [["airline_id","airline_azure"]])"}},
    };
    std::vector<std::string> expected;
    for (const Step& step : steps) {
        step.act();
        // The file is never emptied between steps, so the expected list is extended rather than
        // replaced. A step that should send nothing is checked too, since any extra event breaks
        // the equality.
        expected.insert(expected.end(), step.sent.begin(), step.sent.end());
        EXPECT_EQ(Tracked(), expected) << step.what;
    }

    Destroy(owner.Get());
    // The destruction is given a frame to take effect; after it the component no longer hears its
    // sources.
    RunFrames(1);
    level.OnNext(5);
    EXPECT_EQ(Tracked(), expected) << "after its object is gone";
}

TEST_F(Attribution, AGameCurrencyOfferSendsItsPriceAsText) {
    AttributionEventLogs::TrackInGameCurrencyPurchaseEvent("pack_runway", "hard_currency", 500);
    EXPECT_THAT(Tracked(), testing::ElementsAre(
                               R"(k6sjwb [["pack_id","pack_runway"],["currency","hard_currency"],["amount","500"]])"));
}

TEST_F(Attribution, AnOfferBoughtIsTrackedByItsPriceTypeAndAnUnknownTypeIsAnError) {
    // A price type the reader does not know is kept as Unknown instead of dropping the offer, so
    // it gets as far as the tracking.
    const ShopOfferList offers = ShopOfferReader::Read(
        R"([{"id": "pack_ad", "price_type": "Ad"}, {"id": "pack_iap", "price_type": "IAP"},
            {"id": "pack_odd", "price_type": "Barter"}])");
    ASSERT_EQ(offers.size(), 3U);
    ASSERT_EQ(offers[2]->PriceType(), ShopOfferPriceType::Unknown);
    ShopPurchaseUtils::OnPurchaseProcessed().OnNext(offers[0]);
    // This offer adds no event: the list below still holds the ad offer alone.
    ShopPurchaseUtils::OnPurchaseProcessed().OnNext(offers[1]);
    EXPECT_THAT(Tracked(), testing::ElementsAre(R"(e4lxpm [["pack_id","pack_ad"]])"));
    // The exception passes through the subject to whoever reported the purchase.
    EXPECT_THROW(ShopPurchaseUtils::OnPurchaseProcessed().OnNext(offers[2]), std::out_of_range);
}

TEST_F(Attribution, TheTokensAreTheServiceSettings) {
    auto settings = Assets::Load<ServiceSettings>("services/settings/ServiceSettings");
    // The fixture has already subscribed by now, so the changed token in the event shows that the
    // setting is read when an event is sent and not when the sources are connected.
    const std::string before = std::exchange(settings->AttributionAirlineUnlockedToken, "a1b2c3");
    airlines.OnNext("airline_azure");
    // The settings are a loaded asset that others may hold as well, so the former token is put
    // back.
    settings->AttributionAirlineUnlockedToken = before;
    EXPECT_THAT(Tracked(), testing::ElementsAre(R"(a1b2c3 [["airline_id","airline_azure"]])"));
}

/// The social SDK's app events since the start, with their value to sum and parameters.
std::vector<std::string> AppEvents() {
    std::vector<std::string> events;
    const std::string written = TryReadFile(DataFolder::ServicesPath() / "social" / "events.jsonl").value_or("");
    std::size_t from = 0;
    for (std::size_t end; (end = written.find('\n', from)) != std::string::npos; from = end + 1) {
        Json record = Json::parse(written.substr(from, end - from));
        // The time differs from run to run and would defeat the comparison with fixed text.
        record.erase("time");
        events.push_back(record.dump());
    }
    return events;
}

TEST_F(EngineTest, SocialAppEventsFollowThePlayerOutsideTheTutorialAndOnlyOnceForItsEnd) {
    Subject<int> level;
    ReactiveProperty<std::int64_t> hardCurrency{100};
    ReactiveProperty<bool> funnelInProgress{false};
    Subject<std::string> completedFunnels, airlines;
    Subject<BasicIAPInfo> purchases;
    const Ref<SceneObject> owner = SceneObject::Create("Social");
    // These events take the same five sources as the attribution, plus the purchases.
    FacebookEventLogs::Subscribe({{level, hardCurrency, funnelInProgress, completedFunnels, airlines}, purchases},
                                 owner->AddComponent<FacebookEventLogs>().Get());

    // Level 2 sends nothing; level 3 is the first to be reported.
    level.OnNext(2);
    level.OnNext(3);
    // The balance gives two amounts, 100 - 75 = 25 and 10 - 4 = 6. The rise to 80 and the drop
    // within the funnel send nothing.
    hardCurrency.SetValue(75);
    hardCurrency.SetValue(80);
    funnelInProgress.SetValue(true);
    hardCurrency.SetValue(10);
    funnelInProgress.SetValue(false);
    hardCurrency.SetValue(4);
    // The end of the tutorial is completed twice and must be reported once.
    for (int i = 0; i < 2; ++i) completedFunnels.OnNext(std::string(FunnelManager::TutorialEndFunnelId));
    airlines.OnNext("airline_azure");
    purchases.OnNext({"pack_hc_small", 4.99, "EUR"});

    // The value to sum has passed through a float, whose nearest number to 4.99 is
    // 4.989999771118164 when written as a double. The parameter of the same purchase is still
    // written as 4.99.
    EXPECT_THAT(
        AppEvents(),
        testing::ElementsAre(R"({"event":"fb_mobile_level_achieved","parameters":{"level":3}})",
                             R"({"event":"fb_mobile_spent_credits","value":25.0,"parameters":{"amount":25}})",
                             R"({"event":"fb_mobile_spent_credits","value":6.0,"parameters":{"amount":6}})",
                             R"({"event":"fb_mobile_tutorial_completion"})",
                             R"({"event":"fb_mobile_achievement_unlocked","parameters":{"airlineId":"airline_azure"}})",
                             R"({"event":"fb_mobile_purchase","value":4.989999771118164,)"
                             R"("parameters":{"packId":"pack_hc_small","valueToSum":4.99,"fb_currency":"EUR"}})"));
}

}  // namespace
}  // namespace paxhaven
