#pragma once

#include <cstdint>
#include <string>

#include "app/startup/game_ready_behaviour.h"
#include "engine/reactive/observable.h"
#include "services/analytics/player_progress_sources.h"
#include "shop/purchase/shop_purchase_utils.h"

namespace paxhaven {

/// Tells the social network's SDK of a level reached, hard currency spent, the planning tutorial completed, an airline
/// unlocked and an in-app purchase, as its standard app events. It lives on the services' object, for the whole run.
class FacebookEventLogs final : public GameReadyBehaviour {
    REFLECTED(FacebookEventLogs, GameReadyBehaviour);

public:
    /// The streams that the events come from.
    struct Sources : PlayerProgressSources {
        Observable<BasicIAPInfo> IAPProcessed;
    };
    /// Those of the managers of the game in play.
    static Sources GameSources();
    /// Each subscription is disposed of with `owner`.
    static void Subscribe(const Sources& sources, Behaviour* owner);

protected:
    void OnCreate() override { GameReadyBehaviour::OnCreate(); }
    void OnGameReady() override { Subscribe(GameSources(), this); }
};

}  // namespace paxhaven
