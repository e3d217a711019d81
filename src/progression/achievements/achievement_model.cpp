/*
 * Turns an achievement into a model for the screen, and models into the rows that the views read.
 * The model picks a tracked step, the lowest one whose reward waits or else the current one, and
 * takes the goal, rewards and rank from it. The factory functions copy those values into a row, so
 * a row is a snapshot. Its actions change the model first and call `refresh` afterwards, which
 * lets the rebuilt rows show the new state.
 */
#include "progression/achievements/achievement_model.h"

#include <cmath>

#include "engine/locale/format.h"
#include "ui/progression/achievements/achievement_adapter.h"

namespace paxhaven {

namespace {

/// The folded row's arrow points right; the unfolded one's points down, in the colour of a selection.
constexpr Vector3 kUnfoldedRotation{0, 0, 270};
// Components run from 0 to 1, so the byte values 235 and 4 are divided by 255.
constexpr Color kUnfoldedToggleColor{1, 235.0F / 255, 4.0F / 255, 1};

std::string ShortDate(const std::optional<DateTime>& date) {
    return date ? ToText(*date, "d") : std::string();
}

/// The row's progress as a count: an average or a capacity on its way is written whole, rounded down, so that a goal
/// not reached never reads as reached. A goal is written as the goal line writes it, and so is a progress at it.
std::string ProgressText(float current, float objective) {
    // Rounds down before the cast, so 99.9 is written as 99.
    const auto whole = [](float value) { return ToText(static_cast<std::int64_t>(std::floor(value))); };
    // A goal keeps its fraction if it has one. With an objective of 100, a progress of 99.9 reads
    // "99/100" and 100 reads "100/100". With 4.5, a reached goal reuses the goal's own text, as
    // rounding it down would show 4 against 4.5.
    const std::string goal = objective == std::floor(objective) ? whole(objective) : ToText(objective);
    return (current >= objective ? goal : whole(current)) + "/" + goal;
}

// The suffix in `kind` gives the same achievement a different id in each kind of row. Collected is
// not set here; GetCollected does that itself.
void FillRow(AchievementRowViewModel& row, const AchievementModel& model, std::string_view kind) {
    row.Id = model.Id() + std::string(kind);
    row.IconSprite = model.Sprite();
    row.TitleText = model.Title();
    row.GoalText = model.CurrentGoal();
    row.SliderText = model.GetSliderText();
    row.Rewards = model.CurrentRewards();
    row.RankIconSprite = model.RankSprite();
    row.RankText = model.RankTier();
    row.RankTextColor = model.RankColor();
    row.RankMaterial = model.RankMaterial();
}

void FillMilestone(AchievementMilestoneViewModel& row, const AchievementModel& model, const AchievementStep& step) {
    // The objective is what tells the milestones of one achievement apart. The invariant text
    // keeps the id the same in every culture.
    row.Id = model.Id() + "_" + ToInvariantText(step.Objective());
    row.GoalText = step.Description();
    row.Rewards = step.Rewards();
}

}  // namespace

AchievementModel::AchievementModel(const Ptr<Achievement>& achievement)
    : _id(achievement->Id()), _achievement(achievement) {
    // Having every step collected is not enough: the achievement must be completed as well.
    // Otherwise a waiting reward makes it ToCollect, and with none it is InProgress.
    const bool allCollected = std::ranges::all_of(achievement->Steps(), &AchievementStep::Collected);
    if (achievement->Completed() && allCollected) {
        _currentState = State::Collected;
    } else {
        _currentState = GetFirstCollectableStep() ? State::ToCollect : State::InProgress;
    }
    // Taken once from the achievement's current step and kept as text, so later progress does not
    // alter it.
    _completionDate = ShortDate(achievement->GetCurrentStep().CompletionDate());
}

Ref<paxhaven::Sprite> AchievementModel::RankSprite() const {
    return AchievementAdapter::RankToSprite(GetTrackedStep().Rank());
}

Ref<Material> AchievementModel::RankMaterial() const {
    return AchievementAdapter::RankToMaterial(GetTrackedStep().Rank());
}

// The lowest objective wins whatever the order of the steps: with 50 and 10 both waiting, 10 is
// returned. On a tie the earlier one stays. Null when no reward waits.
AchievementStep* AchievementModel::GetFirstCollectableStep() const {
    AchievementStep* first = nullptr;
    for (const Ptr<AchievementStep>& step : _achievement->Steps())
        if (step->CanBeCollected() && (!first || step->Objective() < first->Objective())) first = step.get();
    return first;
}

// Picked anew at each call, so after a collect the goal, rank and rewards move on to the next step
// by themselves.
AchievementStep& AchievementModel::GetTrackedStep() const {
    if (AchievementStep* collectable = GetFirstCollectableStep()) return *collectable;
    return _achievement->GetCurrentStep();
}

std::string AchievementModel::GetCompletionDate(const AchievementStep& step) const {
    // Compares addresses, not values: a step that belongs to another achievement gives an empty
    // text.
    for (const Ptr<AchievementStep>& candidate : _achievement->Steps())
        if (candidate.get() == &step) return ShortDate(candidate->CompletionDate());
    return {};
}

float AchievementModel::ClampedProgress() const {
    // Negative progress counts as 0. The upper limit depends on the step, so the callers apply it.
    return std::max(_achievement->Progress().Value(), 0.0F);
}

std::string AchievementModel::GetSliderText() const {
    float objective = 0;
    float current = 0;
    // A collected row shows its highest objective on both sides: steps of 10, 50 and 100 give
    // "100/100", whatever the progress is now.
    if (_currentState == State::Collected) {
        for (const Ptr<AchievementStep>& step : _achievement->Steps())
            objective = std::max(objective, step->Objective());
        current = objective;
    } else {
        // A row in progress speaks of the step ahead, even when one was completed after the row was made.
        const AchievementStep* collectable = _currentState == State::ToCollect ? GetFirstCollectableStep() : nullptr;
        objective = (collectable ? *collectable : _achievement->GetCurrentStep()).Objective();
        // Capped at the objective: a progress of 70 with a waiting step of 50 reads "50/50".
        current = std::min(ClampedProgress(), objective);
    }
    return ProgressText(current, objective);
}

// The filled share of the tracked step: 20 of 50 gives 0.4, and 70 of 50 is capped to 1.
float AchievementModel::GetProgressRatio() const {
    const float objective = GetTrackedStep().Objective();
    return std::min(ClampedProgress(), objective) / objective;
}

// Collects one step per call, lowest objective first, so several waiting rewards take several
// calls.
void AchievementModel::CollectRewards() {
    AchievementStep* step = GetFirstCollectableStep();
    if (!step) return;
    step->SetCollected();
    // While another reward waits the state stays as it is, and the tracked step is already the
    // next one.
    if (GetFirstCollectableStep()) return;
    const bool allDone = std::ranges::all_of(
        _achievement->Steps(), [](const Ptr<AchievementStep>& each) { return each->Completed() && each->Collected(); });
    _currentState = allDone ? State::Collected : State::InProgress;
}

Ptr<AchievementInProgressViewModel> AchievementsViewModelFactory::GetInProgress(const Action& refresh,
                                                                                const Ptr<AchievementModel>& model) {
    auto row = Make<AchievementInProgressViewModel>();
    FillRow(*row, *model, "_AchievementInProgressViewModel");
    row->SliderValue = model->GetProgressRatio();
    row->Expanded = model->Expanded();
    row->Rotation = model->Expanded() ? kUnfoldedRotation : Vector3(0);
    row->ToggleColor = model->Expanded() ? kUnfoldedToggleColor : Color::White();
    // The action keeps its own copies of the model pointer and of `refresh`. The flag is flipped
    // before the refresh, because the new row reads it.
    row->FoldAction = [model, refresh] {
        model->ToggleExpanding();
        refresh();
    };
    return row;
}

Ptr<AchievementToCollectViewModel> AchievementsViewModelFactory::GetToCollect(const Action& refresh,
                                                                              const Ptr<AchievementModel>& model) {
    auto row = Make<AchievementToCollectViewModel>();
    FillRow(*row, *model, "_AchievementToCollectViewModel");
    // The reward is collected before the refresh, so that the list is rebuilt from the state after
    // it.
    row->CollectAction = [model, refresh] {
        model->CollectRewards();
        refresh();
    };
    return row;
}

// Unlike the row in progress, this one has no arrow rotation or colour to set, though it still
// folds.
Ptr<AchievementCollectedViewModel> AchievementsViewModelFactory::GetCollected(const Action& refresh,
                                                                              const Ptr<AchievementModel>& model) {
    auto row = Make<AchievementCollectedViewModel>();
    FillRow(*row, *model, "_AchievementCollectedViewModel");
    row->Collected = true;
    row->TimeStamp = model->CompletionDate();
    row->Expanded = model->Expanded();
    row->FoldAction = [model, refresh] {
        model->ToggleExpanding();
        refresh();
    };
    return row;
}

Ptr<AchievementMilestoneInProgressViewModel> AchievementsViewModelFactory::GetMilestoneInProgress(
    const AchievementModel& model, const AchievementStep& step) {
    auto row = Make<AchievementMilestoneInProgressViewModel>();
    FillMilestone(*row, model, step);
    return row;
}

Ptr<AchievementMilestoneCollectedViewModel> AchievementsViewModelFactory::GetMilestoneCollected(
    const AchievementModel& model, const AchievementStep& step) {
    auto row = Make<AchievementMilestoneCollectedViewModel>();
    FillMilestone(*row, model, step);
    row->Collected = true;
    // Each milestone has the date of its own step, not the one stored in the model.
    row->TimeStamp = model.GetCompletionDate(step);
    return row;
}

}  // namespace paxhaven
