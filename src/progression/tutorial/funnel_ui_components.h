#pragma once

#include "engine/scene/behaviour.h"
#include "progression/tutorial/funnel_ui_references.h"

namespace paxhaven {

class FTUEShowHintBehaviour;
class ScrollRect;

/// Lets a tutorial point at its object. Content names it FunnelUIImage or FunnelUIRectTransform; the wrappers of
/// controls are FunnelUIButton, FunnelUIToggle, FunnelUICustomToggle and FunnelUIGraphicRaycaster.
class FunnelUIComponent : public Behaviour {
    REFLECTED(FunnelUIComponent, Behaviour);

public:
    const Ref<FunnelUIComponentReference>& GetComponentReference() const { return _reference; }
    void SetReference(const Ref<FunnelUIComponentReference>& reference);

    /// Of the row that it sits in. See UserInterfaceUtils::InitializeFunnelInfoIfNeeded.
    int PositionInList = -1;
    std::optional<std::string> ElementIdInList;

protected:
    FunnelUIComponent() = default;
    void OnCreate() override { SetReference(_reference); }
    /// An override calls this first.
    virtual void RegisterHintListeners();
    bool IsValidElement() const { return _reference->Selects(PositionInList, ElementIdInList); }

    /// They end when the reference is replaced.
    CompositeDisposable _listeners;

private:
    void OnDestroy() override {
        _listeners.Clear();
        ToggleHint(false);
    }
    Observable<bool> ObserveHint();
    void ToggleHint(bool enable);

    Ref<FunnelUIComponentReference> _reference;
    Subscription _blinking;
    std::vector<Ref<FTUEShowHintBehaviour>> _hints;
};

/// A tutorial can also lock it.
class FunnelDeactivatableUIComponent : public FunnelUIComponent {
    REFLECTED(FunnelDeactivatableUIComponent, FunnelUIComponent);

protected:
    void RegisterHintListeners() override;
    void CheckContent(ContentCheck& check) const override;
    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

/// A tutorial can also wait for its click.
class FunnelUISelectable : public FunnelDeactivatableUIComponent {
    REFLECTED(FunnelUISelectable, FunnelDeactivatableUIComponent);

protected:
    void RegisterHintListeners() override;
    bool IsInteractable() const override;
    void SetInteractable(bool interactable) override;
    virtual Observable<Unit> OnClickListener() const = 0;
};

class FunnelUIButton final : public FunnelUISelectable {
    REFLECTED(FunnelUIButton, FunnelUISelectable);

    Observable<Unit> OnClickListener() const override;
};

class FunnelUIToggle final : public FunnelUISelectable {
    REFLECTED(FunnelUIToggle, FunnelUISelectable);

    Observable<Unit> OnClickListener() const override;
};

/// A tutorial can lock one axis of the list, wait for its content and bring a row into view.
/// Holds a tutorial's own order for the list of contracts under it, and has that list sorted again when it changes.
class FunnelRecyclerViewSortController final : public Behaviour {
    REFLECTED(FunnelRecyclerViewSortController, Behaviour);

public:
    /// None gives the list back to its own order. Either way the list is built again whole.
    void SetOverrideSortingMethod(const IRecyclerViewOverrideSorting* sorting);
    std::vector<contract_shop::ContractModel> OverrideSorting(std::vector<contract_shop::ContractModel> list) const;
    /// An event each time the list must be sorted again.
    Observable<Unit> ForceRefresh() const { return forceRefresh.AsObservable(); }

private:
    const IRecyclerViewOverrideSorting* overrideSorting = nullptr;
    Subject<> forceRefresh;
};

class FunnelUIScrollView final : public FunnelDeactivatableUIComponent {
    REFLECTED(FunnelUIScrollView, FunnelDeactivatableUIComponent);

public:
    /// Whoever fills the list calls these before, and after the next update of its rows.
    void StartListLoading() { List()->ContentLoaded.SetValue(false); }
    void EndListLoading() { List()->ContentLoaded.SetValue(true); }
    /// Throws without a RecyclerView.
    void ScrollToPosition(int position);
    /// Finds only the rows that have a view.
    void ScrollToId(const std::string& id);

private:
    void RegisterHintListeners() override;
    bool IsInteractable() const override;
    void SetInteractable(bool interactable) override;
    Ref<FunnelUIListReference> List() const { return GetComponentReference().As<FunnelUIListReference>(); }
    Ref<ScrollRect> View() const;

    bool isHorizontal = false;
};

}  // namespace paxhaven
