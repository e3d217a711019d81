/*
 * Drives the finance screen's period filters, column titles and summary figures.
 * FinanceFiltersBinder turns the chosen interval into view models and puts them into holders,
 * which the button, image and text views read. A click runs the action in its model, which sets
 * the interval and so brings the binder round again. The summary figures instead follow the
 * FinanceArrayModel of the nearest holder above them through FollowModels, from creation on. Their
 * OnCreate must find its image or text before it calls the base, because the base's subscription
 * leads to Display.
 */
#include "economy/finance/finance_widgets.h"

#include <fmt/format.h>

#include <cmath>

#include "economy/finance/finance_configuration.h"
#include "economy/wallet/currency_manager.h"
#include "engine/locale/translations.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/text_builders.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

REFLECT(FinanceFilterViewModelHolder);
REFLECT(FinanceColumnHeaderViewModelHolder);
REFLECT(FinanceFiltersBinder::FinanceFilter, ModelHolder, TimeInterval);
REFLECT(FinanceFiltersBinder::FinanceColumnHeader, ModelHolder, TimeIndex);
// These fields are never assigned by the binder's own code and must be set before it is enabled,
// as OnEnable uses the interval holder without a check.
REFLECT(FinanceFiltersBinder, _timeIntervalHolder, _filters, _columnHeaders, _unselectedColor, _selectedColor);
REFLECT(FinanceButtonActionView);
REFLECT(FinanceImageColorView);
REFLECT(FinanceTextView);
REFLECT(FinanceBenefitsLossRatioView);
REFLECT(FinanceBenefitsLossRatioBackgroundView, _positiveColor, _negativeColor);
REFLECT(FinanceBenefitsLossRatioTextView);
REFLECT(FinanceBenefitsLossTextView);
// A class lists only its own fields: _source stands here once and not again with the two derived
// views. References that OnCreate looks up, such as _arrayHolder, are left out.
REFLECT(FinanceSourceTotalView, _source);
REFLECT(FinanceSourceTotalBackgroundView, _positiveColor, _negativeColor, _neutralColor);
REFLECT(FinanceSourceTotalTextView);
REFLECT(MoneyDisplay);

namespace {

/// Every model of the nearest holder above, from the first on, for the life of `owner`.
template <class Callback>
void FollowModels(Behaviour& owner, Ref<FinanceArrayModelHolder>& holder, Callback callback) {
    // The holder is written to the caller's field, so the component keeps the reference it
    // follows.
    holder = owner.GetComponentInParent<FinanceArrayModelHolder>();
    // NotNull drops missing models, which is why the callback can be given a reference. The
    // callbacks capture their component, so the subscription must end with the owner.
    holder->ArrayModel()
        .NotNull()
        .Subscribe([callback](const Ptr<const FinanceArrayModel>& model) { callback(*model); })
        .AddTo(&owner);
}

}  // namespace

// The column picks the last part of the key and the interval the one before: Week with column 1
// gives "Finances/Activity/Weeks/Last". Column 4 or -1 gives the empty key, and the check must
// precede the lookup because the array has four entries.
std::string FinanceFiltersBinder::GetLocalizationKey(FinanceTimeInterval interval, int columnIndex) {
    static constexpr const char* kColumns[] = {"Current", "Last", "TwoAgo", "ThreeAgo"};
    if (columnIndex < 0 || columnIndex >= static_cast<int>(std::size(kColumns))) return {};
    const char* period = nullptr;
    switch (interval) {
        case FinanceTimeInterval::Day: period = "Days"; break;
        case FinanceTimeInterval::Week: period = "Weeks"; break;
        case FinanceTimeInterval::Month: period = "Months"; break;
        default: return {};
    }
    return fmt::format("Finances/Activity/{}/{}", period, kColumns[columnIndex]);
}

void FinanceFiltersBinder::OnCreate() {
    // Without a screen above, only OnEnable's subscription brings updates.
    if (const Ref<UIScreen> screen = GetComponentInParent<UIScreen>()) {
        // Rebuilds the filters and titles each time the screen becomes visible, from the interval
        // held at that moment. This lasts for the life of the binder, unlike the subscription in
        // OnEnable, which ends on disable.
        screen->IsVisible()
            .Where([](bool visible) { return visible; })
            .Subscribe([this] { OnTimeIntervalChanged(_timeIntervalHolder->TimeInterval().Value()); })
            .AddTo(this);
    }
}

void FinanceFiltersBinder::OnEnable() {
    _timeIntervalHolder->TimeInterval()
        .Subscribe([this](FinanceTimeInterval interval) { OnTimeIntervalChanged(interval); })
        .AddToOnDisable(this);
}

// Every filter is rebuilt, not just the chosen one, because the one chosen before must lose its
// colour. For Week, the Week filter gets the selected colour, the others the unselected one, and
// the titles take their "Weeks" keys.
void FinanceFiltersBinder::OnTimeIntervalChanged(FinanceTimeInterval interval) {
    for (const FinanceFilter& filter : _filters)
        filter.ModelHolder->SetViewModel(CreateFilterViewModel(interval, filter.TimeInterval));
    for (const FinanceColumnHeader& header : _columnHeaders)
        header.ModelHolder->SetViewModel(CreateHeaderViewModel(interval, header.TimeIndex));
}

FinanceFilterViewModel FinanceFiltersBinder::CreateFilterViewModel(FinanceTimeInterval chosen,
                                                                   FinanceTimeInterval filter) {
    // A local copy of the reference lets the action capture the interval holder alone, so it does
    // not depend on the binder.
    const Ref<FinanceTimeIntervalHolder> holder = _timeIntervalHolder;
    return {Action([holder, filter] { holder->SetTimeInterval(filter); }),
            chosen == filter ? _selectedColor : _unselectedColor};
}

FinanceColumnHeaderViewModel FinanceFiltersBinder::CreateHeaderViewModel(FinanceTimeInterval chosen, int columnIndex) {
    return {GetLocalizationKey(chosen, columnIndex)};
}

void FinanceButtonActionView::OnCreate() {
    _button = GetComponent<Button>();
    _viewHolder = GetComponentInParent<FinanceFilterViewModelHolder>();
}

// The model is looked up at the click and not followed, so the button uses what the binder set
// last. A click before the first model does nothing.
void FinanceButtonActionView::OnEnable() {
    _button->OnClick()
        .Subscribe([this] {
            if (const auto& model = _viewHolder->ViewModel().Value(); model && model->OnClickedAction)
                model->OnClickedAction();
        })
        .AddToOnDisable(this);
}

void FinanceImageColorView::OnCreate() {
    _image = GetComponent<Image>();
    _viewHolder = GetComponentInParent<FinanceFilterViewModelHolder>();
}

void FinanceImageColorView::OnEnable() {
    _viewHolder->ViewModel()
        .Subscribe([this](const std::optional<FinanceFilterViewModel>& model) {
            // Until a model is set, the image keeps the colour it has.
            if (model) _image->SetColor(model->Color);
        })
        .AddToOnDisable(this);
}

void FinanceTextView::OnCreate() {
    _text = GetComponent<Text>();
    _viewHolder = GetComponentInParent<FinanceColumnHeaderViewModelHolder>();
}

void FinanceTextView::OnEnable() {
    _viewHolder->ViewModel()
        .Subscribe([this](const std::optional<FinanceColumnHeaderViewModel>& model) {
            // An empty key marks a column without a title and clears the text instead of being
            // looked up as a translation.
            if (model) _text->SetText(model->HeaderKey.empty() ? "" : Translations::Translate(model->HeaderKey));
        })
        .AddToOnDisable(this);
}

void FinanceBenefitsLossRatioView::OnCreate() {
    FollowModels(*this, _arrayHolder, [this](const FinanceArrayModel& model) { SetValue(model); });
}

// Needs the totals of the present and the previous period, and hides the display when either is
// absent. It also hides a ratio that rounds to 0: from 1000 to 1004 is 0.4 percent, so nothing is
// shown.
void FinanceBenefitsLossRatioView::SetValue(const FinanceArrayModel& model) {
    const FinanceTotals& totals = model.BenefitLossTotals;
    if (totals.size() < 2 || !totals[0] || !totals[1]) return Hide();
    const std::int64_t previous = *totals[1];
    const std::int64_t difference = *totals[0] - previous;
    // From 100 to 150 gives 50. From -100 to 50 gives 150 / -100 * 100 = -150, which abs makes
    // 150. Dividing by a negative total flips the sign, so the direction is taken from the
    // difference alone. A previous total of 0 counts as ratio 0, which avoids the division and
    // ends in Hide.
    const float ratio =
        std::abs(previous == 0 ? 0.F : static_cast<float>(difference) / static_cast<float>(previous) * 100);
    // A ratio too large for an int is no 0 either.
    if (ratio < 1e9F && Numbers::ReallyRoundToInt(ratio) == 0) return Hide();
    // The difference is not 0 here, since that gives ratio 0 and was hidden above. Display can
    // therefore take whatever is not below 0 for a rise.
    Display(difference, ratio);
}

void FinanceBenefitsLossRatioBackgroundView::OnCreate() {
    _image = GetComponent<Image>();
    FinanceBenefitsLossRatioView::OnCreate();
}

void FinanceBenefitsLossRatioBackgroundView::Display(std::int64_t difference, float) {
    // Undoes an earlier Hide, which switches the image off.
    _image->SetEnabled(true);
    _image->SetColor(difference < 0 ? _negativeColor : _positiveColor);
}

void FinanceBenefitsLossRatioBackgroundView::Hide() {
    _image->SetEnabled(false);
}

std::string FinanceBenefitsLossRatioTextView::FormatRatio(std::int64_t difference, float ratio) {
    // The ratio comes without a sign, so arrow and sign both follow the difference. A fall with
    // ratio 3.14159 reads "-3.14" after the down arrow.
    const bool down = difference < 0;
    // Halves go away from zero, as the month's ratio is rounded everywhere else: 12.5 reads 13, not 12.
    const std::string amount = ratio < 10 ? fmt::format("{:.2f}", std::round(static_cast<double>(ratio) * 100) / 100)
                                          : fmt::format("{:.0f}", std::round(static_cast<double>(ratio)));
    return fmt::format("{} {}{}", down ? TextIconSheet::ArrowDownSpriteTag() : TextIconSheet::ArrowUpSpriteTag(),
                       down ? "-" : "+", amount);
}

void FinanceBenefitsLossRatioTextView::OnCreate() {
    _text = GetComponent<Text>();
    FinanceBenefitsLossRatioView::OnCreate();
}

void FinanceBenefitsLossRatioTextView::Display(std::int64_t difference, float ratio) {
    _text->SetText(LocalizedString::FromKey("Finances/Overview/MonthRatio")
                       .Replace("#PERCENTAGE", FormatRatio(difference, ratio))
                       .ToString());
}

// Empties the text, where the background view disables its image.
void FinanceBenefitsLossRatioTextView::Hide() {
    _text->SetText("");
}

void FinanceBenefitsLossTextView::OnCreate() {
    _text = GetComponent<Text>();
    FollowModels(*this, _arrayHolder, [this](const FinanceArrayModel& model) { SetText(model); });
}

void FinanceBenefitsLossTextView::SetText(const FinanceArrayModel& model) {
    // The list may be empty, and front() must not be called then. An absent total is shown as an
    // amount of 0 here, not as the "-" of the table's rows.
    const std::optional<std::int64_t> current =
        model.BenefitLossTotals.empty() ? std::nullopt : model.BenefitLossTotals.front();
    _text->SetText(Utils::DisplayExactDollarValue(current.value_or(0)));
}

void FinanceSourceTotalView::OnCreate() {
    FollowModels(*this, _arrayHolder, [this](const FinanceArrayModel& model) { SetValue(model); });
}

void FinanceSourceTotalView::SetValue(const FinanceArrayModel& model) {
    // The source is matched by its configuration, not by its label or its place in the list, so
    // the order of the sources does not matter.
    const auto found = std::ranges::find_if(model.Sources, [this](const Ptr<IReadOnlyFinanceSource>& source) {
        return source->Configuration() == _source;
    });
    if (found == model.Sources.end()) throw std::invalid_argument("the finance table lacks " + _source->Key());
    const FinanceTotals& totals = (*found)->TotalPerTimeIndex();
    // An empty list and an absent present total reach Display alike, as no value.
    Display(totals.empty() ? std::nullopt : totals.front());
}

void FinanceSourceTotalBackgroundView::OnCreate() {
    _image = GetComponent<Image>();
    FinanceSourceTotalView::OnCreate();
}

void FinanceSourceTotalBackgroundView::Display(std::optional<std::int64_t> total) {
    // Same rule as the table's cells, but with the colours of this component: absent and 0 are
    // neutral.
    if (!total || *total == 0) return _image->SetColor(_neutralColor);
    _image->SetColor(*total < 0 ? _negativeColor : _positiveColor);
}

void FinanceSourceTotalTextView::OnCreate() {
    _text = GetComponent<Text>();
    FinanceSourceTotalView::OnCreate();
}

void FinanceSourceTotalTextView::Display(std::optional<std::int64_t> total) {
    _text->SetText(Utils::DisplayExactDollarValue(total.value_or(0)));
}

// Observes the dollar currency's own value, so no copy of the amount is kept here that could fall
// behind.
Observable<std::int64_t> MoneyDisplay::PropertyToObserve() {
    return CurrencyManager::GetCurrency(CurrencyType::Dollar)->CurrentValue();
}

void MoneyDisplay::UpdateComponent(const std::int64_t& amount) {
    GetText()->SetText(Numbers::FormatNumberWithSeparator(amount));
}

}  // namespace paxhaven
