#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class Sprite;
class BuildableViewInfo;

/// The right to build something that no level unlocks.
class Blueprint final : public ServerUpdatableConfig {
    REFLECTED(Blueprint, ServerUpdatableConfig);

public:
    std::string BuildableName() const;
    /// The player has it.
    bool IsUnlocked() const;
    bool IsActivated() const;
    Ref<Sprite> GetMiniatureForCurrentAirport() const;

private:
    Ref<BuildableViewInfo> _viewInfo;
};

class GameBlueprints final : public ServerUpdatableConfig {
    REFLECTED(GameBlueprints, ServerUpdatableConfig);

public:
    const std::vector<Ref<Blueprint>>& Blueprints() const { return _blueprints; }

private:
    std::vector<Ref<Blueprint>> _blueprints;
};

}  // namespace paxhaven
