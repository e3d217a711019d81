/*
 * Builds what the side panel shows from the player's contracts in progress, and carries out the
 * actions of its cards and slots. A refresh takes the contracts first, then the slots, since the
 * empty slots are what the waiting contracts leave of the unlocked ones, and then publishes. It
 * runs when the game is ready, when the observed contracts or flights change, and after a purchase
 * or a cancellation. Lookups by id use _allContracts, while the panel shows the part of it that
 * still waits to be planned.
 */
#include "planning/screen/holders/contract_model_holder.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/flights/ramp_planning.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/settings/planning_settings.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/currency_type.h"
#include "economy/wallet/finance_utils.h"
#include "economy/wallet/financial_operation.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/core/date_time.h"
#include "engine/reactive/combine.h"
#include "foundation/helpers/ui/calendar.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/contract_state.h"
#include "planning/screen/models/planning_models.h"
#include "planning/shop/ui_contract_shop.h"
#include "save/player.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

/// A regular contract waits only while none of its flights is planned.
bool WaitsInSidePanel(const ContractModel& contract) {
    // A regular contract of 7 flights waits with 7 remaining and no longer with 6; another kind
    // waits down to 1.
    if (contract.IsRegular() && contract.RemainingFlights != contract.FlightCount) return false;
    return contract.RemainingFlights > 0 &&
           (contract.ContractState == ContractState::ReadyToPlan || contract.ContractState == ContractState::Planned);
}

int CancellationPenalty(const PlayerContractRow& contract) {
    const ContractInfo& terms = *contract.Info;
    // The factor scales the payment at signing alone. With a factor of 0.5, 1000 at signing and 10
    // flights at 200 each, the penalty is 500 + 2000 = 2500.
    return RoundToInt(PerformanceUtils::GetCurrentPenaltyFactor(contract) *
                          static_cast<float>(terms.PaymentAtContractSigning()) +
                      static_cast<float>(terms.PaymentPerTakeOff() * terms.GetTotalFlightCount()));
}

}  // namespace

REFLECT(ContractModelHolder, _signedContractsAvailable);

void ContractModelHolder::OnEnable() {
    GameInitializationStatus::GameReady().WhereTrueOnce().Subscribe([this] { Observe(); }).AddToOnDisable(this);
}

void ContractModelHolder::Observe() {
    // The planning opens with its contracts, not with those it last closed with or none.
    ForceRefresh();
    const PlayerContractManager& player = PlayerContractManager::Instance();
    // Several changes within a frame end in a single refresh, as the merged stream is throttled to
    // the frame's end.
    Merge(ContractManager::Instance()->GeneratedContracts.ObserveCountChanged(true),
          player.CompletedContracts().ObserveCountChanged(), player.SignedContracts().ObserveCountChanged(),
          player.CancelledContracts().ObserveCountChanged())
        .AsUnit()
        .Merge(PlanningBinder::Models().Flights().FlightCountUpdated())
        .ThrottleToEndOfFrame()
        .Subscribe([this] { ForceRefresh(); })
        .AddToOnDisable(this);
}

void ContractModelHolder::ForceRefresh() {
    RefreshContracts();
    RefreshSlots();
    Publish();
}

void ContractModelHolder::Publish() {
    // The shared variable is replaced before the trigger, so a listener that reads it then finds
    // the new list.
    _signedContractsAvailable->Replace(_contracts);
    _contractsUpdated.Trigger();
}

void ContractModelHolder::RefreshContracts() {
    _allContracts.clear();
    _contracts.clear();
    const DateTime since =
        UserInterfaceUtils::GetPreviousWeekday(GameDate::Current().Date().Value(), DayOfWeek::Monday);
    for (const Ptr<PlayerContractRow>& contract :
         PlayerContractManager::Instance().GetContractsInProgress(since.ToUnixSeconds())) {
        if (contract->Info->FlightCount() <= 0 || contract->Completed || contract->Cancelled) continue;
        _allContracts.push_back(ToContractModel(*contract->Info));
        // The panel gets a copy, so a count lowered there leaves the model in _allContracts as it
        // was.
        if (WaitsInSidePanel(_allContracts.back())) _contracts.push_back(_allContracts.back());
    }
}

void ContractModelHolder::RefreshSlots() {
    const int unlocked = PlayerContractManager::Instance().UnlockedPlanningSlotsAmount();
    // With 5 slots unlocked and 3 contracts waiting, 2 are empty; more contracts than slots give
    // none instead of a negative count.
    _emptySlots.assign(std::max(0, unlocked - static_cast<int>(_contracts.size())),
                       EmptySlotModel{[this] { RedirectToContractsShop(); }});

    const PlanningSlotsConfig& config = *Player::Instance()->GetPlanningSlotsConfig();
    _newSlot.reset();
    if (unlocked >= config.TotalContractSlotsCount()) return;
    const int bought = unlocked - config.StartingPlanningSlotsCount();
    // Costs go by the number of slots already bought: with 3 at the start and 5 unlocked, the
    // entry at index 2 applies. The list therefore needs an entry for each slot between the
    // starting count and the total. Below the starting count a slot costs nothing.
    const int cost = bought < 0 ? 0 : config.AdditionalPlanningSlotsCosts()[bought];
    _newSlot = {cost, config.GetCurrency(),
                [this, cost, currency = config.GetCurrency()] { TryCreateNewSlot(cost, currency); }};
}

ContractModel ContractModelHolder::ToContractModel(const ContractInfo& contract) {
    ContractModel model = ContractModel::Of(contract);
    model.ContractState = GetContractState(model.Id);
    model.TotalProfitRounded = contract.GetTotalProfitRounded();
    // Flights already in the planning come off the count: 10 with 4 planned leaves 6.
    model.RemainingFlights -= PlanningBinder::Models().Flights().GetFlightsInPlanning(model.Id);
    // The action keeps the id and not the model, so the contract is looked up afresh when the
    // player uses it.
    model.CancelContract = [this, id = model.Id] { CancelContract(id); };
    return model;
}

void ContractModelHolder::TryCreateNewSlot(int price, const Ref<CurrencyInfo>& currency) {
    const FinancialOperation purchase(FinancialOperationId::ContractSlotUnlock, currency, price,
                                      FinancialOperationCategory::Default, true);
    if (!FinancialOperationUtils::TryExecute(purchase)) return _unlockFail.Trigger();
    PlayerContractManager& player = PlayerContractManager::Instance();
    player.SetUnlockedPlanningSlots(player.UnlockedPlanningSlotsAmount() + 1);
    // Refreshed before success is announced, so that those who hear of it find the new slot in the
    // lists.
    ForceRefresh();
    _unlockSuccess.Trigger();
}

void ContractModelHolder::RedirectToContractsShop() {
    _emptySlotTap.Trigger();
    UIManager::Instance()->Get<UIContractShop>()->Display(false);
}

void ContractModelHolder::CancelContract(const std::string& contractId) {
    PlayerContractManager& player = PlayerContractManager::Instance();
    const Ptr<PlayerContractRow> contract = player.GetContractSaveById(contractId);
    // Its card shows for another frame after it has ended, and the player may tap it then.
    if (!contract || contract->Cancelled || contract->Completed) return;

    FinancialOperation penalty(FinancialOperationId::ContractBreak, CurrencyType::Dollar,
                               CancellationPenalty(*contract), FinancialOperationCategory::Default, true);
    CurrencyManager::Pay(penalty, "", false);
    player.AddCancelledContract(*contract->Info);
    for (const Ref<Ramp>& ramp : GameEngine::BuildableManager().All<Ramp>()) {
        RampPlanning& planning = ramp->Twin().Planning;
        if (planning.HoldsContract(contractId)) planning.RemoveContractFromPlanning(contractId);
    }
    _cancellationSucceeded.OnNext(penalty);
    // Refreshes at once, without waiting for the throttled stream to do so at the frame's end.
    ForceRefresh();
}

// Lowers the count on the card by one, never below 0, without asking the planning. A card that
// reaches 0 stays listed until the next refresh, which counts the flights anew.
void ContractModelHolder::ExtractFlightFromContract(const ContractModel& contract) {
    if (contract.IsRegular()) return;
    const auto shown = std::ranges::find(_contracts, contract.Id, &ContractModel::Id);
    if (shown != _contracts.end()) shown->RemainingFlights = std::max(0, shown->RemainingFlights - 1);
    Publish();
}

bool ContractModelHolder::IsSlotAvailableForFlightRemoval(const std::string& contractId) const {
    // A flight taken off a ramp needs a card to go back to: the contract's own, if it is in the
    // panel, or a new one in an empty slot.
    return HasContractSlotAvailable() || std::ranges::count(_contracts, contractId, &ContractModel::Id) > 0;
}

std::optional<ContractModel> ContractModelHolder::GetModel(const std::string& contractId) const {
    // Also finds a contract that is planned in full and so has no card.
    const auto found = std::ranges::find(_allContracts, contractId, &ContractModel::Id);
    return found == _allContracts.end() ? std::nullopt : std::optional(*found);
}

Ptr<ContractInfo> ContractModelHolder::RetrieveContractInfoFromContractModel(const std::string& contractId) const {
    const Ptr<PlayerContractRow> contract = PlayerContractManager::Instance().GetContractSaveById(contractId);
    return contract ? contract->Info : nullptr;
}

}  // namespace paxhaven
