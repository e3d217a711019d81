#pragma once

#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

ENUM(DisposableLifecycleMode, AwakeDestroy, EnableDisable);

/// A widget that follows something, for its whole life or while it is enabled.
/// An override of OnCreate or OnEnable calls this one too.
class ReactiveComponent : public Behaviour {
    REFLECTED(ReactiveComponent, Behaviour);

public:
    /// With `DelaySubscription`, the owner calls this once the source is ready. The subscription follows the life of
    /// `componentToAddTo`, by default of this component.
    void Subscribe(const Component* componentToAddTo = nullptr, const Action& doOnSubscribe = {},
                   const Action& doOnUnsubscribe = {});

protected:
    virtual DisposableLifecycleMode DisposeLifecycle() const { return DisposableLifecycleMode::AwakeDestroy; }
    void OnCreate() override { SubscribeAt(DisposableLifecycleMode::AwakeDestroy); }
    void OnEnable() override { SubscribeAt(DisposableLifecycleMode::EnableDisable); }

    bool DelaySubscription = false;

private:
    /// Updates the widget for as long as it is subscribed.
    virtual Observable<Unit> Updates() = 0;
    void SubscribeAt(DisposableLifecycleMode moment);

    Subscription _updates;
};

template <class T>
class ComponentWithReactiveProperty : public ReactiveComponent {
protected:
    virtual Observable<T> PropertyToObserve() = 0;
    virtual void UpdateComponent(const T& value) = 0;

private:
    Observable<Unit> Updates() final {
        return PropertyToObserve().Do([this](const T& value) { UpdateComponent(value); }).AsUnit();
    }
};

/// Updated at once and whenever the count changes, so not when an item is replaced.
template <class T>
class ComponentWithReactiveCollection : public ReactiveComponent {
protected:
    virtual const ReactiveCollection<T>& CollectionToObserve() = 0;
    virtual void UpdateComponent(const ReactiveCollection<T>& collection) = 0;

private:
    Observable<Unit> Updates() final {
        const ReactiveCollection<T>* items = &CollectionToObserve();
        return items->ObserveCountChanged(true).Do([this, items] { UpdateComponent(*items); }).AsUnit();
    }
};

/// Writes a value into the Text of its object.
template <class T>
class TextDisplayWithReactiveProperty : public ComponentWithReactiveProperty<T> {
protected:
    Ref<Text> GetText() const { return this->template GetComponent<Text>(); }
};

/// A sign in the world is a Text on a canvas too.
template <class T>
using Text2DDisplayWithReactiveProperty = TextDisplayWithReactiveProperty<T>;
template <class T>
using Text3DDisplayWithReactiveProperty = TextDisplayWithReactiveProperty<T>;

template <class T>
class TextDisplayWithReactiveCollection : public ComponentWithReactiveCollection<T> {
protected:
    Ref<Text> GetText() const { return this->template GetComponent<Text>(); }
};

/// Writes a shared variable asset into the Text of its object at each of the variable's writes, not at its own
/// creation: any number of displays, and whatever writes the variable, share one value.
template <class TVariable, class T>
class TextDisplayWithVariable : public Behaviour {
    REFLECTED(TextDisplayWithVariable, Behaviour) REFLECT_HERE(_variable);

protected:
    void OnCreate() override {
        _variable->RegisterListener([this](const T& value) { OnVariableChanged(value); }).AddTo(this);
        _text = GetComponent<Text>();
    }
    virtual void OnVariableChanged(const T& value) = 0;

    const Ref<TVariable>& Variable() const { return _variable; }
    const Ref<Text>& GetText() const { return _text; }

private:
    Ref<TVariable> _variable;
    Ref<Text> _text;
};

/// Switches the Canvas of its object.
class CanvasEnabler : public ComponentWithReactiveProperty<bool> {
protected:
    void UpdateComponent(const bool& activate) override { GetComponent<Canvas>()->SetEnabled(activate); }
};

}  // namespace paxhaven
