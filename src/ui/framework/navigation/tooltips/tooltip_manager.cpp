/*
 * Show closes the tooltip before it, fills and places the panel of the record's kind, and
 * publishes the record last. The canvas listens to that record to show or hide itself, and in its
 * late update has the manager close a tooltip whose owner is gone, then place a moved one again.
 * An ordinary close goes through the panel's closer, whose signal clears the manager's state.
 * Setup has to come before the first Show.
 */
#include "ui/framework/navigation/tooltips/tooltip_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/ui_layout.h"
#include "foundation/helpers/geometry/screen_rects.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/navigation/logs.h"
#include "ui/framework/navigation/tooltips/tooltip_closers.h"
#include "ui/framework/navigation/tooltips/tooltip_placement.h"
#include "ui/framework/navigation/ui_utils.h"

namespace paxhaven {

// Both may stay unset: the panel then uses its object's own rectangle, and the steps for the tail
// are skipped.
REFLECT(TooltipRootBehaviour, OPTIONAL(_tooltipRectTransform), OPTIONAL(_tooltipTail));
REFLECT(TooltipCanvas, _tooltipConfig);

void TooltipRootBehaviour::SetModel(const Ptr<ITooltip>& model) {
    if (model) GetSceneObject().GetOrAddComponent<ModelHolder>()->SetModel(model);
}

void TooltipCanvas::OnEnable() {
    // The group is made invisible and deaf to input, but the object stays active, so this
    // subscription lives on to hear of the next tooltip.
    TooltipManager::Instance()
        .GetTooltipViewModel()
        .Subscribe(
            [this](const Ptr<ITooltip>& shown) { Canvases::SetActive(GetComponent<CanvasGroup>(), shown != nullptr); })
        .AddToOnDisable(this);
}

void TooltipCanvas::OnStart() {
    TooltipManager::Instance().Setup(this, _tooltipConfig);
}

void TooltipCanvas::LateUpdate() {
    // Closing comes first, so that a tooltip whose owner has gone is not laid out and placed once
    // more.
    TooltipManager::Instance().CloseIfOwnerHidden();
    TooltipManager::Instance().KeepPlaced();
}

void TooltipCanvas::OnDestroy() {
    TooltipManager::Drop();
}

// PanelOf needs both to make the first panel of a kind.
void TooltipManager::Setup(const Ref<TooltipCanvas>& canvas, const Ref<ITooltipConfig>& configBinder) {
    _tooltipCanvas = canvas;
    _configBinder = configBinder;
}

void TooltipManager::Show(const Ptr<ITooltip>& viewModel, SceneNode source, SceneNode owner,
                          const Ref<RectTransform>& bounds) {
    if (!viewModel || !RectTransform::Of(source)) {
        return pintora::Logs::Tooltip.Warning().Write("Invalid tooltip with viewModel: {} and source: {}",
                                                      viewModel ? viewModel->ToString() : "",
                                                      source.Get() ? source.Get()->Name() : "");
    }
    // Has to come before _currentTooltip is set: the close runs the earlier subscription, which
    // nulls that field and the published record, and would wipe out the new tooltip.
    CloseActive();
    _currentTooltip = PanelOf(viewModel->TooltipElement);
    if (!_currentTooltip) return;
    // Without an owner the source takes its place, so the tooltip closes when its source is
    // hidden.
    _owner = owner.Get() ? owner.Get() : source.Get();

    const Ref<TooltipRootBehaviour> root = _currentTooltip->GetComponent<TooltipRootBehaviour>();
    root->SetModel(viewModel);
    _currentTooltip->SetActive(true);

    // One closer serves every source: a second one on a reused panel would close it unheard.
    const auto closer = _currentTooltip->GetOrAddComponent<TooltipScrollRectCloser>();
    // Set at each showing, since the panel is reused and would otherwise send its drags to the
    // scroll view of an earlier source.
    closer->SetScrollRect(source.Get()->GetComponentInParent<ScrollRect>());
    // Take(1) ends the subscription with the first close, so each showing makes its own on the
    // reused closer.
    _close = closer->OnClose().Take(1).Subscribe([this] {
        _currentTooltip = nullptr;
        _tooltipViewModel.SetValue(nullptr);
    });

    // The placement reads the panel's size, so the layout must already fit the new model.
    UiLayout::RebuildNow(_currentTooltip);
    _source = source.Get();
    _bounds = bounds;
    RepositionTooltip(*root, *viewModel, RectExtensions::ToScreenSpaceRect(*RectTransform::Of(source)));
    _tooltipViewModel.SetValue(viewModel);
}

Ref<SceneObject> TooltipManager::PanelOf(BoxedEnum kind) {
    // A reference into the map, so the assignment below also keeps the new panel for later
    // showings. A kind without a prefab leaves the slot null and is looked up again next time.
    Ref<SceneObject>& panel = _instantiatedLookUp[kind];
    if (panel) return panel;
    if (const Ref<SceneObject> prefab = _configBinder->GetTemplateFromConfig(kind))
        return panel = Instantiate(prefab, _tooltipCanvas);
    pintora::Logs::Tooltip.Error().Write("No config found for element {}.", kind.Name());
    return {};
}

// The steps depend on their order. The tail turns towards the source from the clamped position,
// and is moved last because the margin still shifts the panel that it must stay inside.
void TooltipManager::RepositionTooltip(const TooltipRootBehaviour& root, const ITooltip& viewModel, Rect source) {
    using namespace TooltipPlacementUtils;
    RectTransform& panel = root.RootRectTransform();
    RepositionToolTipNextToSource(panel, viewModel.Alignment, source,
                                  *_tooltipCanvas->GetComponentInParent<CanvasScaler>());
    const Rect bounds = BoundsOf(viewModel);
    // Tested before the clamp, which would pull the panel inside and leave nothing to detect.
    if (viewModel.HideOutsideBounds && !RectTransformExtensions::IsInBounds(panel, bounds)) {
        pintora::Logs::Tooltip.Write("{} not displayed because outside of bounds (hideOutsideBounds enabled).",
                                     _currentTooltip->Name());
        return ForceClose();
    }
    RectTransformExtensions::MoveInBounds(panel, bounds);
    const Ref<RectTransform>& tail = root.TailRectTransform();
    if (tail) RotateTail(*tail, panel, source);
    ApplyExtraMargin(panel, viewModel.ExtraMargin, source, viewModel.Alignment);
    if (tail) RepositionTail(*tail, panel, source);
    // KeepPlaced compares against these three, and places the panel again when one of them
    // differs.
    _placedSize = panel.WorldRect().Size();
    _placedSource = source;
    _placedBounds = bounds;
}

Rect TooltipManager::BoundsOf(const ITooltip& viewModel) const {
    if (_bounds) return _bounds->WorldRect();
    // The screen is measured at each call, so a record without a rectangle follows a resized
    // screen.
    return viewModel.BoundingRect.value_or(TooltipConstants::FullScreenBound());
}

void TooltipManager::KeepPlaced() {
    // Show publishes the record after placing the panel, so there is an earlier placement to
    // compare with by the time this check passes.
    if (!_currentTooltip || !_currentTooltip->ActiveInHierarchy() || !_tooltipViewModel.Value() || !_source) return;
    // A panel's first showing connects some of its bindings only as the frame goes on, such as the one that hides
    // its button, and a screen that changes its size lays its source and its bounds out again: the panel is then
    // placed again, so that its tail stays on its edge and at its source, and it stays within where its bounds lie now.
    UiLayout::RebuildPending();
    const Ref<TooltipRootBehaviour> root = _currentTooltip->GetComponent<TooltipRootBehaviour>();
    const Rect source = RectExtensions::ToScreenSpaceRect(*RectTransform::Of(_source));
    if (root->RootRectTransform().WorldRect().Size() == _placedSize && source == _placedSource &&
        BoundsOf(*_tooltipViewModel.Value()) == _placedBounds)
        return;
    RepositionTooltip(*root, *_tooltipViewModel.Value(), source);
}

void TooltipManager::CloseActive() {
    // The closer hides the panel, and its signal runs the subscription made in Show, which clears
    // the record and thereby hides the canvas.
    if (_currentTooltip) _currentTooltip->GetComponent<TooltipScrollRectCloser>()->Close();
}

void TooltipManager::CloseIfOwnerHidden() {
    if (!_currentTooltip || !_currentTooltip->ActiveInHierarchy()) return;
    // A window hides by its canvas or by its group, and leaves its buttons enabled: their own close never comes.
    if (!_owner || !Canvas::Shows(_owner.Get()) || !CanvasGroup::AllowsInteraction(_owner.Get())) CloseActive();
}

void TooltipManager::ForceClose() {
    if (_currentTooltip) _currentTooltip->SetActive(false);
    _currentTooltip = nullptr;
}

void TooltipManager::Dispose() {
    for (const auto& [kind, panel] : _instantiatedLookUp) Destroy(panel);
}

}  // namespace paxhaven
