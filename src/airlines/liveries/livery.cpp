#include "airlines/liveries/livery.h"

#include "airlines/liveries/livery_objective_data.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_extensions.h"
#include "app/config/airlines/airline.h"
#include "app/config/config_images.h"
#include "economy/inventory/player_inventory.h"
#include "engine/art/sprite.h"
#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace paxhaven {

REFLECT(LiveryType, _aircraftLiveryType);
REFLECT(Livery, _aircraftModelReference, _paint, _sprite2DReference, _sprite3DReference, _liveryButtonUrl, _liveryType,
        _liveryObjectives);

namespace {

const ContentRule everyFlownModelHasItsLiveries([] {
    const auto liveries = Assets::LoadAllOfType<Livery>();
    for (const Ref<Airline>& airline : Assets::LoadAllOfType<Airline>()) {
        for (const auto& entry : airline->AircraftModelProbabilities()) {
            const Ref<AircraftModel>& model = entry.GetAircraftModel();
            const auto isItsDefault = [&](const Ref<Livery>& each) {
                return each->IsDefault() && each->GetAirline() == airline && each->GetAircraftModel() == model;
            };
            if (!model->HangarLivery() || std::ranges::none_of(liveries, isItsDefault))
                Log::Error(airline->Path() + ": " + model->Id() + " needs a default livery and a hangar livery");
        }
    }
});

}  // namespace

Ref<AircraftModel> Livery::GetAircraftModel() const {
    return _aircraftModelReference.GetOrLoad();
}

std::string Livery::AirlineId() const {
    return GetAirline() ? GetAirline()->Id() : "";
}

Ref<Sprite> Livery::Sprite2D() const {
    return _sprite2DReference.GetOrLoad();
}

Ref<Sprite> Livery::Sprite3D() const {
    return _sprite3DReference.GetOrLoad();
}

std::string Livery::LiveryButtonUrl() const {
    return BucketImageUrl("livery", _liveryButtonUrl);
}

std::string Livery::DisplayNameReward() const {
    return GetAircraftModel()->Name() + " " + GetDisplayName();
}

std::string Livery::FillIn(const std::string& text) const {
    const std::string filled =
        ReplaceAll(ReplaceAll(text, "#LIVERY", GetDisplayName()), "#AIRCRAFT", GetAircraftModel()->Name());
    return GetAirline() ? ReplaceAll(filled, "#AIRLINE", GetAirline()->BaseName()) : filled;
}

bool Livery::IsUnlocked() const {
    if (GetLiveryType() == AircraftLiveryType::Hangar) return false;
    if (!IsDefault()) return PlayerLiveryManager::IsLiveryAvailable(Id());
    const AircraftModel& model = *GetAircraftModel();
    const Airline& airline = *GetAirline();
    // Asking an airline that this airport does not have whether it is unlocked is an error.
    return (AirlineExtensions::IsAvailableInCurrentAirport(airline) &&
            AirlineExtensions::IsUnlockedInCurrentAirport(airline) &&
            AircraftModelExtensions::IsDefaultModel(model, airline)) ||
           PlayerInventory::Get().Aircraft->Contains(model, airline);
}

}  // namespace paxhaven
