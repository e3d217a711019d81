// The events' own content: the event aircraft and its game, and the joint event's exchange with the other game.

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/core/time.h"
#include "liveops/cross_event/cross_event.h"
#include "liveops/event_aircraft/click_rewards.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "liveops/minigames/mini_game_manager.h"
#include "play/command.h"

namespace paxhaven::play {
namespace {

/// As a recall does: the airport's aircraft comes, and its game starts at once.
void CallEventAircraft(Player& player, Arguments&) {
    const auto library = Assets::Load<EventAircraftLibrary>("EventAircraftLibrary");
    const std::string airport = Airport::Current()->Id();
    const auto& rules = library->AirportIdToAirportBundles();
    const auto& looks = library->AirportIdToThematicBundles();
    if (!rules.ContainsKey(airport) || !looks.ContainsKey(airport))
        throw Failure("the airport has no event aircraft now");
    const Ref<EventAircraftManager>& manager = EventAircraftManager::Instance();
    bool flies = false;
    const Subscription spawning =
        manager->Spawn(rules.Items().at(airport), looks.Items().at(airport)).Subscribe([&] { flies = true; });
    if (!player.RunUntil([&] { return flies; }, TimeSpan::FromSeconds(10))) throw Failure("it never came");
    manager->StartMiniGame("call_button");
    player.RunFor(TimeSpan::FromSeconds(1));
}

void ExpectMiniGame(Player&, Arguments& arguments) {
    const bool running = arguments.Text() == "running";
    if (MiniGameManager::Instance()->MiniGameIsRunning() != running)
        throw Failure(running ? "no game runs" : "a game runs");
}

void ExpectJetTaps(Player&, Arguments& arguments) {
    const int expected = static_cast<int>(arguments.Number());
    const Ref<EventAircraftClickRewardHandler>& rewards = EventAircraftClickRewardHandler::Instance();
    const int counted = rewards ? rewards->ClickCount() : 0;
    if (counted != expected) throw Failure(fmt::format("{} taps reached the jet", counted));
}

/// As the return to the game during the joint event does: the link is registered, then what the other game sent is
/// collected, from the service's local stand-in.
void CollectJointEvent(Player& player, Arguments&) {
    const Ref<CrossEventRequester> requester = CrossEventRequester::Instance();
    if (!requester) throw Failure("the game has no joint event requester");
    requester->Register();
    player.RunFor(TimeSpan::FromSeconds(1));
    requester->CollectRewards();
    player.RunFor(TimeSpan::FromSeconds(1));
}

const Command commands[] = {
    {"call-event-aircraft", "", "The airport's event aircraft comes, and its game starts, as a recall does",
     CallEventAircraft},
    {"collect-joint-event", "", "Registers the linked account and collects what the joint event's other game sent",
     CollectJointEvent},
    {"expect-mini-game", "running|stopped", "Whether the event aircraft's game or the observatory runs",
     ExpectMiniGame},
    {"expect-jet-taps", "N", "How many taps of the event aircraft's current or last game reached it", ExpectJetTaps},
};

}  // namespace
}  // namespace paxhaven::play
