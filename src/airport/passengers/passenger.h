#pragma once

#include "engine/core/ptr.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class EnginePassenger;
class FocusableSceneObject;
class NavMeshAgent;
class PassengerVisual;
struct PassengerThoughtViewInfo;

/// The pooled view of a passenger. It walks where its twin wants to go, and steps the twin with where it has come to.
class Passenger final : public Behaviour {
    REFLECTED(Passenger, Behaviour);

public:
    /// Binds one that has just left the pool, and puts it where its twin is.
    void Init(const Ptr<EnginePassenger>& passenger);
    /// Empty while it is in the pool.
    const Ptr<EnginePassenger>& GetEngineObject() const { return _twin; }
    const Ref<FocusableSceneObject>& Selectable() const { return _selectableSceneObject; }

    /// It replaces the one that shows. The duration is in real seconds.
    void ShowThought(float duration, const PassengerThoughtViewInfo& info);
    /// It stands out from now on: its clothes, its size and its particles, until its reward has been collected.
    void ChangeToEventPassenger();

    // For the PassengersEngine.
    void InGameSimulation();
    /// In every frame, also in those in which it has no step.
    void MoveInStraightLine(float gameSeconds);
    void UpdateAgentSpeed();
    void DestroyPassenger();

private:
    void OnDisable() override;
    void WarpToTwin();
    /// A building placed over it, or a floor taken away, leaves it off the walkable ground.
    void ReturnToNavMesh();
    void FollowEventStatus();

    Ref<NavMeshAgent> _agent;
    Ref<PassengerVisual> _passengerVisual;
    Ref<FocusableSceneObject> _selectableSceneObject;
    Ref<SceneObject> _flightMissedParticles, _eventParticles;
    Ptr<EnginePassenger> _twin;
    Subscription _thoughtShowingDisposable, _eventStatus;
};

}  // namespace paxhaven
