/*
 * Answers questions about an airport's configuration that need more than reading a field:
 * translated texts, image addresses, aircraft types by haul, and lookups by database id. Its
 * content check ties these together, since the map of aircraft types also reveals duplicate hauls
 * and the funnel ids are compared with the tutorial's settings. The last lookup starts from the
 * current airport instead of a list given by the caller.
 */
#include "app/config/airport_data.h"

#include "progression/missions/mission_pool.h"

#include "airlines/generation/contract_generation_config.h"
#include "airlines/liveries/buildable_skin.h"
#include "airport/apron/apron_config.h"
#include "airport/passengers/luggage_manager.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/flight_destination.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/builder_config.h"
#include "app/config/config_images.h"
#include "app/config/settings/camera_info.h"
#include "app/startup/airport.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/locale/translations.h"
#include "liveops/airports/airport_unlock_conditions.h"
#include "progression/licences/licence.h"
#include "progression/tutorial/funnel_config.h"
#include "simulation/apron/air_paths.h"

namespace paxhaven {

REFLECT(AirportDataId, _databaseId);
REFLECT(HaulTypeAircraftTypeInfoPair, _haulType, _aircraftTypeInfo);
// OPTIONAL marks references that may be left empty, such as _funnels, which FunnelIds tests before
// use. The others are used without such a test, as DatabaseId does with _airportDataIdScript.
REFLECT(AirportData, _airportDataIdScript, _sceneName, _nameKey, _descriptionKey, _banner, _backgroundUrl, _location,
        OPTIONAL(_miniature), OPTIONAL(_loadingPicture), _unlockCurrencyCost, _startingDollars, _unlockCurrencyType,
        _unlockConditions, _availableBuildables, _defaultBuildables, _funnelBuildables, OPTIONAL(_funnels),
        _defaultBuildableSkins, OPTIONAL(_mainMissions), OPTIONAL(_secondaryMissions), OPTIONAL(_dailyMissions),
        _builderConfig, _haulTypes, _commercialAircraftInfo, OPTIONAL(_generalAviationAircraftInfo),
        _generalAviationTrafficInfo, _trafficManagerInfo, _services, _playerCameraInfo, _contractSettings,
        _contractGenerationConfig, _licences, _eventInProgress, _isPromotional, _promotionalHeaderSprites,
        _promotionalDescription, OPTIONAL(_promotionalFeature1Sprite), _promotionalFeature1Title,
        _promotionalFeature1Description, OPTIONAL(_promotionalFeature2Sprite), _promotionalFeature2Title,
        _promotionalFeature2Description, _apronConfig, _airPathLibrary, OPTIONAL(_checkinBaggageBehaviour));
REFLECT(AirportDataList, _items);

std::vector<std::string> AirportData::FunnelIds() const {
    return _funnels ? _funnels->Items() : std::vector<std::string>{};
}

std::string AirportData::DisplayedName() const {
    // The field holds a translation key, and the text is looked up again at each call.
    return Translations::Translate(_nameKey);
}

std::string AirportData::Description() const {
    return Translations::Translate(_descriptionKey);
}

std::string AirportData::Banner() const {
    // The field holds just the image's name. Banner and background share one folder, so their
    // names must differ unless they are the same picture.
    return BucketImageUrl("airport_backgrounds", _banner);
}

std::string AirportData::BackgroundUrl() const {
    return BucketImageUrl("airport_backgrounds", _backgroundUrl);
}

Ref<CommercialAircraftTypeInfo> AirportData::GetCommercialAircraftTypeInfo(HaulType haul) const {
    // Takes the first pair for the haul, which is also the one that GetAircraftTypeInfo keeps.
    const auto found = std::ranges::find(_commercialAircraftInfo, haul, &HaulTypeAircraftTypeInfoPair::GetHaulType);
    return found == _commercialAircraftInfo.end() ? nullptr : found->AircraftTypeInfo();
}

std::map<HaulType, Ref<CommercialAircraftTypeInfo>> AirportData::GetAircraftTypeInfo() const {
    std::map<HaulType, Ref<CommercialAircraftTypeInfo>> types;
    // With emplace, a later pair for a haul already in the map is dropped and does not replace the
    // first.
    for (const auto& pair : _commercialAircraftInfo) types.emplace(pair.GetHaulType(), pair.AircraftTypeInfo());
    return types;
}

void AirportData::CheckContent(ContentCheck& check) const {
    check.Require(Id().ends_with("_airport"), "an airport's id ends with \"_airport\"");
    check.Require(DatabaseId() >= 0 && DatabaseId() < 100, "an airport's database id has at most two digits");
    // Duplicates vanish in the map, so a smaller map betrays them: three pairs over two hauls give
    // a map of 2 against a list of 3.
    check.Require(GetAircraftTypeInfo().size() == _commercialAircraftInfo.size(), "a haul has two aircraft types");
    check.Require(IsValidUnlockCurrency(), "an airport is unlocked with tokens or the hard currency");
    check.Require(_startingDollars >= 0, "an airport starts with no debt");
    // Loaded once, ahead of the loop, because each funnel id is compared with the same settings.
    // An airport without funnels skips the loop and passes.
    const auto settings = Assets::LoadAllOfType<FunnelManagerConfig>();
    for (const std::string& id : FunnelIds()) {
        const bool known = std::ranges::any_of(settings, [&id](const Ref<FunnelManagerConfig>& each) {
            // One settings asset that lists the funnel is enough. Empty entries are passed over
            // before their id is read.
            return std::ranges::any_of(each->AllFunnels,
                                       [&id](const auto& funnel) { return funnel && funnel->Id() == id; });
        });
        check.Require(known, fmt::format("its funnel {} is not among the tutorial's funnels", id));
    }
}

bool AirportData::IsValidUnlockCurrency(CurrencyType currency) {
    const auto value = static_cast<int>(currency);
    // Bits 2, 4, 5 and 6 of the mask are set, so those values pass while 0, 1, 3 and 7 fail. For
    // 4, the shift leaves 7, whose lowest bit is 1; for 3 it leaves 14, whose lowest bit is 0.
    // Negative values are ruled out before the shift, which would be undefined for them.
    return value > 7 || (value >= 0 && ((0x74 >> value) & 1) != 0);
}

Ref<AirportData> AirportDataList::Get(int databaseId) const {
    return FindByDatabaseId(_items, databaseId);
}

Ref<AirportData> FindByDatabaseId(const std::vector<Ref<AirportData>>& airports, int databaseId) {
    // Reads the id through each reference up to the match, so the list must hold no empty ones.
    const auto found = std::ranges::find(airports, databaseId, &AirportData::DatabaseId);
    return found == airports.end() ? nullptr : *found;
}

Ref<BuildableConfiguration> AirportUtils::GetCurrentAirportBuildableConfiguration(std::string_view id) {
    // Needs a current airport with a list of default buildables, each with a configuration.
    // Several entries may share a configuration; the first match ends the search.
    for (const DefaultBuildable& buildable : Airport::Current()->DefaultBuildables()->Items()) {
        if (buildable.Configuration()->Id() == id) return buildable.Configuration();
    }
    return nullptr;
}

}  // namespace paxhaven
