/*
 * Ties interface controls to shared references through which tutorial lessons highlight, lock and
 * scroll them, and hear their clicks. SetReference drops the old subscriptions and calls the
 * virtual RegisterHintListeners, where each override runs its base first and then adds its own to
 * _listeners. Hints, locks and scroll requests flow from the reference into the control, while
 * clicks flow back through ButtonClicked. A scroll view also passes a lesson's sorting to the
 * FunnelRecyclerViewSortController above it, which applies it to the contract list.
 * FunnelUISelectableBlocked stands apart and follows the FunnelManager directly.
 */
#include "progression/tutorial/funnel_ui_components.h"

#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/shop/contract_shop_model.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/hint_behaviours.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/widgets/custom_toggle.h"
#include "ui/widgets/reactive_view_holders.h"

namespace paxhaven {

REFLECT(FunnelUIComponent, OPTIONAL(_reference));
REFLECT(FunnelDeactivatableUIComponent);
REFLECT(FunnelUISelectable);
REFLECT(FunnelUIScrollView, isHorizontal);
REFLECT(FunnelRecyclerViewSortController);

// The old listeners go first, so the previous reference can no longer switch the hint on after it
// is turned off here. A null reference leaves the control with no hint and no listeners, which is
// why the overrides of RegisterHintListeners may use the reference unchecked.
void FunnelUIComponent::SetReference(const Ref<FunnelUIComponentReference>& reference) {
    _listeners.Clear();
    ToggleHint(false);
    _reference = reference;
    if (_reference) RegisterHintListeners();
}

void FunnelUIComponent::RegisterHintListeners() {
    _listeners.Add(ObserveHint().DistinctUntilChanged().Subscribe([this](bool on) { ToggleHint(on); }));
}

Observable<bool> FunnelUIComponent::ObserveHint() {
    const Ref<ViewHolder> row = GetComponentInParent<ViewHolder>();
    // Outside a list the value Hint holds at subscription is dropped, so only later changes count.
    // IsValidElement is asked each time the hint changes.
    if (!row) return _reference->Hint.SkipFirst().Select([this](bool hint) { return hint && IsValidElement(); });

    // The hint follows its item as the rows are recycled. The reference is shared, and a lesson says which row it means
    // only when it points: rows made before then follow their rebinding all the same, or a hint would stay on the row
    // that showed the item when it came, whatever item that row shows next.
    Observable<Unit> bound = Observable<Unit>::Return();
    if (const auto legacy = row.As<PXHReactiveViewHolder>())
        bound = legacy->ObserveBindData();
    else if (const auto holder = row->GetComponent<ModelHolder>())
        bound = holder->ModelObservable().AsUnit();
    // Evaluated again on each hint change and each rebinding. If the hint is on and Selects
    // accepts this row's item, the result is true; when the row is rebound to an item it refuses,
    // the result turns false and ToggleHint(false) runs. A reference that is not for list elements
    // lights the control in whichever row it sits.
    return CombineLatest(_reference->Hint, bound).Select([this, row](bool hint, Unit) {
        return hint && (!_reference->IsAListElement || _reference->Selects(row->AdapterPosition(), ElementIdInList));
    });
}

void FunnelUIComponent::ToggleHint(bool enable) {
    // Stopping the old blink restores the image's own colour before a new blink reads it below.
    // Otherwise red or black could be captured as the colour to return to.
    _blinking.Dispose();
    for (const Ref<FTUEShowHintBehaviour>& hint : std::exchange(_hints, {}))
        if (hint) hint->Kill();
    if (!enable) return;
    if (!_reference->Behaviours.empty()) {
        for (const ActionBehaviourInfo& info : _reference->Behaviours) {
            // A kind without a component is skipped. If that happens to all of them, nothing is
            // shown, because the blink is only for references with no behaviours at all.
            const ComponentClass* kind = FTUEBehaviourUtils::GetInfo(info.type).component;
            if (!kind) continue;
            const Ref<FTUEShowHintBehaviour> hint = GetSceneObject().AddComponent(*kind).As<FTUEShowHintBehaviour>();
            hint->Bind(info);
            hint->Trigger(Ref<FunnelUIComponent>(this));
            _hints.push_back(hint);
        }
        return;
    }
    // Without a way of its own, the control blinks.
    const Ref<Image> image = GetComponentInChildren<Image>();
    if (!image) return;
    // StartWith makes the first flip come at once rather than after 0.1 seconds; red and black
    // then alternate until _blinking is disposed.
    _blinking = Interval(TimeSpan::FromSeconds(0.1))
                    .StartWith({})
                    .Scan(false, [](bool red, Unit) { return !red; })
                    .Finally([image, color = image->GetColor()] {
                        if (image) image->SetColor(color);
                    })
                    .Subscribe([image](bool red) {
                        if (image) image->SetColor(red ? Color{1, 0, 0, 1} : Color::Black());
                    });
}

void FunnelDeactivatableUIComponent::RegisterHintListeners() {
    FunnelUIComponent::RegisterHintListeners();
    auto& interactable = GetComponentReference().As<FunnelDeactivatableUIComponentReference>()->Interactable;
    // The shared value is combined with the control's own state before subscribing, so registering
    // can lock but not unlock: shared true with a locked control gives false, and shared false
    // stays false. Without this, the subscription could unlock a control that was already locked.
    interactable.SetValue(interactable.Value() && IsInteractable());
    _listeners.Add(interactable.Subscribe([this](bool on) {
        if (IsValidElement()) SetInteractable(on);
    }));
}

void FunnelDeactivatableUIComponent::CheckContent(ContentCheck& check) const {
    // RegisterHintListeners casts the reference to this kind without testing the result, so a
    // wrong kind has to be caught here. No reference at all is allowed.
    check.Require(!GetComponentReference() || GetComponentReference().Is<FunnelDeactivatableUIComponentReference>(),
                  "its reference cannot lock anything");
}

void FunnelUISelectable::RegisterHintListeners() {
    FunnelDeactivatableUIComponent::RegisterHintListeners();
    const auto reference = GetComponentReference().As<FunnelUISelectableReference>();
    _listeners.Add(OnClickListener().Subscribe([this, reference] {
        // Validity is tested at click time, since a recycled row may show another item by then.
        if (IsValidElement()) reference->ButtonClicked.Trigger();
    }));
}

bool FunnelUISelectable::IsInteractable() const {
    return GetComponentInChildren<Selectable>()->Interactable();
}

void FunnelUISelectable::SetInteractable(bool interactable) {
    GetComponentInChildren<Selectable>()->SetInteractable(interactable);
}

Ref<ScrollRect> FunnelUIScrollView::View() const {
    return GetComponentInChildren<ScrollRect>();
}

bool FunnelUIScrollView::IsInteractable() const {
    // Only the configured axis is read and locked; scrolling along the other one is left as it is.
    return isHorizontal ? View()->Horizontal() : View()->Vertical();
}

void FunnelUIScrollView::SetInteractable(bool interactable) {
    isHorizontal ? View()->SetHorizontal(interactable) : View()->SetVertical(interactable);
}

void FunnelUIScrollView::RegisterHintListeners() {
    FunnelDeactivatableUIComponent::RegisterHintListeners();
    _listeners.Add(List()->ScrollToLast.Subscribe([this] { View()->SetNormalizedPosition({0, 0}); }));
    _listeners.Add(List()->ScrollToPosition.Subscribe([this](int position) { ScrollToPosition(position); }));
    _listeners.Add(List()->ScrollToId.Subscribe([this](const std::string& id) { ScrollToId(id); }));
    // The order in force when the list is made is its own already, unless a lesson put one of its own before then.
    if (const Ref<FunnelRecyclerViewSortController> sorter = GetComponentInParent<FunnelRecyclerViewSortController>()) {
        const auto& order = List()->OverrideSortingMethod;
        // With no order set, the first value is the current null and is skipped, sparing a
        // needless refresh; with one set, nothing is skipped and it applies at once. A later null
        // passes through and ends the override.
        _listeners.Add(order.AsObservable().Skip(order.Value() ? 0 : 1).Subscribe([sorter](const auto* sorting) {
            if (sorter) sorter->SetOverrideSortingMethod(sorting);
        }));
    }
}

void FunnelRecyclerViewSortController::SetOverrideSortingMethod(const IRecyclerViewOverrideSorting* sorting) {
    // Stored before the two triggers, so that a list rebuilt in response already sorts with the
    // new order.
    overrideSorting = sorting;
    if (const Ref<ContractShopDataSetChangeHolder> changes = GetComponent<ContractShopDataSetChangeHolder>())
        changes->SetTriggerOn();
    forceRefresh.Trigger();
}

std::vector<contract_shop::ContractModel> FunnelRecyclerViewSortController::OverrideSorting(
    std::vector<contract_shop::ContractModel> list) const {
    // Without an override the list comes back in the order it was given.
    return overrideSorting ? overrideSorting->OverrideSort(std::move(list)) : list;
}

void FunnelUIScrollView::ScrollToPosition(int position) {
    const Ref<RecyclerView> list = View()->GetComponent<RecyclerView>();
    // Throws where ScrollToId only logs. The RecyclerView must sit on the same object as the
    // ScrollRect.
    if (!list) throw std::logic_error("ScrollToPosition is currently not supported outside of RecyclerView");
    list->ScrollToPosition(position);
}

void FunnelUIScrollView::ScrollToId(const std::string& id) {
    if (id.empty()) return Logs::Funnel.Error().Write("Trying to use ScrollToId with an empty id.");
    const Ref<RecyclerView> list = View()->GetComponent<RecyclerView>();
    if (!list) return Logs::Funnel.Error().Write("Scrolling to an element needs a RecyclerView.");
    const std::string& name = list->GetSceneObject().Name();
    auto wrappers = list->GetComponentsInChildren<FunnelUIComponent>();
    // This scroll view is itself a FunnelUIComponent and may be among those found, so it is taken
    // out before looking for elements.
    std::erase(wrappers, this);
    if (wrappers.empty())
        return Logs::Funnel.Error().Write("No FunnelUIComponents found in recyclerView {}. Unable to scroll to Id {}.",
                                          name, id);
    // Only elements present under the list are searched, so an item that has no row at the moment
    // is not found and the list stays put. With duplicate ids the first match wins.
    const auto row = std::ranges::find_if(wrappers, [&id](const auto& each) { return each->ElementIdInList == id; });
    if (row == wrappers.end()) return Logs::Funnel.Warning().Write("Unable to find {} in recyclerView {}.", id, name);
    const int position = (*row)->PositionInList;
    if (position < 0)
        return Logs::Funnel.Error().Write("Element{} in recyclerView has invalid position ({}).", id, position);
    list->ScrollToPosition(position);
}

// Adds nothing to the base: it can show a hint but has no lock or click.
class FunnelUIImage final : public FunnelUIComponent {
    REFLECTED(FunnelUIImage, FunnelUIComponent);
};
REFLECT(FunnelUIImage);

class FunnelUIRectTransform final : public FunnelUIComponent {
    REFLECTED(FunnelUIRectTransform, FunnelUIComponent);
};
REFLECT(FunnelUIRectTransform);

// Locks everything under one canvas by switching its raycasts, instead of a single control.
class FunnelUIGraphicRaycaster final : public FunnelDeactivatableUIComponent {
    REFLECTED(FunnelUIGraphicRaycaster, FunnelDeactivatableUIComponent);

    bool IsInteractable() const override { return GetComponentInChildren<Canvas>()->Raycasts(); }
    void SetInteractable(bool interactable) override { GetComponentInChildren<Canvas>()->SetRaycasts(interactable); }
};
REFLECT(FunnelUIGraphicRaycaster);

REFLECT(FunnelUIButton);

Observable<Unit> FunnelUIButton::OnClickListener() const {
    return GetComponentInChildren<Button>()->OnClick();
}

REFLECT(FunnelUIToggle);

Observable<Unit> FunnelUIToggle::OnClickListener() const {
    // Only switching on counts as a click; switching off reports nothing.
    return GetComponentInChildren<Toggle>()->OnValueChanged().WhereTrue().AsUnit();
}

class FunnelUICustomToggle final : public FunnelUISelectable {
    REFLECTED(FunnelUICustomToggle, FunnelUISelectable);

    Observable<Unit> OnClickListener() const override {
        return GetComponentInChildren<CustomToggle>()->OnValueChanged().WhereTrue().AsUnit();
    }
    // The toggle's own setter also gives it its locked look, which the selectable's alone leaves as it was.
    void SetInteractable(bool interactable) override {
        GetComponentInChildren<CustomToggle>()->SetInteractable(interactable);
    }
};
REFLECT(FunnelUICustomToggle);

/// Locks the control of its object while any tutorial runs.
class FunnelUISelectableBlocked final : public Behaviour {
    REFLECTED(FunnelUISelectableBlocked, Behaviour);

    void OnStart() override {
        // The manager is looked up once, at start. Without one the control keeps its own state.
        if (!FunnelManager::Instance()) return;
        FunnelManager::Instance()
            ->AFunnelIsInProgress()
            .Subscribe([this](bool running) { GetComponent<Selectable>()->SetInteractable(!running); })
            .AddTo(this);
    }
};
REFLECT(FunnelUISelectableBlocked);

}  // namespace paxhaven
