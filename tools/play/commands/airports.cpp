// Going from one airport to another, as the hub does.

#include <fmt/format.h>

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "liveops/airports/airports_holder.h"
#include "play/command.h"

namespace paxhaven::play {
namespace {

void EnterAirport(Player& player, Arguments& arguments) {
    using Status = GameInitializationStatus;
    const std::string id = arguments.Text();
    const Ref<AirportData> airport = GameData::GetAirport(id);
    if (!airport) throw Failure(fmt::format("there is no airport {}", id));
    if (!AirportsHolder::Instance()->IsAirportUnlocked(id))
        AirportsHolder::Instance()->UnlockAirport(airport->DatabaseId(), "debug");
    GameMaster::Instance()->Reload(airport);
    const auto entered = [&] {
        return (Status::GameReady().Value() && Airport::Loaded() == airport) || Status::Error().Value();
    };
    if (!player.RunUntil(entered, TimeSpan::FromSeconds(60))) throw Failure("the airport is still loading");
    if (!Status::GameReady().Value()) throw Failure("the airport could not be entered");
    player.RunFrames(3);
}

const Command enterAirport(
    "enter-airport", "ID",
    "Unlocks that airport if need be and travels there, as the hub does; plays until it is loaded", EnterAirport);

}  // namespace
}  // namespace paxhaven::play
