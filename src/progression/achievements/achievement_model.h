/*
 * Declares the model behind one achievement's row, the single-property interfaces that views bind
 * to, and the row and milestone types composed from those interfaces. The model's state and fold
 * flag live here, while goal, rank and rewards are read from the achievement at each call. The
 * factory at the end turns a model into one of three rows, or one of its steps into a milestone.
 * The rows' actions hold on to the model, so a fold or a collect outlives the row that started it.
 */
#pragma once

#include "foundation/reactive/models/view_model.h"
#include "progression/achievements/achievement.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// A declaration is enough, as this header names the type only inside Ref.
class Material;

/// How the achievements screen shows one achievement. It reflects the achievement as it was when it was made, and
/// changes only by collecting; the screen makes new ones each time it opens.
class AchievementModel {
public:
    // ToCollect takes precedence over InProgress: an achievement with steps still ahead is
    // ToCollect as long as a finished one has its reward waiting.
    NESTED_ENUM(State, Collected, InProgress, ToCollect);

    // The achievement must not be null; the constructor reads its id and steps at once.
    explicit AchievementModel(const Ptr<Achievement>& achievement);

    bool Expanded() const { return _expanded; }
    // Set by the constructor and by CollectRewards alone, so progress made while the model exists
    // does not change it.
    State CurrentState() const { return _currentState; }
    const std::string& Id() const { return _id; }
    /// Of the tracked step, in the current culture's short form; empty when it has no date.
    const std::string& CompletionDate() const { return _completionDate; }

    // The achievement's own list, not a copy.
    const std::vector<Ptr<AchievementStep>>& AchievementSteps() const { return _achievement->Steps(); }
    std::string Title() const { return _achievement->GetTitle(); }
    std::string CurrentGoal() const { return GetTrackedStep().Description(); }
    const Ref<Sprite>& Sprite() const { return _achievement->Icon(); }
    const std::string& RankTier() const { return GetTrackedStep().RankTier(); }
    Color RankColor() const { return AchievementExtensions::ToColor(GetTrackedStep().Rank()); }
    const std::vector<Ptr<Reward>>& CurrentRewards() const { return GetTrackedStep().Rewards(); }
    // Inside this class `Sprite` is also the name of a method, so the type is written with its
    // namespace.
    Ref<paxhaven::Sprite> RankSprite() const;
    Ref<Material> RankMaterial() const;

    /// The step whose reward waits, else the one the player works towards.
    AchievementStep& GetTrackedStep() const;
    // For the milestones of an unfolded row; CompletionDate() is the one for the row itself. Empty
    // for a step that is not of this achievement.
    std::string GetCompletionDate(const AchievementStep& step) const;
    /// "now/objective".
    std::string GetSliderText() const;
    // The fill of the slider. It follows the tracked step in every state, whereas GetSliderText
    // looks at the state first.
    float GetProgressRatio() const;

    // Changes the model only; a row made earlier keeps its old look until the list is refreshed.
    void ToggleExpanding() { _expanded = !_expanded; }
    /// Collects the first step whose reward waits, if any.
    void CollectRewards();

private:
    // Null when no reward waits. The step belongs to the achievement, so the pointer is not to be
    // deleted.
    AchievementStep* GetFirstCollectableStep() const;
    float ClampedProgress() const;

    // Kept in the model because rows are made anew at each refresh and would forget it.
    bool _expanded = false;
    // Has no default: each branch of the constructor assigns it.
    State _currentState;
    std::string _id;
    std::string _completionDate;
    // The steps handed out by reference and pointer live in this object.
    Ptr<Achievement> _achievement;
};

// What the views of an achievement's row read.
VIEW_MODEL_INTERFACE(IAchievementCollectAction, Action, CollectAction);
// Carried by the row in progress and the collected row. A row to collect has CollectAction in its
// place.
VIEW_MODEL_INTERFACE(IAchievementFoldAction, Action, FoldAction);
VIEW_MODEL_INTERFACE(IAchievementFoldRotation, Vector3, Rotation);
VIEW_MODEL_INTERFACE(IAchievementGoalText, std::string, GoalText);
VIEW_MODEL_INTERFACE(IAchievementIcon, Ref<paxhaven::Sprite>, IconSprite);
VIEW_MODEL_INTERFACE(IAchievementRankIcon, Ref<paxhaven::Sprite>, RankIconSprite);
VIEW_MODEL_INTERFACE(IAchievementRankMaterial, Ref<Material>, RankMaterial);
VIEW_MODEL_INTERFACE(IAchievementRankText, std::string, RankText);
VIEW_MODEL_INTERFACE(IAchievementRankTextColor, Color, RankTextColor);
// The full list of the step; how many of them are drawn is up to the view.
VIEW_MODEL_INTERFACE(IAchievementRewards, std::vector<Ptr<Reward>>, Rewards);
// Shared by rows and milestones, so that one kind of view can dim the rewards of both.
VIEW_MODEL_INTERFACE(IAchievementRewardsCollect, bool, Collected);
VIEW_MODEL_INTERFACE(IAchievementSlider, float, SliderValue);
VIEW_MODEL_INTERFACE(IAchievementSliderText, std::string, SliderText);
// Only the collected row and the collected milestone have it.
VIEW_MODEL_INTERFACE(IAchievementTimeStamp, std::string, TimeStamp);
VIEW_MODEL_INTERFACE(IAchievementTitleText, std::string, TitleText);
VIEW_MODEL_INTERFACE(IAchievementToggleColor, Color, ToggleColor);

/// What the three rows of an achievement share.
struct AchievementRowViewModel : ViewModel,
                                 IStableId,
                                 IAchievementTitleText,
                                 IAchievementGoalText,
                                 IAchievementIcon,
                                 IAchievementSliderText,
                                 IAchievementRewards,
                                 IAchievementRewardsCollect,
                                 IAchievementRankIcon,
                                 IAchievementRankText,
                                 IAchievementRankTextColor,
                                 IAchievementRankMaterial {
    // The achievement's id followed by the kind of row, so it stays the same when a refresh makes
    // the same kind of row again.
    std::string StableId() const override { return Id; }
    // Compares the bases as well as Id, so every property inherited here takes part. A property
    // added to this struct needs a type that can be compared.
    bool operator==(const AchievementRowViewModel&) const = default;

    std::string Id;
};

// The only row with a slider, and the only one whose arrow turns and changes colour.
struct AchievementInProgressViewModel final : AchievementRowViewModel,
                                              IAchievementSlider,
                                              IAchievementFoldAction,
                                              IAchievementFoldRotation,
                                              IAchievementToggleColor,
                                              IAudioFoldable {
    VIEW_MODEL(AchievementInProgressViewModel);
};

// Cannot be folded: its one action is to collect.
struct AchievementToCollectViewModel final : AchievementRowViewModel, IAchievementCollectAction {
    VIEW_MODEL(AchievementToCollectViewModel);
};

struct AchievementCollectedViewModel final : AchievementRowViewModel,
                                             IAchievementTimeStamp,
                                             IAchievementFoldAction,
                                             IAudioFoldable {
    VIEW_MODEL(AchievementCollectedViewModel);
};

/// A step of an unfolded row.
struct AchievementMilestoneViewModel : ViewModel,
                                       IStableId,
                                       IAchievementGoalText,
                                       IAchievementRewards,
                                       IAchievementRewardsCollect {
    // The achievement's id, an underscore and the step's objective.
    std::string StableId() const override { return Id; }
    bool operator==(const AchievementMilestoneViewModel&) const = default;

    std::string Id;
};

// Adds no property; the type alone sets it apart from a collected milestone.
struct AchievementMilestoneInProgressViewModel final : AchievementMilestoneViewModel {
    VIEW_MODEL(AchievementMilestoneInProgressViewModel);
};

struct AchievementMilestoneCollectedViewModel final : AchievementMilestoneViewModel, IAchievementTimeStamp {
    VIEW_MODEL(AchievementMilestoneCollectedViewModel);
};

/// Makes the rows of the achievements screen. `refresh` rebuilds the list from the same models.
namespace AchievementsViewModelFactory {

// The rows take the model as a Ptr, since their actions keep it after the call.
Ptr<AchievementInProgressViewModel> GetInProgress(const Action& refresh, const Ptr<AchievementModel>& model);
Ptr<AchievementToCollectViewModel> GetToCollect(const Action& refresh, const Ptr<AchievementModel>& model);
Ptr<AchievementCollectedViewModel> GetCollected(const Action& refresh, const Ptr<AchievementModel>& model);
// Milestones have no action and keep neither argument, so plain references are enough.
Ptr<AchievementMilestoneInProgressViewModel> GetMilestoneInProgress(const AchievementModel& model,
                                                                    const AchievementStep& step);
Ptr<AchievementMilestoneCollectedViewModel> GetMilestoneCollected(const AchievementModel& model,
                                                                  const AchievementStep& step);

}  // namespace AchievementsViewModelFactory

}  // namespace paxhaven
