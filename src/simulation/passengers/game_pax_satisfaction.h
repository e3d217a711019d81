#pragma once

#include <optional>
#include <utility>
#include "engine/core/math.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Buildable;
class PaxSatisfactionConfig;

/// The hygiene of the terminal's floor, and the settings of the passengers' satisfaction.
class GamePaxSatisfaction final : public BehaviourSingleton<GamePaxSatisfaction> {
    REFLECTED(GamePaxSatisfaction, BehaviourSingleton);

public:
    static const PaxSatisfactionConfig& Config() { return *Instance()->_config; }

    /// The share of the dirt that is cleaned, as of the last UpdateTotals. It is 1 without any dirt.
    float GetOverallHygiene() const;
    const ReadOnlyReactiveProperty<int>& SolvedDirtiness() const { return _solvedDirtiness; }
    const ReadOnlyReactiveProperty<int>& TotalDirtiness() const { return _totalDirtiness; }
    void UpdateTotals();

    // These take a buildable that has a twin, where it stands now.
    static void OnBuildableAdded(const Buildable& buildable) { OnBuildableChange(buildable, false); }
    static void OnBuildableRemoved(const Buildable& buildable) { OnBuildableChange(buildable, true); }
    static void UpdateBlockedHygieneCell(const Buildable& buildable, bool removed);
    /// Moves the cells that it blocks, and not its effect.
    static void OnBuildableMoved(const Buildable& buildable, Vector3 previousPosition, Quaternion previousRotation);

    /// Whether the terminal has a floor there.
    static bool IsValidHygiene(Vector3 position);
    static bool IsHygieneBlockedAtPos(Vector3 position);
    /// Within the configured limits; nothing where no building has any effect.
    static std::optional<int> GetHygieneAtPos(Vector3 position);
    /// The limits of what a cell shows, the dirtiest first.
    static std::pair<float, float> GetHygieneMinMax();

private:
    void OnStart() override;
    static void OnBuildableChange(const Buildable& buildable, bool removed);

    Ref<PaxSatisfactionConfig> _config;
    ReactiveProperty<int> _solvedDirtiness, _totalDirtiness;
};

}  // namespace paxhaven
