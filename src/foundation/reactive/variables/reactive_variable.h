#pragma once

#include "engine/assets/asset.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/variables/authorable.h"

namespace paxhaven {

class BoxCollider;
class SceneObject;
class Transform;

/// A value shared by all who refer to this asset. Like every variable, a new kind is an alias, and a line in a `.cpp`:
///
///     using SelectedRampVariable = ReactiveVariable<Ref<Ramp>>;
///     REGISTER_TYPE("SelectedRampVariable", SelectedRampVariable);
template <class T>
class ReactiveVariable : public Asset {
    REFLECTED(ReactiveVariable, Asset) {
        if constexpr (kAuthorable<T>) REFLECT_HERE(_useInitialValue, OPTIONAL(_initialValue));
    }

public:
    const ReadOnlyReactiveProperty<T>& Property() const { return _property; }
    const T& Value() const { return _property.Value(); }
    /// An equal value is dropped.
    void SetValue(T value) { _property.SetValue(std::move(value)); }

protected:
    void OnLoad() override {
        if (_useInitialValue) SetValue(_initialValue);
    }

private:
    bool _useInitialValue = true;
    T _initialValue{};
    ReactiveProperty<T> _property;
};

using BooleanReactiveVariable = ReactiveVariable<bool>;
using FloatReactiveVariable = ReactiveVariable<float>;
using IntReactiveVariable = ReactiveVariable<int>;
using LongReactiveVariable = ReactiveVariable<std::int64_t>;
using StringReactiveVariable = ReactiveVariable<std::string>;
using BoxColliderReactiveVariable = ReactiveVariable<Ref<BoxCollider>>;
using SceneObjectReactiveVariable = ReactiveVariable<Ref<SceneObject>>;
using TransformReactiveVariable = ReactiveVariable<Ref<Transform>>;

}  // namespace paxhaven
