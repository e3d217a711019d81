// Journeys by the planet hub, as its buttons make them.

#include <fmt/format.h>

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/hub/planet_hub.h"
#include "play/command.h"

namespace paxhaven::play {
namespace {

using Status = GameInitializationStatus;

void OpenHub(Player& player, Arguments&) {
    if (!Airport::Loaded()) throw Failure("no airport is in play");
    GameMaster::Instance()->NavigateToPlanetHub(true, {});
    const auto shown = [] { return PlanetHubSceneController::Instance() || Status::Error().Value(); };
    if (!player.RunUntil(shown, TimeSpan::FromSeconds(60))) throw Failure("the hub is still loading");
    if (Status::Error().Value()) throw Failure("the hub could not be loaded");
    player.RunFrames(3);
}

void FlyTo(Player& player, Arguments& arguments) {
    const std::string id = arguments.Text();
    const Ref<AirportData> airport = GameData::GetAirport(id);
    if (!airport) throw Failure(fmt::format("there is no airport {}", id));
    if (!AirportsHolder::Instance()->IsAirportUnlocked(id)) throw Failure(fmt::format("{} is locked", id));
    const Ref<PlanetHubSceneController> hub = PlanetHubSceneController::Instance();
    if (!hub) throw Failure("the hub is not open");
    hub->NavigateTo(airport->DatabaseId());
    const auto entered = [&] {
        return (Status::GameReady().Value() && Airport::Loaded() == airport) || Status::Error().Value();
    };
    if (!player.RunUntil(entered, TimeSpan::FromSeconds(60))) throw Failure("the airport is still loading");
    if (!Status::GameReady().Value()) throw Failure("the airport could not be entered");
    player.RunFrames(3);
}

const Command openHub("open-hub", "", "Leaves the airport for the planet hub, as the HUD's button does", OpenHub);
const Command flyTo("fly-to", "ID", "From the hub, travels to an unlocked airport and plays until it is ready", FlyTo);

}  // namespace
}  // namespace paxhaven::play
