// A buildable's identity, status and row.
#include "airport/buildables/buildable.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/views/buildable_view.h"
#include "airport/buildables/views/equipment_states.h"
#include "airport/builder/builder_engine.h"
#include "airport/builder/obstacles.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/reactive/timers.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/time/timestamps.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/passengers/path_holder.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

using Status = GameInitializationStatus;

// Asks the engine twins within 50 units, that distance included, to check again whether they can
// be reached. It runs from a delayed timer, so the airport may be unloaded by then, and it returns
// early in that case. Empty entries are reported and skipped; decorations have no twin, and
// worksites and the buildable that caused the change are left out.
void UpdateAccessibilityAround(Vector3 position, const Ref<Buildable>& except) {
    constexpr float kReach = 50;
    if (!Airport::Loaded()) return;
    for (const Ref<Buildable>& other : GameEngine::BuildableManager().Buildables()) {
        if (!other) {
            DebugUtils::Report<UpdateAccessibilityForNearbyEquipmentsCustomException>("No EngineObject");
            continue;
        }
        const Ptr<EngineBuildable> twin = other->GetEngineBuildable();
        if (!twin || twin.Is<EngineWorksite>() || other == except) continue;
        if (glm::distance(other->GetTransform().Position(), position) <= kReach) twin->UpdateAccessibility();
    }
}

}  // namespace

REFLECT(Buildable, _configuration, OPTIONAL(_alternateSelectionPoint), OPTIONAL(_modelUpdatesHolder));

// Both parts are demanded of the content up front, because the view and selection code relies on
// them.
void Buildable::CheckContent(ContentCheck& check) const {
    check.Require(GetComponent<BuildableViewController>() && BoundingBox(),
                  "a buildable needs a view controller and a bounding box");
}

// Obstacles are collected with the inactive ones included, so that EnableNavMeshObstacles can
// switch them all later. The subscription is tied to this object and ends with it.
void Buildable::OnCreate() {
    _navMeshObstacles = GetComponentsInChildren<NavMeshObstacle>(Inactive::Include);
    Status::ObserveGameStateLoaded().Subscribe([this] { OnGameReady(); }).AddTo(this);
}

// Catches up on what loading put off: the restored skin is applied only now, and the status is
// shown. A skin that is no longer available gives way to the airport's default, without a write to
// the save.
void Buildable::OnGameReady() {
    if (_skin)
        SetSkinAndApply(BuildableSkinExtensions::IsAvailable(*_skin)
                            ? _skin
                            : _configuration->ViewInfo()->GetDefaultSkinForCurrentAirport(),
                        false);
    ShowStatus();
}

const std::string& Buildable::BuildableId() const {
    return _configuration->Id();
}

std::string Buildable::BuildableName() const {
    return _configuration->BuildableName();
}

const std::string& Buildable::EquipmentAreaTag() const {
    return _configuration->AreaTag();
}

bool Buildable::IsInterior() const {
    return _configuration->IsInterior();
}

bool Buildable::IsDecoration() const {
    return _configuration->Category() == BuildableCategory::Decoration;
}

int Buildable::BuildableWidth() const {
    return _configuration->Width();
}

int Buildable::BuildableDepth() const {
    return _configuration->Depth();
}

int Buildable::ConstructionTime() const {
    return _configuration->ConstructionTime();
}

int Buildable::WorkersNeeded() const {
    return _configuration->WorkersNeeded();
}

// The value changes first, so observers are told even when nothing is saved or shown.
void Buildable::SetBuilderStatus(BuilderStatus status, bool save) {
    _status.SetValue(status);
    if (save && Status::GameStateLoaded().Value())
        Saved<BuildableTables>().SaveBuilderStatus(GetTableName(), _uid, status);
    if (Status::GameReady().Value()) ShowStatus();
}

// The activation date tells a finished buildable from one that waits to be opened: in
// ReadyToActivate, with a date of 0, this is still false. One picked up to be moved keeps its date
// and stays true.
bool Buildable::IsConstructionFinished() const {
    return _status.Value() != BuilderStatus::BeingConstructed && _activationDate > 0;
}

// A UID that is already there is kept, so the row in the save still matches. The obstacles stay
// off until Activate turns them on.
void Buildable::Initialize() {
    if (_uid.empty()) SetUniqueID(fmt::format("{}_{}", BuildableId(), NewGuid()));
    EnableNavMeshObstacles(false);
}

// Sets the status directly rather than through SetBuilderStatus, which could save and show it.
void Buildable::InitializeFromSave(BuilderStatus status) {
    ShowBuildableSelectionBounds(false);
    _status.SetValue(status);
}

// The skin is only chosen here and not applied; OnGameReady does that later. Kinds with columns of
// their own extend this and call it first, since it sets the UID they look things up by.
void Buildable::RestoreInfoFromSave(const BuildableRow& row) {
    SetUniqueID(row.UID);
    SetActivationDate(row.ActivationDate);
    UpdateConstructionTimerFromSave(row);
    _isDefaultBuildable = row.IsDefaultBuildable;
    SetSkin(_configuration->ViewInfo()->GetSkinOrDefault(row.SkinId), false);
    _isStashed = row.IsStashed;
}

// The order matters: Validate reads the old status, so it must run before the status turns Active,
// and the date must be set before ActivateInSave, which writes status and date together in one
// row.
void Buildable::Activate() {
    // Read before the status changes, so a ramp, which adds its number only while active, appears
    // here under its plain name.
    const std::string name = BuildableName();
    Log::Info(name + " is now Active");
    if (const auto state = GetEquipmentStateManager()) state->Validate(*this);
    SetGroundPreview(false);
    // One that was merely moved or stashed has another status and skips this, so it is not filed
    // again and earns no second reward.
    if (_status.Value() == BuilderStatus::BeingConstructed || _status.Value() == BuilderStatus::ReadyToActivate)
        Validate();
    // Not saved here, because ActivateInSave writes the whole row just below.
    SetBuilderStatus(BuilderStatus::Active, false);
    SetActivationDate(GameEngine::GetTime());
    ActivateInSave();
    Messenger::Broadcast(MessengerEvents::BuildableActivatedByPlayer, *this);
    if (!IsDecoration()) {
        UIManager::Instance()->OpenGenericFeedbackPopup(
            ReplaceAll(Translations::Translate("GenericFeedback/BuildableIsActivated/Buildable"), "#BUILDABLE", name),
            SpriteLoader::LoadFromSheet("SP_Icon_Validate", SpriteLoader::SheetNames::Icons));
    }
    // The real obstacles replace the one that covered the building site; the neighbours are
    // checked afterwards, as the ground they can be reached over has changed.
    EnableNavMeshObstacles(true);
    UpdateNearbyEquipmentAccessibility();
}

// Moves the buildable from the engine's inactive list to its working one. AddToGameEngine is
// virtual, so a ramp also joins the apron and lays out its desk zones at this point.
void Buildable::Validate() {
    PathHolder::Instance().ClearPaths();
    BuilderEngine::RemoveBuildableInConstruction(this);
    RemoveInactiveFromGameEngine();
    AddToGameEngine();
    Messenger::Broadcast(MessengerEvents::BuildableConstructedByPlayer, *this);
    // A status still at BeingConstructed means the timer had not run out, so the construction was
    // sped up; ReadyToActivate gives false.
    _validated.OnNext(_status.Value() == BuilderStatus::BeingConstructed);
    // What the airport starts with earns no experience.
    if (!_isDefaultBuildable)
        PlayerLevelManager::Instance()->GrantExperience(_configuration->XpReward(),
                                                        LevelingOperation::BuildableConstructed);
}

// Does nothing while the game is still loading. The position is copied into the callback, so the
// buildable itself is not needed when the timer fires.
void Buildable::UpdateNearbyEquipmentAccessibility() {
    if (!Status::GameReady().Value()) return;
    // The delay lets the obstacles carve. The registry owns it, because a sold buildable is gone by then.
    Timer(TimeSpan::FromMilliseconds(500))
        .Subscribe([position = GetTransform().Position(), self = Ref<Buildable>(this)] {
            UpdateAccessibilityAround(position, self);
        })
        .AddTo(&GameEngine::BuildableManager());
}

// Turning the obstacles on also destroys the temporary one of the building site; turning them off
// leaves it in place.
void Buildable::EnableNavMeshObstacles(bool enable) {
    for (const Ref<NavMeshObstacle>& obstacle : _navMeshObstacles) obstacle->SetEnabled(enable);
    if (const auto site = GetComponent<DynamicNavMeshObstacle>(); enable && site) DestroyImmediate(site);
}

// Leaves out anything outdoors or built at once, and the last test keeps a second call from adding
// a second obstacle.
void Buildable::AddConstructionNavMeshObstacles() {
    if (!IsInterior() || ConstructionTime() == 0 || GetComponent<DynamicNavMeshObstacle>()) return;
    GetSceneObject().AddComponent<DynamicNavMeshObstacle>()->Initialize(*_configuration);
}

void Buildable::AddToGameEngine() {
    GameEngine::BuildableManager().AddNewBuildable(this);
}

void Buildable::RemoveFromGameEngine() {
    GameEngine::BuildableManager().RemoveBuildable(this);
}

void Buildable::AddInactiveToGameEngine() {
    GameEngine::BuildableManager().AddInactiveBuildable(this);
}

void Buildable::RemoveInactiveFromGameEngine() {
    GameEngine::BuildableManager().RemoveInactiveBuildable(this);
}

// Copies the shared columns from the live object, so the row is only as fresh as the moment of the
// call. No skin is stored as an empty id. The position is in world space, while the rotation is
// local.
void Buildable::FillRow(BuildableRow& row) const {
    row.UID = _uid;
    row.TemplateId = BuildableId();
    row.SkinId = _skin ? _skin->Id() : "";
    row.ConstructionIrlStartTime = Utils::DateTimeToTimestamp(_constructionStart);
    row.ConstructionIrlEndTime = Utils::DateTimeToTimestamp(_constructionEnd);
    row.ActivationDate = _activationDate;
    row.BuilderStatus = _status.Value();
    row.IsDefaultBuildable = _isDefaultBuildable;
    row.IsStashed = _isStashed;
    row.AirportId = DatabaseUtils::CurrentAirportId();
    row.SetPosition(GetTransform().Position());
    row.SetRotation(GetTransform().LocalEulerAngles());
}

// Holds the shared columns alone; what a kind adds, such as a ramp's number, is not in it.
BuildableRow Buildable::Row() const {
    BuildableRow row;
    FillRow(row);
    return row;
}

void Buildable::ActivateInSave() const {
    Saved<BuildableTables>().ActivateBuildable(GetTableName(), Row());
}

void Buildable::MoveInSave() const {
    Saved<BuildableTables>().MoveBuildable(GetTableName(), Row(), RefreshEngineDate::Yes);
}

void Buildable::RemoveFromSave() const {
    Saved<BuildableTables>().RemoveBuildable(GetTableName(), _uid);
}

// Returns false so that a check can end in "return Refuse(key)" or "condition || Refuse(key)". The
// name comes from the configuration and not from BuildableName, so a ramp is named without its
// number.
bool Buildable::Refuse(std::string_view key) const {
    UIManager::Instance()->OpenGenericFeedbackPopup(
        ReplaceAll(Translations::Translate(key), "#EQUIPMENT", _configuration->BuildableName()));
    return false;
}

}  // namespace paxhaven
