// Journeys by the planet hub, as its buttons make them.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "engine/art/model_view.h"
#include "engine/scene/scene.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/hub/globe/planet_view.h"
#include "liveops/hub/planet_hub.h"
#include "play/command.h"

namespace paxhaven::play {
namespace {

using Status = GameInitializationStatus;

// Needs a loaded airport to leave, and returns only once the hub's controller exists and no error
// is flagged. GoTo relies on this, as FlyTo needs that controller.
void OpenHub(Player& player) {
    if (!Airport::Loaded()) throw Failure("no airport is in play");
    GameMaster::Instance()->NavigateToPlanetHub(true, {});
    // An error ends the wait too, so a failed load is reported at once rather than after the full
    // 60 seconds. The check after the wait then tells the two endings apart.
    const auto shown = [] { return PlanetHubSceneController::Instance() || Status::Error().Value(); };
    if (!player.RunUntil(shown, TimeSpan::FromSeconds(60))) throw Failure("the hub is still loading");
    if (Status::Error().Value()) throw Failure("the hub could not be loaded");
    player.RunFrames(3);
}

// Takes one argument from the command's list. An unknown id becomes a Failure here, so callers get
// an airport that they can use without a null check.
Ref<AirportData> ReadAirport(Arguments& arguments) {
    const std::string id = arguments.Text();
    const Ref<AirportData> airport = GameData::GetAirport(id);
    if (!airport) throw Failure(fmt::format("there is no airport {}", id));
    return airport;
}

void FlyTo(Player& player, const Ref<AirportData>& airport) {
    const std::string& id = airport->Id();
    // The lock is looked up by the airport's Id, while the journey below is asked for by its
    // DatabaseId: the two are not interchangeable.
    if (!AirportsHolder::Instance()->IsAirportUnlocked(id)) throw Failure(fmt::format("{} is locked", id));
    const Ref<PlanetHubSceneController> hub = PlanetHubSceneController::Instance();
    if (!hub) throw Failure("the hub is not open");
    hub->NavigateTo(airport->DatabaseId());
    const auto entered = [&] {
        // Readiness counts only together with the airport asked for, so a ready game with another
        // airport loaded does not end the wait.
        return (Status::GameReady().Value() && Airport::Loaded() == airport) || Status::Error().Value();
    };
    if (!player.RunUntil(entered, TimeSpan::FromSeconds(60))) throw Failure("the airport is still loading");
    if (!Status::GameReady().Value()) throw Failure("the airport could not be entered");
    player.RunFrames(3);
}

/// A journey by the hub to that airport, unless it is the one in play: a start that may have been cut short on either
/// side of a journey goes on from where it is.
void GoTo(Player& player, Arguments& arguments) {
    // Read before anything moves: a mistyped id fails with the player still where they were. A
    // locked airport, however, is refused only in FlyTo, once the hub is already open.
    const Ref<AirportData> airport = ReadAirport(arguments);
    if (Airport::Loaded() == airport) return;
    OpenHub(player);
    FlyTo(player, airport);
}

void ExpectAirport(Player&, Arguments& arguments) {
    const Ref<AirportData> loaded = Airport::Loaded();
    if (!loaded) throw Failure("no airport is in play");
    // Takes all the remaining arguments as alternatives. With A and B given and C loaded, the
    // failure reads "C is in play, not A or B"; with none given, no airport can match.
    std::vector<std::string> ids;
    while (!arguments.Empty()) ids.push_back(arguments.Text());
    if (std::ranges::find(ids, loaded->Id()) == ids.end())
        throw Failure(fmt::format("{} is in play, not {}", loaded->Id(), fmt::join(ids, " or ")));
}

void ExpectGlobeIdle(Player&, Arguments& arguments) {
    const bool idle = arguments.Accept("on");
    // "off" is tried only when "on" did not match, so past this line idle is false for "off"
    // alone, and any other word fails.
    if (!idle && !arguments.Accept("off")) throw Failure("say on or off");
    const Ref<PlanetIdleSetter> setter = FindObjectOfType<PlanetIdleSetter>();
    if (!setter) throw Failure("the hub is not open");
    if (setter->Inactive().Value() != idle)
        throw Failure(idle ? "the globe waits for the player" : "the globe drifts on its own, as if nobody played");
}

void ExpectGlobeZoom(Player&, Arguments& arguments) {
    // Declarators in one declaration are evaluated left to right, so the first number is the lower
    // bound. As arguments of a single call their order would not be guaranteed. Both bounds are
    // inclusive: 20 40 accepts exactly 20 and exactly 40.
    const double least = arguments.Number(), most = arguments.Number();
    const Ref<PlanetCameraZoom> zoom = FindObjectOfType<PlanetCameraZoom>();
    if (!zoom) throw Failure("the hub is not open");
    if (zoom->FOV() < least || zoom->FOV() > most)
        throw Failure(fmt::format("the globe is seen at {} degrees", zoom->FOV()));
}

void ExpectPinApart(Player&, Arguments& arguments) {
    const std::string id = arguments.Text();
    Ref<Model> own;
    std::vector<Ref<Model>> others;
    // Sorts each pin's model into own or others. The conditional evaluates emplace_back only for a
    // pin that is not the one asked for, so others gains no empty entry for own. A pin without an
    // airport counts among the others.
    for (const Ref<AirportPin>& pin : FindObjectsOfType<AirportPin>()) {
        const Ref<ModelView> view = pin->GetComponentInChildren<ModelView>();
        if (!view) throw Failure(fmt::format("the pin of {} draws nothing", pin->GetSceneObject().Name()));
        (pin->Airport() && pin->Airport()->Id() == id ? own : others.emplace_back()) = view->GetModel();
    }
    if (!own) throw Failure(fmt::format("no pin stands for {}", id));
    if (others.empty()) throw Failure("it is the only pin");
    // Comparing each with the first is enough to show that all are alike. If own is X, others Y, Y
    // pass; Y, Z fail the second test, and Y, X fail the first.
    for (const Ref<Model>& other : others) {
        if (other == own) throw Failure("another pin looks the same");
        if (other != others.front()) throw Failure("the other pins do not all look alike");
    }
}

void ExpectPinSelected(Player&, Arguments& arguments) {
    const std::string id = arguments.Text();
    std::vector<std::string> selected;
    // Collects every selected pin rather than stopping at the first, so a second selection beside
    // the right one also fails, and the message names both. A selected pin without an airport is
    // passed over.
    for (const Ref<AirportPin>& pin : FindObjectsOfType<AirportPin>())
        if (pin->Selected().Value() && pin->Airport()) selected.push_back(pin->Airport()->Id());
    if (selected.size() == 1 && selected.front() == id) return;
    if (selected.empty()) throw Failure("no airport is selected");
    throw Failure(fmt::format("{} is selected", fmt::join(selected, " and ")));
}

const Command openHub("open-hub", "", "Leaves the airport for the planet hub, as the HUD's button does",
                      [](Player& player, Arguments&) { OpenHub(player); });
// ReadAirport runs while FlyTo's arguments are evaluated, so an unknown id fails before the lock
// or the hub is looked at.
const Command flyTo("fly-to", "ID", "From the hub, travels to an unlocked airport and plays until it is ready",
                    [](Player& player, Arguments& arguments) { FlyTo(player, ReadAirport(arguments)); });
const Command goTo("go-to", "ID", "Unless that airport is in play, leaves it for the hub and travels to that one",
                   GoTo);
const Command expectGlobeIdle("expect-globe-idle", "on|off",
                              "Whether the globe drifts on its own, as it does when nobody plays", ExpectGlobeIdle);
const Command expectGlobeZoom(
    "expect-globe-zoom", "LEAST MOST",
    "On the hub, the globe is seen with a field of view of that many degrees, less when zoomed in", ExpectGlobeZoom);
const Command expectPinApart("expect-pin-apart", "ID",
                             "On the hub, that airport's pin looks unlike the others, which all look alike",
                             ExpectPinApart);
const Command expectPinSelected("expect-pin-selected", "ID",
                                "On the hub, that airport is the one selected, its pin raised and its card open",
                                ExpectPinSelected);
const Command expectAirport("expect-airport", "ID...", "The airport in play is one of these", ExpectAirport);

}  // namespace
}  // namespace paxhaven::play
