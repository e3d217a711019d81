/*
 * Turns figures about passengers into what the overview shows, by lookups in authored tables. A
 * value first becomes a ranking, and that ranking then picks a colour and a face; a thought's
 * target and its band of satisfaction pick translated words instead. The lookups change nothing in
 * the config. Holes in the tables are looked for in two places: CheckContent examines one config
 * by itself, while the static rule compares the thoughts with the satisfaction settings.
 */
#include "ui/simviews/paxoverview/pax_overview_window_config.h"

#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "ui/simviews/flight_texts.h"

namespace paxhaven {

REFLECT(PaxOverviewThreshold, Ranking, MinValue);
REFLECT(PaxOverviewThoughtText, _target, _thoughtKeys);
REFLECT(PaxOverviewWindowConfig, _shortDurationInDays, _medDurationInDays, _satisfactionRankings, _rankingGradient,
        _minimumPaxPercentageToDisplayThought, _thoughtsTable, _paxServices, _satisfactionGood, _satisfactionNeutral,
        _satisfactionBad);

namespace {

// The overview words each thought that a flight records: every target at every band of the satisfaction settings.
const ContentRule everyThoughtHasItsText([] {
    for (const Ref<PaxSatisfactionConfig>& satisfaction : Assets::LoadAllOfType<PaxSatisfactionConfig>()) {
        const PaxSatisfactionStateThoughtConfig* emotions = satisfaction->GetElement(PaxThoughtState::EmotionResult);
        // Settings without emotion bands ask for no texts. Skipping them also keeps the top band
        // from becoming -1.
        if (!emotions || emotions->IconPerValues().empty()) continue;
        // A text for the top band means one for every band below it.
        const int top = static_cast<int>(emotions->IconPerValues().size()) - 1;
        for (const Ref<PaxOverviewWindowConfig>& overview : Assets::LoadAllOfType<PaxOverviewWindowConfig>()) {
            for (const PaxThoughtTarget target : EnumValues<PaxThoughtTarget>()) {
                // With five bands the top is 4, so a target whose row has only four keys is
                // reported, as is a target without a row.
                if (!overview->GetThoughtText(target, top)) {
                    Log::Error(fmt::format("{}: the thoughts of {} need a text for each of the {} bands of {}",
                                           overview->Path(), ToString(target), top + 1, satisfaction->Path()));
                }
            }
        }
    }
});

}  // namespace

Ranking PaxOverviewWindowConfig::GetRankingByValue(float value) const {
    // The best comes first: a value belongs to the first ranking that it reaches and whose better one it misses.
    for (std::size_t index = 0; index < _satisfactionRankings.size(); ++index) {
        // With thresholds 0.8, 0.6 and 0.4, a value of 0.7 misses the first and takes the second
        // ranking. A value equal to a threshold reaches it.
        if (value >= _satisfactionRankings[index].MinValue &&
            (index == 0 || value < _satisfactionRankings[index - 1].MinValue))
            return _satisfactionRankings[index].Ranking;
    }
    // The list must not be empty here: the size minus one would wrap round and at() would throw.
    return _satisfactionRankings.at(_satisfactionRankings.size() - 1).Ranking;
}

Color PaxOverviewWindowConfig::GetColor(Ranking ranking) const {
    return FlightTexts::GradeColor(_rankingGradient, ranking);
}

const Ref<Sprite>& PaxOverviewWindowConfig::GetFace(Ranking ranking) const {
    // The order of the enum decides: up to B the face is good, after B and up to D it is neutral,
    // and beyond D it is bad.
    if (ranking <= Ranking::B) return _satisfactionGood;
    return ranking <= Ranking::D ? _satisfactionNeutral : _satisfactionBad;
}

Ref<PaxServiceConfig> PaxOverviewWindowConfig::GetService(std::string_view serviceTag) const {
    const auto service =
        std::ranges::find_if(_paxServices, [&](const auto& candidate) { return candidate->Id() == serviceTag; });
    return service == _paxServices.end() ? nullptr : *service;
}

std::optional<std::string> PaxOverviewWindowConfig::GetThoughtText(PaxThoughtTarget target,
                                                                   int satisfactionLevel) const {
    const auto entry = std::ranges::find(_thoughtsTable, target, &PaxOverviewThoughtText::_target);
    // The first row for a target wins. With five keys the levels 0 to 4 have a text, and -1 or 5
    // gives none.
    if (entry == _thoughtsTable.end() || satisfactionLevel < 0 || satisfactionLevel >= std::ssize(entry->_thoughtKeys))
        return std::nullopt;
    return Translations::Translate(entry->_thoughtKeys[static_cast<std::size_t>(satisfactionLevel)]);
}

// Whether a target has enough keys is not tested here, since that depends on the bands of the
// satisfaction settings; the rule above does it.
void PaxOverviewWindowConfig::CheckContent(ContentCheck& check) const {
    check.Require(!_satisfactionRankings.empty(), "it needs a ranking");
    for (const PaxOverviewThoughtText& entry : _thoughtsTable) {
        for (const std::string& key : entry._thoughtKeys)
            check.Require(Translations::Find(key).has_value(), "there is no text " + key);
    }
}

}  // namespace paxhaven
