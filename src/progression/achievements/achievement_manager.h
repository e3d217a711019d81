#pragma once

#include "engine/reactive/reactive_collection.h"
#include "foundation/core/behaviour_singleton.h"
#include "progression/achievements/achievement.h"

namespace paxhaven {

class AchievementScrollTarget;

/// The achievements that come with the game.
class AchievementAtlas final : public Asset {
    REFLECTED(AchievementAtlas, Asset);

public:
    const std::vector<Ref<AchievementData>>& Items() const { return _items; }
    void Add(const Ref<AchievementData>& item) { _items.push_back(item); }
    void Remove(const Ref<AchievementData>& item);

private:
    std::vector<Ref<AchievementData>> _items;
};

/// Owns the achievements of the game loaded: one for each definition, restored from the save. Those that belong to
/// the airport in play are available, and only they listen.
class AchievementManager final : public BehaviourSingleton<AchievementManager> {
    REFLECTED(AchievementManager, BehaviourSingleton);

public:
    using Achievements = std::vector<Ptr<Achievement>>;

    // At the load, in this order; a new game has nothing to restore.
    void Initialize(const std::vector<Ref<AchievementData>>& definitions);
    void Restore(const std::vector<AchievementStepRow>& rows) const;
    void StartListening() const;

    /// Those of the airport in play, in the definitions' order. It is worked out again when the collection changes.
    const ReadOnlyReactiveProperty<Achievements>& AvailableAchievements();
    /// Of the available ones.
    static Ptr<Achievement> GetAchievementByID(std::string_view id);
    const Ref<AchievementScrollTarget>& AchievementToScroll() const { return _achievementToScroll; }

    // For the developers: the debug panel's buttons, the by-id ones with the achievement of its drop-down.
    void CompleteStepAllAchievements();
    void CompleteAllAchievements();
    void CompleteStepAchievementByID(const std::optional<std::string>& id);
    void CompleteAllStepsAchievementByID(const std::optional<std::string>& id);
    void ResetAllAchievements();

private:
    void OnDestroy() override;

    Ref<AchievementScrollTarget> _achievementToScroll;
    ReactiveCollection<Ptr<Achievement>> _achievements;
    std::optional<ReadOnlyReactiveProperty<Achievements>> _availableAchievements;
};

namespace AchievementExtensions {
/// Whether the airport in play shows it.
bool ShouldBeDisplayed(const Achievement& achievement);
}  // namespace AchievementExtensions

}  // namespace paxhaven
