#pragma once

#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class AirlineRelationshipInfo;
class AirportWorthInfo;
class MissionSettings;
class DatabaseUserSave;
class PlanningSlotsConfig;
class PlayerData;
class PlayerInventory;
class PlayerSegments;
class PlayerStatistics;

/// Stands for the player in the game scene: their data, their inventory and the tools and settings of their side.
class Player final : public BehaviourSingleton<Player> {
    REFLECTED(Player, BehaviourSingleton);

public:
    /// Each new Player starts it afresh.
    static PlayerData& Data();
    static Ref<PlayerStatistics> Statistics();
    static PlayerInventory& Inventory();
    static Ref<PlayerSegments> Segments();
    const Ref<AirlineRelationshipInfo>& RelationshipInfo() const { return _relationshipInfo; }
    const Ref<AirportWorthInfo>& GetAirportWorthInfo() const { return _airportWorthInfo; }
    const Ref<PlanningSlotsConfig>& GetPlanningSlotsConfig() const { return _planningSlotsConfig; }

    /// For a new game.
    static void Initialize();
    static void Restore(DatabaseUserSave& userSave);
    static void RestoreInventory();

private:
    void OnCreate() override;

    Ref<MissionSettings> _missionSettings;
    Ref<AirlineRelationshipInfo> _relationshipInfo;
    Ref<AirportWorthInfo> _airportWorthInfo;
    Ref<PlanningSlotsConfig> _planningSlotsConfig;
};

}  // namespace paxhaven
