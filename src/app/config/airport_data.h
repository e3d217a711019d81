#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/server_updatable_config.h"
#include "economy/wallet/currency_type.h"

namespace paxhaven {

class BuildableSkin;
class AiAircraftTrafficInfo;
class AiAircraftTrafficManagerInfo;
class AirPathLibrary;
class ApronConfig;
class BuildableConfiguration;
class CheckinBaggageBehaviourOverride;
class BuilderConfig;
class CommercialAircraftTypeInfo;
class CompositeBuildableConfigurationList;
class FunnelIdListVariable;
class ContractGenerationConfig;
class ContractSettings;
class DefaultBuildableList;
class FlightDestination;
class GeneralAviationAircraftTypeInfo;
class LicenceScreenLicenceData;
class MissionPoolData;
class PlayerCameraInfo;
class Service;
class AirportUnlockConditionData;

class AirportDataId final : public Asset {
    REFLECTED(AirportDataId, Asset);

public:
    int DatabaseId() const { return _databaseId; }

private:
    int _databaseId = 0;
};

class HaulTypeAircraftTypeInfoPair {
    REFLECTED(HaulTypeAircraftTypeInfoPair);

public:
    HaulType GetHaulType() const { return _haulType; }
    const Ref<CommercialAircraftTypeInfo>& AircraftTypeInfo() const { return _aircraftTypeInfo; }

private:
    HaulType _haulType{};
    Ref<CommercialAircraftTypeInfo> _aircraftTypeInfo;
};

/// One airport: the root of everything that differs from airport to airport.
class AirportData final : public ServerUpdatableConfig {
    REFLECTED(AirportData, ServerUpdatableConfig);

public:
    const std::string& SceneName() const { return _sceneName; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    const Ref<FlightDestination>& Location() const { return _location; }
    const Ref<Sprite>& Miniature() const { return _miniature; }
    /// Shown while it loads; empty for the game's own picture.
    const Ref<Sprite>& LoadingPicture() const { return _loadingPicture; }
    std::int64_t UnlockCurrencyCost() const { return _unlockCurrencyCost; }
    /// What the wallet holds on the first arrival, once the airport is unlocked. The first airport of a new game
    /// starts with the dollars' own starting value instead.
    std::int64_t StartingDollars() const { return _startingDollars; }
    const Ref<CompositeBuildableConfigurationList>& AvailableBuildables() const { return _availableBuildables; }
    const Ref<DefaultBuildableList>& DefaultBuildables() const { return _defaultBuildables; }
    const Ref<DefaultBuildableList>& FunnelBuildables() const { return _funnelBuildables; }
    const Ref<BuilderConfig>& GetBuilderConfig() const { return _builderConfig; }
    const std::vector<HaulType>& HaulTypes() const { return _haulTypes; }
    const Ref<GeneralAviationAircraftTypeInfo>& GetGeneralAviationAircraftTypeInfo() const {
        return _generalAviationAircraftInfo;
    }
    const Ref<AiAircraftTrafficInfo>& GeneralAviationTrafficInfo() const { return _generalAviationTrafficInfo; }
    const Ref<AiAircraftTrafficManagerInfo>& TrafficManagerInfo() const { return _trafficManagerInfo; }
    const std::vector<Ref<Service>>& Services() const { return _services; }
    const Ref<PlayerCameraInfo>& GetPlayerCameraInfo() const { return _playerCameraInfo; }
    const Ref<ContractSettings>& GetContractSettings() const { return _contractSettings; }
    const Ref<ContractGenerationConfig>& GetContractGenerationConfig() const { return _contractGenerationConfig; }
    bool EventInProgress() const { return _eventInProgress; }
    /// It is only announced on the hub, with the pictures and texts that follow.
    bool IsPromotional() const { return _isPromotional; }
    const std::vector<Ref<Sprite>>& PromotionalHeaderSprites() const { return _promotionalHeaderSprites; }
    const std::string& PromotionalDescription() const { return _promotionalDescription; }
    const Ref<Sprite>& PromotionalFeature1Sprite() const { return _promotionalFeature1Sprite; }
    const std::string& PromotionalFeature1Title() const { return _promotionalFeature1Title; }
    const std::string& PromotionalFeature1Description() const { return _promotionalFeature1Description; }
    const Ref<Sprite>& PromotionalFeature2Sprite() const { return _promotionalFeature2Sprite; }
    const std::string& PromotionalFeature2Title() const { return _promotionalFeature2Title; }
    const std::string& PromotionalFeature2Description() const { return _promotionalFeature2Description; }

    /// The key of its rows in the save.
    int DatabaseId() const { return _airportDataIdScript->DatabaseId(); }
    std::string DisplayedName() const;
    std::string Description() const;
    std::string Banner() const;
    std::string BackgroundUrl() const;
    std::string ToString() const { return fmt::format("{} ({})", DisplayedName(), DatabaseId()); }
    /// Empty for a haul that has none here.
    Ref<CommercialAircraftTypeInfo> GetCommercialAircraftTypeInfo(HaulType haul) const;
    std::map<HaulType, Ref<CommercialAircraftTypeInfo>> GetAircraftTypeInfo() const;
    CurrencyType UnlockCurrencyType() const { return _unlockCurrencyType; }
    /// Whether the unlock is priced in a currency with a balance: the hard currency or a token.
    bool IsValidUnlockCurrency() const { return IsValidUnlockCurrency(_unlockCurrencyType); }
    /// Values past the known ones are let through, so that a currency added later needs no change here.
    static bool IsValidUnlockCurrency(CurrencyType currency);
    /// All must be met before the unlock can be bought.
    const std::vector<Ref<AirportUnlockConditionData>>& UnlockConditions() const { return _unlockConditions; }
    /// How the buildables look here, where that differs from their own default.
    const std::vector<Ref<BuildableSkin>>& DefaultBuildableSkins() const { return _defaultBuildableSkins; }
    /// Each may be missing: that table then stays empty.
    const Ref<MissionPoolData>& MainMissions() const { return _mainMissions; }
    const Ref<MissionPoolData>& SecondaryMissions() const { return _secondaryMissions; }
    const Ref<MissionPoolData>& DailyMissions() const { return _dailyMissions; }
    const Ref<ApronConfig>& GetApronConfig() const { return _apronConfig; }
    const Ref<AirPathLibrary>& GetAirPathLibrary() const { return _airPathLibrary; }
    const std::vector<Ref<LicenceScreenLicenceData>>& Licences() const { return _licences; }
    /// Empty where the bags end at the desks' exits.
    const Ref<CheckinBaggageBehaviourOverride>& CheckinBaggageBehaviour() const { return _checkinBaggageBehaviour; }
    /// The ids of the tutorial funnels that may run here, in the order they are made. Empty without a list.
    std::vector<std::string> FunnelIds() const;

private:
    void CheckContent(ContentCheck& check) const override;

    Ref<AirportDataId> _airportDataIdScript;
    std::string _sceneName;
    std::string _nameKey;
    std::string _descriptionKey;
    std::string _banner;
    std::string _backgroundUrl;
    Ref<FlightDestination> _location;
    Ref<Sprite> _miniature;
    Ref<Sprite> _loadingPicture;
    std::int64_t _unlockCurrencyCost = 0;
    std::int64_t _startingDollars = 0;
    CurrencyType _unlockCurrencyType = CurrencyType::AirportToken;
    std::vector<Ref<AirportUnlockConditionData>> _unlockConditions;
    Ref<CompositeBuildableConfigurationList> _availableBuildables;
    Ref<ApronConfig> _apronConfig;
    Ref<AirPathLibrary> _airPathLibrary;
    Ref<DefaultBuildableList> _defaultBuildables;
    Ref<DefaultBuildableList> _funnelBuildables;
    Ref<FunnelIdListVariable> _funnels;
    std::vector<Ref<BuildableSkin>> _defaultBuildableSkins;
    Ref<MissionPoolData> _mainMissions, _secondaryMissions, _dailyMissions;
    Ref<BuilderConfig> _builderConfig;
    std::vector<HaulType> _haulTypes;
    std::vector<HaulTypeAircraftTypeInfoPair> _commercialAircraftInfo;
    Ref<GeneralAviationAircraftTypeInfo> _generalAviationAircraftInfo;
    Ref<AiAircraftTrafficInfo> _generalAviationTrafficInfo;
    Ref<AiAircraftTrafficManagerInfo> _trafficManagerInfo;
    std::vector<Ref<Service>> _services;
    Ref<PlayerCameraInfo> _playerCameraInfo;
    Ref<ContractSettings> _contractSettings;
    Ref<ContractGenerationConfig> _contractGenerationConfig;
    std::vector<Ref<LicenceScreenLicenceData>> _licences;
    Ref<CheckinBaggageBehaviourOverride> _checkinBaggageBehaviour;
    bool _eventInProgress = false;
    bool _isPromotional = false;
    std::vector<Ref<Sprite>> _promotionalHeaderSprites;
    std::string _promotionalDescription;
    Ref<Sprite> _promotionalFeature1Sprite;
    std::string _promotionalFeature1Title;
    std::string _promotionalFeature1Description;
    Ref<Sprite> _promotionalFeature2Sprite;
    std::string _promotionalFeature2Title;
    std::string _promotionalFeature2Description;
};

class AirportDataList final : public Asset {
    REFLECTED(AirportDataList, Asset);

public:
    const std::vector<Ref<AirportData>>& Items() const { return _items; }

    Ref<AirportData> Get(std::string_view id) const { return FindById(_items, id); }
    Ref<AirportData> Get(int databaseId) const;

private:
    std::vector<Ref<AirportData>> _items;
};

/// The first of them with that id, or an empty reference.
Ref<AirportData> FindByDatabaseId(const std::vector<Ref<AirportData>>& airports, int databaseId);

namespace AirportUtils {

/// Among those that the current airport starts with.
Ref<BuildableConfiguration> GetCurrentAirportBuildableConfiguration(std::string_view id);

}  // namespace AirportUtils

}  // namespace paxhaven
