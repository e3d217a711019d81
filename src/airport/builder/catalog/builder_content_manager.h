#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/reactive/reactive_collection.h"

namespace paxhaven {

class Airline;
class BuildableConfiguration;

/// Decides what the catalogue of the loaded airport holds. Its lists are rebuilt at the end of any frame in which the
/// player's level, inventory or blueprints have changed.
class BuilderContentManager final : public GameReadyBehaviourSingleton<BuilderContentManager> {
    REFLECTED(BuilderContentManager, BehaviourSingleton);

public:
    using Kinds = ReactiveCollection<Ref<BuildableConfiguration>>;

    /// After each rebuild.
    static Observable<Unit> ObserveContentRefreshed();
    static bool IsUnlocked(const Airline& airline);

    /// What the shop may offer.
    const Kinds& Available() const { return _available; }
    /// What the catalogue lists, locked or not.
    const Kinds& Visible() const { return _visible; }
    /// What the player may buy now, then what they own.
    const Kinds& Constructable() const { return _constructable; }
    bool IsConstructable(const Ref<BuildableConfiguration>& kind) const { return _constructable.Contains(kind); }
    /// Those that have something visible.
    std::vector<Ref<Airline>> GetCurrentAirlines() const;

private:
    void OnGameReady() override;
    void UpdateContent();

    Kinds _available, _visible, _constructable;
};

}  // namespace paxhaven
