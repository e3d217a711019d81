/*
 * Sets up a running game for building tests and buys through the same placer that the game uses
 * for the player. Buy chains the steps: Take puts a new building in hand, DragTo moves it, then
 * the placer tries to place it and the manager's ownership tells the outcome. The helpers are
 * static and work on the game's shared placer, manager and wallet, so what one call leaves behind
 * is there for the next.
 */
#pragma once

#include "airport/builder/buildable_placer.h"
#include "app/config/buildables/buildable_configuration.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/running_game_test.h"

namespace paxhaven {

/// A new game in Faro, with plenty of money.
class BuildingTest : public RunningGameTest {
protected:
    static constexpr std::int64_t kFortune = 500'000;

    void SetUp() override {
        Boot();
        // Sets the balance outright after the boot, whatever a new game starts with, so Spent()
        // begins at 0.
        CurrencyManager::SetAmount(CurrencyType::Dollar, kFortune);
    }

    static GameEngineBuildableManager& Manager() { return GameEngine::BuildableManager(); }
    static BuildablePlacer& Placer() { return *BuildablePlacer::Instance(); }
    // Net dollars since SetUp: a balance of 499,400 gives 600, and income lowers the figure again.
    static std::int64_t Spent() { return kFortune - CurrencyManager::GetAmount(CurrencyType::Dollar); }
    static Ref<BuildableConfiguration> Kind(const std::string& id) { return Assets::Load<BuildableConfiguration>(id); }

    /// The last of that configuration, working or not.
    template <class T = Buildable>
    static Ref<T> Find(std::string_view id) {
        // Stays null when no owned building has that id.
        Ref<T> last;
        for (const Ref<Buildable>& owned : Manager().GetOwnedBuildables()) {
            if (owned->BuildableId() == id) last = owned.As<T>();
        }
        return last;
    }

    template <class T = Buildable>
    static Ref<T> Spawn(const std::string& id, Vector3 position) {
        return Manager().SpawnBuildable(id, position, {}).As<T>();
    }

    /// Takes one from the catalogue, and waits for the camera.
    static Ref<Buildable> Take(const std::string& id) {
        Placer().InstantiateEquipmentOnGrid(Kind(id)->GetBuildable(), nullptr);
        RunFrames(8, 0.25);
        return Placer().CurrentBuildableBeingMoved().Value();
    }

    static void DragTo(float x, float z) {
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames(1, 0.1);
            // The ray starts 100 up and points straight down, so x and z name the spot on the
            // ground wherever the camera looks.
            Placer().PlayerTouchMoveWithInfrastructure({{x, 100, z}, {0, -1, 0}});
        }
    }

    /// Empty when it is refused.
    template <class T = Buildable>
    static Ref<T> Buy(const std::string& id, float x, float z) {
        const Ref<Buildable> held = Take(id);
        DragTo(x, z);
        Placer().TryToPlaceCurrentBuildable();
        // Runs after a success as well as a refusal, so that a refused building does not stay in
        // hand for the next Take.
        Placer().CancelPlacingBuildable();
        return Manager().IsOwnedByPlayer(held) ? held.As<T>() : nullptr;
    }

    /// Lets the wall clock jump, and the timers notice.
    static void Wait(int seconds) {
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        // Five frames of 0.25 give the timers 1.25 seconds of play after the jump.
        RunFrames(5, 0.25);
    }
};

}  // namespace paxhaven
