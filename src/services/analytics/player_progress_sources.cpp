/*
 * Gathers the progress streams of several managers into one set that the event loggers share.
 * Where a manager may be absent, a substitute stream stands in, so subscribers need no null
 * checks.
 */
#include "services/analytics/player_progress_sources.h"

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "progression/tutorial/funnel_manager.h"

namespace paxhaven {

PlayerProgressSources PlayerProgressSources::OfTheGame() {
    PlayerProgressSources sources;
    // SkipFirst drops the level that the stream gives on subscription, so a player who starts at
    // level 7 is not reported as having just reached it.
    sources.PlayerLevel = PlayerLevelManager::Instance() ? PlayerLevelManager::Instance()->ObserverLevel().SkipFirst()
                                                         : Observable<int>::Never();
    sources.HardCurrency = CurrencyManager::GetCurrency(CurrencyType::HardCurrency)->CurrentValue();
    const auto& funnels = FunnelManager::Instance();
    // Without funnels the answer is a plain false, not Never: the loggers pass currency changes on
    // only once this stream has said false.
    sources.FunnelInProgress =
        funnels ? Observable<bool>(funnels->AFunnelIsInProgress()) : Observable<bool>::Return(false);
    sources.CompletedFunnelIds =
        funnels ? funnels->CompletedFunnelIds().ObserveAdd().Select([](const auto& added) { return added.Value; })
                : Observable<std::string>::Never();
    sources.UnlockedAirlineIds = PlayerAirlineManager::Instance()
                                     ? PlayerAirlineManager::Instance()->OnAirlineUnlock().Select(
                                           [](const Ptr<PlayerAirline>& airline) { return airline->AirlineId(); })
                                     : Observable<std::string>::Never();
    return sources;
}

}  // namespace paxhaven
