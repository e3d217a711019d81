#pragma once

#include "airport/builder/buildable_placer.h"
#include "engine/reactive/subject.h"
#include "simulation/aircraft/aircraft_status.h"

namespace paxhaven {

class AircraftModelView;
class AircraftVisual;
class BoxCollider;
class FocusableSceneObject;
class GeneralAviationEngineAircraft;
class IEngineAircraft;
class SphereCollider;

/// Shows one aircraft of the simulation, and steps it in every frame. It ends when that leaves the simulation.
class Aircraft : public Behaviour, public IWorldSelectable {
    REFLECTED(Aircraft, Behaviour);

public:
    static constexpr float RunwayPositionY = -5;
    /// How fast the view turns after its twin, per second of game time.
    static constexpr float RotationSpeed = 0.5F;
    /// Nearer than this, it turns no more.
    static constexpr float AngleThreshold = 0.9999F;

    /// Loads its model. Call it before the object is activated.
    void Init(const Ptr<IEngineAircraft>& twin);
    const Ptr<IEngineAircraft>& EngineAircraft() const { return _engineAircraft; }
    const Ref<AircraftVisual>& GetAircraftVisual() const;
    const Ref<FocusableSceneObject>& Focusable() const { return _focusable; }
    float GetAltitude() const;
    void RemoveFromSimulation();

    /// Opens its popup or, on the runway and in the air, its tooltip.
    virtual void Select();
    Observable<Unit> OnSelect() const { return _onSelect; }
    bool TrySelectByTap(bool isInteriorView) final;

protected:
    void OnEnable() override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void FollowTwin();
    void OnStatusChanged(AircraftStatus status);
    void UpdateSelection(AircraftStatus status);
    void ResetAnimators() const;

    Ref<FocusableSceneObject> _focusable;
    /// A moving aircraft is easier to hit as a ball, but on its ramp that would hide the trucks.
    Ref<SphereCollider> _sphereCollider;
    std::vector<Ref<BoxCollider>> _boxColliders;
    Ref<AircraftModelView> _aircraftModelView;
    Ptr<IEngineAircraft> _engineAircraft;
    Subject<> _onSelect;
};

/// A light aircraft, which a tap sends on its way.
class GeneralAviationAircraft final : public Aircraft {
    REFLECTED(GeneralAviationAircraft, Aircraft);

public:
    /// Collects its parking fee, if it waits for that.
    void Tap();
    Observable<Unit> OnTapSubject() const { return _onTap; }
    void Select() override;

private:
    void OnEnable() override;
    GeneralAviationEngineAircraft& Twin() const;
    void ShowTapToLeave(bool shown);

    Subject<> _onTap;
};

}  // namespace paxhaven
