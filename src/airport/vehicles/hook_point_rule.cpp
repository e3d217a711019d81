// The content rule that the vehicles serving one aircraft never stand in each other.
#include "airport/vehicles/hook_point_rule.h"

#include "app/config/aircraft/aircraft_model.h"
#include "app/config/equipment/vehicle_info.h"
#include "engine/art/model.h"
#include "engine/art/model_view.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace paxhaven {
namespace {

/// Where each kind of vehicle stops at this aircraft; none for a kind that has no place of its own there.
const AircraftModelHookPoint* HookPointOf(const AircraftModel& model, VehicleType type) {
    switch (type) {
        case VehicleType::FuelTruck: return &model.FuelTruckHookPoint();
        case VehicleType::CateringTruck: return &model.CateringTruckHookPoint();
        case VehicleType::InspectionCar: return &model.InspectionCarHookPoint();
        case VehicleType::PushBackTruck: return &model.PushbackTruckHookPoint();
        case VehicleType::StairTruck: return &model.StairTruckHookPoint();
        // Both carts use the same hook point, so they get equal positions, which
        // OverlappingParkedVehicles passes over.
        case VehicleType::LuggageCart:
        case VehicleType::ChristmasCart: return &model.LuggageCartHookPoint();
        case VehicleType::BeltLoader: return &model.BeltLoaderHookPoint();
        case VehicleType::CabinCleaningTruck: return &model.CabinCleaningTruckHookPoint();
        case VehicleType::None: break;
    }
    return nullptr;
}

/// The ground that a vehicle's models cover, in its own space, trailers and fittings included.
std::optional<Rect> GroundOf(const VehicleInfo& info) {
    const Ref<SceneObject> vehicle = Assets::Find<SceneObject>(info.Template().Address());
    if (!vehicle) return std::nullopt;
    // Takes out the template's own placement, so that the ground is measured from the vehicle's
    // origin, the point that is put on the hook.
    const Matrix4 toVehicle = vehicle->GetTransform().WorldToLocal();
    // Empty until the first model, so that the origin is not counted as covered ground. A vehicle
    // without any model has no ground and is left out of the check.
    std::optional<Bounds> covered;
    // Inactive parts count too, since a fitting hidden in the template still needs its room when
    // it is shown.
    for (const Ref<ModelView>& view : vehicle->GetComponentsInChildren<ModelView>(Inactive::Include)) {
        const Ref<Model> model = view->GetModel();
        if (!model) continue;
        // Read from right to left: from the model to the world, then into the vehicle's space.
        const Bounds bounds = model->GetBounds().Transformed(toVehicle * view->GetTransform().LocalToWorld());
        if (covered) {
            covered->Encapsulate(bounds);
        } else {
            covered = bounds;
        }
    }
    if (!covered) return std::nullopt;
    // The Rect's y and height hold z and depth. A minimum of (-1.5, 0, -4) and a size of (3, 2, 8)
    // give the Rect (-1.5, -4, 3, 8).
    return Rect(covered->Min().x, covered->Min().z, covered->Size().x, covered->Size().z);
}

/// The corners of a vehicle's ground where it stands, on the aircraft's ground plane.
std::array<Vector2, 4> CornersOf(const ParkedVehicle& vehicle) {
    const Quaternion turn = FromEuler(vehicle.orientation);
    const Vector3 at = vehicle.position;
    const Rect& ground = vehicle.ground;
    // They go round the rectangle in order, because Overlap takes each pair of neighbours for a
    // side.
    const Vector2 corners[] = {
        {ground.x, ground.y},
        {ground.x + ground.width, ground.y},
        {ground.x + ground.width, ground.y + ground.height},
        {ground.x, ground.y + ground.height},
    };
    std::array<Vector2, 4> placed;
    for (int i = 0; i < 4; ++i) {
        // Turned about the vehicle's origin first, then moved. With a half turn about the vertical
        // at (10, 0, 20), the corner (1.5, 4) becomes (-1.5, -4) and lands on (8.5, 16).
        const Vector3 point = at + turn * Vector3(corners[i].x, 0, corners[i].y);
        placed[i] = {point.x, point.z};
    }
    return placed;
}

/// Two convex shapes are apart when, along a side of one of them, their shadows do not meet.
bool Overlap(const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b) {
    // Grounds that only touch, or overlap by less than this, stand apart.
    constexpr float kTolerance = 0.05F;
    // The sides of both shapes are needed: two rectangles turned against each other may be apart
    // only along a side of the second.
    for (const auto* shape : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            const Vector2 side = (*shape)[(i + 1) % 4] - (*shape)[i];
            // Of length 1, so that the shadows are in metres and can be compared with the
            // tolerance.
            const Vector2 axis = glm::normalize(Vector2(-side.y, side.x));
            const auto shadow = [&](const std::array<Vector2, 4>& corners) {
                std::pair<float, float> extent{glm::dot(corners[0], axis), glm::dot(corners[0], axis)};
                for (const Vector2& corner : corners) {
                    extent.first = std::min(extent.first, glm::dot(corner, axis));
                    extent.second = std::max(extent.second, glm::dot(corner, axis));
                }
                return extent;
            };
            const auto [lowA, highA] = shadow(a);
            const auto [lowB, highB] = shadow(b);
            // One gap is enough to tell them apart. Shadows from 0 to 3 and from 2.97 to 6 share
            // 0.03 and count as apart; from 2.8 they share 0.2, and the next side has to decide.
            if (highA - lowB <= kTolerance || highB - lowA <= kTolerance) return false;
        }
    }
    return true;
}

}  // namespace

// Compares each pair once and names it in the order of the list. A list with fewer than two
// vehicles gives no pairs.
std::vector<std::pair<std::string, std::string>> OverlappingParkedVehicles(const std::vector<ParkedVehicle>& parked) {
    std::vector<std::pair<std::string, std::string>> overlapping;
    for (std::size_t i = 0; i < parked.size(); ++i) {
        for (std::size_t j = i + 1; j < parked.size(); ++j) {
            // Vehicles with exactly the same position share one hook point and are not held
            // against each other.
            if (parked[i].position == parked[j].position) continue;
            if (Overlap(CornersOf(parked[i]), CornersOf(parked[j])))
                overlapping.emplace_back(parked[i].name, parked[j].name);
        }
    }
    return overlapping;
}

namespace {

void CheckParkingPlaces() {
    const std::vector<Ref<VehicleInfo>> vehicles = Assets::LoadAllOfType<VehicleInfo>();
    // Measured once, since a vehicle's ground is the same at every aircraft.
    std::vector<std::pair<Ref<VehicleInfo>, Rect>> grounds;
    for (const Ref<VehicleInfo>& info : vehicles) {
        if (const auto ground = GroundOf(*info)) grounds.emplace_back(info, *ground);
    }
    for (const Ref<AircraftModel>& model : Assets::LoadAllOfType<AircraftModel>()) {
        std::vector<ParkedVehicle> parked;
        for (const auto& [info, ground] : grounds) {
            const AircraftModelHookPoint* hook = HookPointOf(*model, info->GetVehicleType());
            // A hook position of zero counts as not set. Without this, such vehicles would be
            // tested as if parked at the aircraft's origin.
            if (!hook || hook->HookPosition() == Vector3(0)) continue;
            parked.push_back({info->Id(), hook->HookPosition(), hook->HookOrientation(), ground});
        }
        for (const auto& [first, second] : OverlappingParkedVehicles(parked))
            Log::Error(fmt::format("{}: the {} and the {} stand in each other at its hook points", model->Path(), first,
                                   second));
    }
}

// The check is only handed over here, as a function pointer, so setting up this constant does not
// itself load any content.
const ContentRule parkingPlacesAreApart(&CheckParkingPlaces);

}  // namespace

}  // namespace paxhaven
