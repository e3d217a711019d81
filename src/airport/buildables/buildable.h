#pragma once

#include "engine/core/date_time.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "save/rows/builder_status.h"

namespace paxhaven {

class AreaOfEffectVisual;
class BuildableAnimations;
class BuildableBoundingBox;
class BuildableConfiguration;
class BuildableGridVisual;
class BuildableSkin;
class BuildableSurfaceVisual;
class BuildableViewController;
class BuilderArea;
class EngineBuildable;
class EquipmentStateManager;
class GreyScaleRenderer;
class Grid;
class MeshRenderer;
class NavMeshObstacle;
class Sprite;
struct BuildableRow;
struct FinancialOperation;

/// The component at the root of anything that stands in the airport. It carries it through placement, construction,
/// work and sale, and keeps its row in the save. An action that is refused tells the player why.
///
/// What only reads the configuration may also be asked of a prefab.
class Buildable : public Behaviour {
    REFLECTED(Buildable, Behaviour);

public:
    using StashedRows = std::vector<Ptr<BuildableRow>>;

    /// Empty until it is first put down or restored.
    const std::string& UID() const { return _uid; }
    const Ref<BuildableConfiguration>& Configuration() const { return _configuration; }
    const std::string& BuildableId() const;
    virtual std::string BuildableName() const;
    const std::string& EquipmentAreaTag() const;
    bool IsInterior() const;
    bool IsDecoration() const;
    /// In metres, before any rotation.
    int BuildableWidth() const;
    int BuildableDepth() const;
    /// In real seconds.
    virtual int ConstructionTime() const;
    virtual int WorkersNeeded() const;
    /// Empty for a decoration.
    virtual Ptr<EngineBuildable> GetEngineBuildable() const { return nullptr; }
    virtual Vector3 GetBuildablePosition() const { return GetTransform().Position(); }

    const ReadOnlyReactiveProperty<BuilderStatus>& CurrentBuilderStatus() const { return _status; }
    /// Nothing is saved before the game state is loaded, and nothing is shown before the game is ready.
    void SetBuilderStatus(BuilderStatus status, bool save);
    bool IsActive() const { return _status.Value() == BuilderStatus::Active; }
    bool IsBeingMoved() const { return _status.Value() == BuilderStatus::BeingPlaced; }
    bool IsConstructionFinished() const;
    bool IsDefaultBuildable() const { return _isDefaultBuildable; }
    void SetAsDefaultBuildable(bool isDefault) { _isDefaultBuildable = isDefault; }
    /// A game time; 0 until it first works.
    std::int64_t ActivationDate() const { return _activationDate; }
    virtual void SetActivationDate(std::int64_t gameTime) { _activationDate = gameTime; }

    /// Sets up one that is new, and gives it its UID.
    virtual void Initialize();
    /// The first call to one that the player does not place. It neither saves nor shows anything.
    virtual void InitializeFromSave(BuilderStatus status);
    /// `row` is of the class of its kind's table.
    virtual void RestoreInfoFromSave(const BuildableRow& row);
    /// Puts it to work. After a construction this also files it, and earns its experience.
    virtual void Activate();
    /// Says whether the construction was sped up.
    Observable<bool> Validated() const { return _validated; }

    virtual void AddToGameEngine();
    virtual void RemoveFromGameEngine();
    void AddInactiveToGameEngine();
    void RemoveInactiveFromGameEngine();
    virtual void UpdateHygieneAdd(bool /*refresh*/) {}
    virtual void UpdateHygieneRemove() {}

    // The save.
    virtual std::string_view GetTableName() const = 0;
    virtual void AddToSave() = 0;
    virtual StashedRows GetStashedBuildablesOfSameType() const = 0;
    void MoveInSave() const;

    // Placement.
    struct AreaTest {
        bool IsPlaceable = false;
        /// The floor that lies under all four corners.
        Ref<Transform> Area;
    };
    Ptr<Grid> AssociatedGrid() const;
    Ref<BuilderArea> AssociatedArea() const;
    /// Both take the footprint from where it is now, so remove it before it moves or turns.
    virtual void AddToBuilderGrid();
    virtual void RemoveFromBuilderGrid();
    bool IsOnGrid() const { return _isOnGrid; }
    float HeightPlacement() const;
    bool CanRotate() const;
    bool MustFaceEntryPoint() const;
    bool MustFaceExitPoint() const;
    bool MustStickToWall() const;
    virtual bool ShowBuildableZoneVisibility() const { return true; }
    AreaTest IsInTheRightArea() const;
    bool HasAnyCornerInsideBuildableZone() const;
    /// Whether the ground at that point is a zone of its area, where it could stand.
    bool IsOnItsGround(Vector3 point) const;
    /// The last condition that is not NextToWalls decides.
    bool FulfillExtraPlacementConditions() const;
    bool FaceAreaEntry() const;
    bool FaceAreaExit() const;
    /// Towards -X, +X, -Z and +Z.
    std::array<Ray, 4> GetSnapRays() const;
    static bool IsPerpendicular(Vector3 eulerAngles);
    bool IsPerpendicular() const { return IsPerpendicular(GetTransform().EulerAngles()); }
    /// The ground that it covers where it stands now, in metres on x and z.
    Rect Footprint() const;
    bool IsInverted() const;
    virtual bool IsMovable();
    virtual void InitializeForPlacement();
    virtual void OnBeingMoved();
    virtual void OnMoved(Vector3 /*previousPosition*/, Vector3 /*newPosition*/) {}
    void OnRotate() { _rotated.Trigger(); }
    virtual void OnPlacementCancelled();
    virtual void PlaceBuildable();
    Observable<Unit> Placed() const { return _placed; }
    Observable<Unit> Rotated() const { return _rotated; }
    Observable<Unit> PickedUp() const { return _pickedUp; }
    Observable<Unit> PlacementCancelled() const { return _placementCancelled; }
    /// The placer triggers it when a drop is refused.
    Subject<> PlacementFailed;

    // Construction, which runs on the wall clock.
    void StartConstruction();
    void UpdateBuildableConstructionTimer();
    DateTime ConstructionIrlStartTime() const { return _constructionStart; }
    DateTime ConstructionIrlEndTime() const { return _constructionEnd; }
    /// These three are as of the last update of the timer.
    TimeSpan ConstructionTimeSpanLeft() const { return _constructionTimeLeft; }
    std::string ConstructionTimeLeftAsString() const;
    float ConstructionTimeLeftAsFill() const;
    /// In hard currency.
    int GetSpeedUpCost() const;
    bool CanSpeedUp() const;
    bool TrySpeedUp();
    virtual void SpeedUp();
    /// When it leaves no time, follow it with TrySpeedUp, which is then free.
    virtual void RemoveTimeFromSpeedUp(int seconds);

    // Sale and stash.
    /// In dollars. A sale pays the configured share of it.
    virtual std::int64_t GetRefundValue() const;
    FinancialOperation GetRefundOperation() const;
    virtual bool IsLast(bool includeClosed) const;
    virtual bool CanDismantle() const;
    virtual bool TrySell();
    bool IsBeingSold() const { return _isBeingSold; }
    /// Takes it out of the game, and destroys it a moment later. Its row stays.
    virtual void Dismantle();
    bool IsBeingDestroyed() const { return _isBeingDestroyed; }
    virtual bool CanStash();
    virtual void Stash();
    virtual void Unstash();
    bool IsStashed() const { return _isStashed; }

    // Selection and looks.
    const ReadOnlyReactiveProperty<bool>& Selected() const { return _selected; }
    /// What a tap does: it opens the selection bar, offers a speed-up, or opens a finished construction.
    virtual void Select();
    virtual void UnselectBuildable();
    Transform& SelectionPoint() const;
    Bounds BuildableBounds() const;
    /// Whether the player looks at its side of the airport.
    bool EnableUiFeedback() const;
    virtual void ShowBuildableSelectionBounds(bool show);
    void SetGroundPreview(bool show);
    virtual int AoeRadius() const;
    void ShowAreaOfEffect();
    virtual void HideAreaOfEffect();
    bool AreaOfEffectContainsBuildable(const Ref<Buildable>& other);
    void ShowAoeOutline();
    void HideAoeOutline();
    void ShowPlacementSurfaceVisual();
    void HidePlacementSurfaceVisual();
    void UpdateSurfaceVisual(bool canPlace);
    void WarningFeedback(bool show, Color color);
    void DisplayGreyModeInfoBubble(bool show);
    virtual void DisplayExpiringGreyModeInfoBubble(bool show);
    virtual std::string GetGreyModeBubbleInfoText() const { return {}; }

    const Ref<BuildableSkin>& GetSkin() const { return _skin; }
    /// An empty skin means the airport's default.
    void SetSkin(const Ref<BuildableSkin>& skin, bool save);
    void SetSkinAndApply(const Ref<BuildableSkin>& skin, bool save);
    virtual Ref<Sprite> GetCurrentMiniature() const;
    BuildableViewController& ViewController() const;
    BuildableAnimations& Animations();
    /// These two are empty while it has no view.
    Ref<GreyScaleRenderer> GetGreyScaleRenderer() const;
    Ref<EquipmentStateManager> GetEquipmentStateManager() const;
    Ref<BuildableBoundingBox> BoundingBox() const;
    void EnableNavMeshObstacles(bool enable);
    /// Keeps passengers off the whole footprint, if it is inside and takes time to build.
    void AddConstructionNavMeshObstacles();

    /// The columns that every kind has.
    void FillRow(BuildableRow& row) const;

protected:
    void OnCreate() override;
    /// Runs once the game state is loaded; for one that is created later, during its creation.
    virtual void OnGameReady();
    virtual void SetUniqueID(const std::string& uid) { _uid = uid; }
    virtual void ActivateInSave() const;
    virtual void Sell();
    void RemoveFromSave() const;
    /// Also takes its workers.
    void StartConstructionTimer(int seconds);
    /// The local notifications follow the end of the construction.
    void TellNotificationScheduler() const;
    /// When the view rises from the ground, and when it is down again.
    virtual void OnLifted() {}
    virtual void OnLanded() {}
    const Ref<Transform>& ModelUpdatesHolder() const { return _modelUpdatesHolder; }

    /// Shows the text of that key, with the kind's name for "#EQUIPMENT". Always false.
    bool Refuse(std::string_view key) const;

private:
    friend class BuildableAnimations;

    /// Its view, its footprint's surface and the arrow that says it can be dragged stand that far from its point, in
    /// its own axes, as while it is held. Held up, they cast no shadow.
    void HoldViewAt(Vector3 offset);

    void CheckContent(ContentCheck& check) const override;
    BuildableRow Row() const;
    void Validate();
    void ShowStatus();
    void UpdateNearbyEquipmentAccessibility();
    void UpdateConstructionTimerFromSave(const BuildableRow& row);
    void ResumeConstruction();
    void EnterConstruction();
    void ShowConstructionTimer();

    Ref<BuildableConfiguration> _configuration;
    Ref<Transform> _alternateSelectionPoint, _modelUpdatesHolder;

    std::string _uid;
    ReactiveProperty<BuilderStatus> _status;
    ReactiveProperty<bool> _selected;
    std::int64_t _activationDate = 0;
    DateTime _constructionStart, _constructionEnd;
    TimeSpan _constructionTimeLeft;
    bool _isDefaultBuildable = false, _isStashed = false, _isBeingSold = false, _isBeingDestroyed = false;
    bool _isOnGrid = false;
    Ref<BuildableSkin> _skin;
    std::vector<Ref<NavMeshObstacle>> _navMeshObstacles;
    Ptr<BuildableAnimations> _animations;
    Ptr<AreaOfEffectVisual> _aoeVisual;
    std::vector<Ref<Buildable>> _outlinedDependents;
    Ptr<BuildableSurfaceVisual> _surfaceVisual;
    Ptr<BuildableGridVisual> _gridVisual;
    /// The parts of its view that cast a shadow on the ground, and cast none while it is held up.
    std::vector<Ref<MeshRenderer>> _shadowsHeldBack;
    Subject<> _placed, _rotated, _pickedUp, _placementCancelled;
    Subject<bool> _validated;
};

}  // namespace paxhaven
