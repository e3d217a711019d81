// Sending flights to the airport, and watching them.

#include <algorithm>

#include "airlines/hangar/scene/hangar_aircraft_display.h"
#include "airport/aircraft/aircraft.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airport/aircraft/model/aircraft_visual.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/content/game_data.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constants/colors.h"
#include "play/command.h"
#include "play/target.h"
#include "save/rows/contract_rows.h"
#include "save/tables/contract_tables.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven::play {
namespace {

/// The first of its kind that is under way.
Ref<Aircraft> FindAircraft(bool isLight) {
    for (const Ref<Aircraft>& view : GameEngine::Instance()->AircraftList) {
        // The two sides have to differ: an airliner gives true and is returned when isLight is
        // false, while any other aircraft gives false and is returned when isLight is true.
        if (view->EngineAircraft().Is<CommercialEngineAircraft>() != isLight) return view;
    }
    // Null is an ordinary answer here, which lets WaitForAircraft ask again until an aircraft
    // turns up.
    return nullptr;
}

// Takes an optional leading "light"; without it the search is for an airliner. Throws instead of
// returning null, so callers can use the result at once, and reads no further, so they parse their
// own words after calling it.
Ref<Aircraft> NextAircraft(Arguments& arguments) {
    const Ref<Aircraft> view = FindAircraft(arguments.Accept("light"));
    if (!view) throw Failure("no such aircraft is under way");
    return view;
}

// The desk stands at a fixed offset from the ramp: X = 40 puts the ramp at 40, -5, -24 and the
// desk at 50, 0, 5. The ramp is spawned first because the desk is linked to it.
void GrantGate(Player&, Arguments& arguments) {
    const std::string id = arguments.Text();
    const auto x = static_cast<float>(arguments.Number());
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    const auto ramp = buildables.SpawnBuildable(id, {x, -5, -24}, {}).As<Ramp>();
    buildables.SpawnBuildable(Ramp::BoardingDeskSimpleId, {x + 10, 0, 5}, {}).As<BoardingDesk>()->LinkToNewRamp(ramp);
}

/// The contracts of every airport share one table: an id free at this airport may be held at another.
std::string UnusedGrantedContractId() {
    const std::vector<ContractInfoRow> saved = Saved<ContractTables>().RequestContractInfoFromSave(std::nullopt, false);
    // Starts from the number of flights and counts up past ids that are taken: with 3 flights, and
    // granted3 and granted4 in the saved rows, the result is granted5. The loop needs no end
    // condition, since a finite list of rows cannot hold every number.
    for (std::size_t n = SimulationEngine::FlightList().Count();; ++n) {
        std::string id = fmt::format("granted{}", n);
        if (std::ranges::none_of(saved, [&](const ContractInfoRow& row) { return row.ContractId == id; })) return id;
    }
}

// Fills in a contract row, loads it as a contract and passes that through the generator, then
// looks for a ramp. The contract is signed only once a ramp fits, so a failed search leaves no
// signed contract without flights.
void GrantFlights(Player&, Arguments& arguments) {
    // Braced initialisers are evaluated in the order written, so the calls read AIRLINE, MODEL and
    // COUNT in turn. Moving a field that reads an argument would change what the script's words
    // mean.
    ContractInfoRow terms{.ContractId = UnusedGrantedContractId(),
                          .AirlineId = arguments.Text(),
                          .ContractType = ContractType::Charter,
                          .AircraftModelName = Assets::Load<AircraftModel>(arguments.Text())->SavedName(),
                          .SlotTime = SlotTime::AM,
                          .FlightCount = arguments.Integer(),
                          .PaymentPerTakeOff = 1000,
                          .PaymentPerPax = 10};
    // The duration has to be read before the loop below, which takes every word that is left as a
    // service.
    std::int64_t landing = GameDate::Now() + static_cast<std::int64_t>(arguments.Duration().TotalSeconds());
    while (!arguments.Empty()) terms.NecessaryServices.push_back({terms.ContractId, arguments.Text()});
    const Ptr<ContractInfo> contract =
        ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));

    for (const Ptr<EngineRamp>& ramp : SimulationEngine::Data().EngineRamps) {
        // A ramp with even one planned flight is passed over, so the new flights cannot overlap
        // others in its planning.
        if (!ramp->Planning.Flights().IsEmpty() || ramp->GetHaulType() != contract->GetHaulType()) continue;
        PlayerContractManager::Instance().AddSignedContract(*contract);
        for (int i = 0; i < terms.FlightCount; ++i) {
            const auto flight = Make<CommercialFlight>(ramp->UID(), contract, landing);
            ramp->Planning.AddNewFlightsToPlanning({flight});
            // The next flight lands when this one's planned take-off ends. If the first lands at T
            // and is due off at T + 90, the second lands at T + 90, and so on for COUNT flights.
            landing = flight->TheoreticalTakeOffEndTime;
        }
        return;
    }
    throw Failure("no ramp of its haul is without flights");
}

// Keeps running the game until the aircraft has reached the wanted status or gone past it, then
// tells apart three failures: no aircraft, too slow, and already beyond.
void WaitForAircraft(Player& player, Arguments& arguments) {
    const bool isLight = arguments.Accept("light");
    const auto wanted = ParseEnum<AircraftStatus>(arguments.Text());
    if (!wanted) throw Failure("there is no such status");
    Ptr<IEngineAircraft> aircraft;
    const auto hasComeThatFar = [&] {
        // The first aircraft found is kept for the whole wait, even if another one later comes
        // first in the list, so the status is always that of the same aircraft.
        if (const Ref<Aircraft> view = FindAircraft(isLight); view && !aircraft) aircraft = view->EngineAircraft();
        // Relies on AircraftStatus being declared in the order of the turnaround. Testing for
        // equality here would keep waiting until the time limit if a status came and went between
        // two checks.
        return aircraft && aircraft->Status().Value() >= *wanted;
    };
    const bool hasCome = player.RunUntil(hasComeThatFar, TimeSpan::FromMinutes(15), Time::kMaximumDeltaTime);
    if (!aircraft) throw Failure("none came");
    // Going past the wanted status ends the wait but still fails the step, and the message names
    // the status the aircraft has now.
    if (!hasCome || !aircraft->Is(*wanted)) throw Failure("it is " + ToString(aircraft->Status().Value()));
}

void ExpectAircraft(Player&, Arguments& arguments) {
    const Ref<Aircraft> view = NextAircraft(arguments);
    const auto parse = [&arguments] {
        const auto status = ParseEnum<AircraftStatus>(arguments.Text());
        if (!status) throw Failure("there is no such status");
        return *status;
    };
    // Declarators are initialised from left to right, so the first status is read before "to" is
    // looked for. Without "to" both ends are the same and the status must match exactly; a range
    // given backwards matches nothing.
    const AircraftStatus least = parse(), most = arguments.Accept("to") ? parse() : least;
    const AircraftStatus status = view->EngineAircraft()->Status().Value();
    if (status < least || status > most) throw Failure("it is " + ToString(status));
}

void FollowAircraft(Player&, Arguments& arguments) {
    SceneObjectFocuser::SetObjectSelected(NextAircraft(arguments)->Focusable());
}

/// The box around what the aircraft draws, on the screen, in pixels from its bottom left.
Rect ScreenBoundsOf(const Aircraft& aircraft) {
    const Camera& camera = *PlayerCamera::Instance()->MainCamera();
    // The box starts inside out, so the first corner seen sets both ends. If there is no renderer
    // it stays inside out, which is what the test after the loops detects.
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Ref<Renderer>& renderer : aircraft.GetSceneObject().GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the counter picks a side on one axis: corner 5, binary 101, gives 1, -1,
            // 1. All eight are projected because, depending on the camera's angle, any of them can
            // be the outermost on the screen.
            const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vector2 seen(camera.WorldToScreenPoint(bounds.center + sign * bounds.extents));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    if (low.x > high.x) throw Failure("the aircraft draws nothing");
    return Rect::FromMinMax(low, high);
}

void ExpectAircraftInView(Player&, Arguments& arguments) {
    const Ref<Aircraft> view = NextAircraft(arguments);
    // Viewport coordinates run from 0 to 1 across the view, and z is the distance in front of the
    // camera. z is tested too, since a point behind the camera can also project to between 0 and
    // 1. Only the aircraft's position is checked here, not its extent.
    const Vector3 seen = PlayerCamera::Instance()->MainCamera()->WorldToViewportPoint(view->GetTransform().Position());
    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1)
        throw Failure(fmt::format("it is out of the view, at {:.2f},{:.2f} of it", seen.x, seen.y));
    if (!arguments.Accept("clear")) return;
    // Its whole model, nose to tail, beside what covers the view, as a popup.
    arguments.Accept("of");
    const Target cover(arguments);
    const RectTransform* covering = RectTransform::Of(*cover.Object());
    if (!covering) throw Failure(fmt::format("{} is not laid out on the screen", cover.Name()));
    const Rect a = ScreenBoundsOf(*view), b = covering->WorldRect();
    // The overlap runs from the larger of the minimums to the smaller of the maximums: x spans of
    // 100 to 300 and 250 to 400 share 250 to 300, 50 pixels. Edges that merely touch give a size
    // of zero and pass. Both boxes must be in the same screen pixels for this to hold.
    const Vector2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    if (high.x > low.x && high.y > low.y)
        throw Failure(fmt::format("{} covers the aircraft over {:.0f}x{:.0f} pixels", cover.Name(), high.x - low.x,
                                  high.y - low.y));
}

void ExpectServed(Player&, Arguments& arguments) {
    using enum AircraftPopupTimerStyleType;
    const IEngineAircraft& aircraft = *NextAircraft(arguments)->EngineAircraft();
    std::string lacking;
    for (const auto type :
         {UnboardingPAX, BoardingPAX, Fuel, Catering, UnloadCargo, LoadCargo, Inspection, CabinCleaning}) {
        const auto line = aircraft.GetAircraftPopupStatusOfType(type);
        // The line's colour is what marks a service as done, so this check depends on the popup
        // using OkGreen for that. A type without a line is passed over, and the rest are gathered
        // so that one failure names them all.
        if (line && line->StatusColor != Colors::OkGreen)
            lacking += fmt::format(" {}: {} at {}.", ToString(type), line->StatusKey, line->Progress);
    }
    if (!lacking.empty()) throw Failure("not done:" + lacking);
}

void ExpectLivery(Player&, Arguments& arguments) {
    const bool isLight = arguments.Accept("light");
    const std::string wanted = arguments.Text();
    const Ref<Aircraft> view = FindAircraft(isLight);
    if (!view) throw Failure("no such aircraft is under way");
    const Ref<Livery>& worn = view->GetAircraftVisual()->AssociatedLivery();
    // An aircraft without a livery fails whatever id was asked for, and the message then says it
    // wears its own colours.
    if (!worn || worn->Id() != wanted)
        throw Failure("it wears " + (worn ? worn->Id() : std::string("its own colours")));
}

void ExpectStandLivery(Player&, Arguments& arguments) {
    const std::string wanted = arguments.Text();
    // Looks at the hangar's display model, not at aircraft under way, so the hangar has to be
    // present when this step runs.
    const Ref<AircraftLiveryModelDisplayer> stand = FindObjectOfType<AircraftLiveryModelDisplayer>();
    if (!stand) throw Failure("the hangar is not there");
    const Ref<Livery> worn = stand->WornLivery();
    if (!worn || worn->Id() != wanted)
        throw Failure("it wears " + (worn ? worn->Id() : std::string("its own colours")));
}

void GrantLiveryObjective(Player&, Arguments& arguments) {
    const std::string id = arguments.Text();
    const Ref<Livery> livery = GameData::GetAircraftLivery(id);
    if (!livery) throw Failure("there is no livery " + id);
    if (livery->AvailableLiveryObjectives.IsEmpty()) throw Failure(id + " has no objective");
    // The empty case is refused above, so a step that passes has completed at least one objective.
    for (const Ptr<LiveryObjective>& objective : livery->AvailableLiveryObjectives.ToList()) objective->SetCompleted();
}

void ExpectFlights(Player&, Arguments& arguments) {
    int departed = 0;
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList()) {
        // Flights of other kinds and cancelled ones neither fail the step nor count towards LEAST.
        if (!flight.Is<CommercialFlight>() || flight->IsCancelled) continue;
        // A real take-off time of 0 means the flight has not left. One such flight fails the step,
        // however many others have gone.
        if (flight->RealTakeOffEndTime == 0) throw Failure(flight->FlightId() + " has neither left nor been cancelled");
        ++departed;
    }
    // With three flights gone and one cancelled, departed is 3: LEAST 3 passes and LEAST 4 fails.
    if (departed < arguments.Integer()) throw Failure(fmt::format("only {} have left", departed));
}

// The elements are constructed in place and register their own addresses, so this has to stay an
// array that lives as long as the program. None gives a Needs value, so each has the game started
// before it runs.
const Command commands[] = {
    {"grant-gate", "RAMP X", "Puts that ramp, with a boarding desk, at that place along the terminal", GrantGate},
    {"grant-flights", "AIRLINE MODEL COUNT DURATION [SERVICE...]",
     "Signs a charter and plans it back to back on an empty ramp, from that much game time on", GrantFlights},
    {"wait-aircraft", "[light] STATUS", "Lets game time pass until the first aircraft has that status",
     WaitForAircraft},
    {"expect-aircraft", "[light] STATUS [to STATUS]",
     "The first aircraft under way is at that stage of its turnaround now, or at one between the two", ExpectAircraft},
    {"follow-aircraft", "[light]", "Lets the camera follow the first aircraft", FollowAircraft},
    {"expect-aircraft-in-view", "[light] [clear of TARGET]",
     "The first aircraft under way is within the view; with `clear of`, no part of it lies under that",
     ExpectAircraftInView},
    {"expect-served", "", "The first airliner's passengers and services are all done", ExpectServed},
    {"expect-livery", "[light] LIVERY", "The first aircraft under way wears that livery", ExpectLivery},
    {"expect-stand-livery", "LIVERY", "The aircraft on the hangar's stand wears that livery", ExpectStandLivery},
    {"grant-livery-objective", "LIVERY", "Reaches every objective of that livery, which waits to be collected",
     GrantLiveryObjective},
    {"expect-departures", "LEAST", "Every planned flight has left or been cancelled, and that many have left",
     ExpectFlights},
};

}  // namespace
}  // namespace paxhaven::play
