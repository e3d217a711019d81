#pragma once

#include <map>
#include "engine/core/date_time.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class ContractGenerationConfig;
class ContractInfo;
class ScreenElement;

/// Fills the contract shop of the current airport, and times its refreshes by the real clock.
class ContractGeneration final : public BehaviourSingleton<ContractGeneration> {
    REFLECTED(ContractGeneration, BehaviourSingleton);

public:
    /// The current airport's.
    static const ContractGenerationConfig& Config();

    /// Takes the saved date of the next refresh; 0 for an airport that has never had contracts.
    void Restore(std::int64_t nextRefresh);
    /// Once the game state is loaded.
    void Initialize();

    /// Whether a free refresh is waiting.
    static const ReadOnlyReactiveProperty<bool>& CanGenerate() { return Instance()->_canGenerate; }
    static Observable<Unit> OnRefresh() { return Instance()->_onRefresh; }
    /// Does nothing unless one is waiting.
    static void RefreshContracts();
    /// Pays for one if none is. False when the player cannot afford it.
    static bool TryRefreshContracts();
    int ContractsToGenerate() const;

    DateTime NextContractsGenDate() const { return _nextContractsGenDate; }
    TimeSpan NextRefreshRemainingTime() const { return _nextContractsGenDate - WallClock::UtcNow(); }
    std::string GetNexRefreshRemainingTimeText() const;
    /// The sign plays no part: a refresh only ever comes sooner.
    void ReduceContractRefreshCooldown(float minutes);
    void ResetContractRefreshCooldown();
    void UpdateContractsToGenerateFromAdministrativeBuilding();

    void OnAirlineUnlocked(const Ref<Airline>& airline);
    void GenerateContractsForAircraftIfHaulTypeAvailable(const Ref<Airline>& airline, const Ref<AircraftModel>& model);
    /// Offers a contract with the template's id, or gives the one that already has it. Nothing when no airline can
    /// offer it or it has no aircraft model.
    Ptr<ContractInfo> GenerateContract(const ContractInfo& config);
    void GenerateTestingContract();

    /// The four-digit numbers from which a contract's code is drawn.
    const std::vector<std::string>& AvailableContractIds() const { return _availableContractIds; }
    void RemoveAvailableId(std::string_view gameId);

private:
    /// A number of contracts, as the sum of named addends.
    using Count = std::map<std::string, int>;

    void OnCreate() override;
    void InitializeAvailableContractIds();
    void GenerateContracts();
    void GenerateContracts(const Ref<Airline>& airline, const Ref<AircraftModel>& model, const Count& count);
    Ptr<ContractInfo> GenerateContract(const Ref<Airline>& airline, const Ref<AircraftModel>& model);
    void Register(const Ptr<ContractInfo>& contract);
    void Save(const std::vector<Ptr<ContractInfo>>& contracts) const;

    void BringRefreshForward(TimeSpan span);
    void SaveRefreshDate(DateTime date) const;
    /// Moves a date that has passed on by whole periods, and waits for it.
    void ScheduleRefresh();

    Ref<ScreenElement> _airlinePartnershipScreenElement;
    Count _contractsToGenerateCount, _contractsToGenerateOnAirlineUnlockCount,
        _contractsToGenerateOnAircraftUnlockedCount;
    std::vector<std::string> _availableContractIds;
    DateTime _nextContractsGenDate = DateTime::UnixEpoch();
    bool _isFirstContractGeneration = true;
    ReactiveProperty<bool> _canGenerate;
    Subject<> _onRefresh;
    Subscription _refreshTimer;
};

}  // namespace paxhaven
