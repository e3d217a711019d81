/*
 * Builds the finance table's model from the database. FinanceRefresher has the fetcher sum the
 * rows by operation id and category, the category dispatcher hand these sums to categories, and
 * the source dispatcher add the categories up into sources; it then publishes the result through
 * the array model holder. This order matters, since each stage reads finished totals of the one
 * before. The dispatchers and their categories and sources live as long as the refresher, so their
 * totals are reset at each refresh.
 */
#include "economy/finance/finance_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "economy/finance/finance_configuration.h"
#include "engine/art/sprite.h"
#include "engine/reflect/contexts.h"

namespace paxhaven {

REFLECT(FinanceArrayModelHolder);
REFLECT(FinanceTimeIntervalHolder);
REFLECT(FinanceRefresher, _investmentsSource, _configuration, _columnCount);

// An empty slot means no operations, which differs from a sum of 0: adding nothing leaves it
// empty, while adding 30 and then -30 leaves 0. A slot past the end is ignored.
void FinanceTotalsMethods::Add(FinanceTotals& totals, std::size_t slot, std::optional<std::int64_t> value) {
    if (!value || slot >= totals.size()) return;
    totals[slot] = totals[slot].value_or(0) + *value;
}

FinanceTotals FinanceTotalsMethods::FormatSumUpList(const std::vector<FinancePeriodTotal>& rows, int periodCount) {
    FinanceTotals totals(static_cast<std::size_t>(periodCount));
    for (const auto& [total, index] : rows) {
        // Time indices run against the slots: of 12 periods, index 11 goes to slot 0 and index 0
        // to slot 11. Rows outside the range are dropped, and a second row for one index replaces
        // the first.
        const int slot = periodCount - 1 - index;
        if (slot >= 0 && slot < periodCount) totals[static_cast<std::size_t>(slot)] = total;
    }
    return totals;
}

void FinanceTotalsMethods::SubtractInvestmentsToBenefitLoss(FinanceTotals& benefitLoss,
                                                            const FinanceTotals& investments) {
    for (std::size_t slot = 0; slot < benefitLoss.size() && slot < investments.size(); ++slot) {
        // Investments of -200 turn a benefit of 500 into 700, which takes their cost back out of
        // it. Where either side is empty the slot stays as it is.
        if (benefitLoss[slot] && investments[slot]) *benefitLoss[slot] -= *investments[slot];
    }
}

void FinanceDetailData::AddToTotal(int periodIndex, std::int64_t value) {
    // Reversed as in FormatSumUpList, so that details and sums line up by column. An index past
    // the oldest or newest column is dropped, here or by the bounds test in Add.
    const int slot = static_cast<int>(_totals.size()) - 1 - periodIndex;
    if (slot >= 0) FinanceTotalsMethods::Add(_totals, static_cast<std::size_t>(slot), value);
}

std::string FinanceDetailModel::Id() const {
    return fmt::format("{0}_{1}", ToString(OperationId), ToString(Category));
}

FinanceCategory::FinanceCategory(const Ref<FinanceCategoryConfiguration>& configuration)
    : _configuration(configuration) {
    for (const FinanceTarget& target : configuration->Targets()) {
        const FinancePair pair{target.Id(), target.Category()};
        // Match and Add look up a line by its pair, so a second line with the same pair would
        // never receive an amount.
        if (std::ranges::any_of(_targets, [&](const auto& entry) { return entry.first == pair; }))
            throw std::invalid_argument("two lines of a finance category are of one pair");
        _targets.emplace_back(pair, Make<FinanceDetailModel>(target.Label(), target.Id(), target.Category()));
    }
}

LocalizedString FinanceCategory::Label() const {
    return _configuration->Label();
}

Ref<Sprite> FinanceCategory::Icon() const {
    return _configuration->Icon();
}

bool FinanceCategory::CanExpand() const {
    return _configuration->CanExpand();
}

bool FinanceCategory::IsColored() const {
    return _configuration->IsColored();
}

std::vector<Ptr<FinanceDetailModel>> FinanceCategory::Details() const {
    std::vector<Ptr<FinanceDetailModel>> details;
    for (const auto& [pair, detail] : _targets) details.push_back(detail);
    return details;
}

bool FinanceCategory::Match(const FinanceDetailData& data) const {
    const FinancePair pair{data.OperationId, data.Category};
    return std::ranges::any_of(_targets, [&](const auto& entry) { return entry.first == pair; });
}

// Each amount goes both to its detail line and to the category's total, which keeps the total
// equal to the sum of its lines. SetColumnCount must run first, since amounts beyond the total's
// slots are dropped.
void FinanceCategory::Add(const FinanceDetailData& data) {
    const FinancePair pair{data.OperationId, data.Category};
    const auto found = std::ranges::find_if(_targets, [&](const auto& entry) { return entry.first == pair; });
    if (found == _targets.end()) return;
    for (std::size_t slot = 0; slot < data.Totals().size(); ++slot) {
        if (!data.Totals()[slot]) continue;
        found->second->AddToTotal(slot, data.Totals()[slot]);
        FinanceTotalsMethods::Add(_totalPerTimeIndex, slot, data.Totals()[slot]);
    }
}

void FinanceCategory::SetColumnCount(int periodCount) {
    // Clears as well as sizes: the categories are reused, and without this a second refresh would
    // add to the amounts of the first.
    _totalPerTimeIndex.assign(static_cast<std::size_t>(periodCount), std::nullopt);
    for (const auto& [pair, detail] : _targets) detail->Prepare(periodCount);
}

FinanceSource::FinanceSource(const Ref<FinanceSourceConfiguration>& configuration) : _configuration(configuration) {
    // Each category gets its place now and its model later, so the configured order holds whatever
    // order Add is called in. Categories() skips places still without a model.
    for (const Ref<FinanceCategoryConfiguration>& category : configuration->Categories())
        _categories.emplace_back(category, nullptr);
}

LocalizedString FinanceSource::Label() const {
    return _configuration->Label();
}

Ref<Sprite> FinanceSource::Icon() const {
    return _configuration->Icon();
}

std::vector<Ptr<IReadOnlyFinanceCategory>> FinanceSource::Categories() const {
    std::vector<Ptr<IReadOnlyFinanceCategory>> categories;
    for (const auto& [configuration, category] : _categories) {
        if (category) categories.push_back(category);
    }
    return categories;
}

bool FinanceSource::Match(const IReadOnlyFinanceCategory& category) const {
    return std::ranges::any_of(_categories, [&](const auto& entry) { return entry.first == category.Configuration(); });
}

void FinanceSource::Add(const Ptr<IReadOnlyFinanceCategory>& category) {
    for (auto& [configuration, held] : _categories) {
        if (configuration != category->Configuration()) continue;
        held = category;
        // The totals are read at this moment, so the category must already hold all its amounts.
        // Adding it again would count them twice, although it is held once.
        const FinanceTotals& totals = category->TotalPerTimeIndex();
        for (std::size_t slot = 0; slot < totals.size(); ++slot)
            FinanceTotalsMethods::Add(_totalPerTimeIndex, slot, totals[slot]);
        return;
    }
}

// Averages only the periods that have a total: 100, empty and 51 give 151 / 2 = 75, truncated
// toward zero. The sum is taken before the result is stored, so a total already in that slot
// counts too. With no totals the slot becomes empty.
void FinanceSource::ComputeAverage(std::size_t slot) {
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const std::optional<std::int64_t>& total : _totalPerTimeIndex) {
        if (!total) continue;
        sum += *total;
        ++count;
    }
    if (slot >= _totalPerTimeIndex.size()) _totalPerTimeIndex.resize(slot + 1);
    _totalPerTimeIndex[slot] = count == 0 ? std::nullopt : std::optional(sum / count);
}

std::vector<Ptr<FinanceDetailData>> FinanceModelFetcher::Refresh(FinanceTimeInterval interval, int periodCount) {
    std::vector<FinanceDetailsQueryResult> rows = FinancesDatabaseUtils::SelectFinancesDetails(interval, periodCount);
    for (FinanceDetailsQueryResult& row : rows) {
        row.ParseEnums();
        // Folding can give rows of different stored operations the same pair, so it comes before
        // the grouping below, which then adds them up.
        const auto [id, category] = FinanceDataUtils::Fold(row.OperationId(), row.Category());
        row.Override(id);
        row.Override(category);
    }

    _existingModels.clear();
    std::vector<Ptr<FinanceDetailData>> found;
    for (const FinanceDetailsQueryResult& row : rows) {
        const FinancePair pair{row.OperationId(), row.Category()};
        auto existing = std::ranges::find_if(_existingModels, [&](const auto& entry) { return entry.first == pair; });
        if (existing == _existingModels.end()) {
            _existingModels.emplace_back(pair, Make<FinanceDetailData>(pair.first, pair.second, periodCount));
            found.push_back(_existingModels.back().second);
            existing = std::prev(_existingModels.end());
        }
        existing->second->AddToTotal(row.TimeIndex(), row.Total());
    }
    return found;
}

FinanceCategoryDispatcher::FinanceCategoryDispatcher(const FinanceArrayConfiguration& configuration) {
    for (const Ref<FinanceSourceConfiguration>& source : configuration.Sources()) {
        for (const Ref<FinanceCategoryConfiguration>& category : source->Categories())
            _categories.push_back(Make<FinanceCategory>(category));
    }
}

// An item goes to the first category with a line of its pair, so it is counted once even if a
// later category lists that pair too. An item that no category lists is left out of the table.
const std::vector<Ptr<FinanceCategory>>& FinanceCategoryDispatcher::DispatchInCategories(
    int periodCount, const std::vector<Ptr<FinanceDetailData>>& data) {
    for (const Ptr<FinanceCategory>& category : _categories) category->SetColumnCount(periodCount);
    for (const Ptr<FinanceDetailData>& item : data) {
        const auto owner =
            std::ranges::find_if(_categories, [&](const auto& category) { return category->Match(*item); });
        if (owner != _categories.end()) (*owner)->Add(*item);
    }
    return _categories;
}

FinanceSourceDispatcher::FinanceSourceDispatcher(const FinanceArrayConfiguration& configuration) {
    for (const Ref<FinanceSourceConfiguration>& source : configuration.Sources())
        _sources.push_back(Make<FinanceSource>(source));
}

const std::vector<Ptr<FinanceSource>>& FinanceSourceDispatcher::DispatchInSources(
    int periodCount, const std::vector<Ptr<FinanceCategory>>& categories) {
    for (const Ptr<FinanceSource>& source : _sources) source->SetColumnCount(periodCount);
    for (const Ptr<FinanceCategory>& category : categories) {
        for (const Ptr<FinanceSource>& source : _sources) {
            if (source->Match(*category)) source->Add(category);
        }
    }
    return _sources;
}

void FinanceRefresher::OnCreate() {
    _arrayModelHolder = GetComponentInParent<FinanceArrayModelHolder>();
    // Built once from the configuration; later refreshes refill the same categories and sources
    // instead of making new ones.
    _categoryDispatcher = std::make_unique<FinanceCategoryDispatcher>(*_configuration);
    _sourceDispatcher = std::make_unique<FinanceSourceDispatcher>(*_configuration);
}

void FinanceRefresher::CheckContent(ContentCheck& check) const {
    check.Require(_columnCount > 0, "it needs at least one column");
    check.Require(std::ranges::count(_configuration->Sources(), _investmentsSource) > 0,
                  "its investments are not among its sources");
}

void FinanceRefresher::Refresh(FinanceTimeInterval interval) {
    const int count = _columnCount;
    const std::vector<Ptr<FinanceDetailData>> details = _fetcher.Refresh(interval, count);
    const auto& categories = _categoryDispatcher->DispatchInCategories(count, details);
    const auto& sources = _sourceDispatcher->DispatchInSources(count, categories);

    const auto investments = std::ranges::find_if(
        sources, [this](const Ptr<FinanceSource>& source) { return source->Configuration() == _investmentsSource; });
    if (investments == sources.end()) throw std::logic_error("the finance table lacks its investments");

    const auto model = Make<FinanceArrayModel>();
    // The sources are shared with the dispatcher, not made anew, so the next refresh also changes
    // them for whoever still holds an earlier model.
    model->Sources.assign(sources.begin(), sources.end());
    model->Investments = (*investments)->TotalPerTimeIndex();
    model->BenefitLossTotals =
        FinanceTotalsMethods::FormatSumUpList(FinancesDatabaseUtils::SelectBenefitLoss(interval, count), count);
    model->CashFlowTotals =
        FinanceTotalsMethods::FormatSumUpList(FinancesDatabaseUtils::SelectCashFlow(interval, count), count);
    FinanceTotalsMethods::SubtractInvestmentsToBenefitLoss(model->BenefitLossTotals, model->Investments);
    _arrayModelHolder->SetArrayModel(model);
}

}  // namespace paxhaven
