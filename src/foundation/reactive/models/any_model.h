#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ptr.h"
#include "foundation/reactive/models/view_model.h"

namespace paxhaven {

/// How a model of class `T` is held: engine objects by Ref, everything else by Ptr.
template <class T>
using ModelHandle = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, Ptr<T>>;

/// A model of any class, or none. Two are equal when their view models are, or when they are the same other object.
class AnyModel {
public:
    AnyModel() = default;
    AnyModel(std::nullptr_t) {}
    /// Shares a copy of the view model.
    template <std::derived_from<ViewModel> T>
    AnyModel(T model) : AnyModel(Make<T>(std::move(model))) {}
    /// An object that is no ViewModel is found again only under the very class `T`.
    template <class T>
    AnyModel(const Ptr<T>& model) : _shared(model), _type(&typeid(T*)) {
        if constexpr (std::is_polymorphic_v<T>) _viewModel = dynamic_cast<ViewModel*>(model.get());
    }
    template <class T>
    AnyModel(const Ref<T>& object) : _object(object) {}

    /// False for none, and for a destroyed object.
    explicit operator bool() const { return _shared || _object; }
    bool operator==(const AnyModel& other) const;

    /// The model as that class or interface, or null.
    template <class T>
    T* Get() const {
        if constexpr (std::is_class_v<T>) {
            if (_viewModel) return dynamic_cast<T*>(_viewModel);
            if (_object) return dynamic_cast<T*>(_object.GetObject());
        }
        return _shared && *_type == typeid(T*) ? static_cast<T*>(_shared.get()) : nullptr;
    }
    template <class T>
    bool Is() const {
        return Get<T>() != nullptr;
    }
    /// The same as a handle to keep. A Ptr to an interface of an engine object does not keep that object alive.
    template <class T>
    ModelHandle<T> As() const {
        T* target = Get<T>();
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return target ? Ptr<T>(_shared, target) : nullptr;
        }
    }

private:
    std::shared_ptr<void> _shared;
    const std::type_info* _type = nullptr;
    ViewModel* _viewModel = nullptr;
    AnyRef _object;
};

}  // namespace paxhaven
