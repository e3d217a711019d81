#pragma once

#include "platform/analytics/analytics_value.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"

namespace paxhaven {

class AssignCounter;
class Button;
class RedirectionAction;
class ServiceEquipment;
class SupplyTruckUpgrade;
enum class HaulType;

/// A building that borrows vehicles: its cost, the counter that assigns them, and the level of all of their kind.
class ServicePopupInfo : public DetailPopupInfoBase {
    REFLECTED(ServicePopupInfo, DetailPopupInfoBase);

public:
    /// The counter of the vehicles assigned to the building, not of what it makes.
    const Ref<AssignCounter>& TrucksAssignCount() const { return _trucksAssignCount; }

protected:
    /// An override calls it.
    void Initialize() override;
    /// After the player has changed the number of its vehicles.
    virtual void LogAssignment() const {}
    /// The picture of its vehicles beside their counts.
    virtual int TruckIcon() const;

    /// The figures of the vehicles' present level.
    const SupplyTruckUpgrade& Truck() const;
    /// With `trade` "fuel" and `vehicle` "truck", it sends "fuel_truck_assigned".
    void SendAssignmentEvent(std::string_view trade, std::string_view vehicle, const AnalyticsParameters& more) const;
    /// The ramps, and for each haul the signed contracts that need this building's service.
    AnalyticsParameters ContractsByHaul() const;
    /// The same, under "`name`_SH_contract_signed" and its kin, for contracts that need any of `services`.
    AnalyticsParameters ContractsByHaul(std::string_view name, const std::vector<std::string>& services) const;
    int SignedContracts(std::optional<HaulType> haul, const std::vector<std::string>& services) const;
    /// Those that need this building's service.
    int SignedContracts(std::optional<HaulType> haul) const;
    /// The row of the number of vehicles that it may have, for a kind with levels of them; after the kind's own rows.
    void CreateTruckCountUpgrade();
    /// Its bounds: none while closed, else the vehicles it may have.
    void InitTrucksAssignCount();
    /// The kind's name in the log line of a building with more vehicles than its maximum, whose counter is then left
    /// as it stands. Empty for a kind that re-initialises it all the same.
    virtual std::string_view OverMaximumName() const { return {}; }

private:
    Ref<ServiceEquipment> Building() const;
    bool IsOverMaximum() const;
    /// Run whenever its vehicles or its state change.
    void RefreshTrucksAssignCount();
    void OnTruckAssignmentChange(int trucks);

    Ref<EquipmentCostDisplay> _equipmentCostDisplay;
    Ref<AssignCounter> _trucksAssignCount;
    Ref<Text> _vehicleAssignTitle, _vehicleAssignAvailability, _totalTrucks, _trucksAvailable;
    /// The free vehicles' figure on a page without the counter: it leads to the counter's page.
    Ref<Button> _assignLink;
    Ref<PopupInfoUpgrade> _truckInfoUpgrade;
    /// Shown while the counter could take one more vehicle but none waits in the depots: it leads to where one is
    /// bought, for a kind that says where that is.
    Ref<SceneObject> _buyVehicleCard;
    Ref<Button> _buyVehicleButton;
    Ref<Text> _buyVehicleLabel;
    Ref<RedirectionAction> _buyVehicle;
    /// Translation keys.
    std::string _assignTitleKey, _cannotReduceKey, _equipmentCountKey;
};

}  // namespace paxhaven
