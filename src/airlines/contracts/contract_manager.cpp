/*
 * Keeps the generated contracts of the current airport in one dictionary by id. Signing does not
 * take a contract out of it: whether one is still on offer is found by looking for its id among
 * the signed contracts of PlayerContractManager. Restore refills the dictionary from a save, and
 * the methods that remove or hide contracts change memory first and the save after.
 */
#include "airlines/contracts/contract_manager.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "foundation/failures/game_exceptions.h"
#include "save/tables/contract_tables.h"
#include "save/tables/date_table.h"

namespace paxhaven {

REFLECT(ContractManager);

// The settings belong to the current airport, so one must be loaded, and the reference should not
// be kept across a change of airport.
const ContractSettings& ContractManager::Settings() {
    return *Airport::Current()->GetContractSettings();
}

Ptr<ContractInfo> ContractManager::GetContract(const std::string& contractId) {
    const auto& contracts = Instance()->GeneratedContracts;
    // Checked before the lookup below, which relies on the id being present.
    if (!contracts.ContainsKey(contractId))
        DebugUtils::Report<ContractNotFoundException>("Contract not found: " + contractId);
    return contracts[contractId];
}

std::vector<Ptr<ContractInfo>> ContractManager::GetAvailableContracts() const {
    std::vector<Ptr<ContractInfo>> available;
    for (const auto& [id, contract] : GeneratedContracts) {
        if (IsAvailable(*contract)) available.push_back(contract);
    }
    return available;
}

bool ContractManager::IsAvailable(const ContractInfo& contract) {
    return !PlayerContractManager::Instance().SignedContracts().ContainsKey(contract.Id());
}

// An unsigned contract has no row and so is never hidden.
bool ContractManager::IsHidden(const ContractInfo& contract) {
    const Ptr<PlayerContractRow> row = PlayerContractManager::Instance().GetContractSaveById(contract.Id());
    return row && row->Hidden;
}

void ContractManager::RemoveUnsignedContracts() {
    // The ids are copied out first, so the dictionary is not changed while it is being walked. The
    // save is then updated in one call, or not at all when nothing was on offer.
    std::vector<std::string> ids;
    for (const Ptr<ContractInfo>& contract : GetAvailableContracts()) ids.push_back(contract->Id());
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) GeneratedContracts.Remove(*id);
    if (!ids.empty()) Saved<ContractTables>().RemoveAvailableContracts(ids);
}

void ContractManager::HideSignedContracts() {
    for (const auto& [id, row] : PlayerContractManager::Instance().SignedContracts()) {
        // The exchange sets the flag and returns its old value, so rows that were already hidden
        // are not written again: with three rows and one hidden, two are saved.
        if (!std::exchange(row->Hidden, true)) Saved<ContractTables>().HideContract(*row);
    }
}

void ContractManager::Restore(DatabaseUserSave& userSave) {
    // Cleared first so that contracts of an earlier save or airport do not mix with the loaded
    // ones.
    GeneratedContracts.Clear();
    for (const ContractInfoRow& row :
         userSave.Table<ContractTables>().RequestContractInfoFromSave(Airport::Current()->DatabaseId(), true))
        GeneratedContracts.Add(row.ContractId, ContractInfo::LoadFromSerializer(row));
    ContractGeneration::Instance()->Restore(userSave.Table<DateTable>().NextContractRefreshDate());
}

// Gives an empty list when no signed contract needs the service, or when the type has no service.
std::vector<Ptr<PlayerContractRow>> ContractHelpers::GetSignedContractsByService(ServiceType type) {
    std::vector<Ptr<PlayerContractRow>> found;
    for (const auto& [id, row] : PlayerContractManager::Instance().SignedContracts()) {
        if (row->Info->HasService(type)) found.push_back(row);
    }
    return found;
}

}  // namespace paxhaven
