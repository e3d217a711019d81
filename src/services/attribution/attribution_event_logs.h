#pragma once

#include <cstdint>
#include <string>

#include "app/startup/game_ready_behaviour.h"
#include "engine/reactive/observable.h"
#include "platform/service_settings.h"
#include "services/analytics/player_progress_sources.h"

namespace paxhaven {

/// What the attribution service hears of the player's progress and spending, once the game is ready.
class AttributionEventLogs final : public GameReadyBehaviour {
    REFLECTED(AttributionEventLogs, GameReadyBehaviour);

public:
    /// The token of each event is an account setting of the service, in the service settings.
    using Token = std::string ServiceSettings::*;

    /// The streams that the events come from.
    struct Sources : PlayerProgressSources {
        Function<std::string()> PlayerId;
    };
    /// Those of the managers of the game in play.
    static Sources GameSources();
    /// Each subscription is disposed of with `owner`.
    static void Subscribe(const Sources& sources, Behaviour* owner);

    static void TrackEvent(Token token, const std::string& event,
                           std::vector<std::pair<std::string, std::string>> parameters);
    static void TrackIAPPurchaseEvent(const std::string& productId, double price, const std::string& currencyCode);
    static void TrackAdPurchaseEvent(const std::string& offerId);
    static void TrackInGameCurrencyPurchaseEvent(const std::string& offerId, const std::string& currency,
                                                 std::int64_t amount);

protected:
    void OnCreate() override { GameReadyBehaviour::OnCreate(); }
    void OnGameReady() override { Subscribe(GameSources(), this); }
};

}  // namespace paxhaven
