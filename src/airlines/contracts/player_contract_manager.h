#pragma once

#include "airlines/contracts/player_contract_row.h"
#include "engine/reactive/reactive_dictionary.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

class DatabaseUserSave;

/// The contracts that the player has signed at the current airport. It saves each change once the game is loaded.
class PlayerContractManager final : public Singleton<PlayerContractManager> {
public:
    using Contracts = ReactiveDictionary<std::string, Ptr<PlayerContractRow>>;

    /// One of the first two, then the third.
    void Initialize();
    void Restore(DatabaseUserSave& userSave);
    void FinalizeLoad();

    /// A contract stays here after it has ended.
    const Contracts& SignedContracts() const { return _signed; }
    const Contracts& CompletedContracts() const { return _completed; }
    const Contracts& CancelledContracts() const { return _cancelled; }
    int SignedActiveContractsAmount() const;
    /// Empty for a contract that was never signed.
    Ptr<PlayerContractRow> GetContractSaveById(const std::string& contractId) const {
        return _signed.GetValueOrDefault(contractId);
    }
    std::vector<Ptr<PlayerContractRow>> GetContractsInProgress(std::int64_t date) const;
    /// With their objective completions.
    static std::vector<FlightPerformanceRow> GetContractFlightSaves(const std::string& contractId);

    /// The licence, the limit and the bonus are the caller's business. False when it is signed already.
    bool AddSignedContract(const ContractInfo& contract);
    void AddCancelledContract(const Ptr<PlayerContractRow>& contract);
    /// By the player.
    void AddCancelledContract(const ContractInfo& contract);
    void AddCompletedContract(const Ptr<PlayerContractRow>& contract, bool failed);
    /// Counts a signature for the airline. The first one earns experience.
    static void LogNewContract(const Airline& airline);

    /// How many may run at once.
    int SignedContractsLimit() const { return _signedContractsLimit; }
    void SetContractsToSignLimit(int limit) { _signedContractsLimit = limit; }
    int UnlockedPlanningSlotsAmount() const { return _unlockedPlanningSlotsAmount; }
    void SetUnlockedPlanningSlots(int count);

    /// From 0 to 1, over all the airport's flights.
    const ReadOnlyReactiveProperty<float>& AveragePaxSatisfaction() const { return _averagePaxSatisfaction; }
    /// These two also speak during a restore.
    Observable<Ptr<PlayerContractRow>> OnContractCompleted() const { return _onContractCompleted; }
    Observable<Unit> OnContractCompletedWithoutIncident() const { return _onContractCompletedWithoutIncident; }

    /// Each flight that ends or is cancelled, once it is saved and before it has its completion status.
    Subject<Ptr<FlightPerformanceRow>> OnNewFlightPerformance;

private:
    void UpdateAveragePaxSatisfaction();

    Contracts _signed, _completed, _cancelled;
    int _signedContractsLimit = 0;
    int _unlockedPlanningSlotsAmount = 0;
    ReactiveProperty<float> _averagePaxSatisfaction{0.5F};
    Subject<Ptr<PlayerContractRow>> _onContractCompleted;
    Subject<> _onContractCompletedWithoutIncident;
    Subscription _flights, _catchUp;
    std::int64_t _catchUpStart = 0;
};

}  // namespace paxhaven
