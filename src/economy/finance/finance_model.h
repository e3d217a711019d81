#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "economy/finance/finance_queries.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

class FinanceArrayConfiguration;
class FinanceCategoryConfiguration;
class FinanceSourceConfiguration;
class Sprite;

/// One optional total for each period, the present one first. An empty slot had no operation at all, which is not a
/// total of 0.
using FinanceTotals = std::vector<std::optional<std::int64_t>>;
using FinancePair = std::pair<FinancialOperationId, FinancialOperationCategory>;

namespace FinanceTotalsMethods {
/// A missing value changes nothing; a missing slot takes the value.
void Add(FinanceTotals& totals, std::size_t slot, std::optional<std::int64_t> value);
/// Turns rows of the period statements, numbered from the oldest period, into totals.
FinanceTotals FormatSumUpList(const std::vector<FinancePeriodTotal>& rows, int periodCount);
/// Benefit/loss is what the airport made by running, so the money put into it is taken out again, in each period
/// that has both.
void SubtractInvestmentsToBenefitLoss(FinanceTotals& benefitLoss, const FinanceTotals& investments);
}  // namespace FinanceTotalsMethods

/// One folded pair, as the details statement found it.
struct FinanceDetailData {
    FinanceDetailData(FinancialOperationId id, FinancialOperationCategory category, int periodCount)
        : OperationId(id), Category(category), _totals(static_cast<std::size_t>(periodCount)) {}

    const FinanceTotals& Totals() const { return _totals; }
    /// The statement's index counts from the oldest period.
    void AddToTotal(int periodIndex, std::int64_t value);

    FinancialOperationId OperationId;
    FinancialOperationCategory Category;

private:
    FinanceTotals _totals;
};

/// A detail line of a category.
class FinanceDetailModel {
public:
    FinanceDetailModel(LocalizedString label, FinancialOperationId id, FinancialOperationCategory category)
        : Label(std::move(label)), OperationId(id), Category(category) {}

    const FinanceTotals& Totals() const { return _totals; }
    /// The names of the operation id and of the category, joined by "_".
    std::string Id() const;
    void Prepare(int periodCount) { _totals.assign(static_cast<std::size_t>(periodCount), std::nullopt); }
    void AddToTotal(std::size_t slot, std::optional<std::int64_t> value) {
        FinanceTotalsMethods::Add(_totals, slot, value);
    }

    LocalizedString Label;
    FinancialOperationId OperationId;
    FinancialOperationCategory Category;

private:
    FinanceTotals _totals;
};

class IReadOnlyFinanceCategory {
public:
    virtual ~IReadOnlyFinanceCategory() = default;
    virtual LocalizedString Label() const = 0;
    virtual Ref<Sprite> Icon() const = 0;
    virtual const FinanceTotals& TotalPerTimeIndex() const = 0;
    virtual bool CanExpand() const = 0;
    virtual bool IsColored() const = 0;
    virtual bool Expanded() const = 0;
    virtual std::vector<Ptr<FinanceDetailModel>> Details() const = 0;
    virtual const Ref<FinanceCategoryConfiguration>& Configuration() const = 0;
    virtual void ToggleExpanding() = 0;
};

class FinanceCategory final : public IReadOnlyFinanceCategory {
public:
    /// Throws std::invalid_argument when two of its lines are of one pair.
    explicit FinanceCategory(const Ref<FinanceCategoryConfiguration>& configuration);

    LocalizedString Label() const override;
    Ref<Sprite> Icon() const override;
    const FinanceTotals& TotalPerTimeIndex() const override { return _totalPerTimeIndex; }
    bool CanExpand() const override;
    bool IsColored() const override;
    bool Expanded() const override { return _expanded; }
    std::vector<Ptr<FinanceDetailModel>> Details() const override;
    const Ref<FinanceCategoryConfiguration>& Configuration() const override { return _configuration; }
    void ToggleExpanding() override { _expanded = !_expanded; }

    bool Match(const FinanceDetailData& data) const;
    void Add(const FinanceDetailData& data);
    /// Empties its totals and those of its lines.
    void SetColumnCount(int periodCount);

private:
    Ref<FinanceCategoryConfiguration> _configuration;
    std::vector<std::pair<FinancePair, Ptr<FinanceDetailModel>>> _targets;
    FinanceTotals _totalPerTimeIndex;
    bool _expanded = false;
};

class IReadOnlyFinanceSource {
public:
    virtual ~IReadOnlyFinanceSource() = default;
    virtual LocalizedString Label() const = 0;
    virtual Ref<Sprite> Icon() const = 0;
    virtual std::vector<Ptr<IReadOnlyFinanceCategory>> Categories() const = 0;
    virtual const FinanceTotals& TotalPerTimeIndex() const = 0;
    virtual const Ref<FinanceSourceConfiguration>& Configuration() const = 0;
};

class FinanceSource final : public IReadOnlyFinanceSource {
public:
    explicit FinanceSource(const Ref<FinanceSourceConfiguration>& configuration);

    LocalizedString Label() const override;
    Ref<Sprite> Icon() const override;
    /// Those that a refresh gave it, in the order of its configuration.
    std::vector<Ptr<IReadOnlyFinanceCategory>> Categories() const override;
    const FinanceTotals& TotalPerTimeIndex() const override { return _totalPerTimeIndex; }
    const Ref<FinanceSourceConfiguration>& Configuration() const override { return _configuration; }

    bool Match(const IReadOnlyFinanceCategory& category) const;
    void Add(const Ptr<IReadOnlyFinanceCategory>& category);
    void SetColumnCount(int periodCount) { _totalPerTimeIndex.assign(static_cast<std::size_t>(periodCount), {}); }
    /// Writes the mean of its present totals, truncated, into that slot; nothing when none is present.
    void ComputeAverage(std::size_t slot);

private:
    Ref<FinanceSourceConfiguration> _configuration;
    std::vector<std::pair<Ref<FinanceCategoryConfiguration>, Ptr<IReadOnlyFinanceCategory>>> _categories;
    FinanceTotals _totalPerTimeIndex;
};

/// What the finance screens show. Its sources, categories and lines are the same objects from one refresh to the next.
struct FinanceArrayModel {
    std::vector<Ptr<IReadOnlyFinanceSource>> Sources;
    /// Without the investments.
    FinanceTotals BenefitLossTotals;
    FinanceTotals Investments;
    FinanceTotals CashFlowTotals;
};

class FinanceArrayModelHolder final : public Behaviour {
    REFLECTED(FinanceArrayModelHolder, Behaviour);

public:
    /// Empty until the first refresh.
    const ReadOnlyReactiveProperty<Ptr<const FinanceArrayModel>>& ArrayModel() const { return _arrayModel; }
    void SetArrayModel(Ptr<const FinanceArrayModel> model) { _arrayModel.SetValue(std::move(model)); }

private:
    ReactiveProperty<Ptr<const FinanceArrayModel>> _arrayModel;
};

class FinanceTimeIntervalHolder final : public Behaviour {
    REFLECTED(FinanceTimeIntervalHolder, Behaviour);

public:
    const ReadOnlyReactiveProperty<FinanceTimeInterval>& TimeInterval() const { return _timeInterval; }
    void SetTimeInterval(FinanceTimeInterval interval) { _timeInterval.SetValue(interval); }

private:
    ReactiveProperty<FinanceTimeInterval> _timeInterval{FinanceTimeInterval::Month};
};

/// Reads the details statement and folds its rows.
class FinanceModelFetcher {
public:
    /// In the order in which the pairs were first met.
    std::vector<Ptr<FinanceDetailData>> Refresh(FinanceTimeInterval interval, int periodCount);

private:
    std::vector<std::pair<FinancePair, Ptr<FinanceDetailData>>> _existingModels;
};

class FinanceCategoryDispatcher {
public:
    explicit FinanceCategoryDispatcher(const FinanceArrayConfiguration& configuration);

    /// Each item goes to the first category that lists its pair; one that no category lists is dropped.
    const std::vector<Ptr<FinanceCategory>>& DispatchInCategories(int periodCount,
                                                                  const std::vector<Ptr<FinanceDetailData>>& data);

private:
    std::vector<Ptr<FinanceCategory>> _categories;
};

class FinanceSourceDispatcher {
public:
    explicit FinanceSourceDispatcher(const FinanceArrayConfiguration& configuration);

    const std::vector<Ptr<FinanceSource>>& DispatchInSources(int periodCount,
                                                             const std::vector<Ptr<FinanceCategory>>& categories);

private:
    std::vector<Ptr<FinanceSource>> _sources;
};

/// Sums the operations of the airport in play into the finance table of a screen, and hands it to the nearest
/// FinanceArrayModelHolder above it. Unfolded categories stay so for as long as it lives.
class FinanceRefresher final : public Behaviour {
    REFLECTED(FinanceRefresher, Behaviour);

public:
    /// Three statements, whatever the size of the history. A failed one leaves the holder's model as it was.
    void Refresh(FinanceTimeInterval interval);
    int ColumnCount() const { return _columnCount; }

    void CheckContent(ContentCheck& check) const override;

private:
    void OnCreate() override;

    Ref<FinanceSourceConfiguration> _investmentsSource;
    Ref<FinanceArrayConfiguration> _configuration;
    int _columnCount = 4;

    FinanceModelFetcher _fetcher;
    Ref<FinanceArrayModelHolder> _arrayModelHolder;
    std::unique_ptr<FinanceCategoryDispatcher> _categoryDispatcher;
    std::unique_ptr<FinanceSourceDispatcher> _sourceDispatcher;
};

}  // namespace paxhaven
