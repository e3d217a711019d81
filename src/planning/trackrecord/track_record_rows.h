#pragma once

#include "airlines/trackrecord/ui_track_record.h"
#include "engine/animation/gradient.h"

namespace paxhaven {

class CanvasGroup;
class CollectContractRewardButton;
class ContractRelationshipDisplay;
class IEngineAircraft;
struct TrackRecordObjectiveTableRowData;

/// The order of the track record's list: rewards to collect, contracts with an aircraft here now, the others that
/// run by the flights they have done, then the ended ones, latest first. It is no strict weak order: sort by insertion.
struct UITrackRecordContractComparer {
    /// Negative when `x` comes first.
    static int Compare(const PlayerContractRow& x, const PlayerContractRow& y);
};

/// A contract that runs: the aircraft that flies it now, and where.
class UITrackRecordContractInProgress final : public UITrackRecordContract {
    REFLECTED(UITrackRecordContractInProgress, UITrackRecordContract);

protected:
    void Initialize() override;

private:
    void SetTitle(const IEngineAircraft* aircraft);
    void FindAircraft();

    Ref<Text> _inProgressTitleText;
    Subscription _aircraft;
};

/// A contract that has ended: its four grades against what the airline asked, the relationship, and its reward.
class UITrackRecordContractCompleted final : public UITrackRecordContract {
    REFLECTED(UITrackRecordContractCompleted, UITrackRecordContract);

public:
    void SetState(const PlayerContractRow& contract, bool canCollect);

protected:
    void Initialize() override;

private:
    void SetRewardOverlay(bool canCollect, std::int64_t amount);
    void SetResultsAlpha(bool canCollect);
    Ranking ShowGrade(Ranking grade, Ranking required, Text& text, Image& background, Image& yes, Image& no) const;
    Color GradeColor(Ranking grade) const;

    Ref<Text> _completion;
    Ref<Image> _completionBackground, _completionStateYes, _completionStateNo;
    Ref<Text> _comfortRanking;
    Ref<Image> _comfortBackground, _comfortStateYes, _comfortStateNo;
    Ref<Text> _requiredRanking;
    Ref<Image> _requiredBackground, _requiredStateYes, _requiredStateNo;
    Ref<Image> _timelinessBackground, _timelinessStateYes, _timelinessStateNo;
    Gradient _rankingGradient;
    Ref<ContractRelationshipDisplay> _relationshipDisplay;
    Ref<CanvasGroup> _objectivesParent, _timelinessParent, _servicesParent, _comfortParent, _relationshipParent;
    Ref<Text> _rewardText;
    Ref<SceneObject> _collectRewardOverlay;
    Ref<CollectContractRewardButton> _collectRewardButton;
};

/// One objective of one past flight: a tick when it was met, else what the flight reached.
class TrackRecordObjectiveTableRowValueDisplay final : public Behaviour {
    REFLECTED(TrackRecordObjectiveTableRowValueDisplay, Behaviour);

public:
    void Init(const TrackRecordObjectiveTableRowData& data, int objectiveIndex);
    void Clear();

private:
    Ref<Image> _check;
    Ref<Text> _value;
};

/// One objective over the whole contract, with a tick or a warning against what the airline asks.
class TrackRecordObjectiveTableSubHeaderObjective final : public Behaviour {
    REFLECTED(TrackRecordObjectiveTableSubHeaderObjective, Behaviour);

public:
    void Init(const PlayerContractRow& contract, int objectiveIndex);

private:
    Ref<Text> _valueDisplay;
    Ref<Image> _warning, _check;
};

}  // namespace paxhaven
