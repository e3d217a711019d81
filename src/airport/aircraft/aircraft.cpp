/*
 * Shows a simulated aircraft in the scene and makes it selectable. The twin, an engine aircraft,
 * owns pose, status and flight; Init attaches it with its model and colliders, and must run before
 * OnEnable, which already reads both. In each frame Update advances the twin and follows its pose,
 * while status changes drive animations, colliders and the choice between popup and tooltip. The
 * view ends when its twin leaves the simulation's list. General aviation aircraft add a tap that
 * sends them off during their cooldown.
 */
#include "airport/aircraft/aircraft.h"

#include <array>
#include <map>

#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/model/aircraft_animator_manager.h"
#include "airport/aircraft/model/aircraft_model_view.h"
#include "airport/aircraft/model/aircraft_visual.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/camera/scene_object_focuser.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/art/model_view.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "progression/tutorial/game_interactions.h"
#include "simulation/aircraft/aircraft_flow_delay.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/aircraft/general_aviation_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/controllers/actor_controllers.h"
#include "ui/worlditems/controllers/buildable_controllers.h"
#include "ui/worlditems/tap_to_collect.h"

namespace paxhaven {

namespace {

using enum AircraftStatus;

// Relies on the order in which AircraftStatus declares its values. A status inserted between these
// two counts as parked.
bool IsOnItsRamp(AircraftStatus status) {
    return status >= WaitingForDisembarkation && status <= WaitingForPushback;
}

/// Lengths of a model, from nose to tail, that each get a box of their own.
constexpr int kHitSlices = 12;

/// The corners of a polygon, as the part of a triangle between two depths along z: five at most.
struct Clipped {
    // Cutting a convex polygon along one plane adds at most one corner, so the two cuts turn three
    // corners into five at most, which fits.
    std::array<Vector3, 6> corners;
    std::size_t count = 0;
};

// Cuts the triangle first at the low depth, then cuts what is left at the high one. With corners
// at z 0, 0 and 4 and a slab from 1 to 2, the first cut keeps the corner at 4 and adds two at 1;
// the second replaces the corner at 4 by two at 2, which leaves four. A triangle wholly outside
// ends with a count of 0.
Clipped ClipToSlab(const std::array<Vector3, 3>& triangle, float low, float high) {
    Clipped polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    for (const auto& [edge, keepAbove] : {std::pair{low, true}, std::pair{high, false}}) {
        Clipped kept;
        for (std::size_t i = 0; i < polygon.count; ++i) {
            const Vector3 a = polygon.corners[i], b = polygon.corners[(i + 1) % polygon.count];
            const bool aIn = keepAbove ? a.z >= edge : a.z <= edge, bIn = keepAbove ? b.z >= edge : b.z <= edge;
            if (aIn) kept.corners[kept.count++] = a;
            // Adds the point where this side crosses the plane. The ends lie on different sides of
            // it, so their z differs and the divisor is not 0.
            if (aIn != bIn) kept.corners[kept.count++] = a + (b - a) * ((edge - a.z) / (b.z - a.z));
        }
        polygon = kept;
    }
    return polygon;
}

/// Boxes around what the model draws, in its own space, one for each of `slices` equal lengths of it: each holds the
/// pieces of the triangles that fall in its length. So a tap reaches the wings, the tailplane and the fin where they
/// show, and the ground between a wing tip and the nose stays the ramp's.
std::vector<Bounds> DrawnSlices(ModelView& model, int slices) {
    // Vertices go from the renderer's space to the world and from there to the model's space, so
    // the boxes do not depend on where the aircraft stands.
    const Matrix4 toModel = model.GetTransform().WorldToLocal();
    std::vector<std::array<Vector3, 3>> triangles;
    float front = std::numeric_limits<float>::lowest(), back = std::numeric_limits<float>::max();
    for (const Ref<MeshRenderer>& renderer : model.Renderers()) {
        if (!renderer || !renderer->GetMesh()) continue;
        const Matrix4 place = toModel * renderer->GetTransform().LocalToWorld();
        const MeshData& mesh = renderer->GetMesh()->Data();
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::array<Vector3, 3>& corners = triangles.emplace_back();
            for (int k = 0; k < 3; ++k) {
                corners[k] = MultiplyPoint(place, mesh.vertices[mesh.indices[i + k]].position);
                front = std::max(front, corners[k].z);
                back = std::min(back, corners[k].z);
            }
        }
    }
    if (triangles.empty()) return {};
    // A model from z -18 to 18 in 12 slices has a step of 3. A triangle from -4 to 1 then touches
    // slices 4 to 6, since 14 / 3 and 19 / 3 are cut down to 4 and 6.
    const float step = (front - back) / static_cast<float>(slices);
    std::vector<std::optional<Bounds>> boxes(slices);
    for (const auto& corners : triangles) {
        const auto [least, most] = std::minmax({corners[0].z, corners[1].z, corners[2].z});
        const int first = std::clamp(static_cast<int>((least - back) / step), 0, slices - 1);
        // The clamp matters at the very front, where the division gives the number of slices
        // itself, one past the last index.
        const int last = std::clamp(static_cast<int>((most - back) / step), 0, slices - 1);
        for (int slice = first; slice <= last; ++slice) {
            const float low = back + step * static_cast<float>(slice), high = low + step;
            // Only the piece inside the slice counts. With whole triangles, one long triangle
            // along a wing would widen each box it touches to its full span.
            const Clipped piece = ClipToSlab(corners, low, high);
            for (std::size_t k = 0; k < piece.count; ++k) {
                // The first point starts the box with no size at its own place. Growing a box from
                // the origin instead would wrongly take the origin in.
                auto& box = boxes[slice];
                box ? box->Encapsulate(piece.corners[k]) : void(box = Bounds{piece.corners[k], Vector3(0)});
            }
        }
    }
    // Slices in which nothing is drawn get no box, so the result can be shorter than the number
    // asked for.
    std::vector<Bounds> found;
    for (const auto& box : boxes)
        if (box) found.push_back(*box);
    return found;
}

/// By the address of the model's prefab: every aircraft of a type draws the same, and a landing need not wait for its
/// triangles to be read again.
Static<std::map<std::string, std::vector<Bounds>, std::less<>>> fittedSlices;

}  // namespace

REFLECT(Aircraft, _focusable, _sphereCollider);
REFLECT(GeneralAviationAircraft);

void Aircraft::Init(const Ptr<IEngineAircraft>& twin) {
    _engineAircraft = twin;
    _aircraftModelView =
        Instantiate(twin->Model().Template().Load(), GetTransform())->GetComponent<AircraftModelView>();
    _aircraftModelView->GetSceneObject().SetLayer(GetSceneObject().GetLayer());
    // On its ramp it is reached where it is drawn; moving, as a ball around the whole of it, out to its nose, its tail
    // and its wing tips: a long airliner's nose and tail stick out of one as wide as its span, and a click there would
    // reach the tug under its nose, or nothing.
    SceneObject& visual = GetAircraftVisual()->GetSceneObject();
    const std::string& type = twin->Model().Template().Address();
    // An empty result is stored as well, so a model without triangles is not searched again at
    // each landing.
    auto fitted = fittedSlices->find(type);
    if (fitted == fittedSlices->end())
        fitted = fittedSlices->emplace(type, DrawnSlices(*visual.GetComponent<ModelView>(), kHitSlices)).first;
    // Nothing is drawn, so no boxes are added and the sphere keeps the centre and radius it
    // already has.
    if (fitted->second.empty()) return;
    Bounds whole = fitted->second.front();
    for (const Bounds& slice : fitted->second) {
        // Added to the visual's own object, because the slices are measured in its space. The
        // extents are half sizes, hence the doubling.
        const Ref<BoxCollider> box = visual.AddComponent<BoxCollider>();
        box->SetCenter(slice.center);
        box->SetSize(slice.extents * 2.0F);
        _boxColliders.push_back(box);
        whole.Encapsulate(slice);
    }
    // For each slice this measures to its farthest corner from the common centre: an offset of (0,
    // 0, 10) with extents (3, 2, 1) gives the length of (3, 2, 11), about 11.6. Going by slices
    // keeps the ball smaller than one around the corners of the whole box, where a wing tip's
    // width would be paired with the nose's length.
    float reach = 0;
    for (const Bounds& slice : fitted->second)
        reach = std::max(reach, glm::length(glm::abs(slice.center - whole.center) + slice.extents));
    // The centre is known in the visual's space, while the sphere belongs to this object, so it is
    // converted by way of the world.
    _sphereCollider->SetCenter(
        GetTransform().InverseTransformPoint(visual.GetTransform().TransformPoint(whole.center)));
    _sphereCollider->SetRadius(reach);
}

const Ref<AircraftVisual>& Aircraft::GetAircraftVisual() const {
    return _aircraftModelView->GetAircraftVisual();
}

float Aircraft::GetAltitude() const {
    return GetTransform().Position().y - RunwayPositionY;
}

// Leaves the view itself alone. It is destroyed by the subscription in OnCreate once the twin is
// gone from the list.
void Aircraft::RemoveFromSimulation() {
    SimulationEngine::RemoveAircraft(_engineAircraft);
}

void Aircraft::OnCreate() {
    SimulationEngine::EngineAircraftList()
        .ObserveRemove()
        .Subscribe([this](const CollectionItemEvent<Ptr<IEngineAircraft>>& removed) {
            // Each view hears of all removals and acts only on that of its own twin.
            if (removed.Value != _engineAircraft) return;
            // Kept as a copy, since the last log line comes after the call that destroys this
            // object.
            const std::string flightId = _engineAircraft->GetFlight()->FlightId();
            Logs::Simulation.Write("Destroying aircraft {}", flightId);
            // At once, so that it has left the list of views when the caller goes on.
            GetSceneObject().SetActive(false);
            Destroy(&GetSceneObject());
            Logs::Simulation.Write("Destroyed aircraft {}", flightId);
        })
        .AddTo(this);
}

void Aircraft::OnEnable() {
    ReactiveCollection<Ref<Aircraft>>& views = GameEngine::Instance()->AircraftList;
    if (views.Contains(this)) {
        // A duplicate is reported but not added again, and the rest of the setup still runs.
        DebugUtils::Report<AircraftListDuplicateCustomException>("Aircraft already in list");
    } else {
        views.Add(this);
    }
    // Only commercial flights bring a livery; any other aircraft keeps the look of its model.
    if (const auto flight = _engineAircraft->GetFlight().As<CommercialFlight>())
        GetAircraftVisual()->SetLivery(flight->GetLivery());
    ResetAnimators();
    if (const Ref<Ramp> ramp = Ramp::Find(_engineAircraft->GetFlight()->RampUID())) ramp->InitBoardingGateText(*this);
    // Bound to the disabling, so that enabling the view again does not leave two handlers on the
    // same status.
    _engineAircraft->Status()
        .Subscribe([this](AircraftStatus status) { OnStatusChanged(status); })
        .AddToOnDisable(this);
}

void Aircraft::OnDisable() {
    _engineAircraft->Reset();
    // The engine can be gone before its aircraft are disabled. The twin is reset in either case,
    // as that comes first.
    if (!GameEngine::Instance()) return;
    GameEngine::Instance()->AircraftList.Remove(this);
    AircraftFlowDelay::RemoveDelayWarning(*_engineAircraft);
}

void Aircraft::ResetAnimators() const {
    if (const auto& animators = _aircraftModelView->AnimatorManager()) animators->ResetAnimators();
}

void Aircraft::Update() {
    // While the light simulation runs, this view neither advances the twin nor moves.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    _engineAircraft->InGameProcess(GameEngine::GetTime(), GameEngine::DeltaTime());
    FollowTwin();
}

// The position is taken over exactly, but the rotation is eased so that turns look smooth. On
// final approach the rotation is taken over at once too.
void Aircraft::FollowTwin() {
    Transform& transform = GetTransform();
    transform.SetPosition(_engineAircraft->Position());
    const Quaternion wanted = _engineAircraft->Rotation();
    if (_engineAircraft->Is(FinalApproaching)) return transform.SetRotation(wanted);
    // The dot product of two unit quaternions nears 1 or -1 as their rotations become equal, since
    // q and -q turn the same way. Hence the absolute value, and no turning above the threshold.
    if (std::abs(glm::dot(transform.Rotation(), wanted)) > AngleThreshold) return;
    // The cap keeps a long frame from turning too far: a product of 1.4 counts as 1 and ends
    // exactly at the wanted rotation.
    transform.SetRotation(
        glm::slerp(transform.Rotation(), wanted, std::min(RotationSpeed * GameEngine::DeltaTime(), 1.0F)));
}

void Aircraft::OnStatusChanged(AircraftStatus status) {
    if (const auto& animators = _aircraftModelView->AnimatorManager()) animators->SetNewConfigurationAnimation(status);
    UpdateSelection(status);
    // Steps, flow delays and the door position concern commercial aircraft only, so the others
    // stop here.
    const auto airliner = _engineAircraft.As<CommercialEngineAircraft>();
    if (!airliner) return;
    _aircraftModelView->ShowSteps(airliner->UsesOwnSteps());
    AircraftFlowDelay::PrintCurrentDelay(*airliner);
    AircraftFlowDelay::ShowDelayWarningIfNeeded(*airliner);
    // From the twin's pose, which this view may not have caught up with.
    airliner->DoorPosition = airliner->Position() + airliner->Rotation() * GetTransform().InverseTransformPoint(
                                                                               _aircraftModelView->Door()->Position());
}

void Aircraft::UpdateSelection(AircraftStatus status) {
    // Parked and moving exclude each other, so the boxes and the sphere are never enabled
    // together. Before the final approach and once gone, neither is.
    const bool isParked = IsOnItsRamp(status), isMoving = !isParked && status >= FinalApproaching && status != Gone;
    _sphereCollider->SetEnabled(isMoving);
    for (const Ref<BoxCollider>& box : _boxColliders) box->SetEnabled(isParked);
    // A parked general aviation aircraft keeps its boxes but cannot be selected through the
    // focusable.
    _focusable->SetIsSelectable(isMoving || (isParked && _engineAircraft.Is<CommercialEngineAircraft>()));
    // From here on only the aircraft that the player has selected matters. Its tooltip gives way
    // to the popup when it starts to taxi in, and the popup to the tooltip at takeoff, which
    // matches the choice in Select.
    if (SceneObjectFocuser::ObjectSelected().Value() != _focusable) return;
    if (status == TaxiwayIn) {
        UIManager::Instance()->OpenAircraftPopup(this);
        UIWorldItemAircraftTooltipController::Instance()->HideAll();
    } else if (status == TakingOff) {
        UIManager::Instance()->CloseAircraftPopup();
        UIWorldItemAircraftTooltipController::Instance()->ShowAircraftTooltip(*_engineAircraft);
    }
}

// Outside the interior view the tap counts as taken even when selecting is not authorized at the
// moment.
bool Aircraft::TrySelectByTap(bool isInteriorView) {
    if (isInteriorView) return false;
    if (GameInteractions::AircraftSelectionAuthorized()) Select();
    return true;
}

void Aircraft::Select() {
    _onSelect.Trigger();
    const AircraftStatus status = _engineAircraft->Status().Value();
    // Again a range in declaration order: from taxiing in to taxiing out the popup opens, and in
    // any other status the tooltip shows.
    if (status >= TaxiwayIn && status <= TaxiwayOut) return UIManager::Instance()->OpenAircraftPopup(this);
    UIWorldItemAircraftTooltipController::Instance()->ShowAircraftTooltip(*_engineAircraft);
}

// Holds only for a view whose twin is a general aviation aircraft, as the cast is used without a
// check.
GeneralAviationEngineAircraft& GeneralAviationAircraft::Twin() const {
    return *EngineAircraft().As<GeneralAviationEngineAircraft>();
}

void GeneralAviationAircraft::OnEnable() {
    Aircraft::OnEnable();
    // Skip(1) passes over the state at the time of enabling, so only later changes show or hide
    // the prompt.
    Twin().ReadyToCollect().Skip(1).Subscribe([this](bool ready) { ShowTapToLeave(ready); }).AddToOnDisable(this);
    // Reacts when the payment turns to processed, and shows the amount at the ramp.
    Twin()
        .ParkingPaymentProcessed()
        .Skip(1)
        .WhereTrue()
        .Subscribe([this] {
            UIWorldItemMicroInformationBuilderController::Instance()->Show(
                Twin().GetEngineRamp()->Position(), Twin().Flight()->GetGeneralAviationParkingPayment());
        })
        .AddToOnDisable(this);
}

void GeneralAviationAircraft::ShowTapToLeave(bool shown) {
    UIWorldItemGeneralAviationTapToLeaveController::Instance()->GeneralAviationTapToLeave(this, shown);
}

// During the cooldown a tap sends the aircraft away instead of opening its information.
void GeneralAviationAircraft::Select() {
    Twin().CooldownTimerIsRunning() ? Tap() : Aircraft::Select();
}

void GeneralAviationAircraft::Tap() {
    // Tested here as well, so that a call which does not come through Select has no effect outside
    // the cooldown.
    if (!Twin().CooldownTimerIsRunning()) return;
    Twin().ForceGoToRunway();
    GetComponentInChildren<TapToCollect>()->Collect();
    _onTap.Trigger();
}

}  // namespace paxhaven
