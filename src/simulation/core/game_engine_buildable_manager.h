#pragma once

#include <map>
#include <typeindex>

#include "airport/buildables/buildable.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class BuildableConfiguration;
class BuildableToSpawn;
class DatabaseUserSave;
class DefaultBuildableList;

/// Knows every building that stands in the loaded airport, and creates those that the player does not place.
/// Lists are in the order of filing; a search gives the first match, or an empty reference.
class GameEngineBuildableManager final : public Behaviour {
    REFLECTED(GameEngineBuildableManager, Behaviour);

public:
    /// Those that work.
    const ReactiveCollection<Ref<Buildable>>& Buildables() const { return _buildables; }
    /// Those of one class among them: `All<Ramp>()`. It changes just before Buildables does.
    template <class Kind>
    const ReactiveCollection<Ref<Kind>>& All();
    /// Those under construction or waiting to be opened.
    const ReactiveCollection<Ref<Buildable>>& InactiveBuildables() const { return _inactiveBuildables; }
    /// While it is on, the buildable in the player's hand is told of each move, to show what it would clean.
    void ToggleHygieneState(bool show);

    /// Filing a working one twice, or removing one that is not filed, does nothing.
    void AddNewBuildable(const Ref<Buildable>& buildable);
    void RemoveBuildable(Ref<Buildable> buildable);
    void AddInactiveBuildable(const Ref<Buildable>& buildable);
    void RemoveInactiveBuildable(Ref<Buildable> buildable) { _inactiveBuildables.Remove(buildable); }
    const Ref<Transform>& InfrastructureHolder() const { return _infrastructureHolder; }
    /// Take it off the grid first.
    void StashBuildable(const Ref<Buildable>& buildable);

    bool IsOwnedByPlayer(const Ref<Buildable>& buildable) const;

    Ref<Buildable> GetActiveBuildable(std::string_view uid) const;
    int GetActiveBuildableCount(std::string_view buildableId, bool includeClosed) const;
    int GetInactiveBuildableCount(std::string_view buildableId) const;
    int GetBuildableCount(std::string_view buildableId) const;
    /// These three list the working ones first.
    std::vector<Ref<Buildable>> GetOwnedBuildables() const;
    std::vector<Ref<Buildable>> GetInteriorBuildables() const;
    std::vector<Ref<Buildable>> GetExteriorBuildables() const;

    /// Those that the current airport starts with, cleared or not.
    static std::vector<Ref<BuildableConfiguration>> GetAllWorksites();
    static Ref<BuildableConfiguration> GetWorksite(std::string_view worksiteId);

    /// Restores all of the current airport's that are not stashed, and writes nothing.
    void LoadBuildablesFromSave(DatabaseUserSave& save);
    /// These create working buildings, and save them.
    void AddDefaultBuildablesToGame(int airportId);
    void AddFunnelBuildablesToGame(int airportId);
    Ref<Buildable> SpawnBuildable(const BuildableToSpawn& entry);
    Ref<Buildable> SpawnBuildable(const std::string& buildableId, Vector3 position, Vector3 eulerAngles);

private:
    struct KindList {
        std::shared_ptr<void> items;
        Function<void(const Ref<Buildable>&, bool isFiled)> follow;
    };

    void OnCreate() override;
    void Update() override;
    void TellKindLists(const Ref<Buildable>& buildable, bool isFiled) const;

    template <class... Rows>
    void LoadBuildableTypesFromSave(DatabaseUserSave& save);
    void LoadBuildableFromSave(const BuildableRow& row);
    void AddAirportList(int airportId, bool isFunnel);
    Ref<Buildable> AddBuildableToGame(const std::string& buildableId, Vector3 position, Quaternion rotation,
                                      BuilderStatus status);
    Ref<Buildable> AddWorkingBuildable(const std::string& buildableId, Vector3 position, Vector3 eulerAngles,
                                       bool isDefault);

    Ref<Transform> _infrastructureHolder;
    Subscription _onMoveDisposable;
    /// Ahead of _buildables during a change, so that a kind's list that a listener asks for starts right.
    std::vector<Ref<Buildable>> _filed;
    std::map<std::type_index, KindList> _kindLists;
    ReactiveCollection<Ref<Buildable>> _buildables, _inactiveBuildables;
};

template <class Kind>
const ReactiveCollection<Ref<Kind>>& GameEngineBuildableManager::All() {
    using Items = ReactiveCollection<Ref<Kind>>;
    KindList& list = _kindLists[typeid(Kind)];
    if (!list.items) {
        const auto items = std::make_shared<Items>();
        list.items = items;
        list.follow = [items](const Ref<Buildable>& buildable, bool isFiled) {
            if (isFiled) {
                if (const Ref<Kind> item = buildable.As<Kind>()) items->Add(item);
                return;
            }
            // By identity, because a destroyed one has no class any more.
            const auto found = std::ranges::find(*items, buildable.InstanceId(), &AnyRef::InstanceId);
            if (found != items->end()) items->RemoveAt(static_cast<int>(found - items->begin()));
        };
        for (const Ref<Buildable>& buildable : _filed) list.follow(buildable, true);
    }
    return *static_cast<const Items*>(list.items.get());
}

}  // namespace paxhaven
