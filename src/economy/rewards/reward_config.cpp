/*
 * Turns a reward described in content into a Reward object that can be granted. The type picks
 * which of the asset or amount fields is read; HoldsReward checks that field, and Build makes the
 * matching kind from it. GetReward builds on first use and keeps the result until Release, so
 * callers share one object and its collected flag. A calendar day adds its own Collect, which also
 * pays the other airports.
 */
#include "economy/rewards/reward_config.h"

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/vehicle_info.h"
#include "economy/inventory/blueprint.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/consumable.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/financial_operation_id.h"
#include "save/gateway/database_utils.h"
#include "save/tables/currency_table.h"

namespace paxhaven {

REFLECT(RewardConfigData, _amount);
REFLECT(RewardConfigDataContainer, _rewardType, _buildableReward, _experienceReward, _currencyReward,
        _insideWorkerReward, _outsideWorkerReward, _blueprintReward, _aircraftModelReward, _aircraftLiveryReward,
        _airlineReward, _flCurrencyReward, _vehicleReward, _consumableReward, _buildableSkinReward);
REFLECT(RankedRewardConfigDataContainer, _rank);
REFLECT(DailyRewardsReward, _tier, _isEventReward);

namespace {

// A field that content leaves out gives a null asset here and an amount of 0 in AmountOf, so Build
// can run without checking first. HoldsReward is what tells such a reward from a real one.
template <class T>
Ref<T> AssetOf(const std::optional<RewardAssetConfigData<T>>& data) {
    return data ? data->_assetReward.GetOrLoad() : nullptr;
}

std::int64_t AmountOf(const auto& data) {
    return data ? data->_amount : 0;
}

}  // namespace

bool RewardConfigDataContainer::HoldsReward() const {
    // Kinds that come in quantities need both a positive amount and an asset that loads, so an
    // amount of 0 counts as no reward.
    const auto holds = [](const auto& data) { return data && data->_amount > 0 && data->_assetReward.GetOrLoad(); };
    // Build passes no amount for these kinds, so the asset alone decides and an amount of 0 in
    // content does no harm.
    const auto named = [](const auto& data) { return data && data->_assetReward.GetOrLoad(); };
    switch (_rewardType) {
        case RewardType::Experience: return _experienceReward._amount > 0;
        case RewardType::InsideWorker: return _insideWorkerReward._amount > 0;
        case RewardType::OutsideWorker: return _outsideWorkerReward._amount > 0;
        case RewardType::Currency: return holds(_currencyReward);
        case RewardType::Buildable: return holds(_buildableReward);
        case RewardType::Vehicle: return holds(_vehicleReward);
        case RewardType::Consumable: return holds(_consumableReward);
        case RewardType::Blueprint: return named(_blueprintReward);
        case RewardType::BuildableSkin: return named(_buildableSkinReward);
        case RewardType::AircraftModel: return named(_aircraftModelReward);
        case RewardType::AircraftLivery: return named(_aircraftLiveryReward);
        case RewardType::FLCurrencyReward: return named(_flCurrencyReward);
        case RewardType::Airline: return named(_airlineReward);
        // The types that end up here are the same ones for which Build throws. A new kind needs a
        // case in both switches.
        default: return false;
    }
}

const Ptr<Reward>& RewardConfigDataContainer::GetReward() const {
    // The cache is mutable so that const callers can fill it. If Build throws, nothing is stored
    // and the next call tries again.
    if (!_reward) _reward = Build();
    return _reward;
}

Ptr<Reward> RewardConfigDataContainer::Build() const {
    switch (_rewardType) {
        case RewardType::Experience: return Make<ExperienceReward>(_experienceReward._amount);
        case RewardType::Currency: return Make<CurrencyReward>(AmountOf(_currencyReward), AssetOf(_currencyReward));
        case RewardType::InsideWorker: return Make<InsideWorkerReward>(_insideWorkerReward._amount);
        case RewardType::OutsideWorker: return Make<OutsideWorkerReward>(_outsideWorkerReward._amount);
        case RewardType::Buildable: return Make<BuildableReward>(AmountOf(_buildableReward), AssetOf(_buildableReward));
        case RewardType::Blueprint: return Make<BlueprintReward>(AssetOf(_blueprintReward));
        case RewardType::BuildableSkin: return Make<BuildableSkinReward>(AssetOf(_buildableSkinReward));
        case RewardType::AircraftModel: return Make<AircraftModelReward>(AssetOf(_aircraftModelReward));
        case RewardType::AircraftLivery: return Make<AircraftLiveryReward>(AssetOf(_aircraftLiveryReward));
        case RewardType::FLCurrencyReward: return Make<FLCurrencyReward>(AssetOf(_flCurrencyReward));
        case RewardType::Airline: return Make<AirlineReward>(AssetOf(_airlineReward));
        case RewardType::Vehicle:
            // A missing vehicle field falls back to level 1, the same default that the field
            // itself has.
            return Make<VehicleReward>(AmountOf(_vehicleReward), AssetOf(_vehicleReward),
                                       _vehicleReward ? _vehicleReward->_level : 1);
        case RewardType::Consumable:
            return Make<ConsumableReward>(AmountOf(_consumableReward), AssetOf(_consumableReward));
        default:
            throw std::out_of_range(
                fmt::format("RewardType '{}' is not implemented in RewardConfigDataContainer::GetReward().",
                            ToString(_rewardType)));
    }
}

// This hides nothing virtual: it has to be called on a DailyRewardsReward, since collecting the
// inner reward directly pays the current airport only.
void DailyRewardsReward::Collect() const {
    GetReward()->Collect(RewardOrigin::Calendar);
    const Ptr<CurrencyReward> money = GetReward<CurrencyReward>();
    // The cast is empty for kinds other than CurrencyReward, which end here. Shared money also
    // ends here, because it is not kept by airport and the grant above already covers it.
    if (!money || money->GetCurrencyInfo()->Shared()) return;
    // The current airport's id is passed along because that airport was paid by the grant above.
    Saved<CurrencyTable>().AddCurrencyToOtherAirports(
        money->GetRewardId(), money->Amount(), DatabaseUtils::CurrentAirportId(),
        ToString(FinancialOperationId::CalendarDailyReward), ToString(FinancialOperationCategory::Default));
}

}  // namespace paxhaven
