/*
 * Builds the finished rows of the finance table and of its chart: texts and colours are worked out
 * here, so the views only have to show them. Each function that makes a totals row turns the
 * FinanceTotals into texts through Texts and, for a coloured row, into one colour per total, then
 * hands them to the row's constructor. A row is a snapshot, so a later change of a category shows
 * only once its row is built again. An absent total becomes "-" while 0 is formatted as an amount,
 * yet both take the neutral colour.
 */
#include "economy/finance/finance_view_models.h"

#include "economy/finance/finance_configuration.h"
#include "foundation/helpers/text/text_builders.h"

namespace paxhaven {

REFLECT(FinanceCellStyle, _negativeColor, _neutralColor, _positiveColor);

namespace {

// Keeps the order and the length of the totals, absent ones included, so that an index means the
// same period in the texts, in the totals and in the colours made from them.
std::vector<std::string> Texts(const FinanceTotals& totals) {
    std::vector<std::string> texts;
    for (const std::optional<std::int64_t>& total : totals)
        texts.push_back(FinanceViewModelFactory::FormatTotal(total));
    return texts;
}

}  // namespace

BenefitLossViewModel::BenefitLossViewModel(std::vector<std::string> values, std::vector<Color> backgrounds)
    : BaseTotalViewModel(std::move(values), LocalizedString::FromKey("Finances/Header/BenefitLoss"),
                         "BenefitLossViewModel"),
      _backgroundColorPerTimeIndex(std::move(backgrounds)) {}

CashFlowViewModel::CashFlowViewModel(std::vector<std::string> values)
    : BaseTotalViewModel(std::move(values), LocalizedString::FromKey("Finances/Header/CashFlow"), "CashFlowViewModel") {
}

InvestmentViewModel::InvestmentViewModel(std::vector<std::string> values)
    : BaseTotalViewModel(std::move(values), LocalizedString::FromKey("Finances/Header/Investments"),
                         "InvestmentViewModel") {}

// The label serves as the title and, as text, as the stable id, which is fixed when the row is
// built. Two categories with the same label text would share one id.
CategoryViewModel::CategoryViewModel(const IReadOnlyFinanceCategory& category, std::vector<std::string> values,
                                     std::vector<paxhaven::Color> backgrounds)
    : BaseTotalViewModel(std::move(values), category.Label(), category.Label().ToString()),
      _backgroundColorPerTimeIndex(std::move(backgrounds)) {}

// The id comes from the detail and not from its label, so lines with equal labels can still be
// told apart.
LineViewModel::LineViewModel(const FinanceDetailModel& detail, std::vector<std::string> values)
    : BaseTotalViewModel(std::move(values), detail.Label, detail.Id()) {}

SourceViewModel::SourceViewModel(const IReadOnlyFinanceSource& source) : Label(source.Label()) {
    // Icon is a member of the IFinanceIcon base, which the initializer list cannot set, so it is
    // assigned here.
    Icon = source.Icon();
}

BenefitLossForGraphViewModel::BenefitLossForGraphViewModel(std::vector<std::string> values,
                                                           std::vector<Color> textColors)
    : BaseTotalViewModel(std::move(values), LocalizedString::FromKey("Finances/Header/BenefitLoss"),
                         "BenefitLossViewModel"),
      _textColorPerTimeIndex(std::move(textColors)) {}

std::string FinanceViewModelFactory::FormatTotal(std::optional<std::int64_t> total) {
    return total ? Utils::DisplayExactDollarValue(*total) : "-";
}

Color FinanceViewModelFactory::GetColorFromValue(const FinanceCellStyle& style, std::optional<std::int64_t> total) {
    // The absent total is tested first because an empty optional must not be read. With it and 0
    // gone, -250 takes the negative colour and 250 the positive one.
    if (!total || *total == 0) return style.NeutralColor();
    return *total < 0 ? style.NegativeColor() : style.PositiveColor();
}

// Gives one colour per total either way: {-5, absent, 8} becomes negative, neutral, positive when
// coloured, and three times neutral otherwise. Skipping a total would shift the later colours to
// the wrong periods.
std::vector<Color> FinanceViewModelFactory::GetBackgroundColorFromValues(const FinanceCellStyle& style, bool colored,
                                                                         const FinanceTotals& totals) {
    std::vector<Color> colors;
    for (const std::optional<std::int64_t>& total : totals)
        colors.push_back(colored ? GetColorFromValue(style, total) : style.NeutralColor());
    return colors;
}

BenefitLossViewModel FinanceViewModelFactory::GetBenefitLoss(const FinanceCellStyle& style,
                                                             const FinanceTotals& totals) {
    return {Texts(totals), GetBackgroundColorFromValues(style, true, totals)};
}

CashFlowViewModel FinanceViewModelFactory::GetCashFlow(const FinanceTotals& totals) {
    return CashFlowViewModel(Texts(totals));
}

InvestmentViewModel FinanceViewModelFactory::GetInvestment(const FinanceTotals& totals) {
    return InvestmentViewModel(Texts(totals));
}

SourceViewModel FinanceViewModelFactory::GetSource(const IReadOnlyFinanceSource& source) {
    return SourceViewModel(source);
}

CategoryViewModel FinanceViewModelFactory::GetCategory(const Ptr<IReadOnlyFinanceCategory>& category, Action refresh,
                                                       Color colorWhenExpanded, const FinanceCellStyle& style) {
    const FinanceTotals& totals = category->TotalPerTimeIndex();
    CategoryViewModel model(*category, Texts(totals),
                            GetBackgroundColorFromValues(style, category->IsColored(), totals));
    model.Icon = category->Icon();
    model.Expanded = category->Expanded();
    model.CanExpand = category->CanExpand();
    // This is the colour of the label, apart from the cells' backgrounds passed above: white while
    // folded.
    model.Color = category->Expanded() ? colorWhenExpanded : Color::White();
    // Both are captured by value, since the action runs after this call has returned. The toggle
    // must come before the refresh, because a row built by the refresh reads Expanded() again. It
    // folds as well as unfolds, and an empty refresh is skipped.
    model.OnExpanding = Action([category, refresh] {
        category->ToggleExpanding();
        if (refresh) refresh();
    });
    return model;
}

LineViewModel FinanceViewModelFactory::GetLine(const FinanceDetailModel& detail) {
    return {detail, Texts(detail.Totals())};
}

// The colours follow the same rule as the table's cell backgrounds, but the row takes them as text
// colours.
BenefitLossForGraphViewModel FinanceViewModelFactory::GetBenefitLossForGraph(const FinanceCellStyle& style,
                                                                             const FinanceTotals& totals) {
    return {Texts(totals), GetBackgroundColorFromValues(style, true, totals)};
}

}  // namespace paxhaven
