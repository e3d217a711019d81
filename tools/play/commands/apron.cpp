// The taxiways' expansions.

#include "airport/apron/expansion_preview.h"
#include "airport/buildables/airside/pavements.h"
#include "app/config/airport_data.h"
#include "app/config/settings/progression_settings.h"
#include "app/startup/airport.h"
#include "engine/assets/assets.h"
#include "play/command.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven::play {
namespace {

// Throws on an unknown id, so both commands below can use the result without a check of their own.
const EquipmentExpansionInfo& NextExpansion(Arguments& arguments) {
    const std::string id = arguments.Text();
    const Ref<EquipmentExpansionInfo> expansion = Assets::Find<EquipmentExpansionInfo>(id);
    if (!expansion) throw Failure("there is no expansion " + id);
    return *expansion;
}

// Unlocks the expansion directly, without showing the preview that PreviewExpansion opens.
void GrantExpansion(Player&, Arguments& arguments) {
    TaxiwayExpansionPurchase::Unlock(NextExpansion(arguments));
}

void PreviewExpansion(Player&, Arguments& arguments) {
    TaxiwayExpansionPreview::Instance()->ShowExpansionPreview(*Airport::Current()->GetApronConfig(),
                                                              NextExpansion(arguments));
}

void GrantRunway(Player& player, Arguments& arguments) {
    const int level = static_cast<int>(arguments.Integer());
    // Takes the first runway in the list, so the airport must have one, and upgrades the haul
    // compatibility held by its simulation twin.
    GameEngine::BuildableManager().All<Runway>()[0]->Twin().HaulTypeCompatibility()->ForceUpgrade(level);
    // The works take an hour, which is skipped.
    player.RunFrames(2);
    // The condition is true whenever no time is being skipped, so it could already hold before the
    // skip has begun. The two frames above give the skip the chance to start; without them the
    // wait could end at once, with the works still to come.
    if (!player.RunUntil([] { return !GameEngine::TimeManager().SkippingTime.Value(); }, TimeSpan::FromSeconds(30)))
        throw Failure("the works do not end");
}

// All three leave Needs at its default, so the game is running by the time their functions reach
// for the airport or the game engine.
const Command commands[] = {
    {"grant-expansion", "ID", "Builds that taxiway expansion, for free", GrantExpansion},
    {"preview-expansion", "ID", "Offers it in its place", PreviewExpansion},
    {"grant-runway", "LEVEL", "Upgrades the runway for free: 2 takes medium haul", GrantRunway},
};

}  // namespace
}  // namespace paxhaven::play
