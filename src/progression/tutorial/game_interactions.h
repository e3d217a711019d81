/*
 * Keeps a switch for each kind of player action and answers whether that action is allowed. The
 * switches are config assets, so a tutorial action holding the same asset changes what the static
 * queries return. Those queries read the flag at the moment of the call, while contract sorting is
 * offered as a stream that its user can follow.
 */
#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

/// Something that the player may do, unless a tutorial has switched it off. The kind is the asset's class.
class GameInteraction : public ServerUpdatableConfig {
    REFLECTED(GameInteraction, ServerUpdatableConfig);

public:
    // A plain flag, not a count: after two tutorial actions set it false, a single true allows the
    // interaction again.
    ReactiveProperty<bool> Authorized{true};

protected:
    GameInteraction() = default;
};

// A separate class for each kind lets a field of GameInteractions accept just the matching asset.
#define PAXHAVEN_GAME_INTERACTION(Kind)         \
    class Kind final : public GameInteraction { \
        REFLECTED(Kind, GameInteraction);       \
    }
PAXHAVEN_GAME_INTERACTION(CameraControlInteraction);
PAXHAVEN_GAME_INTERACTION(EquipmentDeselectionInteraction);
PAXHAVEN_GAME_INTERACTION(BuildableSelectionInteraction);
PAXHAVEN_GAME_INTERACTION(AircraftSelectionInteraction);
PAXHAVEN_GAME_INTERACTION(TruckSelectionInteraction);
PAXHAVEN_GAME_INTERACTION(ContractSortInteraction);
PAXHAVEN_GAME_INTERACTION(PlanningHoldFlightInteraction);
#undef PAXHAVEN_GAME_INTERACTION

/// Whoever performs one of these asks here first. Outside an airport everything is allowed.
class GameInteractions final : public BehaviourSingleton<GameInteractions> {
    REFLECTED(GameInteractions, BehaviourSingleton);

public:
    static bool CameraControlAuthorized() { return Allows(&GameInteractions::_cameraControl); }
    static bool EquipmentDeselectionAuthorized() { return Allows(&GameInteractions::_equipmentDeselection); }
    static bool BuildableSelectionAuthorized() { return Allows(&GameInteractions::_buildableSelection); }
    static bool AircraftSelectionAuthorized() { return Allows(&GameInteractions::_aircraftSelection); }
    static bool TruckSelectionAuthorized() { return Allows(&GameInteractions::_truckSelection); }
    static bool PlanningHoldFlightAuthorized() { return Allows(&GameInteractions::_planningHoldFlight); }
    static Observable<bool> ContractSortAuthorizedObservable();

private:
    template <class Kind>
    static bool Allows(Ref<Kind> GameInteractions::* interaction) {
        // Without an instance the || stops before the dereference and the answer is true. With
        // one, the member pointer picks the field, which must already hold its asset because the
        // flag is read through it.
        return !Instance() || (*Instance().*interaction)->Authorized.Value();
    }

    // The REFLECT list repeats these names, so a field added or renamed here has to change there
    // too.
    Ref<CameraControlInteraction> _cameraControl;
    Ref<EquipmentDeselectionInteraction> _equipmentDeselection;
    Ref<BuildableSelectionInteraction> _buildableSelection;
    Ref<AircraftSelectionInteraction> _aircraftSelection;
    Ref<TruckSelectionInteraction> _truckSelection;
    Ref<ContractSortInteraction> _contractSort;
    Ref<PlanningHoldFlightInteraction> _planningHoldFlight;
};

}  // namespace paxhaven
