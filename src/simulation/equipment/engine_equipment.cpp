/*
 * Does the bookkeeping that simulated equipment shares: daily costs, wear, the grade of waiting
 * times and upgrades. InitializeUpgrades builds the upgrade list, which RestoreUpgrades then fills
 * from a saved row and the cost sums read. Uses go through IncreaseWearIfNeeded, which spends
 * resistance before it adds wear, and saving only signals the listeners. AddWaitingTime collects
 * what GetPerformance later turns into a ranking.
 */
#include "simulation/equipment/engine_equipment.h"

#include "app/config/aircraft/aircraft_type_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "save/rows/buildable_rows.h"
#include "simulation/core/simulation_engine_data.h"

namespace paxhaven {

REFLECT(EngineEquipment, OPTIONAL(_entryPoint));

std::vector<Ptr<EngineEquipment>> EngineEquipment::GetListOfSameEngineEquipments() const {
    std::vector<Ptr<EngineEquipment>> same;
    for (const Ptr<EngineBuildable>& buildable : SimulationEngineData::Instance().EngineBuildables) {
        const EngineBuildable& other = *buildable;
        // Compares the exact classes, so equipment of a derived class does not count as the same,
        // though a cast would accept it.
        if (typeid(other) == typeid(*this)) same.push_back(buildable.As<EngineEquipment>());
    }
    return same;
}

void EngineEquipment::NotUsedAnymore(std::int64_t currentDate) {
    _isCurrentlyUsed.SetValue(false);
    LastFreedTime = currentDate;
}

void EngineEquipment::Reset() {
    // The date 0 puts LastFreedTime back to its initial value. Wear, waiting times and upgrades
    // are kept.
    NotUsedAnymore(0);
}

int EngineEquipment::SumOverPaidUpgrades(int (Upgrade::*cost)() const) const {
    int sum = 0;
    for (const Ptr<EngineEquipmentUpgrade>& upgrade : _upgrades) {
        // If there is no speed upgrade, `_speed` is null and equals no entry, since AddUpgrade
        // stores no null pointers, so every upgrade counts.
        if (upgrade != _speed || PaysForSpeed()) sum += (*upgrade.*cost)();
    }
    return sum;
}

int EngineEquipment::UpgradeDailyCosts() const {
    return SumOverPaidUpgrades(&Upgrade::GetAdditionalDailyCosts);
}

int EngineEquipment::MaximumDailyCost() const {
    return MinimumDailyCost() + SumOverPaidUpgrades(&Upgrade::GetAdditionalDailyCostAtMaximumLevel);
}

FinancialOperationId EngineEquipment::GetDailyCostId() const {
    // The UID in the exception tells which building was asked.
    throw std::out_of_range(UID());
}

FinancialOperation EngineEquipment::DailyOperation(int dollars, FinancialOperationCategory category,
                                                   std::int64_t time) const {
    return {GetDailyCostId(), CurrencyManager::GetInfo(CurrencyType::Dollar), dollars, category, time, false};
}

std::vector<FinancialOperation> EngineEquipment::DailyCostFinancialOperations(std::int64_t time) const {
    return {DailyOperation(TotalDailyCost(), FinancialOperationCategory::BuildableDailyCost, time)};
}

void EngineEquipment::CheckCanWearOut() const {
    if (!CanWearOut()) throw InvalidOperationError("This equipment can't wear out according to its configuration file");
}

ReadOnlyReactiveProperty<float> EngineEquipment::WearPercentage() const {
    CheckCanWearOut();
    return _wearPercentage;
}

void EngineEquipment::SetWearPercentage(float value, bool save) {
    CheckCanWearOut();
    _wearPercentage.SetValue(Clamp01(value));
    if (save) SaveCurrentWear();
}

int EngineEquipment::CurrentWearResistance() const {
    CheckCanWearOut();
    return _currentWearResistance;
}

void EngineEquipment::SetWearResistance(int value, bool save) {
    CheckCanWearOut();
    _currentWearResistance = value;
    if (save) SaveCurrentWearResistance();
}

int EngineEquipment::GetMaxWearResistance() const {
    CheckCanWearOut();
    return GetEquipmentInfo().WearResistance();
}

void EngineEquipment::IncreaseWearIfNeeded(const std::vector<Ref<WearType>>& wearTypes, bool instantSave) {
    if (!CanWearOut()) return;
    // Each point of resistance absorbs one use: with 2 points and 5 uses, the resistance falls to
    // 0 and the last 3 uses cause wear. The lower bound makes the initial -1 absorb nothing
    // instead of giving a negative offset into the span.
    const int absorbed = std::clamp(_currentWearResistance, 0, static_cast<int>(wearTypes.size()));
    _currentWearResistance -= absorbed;
    for (const Ref<WearType>& type : std::span(wearTypes).subspan(absorbed)) {
        // The configured increase is a percentage, while wear runs from 0 to 1: an increase of 4
        // with a reduction of 0.25 adds 0.03.
        const float increase = GetEquipmentInfo().GetWearIncrease(*type) / 100 * (1 - WearReductionValue());
        SetWearPercentage(_wearPercentage.Value() + increase, false);
    }
    // Signals once for the whole batch, and only for the values that changed. Without
    // `instantSave` the caller has to trigger the saving.
    if (instantSave && absorbed > 0) SaveCurrentWearResistance();
    if (instantSave && absorbed < std::ssize(wearTypes)) SaveCurrentWear();
}

void EngineEquipment::RepairAndMaxWearResistance() {
    SetWearPercentage(0, true);
    SetWearResistance(GetMaxWearResistance(), true);
}

void EngineEquipment::AddWaitingTime(float waitingTime, HaulType haul) {
    if (!GetEquipmentInfo().HasRatingSystem()) return;
    if (waitingTime <= 0) return Log::Error("Recorded a negative waiting time!");
    // General aviation must stay out, because GetPerformance uses the haul as an index into three
    // tables and has none for it.
    if (haul != HaulType::GeneralAviation) _waitingTimes.emplace_back(haul, waitingTime);
}

Ranking EngineEquipment::GetPerformance() const {
    if (!GetEquipmentInfo().HasRatingSystem()) {
        Log::Error("Calling GetPerformance on an equipment that has no rating system!!");
        return Ranking::APlus;
    }
    const BuildableWaitingTimeRankingInfo& scale = *GetEquipmentInfo().RatingSystem();
    const std::array tables = {scale.ShortHaulSatisfactionTable(), scale.MediumHaulSatisfactionTable(),
                               scale.LongHaulSatisfactionTable()};
    float sum = 0;
    for (const auto& [haul, minutes] : _waitingTimes) {
        // The haul's numeric value selects the table, so the order of the array must match short,
        // medium and long haul as 0, 1 and 2.
        const WaitingTimesSatisfactionTable& table = tables[static_cast<std::size_t>(haul)];
        if (minutes < static_cast<float>(table.PositiveWaitThreshold())) continue;
        // A higher score is worse: waits under the positive threshold add 0, those above the
        // negative one 100, and those between, both limits included, 50. Three waits that score 0,
        // 50 and 50 average to 33 after rounding.
        sum += minutes > static_cast<float>(table.NegativeWaitThreshold()) ? 100 : 50;
    }
    // The divisor is at least 1, so equipment without recorded waits scores 0, the same as if all
    // its waits had been short.
    return scale.GetRanking(
        static_cast<float>(RoundToInt(sum / std::max(1.0F, static_cast<float>(_waitingTimes.size())))));
}

void EngineEquipment::InitializeUpgrades(const Function<void(int)>& onUpgraded) {
    // Dropping the old subscriptions and upgrades first lets this run again without doubling
    // either.
    _upgradeListeners.Clear();
    _upgrades.clear();
    _speed = AddUpgrade<EngineEquipmentSpeed>(GetEquipmentInfo().GetSpeedInfo());
    // Has to come before the subscriptions below, or purchases of the subclass's own upgrades
    // would go unheard.
    CreateUpgrades();
    if (!onUpgraded) return;
    for (const auto& upgrade : _upgrades) upgrade->OnUpgraded().Subscribe(onUpgraded).AddTo(_upgradeListeners);
}

void EngineEquipment::RestoreUpgrades(const EquipmentRow& row) {
    // Saved times are matched by the upgrade's id and not by its position. The upgrades must
    // already exist, as an empty list restores nothing.
    for (const auto& upgrade : _upgrades) upgrade->SetUpgradeTimes(row.GetUpgradeTimesOfType(upgrade->Id()));
}

}  // namespace paxhaven
