#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/game_ready_behaviour.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

/// Asks for the notification permission once the game runs, and once it is granted starts the push service and tells
/// it who the player is, again whenever the backend's id changes.
class PushNotificationsInitializer final : public BehaviourSingleton<PushNotificationsInitializer> {
    REFLECTED(PushNotificationsInitializer, BehaviourSingleton);

    void OnStart() override;
    void InitializePush();
};

/// The tags that the push service keeps on the player.
struct PushTags {
    static constexpr const char* PlayerId = "PlayerId";
    static constexpr const char* PlayerLevel = "PlayerLevel";
    static constexpr const char* GlobalSatisfaction = "GlobalSatisfaction";
    static constexpr const char* HasMediumHaul = "HasMediumHaul";
    static constexpr const char* HasLongHaul = "HasLongHaul";
};

/// Keeps the player's tags on the push service: id, level, satisfaction, backend segments and the hauls held.
class PushTagsSetter final : public GameReadyBehaviour {
    REFLECTED(PushTagsSetter, GameReadyBehaviour);

public:
    static constexpr const char* BackendPrefix = "Backend_";

    static void SetTag(const std::string& key, const std::string& value);
    static void CheckIfHaulAvailable();
    /// The user's tags as read at the last reset, with the haul tags set since; none before the first reset.
    static const std::optional<std::map<std::string, std::string>>& KnownTags();

private:
    void OnCreate() override { GameReadyBehaviour::OnCreate(); }
    void OnGameReady() override;
    void ResetBackendTags(const std::vector<std::string>& segmentIds);
    void SetupHaulChecks();
};

}  // namespace paxhaven
