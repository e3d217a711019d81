/*
 * Makes the bags that passengers hold and those that ride the belts, and moves the latter. The
 * manager takes bags from a pool, gives them a look and lists those on belts; each listed bag then
 * drives itself in Update, along its waypoints first and then round its loop if it has one. Bags
 * consult the manager's list to avoid each other where they meet. A destroyed bag returns to the
 * pool and leaves its look behind for the next one that asks for it.
 */
#include "airport/passengers/luggage_manager.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/animation/spline_container.h"
#include "engine/core/random.h"
#include "engine/reflect/reflect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "foundation/core/pools/pooling.h"
#include "foundation/core/pools/scene_object_pooler.h"
#include "simulation/core/game_engine.h"
#include "simulation/utils/pathfinding.h"

namespace paxhaven {

namespace {

constexpr float kDistanceToCheckForCollision = 1;
constexpr float kMinimumDistanceToAvoidCollision = 1;

int AnyButLast(std::size_t count) {
    return Random::Range(0, static_cast<int>(count) - 1);
}

}  // namespace

REFLECT(CheckinBaggageBehaviourOverride, _finalBeltX, _finalBeltZ, _straightDesksX);
REFLECT(LuggageManager, _luggageTemplates, _luggageColors, _speedOnBelt);
REFLECT(LuggageObject, _heldPosition, _heldRotation, OPTIONAL(_handle));

Vector3 CheckinBaggageBehaviourOverride::FindCheckinBaggageDestination(Vector3 desk, Vector3 exit) const {
    // With an exit at (10, 0, 5) and a final x of 30, the bag goes to (30, 0, 5), unless the
    // desk's x is listed as straight. The match is exact, so a listed value must equal the desk's
    // x.
    if (_finalBeltX && std::ranges::count(_straightDesksX, desk.x) == 0) return {*_finalBeltX, exit.y, exit.z};
    return {exit.x, exit.y, _finalBeltZ.value_or(exit.z)};
}

Ref<LuggageObject> LuggageManager::CreateLuggage(bool useLastDestroyed, Transform& parent) {
    // Reusing the last look lets a bag given up at a desk reappear on the belt unchanged, as long
    // as no other bag is destroyed in between.
    const LuggageLook look = useLastDestroyed
                                 ? _lastDestroyed
                                 : LuggageLook{AnyButLast(_luggageTemplates.size()), AnyButLast(_luggageColors.size())};
    const Ref<SceneObject> object =
        SceneObjectPooler::Instance()->GetPooledObject(_luggageTemplates.at(look.TemplateIndex));
    object->SetParent(&parent.GetSceneObject(), false);
    object->GetComponent<MeshRenderer>()->Values().SetPaint(1, _luggageColors.at(look.MaterialIndex));
    const Ref<LuggageObject> bag = object->GetComponent<LuggageObject>();
    // Kept on the bag so that DestroyLuggage can pass it on.
    bag->Look = look;
    return bag;
}

Ref<LuggageObject> LuggageManager::CreatePassengerLuggage(bool useLastDestroyed, Transform& figure) {
    const Ref<LuggageObject> bag = CreateLuggage(useLastDestroyed, figure);
    // A bag in the hand is not added to the list, so bags on belts take no notice of it.
    bag->InitializeForHand();
    return bag;
}

Ref<LuggageObject> LuggageManager::PutOnBelt(bool useLastDestroyed, Vector3 position, std::vector<Vector3> waypoints,
                                             Ref<SplineContainer> loop) {
    const Ref<LuggageObject> bag = CreateLuggage(useLastDestroyed, GetTransform());
    bag->GetTransform().SetPositionAndRotation(position, FromEuler({}));
    bag->InitializeForBelts(std::move(waypoints), std::move(loop));
    return _bags.emplace_back(bag);
}

Ref<LuggageObject> LuggageManager::CreateBeltLuggage(Vector3 position, std::vector<Vector3> waypoints,
                                                     Ref<SplineContainer> loop) {
    return PutOnBelt(false, position, std::move(waypoints), std::move(loop));
}

void LuggageManager::CreateCheckInLuggage(Vector3 desk, Vector3 entry, Vector3 exit) {
    const Ref<AirportData> airport = Airport::Current();
    const Ref<CheckinBaggageBehaviourOverride>& belts = airport ? airport->CheckinBaggageBehaviour() : nullptr;
    // An airport without belts behind its desks keeps the bags out of sight.
    if (!belts) return;
    // The bag runs from the entry to the exit and on to the destination, and with no loop it ends
    // there.
    PutOnBelt(true, entry, {exit, belts->FindCheckinBaggageDestination(desk, exit)}, {});
}

void LuggageManager::DestroyLuggage(const Ref<LuggageObject>& bag) {
    const Ref<SceneObject> object = &bag->GetSceneObject();
    // An inactive bag is in the pool already; going on would return it twice and replace the last
    // look.
    if (!object->ActiveSelf()) return;
    _lastDestroyed = bag->Look;
    // The argument may be an element of this very list, so a copy is compared while the elements
    // shift.
    std::erase(_bags, Ref(bag));
    // Taken away from the figure or belt that held it, so that it does not share that parent's
    // fate while pooled.
    object->SetParent(&GetSceneObject(), false);
    Pooling::ReturnToPool(object);
}

void LuggageObject::InitializeForHand() {
    // Stops Update, which would destroy a bag that has neither waypoints nor a loop.
    SetEnabled(false);
    if (_handle) _handle->SetActive(true);
    GetTransform().SetLocalPosition(_heldPosition);
    GetTransform().SetLocalRotation(FromEuler(_heldRotation));
}

void LuggageObject::InitializeForBelts(std::vector<Vector3> waypoints, Ref<SplineContainer> loop) {
    // A pooled bag may come from a hand or from another belt, so all that InitializeForHand or an
    // earlier ride left is set anew.
    SetEnabled(true);
    if (_handle) _handle->SetActive(false);
    _waypoints = std::move(waypoints);
    _loopSpline = std::move(loop);
    _progress = 0;
    _waypointValidated = false;
}

void LuggageObject::Update() {
    if (_waypoints.empty() && !_loopSpline) return LuggageManager::Instance()->DestroyLuggage(this);
    const float step = LuggageManager::Instance()->SpeedOnBelt() * GameEngine::DeltaTime();
    Transform& transform = GetTransform();
    if (_waypoints.empty()) {
        // Progress moves first, so the position below is asked for with no further distance.
        _progress = ProgressAfter(step);
        return transform.SetPositionAndRotation(PositionAfter(0),
                                                LookRotation(_loopSpline->EvaluateTangent(_progress)));
    }
    // The way is checked only within 1 of the waypoint, and once found free it is not checked
    // again before the bag gets there.
    if (!_waypointValidated &&
        Pathfinding::FlatDistanceTo(transform.Position(), _waypoints.front()) < kDistanceToCheckForCollision) {
        _waypointValidated = NextWaypointIsFree();
        // The bag stands still for this frame and asks again in the next.
        if (!_waypointValidated) return;
    }
    const Vector3 position = PositionAfter(step);
    transform.SetPosition(position);
    // MoveTowards stops exactly on its target, so plain equality tells that the waypoint is
    // reached.
    if (position != _waypoints.front()) return;
    // After the last waypoint a looping bag goes on from progress 0, so that waypoint has to lie
    // at the loop's start or the bag jumps.
    _waypoints.erase(_waypoints.begin());
    _waypointValidated = false;
    // A check-in bag is gone into the building as soon as it reaches the end of its belt.
    if (_waypoints.empty() && !_loopSpline) LuggageManager::Instance()->DestroyLuggage(this);
}

bool LuggageObject::NextWaypointIsFree() const {
    // At the end of a belt without a loop the bag disappears, so there is nothing to wait for.
    if (!_loopSpline && _waypoints.size() == 1) return true;
    const Vector3 next = _waypoints.front();
    // All bags move at one speed, so when this one has covered the distance the others have moved
    // as far. One that would then be less than 1 from the waypoint blocks it.
    const float distance = Pathfinding::FlatDistanceTo(GetTransform().Position(), next);
    return std::ranges::none_of(LuggageManager::Instance()->Bags(), [&](const Ref<LuggageObject>& other) {
        // Two that both still wait would hold each other up for ever.
        const std::size_t left = other->_waypoints.size();
        // Bags on the loop have no waypoints left and so go before those joining it. The bag
        // itself is in the list too, but it is not validated yet and cannot block itself.
        const bool hasRightOfWay = left < _waypoints.size() || (left == _waypoints.size() && other->_waypointValidated);
        return other->_loopSpline == _loopSpline && hasRightOfWay &&
               Pathfinding::FlatDistanceTo(other->PositionAfter(distance), next) < kMinimumDistanceToAvoidCollision;
    });
}

float LuggageObject::ProgressAfter(float distance) const {
    // On a loop 20 long, a step of 2 from 0.95 gives 1.05, which wraps to 0.05.
    return Repeat(_progress + distance / _loopSpline->Length(), 1);
}

Vector3 LuggageObject::PositionAfter(float distance) const {
    if (_waypoints.empty()) return _loopSpline->EvaluatePosition(ProgressAfter(distance));
    // Looks no further than the next waypoint, even when the distance would reach beyond it.
    return MoveTowards(GetTransform().Position(), _waypoints.front(), distance);
}

}  // namespace paxhaven
