#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/io/data_folder.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/scene_object.h"
#include "platform/attribution/attribution.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/attribution/attribution_event_logs.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

/// The events tracked since the start, as their token and callback parameters.
std::vector<std::string> Tracked() {
    std::vector<std::string> events;
    const std::string written = TryReadFile(DataFolder::Path() / "attribution.jsonl").value_or("");
    std::size_t from = 0;
    for (std::size_t end; (end = written.find('\n', from)) != std::string::npos; from = end + 1) {
        const Json record = Json::parse(written.substr(from, end - from));
        if (record.contains("event"))
            events.push_back(record["event"].get<std::string>() + " " + record["parameters"].dump());
    }
    return events;
}

class Attribution : public EngineTest {
protected:
    Attribution() {
        sources.PlayerLevel = level;
        sources.HardCurrency = hardCurrency;
        sources.FunnelInProgress = funnelInProgress;
        sources.CompletedFunnelIds = completedFunnels;
        sources.UnlockedAirlineIds = airlines;
        sources.PlayerId = [] { return std::string("player-7"); };
        IAttribution::Instance().Start({"token", AttributionEnvironment::Production, AttributionLogLevel::Error});
        AttributionEventLogs::Subscribe(sources, owner->AddComponent<AttributionEventLogs>().Get());
    }

    Subject<int> level;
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
    const std::vector<Step> steps = {
        {"level 2", [&] { level.OnNext(2); }, {}},
        {"level 3", [&] { level.OnNext(3); }, {R"(m8ktwe [["level","3"]])"}},
        {"level 4", [&] { level.OnNext(4); }, {R"(m8ktwe [["level","4"]])"}},
        {"spending", [&] { hardCurrency.SetValue(70); }, {R"(p3xrva [["amount","30"]])"}},
        {"gaining", [&] { hardCurrency.SetValue(90); }, {}},
        {"spending in a funnel",
         [&] {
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
        expected.insert(expected.end(), step.sent.begin(), step.sent.end());
        EXPECT_EQ(Tracked(), expected) << step.what;
    }

    Destroy(owner.Get());
    RunFrames(1);
    level.OnNext(5);
    EXPECT_EQ(Tracked(), expected) << "after its object is gone";
}

TEST_F(Attribution, AGameCurrencyOfferSendsItsPriceAsText) {
    AttributionEventLogs::TrackInGameCurrencyPurchaseEvent("pack_runway", "hard_currency", 500);
    EXPECT_THAT(Tracked(), testing::ElementsAre(
                               R"(k6sjwb [["pack_id","pack_runway"],["currency","hard_currency"],["amount","500"]])"));
}

}  // namespace
}  // namespace paxhaven
