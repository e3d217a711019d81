/*
 * Ties the pooled view of a passenger to its twin: the twin decides, the view walks. Init binds
 * and dresses the view, puts it in place and adds it to the PassengersEngine, which then drives
 * it. In a step the view tells the twin where it stands, and then carries out what the twin asks
 * for: a warp, a rotation, a stop or a new destination. DestroyPassenger sends the view back to
 * the pool, and OnDisable clears what the next passenger must not inherit.
 */
#include "airport/passengers/passenger.h"

#include "airport/camera/scene_object_focuser.h"
#include "airport/passengers/passenger_visual.h"
#include "airport/passengers/passengers_engine.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "foundation/core/pools/pooling.h"
#include "foundation/helpers/geometry/vectors.h"
#include "liveops/event_passengers/event_passenger_info.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "liveops/event_passengers/event_passenger_scene.h"
#include "simulation/core/game_engine.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/passenger_thought_scheduler.h"
#include "ui/worlditems/controllers/actor_controllers.h"

namespace paxhaven {

REFLECT(Passenger, _agent, _passengerVisual, _selectableSceneObject, _flightMissedParticles);

void Passenger::Init(const Ptr<EnginePassenger>& passenger) {
    _twin = passenger;
    _twin->InitOnDepartureLuggageProcessIfNeeded();
    _passengerVisual->GenerateVisual(*_twin);
    FollowEventStatus();
    // Also past the boarding desk, on its way across the apron to the aircraft, where its thoughts on the boarding
    // still show over it: until it boards, a tap on it or on them opens it.
    _selectableSceneObject->SetIsSelectable(true);
    UpdateAgentSpeed();
    WarpToTwin();
    PassengersEngine::Instance()->Add(this);
}

// The twin is changed first, because Dress reads its event status to choose the clothes and the
// scale.
void Passenger::ChangeToEventPassenger() {
    _twin->InitializeEventPassengerStatus(true);
    _passengerVisual->Dress(*_twin);
    FollowEventStatus();
}

void Passenger::FollowEventStatus() {
    // Kept in a field, since a pooled view outlives its passenger: OnDisable ends the subscription
    // before the view is bound to another twin.
    _eventStatus = _twin->EventStatus.Subscribe([this](EventPassengerStatus status) {
        const bool stands = status != EventPassengerStatus::None && _twin->IsEventPassenger();
        // Particles are made only when there are none yet, so a change from one standing status to
        // another leaves them alone. Without a current event, or with one that has no particles,
        // nothing is made.
        if (stands && !_eventParticles) {
            const Ref<EventPassengerInfo> info = EventPassengerManager::Instance().CurrentEventPassengerInfo();
            if (info && info->EventPassengerParticles().IsSet())
                _eventParticles = Instantiate(info->EventPassengerParticles().Load(), &GetTransform());
        } else if (!stands && _eventParticles) {
            Destroy(_eventParticles);
            _eventParticles = nullptr;
        }
        // Its reward collected, it is one of its airline's passengers again, and dressed as they are.
        if (!stands && _passengerVisual->WearsEventClothes()) _passengerVisual->Dress(*_twin);
        for (const auto& size : GetSceneObject().GetComponentsInChildren<EventPassengerSizeModifier>())
            size->UpdateScale();
        for (const auto& collider : GetSceneObject().GetComponentsInChildren<EventPassengerColliderInstantiator>())
            collider->Refresh();
    });
}

void Passenger::UpdateAgentSpeed() {
    const auto speed = static_cast<float>(GameEngine::Speed());
    _agent->SetSpeed(_twin->Speed * speed);
    // Squared, so that the distance needed to reach full speed, v²/2a, does not depend on the game
    // speed. With a speed of 2 and an acceleration of 4 that is 0.5 metres; at game speed 3 they
    // become 6 and 36, again 0.5 metres.
    _agent->SetAcceleration(_twin->Acceleration * speed * speed);
    _agent->SetAngularSpeed(_twin->AngularSpeed * speed);
}

void Passenger::WarpToTwin() {
    _twin->NeedsWarp = false;
    _agent->SetEnabled(!_twin->IsOnApron());
    // Warp stands on the left so that it is tried on the apron too. There the agent is off and a
    // failure is accepted, as the apron is crossed without the NavMesh.
    if (_agent->Warp(_twin->Position()) || _twin->IsOnApron()) return;
    // The smallest radius comes first, to shift the passenger as little as possible. A place that
    // the agent refuses leads on to the next radius.
    for (const float radius : {1.0F, 10.0F, 50.0F}) {
        const std::optional<Vector3> place = NavMesh::SamplePosition(_twin->Position(), radius);
        if (place && _agent->Warp(*place)) return;
    }
    Log::Error("Could not find NavMesh!");
}

void Passenger::ReturnToNavMesh() {
    constexpr float kSearchRadius = 100;
    const Vector3 position = GetTransform().Position();
    Log::Info(fmt::format("Agent is not on nav mesh ({}) , warping it", position));
    if (const std::optional<Vector3> place = NavMesh::SamplePosition(position, kSearchRadius)) {
        _agent->Warp(*place);
        return;
    }
    Log::Error(fmt::format("Could not find any NavMesh position near {}, passenger id {}", position, _twin->UniqueId));
}

void Passenger::InGameSimulation() {
    EnginePassenger& twin = *_twin;
    // A view stays on the engine's list until LateUpdate, so its twin may already be finished
    // here. The twin's own step can finish it as well, hence the second check below.
    if (twin.NeedsDestroy) return;
    twin.InGameSimulation(GetTransform().Position());
    if (twin.NeedsDestroy) return;

    // A partial path still counts as a way to walk; only an incomplete status with no path at all
    // is blocked. After a change of destination the twin is not told yet, because the agent hears
    // of the new one only in RefreshAgent below.
    const bool isBlocked = _agent->PathStatus() != NavMeshPathStatus::Complete && !_agent->HasPath();
    if (isBlocked && twin.IsWalking() && !twin.DestinationQuery.HasChanged()) twin.OnDestinationUnreachable();
    if (twin.NeedsWarp) WarpToTwin();
    // Reading the request also clears it, so the rotation is set once. It comes after the warp, to
    // apply at the new place.
    if (std::exchange(twin.NeedsRotationUpdate, false)) GetTransform().SetRotation(twin.Rotation());
    // On the apron the agent is disabled, which keeps a passenger there from being pulled back to
    // the NavMesh.
    if (_agent->Enabled() && !_agent->IsOnNavMesh()) ReturnToNavMesh();
    _agent->SetStopped(twin.IsStopped());
    twin.DestinationQuery.RefreshAgent(*_agent);
    _passengerVisual->UpdateAnimation(twin);
}

void Passenger::MoveInStraightLine(float gameSeconds) {
    DestinationQuery& query = _twin->DestinationQuery;
    Transform& transform = GetTransform();
    // One frame's step may reach several points. With 3 metres to go and the target 1 metre away,
    // it arrives, has 2 metres left and spends them on the next target. With the target 5 metres
    // away it walks 3, the rest becomes -2 and the loop ends without an arrival. AfterMoveTowards
    // has to change the target or end the movement, since a distance of 0 uses up nothing.
    for (float step = _twin->Speed * gameSeconds; step > 0 && query.CurrentlyMovingTowards();) {
        const Vector3 from = transform.Position(), target = query.MovingTowardsDestination();
        const Vector3 heading(target.x - from.x, 0, target.z - from.z);
        // The heading is flat, so a slope does not tilt the figure, and a target straight above or
        // below gives no direction to turn to.
        if (_twin->IsOnApron() && heading != Vector3(0)) transform.SetRotation(LookRotation(heading));
        transform.SetPosition(MoveTowards(from, target, step));
        step -= glm::distance(from, target);
        if (step >= 0) query.AfterMoveTowards(*_agent);
    }
}

void Passenger::ShowThought(float duration, const PassengerThoughtViewInfo& info) {
    // A scene without the world's bubbles, such as a preview, shows none.
    const Ref<UIWorldItemPaxThoughtController>& thoughts = UIWorldItemPaxThoughtController::Instance();
    if (!thoughts) return;
    thoughts->ShowThought(info);
    // The controller is looked up again when the time is up, as it may be gone by then.
    _thoughtShowingDisposable = Timer(TimeSpan::FromSeconds(duration)).Subscribe([this] {
        if (const auto& shown = UIWorldItemPaxThoughtController::Instance()) shown->HideThought(this);
    });
}

void Passenger::DestroyPassenger() {
    // A whole flight may be missed at once: one in four is enough to tell. The draw is made for everyone, so
    // that what follows it draws the same whether the flight was missed or not.
    const bool showsPuff = Random::Range(0, 100) >= 75;
    if (_twin->FlightMissed && showsPuff) {
        // The puff hangs under the PassengersEngine, not under this view, which goes back to the
        // pool at the end of this method while the puff stays for two seconds more.
        const Ref<SceneObject> puff = Instantiate(_flightMissedParticles, GetTransform().Position() + kUp,
                                                  FromEuler({}), PassengersEngine::Instance());
        DelaySeconds(2).Subscribe([puff] { Destroy(puff); }).AddTo(puff);
    }
    // The bag is given up first, so that none goes into the pool with the view.
    _passengerVisual->ShowOrHideLuggage(false, false);
    Pooling::ReturnToPool(&GetSceneObject());
}

void Passenger::OnDisable() {
    if (const auto& thoughts = UIWorldItemPaxThoughtController::Instance()) thoughts->HideThought(this);
    if (const auto& ads = UIWorldItemAdAvailableController::Instance()) ads->HideAdAvailable(this);
    _thoughtShowingDisposable.Dispose();
    _eventStatus.Dispose();
    if (_eventParticles) Destroy(_eventParticles);
    _eventParticles = nullptr;
    // A passenger that grew for an event must not leave its size to the next one.
    GetTransform().SetLocalScale(Vector3(1));
    _twin = nullptr;
}

}  // namespace paxhaven
