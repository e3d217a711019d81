#pragma once

#include "airport/buildables/buildable.h"
#include "engine/core/function.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class BuildableConfiguration;
class BuilderArea;
class FuelDepot;
class Passenger;

/// Why the held buildable may not be put down where it is.
/// GateTaken: a boarding desk whose only free gate has another building on its desk's place.
/// GateForAnotherDesk: a boarding desk whose only free gate is kept for the other kind of desk.
ENUM(PlacementRefusal, None, OutsideZone, Blocked, WrongWay, AwayFromTaxiway, AwayFromRamp, NoFreeGate, RampToOpen,
     GateTaken, GroundToClear, GateForAnotherDesk);

/// The player's hand. It holds the one buildable that is being placed or moved, buys it when it is put down, and
/// decides what a tap or a hold on the airport means. Rays come from the camera, through the finger.
class BuildablePlacer final : public BehaviourSingleton<BuildablePlacer> {
    REFLECTED(BuildablePlacer, BehaviourSingleton);

public:
    /// After each new buildable is put down.
    static Observable<Unit> OnBuildablePlaced();
    /// Set by the thoughts over the passengers when they wake: the passenger whose thought the player saw at a point of
    /// the screen, also one that had just walked on or ended there. Until then no tap meets a thought.
    static void SetThoughtSeenAt(Function<Ref<Passenger>(Vector2)> find);
    /// With the prefab, at the start of each placement from the catalogue.
    Observable<Ref<Buildable>> OnConstructionRequest() const { return _constructionRequest; }

    const ReadOnlyReactiveProperty<Ref<Buildable>>& CurrentBuildableBeingMoved() const { return _beingMoved; }
    bool BuildableBeingPlaced() const { return static_cast<bool>(_beingMoved.Value()); }
    const ReadOnlyReactiveProperty<bool>& EditModeOn() const { return _editModeOn; }
    const ReadOnlyReactiveProperty<Vector3>& CurrentBuildablePositionReactive() const { return _position; }
    /// Whether it may be put down where it is.
    const ReadOnlyReactiveProperty<bool>& CanPlace() const { return _canPlace; }
    /// None while it may be put down, so that the player can be told what to change.
    const ReadOnlyReactiveProperty<PlacementRefusal>& Refusal() const { return _refusal; }
    /// The name of the building in the way, while one is; empty when what blocks it is no building.
    const ReadOnlyReactiveProperty<std::string>& ObstacleName() const { return _obstacleName; }
    /// While a boarding desk is refused because the only free gate is kept for the other kind of desk: that kind.
    const Ref<BuildableConfiguration>& DeskTheGateIsKeptFor() const { return _deskTheGateIsKeptFor; }
    /// While a new boarding desk is held at its gate, or waits for one, and a building stands in its way there: that
    /// building. None otherwise, and none while a tutorial runs.
    Ref<Buildable> DeskObstacle() const;
    /// That building while it may be picked up: not while its works are under way, nor while they are done and it
    /// waits for its tick.
    Ref<Buildable> MovableObstacle() const;
    /// While a fuel station that may be put down stands where no open fuel tank would supply it: it would pump no
    /// fuel there, and the player is told so before paying for it.
    const ReadOnlyReactiveProperty<bool>& OutOfFuelTankRange() const { return _outOfFuelTankRange; }
    /// While it is out of range so, a fuel tank still under works or waiting to be opened whose range it stands in: it
    /// draws on that tank once the tank is open. It changes before OutOfFuelTankRange does.
    const ReadOnlyReactiveProperty<Ref<FuelDepot>>& UnopenedFuelTankInRange() const { return _unopenedFuelTankInRange; }

    /// Starts to place a copy of that prefab, or one out of the stash. An empty skin means the default.
    void InstantiateEquipmentOnGrid(const Ref<Buildable>& model, const Ref<BuildableSkin>& skin);
    /// Picks up one that stands. Ask IsMovable first.
    void TriggerEditBuildableMode(const Ref<Buildable>& buildable);
    void PlayerTouchMoveWithInfrastructure(const Ray& ray);
    void RotateBuildableInDegrees(float degrees);
    /// These two are for the tutorial, and neither clamp nor snap.
    void RotateBuildableFromFTUE(float degrees);
    void SetBuildablePlacePosition(Vector3 position);
    void TryToPlaceCurrentBuildable();
    /// Does nothing while it holds nothing.
    void CancelPlacingBuildable();
    bool TryStash(const Ref<Buildable>& buildable);
    bool TryStashEditedBuildable() { return TryStash(_beingMoved.Value()); }
    /// Gives the held desk up for the building in its way, and picks that up; once it is put down elsewhere, the desk
    /// is held again where it was at its gate, or at the gate that the building has left. Nothing changes while there
    /// is no such building, or it may not move.
    void MoveObstacle();

    /// A tap at screen `point`, whose ray into the airport is `ray`.
    void PlayerTouchTap(const Ray& ray, Vector2 point);
    /// Every frame in which a finger rests.
    void PlayerTouchHold(const Ray& ray);
    void ResetHoveredEquipment();
    bool PlayerCursorOverEquipment(const Ray& ray) const;
    const ReadOnlyReactiveProperty<Ref<Buildable>>& CurrentBuildableSelected() const { return _selected; }
    void SelectBuildable(const Ref<Buildable>& buildable);
    void UnselectAll();
    /// Only those that meet the condition can be selected, or only the newest of them, and none can be picked up.
    void RestrictBuildableSelection(Function<bool(const Buildable&)> condition, bool isLastConstructed);
    void UnrestrictedBuildableSelection() { RestrictBuildableSelection({}, false); }
    /// Whether a lesson lets only some be selected.
    bool SelectionRestricted() const { return static_cast<bool>(_conditionOnRestrictedEquipment); }

    static Vector3 ClampPositionInAreaBounds(Vector3 position, const Bounds& buildableBounds, const Bounds& areaBounds);
    /// The worksite to clear before any ground of that one's area opens, while it stands; else none.
    static Ref<Buildable> WorksiteBeforeItsGround(const Buildable& buildable);
    /// Tells the player that no more of that kind may be built.
    static void SendLimitReachedFeedback(const BuildableConfiguration& kind);

private:
    /// How one that stood was found, for when its move is cancelled.
    struct Origin {
        Vector3 Position;
        Quaternion Rotation;
        BuilderStatus Status;
    };
    /// A new one given up for a while, to be held again at that point, or where a new one would come.
    struct Resumption {
        Ref<Buildable> Model;
        Ref<BuildableSkin> Skin;
        std::optional<Vector3> Position;
    };

    void OnStart() override;
    /// A window resized while something is held brings the camera to it, so that it shows whole with its buttons.
    void Update() override;
    /// The free place beside the taxiway nearest to the middle of the view.
    static std::optional<Vector3> FreeGeneralAviationPlaceInView();
    /// Starts to place a copy of that prefab, brought down at that point where one is given.
    void StartPlacing(const Ref<Buildable>& model, const Ref<BuildableSkin>& skin, std::optional<Vector3> at);
    Buildable& Held() const { return *_beingMoved.Value(); }
    bool RequireHeld(std::string_view operation) const;
    void SetCurrentBuildableBeingMoved(const Ref<Buildable>& buildable);
    Ref<Buildable> CreateBuildable(const Buildable& model) const;
    void SpawnEquipmentAnimation(Vector3 spawnPosition);
    /// Where the point is taken, the free spot of its grid and area nearest to it, searched ring by ring of drag
    /// steps; the point itself when none is near. It prefers a spot that keeps clear, where the held one seeks one,
    /// and then one that is clear but for the floor beside the desks' lanes. A fuel station is searched for around the
    /// open tank nearest to the point, in the reach of a tank before all.
    void SettleOnNearestFreeSpot(Vector3 centre);
    /// All but those whose places are set: a desk's gate, a ramp's stand.
    bool SeeksClearSpot() const;
    /// A boarding desk while no gate is free for it, only one whose new ramp is still to be opened, or only one whose
    /// desk place another building covers.
    bool WaitsForAGate() const;
    /// Whether, standing there, the held one lies whole on one floor of its area (a desk keeps to its row), leaves a
    /// walk around itself and stands in no line of passengers, nor before a street door or a security gate's exit, nor
    /// on their way from the street doors to check-in, on to security and on to the gates; in the terminal, unless it
    /// is a desk itself, also off the desks' lanes and, unless told otherwise, the floor right beside them.
    bool KeepsClear(Vector3 position, bool besideTheLanes = true) const;
    /// For a fuel station, the open fuel tank nearest to the point; none for anything else, or while no tank works.
    Ref<FuelDepot> TankNearest(Vector3 point) const;
    /// Whether, standing there, the held one draws on a fuel tank if it needs one: a fuel station does, while one is
    /// open.
    bool ReachesAFuelTank(Vector3 position) const;
    /// Whether an open fuel tank would supply the held one, standing there.
    bool DrawsOnAFuelTank(Vector3 position) const;
    /// A fuel tank not open yet, under works or waiting for its tick, whose range the held one stands in there; none
    /// for anything but a fuel station.
    Ref<FuelDepot> UnopenedTankReaching(Vector3 position) const;
    /// Those ways, as passengers find them across the floor while nothing new stands on it.
    static std::vector<std::vector<Vector3>> PassengerWalks();
    /// The floor before each street door, in or out, seen from above: those who come in step into the hall there, and
    /// those who leave make for the door across it; and the floor past each exit of a security gate.
    static std::vector<Rect> Doorways();
    /// What the gates take of the terminal's floor: the gates of the ramps that stand or are under works, and those
    /// that each ramp that may be built here would bring to a slot of the apron that is still free.
    static std::vector<Rect> GateGrounds();
    bool StandsAnywhere() const { return Held().EquipmentAreaTag() == "AllAreas"; }
    void BeginEditing();
    void ShowZones(bool show) const;
    void ShowGreyMode(bool show) const;

    void SetPosition(Vector3 position);
    Vector3 ClampIntoArea(Vector3 position) const;
    /// Down to a step of a drag, for what is held.
    Vector3 SnapToSteps(Vector3 position) const;
    /// Puts it on the grid at or near that point: in its area, and on a slot if one is near.
    void Settle(Vector3 position);
    void Snap();
    void UpdateCanPlace();
    void ShowVerdict(bool canPlace) const;

    bool TryPurchaseBuildable();
    void PlaceBuildable();
    void PlaceExistingBuildable();
    void UpdateBuildableRelationships();
    void ResetCurrentBuildable();
    /// Puts what is held back where it was, or does away with a new one, and leaves edit mode on.
    void DropHeld();
    void EndEditing() { _editModeOn.SetValue(false); }

    bool CheckForAlwaysOnTop(const Ray& ray) const;
    bool CheckForObjectSelected(const Ray& ray, Vector2 point) const;
    bool CheckForBuildableSelected(const Ray& ray);
    bool PassesRestriction(const Ref<Buildable>& buildable) const;

    LayerMask _layerSelectable, _alwaysOnTopLayer;

    ReactiveProperty<Ref<Buildable>> _beingMoved, _selected;
    ReactiveProperty<bool> _editModeOn, _canPlace, _outOfFuelTankRange;
    ReactiveProperty<Ref<FuelDepot>> _unopenedFuelTankInRange;
    ReactiveProperty<PlacementRefusal> _refusal{PlacementRefusal::None};
    ReactiveProperty<std::string> _obstacleName;
    Ref<BuildableConfiguration> _deskTheGateIsKeptFor;
    /// The building in the way, while one is.
    Ref<Buildable> _obstacle;
    /// The desk to hold again once the building in its way has been put down elsewhere.
    std::optional<Resumption> _afterTheMove;
    ReactiveProperty<Vector3> _position;
    Subject<Ref<Buildable>> _constructionRequest;
    /// Empty for one that is new.
    std::optional<Origin> _origin;
    /// The floor under it, while it may be put down.
    Ref<Transform> _areaObject;
    /// Where it would be if neither grid nor slots held it.
    Vector3 _dragPosition{0};
    /// The passengers' ways, taken as a new one comes down, before it is moved round in search of a spot.
    std::vector<std::vector<Vector3>> _walks;
    /// And the floor before the street doors and past the security gates' exits, taken with them.
    std::vector<Rect> _doorways;
    /// The gates' floor, taken at the same time for one that stands inside.
    std::vector<Rect> _gates;
    /// The size of the view in the last frame of a placement, to see the window resized; 0 between placements.
    Vector2Int _viewSize{0};
    /// Decorations are placed one after another, each turned as the last was.
    Quaternion _lastBuildableRotation{1, 0, 0, 0};

    /// The name of what the finger rests on.
    std::string _hoveredBuildableId;
    float _hoveredTimer = 0;
    Function<bool(const Buildable&)> _conditionOnRestrictedEquipment;
    bool _restrictedEquipmentMustBeLastConstructed = false;
};

/// Takes a tap before anything else does, if a collider of its own or below it is on the layer "AlwaysOnTop".
class IRaycastCollisionHandler {
public:
    virtual ~IRaycastCollisionHandler() = default;
    virtual void OnRaycastClick() = 0;
};

/// A vehicle or an aircraft, on or above the object of its FocusableSceneObject. Anything else that can be focused is
/// tapped only from inside.
class IWorldSelectable {
public:
    virtual ~IWorldSelectable() = default;
    /// Opens its popup, if the tutorial allows. False leaves the tap to the buildings.
    virtual bool TrySelectByTap(bool isInteriorView) = 0;
};

}  // namespace paxhaven
