#include "airport/camera/scene_object_focuser.h"

#include "engine/core/statics.h"
#include "engine/physics/physics.h"
#include "progression/tutorial/funnel_manager.h"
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

}  // namespace

REFLECT(FocusableSceneObject, OPTIONAL(_selectionMesh), _viewportPosition, _targetZoomDistance, METHOD(FadeSelectable));
REFLECT(SceneObjectFocuser);

void FocusableSceneObject::ShowSelectionMesh(bool show) {
    if (_selectionMesh) _selectionMesh->SetActive(show);
}

void FocusableSceneObject::FadeSelectable() {
    if (_isSelectable.Value()) _fadingFollowSelectable.SetValue(true);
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
