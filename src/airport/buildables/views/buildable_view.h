#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class BuildableSkin;
class EngineBuildable;

/// Shows wear as grime on the renderer of its object.
class BuildableWearView final : public Component {
    REFLECTED(BuildableWearView, Component);

public:
    /// False when there is no renderer.
    bool UpdateWearMaterial(float wearPercentage) const;
};

/// Shows its objects one after another as a stock grows.
class GradualFill : public Component {
    REFLECTED(GradualFill, Component);

public:
    virtual void Initialize(const Ptr<EngineBuildable>& twin) = 0;
    void SetFill(float current, float maximum) const;

private:
    std::vector<Ref<SceneObject>> _objects;
};

class CabinCleaningBuildingGradualFill final : public GradualFill {
    REFLECTED(CabinCleaningBuildingGradualFill, GradualFill);

public:
    void Initialize(const Ptr<EngineBuildable>& twin) override;

private:
    Subscription _garbage;
};

/// The root of a skin's prefab. Its object has a GreyScaleRenderer, and may have an EquipmentStateManager.
class BuildableView final : public Component {
    REFLECTED(BuildableView, Component);

public:
    /// At first, those below it.
    const std::vector<Ref<BuildableWearView>>& WearViews() const { return _wearViews; }
    void SetWearViews(std::vector<Ref<BuildableWearView>> wearViews) { _wearViews = std::move(wearViews); }
    void SetGroundPreview(bool show) const;

private:
    void OnCreate() override { _wearViews = GetComponentsInChildren<BuildableWearView>(Inactive::Include); }

    Ref<SceneObject> _groundPreview;
    std::vector<Ref<BuildableWearView>> _wearViews;
};

/// Owns the view of the buildable on its object, and the marks that every buildable has.
class BuildableViewController final : public Component {
    REFLECTED(BuildableViewController, Component);

public:
    const Ref<BuildableView>& View() const { return _view; }
    /// False until there is a view, and for a moment at each change of skin.
    const ReadOnlyReactiveProperty<bool>& SkinReady() const { return _skinReady; }
    void UpdateView(const BuildableSkin& skin);
    /// Only for one that is active.
    void InitializeGradualFill() const;
    void UpdateGroundPreview(bool show) const;
    void UpdateWearViews(float wearPercentage) const;

    SceneObject& SelectedGround() const { return *_selectedGround; }
    /// These two may be empty.
    const Ref<SceneObject>& Arrow() const { return _arrow; }
    const Ref<SceneObject>& ConstructionSite() const { return _constructionSite; }

private:
    void OnCreate() override;
    void InitializeView();

    /// The model of each takes the buildable's `width` and `depth` when it first shows.
    Ref<SceneObject> _selectedGround, _arrow, _constructionSite;
    /// When not zero, the selection's brackets frame this much ground around their object instead: the painted
    /// markings of a ramp, whose footprint reaches to the next ramp's.
    Vector2Int _selectedGroundSize{0};
    Ref<BuildableView> _view;
    ReactiveProperty<bool> _skinReady;
};

}  // namespace paxhaven
