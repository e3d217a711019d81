#include "save/player.h"

#include "app/config/settings/game_engine_info.h"
#include "app/config/settings/planning_settings.h"
#include "engine/reflect/reflect.h"
#include "foundation/player/player_data.h"
#include "foundation/player/player_statistics.h"

namespace paxhaven {

REFLECT(Player, _airportWorthInfo, _planningSlotsConfig);

namespace {
Static<PlayerData> data;
}

PlayerData& Player::Data() {
    return *data;
}

Ref<PlayerStatistics> Player::Statistics() {
    return Instance()->GetComponent<PlayerStatistics>();
}

void Player::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (Instance().Get() != this) return;
    data.Drop();
}

void Player::Initialize() {
    Data().Initialize();
}

void Player::Restore(DatabaseUserSave& userSave) {
    Data().Restore(userSave);
}

}  // namespace paxhaven
