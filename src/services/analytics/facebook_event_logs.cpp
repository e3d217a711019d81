/*
 * Turns streams of the player's progress and purchases into Facebook app events. GameSources
 * gathers the streams, Subscribe attaches the handlers, and the owner ends them all. The handlers
 * only reshape values for FacebookManager; the one memory of earlier values is in the stream
 * operators.
 */
#include "services/analytics/facebook_event_logs.h"

#include "engine/reflect/reflect.h"
#include "foundation/reactive/stream_extensions.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/signin/facebook_manager.h"

namespace paxhaven {

REFLECT(FacebookEventLogs);

FacebookEventLogs::Sources FacebookEventLogs::GameSources() {
    Sources sources{PlayerProgressSources::OfTheGame()};
    sources.IAPProcessed = ShopPurchaseUtils::OnIAPProcessed();
    return sources;
}

void FacebookEventLogs::Subscribe(const Sources& sources, Behaviour* owner) {
    sources.PlayerLevel.Where([](int level) { return level > 2; })
        .Subscribe([](int level) { FacebookManager::Instance().LogAchievedLevelEvent({{"level", level}}); })
        .AddTo(owner);

    // Pairwise joins each balance to the one before it: 120 then 90 arrives as (120, 90) and logs
    // 30 spent, while a rise is dropped. Changes made while a funnel runs are not reported.
    SwitchWhenFalse(sources.FunnelInProgress, sources.HardCurrency.Pairwise())
        .Subscribe([](const auto& pair) {
            const auto& [previous, current] = pair;
            if (current >= previous) return;
            const std::int64_t spent = previous - current;
            FacebookManager::Instance().LogSpentCreditsEvent(static_cast<float>(spent), {{"amount", spent}});
        })
        .AddTo(owner);

    sources.CompletedFunnelIds.Where([](const std::string& id) { return id == FunnelManager::TutorialEndFunnelId; })
        .Take(1)
        .Subscribe([](const std::string&) { FacebookManager::Instance().LogCompletedTutorialEvent(); })
        .AddTo(owner);

    sources.UnlockedAirlineIds
        .Subscribe(
            [](const std::string& id) { FacebookManager::Instance().LogUnlockedAchievementEvent({{"airlineId", id}}); })
        .AddTo(owner);

    sources.IAPProcessed
        .Subscribe([](const BasicIAPInfo& info) {
            // The price argument is narrowed to float, while valueToSum carries the price as the
            // shop gave it.
            FacebookManager::Instance().LogPurchasedEvent(
                static_cast<float>(info.Price), info.CurrencyCode,
                {{"packId", info.Id}, {"valueToSum", info.Price}, {"fb_currency", info.CurrencyCode}});
        })
        .AddTo(owner);
}

}  // namespace paxhaven
