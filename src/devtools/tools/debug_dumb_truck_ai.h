#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace paxhaven {

class Material;
class MeshRenderer;
class SceneObject;

ENUM(DumbTruckAiType, None = 0, Catering = 1, FuelStation = 2);

/// Decorative trucks with no simulation behind them: they drive in from either end of a road, park at a catering
/// building or a fuel station, light their spot as busy, wait and drive away, in an endless loop of random choices.
class DebugDumbTruckAi final : public Behaviour {
    REFLECTED(DebugDumbTruckAi, Behaviour);

public:
    static constexpr float RoadOffset = 4.0F;
    static constexpr float TurnDuration = 1.5F;
    static constexpr float DriveDuration = 5.0F;

    static void ShowDumbTruck(const Ref<SceneObject>& truck, bool show);

    void NewDumbTruckAction(int truck);
    void LoadTruck(int truck);
    void LeaveCatering(int truck);
    void RefillFuel(int truck);
    void LeaveFuelStation(int truck, bool fromEntry, int turning);

private:
    /// One trip's lane and side.
    struct Trip {
        float lane = 0;
        bool entrySide = false;
        Vector3 side;
        float heading = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    Trip DrawTrip() const;
    /// Puts the truck on the trip's lane at its side of the yard, facing in; returns where it stands.
    static Vector3 PlaceAtTripStart(Transform& transform, const Trip& trip);
    void SetLight(int truck, bool busy) const;
    int RandomTruck() const;
    /// A random truck for the next turn at the fuel station; one that another loop still drives leaves the turn to
    /// the truck that has just left.
    int NextFuelTruck(int leaving) const;

    DumbTruckAiType _dumbTruckAiType = DumbTruckAiType::None;
    std::vector<Ref<SceneObject>> dumbTrucks;
    Ref<Transform> entryPoint, exitPoint;
    std::vector<Ref<Transform>> refillSpots;
    std::vector<Ref<MeshRenderer>> cateringLights;
    Ref<Material> busySpotMaterial, freeSpotMaterial;
    std::vector<Ref<Transform>> turningEntrySpots, turningExitSpots;
    Vector3 _entryPointLocalPosition, _exitPointLocalPosition;
    /// The fuel trucks that a loop drives now, from its refill to its leaving.
    std::vector<bool> _onTheWay;
};

}  // namespace paxhaven
