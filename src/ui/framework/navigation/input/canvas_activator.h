#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Marks a behaviour that is switched off while the canvas of its CanvasActivator is hidden.
struct ICanvasEnableListener {
    virtual ~ICanvasEnableListener() = default;
};

/// Rests the listeners below the Canvas of its object while that, or one above it, is disabled.
class CanvasActivator final : public Behaviour {
    REFLECTED(CanvasActivator, Behaviour);

public:
    void CheckEnableChanged();

private:
    void Update() override { CheckEnableChanged(); }

    std::vector<Ref<Behaviour>> _listeners;
    bool _wasShown = true;
};

}  // namespace paxhaven
