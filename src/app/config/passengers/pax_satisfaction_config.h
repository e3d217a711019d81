/*
 * Holds the authored data behind passenger satisfaction: the services passengers may want, the
 * timing and number of thought bubbles, and their icons, colours and smileys.
 * PaxSatisfactionConfig is the entry point; it owns the lists and passes a question about a state
 * to the matching PaxSatisfactionStateThoughtConfig, which chooses a band for the value. Colours
 * and smileys are chosen by value in the same way, from lists of their own. The config classes
 * have no setters: their fields are registered for reflection and read through getters.
 */
#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/animation/animation_curve.h"

namespace paxhaven {

// A forward declaration is enough for the references here; the source file includes the full type.
class Sprite;

// Entries are found by comparing the state, so the authored list may have them in any order.
ENUM(PaxThoughtState, Searching, Found, EmotionResult, PaxLimit, Cancelled, Delay);
// The order matters: PaxThoughtTargetExtensions::GetIcon uses the number of a target as an index
// into its name table. A new target needs a name at the same position there.
ENUM(PaxThoughtTarget, Density, Pathfinding, Food, Comfort, Luxury, Entertainment, Shopping, Fashion, Facilities,
     Hygiene, CheckIn, Boarding, Security, BoardingTimeOut);

namespace PaxThoughtTargetExtensions {
// Works without a config, from the asset name alone.
Ref<Sprite> GetIcon(PaxThoughtTarget target);
}

// The lists of the next three are authored by rising MaxValue: the first entry that reaches a value holds for it.

struct ThoughtColor {
    REFLECTED(ThoughtColor);

    // The type is qualified because the member of the same name hides it inside the struct.
    paxhaven::Color Color = paxhaven::Color::White();
    // The default lies above 1, so an entry left at it still covers a value of exactly 1.
    float MaxValue = 1.1F;
};

// A sprite and its tint for one band of values. The same struct serves the ordinary and the global
// smileys.
struct SatisfactionSmiley {
    REFLECTED(SatisfactionSmiley);

    Ref<Sprite> SatisfactionSprite;
    Color SpriteColor = Color::White();
    float MaxValue = 1.1F;
};

// One band of a thought state. The icon, the limit for a wave and the forced display all come from
// the same entry, so one value decides them together.
struct WeightedIconPerValue {
    REFLECTED(WeightedIconPerValue);

    Ref<Sprite> Icon;
    int MaxCountPerWave = 1;
    float MaxValue = 2;
    /// Such a bubble always shows, and does not count towards any limit.
    bool ForceDisplay = false;
};

/// Something that passengers may want, such as food or a seat.
class PaxServiceConfig final : public ServerUpdatableConfig {
    REFLECTED(PaxServiceConfig, ServerUpdatableConfig);

public:
    const Ref<Sprite>& GetServiceBuildableIcon() const { return _serviceBuildableIcon; }
    // Links the service to the target whose icon its thoughts can show.
    PaxThoughtTarget ThoughtTargetType() const { return _thoughtTargetType; }
    /// What is left of the gain at each further use of one buildable.
    const std::vector<float>& DiminishingReturnsPerSameBuildableUsed() const {
        return _diminishingReturnsPerSameBuildableUsed;
    }

    // Looked up by the name in _serviceIcon at each call, whereas the buildable icon is held as a
    // direct reference.
    Ref<Sprite> GetServiceIcon() const;
    std::string GetServiceName() const;

private:
    std::string _serviceIcon;
    std::string _serviceLocalizationKey;
    Ref<Sprite> _serviceBuildableIcon;
    // Left unset, this is the enumerator numbered zero, Density.
    PaxThoughtTarget _thoughtTargetType{};
    std::vector<float> _diminishingReturnsPerSameBuildableUsed;
};

/// How many bubbles may show at once, by the number of passengers.
class MaxThoughtCountCurve {
    REFLECTED(MaxThoughtCountCurve);

public:
    // The counts that the curve's outputs 0 and 1 stand for, in x and y.
    Vector2Int ThoughtValueRange() const { return _thoughtValueRange; }

    // The argument is measured on the scale of _paxAffluenceRange, which by default runs from 0 to
    // 10000.
    int GetValue(int affluence) const;

private:
    // Takes the position within the affluence range and gives the share of the thought range.
    AnimationCurve _curve;
    Vector2Int _thoughtValueRange = {0, 100};
    Vector2Int _paxAffluenceRange = {0, 10000};
};

// How one thought state looks over the range of its value. It is held by value in the list of
// PaxSatisfactionConfig, which finds it by its type.
class PaxSatisfactionStateThoughtConfig {
    REFLECTED(PaxSatisfactionStateThoughtConfig);

public:
    PaxThoughtState Type() const { return _type; }
    bool IsColored() const { return _isColored; }

    const std::vector<WeightedIconPerValue>& IconPerValues() const { return _iconPerValues; }
    /// The last entry holds for every higher value.
    const WeightedIconPerValue& GetElement(float value) const;
    // This and the next two search the bands separately, but the same value leads them to the same
    // entry.
    Ref<Sprite> GetIcon(float value) const { return GetElement(value).Icon; }
    int GetMaxCountPerWave(float value) const { return GetElement(value).MaxCountPerWave; }
    bool IsForceDisplay(float value) const { return GetElement(value).ForceDisplay; }

private:
    // GetElement falls back on the last entry, so it cannot work with an empty list.
    void CheckContent(ContentCheck& check) const { check.Require(!_iconPerValues.empty(), "a state needs an icon"); }

    PaxThoughtState _type{};
    std::vector<WeightedIconPerValue> _iconPerValues;
    // When false, the icon stays white whatever the value.
    bool _isColored = false;
};

// The icon of one target. It has no bands: the sprite does not depend on a value.
class PaxSatisfactionTargetThoughtConfig {
    REFLECTED(PaxSatisfactionTargetThoughtConfig);

public:
    PaxThoughtTarget Type() const { return _type; }
    const Ref<Sprite>& GetSprite() const { return _sprite; }

private:
    PaxThoughtTarget _type{};
    Ref<Sprite> _sprite;
};

/// The numbers of the satisfaction model, and the look of thoughts and smileys. "Simulation" is the catch-up.
class PaxSatisfactionConfig final : public ServerUpdatableConfig {
    REFLECTED(PaxSatisfactionConfig, ServerUpdatableConfig);

public:
    float SpeedSimulationDelta() const { return _speedSimulationDelta; }
    /// When the delay bubble shows: 1 at a passenger's best expectation, 0 at its worst.
    float DelaySatisfactionWarningThreshold() const { return _delaySatisfactionWarningThreshold; }
    int SecondsToDensityCheck() const { return _secondsToDensityCheck; }
    int DensityCheckRadius() const { return _densityCheckRadius; }
    float DensitySimulationDelta() const { return _densitySimulationDelta; }
    int MinimumHygiene() const { return _minimumHygiene; }
    int MaximumHygiene() const { return _maximumHygiene; }
    int SimulationAverageSecondsToMoveToShop() const { return _simulationAverageSecondsToMoveToShop; }
    int SimulationAverageSecondsToMoveToSeat() const { return _simulationAverageSecondsToMoveToSeat; }
    int SimulationExtraSecondsPerService() const { return _simulationExtraSecondsPerService; }
    float SimulationShopProcessDelta() const { return _simulationShopProcessDelta; }
    // The field behind this getter counts in seconds, as the similar getters say in their names.
    int SimulationMinimumTimeToShop() const { return _simulationMinimumSecondsToShop; }
    int ThoughtDisplayDuration() const { return _thoughtDisplayDuration; }
    // Here and in the next two pairs, x is the lower bound and y the upper, 0.1 and 0.7 by
    // default.
    Vector2 ThoughtMinMaxDelay() const { return _thoughtMinMaxDelay; }
    Vector2 ThoughtMinMaxWaveDuration() const { return _thoughtMinMaxWaveDuration; }
    Vector2 ThoughtMinMaxWaveCooldown() const { return _thoughtMinMaxWaveCooldown; }
    Color FadedWhiteColor() const { return _fadedWhiteColor; }

    /// Null for a state that has no entry.
    const PaxSatisfactionStateThoughtConfig* GetElement(PaxThoughtState state) const;
    int GetPassengerMaxCountPerWave(PaxThoughtState state, float value) const;
    bool EventInfoIsForceDisplay(PaxThoughtState state, float value) const;
    Ref<Sprite> GetThoughtStateIcon(PaxThoughtState state, float value) const;
    Ref<Sprite> GetThoughtTargetIcon(PaxThoughtTarget target) const;
    // White unless the state has an entry that is marked as coloured.
    Color GetThoughtIconStateColor(PaxThoughtState state, float value) const;
    Color GetGenericIconStateColor(float value) const;
    // Pass the same value to GetSatisfactionColor, so that sprite and tint come from one band.
    // Above the last limit the sprite is empty and the tint is the faded white.
    Ref<Sprite> GetSatisfactionSmiley(float value) const {
        return SmileyFor(_satisfactionSmileys, value).SatisfactionSprite;
    }
    Color GetSatisfactionColor(float value) const { return SmileyFor(_satisfactionSmileys, value).SpriteColor; }
    // The global smileys have their own list, so their limits may differ from those of the
    // ordinary ones.
    Ref<Sprite> GetGlobalSatisfactionSmiley(float value) const {
        return SmileyFor(_globalSatisfactionSmileys, value).SatisfactionSprite;
    }
    Color GetGlobalSatisfactionColor(float value) const {
        return SmileyFor(_globalSatisfactionSmileys, value).SpriteColor;
    }
    // Passes through the curve, so the result may lie outside GetThoughtMaxDisplayRange if the
    // curve leaves 0 to 1.
    int GetThoughtMaxDisplay(int affluence) const { return _maxThoughtCountCurve.GetValue(affluence); }
    Vector2 GetThoughtMaxDisplayRange() const { return _maxThoughtCountCurve.ThoughtValueRange(); }

private:
    void CheckContent(ContentCheck& check) const override;
    // Both smiley lists share this lookup, and with it the faded fallback.
    SatisfactionSmiley SmileyFor(const std::vector<SatisfactionSmiley>& smileys, float value) const;

    float _speedSimulationDelta = 0;
    float _delaySatisfactionWarningThreshold = 0.5F;
    int _secondsToDensityCheck = 0;
    int _densityCheckRadius = 0;
    float _densitySimulationDelta = 0;
    int _minimumHygiene = 0;
    int _maximumHygiene = 0;
    int _simulationAverageSecondsToMoveToShop = 0;
    int _simulationAverageSecondsToMoveToSeat = 0;
    int _simulationExtraSecondsPerService = 0;
    float _simulationShopProcessDelta = 0;
    int _simulationMinimumSecondsToShop = 0;
    int _thoughtDisplayDuration = 2;
    Vector2 _thoughtMinMaxDelay = {0.1F, 0.7F};
    Vector2 _thoughtMinMaxWaveDuration = {0.1F, 0.7F};
    Vector2 _thoughtMinMaxWaveCooldown = {0.1F, 0.7F};
    MaxThoughtCountCurve _maxThoughtCountCurve;
    std::vector<PaxSatisfactionStateThoughtConfig> _stateThoughtTypeList;
    std::vector<PaxSatisfactionTargetThoughtConfig> _targetThoughtTypeList;
    // Common to the coloured states; a state cannot bring its own colours.
    std::vector<ThoughtColor> _thoughtColorList;
    std::vector<SatisfactionSmiley> _satisfactionSmileys;
    std::vector<SatisfactionSmiley> _globalSatisfactionSmileys;
    // White at 0.3 opacity, the tint of a value that no smiley reaches.
    Color _fadedWhiteColor = {1, 1, 1, 0.3F};
};

}  // namespace paxhaven
