// Watching the time away being made up for.

#include "play/command.h"
#include "simulation/catch_up/game_catch_up.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven::play {
namespace {

void WaitCaughtUp(Player& player, Arguments&) {
    // All three must be at rest in the same check, since one kind of catching up may still run
    // when another has ended.
    const auto isCaughtUp = [] {
        return !LightSimulation::SimulationIsRunning().Value() && !GameCatchUp::CatchUpIsRunning().Value() &&
               !GameEngine::TimeManager().SkippingTime.Value();
    };
    if (!player.RunUntil(isCaughtUp, TimeSpan::FromMinutes(1))) throw Failure("it is still running");
}

void ExpectElapsed(Player&, Arguments& arguments) {
    const TimeSpan elapsed = GameDate::Current().Date().Value() - GameDate::Current().GameStartOriginalDate();
    // The declarations run from left to right, so the first duration is the lower bound. Both
    // bounds are included: with 90 and 120 minutes, exactly 120 passes, while 125 fails with "it
    // is 125 minutes".
    const TimeSpan least = arguments.Duration(), most = arguments.Duration();
    if (elapsed < least || elapsed > most) throw Failure(fmt::format("it is {:.0f} minutes", elapsed.TotalMinutes()));
}

const Command commands[] = {
    {"wait-caught-up", "", "Plays until no fast-forward, replay or skip runs", WaitCaughtUp},
    {"expect-elapsed", "LEAST MOST", "That much game time has passed since the game began", ExpectElapsed},
};

}  // namespace
}  // namespace paxhaven::play
