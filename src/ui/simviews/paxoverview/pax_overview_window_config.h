#pragma once

#include "app/config/passengers/pax_satisfaction_config.h"
#include "engine/animation/gradient.h"
#include "save/tables/ranking.h"
#include "ui/shell/screen_config.h"

namespace paxhaven {

struct PaxOverviewThreshold {
    REFLECTED(PaxOverviewThreshold);

    paxhaven::Ranking Ranking{};
    float MinValue = 0;
};

struct PaxOverviewThoughtText {
    REFLECTED(PaxOverviewThoughtText);

    PaxThoughtTarget _target{};
    /// One for each level of satisfaction, from the worst.
    std::vector<std::string> _thoughtKeys;
};

class PaxOverviewWindowConfig final : public WindowConfig {
    REFLECTED(PaxOverviewWindowConfig, WindowConfig);

public:
    std::int64_t ShortDurationInDays() const { return _shortDurationInDays; }
    std::int64_t MedDurationInDays() const { return _medDurationInDays; }
    float MinimumPaxPercentageToDisplayThought() const { return _minimumPaxPercentageToDisplayThought; }
    /// Below every threshold it is the last ranking.
    Ranking GetRankingByValue(float value) const;
    Color GetColor(Ranking ranking) const;
    const Ref<Sprite>& GetFace(Ranking ranking) const;
    /// Empty for a tag that is not listed.
    Ref<PaxServiceConfig> GetService(std::string_view serviceTag) const;
    /// Empty when the table lacks it.
    std::optional<std::string> GetThoughtText(PaxThoughtTarget target, int satisfactionLevel) const;

private:
    void CheckContent(ContentCheck& check) const override;

    std::int64_t _shortDurationInDays = 7, _medDurationInDays = 30;
    /// The best first.
    std::vector<PaxOverviewThreshold> _satisfactionRankings;
    Gradient _rankingGradient;
    float _minimumPaxPercentageToDisplayThought = 0;
    std::vector<PaxOverviewThoughtText> _thoughtsTable;
    std::vector<Ref<PaxServiceConfig>> _paxServices;
    Ref<Sprite> _satisfactionGood, _satisfactionNeutral, _satisfactionBad;
};

}  // namespace paxhaven
