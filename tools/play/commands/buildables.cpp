// Putting buildings into the airport without the builder, counting them, and the looks they wear.

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/worksite.h"
#include "play/command.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven::play {
namespace {

std::string NextBuildableId(Arguments& arguments) {
    std::string id = arguments.Text();
    if (!GameAssetCache::GetBuildableConfiguration(id)) throw Failure("there is no buildable " + id);
    return id;
}

void GrantBuildable(Player&, Arguments& arguments) {
    const std::string id = NextBuildableId(arguments);
    Vector3 position;
    for (int axis = 0; axis < 3; ++axis) position[axis] = static_cast<float>(arguments.Number());
    const float heading = arguments.Accept("turn") ? static_cast<float>(arguments.Number()) : 0;
    const Ref<Buildable> built = GameEngine::BuildableManager().SpawnBuildable(id, position, {0, heading, 0});
    if (const auto ramp = built.As<GeneralAviationRamp>()) ramp->Twin().ScheduleFlightIfNeeded(GameDate::Now(), false);
}

void GrantLand(Player&, Arguments& arguments) {
    const std::string id = NextBuildableId(arguments);
    for (const Ref<Worksite>& site : GameEngine::BuildableManager().All<Worksite>()) {
        if (site->BuildableId() == id) return site->StartRemove(true, true);
    }
    throw Failure("there is no such worksite");
}

void ExpectCount(Player&, Arguments& arguments) {
    const std::string id = NextBuildableId(arguments);
    const int count = GameEngine::BuildableManager().GetBuildableCount(id);
    if (count != arguments.Integer()) throw Failure(fmt::format("there are {}", count));
}

void ExpectSkin(Player&, Arguments& arguments) {
    const std::string id = NextBuildableId(arguments);
    const std::string skin = arguments.Text();
    int found = 0;
    for (const Ref<Buildable>& building : GameEngine::BuildableManager().GetOwnedBuildables()) {
        if (building->BuildableId() != id) continue;
        ++found;
        const std::string worn = building->GetSkin() ? building->GetSkin()->Id() : std::string("none");
        if (worn != skin) throw Failure(fmt::format("one wears {}", worn));
    }
    if (found == 0) throw Failure("there is none");
}

const Command commands[] = {
    {"grant-buildable", "ID X Y Z [turn DEGREES]", "Puts a working building there, for free", GrantBuildable},
    {"grant-land", "ID", "Clears that worksite at once, for free", GrantLand},
    {"expect-count", "ID N", "The airport has that many of a building", ExpectCount},
    {"expect-skin", "ID SKIN", "Every building of that kind wears that look", ExpectSkin},
};

}  // namespace
}  // namespace paxhaven::play
