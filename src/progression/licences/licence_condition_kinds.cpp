/*
 * Supplies the streams of counts behind the kinds of licence condition, which differ in what they
 * count and in how they learn that it changed. Some count again whenever a collection changes,
 * some read a total afresh on a purchase signal, and some reduce a state to 1 or 0. Counts spread
 * over several buildings go through SumOver, which follows each building's own stream and adds up
 * the latest values. Names and icons come from two small bases, one for buildables and one for
 * texts set in content. The lambdas read the data object's fields through its pointer, so that
 * object must outlive the subscriptions.
 */
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/vehicles/vehicle_interface.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/equipment/vehicle_info.h"
#include "economy/inventory/player_inventory.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "foundation/player/player_data.h"
#include "foundation/reactive/collection_streams.h"
#include "progression/licences/licence_screen_manager.h"
#include "save/player.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/upgrades/upgrade_effects.h"

namespace paxhaven {

namespace {

using Counts = std::vector<Observable<int>>;

// An empty list has nothing to combine, so 0 is given outright; this is what brings a total to 0
// when the last building goes. Otherwise the first sum waits until each stream has reported: 2 and
// 3 give 5, but a third, silent stream would hold it back.
Observable<int> Sum(const Counts& counts) {
    if (counts.empty()) return Observable<int>::Return(0);
    return CombineLatest(counts).Select(
        [](const std::vector<int>& each) { return std::reduce(each.begin(), each.end()); });
}

/// The sum of a count that each building has. It is silent until there is a building, and 0 once the last has gone.
template <class Building, class Count>
Observable<int> SumOver(const ReactiveCollection<Building>& buildings, Count observeCount) {
    using List = std::vector<Building>;
    // SkipWhile drops only the empty lists before the first building. A later empty list passes
    // and counts as 0.
    return ObserveCollectionChanges(buildings)
        .SkipWhile([](const List& present) { return present.empty(); })
        .SelectSwitch([=](const List& present) {
            // Each change of the list replaces the whole set of streams, so a building that left
            // stops adding to the sum. With counts of 2 and 3 the sum is 5; when the first
            // building goes, a new sum over the other alone gives 3.
            Counts counts;
            for (const Building& building : present)
                if (building) counts.push_back(observeCount(building));
            return Sum(counts);
        });
}

}  // namespace

/// The base of the kinds that are shown as a buildable.
class LicenceScreenLicenceConditionBuildableData : public LicenceScreenLicenceConditionData {
    REFLECTED(LicenceScreenLicenceConditionBuildableData, LicenceScreenLicenceConditionData);

protected:
    std::string Name() const override { return _buildable->BuildableName(); }
    Ref<Sprite> DefaultIcon() const override { return _buildable->ViewInfo()->GetInitialMiniatureForCurrentAirport(); }

    // The name and the icon are read through it with no check for null, so content must set it.
    Ref<BuildableConfiguration> _buildable;
};
REFLECT(LicenceScreenLicenceConditionBuildableData, _buildable);

// Counts the airport's buildables that are the named one or one of its accepted substitutes.
class LicenceScreenLicenceConditionBuildablesOwnedData final : public LicenceScreenLicenceConditionBuildableData {
    REFLECTED(LicenceScreenLicenceConditionBuildablesOwnedData, LicenceScreenLicenceConditionBuildableData);

    Observable<int> ObserveValue() const override {
        // Tests each buildable once, so an id listed twice adds nothing. With A named and B
        // accepted, an airport holding two of A, one of B and one of C counts 3.
        const auto isAccepted = [this](const Ref<Buildable>& each) {
            if (!each) return false;
            const std::string& id = each->Configuration()->Id();
            return id == _buildable->Id() || FindById(_otherAcceptedBuildables, id);
        };
        // Unlike SumOver, this does not hold back an empty list, which counts as 0.
        return ObserveCollectionChanges(GameEngine::BuildableManager().Buildables())
            .Select([=](const auto& buildables) {
                return static_cast<int>(std::ranges::count_if(buildables, isAccepted));
            });
    }

    std::vector<Ref<BuildableConfiguration>> _otherAcceptedBuildables;
};
REFLECT(LicenceScreenLicenceConditionBuildablesOwnedData, _otherAcceptedBuildables);

/// Counts the equipment that has bought that level of an upgrade.
class LicenceScreenLicenceConditionBuildablesUpgradeData final : public LicenceScreenLicenceConditionBuildableData {
    REFLECTED(LicenceScreenLicenceConditionBuildablesUpgradeData, LicenceScreenLicenceConditionBuildableData);

    std::string Name() const override { return Translations::Translate(_upgrade->TitleKey()); }
    std::string TooltipValue() const override { return std::to_string(_upgradeMinimumLevel); }

    Observable<int> ObserveValue() const override {
        // A purchase below the minimum cannot raise the count and is ignored: with a minimum of 3,
        // buying level 2 passes silently and buying level 3 leads to a recount.
        const auto purchases = Player::Data().OnUpgradePurchased().Where([this](const UpgradePurchaseInfo& purchase) {
            return purchase.upgradeInfo->Id() == _upgrade->Id() && purchase.level >= _upgradeMinimumLevel;
        });
        // Purchases and removals serve only as signals; the number is read from the saved table
        // each time, so it can fall as well as rise. The table must therefore be up to date when a
        // signal arrives. StartWith gives the first count without waiting for one.
        return purchases.AsUnit()
            .Merge(SimulationEngineData::Instance().EngineBuildables.ObserveRemove().AsUnit())
            .StartWith({})
            .Select(
                [this] { return Saved<UpgradeTables>().CountEquipmentUpgrades(_upgrade->Id(), _upgradeMinimumLevel); });
    }

    Ref<UpgradeInfo> _upgrade;
    int _upgradeMinimumLevel = 0;
};
REFLECT(LicenceScreenLicenceConditionBuildablesUpgradeData, _upgrade, _upgradeMinimumLevel);

// Makes one licence a condition of another. As the count is 1 at most, an amount above 1 could not
// be met.
class LicenceScreenLicenceConditionLicenceOwnedData final : public LicenceScreenLicenceConditionData {
    REFLECTED(LicenceScreenLicenceConditionLicenceOwnedData, LicenceScreenLicenceConditionData);

    std::string Name() const override { return Translations::Translate(_licence->Title()); }

    Observable<int> ObserveValue() const override {
        // Looked up when the listening begins, so the airport's licences must exist by then. A
        // missing one throws instead of leaving a condition that never reports.
        const Ptr<LicenceScreenLicence> licence = LicenceScreenManager::Instance()->FindLicence(_licence->Id());
        if (!licence) throw InvalidOperationError("The airport has no licence " + _licence->Id());
        // A lost licence counts as 0, like a locked one, so losing it can in turn cost the player
        // the licences that ask for it.
        return licence->CurrentState().Select(
            [](LicenceState state) { return state == LicenceState::Obtained ? 1 : 0; });
    }

    Ref<LicenceScreenLicenceData> _licence;
};
REFLECT(LicenceScreenLicenceConditionLicenceOwnedData, _licence);

/// The base of the kinds that content names.
class LicenceScreenLicenceConditionNamedData : public LicenceScreenLicenceConditionData {
    REFLECTED(LicenceScreenLicenceConditionNamedData, LicenceScreenLicenceConditionData);

    std::string Name() const override { return Translations::Translate(_tooltipName); }

    std::string _tooltipName;
};
REFLECT(LicenceScreenLicenceConditionNamedData, _tooltipName);

/// Counts the vehicles that work for the buildings of one of the simulation's lists.
template <auto Buildings>
class LicenceScreenLicenceConditionVehiclesAssignedData final : public LicenceScreenLicenceConditionNamedData {
    // The template argument is a pointer to a member of the simulation data, so each list gives a
    // type of its own with the same counting code.
    REFLECTED(LicenceScreenLicenceConditionVehiclesAssignedData, LicenceScreenLicenceConditionNamedData) REFLECT_HERE();

    Observable<int> ObserveValue() const override {
        // Each building has to report its present number on subscription, because the sum waits
        // for all of them. Moving a vehicle from one building to another of the same list leaves
        // the final total unchanged.
        return SumOver(SimulationEngineData::Instance().*Buildings,
                       [](const auto& building) { return building->AssignedVehicles().ObserveCountChanged(true); });
    }
};
// Each instantiation is registered under a name written out here, which must match any content
// that refers to the kind. Another list of buildings needs only another registration.
REGISTER_TYPE("LicenceScreenLicenceConditionCabinCleaningTrucksAssignedData",
              LicenceScreenLicenceConditionVehiclesAssignedData<&SimulationEngineData::EngineCabinCleaningBuildings>);
REGISTER_TYPE("LicenceScreenLicenceConditionCateringTrucksAssignedData",
              LicenceScreenLicenceConditionVehiclesAssignedData<&SimulationEngineData::EngineCateringBuildings>);
REGISTER_TYPE("LicenceScreenLicenceConditionFuelTrucksAssignedData",
              LicenceScreenLicenceConditionVehiclesAssignedData<&SimulationEngineData::EngineFuelStations>);
REGISTER_TYPE("LicenceScreenLicenceConditionInspectionCarsAssignedData",
              LicenceScreenLicenceConditionVehiclesAssignedData<&SimulationEngineData::EngineInspectionBuildings>);

// Adds up the capacity of the airport's fuel depots.
class LicenceScreenLicenceConditionTotalFuelCapacityData final : public LicenceScreenLicenceConditionNamedData {
    REFLECTED(LicenceScreenLicenceConditionTotalFuelCapacityData, LicenceScreenLicenceConditionNamedData);

    Observable<int> ObserveValue() const override {
        return SumOver(GameEngine::BuildableManager().All<FuelDepot>(), [](const Ref<FuelDepot>& depot) {
            // Capacity is a plain number with no stream of its own, so it is read again after any
            // upgrade purchase. Depots of 500 and 300 give 800; if an upgrade brings the first to
            // 700, the next reading gives 1000. A depot that is gone by then counts 0.
            return Player::Data().OnUpgradePurchased().AsUnit().StartWith({}).Select(
                [=] { return depot ? depot->Capacity() : 0; });
        });
    }
};
REFLECT(LicenceScreenLicenceConditionTotalFuelCapacityData);

/// Counts the vehicles of one kind, at work or not.
class LicenceScreenLicenceConditionVehiclesOwnedData final : public LicenceScreenLicenceConditionNamedData {
    REFLECTED(LicenceScreenLicenceConditionVehiclesOwnedData, LicenceScreenLicenceConditionNamedData);

    Ref<Sprite> DefaultIcon() const override { return _vehicle->ThumbnailSprite(); }

    /// Vehicles from the shop or a reward count once they are taken, free, from the depot's catalogue.
    std::string TooltipNote() const override {
        // With 2 waiting, the note's "#COUNT" becomes "2"; with none the note stays empty. These
        // vehicles are not part of the count below, which looks only into the depots.
        const int waiting = PlayerInventory::Get().Vehicles->Count(*_vehicle);
        if (waiting <= 0) return {};
        return ReplaceAll(Translations::Translate("Menus/LicenceScreen/Tooltip/FreeVehicles"), "#COUNT",
                          std::to_string(waiting));
    }

    Observable<int> ObserveValue() const override {
        const auto isOfKind = [this](const Ref<IVehicle>& each) { return each && each->Info().Id() == _vehicle->Id(); };
        // Two levels of change are followed: depots coming and going, and the trucks within each.
        // Depots with 2 and 1 of the kind give 3, and a truck of another kind leaves that as it
        // is. The test is copied into the lambdas because they run long after this call has
        // returned.
        return SumOver(GameEngine::BuildableManager().All<VehicleDepot>(), [=](const Ref<VehicleDepot>& depot) {
            return ObserveCollectionChanges(depot->AllTrucks()).Select([=](const auto& vehicles) {
                return static_cast<int>(std::ranges::count_if(vehicles, isOfKind));
            });
        });
    }

    Ref<VehicleInfo> _vehicle;
};
REFLECT(LicenceScreenLicenceConditionVehiclesOwnedData, _vehicle);

/// 1 once the airport's vehicles of one kind have reached a level.
class LicenceScreenLicenceConditionVehicleUpgradeData final : public LicenceScreenLicenceConditionNamedData {
    REFLECTED(LicenceScreenLicenceConditionVehicleUpgradeData, LicenceScreenLicenceConditionNamedData);

    Ref<Sprite> DefaultIcon() const override { return _vehicle->ThumbnailSprite(); }
    std::string TooltipValue() const override { return std::to_string(_upgradeMinimumLevel); }

    Observable<int> ObserveValue() const override {
        // Watches the computed answer rather than the level. With a minimum of 3, going from level
        // 2 to 3 turns 0 into 1, while going on to 4 reports nothing new. An upgrade absent from
        // the map counts 0, even for a minimum of 0.
        return ObserveEveryValueChanged([this] {
            // Kept in a local so that the iterator and the end it is compared with belong to the
            // same map.
            const std::map<std::string, int> levels = GlobalUpgradeManager::GlobalUpgrades();
            const auto level = levels.find(_upgrade->Id());
            return level != levels.end() && level->second >= _upgradeMinimumLevel ? 1 : 0;
        });
    }

    // Used for the icon only; the count rests on the upgrade, so content has to pair the two
    // correctly.
    Ref<VehicleInfo> _vehicle;
    Ref<TruckLevelUpgradeInfo> _upgrade;
    int _upgradeMinimumLevel = 0;
};
REFLECT(LicenceScreenLicenceConditionVehicleUpgradeData, _vehicle, _upgrade, _upgradeMinimumLevel);

}  // namespace paxhaven
