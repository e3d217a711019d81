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

}  // namespace paxhaven
