#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/reactive/models/model_holder.h"

namespace paxhaven {

/// While it is enabled, shows each model of the nearest holder that has that interface.
/// A subclass says `REFLECTED(Name, Behaviour)`.
template <class Interface>
class InterfaceView : public Behaviour {
protected:
    virtual void Show(const Interface& model) = 0;

    void OnEnable() override {
        GetModelObservableNotNull<Interface>(this)
            .Subscribe([this](const auto& model) { Show(*model); })
            .AddToOnDisable(this);
    }
};

/// A view whose `statement` puts `model` onto a component of its own object. Only prefabs use it.
#define SIMPLE_VIEW(Name, Interface, statement)          \
    class Name final : public InterfaceView<Interface> { \
        REFLECTED(Name, Behaviour);                      \
        void Show(const Interface& model) override {     \
            statement;                                   \
        }                                                \
    };                                                   \
    REFLECT(Name)

}  // namespace paxhaven
