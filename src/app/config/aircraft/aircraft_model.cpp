/*
 * Answers what an aircraft model looks like, which settings apply to it at the current airport,
 * and whether the player has it or can meet it there. Liveries are filtered from the full game
 * catalogue, type settings come from the airport, and unlocking combines liveries, airlines and
 * the inventory. Nearly all comparisons go by id, so two assets with the same id count as one
 * model. The lookups need the current airport, the game data and the airline manager to be in
 * place.
 */
#include "app/config/aircraft/aircraft_model.h"

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "economy/inventory/player_inventory.h"
#include "engine/locale/translations.h"

namespace paxhaven {

REFLECT(AircraftModelHookPoint, _hookPosition, _hookOrientation);
// The saved name and the hangar livery may be absent: SavedName() then falls back to the shown
// name, and IsUnlocked tests the livery before using it.
REFLECT(IAircraftModel, _name, OPTIONAL(_savedName), _length, _haulType, _engineType, _aircraftTemplateReference,
        _sideviewSpriteId, _fuel, OPTIONAL(_hangarLivery));
REFLECT(AircraftModel, _pax, _minDisembarkationDuration, _maxDisembarkationDuration, _minRewardPerPax, _maxRewardPerPax,
        _minRewardPerTakeOff, _maxRewardPerTakeOff, _needsStairTruck, _needsBeltLoader, _catering, _fuelTruckHookPoint,
        _cateringTruckHookPoint, _inspectionCarHookPoint, _stairTruckHookPoint, _pushbackTruckHookPoint,
        _luggageCartHookPoint, _beltLoaderHookPoint, _cabinCleaningTruckHookPoint, _maxAltitude, _maxSpeed, _maxRange,
        _descriptionKey);
// Both durations are in minutes here; the getters multiply by 60.
REFLECT(GeneralAviationAircraftModel, _parkingMinDuration, _parkingMaxDuration);

std::vector<Ref<Livery>> IAircraftModel::Liveries() const {
    // Works on a copy of the catalogue, so erasing leaves the shared list alone. The whole
    // catalogue is walked at each call, so keep the result when it is needed repeatedly.
    std::vector<Ref<Livery>> liveries = GameData::Get().AllAircraftLiveries;
    std::erase_if(liveries, [&](const Ref<Livery>& livery) { return livery->GetAircraftModel()->Id() != Id(); });
    return liveries;
}

std::vector<Ref<Livery>> IAircraftModel::DefaultLiveries() const {
    std::vector<Ref<Livery>> liveries = Liveries();
    std::erase_if(liveries, [](const Ref<Livery>& livery) { return !livery->IsDefault(); });
    return liveries;
}

std::string AircraftModel::Description() const {
    return Translations::Translate(_descriptionKey);
}

Ref<CommercialAircraftTypeInfo> AircraftModel::GetAircraftType() const {
    if (Ref<CommercialAircraftTypeInfo> here = Airport::Current()->GetCommercialAircraftTypeInfo(GetHaulType()))
        return here;
    // A model of a haul that this airport has no ramps for still shows what it asks of the services, as the aircraft of
    // an airline's profile do: the figures are those of the first airport that takes its haul.
    for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports) {
        if (!airport) continue;
        if (Ref<CommercialAircraftTypeInfo> there = airport->GetCommercialAircraftTypeInfo(GetHaulType())) return there;
    }
    // Empty when no airport takes the haul. The capacity getters use the result without a test, so
    // each haul in the content needs an airport with settings for it.
    return {};
}

Ref<GeneralAviationAircraftTypeInfo> GeneralAviationAircraftModel::GetAircraftType() const {
    const Ref<GeneralAviationAircraftTypeInfo>& type = Airport::Current()->GetGeneralAviationAircraftTypeInfo();
    // Falls back on the last answer that AircraftType() stored, which is empty if that was never
    // called with settings at hand.
    return type ? type : _aircraftType;
}

bool AircraftModelExtensions::IsDefaultModel(const AircraftModel& model, const Airline& airline) {
    return static_cast<bool>(FindById(airline.DefaultAircraftModels(), model.Id()));
}

bool AircraftModelExtensions::IsDefaultInAirline(const AircraftModel& model, const Airline& airline) {
    // Compares addresses: another asset with the same id passes IsDefaultModel but not this.
    return std::ranges::any_of(airline.DefaultAircraftModels(), [&](const AnyRef& each) { return each == &model; });
}

bool AircraftModelExtensions::IsUnlocked(const AircraftModel& model, const Airline& airline) {
    // A default model counts once its airline is unlocked at this airport; one in the inventory
    // counts whatever the state of the airline.
    return (IsDefaultModel(model, airline) && AirlineExtensions::IsUnlockedInCurrentAirport(airline)) ||
           PlayerInventory::Get().Aircraft->Contains(model, airline);
}

bool AircraftModelExtensions::IsUnlocked(const AircraftModel& model) {
    // The hangar shows its livery on every model, owned or not, so it unlocks nothing.
    const Ref<Livery>& hangarLivery = model.HangarLivery();
    const auto unlocksTheModel = [&](const Ref<Livery>& livery) {
        // The first test lets models without a hangar livery through before its id is read.
        return (!hangarLivery || livery->Id() != hangarLivery->Id()) && livery->IsUnlocked();
    };
    if (std::ranges::any_of(model.DefaultLiveries(), unlocksTheModel)) return true;
    // With no livery to unlock it, the model still counts if an airline that is both available and
    // unlocked here has it by default.
    return std::ranges::any_of(GameData::Get().AllAirlines.ToList(), [&](const Ref<Airline>& airline) {
        return AirlineExtensions::IsAvailableInCurrentAirport(*airline) &&
               AirlineExtensions::IsUnlockedInCurrentAirport(*airline) && IsDefaultModel(model, *airline);
    });
}

bool AircraftModelExtensions::IsAvailableInCurrentAirport(const AircraftModel& model) {
    return std::ranges::any_of(PlayerAirlineManager::Instance()->CurrentAirportAirlines(), [&](const auto& own) {
        // Asks about one airline at a time, wrapped in a list of one, and stops at the first that
        // flies the model.
        return IsAircraftAvailableInAirport(model, {own->GetAirline()});
    });
}

bool AircraftModelExtensions::IsAvailableInAirport(const AircraftModel& model, int airportId) {
    return IsAircraftAvailableInAirport(model,
                                        PlayerAirlineManager::Instance()->GetAvailableAirportAirlineList(airportId));
}

bool AircraftModelExtensions::IsAircraftAvailableInAirport(const AircraftModel& model,
                                                           const std::vector<Ref<Airline>>& airlines) {
    for (const Ref<Airline>& airline : airlines) {
        for (const CommercialAircraftModelProbability& entry : airline->AircraftModelProbabilities()) {
            // The weight is not looked at, so an entry with a probability of 0 still counts. An
            // empty list of airlines gives false.
            if (entry.GetAircraftModel()->Id() == model.Id()) return true;
        }
    }
    return false;
}

}  // namespace paxhaven
