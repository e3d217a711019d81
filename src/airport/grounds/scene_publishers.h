#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/variables/reactive_variable.h"

namespace paxhaven {

class BoxCollider;

/// Hands the box of the terminal to whoever holds the same shared value, as the camera does for the ground it may
/// look at from inside. The box is on the object's own collider, set once the object is created.
class TerminalCollider final : public Behaviour {
    REFLECTED(TerminalCollider, Behaviour);

public:
    Ref<BoxCollider> Collider() const;

private:
    void OnStart() override;

    AssetReference<BoxColliderReactiveVariable> _reference;
};

/// Hands its transform on: the middle of the terminal, whose forward and right axes orient the camera's limits.
class TerminalOrigin final : public Behaviour {
    REFLECTED(TerminalOrigin, Behaviour);

    void OnStart() override;

    AssetReference<TransformReactiveVariable> _reference;
};

/// Hands the box of the outside on, within which the middle of the camera's view stays.
class TerrainCollider final : public Behaviour {
    REFLECTED(TerrainCollider, Behaviour);

public:
    Ref<BoxCollider> Collider() const;

private:
    void OnStart() override;

    AssetReference<BoxColliderReactiveVariable> _reference;
};

}  // namespace paxhaven
