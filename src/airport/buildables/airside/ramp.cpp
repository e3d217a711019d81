/*
 * Runs a ramp through placement, work, moving, sale and stashing, and keeps the scene object, its
 * engine twin and the save in step. Joining the game engine lays out the desk zones in the
 * terminal; a desk linked to the ramp is recorded both here and in the twin, and makes an inactive
 * ramp active. Planned flights live in the twin, and one that has not finished its take-off blocks
 * moving, closing and selling. Selling or stashing the ramp stashes its desks first. The ramp's
 * number is chosen when it is new or unstashed, and its name and signs derive from that number.
 */
#include "airport/buildables/airside/ramp.h"

#include "airlines/flights/commercial_flight.h"
#include "airport/apron/apron_constructor.h"
#include "airport/buildables/airside/ramp_hooks.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/builder/builder_area.h"
#include "airport/camera/player_camera.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/airport.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/ui/calendar.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/flight_tables.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/shell/assets/game_asset_cache.h"
#include "ui/worlditems/boarding_gate_texts.h"

namespace paxhaven {
namespace {

const ReactiveCollection<Ref<Ramp>>& Ramps() {
    return GameEngine::BuildableManager().All<Ramp>();
}

Ref<BuilderArea> GateArea() {
    return BuilderArea::FindLatest("BoardingArea");
}

/// Those that are loaded are joined all at once, when the apron is first built.
void JoinApron() {
    if (ApronConstructor::Instance()->IsConstructed()) ApronNavigation::RefreshTaxiway();
}

// Pads to two digits: 7 gives "A07" and 12 gives "A12", while 123 keeps its three digits.
std::string NameOf(int rampId) {
    return fmt::format("A{:02}", rampId);
}

}  // namespace

REFLECT(GenericRamp);
REFLECT(Ramp, _boardingDeskBuildableZones, _interiorNameText, _exteriorNameText);

// The cast is to a reference, so a twin of another class throws std::bad_cast instead of giving
// null.
EngineGenericRamp& GenericRamp::Twin() const {
    return dynamic_cast<EngineGenericRamp&>(*GetEngineBuildable());
}

const Ptr<ApronChunkNavigation>& GenericRamp::GetApronChunk() const {
    return GetComponent<ApronChunkNavigationHolder>()->GetApronChunk();
}

void GenericRamp::AddToGameEngine() {
    Equipment::AddToGameEngine();
    JoinApron();
}

void GenericRamp::PlaceBuildable() {
    Equipment::PlaceBuildable();
    JoinApron();
}

Ref<Ramp> Ramp::Find(std::string_view uid) {
    return GameEngine::BuildableManager().GetActiveBuildable(uid).As<Ramp>();
}

// The save finds the row by UID, so the ramp must have its UID before this is called.
void Ramp::SetRampID(int number) {
    _rampID.SetValue(number);
    Saved<BuildableTables>().UpdateRampID(UID(), number);
}

// The ramp leaves itself out of the search, so its own number never counts as taken. With an Index
// of 3 and other ramps holding 1 and 3, the loop passes 1 and returns 2.
int Ramp::GetFirstAvailableRampID() const {
    const std::vector<Ref<Buildable>> owned = GameEngine::BuildableManager().GetOwnedBuildables();
    const auto isTaken = [&](int number) {
        return std::ranges::any_of(owned, [&](const Ref<Buildable>& other) {
            const Ramp* ramp = other.As<Ramp>().Get();
            return ramp && ramp != this && ramp->_rampID.Value() == number;
        });
    };
    if (!isTaken(Index())) return Index();
    int number = 1;
    while (isTaken(number)) ++number;
    return number;
}

std::string Ramp::RampName() const {
    return NameOf(_rampID.Value());
}

// A number of 0 means that none is assigned yet; it is filtered out so that no sign ever reads
// "A00".
Observable<std::string> Ramp::ObserveRampNameChanged() const {
    return _rampID.Where([](int number) { return number > 0; }).Select([](int number) { return NameOf(number); });
}

// The number is added only while the ramp is active, so during construction or a move the plain
// name is shown.
std::string Ramp::BuildableName() const {
    return GenericRamp::BuildableName() + (IsActive() ? " " + RampName() : "");
}

HaulType Ramp::RampHaul() const {
    return Twin().GetHaulType();
}

// A flight whose take-off ends exactly now still counts as active.
bool Ramp::HasActiveFlights() const {
    return std::ranges::any_of(Twin().Planning.Flights(), [](const Ptr<CommercialFlight>& flight) {
        return flight->TheoreticalTakeOffEndTime >= GameEngine::GetTime();
    });
}

int Ramp::GetFlightsCount() const {
    return Twin().Planning.Flights().Count();
}

// Flights are fetched by UID, from the Monday that the helper gives for the current game date
// onwards. The plan must be filled before its actions are added, because those actions come from
// the restored flights.
void Ramp::RestorePlannedFlights() {
    const DateTime lastWeek =
        UserInterfaceUtils::GetPreviousWeekday(GameDate::Current().Date().Value(), DayOfWeek::Monday);
    Twin().Planning.Restore(
        Saved<FlightTable>().FetchFlightsFromSave({.RampUid = UID(), .MinDate = lastWeek.ToUnixSeconds()}));
    Twin().Planning.AddFlightActionsToGameEngine();
}

void Ramp::AddBoardingDesk(const Ref<BoardingDesk>& desk) {
    _boardingDesks.push_back(desk);
    Twin().AddBoardingDesk(desk->GetEngineBuildable().As<EngineBoardingDesk>());
    // The status is saved here at once, since a ramp becomes active by being given a desk.
    if (!IsActive()) SetBuilderStatus(BuilderStatus::Active, true);
}

void Ramp::RemoveBoardingDesk(const Ref<BoardingDesk>& desk) {
    // A desk that the ramp has let go of already (see StashAllBoardingDesks) is told of no more.
    if (std::erase(_boardingDesks, desk) == 0) return;
    Twin().RemoveBoardingDesk(desk->GetEngineBuildable().As<EngineBoardingDesk>());
    Messenger::Broadcast(MessengerEvents::BoardingDeskUnlinkedByPlayer, *this);
}

// Unlinks, closes and stashes each desk, the last linked first. The loop runs over a reversed copy
// because the body erases from the list itself.
void Ramp::StashAllBoardingDesks() {
    if (_boardingDesks.empty()) return;
    for (const Ref<BoardingDesk>& desk : std::vector(_boardingDesks.rbegin(), _boardingDesks.rend())) {
        Twin().RemoveBoardingDesk(desk->GetEngineBuildable().As<EngineBoardingDesk>());
        if (!desk->IsClosed()) desk->SetClosed(true, GameEngine::GetTime());
        // The desk is dropped from the list before it leaves the grid, so a call back into
        // RemoveBoardingDesk finds nothing to erase and neither unlinks it twice nor broadcasts
        // once per desk.
        std::erase(_boardingDesks, desk);
        desk->RemoveFromBuilderGrid();
        GameEngine::BuildableManager().StashBuildable(desk);
    }
    // Used here just for its popup; the false it returns is ignored. The broadcast that follows
    // goes out once for all the desks.
    Refuse("FloatingText/Equipment/MoveRampBoardingDesksStashed");
    Messenger::Broadcast(MessengerEvents::BoardingDeskUnlinkedByPlayer, *this);
}

// The haul type decides the desk size of each zone, and general aviation has no such zones, so it
// throws.
void Ramp::InitBuildableZone() {
    if (RampHaul() == HaulType::GeneralAviation) throw std::out_of_range("RampHaul");
    for (std::size_t zone = 0; zone < _boardingDeskBuildableZones.size(); ++zone) {
        // Only the first zone can be simple. A medium ramp with two zones gets a simple and a
        // double one, a long-haul ramp two double ones.
        const bool isSimple = zone == 0 && RampHaul() != HaulType::LongHaul;
        const auto desk =
            GameAssetCache::GetBuildableConfiguration(isSimple ? BoardingDeskSimpleId : BoardingDeskDoubleId);
        GateArea()->AddBoardingDeskZone(_boardingDeskBuildableZones[zone], *desk);
    }
}

void Ramp::RemoveBuildableZone() {
    GateArea()->RemoveBuildableZones(_boardingDeskBuildableZones);
}

// The area holds the zones as they were registered, so they are taken out and added again at the
// new place.
void Ramp::UpdateBuildableZoneAfterRampMoved() {
    RemoveBuildableZone();
    InitBuildableZone();
}

// Takes the first zone as the centre, even when there are two; at() throws if the ramp has none.
Vector3 Ramp::GetCenterOfBuildableZone() const {
    return _boardingDeskBuildableZones.at(0)->GetTransform().Position();
}

void Ramp::MoveCameraToRampBuildableZone() const {
    PlayerCamera::Instance()->MoveCameraToTarget(GetCenterOfBuildableZone());
}

// The base call comes first because it assigns the UID under which SetRampID writes the number.
void Ramp::Initialize() {
    GenericRamp::Initialize();
    SetRampID(GetFirstAvailableRampID());
}

void Ramp::RestoreInfoFromSave(const BuildableRow& row) {
    GenericRamp::RestoreInfoFromSave(row);
    if (!IsStashed()) RestorePlannedFlights();
    // Sets the value directly, because SetRampID would write back to the save what was just read
    // from it. The cast is unchecked: the row must be a RampRow.
    _rampID.SetValue(static_cast<const RampRow&>(row).RampID);
}

void Ramp::AddToGameEngine() {
    GenericRamp::AddToGameEngine();
    InitBuildableZone();
    // The airport's own hook runs once the ramp is in the engine. Beauvais, for one, marks the
    // twin as snapped to a taxilane, while Faro and Madeira do nothing.
    Airport::Current()->GetApronConfig()->OnHaulRampAdded->OnAddToGameEngine(*this);
    BindNameTexts();
}

// Earlier subscriptions are cleared first, so joining the engine again does not leave the signs
// bound twice.
void Ramp::BindNameTexts() {
    _nameTexts.Clear();
    ObserveRampNameChanged()
        .Subscribe([this](const std::string& name) {
            _interiorNameText->SetText(name);
            _exteriorNameText->SetText(name);
        })
        .AddTo(_nameTexts);
    CurrentBuilderStatus().Subscribe([this] { _exteriorNameText->SetEnabled(!IsBeingMoved()); }).AddTo(_nameTexts);
}

void Ramp::InitBoardingGateText(const Aircraft& aircraft) {
    GetComponentInChildren<BoardingGateAircraftObservableReactiveText>(Inactive::Include)->Init(aircraft);
    GetComponentInChildren<BoardingGatePaxCountObservableReactiveText>(Inactive::Include)->Init(aircraft);
}

// Collects corner points of the desk zones and of the board that holds the interior name, then
// returns the smallest upright rectangle on x and z around them. Height is ignored, and with no
// points the rectangle is empty.
Rect Ramp::GateGround() const {
    std::vector<Vector3> corners;
    for (const Ref<SceneObject>& zone : _boardingDeskBuildableZones) {
        // The zone is a plane of one metre a side, scaled to the desk.
        const Transform& place = zone->GetTransform();
        // Two opposite corners are enough to bound a zone that is turned by quarter turns.
        corners.push_back(place.TransformPoint({-0.5F, 0, -0.5F}));
        corners.push_back(place.TransformPoint({0.5F, 0, 0.5F}));
    }
    if (_interiorNameText) {
        if (const auto* board = dynamic_cast<const RectTransform*>(_interiorNameText->GetTransform().Parent()))
            std::ranges::copy(board->WorldCorners(), std::back_inserter(corners));
    }
    if (corners.empty()) return {};
    Vector2 low(corners.front().x, corners.front().z), high = low;
    for (const Vector3& corner : corners) {
        low = glm::min(low, Vector2(corner.x, corner.z));
        high = glm::max(high, Vector2(corner.x, corner.z));
    }
    return Rect::FromMinMax(low, high);
}

// Moves the present rectangle by the ramp's shift on x and z. A ramp at x 10, z 20 asked about x
// 15, z 18 shifts it by 5 and -2.
Rect Ramp::GateGroundAt(Vector3 position) const {
    const Rect ground = GateGround();
    const Vector3 at = GetTransform().Position();
    const Vector2 shift(position.x - at.x, position.z - at.z);
    return Rect::FromMinMax(ground.Min() + shift, ground.Max() + shift);
}

void Ramp::RemoveFromGameEngine() {
    GenericRamp::RemoveFromGameEngine();
    RemoveBuildableZone();
}

// The checks run from the general to the particular, and the first that fails shows its own
// message. A desk still being built, or built but not yet opened, also holds the ramp in place,
// since moving would stash it.
bool Ramp::IsMovable() {
    if (!GenericRamp::IsMovable()) return false;
    if (HasActiveFlights()) return Refuse("FloatingText/Equipment/MoveRampActiveFlightsError");
    const bool desksAreBuilt = std::ranges::none_of(_boardingDesks, [](const Ref<BoardingDesk>& desk) {
        const BuilderStatus status = desk->CurrentBuilderStatus().Value();
        return status == BuilderStatus::BeingConstructed || status == BuilderStatus::ReadyToActivate;
    });
    return desksAreBuilt || Refuse("FloatingText/Equipment/MoveRampBoardingDeskInConstruction");
}

// Keeps at least one ramp open. With two open either may go, with one open that one is refused,
// and a ramp already closed passes because losing it leaves the open count unchanged.
bool Ramp::CheckCanSellOrClose() const {
    if (HasActiveFlights()) return Refuse("FloatingText/Equipment/RampHasActiveFlightsError");
    const auto open = std::ranges::count_if(Ramps(), [](const Ref<Ramp>& ramp) { return !ramp->IsClosed(); });
    return IsClosed() || open != 1 || Refuse("FloatingText/Equipment/LastRampError");
}

bool Ramp::TrySell() {
    return CheckCanSellOrClose() && GenericRamp::TrySell();
}

// Unlinking the desks goes through the twin, so it is done before the base class sells the ramp.
void Ramp::Sell() {
    StashAllBoardingDesks();
    GenericRamp::Sell();
}

void Ramp::Stash() {
    StashAllBoardingDesks();
    GenericRamp::Stash();
}

// The number is chosen afresh, so a ramp may come back from the stash under another one than it
// had.
void Ramp::Unstash() {
    GenericRamp::Unstash();
    SetRampID(GetFirstAvailableRampID());
}

// RestoreInfoFromSave reads RampID back from this column.
void Ramp::FillOwnColumns(RampRow& row) const {
    row.RampType = RampHaul();
    row.RampID = _rampID.Value();
}

}  // namespace paxhaven
