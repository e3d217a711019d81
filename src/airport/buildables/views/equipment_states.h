#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

class Buildable;
class BuildableParticlesStateInfo;
class ClipAnimator;
class MeshRenderer;

/// Shows on a view whether its building is open, and plays the bursts of its construction, opening and sale.
class EquipmentStateManager : public Component {
    REFLECTED(EquipmentStateManager, Component);

public:
    virtual void SetBuildableStateVisual(bool closed);
    void Construct(const Buildable& buildable) const;
    void Validate(const Buildable& buildable) const;
    void Sell(const Buildable& buildable) const;
    void Select() const;

private:
    std::vector<Ref<SceneObject>> _showWhenInactive, _hideWhenInactive;
    /// They pause while it is closed.
    std::vector<Ref<ClipAnimator>> _animators;
    Ref<ClipAnimator> _selectAnimator;
    Ref<BuildableParticlesStateInfo> _buildableParticlesState;
};

class EquipmentStateDefaultInterior : public EquipmentStateManager {
    REFLECTED(EquipmentStateDefaultInterior, EquipmentStateManager);
};

class EquipmentStateCheckInDesk final : public EquipmentStateDefaultInterior {
    REFLECTED(EquipmentStateCheckInDesk, EquipmentStateDefaultInterior);

public:
    void SetBuildableStateVisual(bool closed) override;

private:
    std::vector<Ref<MeshRenderer>> _beltRenderers;
};

/// A closed one stays dark at night.
class EquipmentStateDefaultExterior : public EquipmentStateManager {
    REFLECTED(EquipmentStateDefaultExterior, EquipmentStateManager);

public:
    void SetBuildableStateVisual(bool closed) override;
};

class EquipmentStateAtc final : public EquipmentStateDefaultExterior {
    REFLECTED(EquipmentStateAtc, EquipmentStateDefaultExterior);

public:
    void SetBuildableStateVisual(bool closed) override;

private:
    Ref<ClipAnimator> _radarAnimator;
};

}  // namespace paxhaven
