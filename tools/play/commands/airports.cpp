// Going from one airport to another, as the hub does.

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "liveops/airports/airports_holder.h"
#include "play/command.h"

namespace paxhaven::play {
namespace {

// An unknown id fails before anything is unlocked or reloaded, so the current airport stays as it
// is.
void Travel(Player& player, Arguments& arguments) {
    const std::string id = arguments.Text();
    const Ref<AirportData> airport = GameData::GetAirport(id);
    if (!airport) throw Failure("there is no airport " + id);
    AirportsHolder::Instance()->UnlockAirport(airport->DatabaseId(), "hub");
    GameMaster::Instance()->Reload(airport);
    using Status = GameInitializationStatus;
    // Readiness alone does not say which airport is ready, so the loaded one must also be the one
    // asked for.
    const auto arrived = [&] { return Status::GameReady().Value() && Airport::Loaded() == airport; };
    if (!player.RunUntil(arrived, TimeSpan::FromSeconds(60))) throw Failure("the airport is still loading");
    // Gives the new airport a few frames before the script's next command acts on it.
    player.RunFrames(3);
}

const Command commands[] = {
    {"travel", "AIRPORT", "Unlocks that airport, say beauvais_airport, as the hub does, and goes there", Travel},
};

}  // namespace
}  // namespace paxhaven::play
