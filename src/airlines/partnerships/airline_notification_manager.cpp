/*
 * Keeps the badge counts for the airlines of the current airport up to date in three trees. When
 * the game is ready it clears the trees, then subscribes to the pass and unlock state of each
 * playable airline. Each change rewrites that airline's entry, under the same path, in all three
 * trees.
 */
#include "airlines/partnerships/airline_notification_manager.h"

#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/reactive/combine.h"

namespace paxhaven {

REFLECT(AirlineNotificationManager, _airlinePassMap, _airlineUnlockMap, _airlineTotalMap);

std::string AirlineNotificationManager::BadgePathOf(const PlayerAirline& airline) {
    return NotificationLeaves::GetPath(Airport::Current()->Id(), airline.AirlineId());
}

void AirlineNotificationManager::OnGameReady() {
    // Entries from an earlier run would otherwise stay, since the loop below only adds or updates.
    for (const auto& tree : {_airlinePassMap, _airlineUnlockMap, _airlineTotalMap}) tree->Clear();

    const GameData::Airlines playable = GameData::GetPlayableAirlines();
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines()) {
        if (!FindById(playable, airline->AirlineId())) continue;
        const AirlinePassData& pass = *airline->PassData();
        CombineLatest(pass.PassCurrentRank(), pass.CollectedPassReward().ObserveCountChanged(true),
                      airline->IsUnlockable(), airline->IsUnlocked())
            .Subscribe(
                [this, path = BadgePathOf(*airline)](int rank, int collected, bool isUnlockable, bool isUnlocked) {
                    const int toUnlock = isUnlockable && !isUnlocked ? 1 : 0;
                    // At rank 7 with 4 rewards collected, an airline that can be unlocked but is
                    // not yet gets 3, 1 and a total of 4.
                    _airlinePassMap->AddOrUpdate(path, rank - collected);
                    _airlineUnlockMap->AddOrUpdate(path, toUnlock);
                    _airlineTotalMap->AddOrUpdate(path, rank - collected + toUnlock);
                })
            .AddTo(this);
    }
}

}  // namespace paxhaven
