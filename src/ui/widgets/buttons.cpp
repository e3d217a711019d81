/*
 * Turns clicks into callbacks, screen closings and cooldowns, and decides when buttons may be
 * clicked. ObservableButton wires the click and the permission on each enable, and its subclasses
 * supply OnClick. Separately, each BaseVisibilitySetter registers a condition with the holder
 * above it, and ButtonInteractableHolder combines them all into one state for its Button.
 */
#include "ui/widgets/buttons.h"

#include "datastores/badges/notification_badge_view.h"
#include "engine/core/log.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "progression/tutorial/funnel_manager.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"

namespace paxhaven {

REFLECT(BooleanButton);
REFLECT(ObservableButton);
REFLECT(ObservableButtonCloseLayer, _screenStack, _layerToClose);
REFLECT(ObservableButtonCooldown, _cooldownDuration);
REFLECT(ButtonInteractableHolder, _affectsNotification, OPTIONAL(_notificationBadgeView));
REFLECT(BaseVisibilitySetter);

void BooleanButton::OnEnable() {
    GetButton()
        ->OnClick()
        .Subscribe([this] {
            // Without a callback, a click emits nothing, not even false.
            if (_callback) _onClick.OnNext(_callback());
        })
        .AddToOnDisable(this);
}

void ObservableButton::OnEnable() {
    ObserveCanClick().Subscribe([this](bool can) { SetInteractable(can); }).AddToOnDisable(this);
    GetButton()->OnClick().Subscribe([this] { OnClick(); }).AddToOnDisable(this);
}

void ObservableButtonCloseLayer::CloseAll(ScreenLayer layer) {
    // Gathered before any is closed, since closing a screen can change the stack being walked.
    std::vector<Ref<ScreenElement>> screens;
    for (const auto& entry : _screenStack->Elements()) {
        const int bits = static_cast<int>(entry.Layer.As<ScreenLayer>());
        // With a layer of binary 0110, an entry of 0010 passes and one of 1010 does not. Inserting
        // at the front makes the last entry close first.
        if ((bits & ~static_cast<int>(layer)) == 0) screens.insert(screens.begin(), entry.Screen);
    }
    for (const Ref<ScreenElement>& screen : screens) screen->Close();
}

void ObservableButtonCooldown::OnClick() {
    SetInteractable(false);
    // Tied to the life of the component and not to its being enabled, so a disable midway does not
    // leave the button locked.
    DelaySeconds(_cooldownDuration).Subscribe([this] { SetInteractable(true); }).AddTo(this);
}

void ButtonInteractableHolder::Register(const std::string& id, bool value) {
    _buttonVisibilityConditions[id] = value;
    _changed.Trigger();
}

void ButtonInteractableHolder::Unregister(const std::string& id) {
    // An unknown id changes no condition, so it causes no update.
    if (_buttonVisibilityConditions.erase(id) > 0) _changed.Trigger();
}

void ButtonInteractableHolder::OnCreate() {
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    // Where no tutorial can run, the conditions need not wait for one to end.
    const Observable<bool> funnelFree =
        funnels ? Observable<bool>(funnels->AFunnelIsInProgress().WhereFalse()) : Observable<bool>::Return(false);
    // The initial value lets the button be set even if nobody registers. Several changes in one
    // frame lead to a single Apply.
    CombineLatest(_changed.StartWith({}), funnelFree).ThrottleToEndOfFrame().Subscribe([this] { Apply(); }).AddTo(this);
}

void ButtonInteractableHolder::Apply() {
    // With no conditions this is true, so the button is interactable.
    const bool allHold =
        std::ranges::all_of(_buttonVisibilityConditions, [](const auto& condition) { return condition.second; });
    GetComponent<Button>()->SetInteractable(allHold);
    if (_affectsNotification) _notificationBadgeView->GetSceneObject().SetActive(allHold);
}

void BaseVisibilitySetter::OnStart() {
    const Ref<IBaseStateHolder> holder = GetComponentInParent<IBaseStateHolder>();
    if (!holder) return Log::Error("No StateHolder in button " + GetSceneObject().Name() + "!");
    // Unique to this component, so several setters under one holder do not overwrite each other.
    const std::string id = std::to_string(AnyRef(this).InstanceId());
    // Never keeps the stream open after its source completes. Otherwise Finally would run then and
    // withdraw a condition that should last as long as this component.
    ObserveStateChanged()
        .Concat(Observable<bool>::Never())
        .Finally([holder, id] {
            // The holder may already be destroyed when this runs.
            if (holder) holder->Unregister(id);
        })
        .Subscribe([holder, id](bool value) { holder->Register(id, value); })
        .AddTo(this);
}

REFLECT(DestroyOnDisable);

void DestroyOnDisable::OnDisable() {
    Destroy(&GetSceneObject());
}

}  // namespace paxhaven
