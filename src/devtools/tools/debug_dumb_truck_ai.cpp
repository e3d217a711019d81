/*
 * Moves decorative trucks by tween sequences, where the callback at the end of one sequence starts
 * the next. In catering mode every truck has a loop of its own, in which LoadTruck and
 * LeaveCatering call each other in turn. In fuel mode one or two loops run, each going from
 * RefillFuel to LeaveFuelStation and then on to a truck drawn anew. A truck is known by its index
 * in dumbTrucks, which also picks its refill spot and light in catering mode and its mark in
 * _onTheWay in fuel mode. Trips start and end at positions that OnStart stores, so it must run
 * before them.
 */
#include "devtools/tools/debug_dumb_truck_ai.h"

#include <stdexcept>

#include "engine/animation/transform_tweens.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/reflect/reflect.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

REFLECT(DebugDumbTruckAi, _dumbTruckAiType, dumbTrucks, entryPoint, exitPoint, refillSpots, OPTIONAL(cateringLights),
        busySpotMaterial, freeSpotMaterial, OPTIONAL(turningEntrySpots), OPTIONAL(turningExitSpots));

namespace {

Tween Drive(const Ref<SceneObject>& truck, Vector3 to, float seconds) {
    return TweenLocalMove(truck, to, seconds).SetEase(Ease::Linear);
}

Tween Turn(const Ref<SceneObject>& truck, Vector3 degrees) {
    return TweenLocalRotate(truck, degrees, DebugDumbTruckAi::TurnDuration);
}

Tween TurnTo(const Ref<SceneObject>& truck, float heading) {
    return Turn(truck, {0, heading, 0});
}

// The message gives the number, since a value outside the enum has no name to print.
std::out_of_range UnknownMode(DumbTruckAiType type) {
    return std::out_of_range("DumbTruckAiType " + std::to_string(static_cast<int>(type)));
}

}  // namespace

void DebugDumbTruckAi::ShowDumbTruck(const Ref<SceneObject>& truck, bool show) {
    truck->SetActive(show);
}

void DebugDumbTruckAi::OnCreate() {
    for (const Ref<SceneObject>& truck : dumbTrucks) ShowDumbTruck(truck, false);
}

void DebugDumbTruckAi::OnStart() {
    // Both positions are read once, so moving the two points later doesn't change the trips.
    _entryPointLocalPosition = entryPoint->LocalPosition();
    _exitPointLocalPosition = exitPoint->LocalPosition();
    for (const Ref<MeshRenderer>& light : cateringLights) light->SetMaterial(freeSpotMaterial);
    switch (_dumbTruckAiType) {
        case DumbTruckAiType::None: return;
        case DumbTruckAiType::Catering:
            // Truck i parks at refillSpots[i], so this mode needs at least as many refill spots as
            // trucks.
            for (int truck = 0; truck < std::ssize(dumbTrucks); ++truck) NewDumbTruckAction(truck);
            return;
        case DumbTruckAiType::FuelStation: {
            const int first = RandomTruck();
            NewDumbTruckAction(first);
            if (turningEntrySpots.size() >= 2 && turningExitSpots.size() >= 2) {
                const int second = RandomTruck();
                // Two loops must not share a truck, or two sequences would move it at once. With
                // three trucks the second draw matches the first about one time in three, and then
                // a single loop runs.
                if (second != first) NewDumbTruckAction(second);
            }
            return;
        }
    }
    // Reached only by a value outside the enum, as each case above returns.
    throw UnknownMode(_dumbTruckAiType);
}

// The result is used as an index, so the range must leave out its upper end: three trucks give 0,
// 1 or 2. The list must not be empty.
int DebugDumbTruckAi::RandomTruck() const {
    return Random::Range(0, static_cast<int>(dumbTrucks.size()));
}

int DebugDumbTruckAi::NextFuelTruck(int leaving) const {
    const int next = RandomTruck();
    // Say trucks 0 and 2 were driving and 0 has just left: a draw of 2 gives the turn back to 0,
    // while a draw of 1 sends 1. The size test covers the time before the first refill, when the
    // vector is still empty.
    return next < std::ssize(_onTheWay) && _onTheWay[next] ? leaving : next;
}

DebugDumbTruckAi::Trip DebugDumbTruckAi::DrawTrip() const {
    Trip trip;
    // Lane and side are drawn apart, which gives four kinds of trip. With the side's point at z
    // 10, the truck drives along z 6 or z 14.
    trip.lane = Random::Value() > 0.5F ? -RoadOffset : RoadOffset;
    trip.entrySide = Random::Value() > 0.5F;
    trip.side = trip.entrySide ? _entryPointLocalPosition : _exitPointLocalPosition;
    trip.heading = trip.entrySide ? -90.0F : 90.0F;
    return trip;
}

Vector3 DebugDumbTruckAi::PlaceAtTripStart(Transform& transform, const Trip& trip) {
    // The height stays the truck's own; only x and z come from the trip.
    const Vector3 start{trip.side.x, transform.LocalPosition().y, trip.side.z + trip.lane};
    transform.SetLocalPosition(start);
    transform.SetLocalEulerAngles({0, trip.heading, 0});
    return start;
}

void DebugDumbTruckAi::SetLight(int truck, bool busy) const {
    // The lights are optional and may be fewer than the trucks; a truck without one just skips
    // this.
    if (truck < std::ssize(cateringLights) && cateringLights[truck])
        cateringLights[truck]->SetMaterial(busy ? busySpotMaterial : freeSpotMaterial);
}

void DebugDumbTruckAi::NewDumbTruckAction(int truck) {
    switch (_dumbTruckAiType) {
        case DumbTruckAiType::None: return;
        case DumbTruckAiType::FuelStation: return RefillFuel(truck);
        case DumbTruckAiType::Catering: return Random::Value() > 0.5F ? LoadTruck(truck) : LeaveCatering(truck);
    }
    throw UnknownMode(_dumbTruckAiType);
}

// Brings a truck in along the road and parks it. The inserted steps count from the start of the
// sequence: with a delay of 10 they begin at 15 seconds, while the road drive ends at 5, so the
// truck stands in its lane level with its spot for 10 seconds. Turning and parking then overlap,
// and the light turns busy once the longer of them, the parking of at least 3 seconds, is over.
void DebugDumbTruckAi::LoadTruck(int truck) {
    const Ref<SceneObject>& object = dumbTrucks[truck];
    Transform& transform = object->GetTransform();
    const Trip trip = DrawTrip();
    const Vector3 start = PlaceAtTripStart(transform, trip);
    const float delay = Random::Range(5.0F, 45.0F);
    const float parking = Random::Range(3.0F, 5.0F);
    SetLight(truck, false);

    const Transform& spot = *refillSpots[truck];
    Sequence::Create(object)
        .Append(Drive(object, {spot.LocalPosition().x, start.y, start.z}, DriveDuration))
        .Insert(delay + DriveDuration, Turn(object, spot.LocalEulerAngles()))
        .Insert(delay + DriveDuration, Drive(object, spot.LocalPosition(), parking))
        .AppendCallback([this, truck] { SetLight(truck, true); })
        .OnStart([object] { ShowDumbTruck(object, true); })
        .OnComplete([this, truck] { LeaveCatering(truck); })
        .SetDelay(delay);
}

// Takes a truck from where it stands back to the road and out at a random side. It can also be a
// truck's very first action, when OnCreate has hidden it and no LoadTruck has parked it; hence it
// shows the truck and marks the spot busy itself.
void DebugDumbTruckAi::LeaveCatering(int truck) {
    const Ref<SceneObject>& object = dumbTrucks[truck];
    Transform& transform = object->GetTransform();
    const Trip trip = DrawTrip();
    const float delay = Random::Range(15.0F, 60.0F);
    const float drive = Random::Range(3.0F, 5.0F);
    if (!object->ActiveSelf()) ShowDumbTruck(object, true);
    SetLight(truck, true);

    // The truck first moves straight to its lane at its present x; only after the wait and the
    // turn does it drive along x to the side.
    const Vector3 lane{transform.LocalPosition().x, transform.LocalPosition().y, trip.side.z + trip.lane};
    Sequence::Create(object)
        .Append(Drive(object, lane, drive))
        .Insert(delay + drive, TurnTo(object, trip.heading))
        .Insert(delay + drive + TurnDuration, Drive(object, {trip.side.x, lane.y, lane.z}, DriveDuration))
        .OnStart([this, truck] { SetLight(truck, false); })
        .OnComplete([this, object, truck] {
            // Hidden before LoadTruck moves it to a new start, so the jump can't be seen.
            ShowDumbTruck(object, false);
            LoadTruck(truck);
        })
        .SetDelay(delay);
}

void DebugDumbTruckAi::RefillFuel(int truck) {
    const Ref<SceneObject>& object = dumbTrucks[truck];
    Transform& transform = object->GetTransform();
    const Trip trip = DrawTrip();
    const Vector3 start = PlaceAtTripStart(transform, trip);
    const float delay = Random::Range(1.0F, 5.0F);
    const float refuelling = Random::Range(3.0F, 5.0F);
    // The side of arrival decides which list of turnings applies; LeaveFuelStation uses the other
    // one.
    const std::vector<Ref<Transform>>& turnings = trip.entrySide ? turningEntrySpots : turningExitSpots;
    // With no turnings on the drawn side the loop ends here, before the truck is marked as on its
    // way.
    if (turnings.empty()) return;
    const int turning = Random::Range(0, static_cast<int>(turnings.size()));
    const Transform& spot = *turnings[turning];

    _onTheWay.resize(dumbTrucks.size());
    _onTheWay[truck] = true;

    // The legs run along one axis at a time: along the road to the turning's x, off the road to
    // its z, then to the x of the first refill spot, which all fuel trucks share. Drives and turns
    // take 5 + 1.5 + 2.5 + 1.5 + 2.5 = 13 seconds, before 3 to 5 seconds of refuelling.
    const Vector3 atTurning{spot.LocalPosition().x, start.y, start.z};
    const Vector3 offRoad{atTurning.x, start.y, spot.LocalPosition().z};
    const Vector3 atPump{refillSpots.front()->LocalPosition().x, start.y, offRoad.z};
    const bool fromEntry = trip.entrySide;
    Sequence::Create(object)
        .Append(Drive(object, atTurning, DriveDuration))
        .Append(Turn(object, spot.LocalEulerAngles()))
        .Append(Drive(object, offRoad, DriveDuration / 2))
        .Append(TurnTo(object, trip.heading))
        .Append(Drive(object, atPump, DriveDuration / 2))
        .AppendInterval(refuelling)
        .OnStart([object] { ShowDumbTruck(object, true); })
        .OnComplete([this, truck, fromEntry, turning] { LeaveFuelStation(truck, fromEntry, turning); })
        .SetDelay(delay);
}

// Drives on to the side opposite the arrival. The turnings of both sides pair up by index, so a
// truck that came in by entry turning 1 goes out by exit turning 1.
void DebugDumbTruckAi::LeaveFuelStation(int truck, bool fromEntry, int turning) {
    const Ref<SceneObject>& object = dumbTrucks[truck];
    Transform& transform = object->GetTransform();
    const float lane = Random::Value() > 0.5F ? -RoadOffset : RoadOffset;
    const float heading = fromEntry ? 90.0F : -90.0F;
    transform.SetLocalEulerAngles({0, heading, 0});
    const std::vector<Ref<Transform>>& turnings = fromEntry ? turningExitSpots : turningEntrySpots;
    if (turning >= std::ssize(turnings)) {
        // Without a partner turning this loop ends at the pump; clearing the mark lets the other
        // loop draw the truck.
        _onTheWay[truck] = false;
        return;
    }
    const Transform& spot = *turnings[turning];
    const Vector3 end = fromEntry ? _exitPointLocalPosition : _entryPointLocalPosition;

    const Vector3 here = transform.LocalPosition();
    const Vector3 atTurning{spot.LocalPosition().x, here.y, here.z};
    const Vector3 onRoad{atTurning.x, here.y, end.z + lane};
    Sequence::Create(object)
        .Append(Drive(object, atTurning, DriveDuration / 2))
        .Append(Turn(object, spot.LocalEulerAngles()))
        .Append(Drive(object, onRoad, DriveDuration / 2))
        .Append(TurnTo(object, heading))
        .Append(Drive(object, {end.x, here.y, onRoad.z}, DriveDuration))
        .OnComplete([this, object, truck] {
            ShowDumbTruck(object, false);
            // Cleared before the next action: the same truck may be sent again, and clearing
            // afterwards would wipe out the mark that RefillFuel has just set.
            _onTheWay[truck] = false;
            NewDumbTruckAction(NextFuelTruck(truck));
        });
}

}  // namespace paxhaven
