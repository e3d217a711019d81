#include "services/analytics/facebook_event_logs.h"

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/stream_extensions.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/signin/facebook_manager.h"

namespace paxhaven {

REFLECT(FacebookEventLogs);

FacebookEventLogs::Sources FacebookEventLogs::GameSources() {
    Sources sources;
    sources.PlayerLevel = PlayerLevelManager::Instance() ? PlayerLevelManager::Instance()->ObserverLevel().SkipFirst()
                                                         : Observable<int>::Never();
    sources.HardCurrency = CurrencyManager::GetCurrency(CurrencyType::HardCurrency)->CurrentValue();
    const auto& funnels = FunnelManager::Instance();
    sources.FunnelInProgress =
        funnels ? Observable<bool>(funnels->AFunnelIsInProgress()) : Observable<bool>::Return(false);
    sources.CompletedFunnelIds =
        funnels ? funnels->CompletedFunnelIds().ObserveAdd().Select([](const auto& added) { return added.Value; })
                : Observable<std::string>::Never();
    sources.UnlockedAirlineIds = PlayerAirlineManager::Instance()
                                     ? PlayerAirlineManager::Instance()->OnAirlineUnlock().Select(
                                           [](const Ptr<PlayerAirline>& airline) { return airline->AirlineId(); })
                                     : Observable<std::string>::Never();
    sources.IAPProcessed = ShopPurchaseUtils::OnIAPProcessed();
    return sources;
}

void FacebookEventLogs::Subscribe(const Sources& sources, Behaviour* owner) {
    sources.PlayerLevel.Where([](int level) { return level > 2; })
        .Subscribe([](int level) { FacebookManager::Instance().LogAchievedLevelEvent({{"level", level}}); })
        .AddTo(owner);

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
            FacebookManager::Instance().LogPurchasedEvent(
                static_cast<float>(info.Price), info.CurrencyCode,
                {{"packId", info.Id}, {"valueToSum", info.Price}, {"fb_currency", info.CurrencyCode}});
        })
        .AddTo(owner);
}

}  // namespace paxhaven
