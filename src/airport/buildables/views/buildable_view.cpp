/*
 * Swaps the visible model of a buildable and keeps its look in step with the game. UpdateView puts
 * in the view of a skin, then InitializeView ties it to the twin's closed state and to grey mode,
 * and InitializeGradualFill to the twin's stock. Wear and the ground preview are passed to
 * whichever view is current when they are called for.
 */
#include "airport/buildables/views/buildable_view.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/views/equipment_states.h"
#include "airport/buildables/views/grey_scale_renderer.h"
#include "airport/builder/buildable_placer.h"
#include "engine/art/model_view.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(BuildableWearView);
REFLECT(GradualFill, _objects);
REFLECT(CabinCleaningBuildingGradualFill);
REFLECT(BuildableView, OPTIONAL(_groundPreview));
REFLECT(BuildableViewController, _selectedGround, OPTIONAL(_arrow), OPTIONAL(_constructionSite),
        OPTIONAL(_selectedGroundSize));

bool BuildableWearView::UpdateWearMaterial(float wearPercentage) const {
    const auto renderer = GetComponent<MeshRenderer>();
    if (renderer) renderer->Values().SetFloat("_Wear", wearPercentage);
    // False when there is no MeshRenderer, which UpdateWearViews turns into a report.
    return static_cast<bool>(renderer);
}

void GradualFill::SetFill(float current, float maximum) const {
    const auto count = static_cast<float>(_objects.size());
    float step = 0;
    // Object n of N shows once the filled share reaches n / N. With four objects and 50 out of
    // 100, 0.5 reaches 0.25 and 0.5 but not 0.75, so two show. An empty stock shows none, and an
    // empty list never gets to the division by its size.
    for (const Ref<SceneObject>& object : _objects) object->SetActive(current / maximum >= ++step / count);
}

void CabinCleaningBuildingGradualFill::Initialize(const Ptr<EngineBuildable>& twin) {
    // The twin must be an EngineCabinCleaningBuilding: the stock is read from the result of this
    // cast.
    const Ptr<EngineCabinCleaningBuilding> building = twin.As<EngineCabinCleaningBuilding>();
    const Stock& garbage = building->CurrentStock();
    _garbage =
        garbage.Amount().AsUnit().Merge(garbage.CapacityUpgrade()->OnUpgraded().AsUnit()).Subscribe([this, building] {
            // Runs on a change of the amount or of the capacity, as the share depends on both.
            // While ActivationDate is 0, the objects stay as they are.
            if (building->ActivationDate != 0)
                SetFill(building->CurrentStock().Value(), building->CurrentStock().Capacity());
        });
}

void BuildableView::SetGroundPreview(bool show) const {
    if (_groundPreview) _groundPreview->SetActive(show);
}

void BuildableViewController::OnCreate() {
    const Ref<Buildable> buildable = GetComponent<Buildable>();
    for (const Ref<SceneObject>& mark : {_selectedGround, _arrow, _constructionSite}) {
        if (!mark) continue;
        // Only the selected ground can have a size of its own; the zero given to the other marks
        // stands for the buildable's footprint.
        const Vector2Int own = mark == _selectedGround ? _selectedGroundSize : Vector2Int(0);
        // The size is set when the mark is first enabled, and not again: the footprint is read at
        // that moment rather than here.
        mark->OnEnableAsObservable()
            .Take(1)
            .Subscribe([mark, buildable, own] {
                const auto model = mark->GetComponent<ModelView>();
                // Both sides must be set: (6, 4) is used as it is, while (6, 0) falls back to the
                // buildable's width and depth together.
                const bool framed = own.x > 0 && own.y > 0;
                if (model)
                    model->SetParameters({{"width", std::to_string(framed ? own.x : buildable->BuildableWidth())},
                                          {"depth", std::to_string(framed ? own.y : buildable->BuildableDepth())}});
            })
            .AddTo(this);
    }
}

void BuildableViewController::UpdateView(const BuildableSkin& skin) {
    // Stays false during the swap, so that whoever waits for the skin, as SetConstructionSite
    // does, leaves the view alone until the new one is set up.
    _skinReady.SetValue(false);
    const Ref<BuildableView> view = Instantiate(skin.ViewTemplate().GetOrLoad(), this)->GetComponent<BuildableView>();
    // The subscriptions that InitializeView tied to the old view end with it, so they don't pile
    // up from skin to skin.
    if (_view) DestroyImmediate(&_view->GetSceneObject());
    _view = view;
    InitializeView();
    _skinReady.SetValue(true);
    InitializeGradualFill();
}

void BuildableViewController::InitializeView() {
    const Ref<Buildable> buildable = GetComponent<Buildable>();
    // A view may come without a grey-scale renderer: it then keeps its colours in grey mode.
    if (const Ref<GreyScaleRenderer> tint = buildable->GetGreyScaleRenderer()) tint->Initialize(*buildable);
    const Ref<EquipmentStateManager> state = buildable->GetEquipmentStateManager();
    if (const auto twin = buildable->GetEngineBuildable(); twin && state)
        twin->Closed.Subscribe([state](bool closed) { state->SetBuildableStateVisual(closed); }).AddTo(_view);
    UIManager::IsGreyMode()
        .Subscribe([buildable](bool isGrey) {
            // Outside grey mode nothing counts as held, so leaving it switches the counter off for
            // this buildable.
            const Ref<Buildable> held =
                isGrey ? BuildablePlacer::Instance()->CurrentBuildableBeingMoved().Value() : nullptr;
            // Compares ids rather than objects: whatever shares the id of the buildable being
            // moved is countered too, not just the moved one.
            if (const Ref<GreyScaleRenderer> tint = buildable->GetGreyScaleRenderer())
                tint->CounterGreyMode(held && held->BuildableId() == buildable->BuildableId());
        })
        .AddTo(_view);
}

void BuildableViewController::InitializeGradualFill() const {
    const Ref<Buildable> buildable = GetComponent<Buildable>();
    // An inactive buildable gets no fill from this call; it has to be made again once the
    // buildable is active.
    if (!_view || !buildable->IsActive()) return;
    // Looks through inactive objects too, so a view that the construction site hides is still
    // given its fill.
    if (const auto fill = _view->GetComponentInChildren<GradualFill>(Inactive::Include))
        fill->Initialize(buildable->GetEngineBuildable());
}

void BuildableViewController::UpdateGroundPreview(bool show) const {
    if (_view) _view->SetGroundPreview(show);
}

void BuildableViewController::UpdateWearViews(float wearPercentage) const {
    const Ref<Buildable> buildable = GetComponent<Buildable>();
    if (!_view)
        return DebugUtils::Report<BuildableWearViewCustomException>("View is null for buildable " +
                                                                    buildable->BuildableName());
    for (const Ref<BuildableWearView>& wearView : _view->WearViews()) {
        // An empty entry is passed over in silence. One without a renderer is reported, and the
        // loop goes on to the rest.
        if (!wearView || wearView->UpdateWearMaterial(wearPercentage)) continue;
        DebugUtils::Report<BuildableWearViewCustomException>(
            fmt::format("WearMeshRenderer or material is null for buildable {} on wearView {}", buildable->UID(),
                        wearView->GetSceneObject().Name()));
    }
}

}  // namespace paxhaven
