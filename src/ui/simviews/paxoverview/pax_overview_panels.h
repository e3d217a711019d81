#pragma once

#include <optional>

#include "app/config/passengers/pax_satisfaction_config.h"
#include "ui/simviews/paxoverview/pax_overview_header.h"

namespace paxhaven {

class PaxServiceConfig;

/// Grades for the signs, the waiting and the crowding.
class PaxOverviewTerminalQuality final : public PaxOverviewPart {
    REFLECTED(PaxOverviewTerminalQuality, PaxOverviewPart);

    void Populate(const PaxOverviewFlights& flights) override;

    Ref<Text> _signRanking, _delayRanking, _densityRanking;
    Ref<Image> _signBackground, _delayBackground, _densityBackground;
};

/// How many passengers thought the same of one thing.
struct PaxThoughtShare {
    std::string Target;
    int Satisfaction = 0;
    int Count = 0;
};

/// What the row of a thought shows besides its share.
struct PaxThoughtLook {
    PaxThoughtTarget Target{};
    std::string Text;
    Ref<Sprite> Face;
    Color FaceColor;
};

class PaxOverviewThought final : public Component {
    REFLECTED(PaxOverviewThought, Component);

public:
    /// Empty, with an error that names the thought, when the settings lack its text or the face of its level; the
    /// other thoughts are shown all the same.
    static std::optional<PaxThoughtLook> LookOf(const PaxThoughtShare& thought, const PaxOverviewWindowConfig& config);

    void Init(const PaxThoughtShare& thought, const PaxThoughtLook& look, int totalPaxCount);

private:
    Ref<Text> _paxPercentage, _text;
    Ref<Image> _actionIcon, _stateIcon;
};

class PaxOverviewThoughtsPanel final : public PaxOverviewPart {
    REFLECTED(PaxOverviewThoughtsPanel, PaxOverviewPart);

public:
    /// Adds up the rows and drops the rare thoughts. Complaints come first, the most common of a level leading; then
    /// praise, the least common leading.
    static std::vector<PaxThoughtShare> Summarize(const std::vector<FlightPerformancePaxThoughtRow>& rows,
                                                  int totalPaxCount, float minimumShare);

private:
    void Populate(const PaxOverviewFlights& flights) override;

    Ref<PaxOverviewThought> _thoughtTemplate;
    Ref<SceneObject> _thoughtsParent, _noDataToDisplay;
};

class UIPaxSpendings final : public Component {
    REFLECTED(UIPaxSpendings, Component);

public:
    void Initialize(const PaxServiceConfig& service, std::int64_t amount);

private:
    Ref<Image> _icon;
    Ref<Text> _title, _spendings;
};

class PaxOverviewSpendings final : public PaxOverviewPart {
    REFLECTED(PaxOverviewSpendings, PaxOverviewPart);

    void Populate(const PaxOverviewFlights& flights) override;

    Ref<SceneObject> _spendingsParent, _noDataToDisplay;
    Ref<UIPaxSpendings> _paxSpendings;
    /// The sum of all the rows.
    Ref<Text> _averageSpendings;
};

/// A bar as long as a service is wanted, filled as far as that was met.
class PaxOverviewNeedsItem final : public Component {
    REFLECTED(PaxOverviewNeedsItem, Component);

public:
    void Init(const PaxServiceConfig& service, float expectation, float score, const PaxOverviewWindowConfig& config);

private:
    Ref<Text> _title, _percentage;
    Ref<Image> _icon, _satisfaction, _expected, _achieved;
};

class PaxOverviewNeeds final : public PaxOverviewPart {
    REFLECTED(PaxOverviewNeeds, PaxOverviewPart);

    void Populate(const PaxOverviewFlights& flights) override;
    /// The average of the airlines on show that want it; nothing when none does.
    std::optional<float> ExpectationOf(const PaxServiceConfig& service) const;

    Ref<PaxOverviewNeedsItem> _item;
    Ref<SceneObject> _parent, _noDataToDisplay;
};

}  // namespace paxhaven
