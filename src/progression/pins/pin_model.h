#pragma once

#include "engine/core/function.h"
#include "engine/reactive/observable.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

class Material;
class Sprite;

/// What a tapped pin does, with its payload (for a pin over a building, the building's id) and the pin's object.
using PinTap = Function<void(const std::optional<std::string>& payload, const Ref<SceneObject>& pin)>;

/// One pin as its anchor asks for it: built fresh at each scheduling, never changed by the views.
class PinModel {
public:
    PinModel(int flowId, std::string path, std::string targetId, Ref<Material> backgroundMaterial, Ref<Sprite> icon,
             PinTap actionOnTap, std::optional<std::string> actionPayload = std::nullopt);
    virtual ~PinModel() = default;

    /// The flow's priority, which is also its identity.
    int FlowId() const { return _flowId; }
    /// The view's path.
    const std::string& Path() const { return _path; }
    /// The element the pin stands on; empty for an anchor without one.
    const std::string& TargetId() const { return _targetId; }
    /// Chosen by the flow's level.
    const Ref<Material>& BackgroundMaterial() const { return _backgroundMaterial; }
    const Ref<Sprite>& Icon() const { return _icon; }
    /// Empty when the view has no action.
    const PinTap& ActionOnTap() const { return _actionOnTap; }
    const std::optional<std::string>& ActionPayload() const { return _actionPayload; }
    void SetPayload(std::optional<std::string> payload) { _actionPayload = std::move(payload); }

private:
    int _flowId;
    std::string _path, _targetId;
    Ref<Material> _backgroundMaterial;
    Ref<Sprite> _icon;
    PinTap _actionOnTap;
    std::optional<std::string> _actionPayload;
};

/// A pin that the world's pool draws over a building.
class PooledPinModel final : public PinModel {
public:
    PooledPinModel(const PinModel& model, Ref<paxhaven::Transform> transform, Observable<bool> showObservable)
        : PinModel(model), Transform(std::move(transform)), ShowObservable(std::move(showObservable)) {}

    Ref<paxhaven::Transform> Transform;
    /// Whether it may show: not while its building is being moved.
    Observable<bool> ShowObservable;
};

}  // namespace paxhaven
