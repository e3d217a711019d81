#pragma once

#include "app/config/aircraft/haul_type.h"
#include "economy/wallet/buildable_leveling.h"
#include "engine/reactive/reactive_collection.h"

namespace paxhaven {

class BuildableSkin;
class AchievementData;
class AircraftModel;
class Airline;
class AirlinePassConfig;
class AirportData;
class Blueprint;
class BuildableConfiguration;
class ContractObjectiveData;
class ContractPrerequisite;
class DailyRewardSettings;
class DurevAdUzudiConfig;
class FlightDestination;
class FTUEFunnelInfo;
class Livery;
class LicenceScreenLicenceData;
class MissionData;
enum class MissionType;
class PaxServiceConfig;
class Service;
class VehicleInfo;

/// All the content of this run, and nothing of the player's progress. The first loading fills it: what is built in
/// comes first in each list, then what is downloaded. A search gives the first match, or an empty reference.
struct GameData {
    using Airlines = std::vector<Ref<Airline>>;
    using Buildables = std::vector<Ref<BuildableConfiguration>>;

    static GameData& Get();

    std::vector<Ref<AirportData>> AvailableAirports;
    ReactiveCollection<Ref<Airline>> AllAirlines;
    std::vector<Ref<AirlinePassConfig>> AllAirlinePasses;
    /// By type, then level, then id.
    std::vector<Ref<LicenceScreenLicenceData>> AllLicenceScreenLicences;
    std::vector<Ref<AircraftModel>> AllAircraftModels;
    std::vector<Ref<Livery>> AllAircraftLiveries;
    std::vector<Ref<ContractObjectiveData>> AllContractObjectives;
    std::vector<Ref<Service>> AllServices;
    std::vector<Ref<PaxServiceConfig>> AllPaxServices;
    std::vector<Ref<VehicleInfo>> AllVehicles;
    std::vector<Ref<AchievementData>> AllAchievements;
    std::vector<Ref<Blueprint>> AllBlueprints;
    std::vector<Ref<ContractPrerequisite>> AllContractPrerequisites;
    BuildableLevelRewardTable BuildableLevelingTable;
    std::vector<std::string> AllFeatureIds;
    std::vector<std::string> AllFunnelIds;
    std::map<HaulType, std::vector<Ref<FlightDestination>>> AllDestinationTablesByHaulType;
    std::vector<Ref<FlightDestination>> GenericAviationFlightDestination;
    Ref<DurevAdUzudiConfig> DurevAdUzudi;
    Ref<paxhaven::DailyRewardSettings> DailyRewardSettings;
    /// Every tutorial funnel, whether or not it may run.
    std::vector<Ref<FTUEFunnelInfo>> AllFunnels;
    /// The first of that id; empty when there is none.
    static Ref<FTUEFunnelInfo> GetFunnel(std::string_view id);
    /// Each downloaded skin as it joins its buildable, then, once the content is loaded, the skins of every buildable
    /// in turn: a downloaded one is listed twice, and a skin that two buildables share too.
    std::vector<Ref<BuildableSkin>> AllBuildableSkins;
    static Ref<BuildableSkin> GetBuildableSkin(std::string_view id);
    std::vector<Ref<MissionData>> AllMissions;
    static Ref<MissionData> GetMission(std::string_view id);
    static std::vector<Ref<MissionData>> GetMissionsOfType(MissionType type);

    static Ref<AirportData> GetAirport(std::string_view id);
    static Ref<AirportData> GetAirport(int databaseId);
    static Ref<Airline> GetAirline(std::string_view id);
    static Ref<AirlinePassConfig> GetAirlinePass(std::string_view airlineId);
    static Ref<AircraftModel> GetAircraft(std::string_view id);
    static Ref<Livery> GetAircraftLivery(std::string_view id);
    static Ref<Livery> GetDefaultAircraftLivery(std::string_view aircraftId, std::string_view airlineId);
    static Ref<Blueprint> GetBlueprint(std::string_view id);
    static Ref<VehicleInfo> GetVehicleInfo(std::string_view id);
    static Ref<VehicleInfo> GetVehicleInfoFromTemplate(std::string_view templateName);

    /// Logs an error when the cached buildables have none of that id.
    static Ref<BuildableConfiguration> GetBuildableConfiguration(const std::string& id);
    /// Those that the player may edit: all of them, those of the terminal, and the others.
    static Buildables AllBuildableConfigurations();
    static Buildables InsideEquipments();
    static Buildables OutsideEquipments();

    /// These log an error for an airport that remote configuration does not name.
    static Airlines GetPlayableAirlinesByAirport(const std::string& airportId);
    static Airlines GetUnlockableAirlinesByAirport(const std::string& airportId);
    static Airlines GetHighlightedAirlinesByAirport(const std::string& airportId);
    /// These two are of the current airport.
    static Airlines GetPlayableAirlines();
    static Airlines GetUnlockableAirlines();
};

}  // namespace paxhaven
