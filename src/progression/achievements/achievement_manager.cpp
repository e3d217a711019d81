/*
 * Builds one achievement per usable definition for the loaded game, hands the saved step rows back
 * to them, and publishes the subset that the current airport shows. Initialize has to come first,
 * because Restore looks achievements up by id, and StartListening then works on what was created.
 * The filtered list is made on first use and is the one that lookup, listening and the completion
 * and reset commands walk, so an achievement outside it is not touched by them. Restore and
 * disposal work on the full collection instead.
 */
#include "progression/achievements/achievement_manager.h"

#include <limits>
#include <map>

#include "airlines/partnerships/airline_extensions.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"
#include "ui/progression/achievements/achievement_adapter.h"

namespace paxhaven {

REFLECT(AchievementAtlas, _items);
// Only the scroll target is listed; the achievements themselves are filled in by Initialize.
REFLECT(AchievementManager, _achievementToScroll);

// Erases the first match only, so an item added twice stays once. An item that is not in the list
// changes nothing.
void AchievementAtlas::Remove(const Ref<AchievementData>& item) {
    if (const auto found = std::ranges::find(_items, item); found != _items.end()) _items.erase(found);
}

// An airport id in the definition decides alone; the airline is asked about only when there is
// none. With neither, the achievement is shown everywhere.
bool AchievementExtensions::ShouldBeDisplayed(const Achievement& achievement) {
    if (!achievement.Data().AirportId().empty()) {
        const Ref<AirportData> current = Airport::Current();
        return achievement.Airport() && current && achievement.Airport()->Id() == current->Id();
    }
    // The cast gives null for an achievement that needs no airline, and it falls through to true.
    // One that needs an airline but has none is hidden.
    if (const auto* bound = dynamic_cast<const IRequireAirline*>(&achievement)) {
        const Ref<Airline> airline = bound->GetAirline();
        return airline && AirlineExtensions::IsAvailableInCurrentAirport(*airline);
    }
    return true;
}

void AchievementManager::Initialize(const std::vector<Ref<AchievementData>>& definitions) {
    // Disposed before the clear, which drops the manager's pointers to them.
    for (const auto& achievement : _achievements) achievement->Dispose();
    _achievements.Clear();
    for (const Ref<AchievementData>& definition : definitions) {
        // One without steps would have no goal to show; the content check refuses it, but downloads are not checked.
        if (definition->Steps().empty()) {
            Logs::Achievement.Error().Write("Achievement {} has no steps and is left out.", definition->Id());
            continue;
        }
        _achievements.Add(definition->Create());
    }
}

void AchievementManager::Restore(const std::vector<AchievementStepRow>& rows) const {
    // Rows of one achievement need not be adjacent. Ids a, b, a become a group a with two rows and
    // a group b with one, so each achievement is restored once, with its rows in their saved
    // order.
    std::vector<std::pair<std::string, std::vector<AchievementStepRow>>> groups;
    for (const AchievementStepRow& row : rows) {
        auto group = std::ranges::find(groups, row.Id, [](const auto& entry) { return entry.first; });
        if (group == groups.end()) group = groups.insert(groups.end(), {row.Id, {}});
        group->second.push_back(row);
    }
    for (const auto& [id, steps] : groups) {
        // Rows whose id matches no achievement are dropped without a message.
        const auto achievement = std::ranges::find(_achievements, id, &Achievement::Id);
        if (achievement != _achievements.end()) (*achievement)->Restore(steps);
    }
}

// The cast is needed because AvailableAchievements fills its cache on the first call and so cannot
// be const.
void AchievementManager::StartListening() const {
    for (const Ptr<Achievement>& achievement : const_cast<AchievementManager*>(this)->AvailableAchievements().Value())
        achievement->ObserveProgressUpdate();
}

const ReadOnlyReactiveProperty<AchievementManager::Achievements>& AchievementManager::AvailableAchievements() {
    if (!_availableAchievements) {
        _availableAchievements.emplace(ObserveCollectionChanges(_achievements).Select([](const Achievements& all) {
            Achievements available;
            for (const Ptr<Achievement>& achievement : all)
                if (AchievementExtensions::ShouldBeDisplayed(*achievement)) available.push_back(achievement);
            return available;
        }));
    }
    return *_availableAchievements;
}

// Null means either that there is no manager or that no available achievement has this id.
Ptr<Achievement> AchievementManager::GetAchievementByID(std::string_view id) {
    const Ref<AchievementManager>& manager = Instance();
    if (!manager) return nullptr;
    for (const Ptr<Achievement>& achievement : manager->AvailableAchievements().Value())
        if (achievement->Id() == id) return achievement;
    return nullptr;
}

void AchievementManager::CompleteStepAllAchievements() {
    for (const Ptr<Achievement>& achievement : AvailableAchievements().Value())
        achievement->SetProgress(achievement->GetCurrentStep().Objective());
}

void AchievementManager::CompleteAllAchievements() {
    // The largest float is at or above every finite objective, so no step's goal lies beyond it.
    for (const Ptr<Achievement>& achievement : AvailableAchievements().Value())
        achievement->SetProgress(std::numeric_limits<float>::max());
}

// A missing id and an empty one are both logged and ignored; an id that is not found does nothing,
// silently.
void AchievementManager::CompleteStepAchievementByID(const std::optional<std::string>& id) {
    if (!id || id->empty()) {
        Logs::Achievement.Warning().Write("Achievement id {} in Achievements Manager is not valid!", id.value_or(""));
        return;
    }
    if (const auto achievement = GetAchievementByID(*id))
        achievement->SetProgress(achievement->GetCurrentStep().Objective());
}

void AchievementManager::CompleteAllStepsAchievementByID(const std::optional<std::string>& id) {
    if (!id || id->empty()) {
        Logs::Achievement.Warning().Write("Achievement id {} in Achievements Manager is not valid!", id.value_or(""));
        return;
    }
    if (const auto achievement = GetAchievementByID(*id)) achievement->SetProgress(std::numeric_limits<float>::max());
}

void AchievementManager::ResetAllAchievements() {
    for (const Ptr<Achievement>& achievement : AvailableAchievements().Value()) achievement->Reset();
}

// Walks the full collection, so those hidden at this airport are disposed of too.
void AchievementManager::OnDestroy() {
    for (const Ptr<Achievement>& achievement : _achievements) achievement->Dispose();
}

}  // namespace paxhaven
