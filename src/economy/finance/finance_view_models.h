/*
 * Defines the rows of the finance table as sets of small interfaces, so that a view can depend on
 * one trait, such as a label or an icon, and serve different kinds of row. BaseTotalViewModel
 * holds the texts, label and id that the totals rows share, and ColoredTotals adds colours to
 * those that have them. The factory functions at the end build the rows from the finance model.
 * Texts and colours are indexed by period, and both lists of a row must have the same length,
 * since Count reports only the texts.
 */
#pragma once

#include "economy/finance/finance_model.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

/// The colours of the finance table's cells.
struct FinanceCellStyle {
    REFLECTED(FinanceCellStyle);

public:
    Color NegativeColor() const { return _negativeColor; }
    Color NeutralColor() const { return _neutralColor; }
    Color PositiveColor() const { return _positiveColor; }

    // Negative is for totals below 0 and positive for those above 0. Neutral covers 0, absent
    // totals and rows that are not coloured.
    Color _negativeColor, _neutralColor, _positiveColor;
};

// What the views of a finance row read.
struct IFinanceLabel {
    // Virtual so that a row destroyed through this interface is destroyed whole.
    virtual ~IFinanceLabel() = default;
    virtual const LocalizedString& GetLabel() const = 0;
    // Compares nothing of its own, as the interface holds no data. It is needed because a
    // defaulted comparison in a row requires one in each of its bases.
    bool operator==(const IFinanceLabel&) const = default;
};
struct IFinanceTotals {
    virtual ~IFinanceTotals() = default;
    /// One text for each period, the present one first.
    virtual int Count() const = 0;
    virtual const std::string& GetTotal(int period) const = 0;
    bool operator==(const IFinanceTotals&) const = default;
};
struct IFinanceTotalColors {
    virtual ~IFinanceTotalColors() = default;
    virtual int Count() const = 0;
    // The period counts as in IFinanceTotals, so GetColor(1) belongs to the text of GetTotal(1).
    virtual Color GetColor(int period) const = 0;
    bool operator==(const IFinanceTotalColors&) const = default;
};
VIEW_MODEL_INTERFACE(IFinanceIcon, Ref<Sprite>, Icon);
// Adds only the comparison; what a view reads through it comes from IAudioFoldable.
struct IFinanceExpandableView : IAudioFoldable {
    bool operator==(const IFinanceExpandableView&) const = default;
};
VIEW_MODEL_INTERFACE(IFinanceExpandingAction, Action, OnExpanding);
VIEW_MODEL_INTERFACE(IFinanceCanExpandView, bool, CanExpand);
VIEW_MODEL_INTERFACE(IFinanceLabelColorView, paxhaven::Color, Color);

/// A row that has a text for each period.
struct BaseTotalViewModel : ViewModel, IFinanceLabel, IFinanceTotals, IStableId {
    // The arguments are taken by value and moved in, so a caller that passes temporaries pays for
    // no copy of the texts.
    BaseTotalViewModel(std::vector<std::string> values, LocalizedString label, std::string stableId)
        : _valuesPerTimeIndex(std::move(values)), Label(std::move(label)), _stableId(std::move(stableId)) {}

    const LocalizedString& GetLabel() const override { return Label; }
    int Count() const override { return static_cast<int>(_valuesPerTimeIndex.size()); }
    // A period past the end throws std::out_of_range, and so does a negative one, which the cast
    // turns into a huge index. The reference points into the row and must not outlive it.
    const std::string& GetTotal(int period) const override {
        return _valuesPerTimeIndex.at(static_cast<std::size_t>(period));
    }
    std::string StableId() const override { return _stableId; }
    bool operator==(const BaseTotalViewModel&) const = default;

    // Index 0 is the present period, 1 the one before it, and so on.
    std::vector<std::string> _valuesPerTimeIndex;
    LocalizedString Label;
    // Identifies the row in the list, apart from its texts, so that changed totals leave the
    // identity as it was.
    std::string _stableId;
};

/// A colour for each period's total, of its cell or of its text as the row has it.
struct ColoredTotals : IFinanceTotalColors {
    int Count() const override { return static_cast<int>(Colors().size()); }
    Color GetColor(int period) const override { return Colors().at(static_cast<std::size_t>(period)); }
    // Sees no colours, because the lists are fields of the derived rows. A difference in colour
    // has to be found by comparing those fields.
    bool operator==(const ColoredTotals&) const = default;

protected:
    // Lets each row keep its list under its own name while the lookup by period is written once
    // above.
    virtual const std::vector<Color>& Colors() const = 0;
};

struct BenefitLossViewModel final : BaseTotalViewModel, ColoredTotals {
    VIEW_MODEL(BenefitLossViewModel);
    BenefitLossViewModel(std::vector<std::string> values, std::vector<paxhaven::Color> backgrounds);
    // Both bases declare Count, so a call on the row would be ambiguous without this. The one
    // override answers for both interfaces, with the number of texts.
    int Count() const override { return BaseTotalViewModel::Count(); }

    std::vector<paxhaven::Color> _backgroundColorPerTimeIndex;

private:
    const std::vector<paxhaven::Color>& Colors() const override { return _backgroundColorPerTimeIndex; }
};

struct CashFlowViewModel final : BaseTotalViewModel {
    VIEW_MODEL(CashFlowViewModel);
    explicit CashFlowViewModel(std::vector<std::string> values);
};

struct InvestmentViewModel final : BaseTotalViewModel {
    VIEW_MODEL(InvestmentViewModel);
    explicit InvestmentViewModel(std::vector<std::string> values);
};

// The one row here that can unfold. Besides texts and cell colours it carries the state of the
// arrow, the action of the button and the label's colour, which GetCategory fills in after
// construction.
struct CategoryViewModel final : BaseTotalViewModel,
                                 ColoredTotals,
                                 IFinanceIcon,
                                 IFinanceExpandableView,
                                 IFinanceExpandingAction,
                                 IFinanceCanExpandView,
                                 IFinanceLabelColorView {
    VIEW_MODEL(CategoryViewModel);
    CategoryViewModel(const IReadOnlyFinanceCategory& category, std::vector<std::string> values,
                      std::vector<paxhaven::Color> backgrounds);
    int Count() const override { return BaseTotalViewModel::Count(); }

    // The type is qualified because the row's own Color member, the label's colour, hides the
    // type's name in this scope.
    std::vector<paxhaven::Color> _backgroundColorPerTimeIndex;

private:
    const std::vector<paxhaven::Color>& Colors() const override { return _backgroundColorPerTimeIndex; }
};

struct LineViewModel final : BaseTotalViewModel {
    VIEW_MODEL(LineViewModel);
    LineViewModel(const FinanceDetailModel& detail, std::vector<std::string> values);
};

// A heading without totals, so it derives from ViewModel directly and implements the label and the
// id itself.
struct SourceViewModel final : ViewModel, IFinanceIcon, IFinanceLabel, IStableId {
    VIEW_MODEL(SourceViewModel);
    explicit SourceViewModel(const IReadOnlyFinanceSource& source);

    const LocalizedString& GetLabel() const override { return Label; }
    // Made from the label at each call, where the totals rows store theirs.
    std::string StableId() const override { return Label.ToString(); }

    LocalizedString Label;
};

/// The benefit/loss row under the finance chart, whose texts are coloured rather than their cells.
struct BenefitLossForGraphViewModel final : BaseTotalViewModel, ColoredTotals {
    VIEW_MODEL(BenefitLossForGraphViewModel);
    BenefitLossForGraphViewModel(std::vector<std::string> values, std::vector<Color> textColors);
    int Count() const override { return BaseTotalViewModel::Count(); }

    // One colour per period, worked out like a cell background but meant for the text.
    std::vector<Color> _textColorPerTimeIndex;

private:
    const std::vector<Color>& Colors() const override { return _textColorPerTimeIndex; }
};

namespace FinanceViewModelFactory {
BenefitLossViewModel GetBenefitLoss(const FinanceCellStyle& style, const FinanceTotals& totals);
CashFlowViewModel GetCashFlow(const FinanceTotals& totals);
InvestmentViewModel GetInvestment(const FinanceTotals& totals);
SourceViewModel GetSource(const IReadOnlyFinanceSource& source);
/// Unfolding the category runs `refresh` after it.
CategoryViewModel GetCategory(const Ptr<IReadOnlyFinanceCategory>& category, Action refresh, Color colorWhenExpanded,
                              const FinanceCellStyle& style);
LineViewModel GetLine(const FinanceDetailModel& detail);
BenefitLossForGraphViewModel GetBenefitLossForGraph(const FinanceCellStyle& style, const FinanceTotals& totals);

/// "-" for a period without any operation, else the whole amount.
std::string FormatTotal(std::optional<std::int64_t> total);
// Absent and 0 give the neutral colour, otherwise the sign decides.
Color GetColorFromValue(const FinanceCellStyle& style, std::optional<std::int64_t> total);
/// The neutral colour throughout unless `colored`.
std::vector<Color> GetBackgroundColorFromValues(const FinanceCellStyle& style, bool colored,
                                                const FinanceTotals& totals);
}  // namespace FinanceViewModelFactory

}  // namespace paxhaven
