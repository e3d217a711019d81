#pragma once

#include "foundation/reactive/variables/selected_item.h"
#include "progression/achievements/achievement_config.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Achievement;
class AchievementData;
class AchievementModel;
class Material;
class Sprite;

/// The achievement that the achievements screen is to show at its next opening, or none.
class AchievementScrollTarget final : public SelectedItem<Ref<AchievementData>> {
    REFLECTED(AchievementScrollTarget, SelectedItem);
};

/// The rows of the achievements screen: those with a reward to collect first, then those in progress, the most advanced
/// first, then those that are done. An unfolded row lists its steps under it.
class AchievementAdapter final : public MultiViewTypeAdapter {
    REFLECTED(AchievementAdapter, MultiViewTypeAdapter);

public:
    /// The medal of each rank, as the last adapter made has them. Both throw std::out_of_range for a value that is
    /// no rank, and for any before an adapter exists.
    static Ref<Sprite> RankToSprite(AchievementRank rank);
    static Ref<Material> RankToMaterial(AchievementRank rank);

    /// New models, all folded.
    void SetContent(const std::vector<Ptr<Achievement>>& achievements);
    /// The rows again, from the same models and in the same order.
    void RefreshContent();
    /// -1 when `first` goes before `second`, else 1: never 0.
    static int CompareAchievements(const AchievementModel& first, const AchievementModel& second);
    void ScrollToAchievement();

private:
    void OnCreate() override;
    void CheckContent(ContentCheck& check) const override;
    std::vector<TemplateAndType> GetViewHoldersAndTypes() override;
    bool HasStableIds() const override { return true; }
    void OnBindViewHolder(ViewHolder& holder, int position) override;

    std::vector<Ref<Sprite>> _rankSprites;
    std::vector<Ref<Material>> _rankMaterials;
    Ref<ViewHolder> _toCollect, _inProgress, _collected, _milestoneCollected, _milestoneInProgress;
    std::vector<Ptr<AchievementModel>> _achievementModels;
};

/// The achievements of the airport in play, and their medals.
class AchievementScreen final : public UIWindow {
    REFLECTED(AchievementScreen, UIWindow);

    void OpenActions() override;

    Ref<AchievementAdapter> _adapter;
};

}  // namespace paxhaven
