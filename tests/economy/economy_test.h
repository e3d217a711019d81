/*
 * Sets up the economy that the tests of money and records share: the managers, the game clock and
 * a new save with its date, one currency and one consumable. The helpers then read the balance
 * from the currency manager and the booked operations from the save, so a test can compare the
 * two.
 */
#pragma once

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/currency_table.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"
#include "support/engine_test.h"
#include "support/game_clock.h"

namespace paxhaven {

/// The game's own currencies and levels, at the first airport of a new save.
class EconomyTest : public EngineTest {
protected:
    using Amounts = std::vector<std::int64_t>;

    // The order matters: the airport is set first because the date table needs its id, the
    // managers must exist before a currency is looked up, and the save must be open before its
    // tables are filled.
    EconomyTest() {
        Airport::Property().SetValue(Assets::Load<AirportData>("faro_airport"));
        Instantiate(Assets::Load<SceneObject>("economy/managers"));
        StartGameClock();
        UserSaveManager::OpenUserSave();
        Saved<DateTable>().InitDateTable(Airport::Current()->DatabaseId(), 0);
        Saved<CurrencyTable>().InitPlayerCurrencies({CurrencyManager::GetCurrency(CurrencyType::Dollar)->Save()});
        Saved<ConsumableTable>().InitPlayerConsumables(
            {ConsumableManager::GetConsumable(ConsumableType::AutoPlanningToken)->Save()});
    }

    static std::int64_t Dollars() { return CurrencyManager::GetAmount(CurrencyType::Dollar); }
    static std::vector<FinancialOperationRow> Records() {
        return Saved<FinancialOperationTable>().SelectFinancialOperationsRow(0);
    }
    // Only the values, in the order in which the table returns its rows.
    static Amounts RecordedAmounts() {
        Amounts amounts;
        for (const FinancialOperationRow& row : Records()) amounts.push_back(row.Value);
        return amounts;
    }
};

}  // namespace paxhaven
