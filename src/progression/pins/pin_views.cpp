/*
 * Draws a pin, makes it tappable, and decides when it is seen. The small views follow the model of
 * their scene object while they are enabled, each setting one thing: icon, material, tap or
 * visibility. Other components switch objects or controls by the exterior view, a running funnel
 * or the player's choice to hide pins. Two shared managers do the work that spans pins: one orders
 * canvases by height, the other flies pins into and out of the fold button. Components join them
 * when enabled and leave when disabled.
 */
#include "progression/pins/pin_views.h"

#include "airport/builder/buildable_placer.h"
#include "engine/art/sprite.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/models/model_holder.h"
#include "progression/pins/pin_flows.h"
#include "progression/pins/pin_model.h"
#include "progression/tutorial/funnel_manager.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

// Also delivers null when the pin goes, which views need if they must switch something off.
Observable<Ptr<PinModel>> Models(const Behaviour& view) {
    return GetModelObservable<PinModel>(view.GetSceneObject());
}

// Leaves out null, so a view that uses it keeps its last icon, material or model after the pin has
// gone.
Observable<Ptr<PinModel>> ShownModels(const Behaviour& view) {
    return GetModelObservableNotNull<PinModel>(view.GetSceneObject());
}

Observable<bool> FunnelInProgress() {
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    // Without a manager no funnel counts as running, so nothing is blocked.
    return funnels ? Observable<bool>(funnels->AFunnelIsInProgress()) : Observable<bool>::Return(false);
}

Observable<bool> ExteriorView() {
    const Ref<UIManager>& ui = UIManager::Instance();
    return ui ? Observable<bool>(ui->IsExteriorView()) : Observable<bool>::Return(true);
}

Static<Ref<DynamicSortingManager>> sortingManager;
Static<PinAnimationManager> animationManager;

/// The pins' own dice, for their flight times: the shared ones decide the game.
struct FlightDice {
    // The seed is fixed, so the flight times follow the same sequence in each run.
    RandomGenerator dice{0x70696e73};
};
Static<FlightDice> flightDice;

}  // namespace

REFLECT(PinClickedEvents);
REFLECT(PinIconView, image);
REFLECT(PinMaterialView, image);
REFLECT(PinClickedEventHandler, button, events);
REFLECT(PinActionView, button, raycaster);
REFLECT(PinEnablerView, view);
REFLECT(PinPreferenceView, view);
REFLECT(DisableWhenPinIsHidden);
REFLECT(DisableWhenInExterior);
REFLECT(DisableWhenInInterior);
REFLECT(DisableButtonInteractionInFunnel);
REFLECT(DisableCanvasGroupInFunnel);
REFLECT(DynamicSortingBehaviour, canvas);
REFLECT(DynamicSortingManager, minDepth);
REFLECT(PinTranslation, offset, curveX, curveY, curveScale, durationInRange, durationOutRange);

// The views of one pin.

void PinIconView::OnEnable() {
    ShownModels(*this).Subscribe([this](const Ptr<PinModel>& model) { SetIcon(model->Icon()); }).AddToOnDisable(this);
}

void PinIconView::SetIcon(const Ref<Sprite>& sprite) {
    image->SetSprite(sprite);
}

void PinMaterialView::OnEnable() {
    ShownModels(*this)
        .Subscribe([this](const Ptr<PinModel>& model) { SetMaterial(model->BackgroundMaterial()); })
        .AddToOnDisable(this);
}

void PinMaterialView::SetMaterial(const Ref<Material>& material) {
    image->SetMaterial(material);
}

void PinClickedEventHandler::OnEnable() {
    // Shared by both subscriptions: one stores the newest model, the other reads it at the tap. It
    // is empty until a first model arrives, and taps before that are ignored.
    auto latest = std::make_shared<Ptr<PinModel>>();
    ShownModels(*this).Subscribe([latest](const Ptr<PinModel>& model) { *latest = model; }).AddToOnDisable(this);
    button->OnClick()
        .Subscribe([this, latest] {
            if (const Ptr<PinModel>& model = *latest)
                events->OnClickedPin(model->FlowId(), model->Path(), model->TargetId());
        })
        .AddToOnDisable(this);
}

void PinActionView::SetGraphicRaycaster(bool active) {
    raycaster->SetRaycasts(active);
}

void PinActionView::OnEnable() {
    // Starts without raycasts, so the pin catches no taps before its model is known.
    SetGraphicRaycaster(false);
    const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance();
    const Observable<bool> editing = placer ? Observable<bool>(placer->EditModeOn()) : Observable<bool>::Return(false);
    CombineLatest(Models(*this), editing)
        .Subscribe([this](const Ptr<PinModel>& model, bool editMode) {
            // A pin without an action lets taps through to what lies beneath it, as does any pin
            // in edit mode. The null model of a removed pin turns the raycasts off as well.
            SetGraphicRaycaster(model && model->ActionOnTap() && !editMode);
        })
        .AddToOnDisable(this);
    auto latest = std::make_shared<Ptr<PinModel>>();
    ShownModels(*this).Subscribe([latest](const Ptr<PinModel>& model) { *latest = model; }).AddToOnDisable(this);
    button->OnClick()
        .Subscribe([this, latest] {
            const Ptr<PinModel>& model = *latest;
            // The action gets this view's own object, not that of the anchor that asked for the
            // pin.
            if (model && model->ActionOnTap()) model->ActionOnTap()(model->ActionPayload(), &GetSceneObject());
        })
        .AddToOnDisable(this);
}

void PinEnablerView::OnEnable() {
    // An empty value equals neither true nor false, so the first state after enabling is always
    // applied, even if it is the same as before.
    _shown.reset();
    CombineLatest(Models(*this), ExteriorView(), FunnelInProgress())
        .Select([](const Ptr<PinModel>& model, bool exterior, bool funnel) {
            // All three must agree: a model in the exterior view is still hidden while a funnel
            // runs.
            return static_cast<bool>(model) && exterior && !funnel;
        })
        .Subscribe([this](bool shown) { SetActiveView(shown); })
        .AddToOnDisable(this);
}

void PinEnablerView::SetActiveView(bool active) {
    if (_shown == active) return;
    _shown = active;
    view->SetActive(active);
}

void PinPreferenceView::OnEnable() {
    TogglePinVisibleButton::DisplayPins().Subscribe([this](bool shown) { SetActiveView(shown); }).AddToOnDisable(this);
}

void PinPreferenceView::SetActiveView(bool active) {
    // Applied without comparing to an earlier state, since the flights switch the same view on and
    // off directly.
    view->SetActive(active);
}

void DisableWhenPinIsHidden::OnCreate() {
    // The object is active while pins are hidden and inactive while they show. The subscription
    // belongs to the scene object and not to the enabled state: it switches off its own object,
    // and one that ended on disabling could never switch it on again.
    TogglePinVisibleButton::DisplayPins()
        .Subscribe([this](bool shown) { GetSceneObject().SetActive(!shown); })
        .AddTo(&GetSceneObject());
}

void DisableWhenInExterior::OnCreate() {
    // Bound to the scene object's life for the same reason: it must still hear the change of view
    // while its object is inactive.
    ExteriorView().Subscribe([this](bool exterior) { GetSceneObject().SetActive(!exterior); }).AddTo(&GetSceneObject());
}

void DisableWhenInInterior::OnCreate() {
    ExteriorView().Subscribe([this](bool exterior) { GetSceneObject().SetActive(exterior); }).AddTo(&GetSceneObject());
}

void DisableButtonInteractionInFunnel::OnCreate() {
    // The button is looked up once, at creation; without one the changes are ignored.
    FunnelInProgress()
        .Subscribe([button = GetComponent<Button>()](bool funnel) {
            if (button) button->SetInteractable(!funnel);
        })
        .AddTo(this);
}

void DisableCanvasGroupInFunnel::OnCreate() {
    FunnelInProgress()
        .Subscribe([group = GetComponent<CanvasGroup>()](bool funnel) {
            if (group) group->SetInteractable(!funnel);
        })
        .AddTo(this);
}

// Depth.

float DynamicSortingBehaviour::Y() const {
    return GetTransform().Position().y;
}

void DynamicSortingBehaviour::SetDepth(int depth) {
    // A nested canvas takes its order from its parent unless it overrides the sorting, so the
    // depth would have no effect without this.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(depth);
}

void DynamicSortingBehaviour::OnEnable() {
    if (const Ref<DynamicSortingManager> manager = DynamicSortingManager::Instance()) manager->Register(this);
}

void DynamicSortingBehaviour::OnDisable() {
    if (const Ref<DynamicSortingManager> manager = DynamicSortingManager::Instance()) manager->Unregister(this);
}

Ref<DynamicSortingManager> DynamicSortingManager::Instance() {
    return *sortingManager;
}

void DynamicSortingManager::OnCreate() {
    *sortingManager = this;
}

void DynamicSortingManager::OnDestroy() {
    // Clears the reference only if it is still this manager's, so that a newer one is not lost
    // when the old one goes.
    if (sortingManager->Get() == this) *sortingManager = nullptr;
}

void DynamicSortingManager::Register(const Ref<DynamicSortingBehaviour>& behaviour) {
    components.push_back(behaviour);
    // Sorts at once, so a new canvas does not keep an unset depth until the next timed refresh.
    Refresh();
}

void DynamicSortingManager::Unregister(const Ref<DynamicSortingBehaviour>& behaviour) {
    // No new sort is needed: the others keep their depths and with them their order.
    std::erase(components, behaviour);
}

void DynamicSortingManager::Update() {
    timeSinceLastRefresh += Time::DeltaTime();
    if (timeSinceLastRefresh > deltaPerRefresh) Refresh();
}

void DynamicSortingManager::Refresh() {
    // Dead entries go first, because the sort reads the height through each reference.
    std::erase_if(components, [](const Ref<DynamicSortingBehaviour>& each) { return !each; });
    // Higher objects come first and get lower depths, so those further down are drawn in front.
    // With a minDepth of 10, heights 5, 3 and 1 get depths 10, 11 and 12. The stable sort keeps
    // objects of equal height from changing places between refreshes.
    std::ranges::stable_sort(components, std::greater<>(),
                             [](const Ref<DynamicSortingBehaviour>& each) { return each->Y(); });
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->SetDepth(minDepth + static_cast<int>(i));
    timeSinceLastRefresh = 0;
}

// Flights in and out of the fold button.

void PinTranslation::OnEnable() {
    PinAnimationManager::Instance().Register(this);
}

void PinTranslation::OnDisable() {
    PinAnimationManager::Instance().UnRegister(this);
}

void PinTranslation::StartAnimation(Vector3 from, const Ref<paxhaven::Transform>& to, float scaleFrom, float scaleTo,
                                    Action onStartAnimation, Action onEnd, bool isOut) {
    // A flight still under way is finished first, and its end action runs before the new start
    // action. When a show interrupts a hide, the view is thus switched off and then on, and stays
    // on.
    if (started) EndAnimation();
    if (onStartAnimation) onStartAnimation();
    started = true;
    fromScale = scaleFrom;
    toScale = scaleTo;
    time = 0;
    const Vector2 range = isOut ? durationInRange : durationOutRange;
    // The two ends may be given in either order: 0.6 and 0.4 draw a time between 0.4 and 0.6. Each
    // flight draws its own, so the pins do not move in step.
    duration = flightDice->dice.Range(std::min(range.x, range.y), std::max(range.x, range.y));
    fromPosition = from;
    target = to;
    onEndAnimation = std::move(onEnd);
    withOffset = isOut;
    // Puts the pin at its start right away, so it is not seen for a frame where it stood before.
    Animate(0);
}

void PinTranslation::Update() {
    if (!started) return;
    time += Time::DeltaTime();
    if (time > duration)
        EndAnimation();
    else
        Animate(time / duration);
}

void PinTranslation::EndAnimation() {
    started = false;
    // A step can overshoot the duration, so the last pose is set explicitly.
    Animate(1);
    // The action is taken out of its field before it runs, so it runs once, and a flight that it
    // starts can store its own.
    if (const Action end = std::exchange(onEndAnimation, {})) end();
}

void PinTranslation::Animate(float time01) {
    // Without a target nothing moves, but the time still runs and the end action is still called.
    if (!target) return;
    // Worked out anew at each step, so the flight follows a target that moves. The offset is in
    // the target's own space.
    const Vector3 end = target->TransformPoint(withOffset ? Vector3(offset, 0) : Vector3(0));
    // Each axis has its own curve, so the way can bend. From x 10 to 30, a curve value of 0.5
    // gives 20; the pin lands exactly on the target only if the curves end at 1.
    SetPosition(fromPosition.x + (end.x - fromPosition.x) * curveX.Evaluate(time01),
                fromPosition.y + (end.y - fromPosition.y) * curveY.Evaluate(time01));
    SetScale(fromScale + (toScale - fromScale) * curveScale.Evaluate(time01));
}

void PinTranslation::SetPosition(float x, float y) {
    // Keeps the depth, so a flight moves the pin only across the plane.
    GetTransform().SetPosition({x, y, GetTransform().Position().z});
}

void PinTranslation::SetScale(float scale) {
    GetTransform().SetLocalScale(Vector3(scale));
}

PinAnimationManager& PinAnimationManager::Instance() {
    return *animationManager;
}

void PinAnimationManager::Register(const Ref<PinTranslation>& translation) {
    // Registering twice has no effect; a double entry would start two flights for one pin.
    if (std::ranges::find(animations, translation) == animations.end()) animations.push_back(translation);
}

void PinAnimationManager::UnRegister(const Ref<PinTranslation>& translation) {
    std::erase(animations, translation);
}

void PinAnimationManager::StartAnimationToHide() {
    const Ref<paxhaven::Transform> button = TogglePinVisibleButton::TogglePinTransform();
    if (!button) return;
    // Goes through a copy, because starting a flight can run actions that switch views, and
    // enabling or disabling a translation changes the list.
    for (const Ref<PinTranslation>& translation : std::vector(animations)) {
        if (!translation) continue;
        const Ref<PinPreferenceView> preference = translation->GetComponentInParent<PinPreferenceView>();
        // Shrinks from full size to nothing on the way to the button. The view is switched off
        // only at the end, or the flight would not be seen.
        translation->StartAnimation(
            translation->GetTransform().Position(), button, 1, 0, {},
            [preference] {
                if (preference && preference->View()) preference->View()->SetActive(false);
            },
            false);
    }
}

void PinAnimationManager::StartAnimationToShow() {
    const Ref<paxhaven::Transform> button = TogglePinVisibleButton::TogglePinTransform();
    if (!button) return;
    for (const Ref<PinTranslation>& translation : std::vector(animations)) {
        if (!translation) continue;
        SceneObject* parent = translation->GetSceneObject().Parent();
        SceneObject* grandparent = parent ? parent->Parent() : nullptr;
        // The grandparent is where the flight lands, so a pin without one is left as it is.
        if (!grandparent) continue;
        const Ref<PinPreferenceView> preference = translation->GetComponentInParent<PinPreferenceView>();
        // The reverse of hiding: the view is switched on by the start action, before the first
        // step, and the pin grows from 0 to 1 on its way from the button.
        translation->StartAnimation(
            button->Position(), Ref<paxhaven::Transform>(&grandparent->GetTransform()), 0, 1,
            [preference] {
                if (preference && preference->View()) preference->View()->SetActive(true);
            },
            {}, true);
    }
}

}  // namespace paxhaven
