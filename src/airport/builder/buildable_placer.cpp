// How a placement begins, is paid for and ends.
#include "airport/builder/buildable_placer.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/buildables/terminal/equipment_with_queue.h"
#include "airport/buildables/terminal/furniture.h"
#include "airport/builder/builder_area.h"
#include "airport/builder/builder_engine.h"
#include "airport/builder/worksite.h"
#include "airport/camera/camera_controls.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "airport/grid/grid_manager.h"
#include "airport/grounds/terminal_fittings.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/equipment_info.h"
#include "app/startup/airport.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/buildable_leveling.h"
#include "economy/wallet/currency_behaviour.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/finance_utils.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "foundation/events/messenger_events.h"
#include "progression/tutorial/funnel_manager.h"
#include "save/rows/buildable_rows.h"
#include "services/analytics/crash_report_custom_keys.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildable.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_equipment_with_queue.h"
#include "simulation/utils/pathfinding.h"
#include "ui/feedback/messages/micro_message_opener.h"
#include "ui/shell/assets/game_asset_cache.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/controllers/buildable_controllers.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

using BuildableExtensions::ExistInInventory;

Static<Subject<>> buildablePlaced;

void LogPurchase(const std::string& event, const Buildable& buildable) {
    VelkorAnalytics::LogEvent(event, true, true,
                              {{"element_id", buildable.BuildableId()}, {"airport_id", Airport::Current()->Id()}});
}

void LogInventory(const std::string& event, const BuildableConfiguration& kind) {
    VelkorAnalytics::LogEvent(event, true, false,
                              {{"buildable_name", kind.Id()},
                               {"buildable_name_stocked_amount", PlayerInventory::Get().Buildables->Count(kind)},
                               {"buildable_blueprint_possessed", BuildableExtensions::IsBlueprintUnlocked(kind)}});
}

/// The floor right beside a desk's lanes, where those who come to them and those who pass them walk: two of its tiles.
constexpr float kBesideALane = 4;
/// The floor before a street door or past a security gate's exit, in metres: its opening and a tile on either side,
/// five tiles deep.
constexpr Vector2 kDoorway{8, 10};

/// A desk that every passenger of a journey passes: check-in, security, police control or boarding.
bool IsDesk(const Buildable& buildable) {
    return dynamic_cast<const CheckInDesk*>(&buildable) || dynamic_cast<const SecurityGate*>(&buildable) ||
           dynamic_cast<const PoliceControl*>(&buildable) || dynamic_cast<const BoardingDesk*>(&buildable);
}

/// A line of a queue on the floor: from its start, which lies at its desk, along that way for that long.
struct QueueLine {
    Vector3 From, Away;
    float Length = 0;
    /// Passengers wait in it, rather than walk on from their desk along it.
    bool Waiting = false;
};

/// A line goes back from each head, away from its desk, as far as the queue's passengers stand; the served walk on
/// from each exit, away from it, before they turn to where they go next. A head or an exit on its desk has none.
std::vector<QueueLine> LinesOf(const EngineEquipmentWithQueue& twin) {
    // Passengers need about this much of a line in front of a desk before the path bends away.
    constexpr float kShortestLine = 2, kLongestLine = 12, kOnTheDesk = 0.5F;
    const auto actions = twin.ActionPoints();
    if (actions.empty()) return {};
    const float length = std::clamp(static_cast<float>(twin.Queue().QueueCapacity()) *
                                        twin.Queue().MinimumDistanceBetweenPassengersAtWaitingPoint(),
                                    kShortestLine, kLongestLine);
    std::vector<QueueLine> lines;
    const auto add = [&](Vector3 from, std::size_t index, float reach, bool waiting) {
        Vector3 away = from - actions[std::min(index, actions.size() - 1)].Position();
        away.y = 0;
        if (glm::length(away) < kOnTheDesk) return;
        lines.push_back({from, glm::normalize(away), reach, waiting});
    };
    for (std::size_t i = 0; i < twin.WaitingPoints().size(); ++i)
        add(twin.WaitingPoints()[i].Position(), i, length, true);
    for (std::size_t i = 0; i < twin.ExitPoints().size(); ++i)
        add(twin.ExitPoints()[i].Position(), i, kShortestLine * 2, false);
    return lines;
}

/// Where the passengers of a desk queue: the floor that it stands on and its lines, out to where the last of them
/// stands.
Rect LanesOf(const Buildable& desk, const EngineEquipmentWithQueue& twin) {
    Vector2 low = desk.Footprint().Min(), high = desk.Footprint().Max();
    const auto take = [&](Vector3 point) {
        low = glm::min(low, Vector2(point.x, point.z));
        high = glm::max(high, Vector2(point.x, point.z));
    };
    if (twin.EntryPoint()) take(twin.EntryPoint()->Position());
    for (const QueueLine& line : LinesOf(twin)) {
        if (!line.Waiting) continue;
        take(line.From);
        take(line.From + line.Away * line.Length);
    }
    return Rect::FromMinMax(low, high);
}

/// Whether the straight way from a to b passes over any part of the rectangle.
bool CrossesRect(const Rect& rect, Vector2 a, Vector2 b) {
    // What is left of the way once it is cut to each pair of sides in turn lies inside.
    float enter = 0, leave = 1;
    const Vector2 way = b - a;
    for (const int axis : {0, 1}) {
        const float low = rect.Min()[axis], high = rect.Max()[axis];
        if (way[axis] == 0) {
            if (a[axis] < low || a[axis] > high) return false;
            continue;
        }
        const float first = (low - a[axis]) / way[axis], second = (high - a[axis]) / way[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        if (enter > leave) return false;
    }
    return true;
}

bool IsOverLimit(const BuildableConfiguration& kind) {
    const Ptr<BuildableLeveling>& leveling = kind.GetBuildableLeveling();
    return leveling && leveling->GetCurrentBuildLimit() > 0 && BuildableExtensions::HasReachedConstructionLimit(kind);
}

}  // namespace

REFLECT(BuildablePlacer, _layerSelectable, _alwaysOnTopLayer);

Observable<Unit> BuildablePlacer::OnBuildablePlaced() {
    return *buildablePlaced;
}

void BuildablePlacer::OnStart() {
    Messenger::AddListener(MessengerEvents::BuildableSelectedToPlaceByPlayer, [this](Buildable& model,
                                                                                     BuildableSkin* skin) {
        InstantiateEquipmentOnGrid(&model, skin);
    }).AddTo(this);
    // An airport that is left in mid-placement must not leave the next one grey.
    UIManager::ActivateGlobalGreyMode(false);
}

void BuildablePlacer::Update() {
    if (!BuildableBeingPlaced()) {
        _viewSize = Vector2Int(0);
        return;
    }
    const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
    if (!camera || !camera->MainCamera()) return;
    const Vector2Int size = camera->MainCamera()->PixelSize();
    if (_viewSize != Vector2Int(0) && size != _viewSize) camera->BringIntoView(Held().Footprint());
    _viewSize = size;
}

bool BuildablePlacer::RequireHeld(std::string_view operation) const {
    if (!BuildableBeingPlaced())
        Log::Error(fmt::format(
            "{} called with null _currentBuildableToPlace or null _currentBuildableToPlaceSceneObject", operation));
    return BuildableBeingPlaced();
}

void BuildablePlacer::SetCurrentBuildableBeingMoved(const Ref<Buildable>& buildable) {
    _beingMoved.SetValue(buildable);
    CrashReportCustomKeys::SetCurrentBuildableKey(buildable ? buildable->BuildableId() : "");
}

Ref<Buildable> BuildablePlacer::CreateBuildable(const Buildable& model) const {
    const Ref<SceneObject> object = GameAssetCache::InstantiateBuildable(model.BuildableId());
    if (!object) {
        UIManager::Instance()->OpenGenericFeedbackPopup(
            Translations::Translate("FloatingText/BuildablePlacer/EquipmentUnavailable"));
        return nullptr;
    }
    object->SetParent(GameEngine::BuildableManager().InfrastructureHolder());
    const Ref<Buildable> buildable = object->GetComponent<Buildable>();
    if (!ExistInInventory(*model.Configuration())) return buildable;
    Buildable::StashedRows rows = model.GetStashedBuildablesOfSameType();
    std::erase_if(rows, [&](const Ptr<BuildableRow>& row) { return row->TemplateId != model.BuildableId(); });
    if (!rows.empty()) buildable->RestoreInfoFromSave(*rows.back());
    return buildable;
}

void BuildablePlacer::InstantiateEquipmentOnGrid(const Ref<Buildable>& model, const Ref<BuildableSkin>& skin) {
    StartPlacing(model, skin, std::nullopt);
}

void BuildablePlacer::StartPlacing(const Ref<Buildable>& model, const Ref<BuildableSkin>& skin,
                                   std::optional<Vector3> at) {
    // It waits out of sight while the camera travels.
    constexpr Vector3 kBackstage{0, -1000, 0};
    if (BuildableBeingPlaced()) return;
    _constructionRequest.OnNext(model);
    const Ref<BuilderArea> area = model->AssociatedArea();
    if (!area) return Log::Error("Area not found when trying to instantiate " + model->BuildableName());
    const Ref<Buildable> buildable = CreateBuildable(*model);
    if (!buildable) return;

    Quaternion rotation = model->IsDecoration() ? _lastBuildableRotation : buildable->GetTransform().Rotation();
    if (model->MustFaceEntryPoint()) rotation = area->AreaEntryPoint()->Rotation();
    if (model->MustFaceExitPoint()) rotation = area->AreaExitPoint()->Rotation() * AngleAxis(180, kUp);
    buildable->GetTransform().SetPositionAndRotation(kBackstage, rotation);
    buildable->SetSkinAndApply(skin, true);
    SetCurrentBuildableBeingMoved(buildable);
    BeginEditing();

    // A boarding desk has only its few zones to stand in and a light aircraft's ramp only the places beside the
    // taxiway, so the camera goes all the way to one that is free.
    std::optional<Vector3> place =
        buildable.Is<GeneralAviationRamp>() ? FreeGeneralAviationPlaceInView() : std::nullopt;
    // A ramp without any desk cannot take a flight, so its zones come before another ramp's second one.
    const auto& zones = area->BuildableZones();
    const auto isFree = [](const BuildableZone& zone) {
        return zone.BoardingDeskSlot && zone.BuildableZoneObject->ActiveSelf();
    };
    const auto deskless = std::ranges::find_if(zones, [&isFree](const BuildableZone& zone) {
        const Ref<Ramp> ramp = zone.BoardingDeskSlot ? zone.BuildableZoneObject->GetComponentInParent<Ramp>() : nullptr;
        return isFree(zone) && ramp && ramp->BoardingDesks().empty();
    });
    const auto slot = deskless != zones.end() ? deskless : std::ranges::find_if(zones, isFree);
    if (slot != zones.end()) place = slot->SnapPoint;
    if (at) place = at;
    const bool toPlace = place || buildable.Is<GeneralAviationRamp>();
    PlayerCamera::Instance()->BuilderTransitionToSpecificArea(place.value_or(area->CenterPoint().Position()),
                                                              toPlace ? "" : area->AreaTag(),
                                                              [this, buildable](Vector3 spot) {
                                                                  if (buildable && _beingMoved.Value() == buildable)
                                                                      SpawnEquipmentAnimation(spot);
                                                              });
}

std::optional<Vector3> BuildablePlacer::FreeGeneralAviationPlaceInView() {
    const Ref<Taxiway> taxiway = Taxiway::First();
    const Ptr<Grid>& grid = GridManager::ExteriorGrid();
    if (!taxiway || !grid) return std::nullopt;
    const Vector3 seen = PlayerCamera::Instance()->Rig().GroundPointAt(CameraRig::kViewportCenter);
    std::optional<Vector3> nearest;
    for (const Taxiway::SnapPoint& point : taxiway->GetGeneralAviationSnapPoints()) {
        const EngineGridCell* cell = grid->GetEngineGrid().GetCell(point.Position);
        if (cell && cell->Occupied) continue;
        if (!nearest || Pathfinding::FlatDistanceTo(point.Position, seen) < Pathfinding::FlatDistanceTo(*nearest, seen))
            nearest = point.Position;
    }
    return nearest;
}

void BuildablePlacer::SpawnEquipmentAnimation(Vector3 spawnPosition) {
    Held().InitializeForPlacement();
    // A desk or gate of the way itself stands where the way leads, beside those of its kind.
    const bool onTheWay = _beingMoved.Value().Is<CheckInDesk>() || _beingMoved.Value().Is<SecurityGate>();
    const bool mayWaitForAGate = _beingMoved.Value().Is<BoardingDesk>();
    const bool walkedRound = Held().IsInterior() && (SeeksClearSpot() || mayWaitForAGate) && !onTheWay;
    _walks = walkedRound ? PassengerWalks() : std::vector<std::vector<Vector3>>{};
    _doorways = walkedRound ? Doorways() : std::vector<Rect>{};
    _gates = Held().IsInterior() ? GateGrounds() : std::vector<Rect>{};
    if (_beingMoved.Value().Is<GeneralAviationRamp>()) Taxiway::First()->DisplayGeneralAviationBuildableZones(true);
    Settle({spawnPosition.x, Held().HeightPlacement(), spawnPosition.z});
    if (!_beingMoved.Value().Is<GeneralAviationRamp>() &&
        (_refusal.Value() == PlacementRefusal::Blocked || WaitsForAGate() ||
         (SeeksClearSpot() && (!_canPlace.Value() || !KeepsClear(Held().GetTransform().Position()))) ||
         !ReachesAFuelTank(Held().GetTransform().Position())))
        SettleOnNearestFreeSpot(_dragPosition);
    // A free spot may lie beyond the edge of a close view: the camera shows all of what is to be placed.
    PlayerCamera::Instance()->BringIntoView(Held().Footprint());
    UIElementDisplayer::Instance()->ShowBuildableInteractiveMenu(&Held(), true, Held().CanRotate());
}

void BuildablePlacer::SettleOnNearestFreeSpot(Vector3 centre) {
    const Buildable& held = Held();
    const Grid& grid = *held.AssociatedGrid();
    const int step = grid.GetEngineGrid().CellSize() * grid.SnapCoefficient();
    // A desk with no gate to go to is put down nowhere: it waits clear of the rest, where the player sees why.
    const bool waiting = WaitsForAGate();
    const bool seeksClear = SeeksClearSpot() || waiting;
    // Two of its own sizes away: far enough to clear a neighbour as big, near enough to stay in view. A walk around
    // it, and in the terminal the floor beside a desk's lanes, may take a little further.
    int rings = std::max(seeksClear ? 8 : 4, 2 * std::max(held.BuildableWidth(), held.BuildableDepth()) / step);
    if (seeksClear && held.IsInterior()) rings += static_cast<int>(kBesideALane) / step;
    // A fuel station is of use only in a tank's range: it is looked for around the open tank nearest to the point, as
    // far as that range reaches.
    const Vector3 point = centre;
    if (const Ref<FuelDepot> tank = TankNearest(point)) {
        centre = tank->GetTransform().Position();
        const int reach = tank->AoeRadius() / 2 * grid.GetEngineGrid().CellSize() +
                          std::max(held.BuildableWidth(), held.BuildableDepth()) / 2;
        rings = std::max(rings, reach / step + 1);
    }
    std::optional<Vector3> nearestPlaceable;
    std::optional<Vector3> nearestInReach;
    // Where the floor by the desks' lanes leaves no room, a spot that only keeps off the lanes themselves.
    std::optional<Vector3> nearestByTheLanes;
    for (int ring = seeksClear ? 0 : 1; ring <= rings; ++ring) {
        std::vector<Vector3> candidates;
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dz = -ring; dz <= ring; ++dz) {
                if (std::max(std::abs(dx), std::abs(dz)) != ring) continue;
                const Vector3 candidate = ClampIntoArea(
                    SnapToSteps(centre + Vector3(static_cast<float>(dx * step), 0, static_cast<float>(dz * step))));
                if (grid.BuildableIsPlaceable(candidate, held.IsPerpendicular(), held.BuildableWidth(),
                                              held.BuildableDepth()))
                    candidates.push_back(candidate);
            }
        }
        std::ranges::sort(candidates, {},
                          [&](Vector3 candidate) { return Pathfinding::FlatDistanceTo(candidate, centre); });
        for (const Vector3& candidate : candidates) {
            Settle(candidate);
            if (!_canPlace.Value() && !(waiting && WaitsForAGate())) continue;
            const bool reaches = ReachesAFuelTank(held.GetTransform().Position());
            if (reaches && (!seeksClear || KeepsClear(held.GetTransform().Position()))) return;
            if (!nearestPlaceable) nearestPlaceable = candidate;
            if (reaches && !nearestInReach) nearestInReach = candidate;
            if (reaches && !nearestByTheLanes && KeepsClear(held.GetTransform().Position(), false))
                nearestByTheLanes = candidate;
        }
    }
    Settle(nearestByTheLanes.value_or(nearestInReach.value_or(nearestPlaceable.value_or(point))));
}

Ref<FuelDepot> BuildablePlacer::TankNearest(Vector3 point) const {
    if (!_beingMoved.Value().Is<FuelStation>()) return nullptr;
    Ref<FuelDepot> nearest;
    for (const Ref<FuelDepot>& tank : GameEngine::BuildableManager().All<FuelDepot>()) {
        if (tank->IsClosed()) continue;
        if (!nearest || Pathfinding::FlatDistanceTo(tank->GetTransform().Position(), point) <
                            Pathfinding::FlatDistanceTo(nearest->GetTransform().Position(), point))
            nearest = tank;
    }
    return nearest;
}

bool BuildablePlacer::ReachesAFuelTank(Vector3 position) const {
    return !TankNearest(position) || DrawsOnAFuelTank(position);
}

bool BuildablePlacer::DrawsOnAFuelTank(Vector3 position) const {
    return std::ranges::any_of(GameEngine::BuildableManager().All<FuelDepot>(),
                               [&](const Ref<FuelDepot>& tank) { return tank->WouldSupply(Held(), position); });
}

Ref<FuelDepot> BuildablePlacer::UnopenedTankReaching(Vector3 position) const {
    if (!_beingMoved.Value().Is<FuelStation>()) return nullptr;
    for (const Ref<Buildable>& inactive : GameEngine::BuildableManager().InactiveBuildables()) {
        const Ref<FuelDepot> tank = inactive.As<FuelDepot>();
        if (tank && tank->Reaches(Held(), position)) return tank;
    }
    return nullptr;
}

bool BuildablePlacer::WaitsForAGate() const {
    return _beingMoved.Value().Is<BoardingDesk>() &&
           (_refusal.Value() == PlacementRefusal::NoFreeGate || _refusal.Value() == PlacementRefusal::RampToOpen ||
            _refusal.Value() == PlacementRefusal::GateTaken ||
            _refusal.Value() == PlacementRefusal::GateForAnotherDesk);
}

bool BuildablePlacer::SeeksClearSpot() const {
    // A desk has its slot at the gate and a ramp its place on the apron, whatever stands around them. Anything else,
    // outside too, keeps a walk around itself, so that its works are not taken for those of the one beside it.
    return !_beingMoved.Value().Is<BoardingDesk>() && !_beingMoved.Value().Is<GenericRamp>();
}

std::vector<std::vector<Vector3>> BuildablePlacer::PassengerWalks() {
    const SimulationEngineData& engine = SimulationEngine::Data();
    std::vector<std::vector<Vector3>> walks;
    const auto walk = [&walks](Vector3 from, Vector3 to) {
        NavMeshPath path = NavMesh::CalculatePath(from, to);
        walks.push_back(path.corners.empty() ? std::vector<Vector3>{from, to} : std::move(path.corners));
    };
    for (const Ptr<EngineCheckInDesk>& desk : engine.EngineCheckInDesks) {
        for (const auto& head : desk->WaitingPoints()) {
            for (const Ptr<EngineEntry>& door : engine.EngineEntries)
                if (door->IsEntryPoint) walk(door->Position(), head.Position());
        }
        for (const auto& exit : desk->ExitPoints()) {
            for (const Ptr<EngineSecurityGate>& gate : engine.EngineSecurityGates)
                for (const auto& head : gate->WaitingPoints()) walk(exit.Position(), head.Position());
        }
    }
    for (const Ptr<EngineSecurityGate>& gate : engine.EngineSecurityGates) {
        for (const auto& exit : gate->ExitPoints()) {
            for (const Ptr<EngineBoardingDesk>& desk : engine.EngineBoardingDesks)
                for (const auto& head : desk->WaitingPoints()) walk(exit.Position(), head.Position());
        }
    }
    return walks;
}

std::vector<Rect> BuildablePlacer::Doorways() {
    std::vector<Rect> doorways;
    const auto between = [&doorways](Vector3 a, Vector3 b) {
        doorways.push_back(Rect::FromMinMax(glm::min(Vector2(a.x, a.z), Vector2(b.x, b.z)),
                                            glm::max(Vector2(a.x, a.z), Vector2(b.x, b.z))));
    };
    for (const Ref<DoorOpener>& door : FindObjectsOfType<DoorOpener>()) {
        // Either way from its threshold: what lies outside is no floor of the hall, and which way is in may be either.
        const Transform& at = door->GetTransform();
        between(at.TransformPoint({-kDoorway.x / 2, 0, -kDoorway.y}),
                at.TransformPoint({kDoorway.x / 2, 0, kDoorway.y}));
    }
    // Those cleared step out of a security gate's exit into the hall beyond, away from the gate, whichever desk they
    // make for.
    for (const Ptr<EngineSecurityGate>& gate : SimulationEngine::Data().EngineSecurityGates) {
        for (const auto& exit : gate->ExitPoints()) {
            Vector3 away = exit.Position() - gate->Position();
            away.y = 0;
            if (glm::length(away) < 0.01F) continue;
            away = glm::normalize(away);
            const Vector3 across = glm::cross(kUp, away) * (kDoorway.x / 2);
            between(exit.Position() - across, exit.Position() + across + away * kDoorway.y);
        }
    }
    return doorways;
}

std::vector<Rect> BuildablePlacer::GateGrounds() {
    const GameEngineBuildableManager& manager = GameEngine::BuildableManager();
    std::vector<Ref<Ramp>> ramps;
    for (const auto* buildables : {&manager.Buildables(), &manager.InactiveBuildables()}) {
        for (const Ref<Buildable>& buildable : *buildables)
            if (const Ref<Ramp> ramp = buildable.As<Ramp>()) ramps.push_back(ramp);
    }
    std::vector<Rect> gates;
    std::ranges::transform(ramps, std::back_inserter(gates), &Ramp::GateGround);
    // A ramp to come has its gate already: a building put down there would stand in the way of its desk.
    for (const Ref<BuildableConfiguration>& kind : Airport::Current()->AvailableBuildables()->Items()) {
        const Ref<Buildable> model = kind->GetBuildable();
        const Ref<Ramp> ramp = model.As<Ramp>();
        const Ref<BuilderArea> area = ramp ? BuilderArea::Find(kind->AreaTag()) : nullptr;
        if (!area) continue;
        for (const Vector3& slot : area->SlotsFor(*ramp)) {
            const bool taken = std::ranges::any_of(
                ramps, [&](const Ref<Ramp>& other) { return other->Footprint().Contains({slot.x, slot.z}); });
            if (!taken) gates.push_back(ramp->GateGroundAt(slot));
        }
    }
    return gates;
}

bool BuildablePlacer::KeepsClear(Vector3 position, bool besideTheLanes) const {
    constexpr float kLineStep = 0.5F;
    const Buildable& held = Held();
    const Grid& grid = *held.AssociatedGrid();
    const auto cell = static_cast<float>(grid.GetEngineGrid().CellSize());
    const Vector2 size(FootprintSize(held.IsPerpendicular(), held.BuildableWidth(), held.BuildableDepth()));
    const Vector2 spot(position.x, position.z);
    const Rect ground = Rect::FromMinMax(spot - size / 2.0F, spot + size / 2.0F);
    const Rect around = Rect::FromMinMax(ground.Min() - Vector2(cell), ground.Max() + Vector2(cell));
    for (float x = around.x + cell / 2; x < around.Max().x; x += cell) {
        for (float z = around.y + cell / 2; z < around.Max().y; z += cell) {
            const Vector3 point(x, position.y, z);
            if (grid.PositionIsOnGrid(point) && grid.CellIsOccupied(point)) return false;
            // Outside, the edge of its ground is where the terminal, the tower and the roads stand: a building against
            // it would be wedged against them.
            if (!held.IsInterior() && !held.IsOnItsGround(point)) return false;
        }
    }

    const auto crossesALine = [&](const Ref<Buildable>& other) {
        const auto* equipment = dynamic_cast<const EquipmentWithQueue*>(other.Get());
        if (!equipment || other == _beingMoved.Value() || !other->IsInterior() || !equipment->GetEngineBuildable())
            return false;
        return std::ranges::any_of(LinesOf(equipment->Twin()), [&](const QueueLine& line) {
            for (float along = 0; along <= line.Length; along += kLineStep) {
                const Vector3 place = line.From + line.Away * along;
                if (around.Contains({place.x, place.z})) return true;
            }
            return false;
        });
    };
    // Nothing but another desk, in a row with it, stands on a desk's lanes or right beside them: a shop, a bench or
    // toilets there would stand amid its queue.
    const auto besideALane = [&](const Ref<Buildable>& other) {
        const auto* desk = dynamic_cast<const EquipmentWithQueue*>(other.Get());
        if (!desk || other == _beingMoved.Value() || !other->IsInterior() || !IsDesk(*other) ||
            !desk->GetEngineBuildable())
            return false;
        const Rect lanes = LanesOf(*other, desk->Twin());
        return ground.Overlaps(
            Rect::FromMinMax(lanes.Min() - Vector2(kBesideALane), lanes.Max() + Vector2(kBesideALane)));
    };
    // Works and the buildings that stand: none within a cell of it.
    const auto standsThere = [&](const Ref<Buildable>& other) {
        if (!other || other == _beingMoved.Value() || other->IsInterior() != held.IsInterior() || other.Is<Worksite>())
            return false;
        const Vector3 at = other->GetTransform().Position();
        const Vector2 size(FootprintSize(other->IsPerpendicular(), other->BuildableWidth(), other->BuildableDepth()));
        return around.Overlaps(
            Rect::FromMinMax({at.x - size.x / 2, at.z - size.y / 2}, {at.x + size.x / 2, at.z + size.y / 2}));
    };
    // A gate reaches into the terminal: the places of its desks and its board are no place for anything else.
    const auto takesTheGate = [&](const Rect& gate) { return around.Overlaps(gate); };
    // Passengers on their way from the street to check-in, and on to security, would have to go round it.
    const auto crossesAWalk = [&](const std::vector<Vector3>& walk) {
        for (std::size_t i = 1; i < walk.size(); ++i) {
            if (CrossesRect(around, {walk[i - 1].x, walk[i - 1].z}, {walk[i].x, walk[i].z})) return true;
        }
        return false;
    };
    const GameEngineBuildableManager& manager = GameEngine::BuildableManager();
    const auto beforeADoor = [&](const Rect& doorway) { return ground.Overlaps(doorway); };
    // One that may stand across the line between two halls is first offered in one of them, its walk too, not astride
    // the line nor against it. A desk keeps to its row, wherever that runs.
    const Ref<BuilderArea> area = held.AssociatedArea();
    return (IsDesk(held) || !area || area->HoldsOnOneFloor(around)) && std::ranges::none_of(_walks, crossesAWalk) &&
           std::ranges::none_of(_doorways, beforeADoor) && std::ranges::none_of(_gates, takesTheGate) &&
           std::ranges::none_of(manager.Buildables(), crossesALine) &&
           std::ranges::none_of(manager.InactiveBuildables(), crossesALine) &&
           (!besideTheLanes || !held.IsInterior() || IsDesk(held) ||
            (std::ranges::none_of(manager.Buildables(), besideALane) &&
             std::ranges::none_of(manager.InactiveBuildables(), besideALane))) &&
           std::ranges::none_of(manager.Buildables(), standsThere) &&
           std::ranges::none_of(manager.InactiveBuildables(), standsThere);
}

void BuildablePlacer::TriggerEditBuildableMode(const Ref<Buildable>& buildable) {
    if (BuildableBeingPlaced()) return;
    UIManager::Instance()->CloseAllUiPopups();
    UnselectAll();
    ResetHoveredEquipment();
    if (buildable->CurrentBuilderStatus().Value() == BuilderStatus::ReadyToActivate) buildable->Activate();
    const Transform& place = buildable->GetTransform();
    _origin = Origin{place.Position(), place.Rotation(), buildable->CurrentBuilderStatus().Value()};
    SetCurrentBuildableBeingMoved(buildable);
    // It leaves the grid first, so that the zone under it counts as free.
    buildable->OnBeingMoved();
    BeginEditing();
    if (const auto ramp = buildable.As<GeneralAviationRamp>()) ramp->NextToTaxiway(_origin->Position);
    SetBuildablePlacePosition(_origin->Position);
    PlayerCamera::Instance()->Device().BuildableBeingMoved();
    UIElementDisplayer::Instance()->ShowBuildableInteractiveMenu(buildable, true, buildable->CanRotate());
}

void BuildablePlacer::BeginEditing() {
    ShowZones(true);
    ShowGreyMode(true);
    _editModeOn.SetValue(true);
}

void BuildablePlacer::ShowZones(bool show) const {
    const Buildable& held = Held();
    const auto type = StandsAnywhere() ? BuildableZoneType::Ornament : BuildableZoneType::EquipmentOfTheArea;
    show ? held.AssociatedArea()->ShowBuildableZones(type, held, held.ShowBuildableZoneVisibility())
         : held.AssociatedArea()->HideBuildableZones(type);
}

void BuildablePlacer::ShowGreyMode(bool show) const {
    UIManager::ActivateGlobalGreyMode(show);
    for (const Ref<Buildable>& other : GameEngine::BuildableManager().Buildables()) {
        if (other->BuildableId() == Held().BuildableId())
            other->DisplayGreyModeInfoBubble(show && other != _beingMoved.Value());
    }
}

void BuildablePlacer::SendLimitReachedFeedback(const BuildableConfiguration& kind) {
    UIManager::Instance()->OpenGenericFeedbackPopup(
        ReplaceAll(Translations::Translate("FloatingText/BuildablePlacer/OverBuildableLimit"), "#COUNT",
                   std::to_string(kind.GetBuildableLeveling()->GetCurrentBuildLimit())));
}

void BuildablePlacer::TryToPlaceCurrentBuildable() {
    if (!RequireHeld("TryToPlaceCurrentBuildable") || !Held().IsBeingMoved()) return;
    UpdateCanPlace();
    if (!_canPlace.Value()) return;
    const Ref<Buildable> buildable = _beingMoved.Value();
    const BuildableConfiguration& kind = *buildable->Configuration();
    Log::Info(fmt::format("Place {} on the Grid.", buildable->Path()));
    if (_origin) {
        PlaceExistingBuildable();
        ResetCurrentBuildable();
        // A building moved out of a new desk's way leaves the gate to it: the desk is held there again.
        if (const auto desk = std::exchange(_afterTheMove, std::nullopt))
            StartPlacing(desk->Model, desk->Skin, desk->Position);
        if (BuildableBeingPlaced()) return;
        return EndEditing();
    }

    if (IsOverLimit(kind)) return SendLimitReachedFeedback(kind);
    const bool fromInventory = ExistInInventory(kind);
    if (!fromInventory && !TryPurchaseBuildable()) {
        buildable->PlacementFailed.Trigger();
        return CancelPlacingBuildable();
    }
    PlaceBuildable();
    if (fromInventory) LogInventory("buildable_unstocked_inventory", kind);
    ResetCurrentBuildable();
    if (buildable->IsDecoration() && (!fromInventory || ExistInInventory(kind)))
        InstantiateEquipmentOnGrid(kind.GetBuildable(), buildable->GetSkin());
    if (BuildableBeingPlaced()) return;
    EndEditing();
    if (FunnelManager::IsInProgress()) UIManager::Instance()->CloseBuilderScreen();
}

bool BuildablePlacer::TryPurchaseBuildable() {
    const Buildable& buildable = Held();
    const BuildableConfiguration& kind = *buildable.Configuration();
    FinancialOperation purchase(kind.Price(), FinancialOperationUtils::BuildableFinancialCategory(buildable), true);
    if (FunnelManager::IsInProgress()) return CurrencyManager::Pay(purchase, {}, false);

    const int busy =
        buildable.IsInterior() ? BuilderEngine::TotalInteriorWorkersBusy() : BuilderEngine::TotalExteriorWorkersBusy();
    const int total =
        buildable.IsInterior() ? BuilderEngine::TotalInsideWorkers() : BuilderEngine::TotalOutsideWorkers();
    if (total < busy + kind.WorkersNeeded()) {
        MicroMessageOpener::OpenUnavailableWorkersFeedbackMicroMessage(kind, busy, total);
        return false;
    }
    const bool currencyIsInUse =
        kind.Price().Currency()->GetCurrencyType() != CurrencyType::Event || AreEventTokensEarned();
    if (!currencyIsInUse || !CurrencyManager::CanAfford(kind.Price(), true)) {
        LogPurchase("builder_element_not_enough_currencies", buildable);
        return false;
    }
    CurrencyManager::Remove(purchase);
    UIWorldItemMicroInformationBuilderController::Instance()->Show(&Held());
    return true;
}

void BuildablePlacer::PlaceBuildable() {
    Buildable& buildable = Held();
    buildable.AddToBuilderGrid();
    UpdateBuildableRelationships();
    const bool isOwned = ExistInInventory(*buildable.Configuration());
    if (buildable.IsStashed()) {
        buildable.MoveInSave();
        buildable.Unstash();
    } else {
        buildable.Initialize();
        buildable.AddToSave();
        PlayerInventory::Get().Buildables->Remove(*buildable.Configuration());
    }
    if (isOwned) {
        buildable.AddToGameEngine();
        buildable.Activate();
    } else {
        buildable.AddInactiveToGameEngine();
        buildable.StartConstruction();
    }
    buildable.PlaceBuildable();
    buildablePlaced->Trigger();
    LogPurchase("builder_element_purchased", buildable);
}

void BuildablePlacer::PlaceExistingBuildable() {
    Buildable& buildable = Held();
    buildable.AddToBuilderGrid();
    buildable.SetBuilderStatus(_origin->Status, false);
    if (const auto twin = buildable.GetEngineBuildable(); twin && twin->GetEngineBuildableInfo()->HygieneEffect())
        buildable.UpdateHygieneAdd(true);
    buildable.PlaceBuildable();
    buildable.MoveInSave();
    UpdateBuildableRelationships();
}

void BuildablePlacer::UpdateBuildableRelationships() {
    const Ref<Buildable> buildable = _beingMoved.Value();
    if (const auto ramp = buildable.As<Ramp>()) {
        if (ramp->IsActive()) ramp->UpdateBuildableZoneAfterRampMoved();
        ramp->StashAllBoardingDesks();
    } else if (const auto seats = buildable.As<SeatPackage>()) {
        seats->UpdateEngineSeatsPositions();
    } else if (const auto desk = buildable.As<BoardingDesk>()) {
        desk->UnlinkCurrentRamp();
        desk->LinkToNewRamp(_areaObject->GetComponentInParent<Ramp>());
    }
}

void BuildablePlacer::CancelPlacingBuildable() {
    if (!BuildableBeingPlaced()) return;
    _afterTheMove.reset();
    DropHeld();
    EndEditing();
}

Ref<Buildable> BuildablePlacer::DeskObstacle() const {
    // A desk's place is set at its gate, where nothing but moving what stands there makes room for it.
    const bool inTheWay =
        _refusal.Value() == PlacementRefusal::Blocked || _refusal.Value() == PlacementRefusal::GateTaken;
    if (!BuildableBeingPlaced() || !_beingMoved.Value().Is<BoardingDesk>() || _origin || !_obstacle || !inTheWay ||
        FunnelManager::IsInProgress())
        return nullptr;
    return _obstacle;
}

Ref<Buildable> BuildablePlacer::MovableObstacle() const {
    const Ref<Buildable> obstacle = DeskObstacle();
    if (!obstacle) return nullptr;
    const BuilderStatus status = obstacle->CurrentBuilderStatus().Value();
    const bool mayBePickedUp = !obstacle->Configuration()->Uneditable() && !obstacle->IsStashed() &&
                               status != BuilderStatus::BeingConstructed && status != BuilderStatus::ReadyToActivate;
    return mayBePickedUp ? obstacle : nullptr;
}

void BuildablePlacer::MoveObstacle() {
    const Ref<Buildable> obstacle = MovableObstacle();
    // One that may not move now says why.
    if (!obstacle || !obstacle->IsMovable()) return;
    const Buildable& desk = Held();
    // One that waits clear of the hall comes back to the gate as a new one would, now that it is free.
    Resumption resumption{desk.Configuration()->GetBuildable(), desk.GetSkin(),
                          WaitsForAGate() ? std::nullopt : std::optional(desk.GetTransform().Position())};
    // Edit mode stays on from the one to the other, so that the placement's screen stays.
    DropHeld();
    TriggerEditBuildableMode(obstacle);
    if (_beingMoved.Value() == obstacle) _afterTheMove = std::move(resumption);
}

void BuildablePlacer::DropHeld() {
    const Ref<Buildable> buildable = _beingMoved.Value();
    Log::Info(fmt::format("Cancel {}'s placement.", buildable->Path()));
    buildable->OnPlacementCancelled();
    if (_origin) {
        if (const auto ramp = buildable.As<GeneralAviationRamp>()) ramp->NextToTaxiway(_origin->Position);
        buildable->GetTransform().SetPositionAndRotation(_origin->Position, _origin->Rotation);
        buildable->AddToBuilderGrid();
        buildable->SetBuilderStatus(BuilderStatus::Active, true);
        buildable->UpdateHygieneAdd(true);
    } else {
        Destroy(&buildable->GetSceneObject());
    }
    ResetCurrentBuildable();
    _lastBuildableRotation = {1, 0, 0, 0};
}

bool BuildablePlacer::TryStash(const Ref<Buildable>& buildable) {
    if (buildable->IsBeingDestroyed() || !buildable->CanStash()) return false;
    const Ref<Buildable> stashed = buildable;
    if (stashed == _beingMoved.Value()) CancelPlacingBuildable();
    stashed->RemoveFromBuilderGrid();
    GameEngine::BuildableManager().StashBuildable(stashed);
    LogInventory("buildable_stocked_inventory", *stashed->Configuration());
    VelkorAnalytics::LogEvent(
        "element_built", true, false,
        {{"element_name", stashed->BuildableId()},
         {"element_amount", GameEngine::BuildableManager().GetActiveBuildableCount(stashed->BuildableId(), true)},
         {"active", "inventory"},
         {"airport_id", Airport::Current()->Id()}});
    return true;
}

void BuildablePlacer::ResetCurrentBuildable() {
    Held().HidePlacementSurfaceVisual();
    Held().ShowBuildableSelectionBounds(false);
    ShowVerdict(true);
    ShowZones(false);
    ShowGreyMode(false);
    if (const Ref<Taxiway> taxiway = Taxiway::First()) taxiway->DisplayGeneralAviationBuildableZones(false);
    SetCurrentBuildableBeingMoved(nullptr);
    _origin.reset();
    _obstacle = nullptr;
    _unopenedFuelTankInRange.SetValue(nullptr);
    GameEngine::BuildableManager().ToggleHygieneState(false);
    UIElementDisplayer::Instance()->ShowBuildableInteractiveMenu(nullptr, false, false);
}

}  // namespace paxhaven
