/*
 * Holds the configured figures of what passengers use in the terminal, and of the worksites by
 * which the airport grows. The classes are read-only after loading: fields are filled by
 * reflection, and the public methods return them or, for the staff charge, compute from them.
 * Worksites refer to one another through links and prerequisites, so together they form a graph,
 * and one that is cleared can bring buildables with it.
 */
#pragma once

#include "app/config/equipment/equipment_info.h"
#include "app/content/airport_extension.h"
#include "economy/wallet/currency_operation_info.h"
#include "economy/wallet/currency_type.h"

namespace paxhaven {

class BuildableConfiguration;
class PaxServiceConfig;

/// A place where passengers get something that they want.
class PAXServiceInfo : public EquipmentInfo {
    REFLECTED(PAXServiceInfo, EquipmentInfo);

public:
    /// How many it serves at once.
    int PaxLimit() const { return _paxLimit; }
    int MaxUsagesPerPax() const { return _maxUsagesPerPax; }
    const std::vector<Ref<PaxServiceConfig>>& PaxServices() const { return _paxServices; }

private:
    int _paxLimit = 0;
    // One use per passenger unless the configuration says otherwise, while the limit above starts
    // at zero.
    int _maxUsagesPerPax = 1;
    std::vector<Ref<PaxServiceConfig>> _paxServices;
};

// Adds staff and income to a passenger service. Code that handles a PAXServiceInfo also accepts a
// shop.
class ShopInfo final : public PAXServiceInfo {
    REFLECTED(ShopInfo, PAXServiceInfo);

public:
    /// The share of the passers-by that come in.
    float Attractiveness() const { return _attractiveness; }
    int TilesCount() const { return _tilesCount; }
    int StaffCount() const { return _staffCount; }
    int CostByStaff() const { return _costByStaff; }

    // Computed at each call, so it follows both fields: 3 staff at 200 each give 600.
    int StaffCharge() const { return _staffCount * _costByStaff; }
    const FinancialOperationConfig& IncomeByPax() const { return _incomeByPax; }

private:
    float _attractiveness = 0;
    int _tilesCount = 0;
    int _staffCount = 0;
    int _costByStaff = 0;
    FinancialOperationConfig _incomeByPax;
};

// Offers services and a usage limit as PAXServiceInfo does but does not derive from it, so a cast
// to that class fails for seats.
class EngineSeatPackageInfo final : public EngineBuildableInfo {
    REFLECTED(EngineSeatPackageInfo, EngineBuildableInfo);

public:
    const std::vector<Ref<PaxServiceConfig>>& PaxServices() const { return _paxServices; }
    int TimeToSit() const { return _timeToSit; }
    // A whole number here, unlike the float share of a shop, so the two are not to be compared
    // directly.
    int Attractiveness() const { return _attractiveness; }
    int MaxUsagesPerPax() const { return _maxUsagesPerPax; }

private:
    std::vector<Ref<PaxServiceConfig>> _paxServices;
    int _timeToSit = 0;
    int _attractiveness = 0;
    int _maxUsagesPerPax = 1;
};

class BuildableToSpawn {
    REFLECTED(BuildableToSpawn);

public:
    const Ref<BuildableConfiguration>& BuildableInfo() const { return _buildableInfo; }
    Vector3 Position() const { return _position; }
    Vector3 Rotation() const { return _rotation; }

private:
    Ref<BuildableConfiguration> _buildableInfo;
    Vector3 _position;
    Vector3 _rotation;
};

/// Land, or a part of the terminal, that opens once it is cleared.
class EngineWorksiteInfo final : public EquipmentInfo {
    REFLECTED(EngineWorksiteInfo, EquipmentInfo);

public:
    GameEngineExtensionEnum ExtensionType() const { return _extensionType; }
    int UnlockLevel() const { return _unlockLevel; }
    // Counted in the currency that GetCurrencyType() returns; read the two together.
    int CurrencyAmount() const { return _currencyAmount; }
    /// The real seconds and the workers that clearing it takes.
    int DeliveryTimer() const { return _deliveryTimer; }
    int DeliveryAmount() const { return _deliveryAmount; }
    /// It is cleared together with this one.
    const Ref<EngineWorksiteInfo>& LinkedToWorksite() const { return linkedToWorksite; }
    const std::vector<Ref<EngineWorksiteInfo>>& Prerequisites() const { return prerequisiteWorksites; }
    const std::vector<BuildableToSpawn>& BuildablesToSpawn() const { return buildablesToSpawn; }
    // A method named CurrencyType would hide the enum of that name inside the class, where the
    // field below needs it.
    CurrencyType GetCurrencyType() const { return _currencyType; }

private:
    GameEngineExtensionEnum _extensionType{};
    int _unlockLevel = 0;
    int _currencyAmount = 0;
    CurrencyType _currencyType{};
    int _deliveryTimer = 0;
    int _deliveryAmount = 0;
    Ref<EngineWorksiteInfo> linkedToWorksite;
    std::vector<Ref<EngineWorksiteInfo>> prerequisiteWorksites;
    std::vector<BuildableToSpawn> buildablesToSpawn;
};

}  // namespace paxhaven
