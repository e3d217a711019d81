#include "airport/camera/scene_object_focuser.h"

#include <algorithm>

#include "airport/aircraft/aircraft.h"
#include "airport/camera/player_camera.h"
#include "airport/vehicles/vehicle.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "progression/tutorial/funnel_manager.h"
#include "simulation/vehicles/engine_vehicle.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/controllers/actor_controllers.h"

namespace paxhaven {
namespace {

struct Selection {
    ReactiveProperty<Ref<FocusableSceneObject>> object;
    Subscription whileSelectable;

    void Release() {
        if (object.Value()) object.Value()->ShowSelectionMesh(false);
        whileSelectable = {};
    }
};

Static<Selection> selection;

/// The enabled ones, which a tap may reach where they were drawn, and what keeps their places while there are any.
struct DrawnPlaceRecorder {
    std::vector<FocusableSceneObject*> enabled;
    Subscription everyFrame;
};
Static<DrawnPlaceRecorder> recorder;

/// Less than this, in metres between two frames, it stands still.
constexpr float kLeastMove = 0.01F;
/// Pixels on the screen that a tap's slack more than covers.
constexpr float kLeastShift = 2;
/// A new place is kept at most this often: between two, a tap's slack covers the way.
constexpr double kLeastSeconds = 1.0 / 30;

}  // namespace

std::optional<float> NearestDrawnPlace(std::span<const DrawnPlace> places, Vector2 point, double now, float slack) {
    std::optional<float> nearest;
    for (const DrawnPlace& place : places) {
        if (now - place.Realtime > FocusableSceneObject::PictureLagSeconds) continue;
        const float beyond = glm::distance(point, place.Center) - place.Radius;
        if (beyond <= slack && (!nearest || beyond < *nearest)) nearest = beyond;
    }
    return nearest;
}

REFLECT(FocusableSceneObject, OPTIONAL(_selectionMesh), _viewportPosition, _targetZoomDistance, _reachedWhereDrawn,
        METHOD(FadeSelectable));
REFLECT(SceneObjectFocuser);

void FocusableSceneObject::ShowSelectionMesh(bool show) {
    if (_selectionMesh) _selectionMesh->SetActive(show);
}

void FocusableSceneObject::FadeSelectable() {
    if (_isSelectable.Value()) _fadingFollowSelectable.SetValue(true);
}

void FocusableSceneObject::OnEnable() {
    if (!_reachedWhereDrawn) return;
    _colliders = GetSceneObject().GetComponents<Collider>();
    recorder->enabled.push_back(this);
    if (recorder->everyFrame.IsActive()) return;
    // After the late update, where the camera has moved: the places as the frame draws them.
    recorder->everyFrame = Scheduler::EveryFrames(1, FramePhase::Layout, [] {
        const auto& player = PlayerCamera::Instance();
        const Camera* view = player ? player->MainCamera().Get() : nullptr;
        const double now = Time::RealtimeSinceStartup();
        for (FocusableSceneObject* each : recorder->enabled) each->RecordDrawnPlace(view, now);
    });
}

void FocusableSceneObject::OnDisable() {
    _fadingFollowSelectable.SetValue(false);
    std::erase(recorder->enabled, this);
    if (recorder->enabled.empty()) recorder->everyFrame.Dispose();
    _drawnPlaces.clear();
    _lastPosition.reset();
}

void FocusableSceneObject::RecordDrawnPlace(const Camera* view, double now) {
    std::erase_if(_drawnPlaces, [&](const DrawnPlace& place) { return now - place.Realtime > PictureLagSeconds; });
    const Vector3 position = GetTransform().Position();
    const bool moved = _lastPosition && glm::distance(*_lastPosition, position) >= kLeastMove;
    _lastPosition = position;
    // One that stands still is reached where it stands, by its own hit area.
    if (!moved || !view || !_isSelectable.Value()) return;
    const Vector3 right = view->GetTransform().Right();
    for (const Ref<Collider>& hit : _colliders) {
        if (!hit || !hit->Enabled()) continue;
        const Bounds& bounds = hit->GetBounds();
        const Vector3 seen = view->WorldToScreenPoint(bounds.center);
        // Behind the camera it is not drawn.
        if (seen.z <= 0) continue;
        const float reach = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
        const Vector3 edge = view->WorldToScreenPoint(bounds.center + right * reach);
        const DrawnPlace place{now, Vector2(seen), glm::distance(Vector2(edge), Vector2(seen))};
        // Near the last place on the screen, as a truck far off, or a moment after it: that place counts as drawn
        // now, and the list stays short.
        DrawnPlace* last = _drawnPlaces.empty() ? nullptr : &_drawnPlaces.back();
        const bool near = last &&
                          glm::distance(last->Center, place.Center) <= std::max(kLeastShift, place.Radius / 2) &&
                          std::abs(last->Radius - place.Radius) <= std::max(kLeastShift, place.Radius / 4);
        if (last && (near || now - last->Realtime < kLeastSeconds)) {
            if (near) last->Realtime = now;
            continue;
        }
        _drawnPlaces.push_back(place);
    }
}

const ReadOnlyReactiveProperty<Ref<FocusableSceneObject>>& SceneObjectFocuser::ObjectSelected() {
    return selection->object;
}

void SceneObjectFocuser::SetObjectSelected(Ref<FocusableSceneObject> object) {
    selection->Release();
    if (!object || !object->IsSelectable().Value() || FunnelManager::IsInProgress())
        return selection->object.SetValue({});
    object->ShowSelectionMesh(true);
    selection->whileSelectable = object->IsSelectable().WhereFalse().Subscribe([] { ClearSelection(); });
    selection->object.SetValueAndForceNotify(object);
}

void SceneObjectFocuser::ClearSelection(bool forceNotify) {
    if (const auto& tooltips = UIWorldItemAircraftTooltipController::Instance()) tooltips->HideAll();
    selection->Release();
    forceNotify ? selection->object.SetValueAndForceNotify({}) : selection->object.SetValue({});
}

Ref<FocusableSceneObject> SceneObjectFocuser::FindClosestSelectableToClick(std::span<const RaycastHit> hits) {
    Ref<FocusableSceneObject> closest;
    float least = std::numeric_limits<float>::max();
    for (const RaycastHit& hit : hits) {
        const SceneObject& object = hit.GetSceneObject();
        if (!object.Parent() || hit.distance >= least) continue;
        Ref<FocusableSceneObject> candidate = object.GetComponentInChildren<FocusableSceneObject>();
        if (!candidate) candidate = object.Parent()->GetComponent<FocusableSceneObject>();
        if (!candidate) continue;
        closest = candidate;
        least = hit.distance;
    }
    return closest;
}

Ref<FocusableSceneObject> SceneObjectFocuser::FindDrawnUnder(Vector2 point, LayerMask layers) {
    const double now = Time::RealtimeSinceStartup();
    const float slack = FocusableSceneObject::SlackShareOfHeight * static_cast<float>(Screen::Height());
    Ref<FocusableSceneObject> nearest;
    // An aircraft comes before the vehicles, the tug that pushes it among them: their places run beside and under its
    // own, and the one the player follows is the aircraft. Then the nearest.
    std::optional<std::pair<bool, float>> least;
    for (FocusableSceneObject* each : recorder->enabled) {
        if (!each->IsSelectable().Value() || !layers.Contains(each->GetSceneObject().GetLayer())) continue;
        const std::optional<float> beyond = NearestDrawnPlace(each->DrawnPlaces(), point, now, slack);
        if (!beyond) continue;
        const std::pair rank(!each->GetComponent<Aircraft>(), *beyond);
        if (least && *least <= rank) continue;
        nearest = each;
        least = rank;
    }
    return nearest;
}

Ref<FocusableSceneObject> SceneObjectFocuser::FindClicked(std::span<const RaycastHit> hits, Vector2 point,
                                                          LayerMask layers) {
    const Ref<FocusableSceneObject> met = FindClosestSelectableToClick(hits);
    if (!met) return FindDrawnUnder(point, layers);
    // A vehicle at work on an aircraft that moves gives way to it where it was drawn: the tug that pushes an airliner
    // back lies under its nose and, on a slow frame, has come onto where the cabin was drawn. Once it has let go, it
    // is the tug.
    const Ref<Vehicle> vehicle = met->GetComponentInParent<Vehicle>();
    if (!vehicle || !vehicle->Twin().Is(VehicleStatus::ActionAtRamp)) return met;
    const Ref<FocusableSceneObject> drawn = FindDrawnUnder(point, layers);
    const Ref<Aircraft> aircraft = drawn ? drawn->GetComponent<Aircraft>() : nullptr;
    return aircraft && aircraft->EngineAircraft() == vehicle->Twin().CurrentAircraftValue() ? drawn : met;
}

void SceneObjectFocuser::OnStart() {
    const UIManager& ui = *UIManager::Instance();
    const auto clear = [] { ClearSelection(); };
    FunnelManager::Instance()->AFunnelIsInProgress().SkipFirst().Subscribe(clear).AddTo(this);
    ui.CurrentHomepageMode()
        .Where([](HomepageMode mode) { return mode == HomepageMode::Hygiene; })
        .Subscribe(clear)
        .AddTo(this);
    ui.IsExteriorView().SkipFirst().WhereTrue().Subscribe(clear).AddTo(this);
    ui.IsScreenOpened().WhereTrue().Subscribe([] { ClearSelection(true); }).AddTo(this);
}

}  // namespace paxhaven
