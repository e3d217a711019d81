// The missions that count what the player owns, places or does: buildables of a category, vehicles, inventory items,
// ads watched, taps, and the airport's own milestones.

#include "airport/aircraft/aircraft.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/vehicles/vehicle.h"
#include "airport/vehicles/vehicle_interface.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_category.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/content/airport_extension.h"
#include "app/content/airport_extension_manager.h"
#include "app/startup/airport.h"
#include "economy/inventory/player_inventory.h"
#include "engine/core/strings.h"
#include "foundation/assets/asset_reference_cached.h"
#include "foundation/events/messenger_events.h"
#include "foundation/player/player_data.h"
#include "liveops/airports/airports_holder.h"
#include "progression/missions/mission_kind.h"
#include "save/player.h"
#include "save/tables/used_feature_table.h"
#include "services/ads/velkor_ad_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/upgrades/upgrade.h"
#include "simulation/upgrades/upgrade_effects.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven {

namespace {

// Ownership missions pair a data class, which holds the filter and computes a starting value from
// the present state, with a mission that listens for changes and moves the progress. Two styles
// are used. Some missions add one per event, so a later loss does not lower them; others count the
// present state again and set the result, which suits events that can repeat, arrive in batches or
// replace something. Where both halves filter, they share the data class's own test, so the
// starting value and the live count agree on what is accepted. The helpers here walk the list of
// placed buildables for the starting values.
const ReactiveCollection<Ref<Buildable>>& Placed() {
    return GameEngine::BuildableManager().Buildables();
}

// Empty references are dropped before accept is called, so the predicate can take a plain
// reference and needs no null check.
template <class Accept>
float CountPlaced(Accept accept) {
    return static_cast<float>(
        std::ranges::count_if(Placed(), [&](const Ref<Buildable>& each) { return each && accept(*each); }));
}

// Vehicles are reached through the depots that own them, not through a list of their own: two
// depots with 3 and 1 accepted vehicles give 4. Empty references among the trucks are skipped
// before accept sees them.
template <class Accept>
float CountVehicles(Accept accept) {
    float count = 0;
    for (const Ref<Buildable>& each : Placed()) {
        const auto* depot = dynamic_cast<const VehicleDepot*>(each.Get());
        // The cast gives null for a buildable that is not a depot.
        if (!depot) continue;
        for (const Ref<IVehicle>& vehicle : depot->AllTrucks())
            if (vehicle && accept(*vehicle)) ++count;
    }
    return count;
}

// Works for any enum that EnumHelper can localize. Two values give "A, B"; an empty list gives an
// empty text.
template <class Value>
std::string JoinedNames(const std::vector<Value>& values) {
    std::vector<std::string> names;
    for (const Value value : values) names.push_back(EnumHelper::ToLocalizedString(value));
    return Join(names, ", ");
}

}  // namespace

class OwnElementCategoryMission;
class OwnElementSubCategoryMission;
class BuildElementCategoryMission;
class BuildElementSubCategoryMission;
class PlaceBuildableMission;
// This declaration is needed by the friend line in OwnItemTypeCountMissionData, which comes before
// the mission itself.
class OwnItemTypeCountMission;
class AssignTruckCountMission;
class PurchasedVehicleCountMission;
class WatchAdMission;
class TapOnGAMission;
class AsphaltMaximumLevelRampCountMission;
class HaveExtensionMission;
class RemoveWorksiteMission;
class UnlockAirportMission;
class UseFeatureMission;

/// Its progress is the number owned of one category or sub-category, those the airport started with included.
template <class Value, Value (BuildableConfiguration::*Of)() const>
class OwnElementByKindMissionData : public MissionData {
public:
    // There is no test for default buildables here, unlike in the missions that count
    // constructions below: owning is enough, however the element got there.
    float GetRetroactiveStartingValue() const override {
        return CountPlaced([this](const Buildable& each) { return Matches(each); });
    }
    // Uses the same count as the retroactive value, so the mission starts from what is already
    // owned and the listener only has to add what comes later.
    float GetStartingProgress() const override { return GetRetroactiveStartingValue(); }
    // Of is a pointer to the getter, fixed at compile time, which lets one template serve both
    // categories and sub-categories. The extra parentheses are required, since the call would
    // otherwise bind before the .* operator.
    bool Matches(const Buildable& buildable) const { return ((*buildable.Configuration()).*Of)() == _value; }

protected:
    Value _value{};
};

class OwnElementCategoryMissionData final
    : public OwnElementByKindMissionData<BuildableCategory, &BuildableConfiguration::Category> {
    // Names MissionData as the base and passes over the template in between; the template's field
    // is listed in this class's own REFLECT entry at the end.
    REFLECTED(OwnElementCategoryMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class OwnElementSubCategoryMissionData final
    : public OwnElementByKindMissionData<BuildableSubCategory, &BuildableConfiguration::SubCategory> {
    REFLECTED(OwnElementSubCategoryMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

template <class TData>
class OwnElementByKindMission final : public MissionOf<TData> {
public:
    void RegisterListeners() override {
        // Adds one per matching activation. Nothing listens for removals, so selling an element
        // does not take progress away.
        this->Disposables.Add(
            Messenger::AddListener(MessengerEvents::BuildableActivatedByPlayer, [this](Buildable& buildable) {
                if (this->Config().Matches(buildable)) this->IncrementProgress(1);
            }));
    }
};

/// Counts the constructions of some categories or sub-categories, of all of them when the list is empty.
template <class Value, Value (BuildableConfiguration::*Of)() const>
class BuildElementByKindMissionData : public MissionData {
public:
    // Leaves out the buildables the airport came with, because the live count reacts to
    // constructions by the player and the two must measure the same thing. What was built and
    // removed earlier can't be seen in the placed list and is not included.
    float GetRetroactiveStartingValue() const override {
        return CountPlaced(
            [this](const Buildable& each) { return !each.IsDefaultBuildable() && IsValidBuildable(each); });
    }
    // The base class fills in its own replacement first; the #SUBCATEGORY mark is then replaced in
    // the result, for categories as well as for sub-categories.
    std::string Description(const std::string& replacement) const override {
        return ReplaceAll(MissionData::Description(replacement), "#SUBCATEGORY", JoinedNames(_values));
    }
    // Used by the starting value and by the listener alike, so a change to the rule reaches both.
    bool IsValidBuildable(const Buildable& buildable) const {
        return AcceptsAny(_values, ((*buildable.Configuration()).*Of)());
    }

protected:
    std::vector<Value> _values;
};

class BuildElementCategoryMissionData final
    : public BuildElementByKindMissionData<BuildableCategory, &BuildableConfiguration::Category> {
    REFLECTED(BuildElementCategoryMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class BuildElementSubCategoryMissionData final
    : public BuildElementByKindMissionData<BuildableSubCategory, &BuildableConfiguration::SubCategory> {
    REFLECTED(BuildElementSubCategoryMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

template <class TData>
class BuildElementByKindMission final : public MissionOf<TData> {
public:
    void RegisterListeners() override {
        this->Disposables.Add(
            Messenger::AddListener(MessengerEvents::BuildableConstructedByPlayer, [this](Buildable& buildable) {
                // The message is sent for any kind of buildable, so the filter has to be applied
                // to each one.
                if (this->Config().IsValidBuildable(buildable)) this->IncrementProgress(1);
            }));
    }
};

/// The buildables of some kinds placed now: every one of them, or one of each kind.
class PlaceBuildableMissionData final : public MissionData {
    REFLECTED(PlaceBuildableMissionData, MissionData);

public:
    // Collects keys in a set and returns its size; the choice of key decides what counts as
    // different. With three benches and one fountain placed and both kinds accepted, the result is
    // 4, or 2 when _forceDistinct is on.
    float Placed() const {
        std::set<std::string> keys;
        // The qualified name is needed because this method hides the function of the same name
        // that returns the list.
        for (const Ref<Buildable>& each : paxhaven::Placed()) {
            if (!each || each->IsDefaultBuildable()) continue;
            const std::string& id = each->BuildableId();
            // With no accepted kinds this test holds for every buildable, so the result is 0
            // rather than a count of everything.
            if (std::ranges::none_of(AcceptedBuildables(), [&](const auto& accepted) { return accepted->Id() == id; }))
                continue;
            // The kind's id collapses copies into one entry; the UID belongs to the single
            // buildable and keeps copies apart.
            keys.insert(_forceDistinct ? id : each->UID());
        }
        return static_cast<float>(keys.size());
    }

private:
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override { return Placed(); }
    // The text names the first accepted kind, even if the list has more. With an empty list, or if
    // the configuration isn't found, the mark is replaced by nothing.
    std::string Description(const std::string& replacement) const override {
        const auto& accepted = AcceptedBuildables();
        const auto first =
            accepted.empty() ? nullptr : GameAssetCache::GetBuildableConfiguration(accepted.front()->Id());
        return ReplaceAll(MissionData::Description(replacement), "#BUILDABLE", first ? first->BuildableName() : "");
    }
    // Loads the configurations on first use and then returns the same list. References that are
    // not set are skipped, so the list can be shorter than the configured one. If it ends up
    // empty, the next call goes through the references again.
    const std::vector<Ref<BuildableConfiguration>>& AcceptedBuildables() const {
        if (_acceptedBuildablesCached.empty())
            for (const auto& reference : _acceptedBuildableReferences)
                if (reference.IsSet()) _acceptedBuildablesCached.push_back(reference.GetOrLoad());
        return _acceptedBuildablesCached;
    }

    std::vector<AssetReferenceCached<BuildableConfiguration>> _acceptedBuildableReferences;
    // When true, a second copy of a kind already placed adds nothing, so the goal can't exceed the
    // number of accepted kinds and still be reached.
    bool _forceDistinct = false;
    // Mutable because const methods such as Placed and Description fill it through
    // AcceptedBuildables.
    mutable std::vector<Ref<BuildableConfiguration>> _acceptedBuildablesCached;
};

class PlaceBuildableMission final : public MissionOf<PlaceBuildableMissionData> {
public:
    void RegisterListeners() override {
        // Counts again from the list instead of adding one, since with distinct kinds a new
        // buildable may change nothing and a removal may matter.
        const auto recount = [this] { SetProgress(Config().Placed()); };
        Disposables.Add(Placed().ObserveCountChanged(true).Subscribe(recount));
        // A replacement leaves the number of elements as it was, so the subscription above would
        // miss it, although the new buildable may be of another kind.
        Disposables.Add(Placed().ObserveReplace().Subscribe(recount));
    }
};

/// Counts what reaches the inventory, of one kind of item.
class OwnItemTypeCountMissionData final : public MissionData {
    REFLECTED(OwnItemTypeCountMissionData, MissionData);
    friend OwnItemTypeCountMission;

public:
    NESTED_ENUM(InventoryItemType, Buildable, BuildableSkin, Blueprint, AircraftSkin);

private:
    Ptr<Mission> CreateRuntimeObject() const override;
    // Gives the present content of the matching part of the inventory, so items that were used up
    // before the mission began are not included.
    float GetRetroactiveStartingValue() const override {
        PlayerInventory& inventory = Player::Inventory();
        switch (_itemType) {
            case InventoryItemType::Buildable: return static_cast<float>(inventory.Buildables->Items().Count());
            case InventoryItemType::BuildableSkin: return static_cast<float>(inventory.BuildableSkins->Items().Count());
            // Blueprints are held before they are activated, so the activated ones are picked out
            // here; the listener matches this by following activations instead of additions.
            case InventoryItemType::Blueprint:
                return static_cast<float>(std::ranges::count_if(inventory.Blueprints->Items(),
                                                                [](const auto& item) { return item->Activated; }));
            case InventoryItemType::AircraftSkin: return static_cast<float>(inventory.Aircraft->Items().Count());
        }
        // Reached only if the field holds a number that is none of the enumerators.
        return 0;
    }

    InventoryItemType _itemType = InventoryItemType::Buildable;
};

class OwnItemTypeCountMission final : public MissionOf<OwnItemTypeCountMissionData> {
public:
    void RegisterListeners() override {
        using Type = OwnItemTypeCountMissionData::InventoryItemType;
        PlayerInventory& inventory = Player::Inventory();
        // One handler serves all four cases, because an event always stands for one item.
        const auto count = [this] { IncrementProgress(1); };
        switch (Config()._itemType) {
            // Add is a void call, so returning it both subscribes and leaves the switch. Just one
            // source is followed per mission, and removals from it are not observed.
            case Type::Buildable: return Disposables.Add(inventory.Buildables->ObserveAdd().Subscribe(count));
            case Type::BuildableSkin: return Disposables.Add(inventory.BuildableSkins->ObserveAdd().Subscribe(count));
            // Subscribing to additions here would count blueprints that are not activated yet,
            // which the starting value leaves out.
            case Type::Blueprint: return Disposables.Add(inventory.Blueprints->OnBlueprintActivated().Subscribe(count));
            case Type::AircraftSkin: return Disposables.Add(inventory.Aircraft->ObserveAdd().Subscribe(count));
        }
    }
};

/// The service vehicles of some kinds that work for a building.
class AssignedTruckCountMissionData final : public MissionData {
    REFLECTED(AssignedTruckCountMissionData, MissionData);

public:
    // The type must be listed first of all. A service vehicle must also have its service
    // equipment, so an idle one of the right type is refused, while vehicles that are not service
    // vehicles pass on their type alone.
    bool IsValidVehicle(const IVehicle& vehicle) const {
        if (std::ranges::count(_acceptedTrucks, vehicle.Info().GetVehicleType()) == 0) return false;
        return !dynamic_cast<const ServiceVehicle*>(&vehicle) || vehicle.GetServiceEquipment();
    }
    float Assigned() const {
        return CountVehicles([this](const IVehicle& each) { return IsValidVehicle(each); });
    }

private:
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override { return Assigned(); }

    // An empty list accepts no vehicle, whereas an empty list in the construction missions above
    // accepts everything.
    std::vector<VehicleType> _acceptedTrucks;
};

class AssignTruckCountMission final : public MissionOf<AssignedTruckCountMissionData> {
public:
    void RegisterListeners() override {
        // Counts everything again and ignores the vehicle in the message. Moving a truck from one
        // building to another also sends an assignment, and adding one each time would count that
        // truck twice.
        Disposables.Add(Messenger::AddListener(MessengerEvents::TruckAssigned,
                                               [this](IEngineVehicle&) { SetProgress(Config().Assigned()); }));
    }
};

/// Counts the vehicles bought, or taken from the inventory, of some kinds.
class PurchasedVehicleCountMissionData final : public MissionData {
    REFLECTED(PurchasedVehicleCountMissionData, MissionData);

public:
    // Looks at the type alone; whether the vehicle has work does not matter here, unlike for
    // assigned trucks.
    bool IsValidVehicle(VehicleType type) const { return std::ranges::count(_vehicleTypes, type) > 0; }

private:
    Ptr<Mission> CreateRuntimeObject() const override;
    // Stands in for past purchases with the vehicles now in the depots, so those no longer there
    // are not included.
    float GetRetroactiveStartingValue() const override {
        return CountVehicles([this](const IVehicle& each) { return IsValidVehicle(each.Info().GetVehicleType()); });
    }

    // An empty list matches no type, so the mission would never advance.
    std::vector<VehicleType> _vehicleTypes;
};

class PurchasedVehicleCountMission final : public MissionOf<PurchasedVehicleCountMissionData> {
public:
    void RegisterListeners() override {
        // The event carries the vehicle's info, not the vehicle, which is why the filter takes a
        // bare type. The info is tested for null before its type is read.
        Disposables.Add(VehicleDepot::OnVehiclePurchased().Subscribe([this](const Ref<VehicleInfo>& vehicle) {
            if (vehicle && Config().IsValidVehicle(vehicle->GetVehicleType())) IncrementProgress(1);
        }));
    }
};

/// Counts the rewarded ads watched to their end.
class WatchAdMissionData final : public MissionData {
    REFLECTED(WatchAdMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class WatchAdMission final : public MissionOf<WatchAdMissionData> {
public:
    void RegisterListeners() override {
        // The manager's event carries nothing the mission needs; one event is one ad. The data
        // class gives no starting value of its own, so ads watched earlier are not looked up.
        Disposables.Add(VelkorAdManager::AdWatched().Subscribe([this] { IncrementProgress(1); }));
    }
};

/// Counts the taps on light aircraft.
class TapOnGAMissionData final : public MissionData {
    REFLECTED(TapOnGAMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class TapOnGAMission final : public MissionOf<TapOnGAMissionData> {
public:
    void RegisterListeners() override {
        // Subscribes to aircraft one by one as they appear in the list, those already there
        // included. Other aircraft fail the cast and get no listener.
        Disposables.Add(
            Arrivals(GameEngine::Instance()->AircraftList, true).Subscribe([this](const Ref<Aircraft>& each) {
                const auto* light = dynamic_cast<const GeneralAviationAircraft*>(each.Get());
                if (light) Disposables.Add(light->OnTapSubject().Subscribe([this] { IncrementProgress(1); }));
            }));
    }
};

/// The commercial ramps whose asphalt has its last upgrade.
class AsphaltMaximumLevelRampCountMissionData final : public MissionData {
    REFLECTED(AsphaltMaximumLevelRampCountMissionData, MissionData);

public:
    // Static because it depends on no configured field. It reads the ramps of the simulation
    // directly and serves both as the starting value and as the recount after an upgrade.
    static float Count() {
        return static_cast<float>(
            std::ranges::count_if(SimulationEngineData::Instance().EngineRamps, [](const Ptr<EngineRamp>& ramp) {
                // The order matters: asphalt can be absent and has to be tested before its level
                // is read. With 5 levels, a ramp at 5 counts and one at 4 does not.
                return ramp->GetHaulType() != HaulType::GeneralAviation && ramp->Asphalt() &&
                       ramp->Asphalt()->Level() == ramp->Asphalt()->Info()->LevelCount();
            }));
    }

private:
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override { return Count(); }
};

class AsphaltMaximumLevelRampCountMission final : public MissionOf<AsphaltMaximumLevelRampCountMissionData> {
public:
    void RegisterListeners() override {
        // Purchases of other upgrades, and asphalt steps below the last, can't change the count
        // and are filtered out before the ramps are scanned. The recount reads the ramps and not
        // the purchase, so it needs the new level to be in place on the ramp when this event is
        // sent.
        Disposables.Add(Player::Data().OnUpgradePurchased().Subscribe([this](const UpgradePurchaseInfo& purchase) {
            const auto* asphalt = dynamic_cast<const AsphaltInfo*>(purchase.upgradeInfo.Get());
            if (asphalt && purchase.level == asphalt->LevelCount())
                SetProgress(AsphaltMaximumLevelRampCountMissionData::Count());
        }));
    }
};

/// 1 once the terminal extension is open. An airport that has no such extension never opens it.
class HaveExtensionMissionData final : public MissionData {
    REFLECTED(HaveExtensionMissionData, MissionData);

public:
    // Gives a default property, whose value is false, when there is no extension manager or the
    // airport lacks the extension. Callers can then read or subscribe without checking for either
    // case.
    ReadOnlyReactiveProperty<bool> Unlocked() const {
        const Ref<AirportExtensionManager>& extensions = AirportExtensionManager::Instance();
        if (!extensions || !extensions->HasExtension(_extension)) return {};
        return extensions->GetExtension(_extension).Unlocked();
    }

private:
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override { return Unlocked().Value() ? 1 : 0; }

    GameEngineExtensionEnum _extension = GameEngineExtensionEnum::None;
};

class HaveExtensionMission final : public MissionOf<HaveExtensionMissionData> {
public:
    void RegisterListeners() override {
        // Where lets only true through, so a locked extension leaves the progress untouched.
        Disposables.Add(Config().Unlocked().Where([](bool unlocked) { return unlocked; }).Subscribe([this] {
            IncrementProgress(1);
        }));
    }
};

/// Counts the worksites cleared.
class RemoveWorksiteMissionData final : public MissionData {
    REFLECTED(RemoveWorksiteMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
    // Cleared worksites are worked out as the difference between those the airport began with and
    // those still standing: 12 at the start and 9 left give 3. The max keeps the result at 0 if
    // more stand than the defaults account for.
    float GetRetroactiveStartingValue() const override {
        return static_cast<float>(
            std::max(DefaultWorksites() - SimulationEngineData::Instance().EngineWorksites.Count(), 0));
    }
    /// The land kept for the terminal's expansions is a worksite of the simulation too, so it is counted with the
    /// others: those that stand are compared with all of them.
    static int DefaultWorksites() {
        return static_cast<int>(
            std::ranges::count_if(Airport::Current()->DefaultBuildables()->Items(), [](const DefaultBuildable& entry) {
                const BuildableConfiguration& configuration = *entry.Configuration();
                return BuildableConfigurationExtensions::IsWorksite(configuration) ||
                       configuration.Category() == BuildableCategory::TerminalExpansion;
            }));
    }
};

class RemoveWorksiteMission final : public MissionOf<RemoveWorksiteMissionData> {
public:
    void RegisterListeners() override {
        // Works on the same collection the starting value subtracts, so clearing expansion land
        // counts here as well.
        Disposables.Add(SimulationEngineData::Instance().EngineWorksites.ObserveRemove().Subscribe(
            [this] { IncrementProgress(1); }));
    }
};

/// The airports unlocked.
class UnlockAirportMissionData final : public MissionData {
    REFLECTED(UnlockAirportMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        return static_cast<float>(AirportsHolder::Instance()->UnlockedAirports().Count());
    }
};

class UnlockAirportMission final : public MissionOf<UnlockAirportMissionData> {
public:
    void RegisterListeners() override {
        // BatchFrame gathers the unlocks of one frame into a single call. Three airports unlocked
        // together would add just one if this incremented, so it sets the full count instead.
        Disposables.Add(AirportsHolder::Instance()->UnlockedAirports().ObserveAdd().BatchFrame().Subscribe(
            [this] { SetProgress(static_cast<float>(AirportsHolder::Instance()->UnlockedAirports().Count())); }));
    }
};

/// 1 once a feature of the game has been used.
class UseFeatureMissionData final : public MissionData {
    REFLECTED(UseFeatureMissionData, MissionData);

public:
    // A feature with no row gives a default property with the value false, so it reads as not
    // used.
    ReadOnlyReactiveProperty<bool> Used() const {
        const Ptr<UsedFeature> row = Player::Data().GetFeatureRow(_featureId);
        return row ? row->HasBeenUsed() : ReadOnlyReactiveProperty<bool>();
    }

private:
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override { return Used().Value() ? 1 : 0; }

    // The key of the feature's row in the player data; an id that has no row leaves the mission at
    // 0.
    std::string _featureId;
};

class UseFeatureMission final : public MissionOf<UseFeatureMissionData> {
public:
    void RegisterListeners() override {
        // Only a change to true counts; the false value of an unused feature is dropped by Where.
        Disposables.Add(
            Config().Used().Where([](bool used) { return used; }).Subscribe([this] { IncrementProgress(1); }));
    }
};

// The four element kinds share two mission templates, so a mission is chosen by its data class as
// the template argument; Config() then gives access to that class's filter.
Ptr<Mission> OwnElementCategoryMissionData::CreateRuntimeObject() const {
    return Made<OwnElementByKindMission<OwnElementCategoryMissionData>>();
}
Ptr<Mission> OwnElementSubCategoryMissionData::CreateRuntimeObject() const {
    return Made<OwnElementByKindMission<OwnElementSubCategoryMissionData>>();
}
Ptr<Mission> BuildElementCategoryMissionData::CreateRuntimeObject() const {
    return Made<BuildElementByKindMission<BuildElementCategoryMissionData>>();
}
Ptr<Mission> BuildElementSubCategoryMissionData::CreateRuntimeObject() const {
    return Made<BuildElementByKindMission<BuildElementSubCategoryMissionData>>();
}
Ptr<Mission> PlaceBuildableMissionData::CreateRuntimeObject() const {
    return Made<PlaceBuildableMission>();
}
Ptr<Mission> OwnItemTypeCountMissionData::CreateRuntimeObject() const {
    return Made<OwnItemTypeCountMission>();
}
// The names differ slightly here: the data class says Assigned and the mission says Assign.
Ptr<Mission> AssignedTruckCountMissionData::CreateRuntimeObject() const {
    return Made<AssignTruckCountMission>();
}
Ptr<Mission> PurchasedVehicleCountMissionData::CreateRuntimeObject() const {
    return Made<PurchasedVehicleCountMission>();
}
Ptr<Mission> WatchAdMissionData::CreateRuntimeObject() const {
    return Made<WatchAdMission>();
}
Ptr<Mission> TapOnGAMissionData::CreateRuntimeObject() const {
    return Made<TapOnGAMission>();
}
Ptr<Mission> AsphaltMaximumLevelRampCountMissionData::CreateRuntimeObject() const {
    return Made<AsphaltMaximumLevelRampCountMission>();
}
Ptr<Mission> HaveExtensionMissionData::CreateRuntimeObject() const {
    return Made<HaveExtensionMission>();
}
Ptr<Mission> RemoveWorksiteMissionData::CreateRuntimeObject() const {
    return Made<RemoveWorksiteMission>();
}
Ptr<Mission> UnlockAirportMissionData::CreateRuntimeObject() const {
    return Made<UnlockAirportMission>();
}
Ptr<Mission> UseFeatureMissionData::CreateRuntimeObject() const {
    return Made<UseFeatureMission>();
}

// KEY gives the shared template field a name of its own per class: the same _value is known as
// _category here and as _subCategory below. Changing these strings breaks the link to data stored
// under the old names.
REFLECT(OwnElementCategoryMissionData, KEY(_value, "_category"));
REFLECT(OwnElementSubCategoryMissionData, KEY(_value, "_subCategory"));
REFLECT(BuildElementCategoryMissionData, KEY(_values, "_categories"));
REFLECT(BuildElementSubCategoryMissionData, KEY(_values, "_subCategories"));
// The list of loaded configurations is left out, since it is rebuilt from the references on
// demand.
REFLECT(PlaceBuildableMissionData, _acceptedBuildableReferences, _forceDistinct);
REFLECT(OwnItemTypeCountMissionData, _itemType);
REFLECT(AssignedTruckCountMissionData, _acceptedTrucks);
REFLECT(PurchasedVehicleCountMissionData, _vehicleTypes);
REFLECT(WatchAdMissionData);
REFLECT(TapOnGAMissionData);
REFLECT(AsphaltMaximumLevelRampCountMissionData);
REFLECT(HaveExtensionMissionData, _extension);
REFLECT(RemoveWorksiteMissionData);
REFLECT(UnlockAirportMissionData);
REFLECT(UseFeatureMissionData, _featureId);

}  // namespace paxhaven
