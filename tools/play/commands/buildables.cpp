// Putting buildings into the airport without the builder, counting them, and the looks they wear.

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/airside/buildings.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/terminal/equipment_with_queue.h"
#include "airport/buildables/views/buildable_view.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/builder_area.h"
#include "airport/builder/worksite.h"
#include "airport/camera/player_camera.h"
#include "airport/grid/grid.h"
#include "airport/grid/placement_visuals.h"
#include "airport/grounds/terminal_fittings.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "play/command.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_equipment_with_queue.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven::play {
namespace {

// Takes the next argument and looks it up among the buildable configurations before anything else
// uses it. A misspelt id fails here, so that a check such as `expect-count` can't take it for a
// kind that the airport merely has none of.
std::string NextBuildableId(Arguments& arguments) {
    std::string id = arguments.Text();
    if (!GameAssetCache::GetBuildableConfiguration(id)) throw Failure("there is no buildable " + id);
    return id;
}

// Spawns straight through the buildable manager, without the placer, so that the ground checks of
// ExpectPlacedClear and its like play no part.
void GrantBuildable(Player&, Arguments& arguments) {
    const std::string id = NextBuildableId(arguments);
    Vector3 position;
    // Three numbers in the order x, y, z: the height is asked for too.
    for (int axis = 0; axis < 3; ++axis) position[axis] = static_cast<float>(arguments.Number());
    // The word `turn` has to follow the coordinates directly. Its degrees become the middle angle
    // of the rotation, about the upright axis, and without it the building faces 0.
    const float heading = arguments.Accept("turn") ? static_cast<float>(arguments.Number()) : 0;
    const Ref<Buildable> built = GameEngine::BuildableManager().SpawnBuildable(id, position, {0, heading, 0});
    // The cast gives null for other kinds of building, so that flights are asked for only when a
    // general aviation ramp was put down.
    if (const auto ramp = built.As<GeneralAviationRamp>()) ramp->Twin().ScheduleFlightIfNeeded(GameDate::Now(), false);
    // It comes working, as a finished construction does: the contract side follows the office's levels.
    if (const auto office = built.As<AdministrativeBuilding>()) office->ApplyToContracts();
}

// Looks for a worksite by its id and starts its removal. Both ways to fail are told apart: an id
// without a configuration fails in NextBuildableId, a known one that no worksite has fails at the
// end.
void GrantLand(Player&, Arguments& arguments) {
    const std::string id = NextBuildableId(arguments);
    for (const Ref<Worksite>& site : GameEngine::BuildableManager().All<Worksite>()) {
        // Ends at the first match, so that of two worksites with one id the second stays until the
        // command is given again.
        if (site->BuildableId() == id) return site->StartRemove(true, true);
    }
    throw Failure("there is no such worksite");
}

// The number must match exactly: with three of them built, asking for 2 fails with "there are 3",
// and asking for 0 passes when there is none.
void ExpectCount(Player&, Arguments& arguments) {
    const std::string id = NextBuildableId(arguments);
    const int count = GameEngine::BuildableManager().GetBuildableCount(id);
    if (count != arguments.Integer()) throw Failure(fmt::format("there are {}", count));
}

// Compares the skin of the owned buildings of that kind one by one and stops at the first that
// differs.
void ExpectSkin(Player&, Arguments& arguments) {
    const std::string id = NextBuildableId(arguments);
    const std::string skin = arguments.Text();
    int found = 0;
    for (const Ref<Buildable>& building : GameEngine::BuildableManager().GetOwnedBuildables()) {
        if (building->BuildableId() != id) continue;
        ++found;
        // A building without a skin counts as wearing "none", so that `none` as the argument asks
        // for the plain look.
        const std::string worn = building->GetSkin() ? building->GetSkin()->Id() : std::string("none");
        if (worn != skin) throw Failure(fmt::format("one wears {}", worn));
    }
    // Without this an airport that has no such building would pass, as the loop would find nothing
    // to object to.
    if (found == 0) throw Failure("there is none");
}

// Whether two rectangles share some ground. Mere touching is no overlap: with x from 0 to 4 and
// from 4 to 8, the shared part runs from 4 to 4, and the strict comparison says no.
bool Overlap(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return high.x > low.x && high.y > low.y;
}

// Goes from the cheap checks to the dear ones and throws at the first that fails. Other buildings
// come first, for whatever is held. Then a building outside is tried against the edge of its
// ground and is done, while one inside goes on to its hall, the street doors, the exits of
// security and the passengers' ways.
void ExpectPlacedClear(Player&, Arguments&) {
    // A metre to walk round it.
    constexpr float kWalk = 1;
    const Ref<BuildablePlacer> placer = BuildablePlacer::Instance();
    // Without a placer, or with a placer that holds nothing, this is null, and the command fails
    // instead of passing with nothing to check.
    const Ref<Buildable> held = placer ? placer->CurrentBuildableBeingMoved().Value() : nullptr;
    if (!held) throw Failure("nothing is being placed");
    Rect around = held->Footprint();
    // The footprint grown by the walk on all four sides: ground of 4 by 6 becomes 6 by 8. Later
    // checks use either this or the bare footprint, and the choice matters.
    around = Rect::FromMinMax(around.Min() - Vector2(kWalk), around.Max() + Vector2(kWalk));
    const GameEngineBuildableManager& manager = GameEngine::BuildableManager();
    // Inactive buildings take up their ground as well, so both lists are gone through.
    for (const auto* list : {&manager.Buildables(), &manager.InactiveBuildables()}) {
        for (const Ref<Buildable>& other : *list) {
            // The held building may be in these lists itself and would overlap its own ground.
            if (other == held || other.Is<Worksite>()) continue;
            const std::string where =
                fmt::format("{} at {:.0f},{:.0f}", other->BuildableId(), other->GetTransform().Position().x,
                            other->GetTransform().Position().z);
            // This has to come before the comparison of inside with outside below, which would
            // skip a ramp that stands outside while something is held inside the terminal.
            if (const Ref<Ramp> ramp = other.As<Ramp>();
                ramp && held->IsInterior() && Overlap(around, ramp->GateGround()))
                throw Failure("it stands in the gate of " + where);
            // From here on, inside is compared with inside and outside with outside.
            if (other->IsInterior() != held->IsInterior()) continue;
            // Only the held building's side is widened, so that one metre between the two is
            // enough. If its ground ends at x 10, the widened one ends at 11, and a neighbour that
            // begins at 11 passes.
            if (Overlap(around, other->Footprint())) throw Failure("it stands on or against " + where);
            const auto* queued = dynamic_cast<const EquipmentWithQueue*>(other.Get());
            // The twin is asked for only once there is an engine buildable behind the equipment.
            if (!queued || !queued->GetEngineBuildable()) continue;
            const EngineEquipmentWithQueue& twin = queued->Twin();
            // The places where passengers of that equipment stand or step: the entry if it has
            // one, the waiting points and the exits. They can lie beyond its footprint, which the
            // overlap above doesn't cover.
            std::vector<Vector3> line;
            if (twin.EntryPoint()) line.push_back(twin.EntryPoint()->Position());
            for (const auto& point : twin.WaitingPoints()) line.push_back(point.Position());
            for (const auto& point : twin.ExitPoints()) line.push_back(point.Position());
            // Points are in world space with y up, while the ground rectangle's second axis is the
            // world's z.
            for (const Vector3& point : line)
                if (around.Contains({point.x, point.z})) throw Failure("it stands in the line of " + where);
        }
    }
    if (!held->IsInterior()) {
        // Outside, its ground ends where the terminal, the tower and the roads begin: half a metre beyond each edge is
        // still its ground.
        const Rect ring = Rect::FromMinMax(around.Min() + Vector2(kWalk / 2), around.Max() - Vector2(kWalk / 2));
        // A 64th is exact in binary, so `along` reaches 1 without rounding and the far corners are
        // tried too: 65 steps. Ground 8 wide has a ring 9 wide, sampled about every 14
        // centimetres.
        for (float along = 0; along <= 1; along += 1.0F / 64) {
            // One step moves along both directions at once, giving a point on each of the four
            // sides.
            const float x = ring.x + along * ring.width, z = ring.y + along * ring.height;
            for (const Vector2& point :
                 {Vector2(x, ring.y), Vector2(x, ring.Max().y), Vector2(ring.x, z), Vector2(ring.Max().x, z)}) {
                if (!held->IsOnItsGround({point.x, 0, point.y}))
                    throw Failure(
                        fmt::format("it stands against the edge of its ground at {:.0f},{:.0f}", point.x, point.y));
            }
        }
        // What follows concerns halls and passengers, and holds for buildings inside only.
        return;
    }
    // Its walk lies in one hall with it, not across the line to the next.
    if (!held->AssociatedArea()->HoldsOnOneFloor(around))
        throw Failure(fmt::format("its walk, from {:.1f},{:.1f} to {:.1f},{:.1f}, crosses from one hall into the next",
                                  around.x, around.y, around.Max().x, around.Max().y));
    // The ways that passengers take from the street doors to check-in, from check-in to security and from security
    // to the gates, as the floor lets them walk without it.
    const auto crosses = [&](Vector3 from, Vector3 to, const std::string& way) {
        // The path is laid over the navigation mesh as it is at this moment. With fewer than two
        // corners it has no leg, and the loop below tries nothing.
        const NavMeshPath path = NavMesh::CalculatePath(from, to);
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const Vector3 a = path.corners[i - 1], b = path.corners[i];
            // Measured flat, without height, as the ground rectangle knows none.
            const float length = glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
            // Walks the leg in steps of 10 centimetres, so a leg of 3 metres is tried at about 30
            // points. A corner of the ground that the way cuts by less than a step may fall
            // between two of them.
            for (float along = 0; along <= length; along += 0.1F) {
                // Two corners on one spot give a length of 0. The test avoids dividing 0 by 0, and
                // the point is then the first corner.
                const Vector3 point = glm::mix(a, b, length > 0 ? along / length : 0);
                if (around.Contains({point.x, point.z}))
                    throw Failure(fmt::format("it stands in the way {} at {:.0f},{:.0f}", way, point.x, point.z));
            }
        }
    };
    const SimulationEngineData& engine = SimulationEngine::Data();
    // Nor does it stand before a street door, in or out, where those who come in step into the hall and those who
    // leave make for the door: across the door's opening and a tile beside it, as far as five tiles into the hall.
    constexpr float kBeside = 4, kDeep = 10;
    // The doors are found as scene objects, since their facing is needed, which is read from the
    // transform.
    for (const Ref<DoorOpener>& door : FindObjectsOfType<DoorOpener>()) {
        const Transform& place = door->GetTransform();
        const Vector3 at = place.Position();
        // Either way from the threshold: the street is no floor of the hall.
        const Vector3 reach = place.TransformDirection(kRight) * kBeside + place.TransformDirection(kForward) * kDeep;
        // Reach is added and taken away, so that the rectangle has the threshold in its middle. A
        // door at 50,20 that faces along z covers x from 46 to 54 and z from 10 to 30. For a door
        // turned another way parts of reach may be negative, hence the minimum and maximum below.
        const Vector2 a(at.x - reach.x, at.z - reach.z), b(at.x + reach.x, at.z + reach.z);
        const Rect doorway = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
        // The bare footprint is used here, as the doorway's own measures already leave room.
        if (Overlap(held->Footprint(), doorway))
            throw Failure(fmt::format("it stands before the street door at {:.0f},{:.0f}", at.x, at.z));
    }
    // Nor just past a security gate's exit, where those cleared step out into the hall, as far and as wide.
    for (const Ptr<EngineSecurityGate>& gate : engine.EngineSecurityGates) {
        // A gate may have several exits, and the floor before each is tried on its own.
        for (const auto& exit : gate->ExitPoints()) {
            const Vector3 at = exit.Position(), out = at - gate->Position();
            // An exit on the gate's own spot tells no direction to step out in, so there is no
            // floor to mark for it.
            if (std::abs(out.x) < 0.01F && std::abs(out.z) < 0.01F) continue;
            // The direction is taken from the gate's middle to the exit and laid along the longer
            // of the two axes, so that the rectangle stays square to the grid.
            const bool alongX = std::abs(out.x) > std::abs(out.z);
            // Unlike at a street door, the floor counts on the far side alone. With the gate at
            // 0,0 and an exit at 1,3 the way out is along z, and the rectangle runs from -3,3 to
            // 5,13.
            const float away = alongX ? glm::sign(out.x) * kDeep : glm::sign(out.z) * kDeep;
            const Vector2 a = alongX ? Vector2(at.x, at.z - kBeside) : Vector2(at.x - kBeside, at.z),
                          b = alongX ? Vector2(at.x + away, at.z + kBeside) : Vector2(at.x + kBeside, at.z + away);
            if (Overlap(held->Footprint(), Rect::FromMinMax(glm::min(a, b), glm::max(a, b))))
                throw Failure(fmt::format("it stands past the exit of security at {:.0f},{:.0f}", at.x, at.z));
        }
    }
    // Tries all pairs of a street door and a waiting point, a path for each, so the time taken
    // grows with both numbers. Entries that aren't marked as a way in are left out.
    for (const Ptr<EngineCheckInDesk>& desk : engine.EngineCheckInDesks) {
        for (const auto& head : desk->WaitingPoints()) {
            for (const Ptr<EngineEntry>& door : engine.EngineEntries)
                if (door->IsEntryPoint) crosses(door->Position(), head.Position(), "from the street to check-in");
        }
        // The next part of the way starts where the check-in desk lets passengers go and leads to
        // the waiting points of all the security gates.
        for (const auto& exit : desk->ExitPoints()) {
            for (const Ptr<EngineSecurityGate>& gate : engine.EngineSecurityGates)
                for (const auto& head : gate->WaitingPoints())
                    crosses(exit.Position(), head.Position(), "from check-in to security");
        }
    }
    // The last part, from the exits of security to the waiting points of the boarding desks. Where
    // an airport lacks either, there is no pair and nothing to cross.
    for (const Ptr<EngineSecurityGate>& gate : engine.EngineSecurityGates) {
        for (const auto& exit : gate->ExitPoints()) {
            for (const Ptr<EngineBoardingDesk>& desk : engine.EngineBoardingDesks)
                for (const auto& head : desk->WaitingPoints())
                    crosses(exit.Position(), head.Position(), "from security to the gates");
        }
    }
}

// A stricter check than the single metre of ExpectPlacedClear, but for desks alone: it takes a
// whole rectangle around a desk and its line, so that the floor between two waiting points counts
// too.
void ExpectPlacedOffTheLanes(Player&, Arguments&) {
    // The floor right beside a lane, where those who come to it and those who pass it walk: two of its tiles.
    constexpr float kBeside = 4;
    const Ref<BuildablePlacer> placer = BuildablePlacer::Instance();
    const Ref<Buildable> held = placer ? placer->CurrentBuildableBeingMoved().Value() : nullptr;
    if (!held) throw Failure("nothing is being placed");
    // Not widened here, since the distance is added to the lanes further down. Adding it to both
    // would double it.
    const Rect ground = held->Footprint();
    const GameEngineBuildableManager& manager = GameEngine::BuildableManager();
    for (const auto* list : {&manager.Buildables(), &manager.InactiveBuildables()}) {
        for (const Ref<Buildable>& other : *list) {
            const auto* desk = dynamic_cast<const EquipmentWithQueue*>(other.Get());
            // The order matters: the cast must have worked and the engine buildable must be there
            // before Twin() is asked. Equipment with a queue whose twin is no desk is passed over.
            if (other == held || !other->IsInterior() || !desk || !desk->GetEngineBuildable() ||
                !dynamic_cast<const EngineDesk*>(&desk->Twin()))
                continue;
            // Its lanes: the floor that it stands on, as far out as the line's entry and heads reach.
            Vector2 low = other->Footprint().Min(), high = other->Footprint().Max();
            const EngineEquipmentWithQueue& twin = desk->Twin();
            std::vector<Vector3> line;
            if (twin.EntryPoint()) line.push_back(twin.EntryPoint()->Position());
            // The exits are left out, as the lanes are where passengers queue.
            for (const auto& point : twin.WaitingPoints()) line.push_back(point.Position());
            for (const Vector3& point : line) {
                // Stretches the rectangle to take the point in. A desk over x 10 to 14 and z 20 to
                // 22 with a waiting point at 12,30 grows to z 30.
                low = glm::min(low, Vector2(point.x, point.z));
                high = glm::max(high, Vector2(point.x, point.z));
            }
            // With those numbers the forbidden floor is x from 6 to 18 and z from 16 to 34. Ground
            // that begins just at 18 still passes.
            if (Overlap(ground, Rect::FromMinMax(low - Vector2(kBeside), high + Vector2(kBeside))))
                throw Failure(fmt::format(
                    "it stands on or beside the lanes of {} at {:.0f},{:.0f}, from {:.0f},{:.0f} "
                    "to {:.0f},{:.0f}",
                    other->BuildableId(), other->GetTransform().Position().x, other->GetTransform().Position().z,
                    ground.x, ground.y, ground.Max().x, ground.Max().y));
        }
    }
}

// Asks two things in turn: that the held building belongs to the named area, and that its ground
// lies there in one piece.
void ExpectPlacedIn(Player&, Arguments& arguments) {
    const std::string tag = arguments.Text();
    const Ref<BuildablePlacer> placer = BuildablePlacer::Instance();
    const Ref<Buildable> held = placer ? placer->CurrentBuildableBeingMoved().Value() : nullptr;
    if (!held) throw Failure("nothing is being placed");
    const Rect ground = held->Footprint();
    // The tag is compared first, so that the message names the area that the building does belong
    // to, instead of complaining about the floor.
    if (held->EquipmentAreaTag() != tag)
        throw Failure(fmt::format("it may stand in {}, from {:.1f},{:.1f} to {:.1f},{:.1f}", held->EquipmentAreaTag(),
                                  ground.x, ground.y, ground.Max().x, ground.Max().y));
    // Both are needed: the building's own rule for its area, and that the ground doesn't reach
    // over from one floor to another. The ground is taken bare, without the walk that
    // ExpectPlacedClear adds.
    if (!held->IsInTheRightArea().IsPlaceable || !held->AssociatedArea()->HoldsOnOneFloor(ground))
        throw Failure(fmt::format("not all of it stands on one floor, from {:.0f},{:.0f} to {:.0f},{:.0f}", ground.x,
                                  ground.y, ground.Max().x, ground.Max().y));
}

void ExpectPlacedInView(Player&, Arguments&) {
    const Ref<BuildablePlacer> placer = BuildablePlacer::Instance();
    const Ref<Buildable> held = placer ? placer->CurrentBuildableBeingMoved().Value() : nullptr;
    if (!held) throw Failure("nothing is being placed");
    const Rect ground = held->Footprint();
    // Judged for the camera as it stands now, so a camera that is still gliding may give another
    // answer a moment later.
    if (!PlayerCamera::Instance()->SeesWhole(ground))
        throw Failure(fmt::format("an edge of the view cuts the ground from {:.0f},{:.0f} to {:.0f},{:.0f}", ground.x,
                                  ground.y, ground.Max().x, ground.Max().y));
}

// Succeeds at the first depot that would supply the held building where it now stands; no tank at
// all is a failure like none in range.
void ExpectPlacedInRange(Player&, Arguments&) {
    const Ref<BuildablePlacer> placer = BuildablePlacer::Instance();
    const Ref<Buildable> held = placer ? placer->CurrentBuildableBeingMoved().Value() : nullptr;
    if (!held) throw Failure("nothing is being placed");
    const Vector3 at = held->GetTransform().Position();
    for (const Ref<FuelDepot>& tank : GameEngine::BuildableManager().All<FuelDepot>())
        if (tank->WouldSupply(*held, at)) return;
    throw Failure(fmt::format("no open fuel tank would supply it at {:.0f},{:.0f}", at.x, at.z));
}

// The held model floats above the cells that it will take, and the player must still see the two
// as one. Checks in turn that it is lifted, that its middle is seen over the middle of the cells,
// that the surface is shown and not under the model, and that its corners are seen where those of
// the cells are.
void ExpectPlacedOverItsCells(Player&, Arguments& arguments) {
    // The distance allowed, in pixels, for the middle and for the corners alike.
    const float most = arguments.Empty() ? 2 : static_cast<float>(arguments.Number());
    const Ref<BuildablePlacer> placer = BuildablePlacer::Instance();
    const Ref<Buildable> held = placer ? placer->CurrentBuildableBeingMoved().Value() : nullptr;
    if (!held) throw Failure("nothing is being placed");
    const Ref<BuildableView>& view = held->ViewController().View();
    const Ref<Camera> camera = Camera::Main();
    if (!view || !camera) throw Failure("it is not drawn");
    const Transform& model = view->GetTransform();
    // The view has a transform of its own, apart from the building's, and the difference in height
    // is how far it is lifted. A model lying right on its cells would pass the next check without
    // proving anything, so 0 fails.
    const float lift = model.Position().y - held->GetTransform().Position().y;
    if (lift <= 0) throw Failure("it is not held up");
    // The building's own position stands for the cells, the view's for the model. Turning the
    // screen point into a Vector2 drops its depth.
    const Vector2 cells(camera->WorldToScreenPoint(held->GetTransform().Position()));
    const Vector2 seen(camera->WorldToScreenPoint(model.Position()));
    // With the cells at 400,300 and the model at 401,301 the distance is about 1.4 pixels and
    // passes at 2; at 402,302 it is about 2.8 and fails.
    if (const float off = glm::distance(cells, seen); off > most)
        throw Failure(fmt::format("held {:.1f} up, its model is seen {:.0f} pixels right of and {:.0f} above its cells",
                                  lift, seen.x - cells.x, seen.y - cells.y));
    // What says whether it may go there lies on the model's ground, where the ground is drawn over it.
    const Ref<SceneObject> surface = held->GetSceneObject().Find(BuildableSurfaceVisual::kName);
    if (!surface || !surface->GetComponent<MeshRenderer>() || !surface->GetComponent<MeshRenderer>()->Enabled())
        throw Failure("no surface says whether it may go there");
    // Equal heights pass.
    if (surface->GetTransform().Position().y < model.Position().y)
        throw Failure("the surface that says whether it may go there lies under its model's ground");
    // Held up towards the camera, it must still be seen as large as those cells, or it reads as green over a
    // neighbour's ground: seen from its middle, each of its corners lies where the corner of the cells nearest to it
    // lies from theirs, as it turns with the building.
    const Bounds plane = surface->GetComponent<MeshRenderer>()->GetMesh()->GetBounds();
    // The mesh's bounds are in its own space, and this transform brings them into the world with
    // the surface's turn and size.
    const Transform& drawn = surface->GetTransform();
    const Rect ground = held->Footprint();
    const float y = held->GetTransform().Position().y;
    const auto onScreen = [&](Vector3 point) { return Vector2(camera->WorldToScreenPoint(point)); };
    const Vector2 middle = onScreen(drawn.TransformPoint(plane.center));
    const Vector2 cellsMiddle = onScreen({ground.Center().x, y, ground.Center().y});
    // Halves of a whole side, so that a corner times the full size, added to the middle, gives a
    // corner of the ground.
    const Vector2 corners[] = {{-0.5F, -0.5F}, {-0.5F, 0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}};
    for (const Vector2& corner : corners) {
        // The extents are half the size, hence the factor 2: a half times 2 times an extent of 3
        // is 3, just the edge. Taking the middle away leaves the shape alone, as the shift between
        // the middles was checked above.
        const Vector2 seen = onScreen(drawn.TransformPoint(plane.center + 2.0F * Vector3(corner.x * plane.extents.x, 0,
                                                                                         corner.y * plane.extents.z))) -
                             middle;
        // Turned with the building, the surface's first corner needn't be the first of the cells,
        // so it is compared with all four and the closest counts.
        float nearest = std::numeric_limits<float>::max();
        for (const Vector2& other : corners) {
            // For ground of 4 by 6 around 10,20 the corners lie at x 8 and 12 and at z 17 and 23.
            const Vector2 cell = ground.Center() + other * ground.Size();
            nearest = std::min(nearest, glm::distance(seen, onScreen({cell.x, y, cell.y}) - cellsMiddle));
        }
        if (nearest > most)
            throw Failure(
                fmt::format("a corner of the surface that says whether it may go there is seen {:.0f} pixels "
                            "from where the corner of its cells is, from their middle",
                            nearest));
    }
}

// One drawn zone of the area is enough to pass.
void ExpectZoneShown(Player&, Arguments&) {
    const Ref<BuildablePlacer> placer = BuildablePlacer::Instance();
    const Ref<Buildable> held = placer ? placer->CurrentBuildableBeingMoved().Value() : nullptr;
    if (!held) throw Failure("nothing is being placed");
    const Ref<BuilderArea> area = held->AssociatedArea();
    if (!area) throw Failure("it belongs to no area of this airport");
    // Its surface, or in its place the outline.
    const auto drawn = [](const BuildableZone& zone) {
        const Ref<SceneObject> object = zone.BuildableZoneObject;
        // Also false when the object is active itself but something above it in the scene is not.
        if (!object->ActiveInHierarchy()) return false;
        const Ref<SceneObject> outline = object->Find(BuildableZone::kOutline);
        const auto surface = object->GetComponent<MeshRenderer>();
        return (surface && surface->Enabled()) ||
               (outline && outline->ActiveInHierarchy() && outline->GetComponentInChildren<MeshRenderer>());
    };
    // For an area without zones this is true as well, so such an area fails.
    if (std::ranges::none_of(area->BuildableZones(), drawn))
        throw Failure(fmt::format("no zone of {} is drawn", area->AreaTag()));
}

// The help texts repeat values from the code, such as the 2 pixels of ExpectPlacedOverItsCells and
// the two tiles of ExpectPlacedOffTheLanes. Change them together.
const Command commands[] = {
    {"grant-buildable", "ID X Y Z [turn DEGREES]", "Puts a working building there, for free", GrantBuildable},
    {"grant-land", "ID", "Clears that worksite at once, for free", GrantLand},
    {"expect-count", "ID N", "The airport has that many of a building", ExpectCount},
    {"expect-skin", "ID SKIN", "Every building of that kind wears that look", ExpectSkin},
    {"expect-placed-clear", "",
     "What is being placed keeps a walk clear of the others, their lines, the gates, the street doors, the "
     "exits of security, the passengers' ways and, outside, the edge of its ground",
     ExpectPlacedClear},
    {"expect-placed-off-the-lanes", "",
     "What is being placed keeps off the lanes of every desk of the terminal, where passengers queue, and off the two "
     "tiles of the floor beside them",
     ExpectPlacedOffTheLanes},
    {"expect-placed-in", "AREA",
     "The whole ground of what is being placed lies on one floor of that area, as BoardingArea", ExpectPlacedIn},
    {"expect-placed-in-view", "", "The whole of what is being placed shows, clear of the edges of the view",
     ExpectPlacedInView},
    {"expect-placed-in-range", "",
     "What is being placed stands where an open fuel tank would supply it once it is down", ExpectPlacedInRange},
    {"expect-placed-over-its-cells", "[PIXELS]",
     "What is being placed is held up and seen over the cells that it will stand on, the middle of its model's ground "
     "at most that far (2) from theirs, with the surface that says whether it may go there on that ground, seen as "
     "large as those cells",
     ExpectPlacedOverItsCells},
    {"expect-zone-shown", "", "A zone of the area that what is being placed belongs to is drawn on its floor",
     ExpectZoneShown},
};

}  // namespace
}  // namespace paxhaven::play
