/*
 * Decides whether the airport, as it stands now, meets what a contract asks for. Conditions on
 * buildings go through Standing, which picks the simulation objects that belong to the listed
 * configurations; conditions on vehicles go through CrewedVehicles; the upgrade condition queries
 * the save. No result is kept, so an answer can change between two calls as buildings, crews or
 * the game time change.
 */
#include "airlines/contracts/contract_prerequisite.h"

#include <set>
#include "airport/buildables/buildable.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/config_images.h"
#include "app/config/equipment/upgrade_info.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "simulation/vehicles/engine_vehicle_interface.h"
#include "ui/feedback/redirections/redirection_action.h"

namespace paxhaven {

REFLECT(ContractPrerequisiteCondition);
REFLECT(ContractPrerequisiteCapacityCondition, _possibleEquipments);
REFLECT(ContractPrerequisiteCheckInCapacityCondition);
REFLECT(ContractPrerequisiteSecurityCapacityCondition);
REFLECT(ContractPrerequisiteHaveEquipmentPaxSpeed, _buildable);
REFLECT(ContractPrerequisiteOwnBuildablesInAreaCondition, _possibleBuildables);
REFLECT(ContractPrerequisiteOwnBuildableOfLevelCondition, _possibleBuildables);
REFLECT(ContractPrerequisiteUpgradeCondition, _possibleUpgrades, _buildableCount);
REFLECT(ContractPrerequisiteOwnBeltLoadersCondition);
REFLECT(ContractPrerequisiteOwnStairTrucksCondition);
REFLECT(ContractPrerequisite, _descriptionKey, _iconName, OPTIONAL(_redirection), _redirectionButtonTarget);
REFLECT(RequiredPrerequisite, Prerequisite, Variable);
REGISTER_TYPE("CheckInCapacityContractPrerequisite", CheckInCapacityContractPrerequisite);
REGISTER_TYPE("EquipmentCapacityContractPrerequisite", EquipmentCapacityContractPrerequisite);
REGISTER_TYPE("HaveBuildableWithUpgradePrerequisite", HaveBuildableWithUpgradePrerequisite);
REGISTER_TYPE("HaveEquipmentPaxSpeedContractPrerequisite", HaveEquipmentPaxSpeedContractPrerequisite);
REGISTER_TYPE("OwnBuildableOfLevelContractPrerequisite", OwnBuildableOfLevelContractPrerequisite);
REGISTER_TYPE("OwnBuildablesInAreaContractPrerequisite", OwnBuildablesInAreaContractPrerequisite);
REGISTER_TYPE("OwnBeltLoadersContractPrerequisite", OwnBeltLoadersContractPrerequisite);
REGISTER_TYPE("OwnStairTrucksContractPrerequisite", OwnStairTrucksContractPrerequisite);

namespace {

/// The simulation's twins of the airport's buildings of these kinds. A twin's own id names its simulation settings,
/// not the kind of building, so the kind is read from the building.
template <class Kind>
std::vector<Ptr<Kind>> Standing(const std::vector<Ref<BuildableConfiguration>>& configurations) {
    // Holds plain pointers just to compare identities; they are never followed and do not outlive
    // the call.
    std::set<const EngineBuildable*> ofKind;
    for (const Ref<Buildable>& buildable : GameEngine::BuildableManager().Buildables()) {
        if (!FindById(configurations, buildable->BuildableId())) continue;
        // A building without a twin in the simulation is passed over, so it does not count towards
        // any condition.
        if (const Ptr<EngineBuildable> twin = buildable->GetEngineBuildable()) ofKind.insert(twin.get());
    }
    std::vector<Ptr<Kind>> twins = SimulationEngine::GetEngineBuildablesOfType<Kind>();
    // What stays is both of the asked Kind and built from a listed configuration. An empty list of
    // configurations leaves nothing.
    std::erase_if(twins, [&](const Ptr<Kind>& twin) { return !ofKind.contains(twin.get()); });
    return twins;
}

// Goes through all depots and counts a vehicle only while it has the agents it needs, so owning
// one is not enough.
int CrewedVehicles(VehicleType type) {
    int count = 0;
    for (const Ptr<EngineVehicleDepot>& depot : SimulationEngine::Data().EngineVehicleDepots) {
        for (const Ptr<IEngineVehicle>& vehicle : depot->VehiclesOf(type))
            count += vehicle->HasRequiredAgents() ? 1 : 0;
    }
    return count;
}

}  // namespace

int ContractPrerequisiteCapacityCondition::GetCapacity() const {
    int capacity = 0;
    // Each piece of equipment is rounded before it is added: two with a speed of 0.34 give 20.4
    // each, so 20 + 20 = 40, where rounding the sum would give 41.
    for (const auto& equipment : Standing<EngineEquipmentWithQueue>(_possibleEquipments))
        capacity += RoundToInt(equipment->PAXSpeed(GameDate::Now()) * 60);
    return capacity;
}

// The best single ramp counts, not all ramps together. Desks with speeds of 0.5 and 0.5 on one
// ramp give 60, a lone desk of 0.75 on another gives 45, and the result is 60. Without ramps it is
// 0.
int ContractPrerequisiteCheckInCapacityCondition::GetCapacity() const {
    int best = 0;
    for (const Ptr<EngineRamp>& ramp : SimulationEngine::Data().EngineRamps) {
        float speed = 0;
        for (const Ptr<EngineBoardingDesk>& desk : ramp->BoardingDesks()) speed += desk->PAXSpeed(GameDate::Now());
        best = std::max(best, RoundToInt(speed * 60));
    }
    return best;
}

bool ContractPrerequisiteHaveEquipmentPaxSpeed::IsConditionFilled(int variable) const {
    float speed = 0;
    for (const auto& equipment : Standing<EngineEquipmentWithQueue>({_buildable})) {
        if (equipment->Closed.Value()) continue;
        // The speed is taken once for each action point, so a speed of 0.5 with two points adds
        // 60. The sum is not rounded, so 59.9 does not meet a target of 60.
        speed += equipment->PAXSpeed(GameDate::Now()) * 60 * static_cast<float>(equipment->ActionPoints().size());
    }
    return speed >= static_cast<float>(variable);
}

bool ContractPrerequisiteOwnBuildablesInAreaCondition::IsConditionFilled(int variable) const {
    // The signed size keeps the comparison right for a negative number, which an unsigned size
    // would turn into a huge one. A target of 0 or less is met without any building.
    return std::ssize(Standing<EngineBuildable>(_possibleBuildables)) >= variable;
}

// Ignores the number it is given: one building from the list is enough.
bool ContractPrerequisiteOwnBuildableOfLevelCondition::IsConditionFilled(int) const {
    return !Standing<EngineBuildable>(_possibleBuildables).empty();
}

bool ContractPrerequisiteUpgradeCondition::IsConditionFilled(int variable) const {
    std::vector<std::string> ids;
    for (const Ref<UpgradeInfo>& upgrade : _possibleUpgrades) ids.push_back(upgrade->Id());
    std::set<std::pair<std::string, std::string>> reached;
    // The number goes into the query here, while the count is compared with _buildableCount. The
    // set makes repeated rows for the same building and upgrade count once: (a, x), (a, x) and (b,
    // x) give 2.
    for (const EquipmentUpgradeRow& row : Saved<UpgradeTables>().RequestEquipmentUpgrades(variable, ids))
        reached.emplace(row.BuildableUid, row.UpgradeId);
    return std::ssize(reached) >= _buildableCount;
}

std::string ContractPrerequisite::GetDescription(int variable) const {
    // The number goes in after translation, so each language can place it where it fits: "Own
    // #VARIABLE" with 3 reads "Own 3". A text without the placeholder stays as it is.
    return ReplaceAll(Translations::Translate(_descriptionKey), "#VARIABLE", std::to_string(variable));
}

Ref<Sprite> ContractPrerequisite::GetIcon() const {
    return UiIconNamed(_iconName);
}

// A loader that loses its crew stops counting, so this can become false again although no vehicle
// has gone. The stair truck condition below works the same way.
bool ContractPrerequisiteOwnBeltLoadersCondition::IsConditionFilled(int variable) const {
    return CrewedVehicles(VehicleType::BeltLoader) >= variable;
}

bool ContractPrerequisiteOwnStairTrucksCondition::IsConditionFilled(int variable) const {
    return CrewedVehicles(VehicleType::StairTruck) >= variable;
}

}  // namespace paxhaven
