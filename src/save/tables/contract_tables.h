#pragma once

#include "airlines/contracts/player_contract_row.h"
#include "save/gateway/save_table.h"

namespace paxhaven {

/// The generated contracts, and the progress of those that the player has signed. Everything that belongs to a contract
/// is in the airport of its generated row.
class ContractTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreatePlayerContractTable();
    void CreateContractInfoTable();
    void CreateContractDelaysTable();
    void CreateContractPrerequisitesTable();
    void CreateContractServicesTable();

    /// With their three lists. The first generation of a game must not refresh the date.
    void AddGeneratedContractsToSave(const std::vector<ContractInfoRow>& contracts,
                                     RefreshEngineDate refresh = RefreshEngineDate::Yes);
    void RemoveAvailableContracts(const std::vector<std::string>& contractIds);
    void UpdateToolTip(const std::string& contractId, bool showTooltip);
    /// No airport id means every airport. Only the contracts of the current airport get details.
    std::vector<ContractInfoRow> RequestContractInfoFromSave(std::optional<int> airportId, bool withDetails);
    std::vector<ContractInfoRow> ListContractsWithSpecificService(std::optional<int> airportId,
                                                                  const std::string& serviceId);

    void AddPlayerContract(const PlayerContractRow& contract, const std::vector<ContractObjectiveRow>& objectives) {
        AddPlayerContracts({contract}, objectives);
    }
    void AddPlayerContracts(const std::vector<PlayerContractRow>& contracts,
                            const std::vector<ContractObjectiveRow>& objectives);
    void UpdateContracts(const std::vector<PlayerContractRow>& contracts);
    void CompleteContract(const PlayerContractRow& contract);
    /// Marks it as cancelled; its row stays.
    void DeleteContract(const PlayerContractRow& contract);
    void HideContract(const PlayerContractRow& contract);
    void UpdateContractAfterFlight(const PlayerContractRow& contract);
    void SaveContractEnd(const PlayerContractRow& contract);
    /// Saves its end and completes it.
    void ForceContractEnd(const PlayerContractRow& contract);
    void UpdateContractReward(const PlayerContractRow& contract);
    /// Of the current airport. The details are their delays.
    std::vector<PlayerContractRow> RequestPlayerContractsFromSave(bool includeDetails);
    int CountOngoingContractsForAirport(int airportId);

    void SaveDelay(const ContractDelayRow& delay) { SaveDelays({delay}); }
    void SaveDelays(const std::vector<ContractDelayRow>& delays);
    std::vector<ContractDelayRow> RequestContractDelaysFromSave();

    /// Deletes the details whose contract is gone. Where no contract at all is left, it deletes nothing.
    void DeleteIsolatedContractLines();
};

}  // namespace paxhaven
