/*
 * Keeps an upgrade's state as a list of times, one for each level reached, so the size of the list
 * is the level. Buying checks that a level is left, takes the payment, then appends the time, lets
 * the subclass store it and tells the subscribers; a forced upgrade takes the same path without
 * paying. Refunds, daily costs and texts are worked out from that count and the configured levels.
 */
#include "simulation/upgrades/upgrade.h"

#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/player/player_data.h"
#include "save/gateway/user_save_manager.h"
#include "save/player.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/core/game_date.h"

namespace paxhaven {

Upgrade::Upgrade(Ref<UpgradeInfo> info) : _info(std::move(info)), _upgradeTimes{GameDate::Now()} {}

void Upgrade::SetUpgradeTimes(std::vector<std::int64_t> times) {
    _upgradeTimes = std::move(times);
    // An empty list becomes a single time of 0, and five times for an upgrade of three levels are
    // cut to the first three.
    _upgradeTimes.resize(std::max(1, std::min(Level(), GetTotalUpgradeCount())));
}

int Upgrade::GetUpgradeIndexAtTime(std::int64_t time) const {
    // The times must ascend. This finds the first level reached after the moment asked for, and
    // the one before it was in force: with times 100, 200 and 300, both 200 and 250 give index 1.
    const auto later = std::ranges::find_if(_upgradeTimes, [time](std::int64_t reached) { return reached > time; });
    if (later != _upgradeTimes.begin()) return static_cast<int>(later - _upgradeTimes.begin()) - 1;
    Log::Error(fmt::format("[UPGRADE] Could not find the upgrade for {}, has been upgraded {} times", Id(), Level()));
    return 0;
}

const CurrencyOperationInfo* Upgrade::GetNextCost() const {
    return IsLastUpgrade() ? nullptr : &GetNextLevel().PurchasePrice();
}

bool Upgrade::TryUpgrade(FinancialOperationCategory category) {
    const std::int64_t now = GameDate::Now();
    if (IsLastUpgrade()) return false;
    // GetNextCost is null at the last level, so the check above has to come before it is
    // dereferenced.
    auto operation = FinancialOperation::FromCurrencyOperation(*GetNextCost(), FinancialOperationId::Upgrade, category);
    if (!CurrencyManager::Pay(operation, Translations::Translate("FloatingText/Equipment/UpgradeFundsError"), true))
        return false;
    AddLevel(now);
    return true;
}

void Upgrade::ForceUpgrade(int level) {
    while (Level() < level && !IsLastUpgrade()) AddLevel(GameDate::Now());
}

void Upgrade::AddLevel(std::int64_t time) {
    _upgradeTimes.push_back(time);
    // The time must already be in the list, since EngineEquipmentUpgrade saves its newest row from
    // here. Subscribers are told after that.
    OnUpgradePerformed();
    _upgraded.OnNext(Level());
}

int Upgrade::GetRefundValue() const {
    std::int64_t dollars = 0;
    for (int index = 0; index < Level(); ++index) {
        const CurrencyOperationInfo& price = _info->LevelAt(index).PurchasePrice();
        // A level whose price has no currency adds nothing to the refund.
        if (price.Currency()) dollars += CurrencyManager::ConvertToDollar(price);
    }
    return ToInt(static_cast<float>(dollars));
}

int Upgrade::DailyCostOfFirst(int levels) const {
    std::int64_t cost = 0;
    for (int index = 0; index < levels; ++index) cost += _info->LevelAt(index).AdditionalDailyCost();
    return ToInt(static_cast<double>(cost));
}

std::string Upgrade::Title() const {
    return Translations::Translate(_info->TitleKey());
}

std::string Upgrade::GetUpgradeDescription() const {
    return Translations::Translate(_info->UpgradeDescriptionKey());
}

std::string Upgrade::DescriptionWith(const std::optional<std::string>& value) const {
    const std::string text = Translations::Translate(_info->DescriptionKey());
    return value ? ReplaceAll(text, "#VARIABLE", *value) : text;
}

std::string Upgrade::GetDescription(int index) const {
    if (index < 0 || index >= GetTotalUpgradeCount()) throw std::out_of_range("level");
    return DescriptionWith(DescribedValue(index));
}

std::string Upgrade::GetCurrentUpgradeValue() const {
    return DescriptionWith(GetCurrentLevel().GetFormattedValue());
}

std::string Upgrade::GetUpgradeGainDescription() const {
    return IsLastUpgrade() ? "" : "<color=#89DE21>" + GetNextLevel().GetFormattedValue();
}

std::string Upgrade::GetVehicleUpgradeDescription() const {
    if (IsLastUpgrade()) return GetCurrentUpgradeValue();
    return Format("{0} <color=#89DE21> -> {1}", GetCurrentUpgradeValue(), GetNextLevel().GetFormattedValue());
}

std::string Upgrade::GetUpgradeAdditionalDailyCosts() const {
    // The sum over all levels is tested, so the line also shows while the levels reached cost
    // nothing but a later one will. With daily costs of 0, 10 and 20, level 2 shows 10 and then
    // (+20).
    if (GetAdditionalDailyCostAtMaximumLevel() == 0) return {};
    return Translations::Translate("Config/Upgrades/AdditionalDailyCosts") +
           Utils::PrependSprite(ToText(GetAdditionalDailyCosts(), "n0"), 0) +
           (IsLastUpgrade() ? "" : Format(" (+{0:n0})", GetNextLevel().AdditionalDailyCost()));
}

std::vector<EquipmentUpgradeRow> EngineEquipmentUpgrade::Save() const {
    std::vector<EquipmentUpgradeRow> rows;
    for (int index = 0; index < Level(); ++index) rows.push_back({RowOf(index), _buildableId});
    return rows;
}

void EngineEquipmentUpgrade::OnUpgradePerformed() {
    // Save lists the levels in order, so its last row is the one just added.
    Saved<UpgradeTables>().AddEquipmentUpgrades({Save().back()});
    Player::Data().OnUpgrade({_buildableId, Info(), Level()});
}

}  // namespace paxhaven
