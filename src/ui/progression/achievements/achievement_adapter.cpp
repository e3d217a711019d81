/*
 * Builds the rows of the achievements list and orders them: those to collect first, then those in
 * progress by percentage, then the collected ones. When the screen opens, it hands the manager's
 * achievements to the adapter, which wraps each in a model, sorts the models once and turns them
 * into typed rows. Expanding or collecting goes through the refresh callback, which rebuilds the
 * rows from the same models. A target held by the manager survives until the views are updated,
 * and then the list jumps to it.
 */
#include "ui/progression/achievements/achievement_adapter.h"

#include <climits>
#include <cmath>

#include "engine/art/sprite.h"
#include "engine/core/statics.h"
#include "engine/reflect/contexts.h"
#include "engine/render/material.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievement_model.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

REFLECT(AchievementScrollTarget);
REFLECT(AchievementAdapter, _rankSprites, _rankMaterials, _toCollect, _inProgress, _collected, _milestoneCollected,
        _milestoneInProgress);

namespace {

// Shared by the static rank lookups, which need no adapter at hand. OnCreate fills both lists, so
// an adapter must have been created before a lookup.
Static<std::vector<Ref<Sprite>>> rankSprites;
Static<std::vector<Ref<Material>>> rankMaterials;

template <class T>
const Ref<T>& OfRank(const std::vector<Ref<T>>& items, AchievementRank rank) {
    // The rank's value is the index. A negative one becomes a huge unsigned number, so the single
    // bound check below rejects it too.
    const auto index = static_cast<std::size_t>(rank);
    if (index >= items.size()) throw std::out_of_range("rank");
    return items[index];
}

/// A ratio that is no number, as that of an objective of 0, weighs nothing.
int WeightOf(const AchievementModel& model) {
    switch (model.CurrentState()) {
        // Progress weighs 0 to 100, so the two extremes of int keep the other states strictly
        // above and below it.
        case AchievementModel::State::ToCollect: return INT_MAX;
        case AchievementModel::State::Collected: return INT_MIN;
        case AchievementModel::State::InProgress: {
            const float percent = model.GetProgressRatio() * 100;
            // Whole percents only: ratios of 0.452 and 0.458 both weigh 45 and count as equal. The
            // finite test comes before the cast, as converting NaN to int is undefined.
            return std::isfinite(percent) ? static_cast<int>(std::trunc(std::clamp(percent, 0.0F, 100.0F))) : 0;
        }
    }
    throw std::out_of_range("CurrentState");
}

}  // namespace

REFLECT(AchievementScreen, _adapter);

void AchievementScreen::OpenActions() {
    UIWindow::OpenActions();
    const Ref<AchievementManager>& manager = AchievementManager::Instance();
    if (!manager) return;
    // Without a target the list opens at its top. With one, the jump is left to
    // ScrollToAchievement, once the rows exist.
    if (!manager->AchievementToScroll()->Value()) _adapter->GetRecyclerView()->GetScroller().JumpToPosition(0);
    _adapter->SetContent(manager->AvailableAchievements().Value());
}

Ref<Sprite> AchievementAdapter::RankToSprite(AchievementRank rank) {
    return OfRank(*rankSprites, rank);
}

Ref<Material> AchievementAdapter::RankToMaterial(AchievementRank rank) {
    return OfRank(*rankMaterials, rank);
}

void AchievementAdapter::OnCreate() {
    MultiViewTypeAdapter::OnCreate();
    *rankSprites = _rankSprites;
    *rankMaterials = _rankMaterials;
}

void AchievementAdapter::CheckContent(ContentCheck& check) const {
    const std::size_t ranks = EnumValues<AchievementRank>().size();
    // The lookups index by rank, so both lists must follow the order of the enum as well as its
    // size.
    check.Require(_rankSprites.size() == ranks && _rankMaterials.size() == ranks,
                  "the achievements' list has a medal and a material for each rank");
}

std::vector<MultiViewTypeAdapter::TemplateAndType> AchievementAdapter::GetViewHoldersAndTypes() {
    return {Showing<AchievementToCollectViewModel>(_toCollect), Showing<AchievementInProgressViewModel>(_inProgress),
            Showing<AchievementCollectedViewModel>(_collected),
            Showing<AchievementMilestoneCollectedViewModel>(_milestoneCollected),
            Showing<AchievementMilestoneInProgressViewModel>(_milestoneInProgress)};
}

int AchievementAdapter::CompareAchievements(const AchievementModel& first, const AchievementModel& second) {
    return WeightOf(first) > WeightOf(second) ? -1 : 1;
}

void AchievementAdapter::SetContent(const std::vector<Ptr<Achievement>>& achievements) {
    _achievementModels.clear();
    for (const Ptr<Achievement>& achievement : achievements)
        _achievementModels.push_back(Make<AchievementModel>(achievement));
    // The weights give a strict weak order; a stable sort keeps equal ones in the definitions' order.
    std::ranges::stable_sort(_achievementModels, std::greater(),
                             [](const Ptr<AchievementModel>& model) { return WeightOf(*model); });
    // Later refreshes start here, without sorting, so a row keeps its place when it is expanded or
    // its state changes.
    RefreshContent();
}

void AchievementAdapter::RefreshContent() {
    using namespace AchievementsViewModelFactory;
    using State = AchievementModel::State;
    // The view models keep this callback and may call it after the adapter is gone, hence the
    // test.
    const Action refresh = [weak = Ref<AchievementAdapter>(this)] {
        if (weak) weak->RefreshContent();
    };
    // The type is read from the template itself, so that an item matches the holder registered for
    // it in GetViewHoldersAndTypes.
    const auto type = [](const Ref<ViewHolder>& holder) { return holder->GetViewType(); };
    std::vector<ViewTypeItem> items;
    for (const Ptr<AchievementModel>& model : _achievementModels) {
        switch (model->CurrentState()) {
            case State::ToCollect: items.emplace_back(type(_toCollect), GetToCollect(refresh, model)); break;
            case State::InProgress: {
                items.emplace_back(type(_inProgress), GetInProgress(refresh, model));
                if (!model->Expanded()) break;
                // The tracked step gets no in-progress milestone row. With A collected, B tracked,
                // and C and D still open, the rows are the achievement, C, D, A. Steps are
                // compared by address.
                const AchievementStep* tracked = &model->GetTrackedStep();
                for (const auto& step : model->AchievementSteps())
                    if (!step->Collected() && step.get() != tracked)
                        items.emplace_back(type(_milestoneInProgress), GetMilestoneInProgress(*model, *step));
                for (const auto& step : model->AchievementSteps())
                    if (step->Collected())
                        items.emplace_back(type(_milestoneCollected), GetMilestoneCollected(*model, *step));
                break;
            }
            case State::Collected: {
                items.emplace_back(type(_collected), GetCollected(refresh, model));
                if (!model->Expanded()) break;
                for (const auto& step : model->AchievementSteps())
                    if (step->Collected())
                        items.emplace_back(type(_milestoneCollected), GetMilestoneCollected(*model, *step));
                break;
            }
        }
    }
    // Queued ahead of Replace, so that it is in place whenever the views update.
    GetRecyclerView()->AddPostUpdateViewsCall([weak = Ref<AchievementAdapter>(this)] {
        if (weak) weak->ScrollToAchievement();
    });
    Replace(std::move(items), ReplacingMode::Override);
}

void AchievementAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    // Its row's tutorial ids first: the bind tells a hint that is on already which row it now shows.
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(holder, position, GetStableId(GetItemAt(position)));
    MultiViewTypeAdapter::OnBindViewHolder(holder, position);
}

void AchievementAdapter::ScrollToAchievement() {
    const Ref<AchievementManager>& manager = AchievementManager::Instance();
    if (!manager) return;
    const Ref<AchievementScrollTarget>& target = manager->AchievementToScroll();
    if (!target->Value()) return;
    // A reference into the target's achievement, so it is not to be used after ClearSelection.
    const std::string& id = target->Value()->Id();
    const auto found = std::ranges::find(_achievementModels, id, &AchievementModel::Id);
    // The target is kept here, so the next refresh looks for it again.
    if (found == _achievementModels.end()) {
        Logs::Achievement.Error().Write("Achievement with id '{}' not found in achievement models.", id);
        return;
    }
    GetRecyclerView()->GetScroller().JumpToPosition(static_cast<int>(found - _achievementModels.begin()), 0);
    // Cleared after the jump, or each later refresh would pull the list back to this achievement.
    target->ClearSelection();
}

}  // namespace paxhaven
