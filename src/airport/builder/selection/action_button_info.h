#pragma once

#include "app/config/buildables/buildable_category.h"
#include "engine/assets/asset.h"

namespace paxhaven {

class Buildable;
class BuildableConfiguration;
class FunnelUIComponentReference;
class ScreenElement;
class SceneObject;
class SoundEvent;
class Sprite;

ENUM(ButtonVisualMode, Simple, ConditionalTwoStates, ConditionalHidden, ConditionalInteractable);
ENUM(BuildableInfoPopupTab, General, Upgrades, Details, Parking);

/// One kind of button of the selection bar. An action makes its own checks: it may be run while it is not enabled.
class BuildableActionButtonInfo : public Asset {
    REFLECTED(BuildableActionButtonInfo, Asset);

public:
    virtual bool IsEnabled(const Buildable&) const { return true; }
    virtual void Execute(Buildable& buildable) const = 0;

    const Ref<Sprite>& Icon() const { return _icon; }
    std::string Title() const;
    const Ref<FunnelUIComponentReference>& FunnelReference() const { return _funnelReference; }
    const Ref<SoundEvent>& AudioEvent() const { return _audioEvent; }
    bool IsInteractable(const Buildable& buildable) const {
        return _visualMode != ButtonVisualMode::ConditionalInteractable || IsEnabled(buildable);
    }
    /// The prefab of its button; empty while it is hidden.
    Ref<SceneObject> GetVisual(const Buildable& buildable) const;

private:
    Ref<Sprite> _icon;
    std::string _title;
    Ref<FunnelUIComponentReference> _funnelReference;
    Ref<SoundEvent> _audioEvent;
    ButtonVisualMode _visualMode{};
    /// The second stands in for the first while a two-state action is not enabled.
    Ref<SceneObject> _prefab, _lockedPrefab;
};

class OpenInfoPopupBuildableActionButtonInfo : public BuildableActionButtonInfo {
    REFLECTED(OpenInfoPopupBuildableActionButtonInfo, BuildableActionButtonInfo);

public:
    BuildableInfoPopupTab Tab() const { return _tab; }
    void Execute(Buildable& buildable) const override;

private:
    BuildableInfoPopupTab _tab{};
};

/// The control tower's button to the flights monitor.
class OpenFlightsMonitorBuildableActionButtonInfo final : public BuildableActionButtonInfo {
    REFLECTED(OpenFlightsMonitorBuildableActionButtonInfo, BuildableActionButtonInfo);

public:
    void Execute(Buildable& buildable) const override;
};

/// The plane hangar's button into the hangar.
class OpenPlaneHangarBuildableActionButtonInfo final : public BuildableActionButtonInfo {
    REFLECTED(OpenPlaneHangarBuildableActionButtonInfo, BuildableActionButtonInfo);

public:
    void Execute(Buildable& buildable) const override;

private:
    Ref<ScreenElement> _hangarScreenElement;
    mutable Subscription _hangarSceneDisposable;
};

/// Which buttons a buildable gets. The most specific list holds, alone.
class BuildableSelectionActionButtonInfoTable final : public Asset {
    REFLECTED(BuildableSelectionActionButtonInfoTable, Asset);

public:
    using Actions = std::vector<Ref<BuildableActionButtonInfo>>;

    Actions GetActions(const BuildableConfiguration& kind) const;

private:
    std::map<BuildableCategory, Actions> _byCategory;
    std::map<BuildableSubCategory, Actions> _bySubCategory;
    std::map<std::string, Actions> _byBuildable;
};

}  // namespace paxhaven
