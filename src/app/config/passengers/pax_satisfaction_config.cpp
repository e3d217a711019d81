/*
 * Turns a thought state, a thought target or a measured value into what the player sees: an icon,
 * a colour, a smiley or a number of bubbles. Lookups by value take the first entry whose MaxValue
 * reaches the value, so they depend on lists sorted by rising MaxValue. Lookups by state first
 * find the state's entry, then let that entry choose the band. The fallbacks differ: a state's
 * bands extend the last one upwards, while colours and smileys beyond their last limit become
 * white or faded white.
 */
#include "app/config/passengers/pax_satisfaction_config.h"

#include "app/config/config_images.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/locale/translations.h"

namespace paxhaven {

REFLECT(PaxServiceConfig, _serviceIcon, _serviceLocalizationKey, _serviceBuildableIcon, _thoughtTargetType,
        _diminishingReturnsPerSameBuildableUsed);
REFLECT(MaxThoughtCountCurve, _curve, _thoughtValueRange, _paxAffluenceRange);
REFLECT(PaxSatisfactionStateThoughtConfig, _type, _iconPerValues, _isColored);
REFLECT(PaxSatisfactionTargetThoughtConfig, _type, _sprite);
REFLECT(PaxSatisfactionConfig, _speedSimulationDelta, _delaySatisfactionWarningThreshold, _secondsToDensityCheck,
        _densityCheckRadius, _densitySimulationDelta, _minimumHygiene, _maximumHygiene,
        _simulationAverageSecondsToMoveToShop, _simulationAverageSecondsToMoveToSeat, _simulationExtraSecondsPerService,
        _simulationShopProcessDelta, _simulationMinimumSecondsToShop, _thoughtDisplayDuration, _thoughtMinMaxDelay,
        _thoughtMinMaxWaveDuration, _thoughtMinMaxWaveCooldown, _maxThoughtCountCurve, _stateThoughtTypeList,
        _targetThoughtTypeList, _thoughtColorList, _satisfactionSmileys, _globalSatisfactionSmileys, _fadedWhiteColor);

REFLECT(ThoughtColor, Color, MaxValue);
REFLECT(SatisfactionSmiley, SatisfactionSprite, SpriteColor, MaxValue);
REFLECT(WeightedIconPerValue, Icon, MaxCountPerWave, MaxValue, ForceDisplay);

namespace {

template <class Entry>
const Entry* FirstReaching(const std::vector<Entry>& entries, float value) {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.MaxValue >= value; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

Ref<Sprite> PaxThoughtTargetExtensions::GetIcon(PaxThoughtTarget target) {
    // Indexed by the enumerator's number, so the names must keep the order of PaxThoughtTarget.
    // Food is number 2 and gives "SP_PaxSatIcon_Service_Restauration"; three of the delay targets
    // share one icon.
    constexpr std::array kNames = {"Terminal_Density", "Terminal_Pathfinding", "Service_Restauration",
                                   "Service_Comfort",  "Service_Luxury",       "Service_Entertainment",
                                   "Service_Shopping", "Service_Fashion",      "Service_Facilities",
                                   "Service_Hygiene",  "Terminal_Delay",       "Terminal_Delay",
                                   "Terminal_Delay",   "StateWarningDelay"};
    // `at` throws for a target beyond the table instead of reading past its end.
    return Assets::Find<Sprite>(fmt::format("SP_PaxSatIcon_{}", kNames.at(static_cast<std::size_t>(target))));
}

Ref<Sprite> PaxServiceConfig::GetServiceIcon() const {
    return UiIconNamed(_serviceIcon);
}

// The key is translated at each call; no text is kept here.
std::string PaxServiceConfig::GetServiceName() const {
    return Translations::Translate(_serviceLocalizationKey);
}

// Finds where the affluence lies in its range, bends that share through the curve, and spreads the
// result over the thought range. With the default ranges and a curve that gives 0.5 at 0.25, an
// affluence of 2500 yields 50. The last step is unclamped, so a curve that leaves 0 to 1 carries
// the result outside the thought range.
int MaxThoughtCountCurve::GetValue(int affluence) const {
    const Vector2 crowds = _paxAffluenceRange, limits = _thoughtValueRange;
    return ToInt(LerpUnclamped(limits.x, limits.y,
                               _curve.Evaluate(InverseLerp(crowds.x, crowds.y, static_cast<float>(affluence)))));
}

// Returns a reference into the list, so it stays valid only while the list is unchanged. An empty
// list has no last entry to fall back on, and `at` then throws; the content check on the state
// demands an icon for this reason.
const WeightedIconPerValue& PaxSatisfactionStateThoughtConfig::GetElement(float value) const {
    const WeightedIconPerValue* entry = FirstReaching(_iconPerValues, value);
    return entry ? *entry : _iconPerValues.at(_iconPerValues.size() - 1);
}

// If a state is listed twice, the first entry wins and the second is never reached.
const PaxSatisfactionStateThoughtConfig* PaxSatisfactionConfig::GetElement(PaxThoughtState state) const {
    const auto found = std::ranges::find(_stateThoughtTypeList, state, &PaxSatisfactionStateThoughtConfig::Type);
    return found == _stateThoughtTypeList.end() ? nullptr : &*found;
}

void PaxSatisfactionConfig::CheckContent(ContentCheck& check) const {
    // Its icons are the bands by which flights record their passengers' thoughts.
    check.Require(GetElement(PaxThoughtState::EmotionResult) != nullptr, "it needs an EmotionResult state");
}

// A state without an entry allows no bubbles in a wave.
int PaxSatisfactionConfig::GetPassengerMaxCountPerWave(PaxThoughtState state, float value) const {
    const auto* entry = GetElement(state);
    return entry ? entry->GetMaxCountPerWave(value) : 0;
}

bool PaxSatisfactionConfig::EventInfoIsForceDisplay(PaxThoughtState state, float value) const {
    const auto* entry = GetElement(state);
    return entry && entry->IsForceDisplay(value);
}

Ref<Sprite> PaxSatisfactionConfig::GetThoughtStateIcon(PaxThoughtState state, float value) const {
    const auto* entry = GetElement(state);
    return entry ? entry->GetIcon(value) : nullptr;
}

// Reads the authored list, unlike PaxThoughtTargetExtensions::GetIcon, which builds an asset name.
// A target that is not listed gives null.
Ref<Sprite> PaxSatisfactionConfig::GetThoughtTargetIcon(PaxThoughtTarget target) const {
    const auto found = std::ranges::find(_targetThoughtTypeList, target, &PaxSatisfactionTargetThoughtConfig::Type);
    return found == _targetThoughtTypeList.end() ? nullptr : found->GetSprite();
}

// The state only decides whether colour applies; the colour itself depends on the value alone. An
// unknown state is treated like an uncoloured one.
Color PaxSatisfactionConfig::GetThoughtIconStateColor(PaxThoughtState state, float value) const {
    const auto* entry = GetElement(state);
    return entry && entry->IsColored() ? GetGenericIconStateColor(value) : Color::White();
}

Color PaxSatisfactionConfig::GetGenericIconStateColor(float value) const {
    const ThoughtColor* entry = FirstReaching(_thoughtColorList, value);
    return entry ? entry->Color : Color::White();
}

// Returns a copy because the fallback is a temporary. That fallback sets the colour only, so its
// sprite keeps the default, empty reference.
SatisfactionSmiley PaxSatisfactionConfig::SmileyFor(const std::vector<SatisfactionSmiley>& smileys, float value) const {
    const SatisfactionSmiley* entry = FirstReaching(smileys, value);
    return entry ? *entry : SatisfactionSmiley{.SpriteColor = _fadedWhiteColor};
}

}  // namespace paxhaven
