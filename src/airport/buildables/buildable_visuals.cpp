// How a buildable looks, and what a tap on it does.
#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/views/buildable_animations.h"
#include "airport/buildables/views/buildable_view.h"
#include "airport/buildables/views/equipment_states.h"
#include "airport/buildables/views/grey_scale_renderer.h"
#include "airport/builder/builder_engine.h"
#include "airport/builder/selection/ui_buildable_selection.h"
#include "airport/grid/grid.h"
#include "airport/grid/placement_visuals.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/logging/logs.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/controllers/buildable_controllers.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

// Dereferenced unchecked: the component must be on the object before anything here that touches
// the view is called.
BuildableViewController& Buildable::ViewController() const {
    return *GetComponent<BuildableViewController>();
}

// Made on first use, then kept for the life of the buildable.
BuildableAnimations& Buildable::Animations() {
    if (!_animations) _animations = Make<BuildableAnimations>(*this);
    return *_animations;
}

// Null while there is no view, or when the view has no such component, so callers test the result.
Ref<GreyScaleRenderer> Buildable::GetGreyScaleRenderer() const {
    const Ref<BuildableView> view = ViewController().View();
    return view ? view->GetComponent<GreyScaleRenderer>() : nullptr;
}

Ref<EquipmentStateManager> Buildable::GetEquipmentStateManager() const {
    const Ref<BuildableView> view = ViewController().View();
    return view ? view->GetComponent<EquipmentStateManager>() : nullptr;
}

// Brings animations, construction site, navigation obstacles and timer in line with the current
// status. Each case sets what it needs outright instead of relying on the status before it. None
// and BeingConstructed return early and so don't reach the timer call at the end.
void Buildable::ShowStatus() {
    BuildableAnimations& animations = Animations();
    switch (_status.Value()) {
        case BuilderStatus::None: return;
        case BuilderStatus::Inactive: animations.KillReadyToActivateAnimation(); break;
        case BuilderStatus::Active:
            // It may come straight from ReadyToActivate, whose animation would otherwise run on
            // beside the active one.
            animations.KillReadyToActivateAnimation();
            animations.LaunchActiveAnimation();
            animations.LaunchOrStopArrowAnimation(false);
            animations.SetConstructionSite(false);
            EnableNavMeshObstacles(true);
            break;
        case BuilderStatus::BeingPlaced:
            animations.LaunchBeingPlacedAnimation();
            animations.LaunchOrStopArrowAnimation(true);
            animations.SetConstructionSite(false);
            EnableNavMeshObstacles(false);
            break;
        case BuilderStatus::BeingConstructed:
            animations.LaunchActiveAnimation();
            animations.LaunchOrStopArrowAnimation(false);
            animations.SetConstructionSite(true);
            // Its own obstacles go off before those of the construction site are added, so that
            // the two sets don't stand together.
            EnableNavMeshObstacles(false);
            AddConstructionNavMeshObstacles();
            return;
        case BuilderStatus::ReadyToActivate:
            animations.SetConstructionSite(true);
            // Construction is over even though the player has yet to tap it, so it leaves the
            // builder's list here and not at activation.
            BuilderEngine::RemoveBuildableInConstruction(this);
            EnableNavMeshObstacles(false);
            AddConstructionNavMeshObstacles();
            animations.LaunchReadyToActivateAnimation();
            break;
    }
    ShowConstructionTimer();
}

void Buildable::ShowConstructionTimer() {
    UIWorldItemConstructionTimerController::Instance()->SetBuildableConstructionElement(this, _status.Value());
}

// The flag is raised whatever the status, but what follows depends on it: an active buildable
// opens its panel, a finished one is activated by this very tap, and one under construction offers
// the speed-up.
void Buildable::Select() {
    _selected.SetValue(true);
    switch (_status.Value()) {
        case BuilderStatus::Active:
            if (_configuration->HasAoe()) ShowAreaOfEffect();
            Animations().LaunchSelectionAnimation();
            UIManager::Instance()->Get<UIBuildableSelection>()->OpenFor(this);
            DisplayExpiringGreyModeInfoBubble(true);
            if (const auto state = GetEquipmentStateManager()) state->Select();
            break;
        case BuilderStatus::ReadyToActivate: Activate(); break;
        case BuilderStatus::BeingConstructed:
            Animations().LaunchSelectionAnimation();
            UIManager::Instance()->OpenBuildableSpeedUpPopup(this);
            UIElementDisplayer::Instance()->HideBuildableFocusHint(this);
            break;
        default: break;
    }
}

// Runs without looking at the status, so it also undoes a selection whose status has changed
// since.
void Buildable::UnselectBuildable() {
    _selected.SetValue(false);
    ShowBuildableSelectionBounds(false);
    if (_configuration->HasAoe()) HideAreaOfEffect();
}

Transform& Buildable::SelectionPoint() const {
    return _alternateSelectionPoint ? *_alternateSelectionPoint : GetTransform();
}

// The box round all the renderers of the view: parts spanning 0 to 2 and 3 to 5 along an axis give
// 0 to 5. With no view or no renderers it is a box of no size at the buildable's own position.
Bounds Buildable::BuildableBounds() const {
    // Its point is on the ground under its model, and stays there while the model is held up towards the camera.
    std::optional<Bounds> bounds;
    if (const auto tint = GetGreyScaleRenderer()) {
        for (const Ref<MeshRenderer>& renderer : tint->MeshRenderers()) {
            // The first box is taken as it is. Growing from a default box instead would draw the
            // world origin into the result.
            if (bounds)
                bounds->Encapsulate(renderer->GetBounds());
            else
                bounds = renderer->GetBounds();
        }
    }
    return bounds.value_or(Bounds{GetTransform().Position(), Vector3(0)});
}

// True when the view and the buildable are on the same side: exterior view with an exterior
// buildable, or interior with interior.
bool Buildable::EnableUiFeedback() const {
    return UIManager::Instance()->IsExteriorView().Value() != IsInterior();
}

void Buildable::ShowBuildableSelectionBounds(bool show) {
    ViewController().SelectedGround().SetActive(show);
}

void Buildable::SetGroundPreview(bool show) {
    ViewController().UpdateGroundPreview(show);
}

int Buildable::AoeRadius() const {
    return _configuration->BaseAreaOfEffectRadius();
}

// Shows the area and outlines the buildables within it that the configuration names as dependents.
// It can be called again while shown, for instance after a move, and the outlines then follow.
void Buildable::ShowAreaOfEffect() {
    const int radius = AoeRadius();
    if (!_aoeVisual) _aoeVisual = Make<AreaOfEffectVisual>(Vector2Int(radius), this);
    // The visual is shared with ShowAoeOutline, which may have made it at the size of the
    // footprint, so the radius is set each time and not just on creation.
    _aoeVisual->UpdateRadius(Vector2Int(radius));
    _aoeVisual->Enable(true);

    std::vector<Ref<Buildable>> dependents = AssociatedGrid()->BuildablesInAoE(this, GetTransform().Position(), radius);
    std::erase_if(dependents, [this](const Ref<Buildable>& other) {
        return std::ranges::count(_configuration->DependentBuildableIds(), other->BuildableId()) == 0;
    });
    // The old outlines are hidden before the new ones are shown, so a dependent found in both
    // lists ends up outlined. In the reverse order it would lose its outline. The exchange copies
    // the list, which the last loop still needs, and entries that have become null are skipped.
    for (const Ref<Buildable>& previous : std::exchange(_outlinedDependents, dependents)) {
        if (previous) previous->HideAoeOutline();
    }
    for (const Ref<Buildable>& dependent : dependents) dependent->ShowAoeOutline();
}

void Buildable::HideAreaOfEffect() {
    HideAoeOutline();
}

// Without an area the grid isn't asked at all.
bool Buildable::AreaOfEffectContainsBuildable(const Ref<Buildable>& other) {
    return _configuration->HasAoe() &&
           AssociatedGrid()->BuildablesInAoEContains(this, other, GetTransform().Position(), AoeRadius());
}

// The outline is 5 larger than the footprint on each axis: 3 by 2 cells give 8 by 7.
void Buildable::ShowAoeOutline() {
    if (!_aoeVisual) _aoeVisual = Make<AreaOfEffectVisual>(Vector2Int(BuildableWidth(), BuildableDepth()) + 5, this);
    _aoeVisual->Enable(true);
}

void Buildable::HideAoeOutline() {
    if (_aoeVisual) _aoeVisual->Enable(false);
}

void Buildable::ShowPlacementSurfaceVisual() {
    // Both are its children, so they turn with it.
    if (!_surfaceVisual) _surfaceVisual = Make<BuildableSurfaceVisual>(BuildableWidth(), BuildableDepth(), this);
    if (!_gridVisual) _gridVisual = Make<BuildableGridVisual>(IsInterior(), BuildableWidth(), BuildableDepth(), this);
    _surfaceVisual->Enable(true);
    _gridVisual->Enable(true);
}

// The offset is local to the buildable, whose own transform stays put: its model and arrow move,
// its cells don't. A zero offset sets everything down again and gives the shadows back, so a hold
// must end with one.
void Buildable::HoldViewAt(Vector3 offset) {
    const BuildableViewController& views = ViewController();
    if (const Ref<BuildableView>& view = views.View()) view->GetTransform().SetLocalPosition(offset);
    if (const Ref<SceneObject>& arrow = views.Arrow()) arrow->GetTransform().SetLocalPosition(offset);
    // The surface that says whether it may be put down there is seen where it is seen, over its cells. Held up the
    // line of sight, nearer the camera, it would be seen larger than they are and green over a neighbour's ground: it
    // is drawn smaller by as much as it is nearer, and seen over its cells and no others.
    if (_surfaceVisual) {
        const Ref<Camera> camera = Camera::Main();
        // The offset is turned into world space first, since only its height brings the surface
        // nearer to the camera.
        const float lift = GetTransform().TransformDirection(offset).y + _surfaceVisual->Lift();
        const float below = camera ? camera->GetTransform().Position().y - GetTransform().Position().y : 0;
        // With the camera 100 above the ground and a lift of 20, the scale is 1 - 20 / 100 = 0.8.
        // A camera that isn't above the lifted surface would give zero or a negative scale, so the
        // surface keeps its full size then.
        _surfaceVisual->Shift(offset, below > lift ? 1 - lift / below : 1);
    }
    // Up the line of sight and in the sun, its shadow would fall on ground well away from its cells, a dark block of
    // its own that belongs to nothing: it casts none until it is down. Parts that cast none stay so.
    if (offset == Vector3(0)) {
        // The exchange empties the list, so a second call with a zero offset finds nothing to
        // restore.
        for (const Ref<MeshRenderer>& part : std::exchange(_shadowsHeldBack, {}))
            if (part) part->SetCastsShadow(true);
        return;
    }
    // Each frame, for the parts of a view that is built or changed meanwhile.
    for (const Ref<SceneObject>& held :
         {views.View() ? Ref<SceneObject>(&views.View()->GetSceneObject()) : nullptr, views.Arrow()}) {
        if (!held) continue;
        // Inactive parts are included, or one switched on during the hold would cast its shadow.
        for (const Ref<MeshRenderer>& part : held->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            // Parts that cast none are left out of the list. This keeps a part from being listed
            // again on the next frame, and keeps one that had no shadow from gaining one at the
            // end.
            if (!part->CastsShadow()) continue;
            part->SetCastsShadow(false);
            _shadowsHeldBack.push_back(part);
        }
    }
}

// The visuals are switched off and kept, so that ShowPlacementSurfaceVisual can reuse them.
void Buildable::HidePlacementSurfaceVisual() {
    if (_surfaceVisual) _surfaceVisual->Enable(false);
    if (_gridVisual) _gridVisual->Enable(false);
}

// Has no effect until ShowPlacementSurfaceVisual has made the surface.
void Buildable::UpdateSurfaceVisual(bool canPlace) {
    if (_surfaceVisual) _surfaceVisual->UpdatePlaceableFeedback(canPlace);
}

void Buildable::WarningFeedback(bool show, Color color) {
    UIWorldItemOutsideAoeWarningController::Instance()->UpdateAoeWarningElement(this, show, color);
}

void Buildable::DisplayGreyModeInfoBubble(bool show) {
    if (!IsDecoration())
        UIWorldItemGreyModeBuildableController::Instance()->ShowGreyModeBuildableInfoBubble(show, this, false);
}

// Differs from DisplayGreyModeInfoBubble in the last argument alone. Decorations get neither
// bubble.
void Buildable::DisplayExpiringGreyModeInfoBubble(bool show) {
    if (!IsDecoration())
        UIWorldItemGreyModeBuildableController::Instance()->ShowGreyModeBuildableInfoBubble(show, this, true);
}

// Records the skin without touching the view, which is the part of SetSkinAndApply. A null skin
// stands for the default of the current airport, and that may be null too.
void Buildable::SetSkin(const Ref<BuildableSkin>& skin, bool save) {
    _skin = skin ? skin : _configuration->ViewInfo()->GetDefaultSkinForCurrentAirport();
    // With neither, the buildable has no skin: the row holds an empty id, as the full row does.
    if (save) Saved<BuildableTables>().UpdateSkin(GetTableName(), _uid, _skin ? _skin->Id() : "");
}

void Buildable::SetSkinAndApply(const Ref<BuildableSkin>& skin, bool save) {
    // Skips rebuilding a view that already shows this skin, and the save with it. Without a view
    // it goes on, since there is nothing on show yet. A null skin goes on too, as the default has
    // still to be looked up.
    if (skin && _skin && ViewController().View() && skin->Id() == _skin->Id()) return;
    SetSkin(skin, save);
    // By now the choice is recorded, and saved if asked for. Only the view stays as it was.
    if (!_skin)
        return Logs::Buildable.Error().Write("{} {} has no skin to show, and its view is kept", BuildableId(), _uid);
    ViewController().UpdateView(*_skin);
}

Ref<Sprite> Buildable::GetCurrentMiniature() const {
    return _skin ? _skin->Miniature() : _configuration->DefaultMiniature();
}

}  // namespace paxhaven
