#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/core/subscription.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "progression/pins/pin_model.h"
#include "progression/pins/pin_tree.h"

namespace paxhaven {

class BooleanButton;
class PinAction;

ENUM(PinLevel, Error, Warning, Info);

/// A place where pins may show, as a path of the pin tree.
class PinPathAsset final : public Asset {
    REFLECTED(PinPathAsset, Asset);

public:
    /// The path of the tree (an asset's own Path is where it is stored).
    const std::string& PinPath() const { return _path; }

private:
    std::string _path;
};

/// One pin of a flow: where, with which icon, and what a tap does.
struct PinViewConfig {
    REFLECTED(PinViewConfig);

    /// None when the path asset is missing.
    std::optional<std::string> Path() const;
    const Ref<Sprite>& Icon() const { return _icon; }
    /// Empty without an action.
    PinTap ActionOnTap() const;

    Ref<PinPathAsset> _path;
    Ref<Sprite> _icon;
    Ref<PinAction> _actionOnTap;
};

struct PinLevelColor {
    REFLECTED(PinLevelColor);

    PinLevel Level{};
    Ref<paxhaven::Material> Material;
};

/// Decides, object by object, whether a flow's concern applies now.
class PinFlowActivator : public ServerUpdatableConfig {
    REFLECTED(PinFlowActivator, ServerUpdatableConfig);

public:
    /// The objects it applies to, in the order they became affected.
    const ReactiveCollection<std::string>& AffectedIds() const { return _affectedIds; }
    /// True while it applies to at least one object. Each subscription starts from no object.
    Observable<bool> StartListening() { return BuildPinStream(BuildEvents()); }

    /// Pairs of (applies, object id).
    virtual Observable<std::pair<bool, std::string>> BuildEvents() = 0;
    virtual Observable<bool> BuildPinStream(const Observable<std::pair<bool, std::string>>& events);

protected:
    PinFlowActivator() = default;

private:
    ReactiveCollection<std::string> _affectedIds;
};

struct PinFlowActivatorUtils {
    /// Adds an object that applies, takes away one that no longer does.
    static ReactiveCollection<std::string>& Accumulator(ReactiveCollection<std::string>& ids,
                                                        const std::pair<bool, std::string>& pair);
};

/// One concern of the airport that pins point at.
class PinFlowConfig final : public ServerUpdatableConfig {
    REFLECTED(PinFlowConfig, ServerUpdatableConfig);

public:
    const Ref<PinFlowActivator>& Activator() const { return _activator; }
    PinLevel Level() const { return _level; }
    /// The flow's identity; the highest wins.
    int Priority() const { return _priority; }
    const std::vector<PinViewConfig>& Pins() const { return _pins; }
    /// Each pin by its path.
    const std::map<std::string, const PinViewConfig*>& PinDictionary() const;
    /// The leaves of the tree it lights: its deepest paths, each followed by the priority.
    const std::vector<std::string>& PinPathActivators() const;
    /// The objects it applies to, settled for a frame, at most the flow's number of pins.
    Observable<std::vector<std::string>> AffectedIds() const;
    std::vector<std::string> FilterFirstIds(const std::vector<std::string>& ids) const;
    /// Adds the flow to the pin tree while it applies and the player's level lies within its bounds.
    Subscription StartListening();
    Observable<bool> ObserveLevel() const;
    bool LevelIsValid(int level) const;
    void AddPinViewConfig(const Ref<PinPathAsset>& path);

private:
    int _maxDisplayedPinPerFlow = 0;
    int _minLevelInclusive = 0, _maxLevelInclusive = 0;
    int _priority = 0;
    PinLevel _level{};
    std::vector<PinViewConfig> _pins;
    Ref<PinFlowActivator> _activator;
    mutable std::optional<std::map<std::string, const PinViewConfig*>> _pinDictionary;
    mutable std::optional<std::vector<std::string>> _pinPathActivators;
};

/// Every pin flow of the game, and the limit of pins on show.
class PinFlowLibrary final : public ServerUpdatableConfig {
    REFLECTED(PinFlowLibrary, ServerUpdatableConfig);

public:
    int MaxPinDisplayedCount() const { return _maxPinDisplayedCount; }
    /// None, with an error, for an unknown priority.
    Ref<PinFlowConfig> GetConfig(int priority) const;
    Ref<paxhaven::Material> GetColor(PinLevel level) const;
    Subscription StartListeningToAllConfigs() const;
    const std::vector<Ref<PinFlowConfig>>& Configs() const { return _configs; }

    void CheckContent(ContentCheck& check) const override;

private:
    int _maxPinDisplayedCount = 5;
    std::vector<PinLevelColor> _pinLevelColors;
    std::vector<Ref<PinFlowConfig>> _configs;
    mutable std::optional<std::map<int, Ref<PinFlowConfig>>> _configDictionary;
};

/// A fixed place, for anchors on screens and popups; none while the anchor is not drawn, its screen closed or its
/// page hidden.
class ConstantPinPathHolder final : public Behaviour, public IPinPathHolder {
    REFLECTED(ConstantPinPathHolder, Behaviour);

public:
    const ReadOnlyReactiveProperty<std::optional<std::string>>& PinPath() const override { return _path; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<PinPathAsset> _pinPathAsset;
    ReactiveProperty<std::optional<std::string>> _path;
};

/// Folds the pins into itself, and unfolds them.
class TogglePinVisibleButton final : public Behaviour {
    REFLECTED(TogglePinVisibleButton, Behaviour);

public:
    static ReactiveProperty<bool>& DisplayPins();
    static Ref<paxhaven::Transform> TogglePinTransform();
    static bool TryShowPins();

private:
    void OnCreate() override;
    void OnEnable() override { DisplayPins().SetValue(false); }

    Ref<BooleanButton> _booleanButton;
};

/// Keeps the pins' container on while the view is outside and some pin shows.
class MainPinEnabler final : public Behaviour {
    REFLECTED(MainPinEnabler, Behaviour);

    void OnStart() override;
};

}  // namespace paxhaven
