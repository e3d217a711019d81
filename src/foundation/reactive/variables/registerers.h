/*
 * Puts a component or its scene object into shared variable assets, so that others can reach it
 * through the asset alone. OnCreate publishes, and for components OnDestroy withdraws what was
 * published if so configured. The mode picks which of the two variables a component uses, and the
 * other may stay empty.
 */
#pragma once

#include "engine/scene/transform.h"
#include "foundation/reactive/variables/reactive_collection_variable.h"
#include "foundation/reactive/variables/reactive_variable.h"

namespace paxhaven {

ENUM(RegisterMode, Single, List);

/// Publishes its object's component of class T in a variable or a list, from its creation to its destruction.
template <class T>
class RegisterComponentReactive : public Component {
    REFLECTED(RegisterComponentReactive, Component)
    REFLECT_HERE(_registerMode, OPTIONAL(_variable), OPTIONAL(_listVariable), _removeOnDestroy);

public:
    // OnCreate uses that variable without a test of its own, so content has to supply it.
    void CheckContent(ContentCheck& check) const override {
        check.Require(IsSingleMode() ? bool(_variable) : bool(_listVariable), "the variable of its mode is missing");
    }

protected:
    void OnCreate() override {
        _registered = GetComponent<T>();
        IsSingleMode() ? _variable->SetValue(_registered) : _listVariable->Add(_registered);
    }
    void OnDestroy() override {
        // With this off, the reference stays published after the component is destroyed.
        if (!_removeOnDestroy) return;
        if (IsSingleMode()) {
            if (_variable) _variable->SetValue(nullptr);
        } else if (_listVariable) {
            _listVariable->Remove(_registered);
        }
    }

private:
    bool IsSingleMode() const { return _registerMode == RegisterMode::Single; }

    RegisterMode _registerMode = RegisterMode::Single;
    Ref<ReactiveVariable<Ref<T>>> _variable;
    Ref<ReactiveListVariable<Ref<T>>> _listVariable;
    bool _removeOnDestroy = true;
    // Kept so that OnDestroy can name the same entry that OnCreate added to the list.
    Ref<T> _registered;
};

using RegisterTransformReactive = RegisterComponentReactive<Transform>;
using TransformReactiveListVariable = ReactiveListVariable<Ref<Transform>>;

/// Publishes its object in a variable, and never withdraws it.
class RegisterSceneObjectReactive final : public Component {
    REFLECTED(RegisterSceneObjectReactive, Component);

    void OnCreate() override { _variable->SetValue(&GetSceneObject()); }

    Ref<SceneObjectReactiveVariable> _variable;
};

}  // namespace paxhaven
