#pragma once

#include <vector>

#include "airlines/contracts/contract_prerequisite.h"
#include "app/startup/game_ready_behaviour.h"
#include "engine/core/ptr.h"
#include "engine/reactive/subject.h"
#include "planning/screen/models/contract_state.h"

namespace paxhaven {

class ContractInfo;

namespace contract_shop {

/// One line of the shop, as things stood when the list was last refreshed.
struct ContractModel {
    /// Offers come first, charters before regular ones; then the signed contracts, by their state.
    int GetFlightTypeCompareValue() const;

    Ptr<ContractInfo> Info;
    ContractState State{};
    int TotalProfitRounded = 0;
};

/// What a contract's card and popup list beside its services: its own prerequisites and, where none of them asks
/// for one, a stair truck with its crew for an aircraft that boards by steps, without which its flights are
/// cancelled at the airport of the contract.
std::vector<RequiredPrerequisite> ListedPrerequisites(const ContractInfo& contract);

/// Those of them that a card shows as icons beside its services, and the popup's first page with them, so that both
/// read alike: all but the belt loaders.
std::vector<RequiredPrerequisite> CardPrerequisites(const ContractInfo& contract);

}  // namespace contract_shop

using ContractShopModels = std::vector<contract_shop::ContractModel>;

/// Remembers that the next refresh must rebuild the list, not merge into it.
class ContractShopDataSetChangeHolder final : public Behaviour {
    REFLECTED(ContractShopDataSetChangeHolder, Behaviour);

public:
    void SetTriggerOn() { _dataSetChanged = true; }
    /// Also lowers it.
    bool GetTriggerValue() { return std::exchange(_dataSetChanged, false); }

private:
    bool _dataSetChanged = false;
};

/// The offers, and the contracts that were signed since the last refresh of the shop, oldest first.
class ContractShopModelListHolder final : public GameReadyBehaviour {
    REFLECTED(ContractShopModelListHolder, GameReadyBehaviour);

public:
    /// At once, and after each refresh.
    Observable<ContractShopModels> ModelList() const { return _modelList; }
    void RefreshModelList();
    /// The same, and the list is rebuilt.
    void ResetModelList();

private:
    void OnGameReady() override;

    ReactiveProperty<ContractShopModels> _modelList;
};

}  // namespace paxhaven
