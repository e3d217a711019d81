#include "economy/finance/finance_model.h"
#include "economy/finance/finance_queries.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "play/command.h"
#include "save/gateway/save_table.h"
#include "save/tables/financial_operation_table.h"
#include "simulation/core/game_date.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven::play {
namespace {

std::int64_t Sum(const FinanceTotals& totals) {
    std::int64_t sum = 0;
    for (const std::optional<std::int64_t>& total : totals) sum += total.value_or(0);
    return sum;
}

/// The dollars that reached the airport in play before it first opened, as a calendar day taken at another airport:
/// they stand on rows dated before all of its own, which no column counts, and so belong to its opening balance.
std::int64_t GainedBeforeOpening() {
    const std::string& dollar = CurrencyManager::GetInfo(CurrencyType::Dollar)->Id();
    const std::int64_t start = FinancesDatabaseUtils::GetGameStartTime();
    std::int64_t sum = 0;
    for (const FinancialOperationRow& row : Saved<FinancialOperationTable>().SelectFinancialOperationsRow(-1))
        if (row.Date < start && row.CurrencyId == dollar && !row.Category.empty()) sum += row.Value;
    return sum;
}

/// What the open finance window shows, summed over its columns, against how far the dollars moved since the airport
/// opened, and column by column against the rows of its sources. Its columns must reach back to the first day.
void ExpectFinancesMatchBalance(Player&, Arguments&) {
    const Ref<UIWindow> window = UIManager::Instance()->GetUIWindowContainer()->CurrentWindow().Value();
    const Ref<FinanceArrayModelHolder> holder = window ? window->GetComponent<FinanceArrayModelHolder>() : nullptr;
    if (!holder || !holder->ArrayModel().Value()) throw Failure("no finance window is open");
    const FinanceArrayModel& model = *holder->ArrayModel().Value();
    const Ref<FinanceTimeIntervalHolder> interval = window->GetComponent<FinanceTimeIntervalHolder>();
    const std::int64_t length = FinanceTimeIntervalExtensions::GetLongValue(interval ? interval->TimeInterval().Value()
                                                                                     : FinanceTimeInterval::Month);
    const std::int64_t periods = (GameDate::Now() - FinancesDatabaseUtils::GetGameStartTime()) / length + 1;
    if (periods > static_cast<std::int64_t>(model.BenefitLossTotals.size()))
        throw Failure(fmt::format("the {} columns do not reach back to the first of {} periods",
                                  model.BenefitLossTotals.size(), periods));

    const std::int64_t benefitLoss = Sum(model.BenefitLossTotals);
    const std::int64_t invested = Sum(model.Investments);
    const std::int64_t moved = CurrencyManager::GetAmount(CurrencyType::Dollar) -
                               CurrencyManager::GetInfo(CurrencyType::Dollar)->InitialValue() - GainedBeforeOpening();
    if (benefitLoss + invested != moved)
        throw Failure(fmt::format("the profit or loss is {} and {} was invested, but the balance moved by {}",
                                  benefitLoss, invested, moved));

    // Each movement also stands on a row under its source: the sources of a period add up to what moved in it.
    for (std::size_t period = 0; period < model.BenefitLossTotals.size(); ++period) {
        std::int64_t onRows = 0;
        for (const Ptr<IReadOnlyFinanceSource>& source : model.Sources)
            onRows += source->TotalPerTimeIndex()[period].value_or(0);
        const std::int64_t inPeriod =
            model.BenefitLossTotals[period].value_or(0) + model.Investments[period].value_or(0);
        if (onRows != inPeriod)
            throw Failure(fmt::format("in column {}, the rows of the sources add up to {}, but {} moved", period + 1,
                                      onRows, inPeriod));
    }
}

const Command expectFinancesMatchBalance(
    "expect-finances-match-balance", "",
    "The open finance window's profit or loss, with what was invested, sums to how far the dollars moved, and "
    "its sources' rows to the same in each column",
    ExpectFinancesMatchBalance);

}  // namespace
}  // namespace paxhaven::play
