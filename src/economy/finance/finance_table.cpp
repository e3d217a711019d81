/*
 * Turns the finance model into a flat list of rows and fills the views of each row. FinanceAdapter
 * listens to the nearest FinanceArrayModelHolder above it and rebuilds the whole list for each
 * model it receives. The small view classes each copy one aspect of a row's view model, such as
 * its label, icon, totals or colors, into engine components. FinanceExpandingAction passes clicks
 * to the action of the row's latest model.
 */
#include "economy/finance/finance_table.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(FinanceAdapter, _colorCategoryOnExpansion, _cellStyle, _benefitLoss, _investments, _cashFlow, _category,
        _sourceHeader, _line);
REFLECT(FinanceCanExpandView, _button, _toEnableWhenCanExpand);
REFLECT(FinanceChangeColorWhenExpanded);
REFLECT(FinanceColorBackgroundView, _images);
REFLECT(FinanceColorTextView, _texts);
REFLECT(FinanceExpandableView);
REFLECT(FinanceIconView);
REFLECT(FinanceLabelView);
REFLECT(FinanceTotalsView, _values);
REFLECT(FinanceExpandingAction);

void FinanceAdapter::OnCreate() {
    MultiViewTypeAdapter::OnCreate();
    _arrayModelHolder = GetComponentInParent<FinanceArrayModelHolder>();
    // NotNull skips the empty value that the holder has before its first refresh.
    _arrayModelHolder->ArrayModel()
        .NotNull()
        .Subscribe([this](const Ptr<const FinanceArrayModel>& model) { RefreshContent(model); })
        .AddTo(this);
}

// Pairs each row template with its view model type. RefreshContent has to use the same pairs,
// since it takes an item's view type from the template.
std::vector<MultiViewTypeAdapter::TemplateAndType> FinanceAdapter::GetViewHoldersAndTypes() {
    return {Showing<BenefitLossViewModel>(_benefitLoss), Showing<InvestmentViewModel>(_investments),
            Showing<CashFlowViewModel>(_cashFlow),       Showing<CategoryViewModel>(_category),
            Showing<SourceViewModel>(_sourceHeader),     Showing<LineViewModel>(_line)};
}

void FinanceAdapter::RefreshContent(const Ptr<const FinanceArrayModel>& model) {
    using namespace FinanceViewModelFactory;
    const auto item = [](const Ref<ViewHolder>& row, auto viewModel) {
        return ViewTypeItem(row->GetViewType(), AnyModel(std::move(viewModel)));
    };
    std::vector<ViewTypeItem> items;
    items.push_back(item(_benefitLoss, GetBenefitLoss(_cellStyle, model->BenefitLossTotals)));
    items.push_back(item(_cashFlow, GetCashFlow(model->CashFlowTotals)));
    items.push_back(item(_investments, GetInvestment(model->Investments)));
    // Given to the category rows so that they can have the list rebuilt. It captures this adapter
    // and must not be called after it is gone.
    const Action refresh([this] { Refresh(); });
    for (const Ptr<IReadOnlyFinanceSource>& source : model->Sources) {
        items.push_back(item(_sourceHeader, GetSource(*source)));
        for (const Ptr<IReadOnlyFinanceCategory>& category : source->Categories()) {
            items.push_back(item(_category, GetCategory(category, refresh, _colorCategoryOnExpansion, _cellStyle)));
            // A folded category adds only its own row. Two sources of three folded categories each
            // make 3 + 2 + 6 = 11 rows; unfolding one with four lines makes 15.
            if (!category->Expanded()) continue;
            for (const Ptr<FinanceDetailModel>& detail : category->Details())
                items.push_back(item(_line, GetLine(*detail)));
        }
    }
    Replace(std::move(items));
    // Kept for Refresh, which builds the rows again from the same categories and so picks up a
    // changed Expanded().
    _model = model;
}

void FinanceAdapter::Refresh() {
    if (_model) RefreshContent(_model);
}

void FinanceCanExpandView::Set(const IFinanceCanExpandView& model) {
    _toEnableWhenCanExpand->SetActive(model.CanExpand);
    _button->SetInteractable(model.CanExpand);
}

void FinanceChangeColorWhenExpanded::OnCreate() {
    _graphic = GetComponent<Graphic>();
}

void FinanceChangeColorWhenExpanded::Set(const IFinanceLabelColorView& model) {
    _graphic->SetColor(model.Color);
}

void FinanceColorBackgroundView::Set(const IFinanceTotalColors& model) {
    // Stops at the shorter of the two: 4 colors and 3 images set 3. Images beyond the model's
    // count keep the color they had.
    for (int i = 0; i < model.Count() && i < static_cast<int>(_images.size()); ++i)
        _images[static_cast<std::size_t>(i)]->SetColor(model.GetColor(i));
}

void FinanceColorTextView::Set(const IFinanceTotalColors& model) {
    for (int i = 0; i < model.Count() && i < static_cast<int>(_texts.size()); ++i)
        _texts[static_cast<std::size_t>(i)]->SetColor(model.GetColor(i));
}

void FinanceExpandableView::Set(const IFinanceExpandableView& model) {
    GetTransform().SetLocalEulerAngles({0, 0, GetAngle(model.Expanded)});
}

void FinanceIconView::OnCreate() {
    _image = GetComponent<Image>();
}

void FinanceIconView::Set(const IFinanceIcon& model) {
    _image->SetSprite(model.Icon);
}

void FinanceLabelView::OnCreate() {
    _text = GetComponent<Text>();
}

void FinanceLabelView::Set(const IFinanceLabel& model) {
    _text->SetText(model.GetLabel());
}

void FinanceTotalsView::Set(const IFinanceTotals& model) {
    // Texts beyond the model's count keep their former content, so a row needs as many texts as
    // the table has columns.
    for (int i = 0; i < model.Count() && i < static_cast<int>(_values.size()); ++i)
        _values[static_cast<std::size_t>(i)]->SetText(model.GetTotal(i));
}

void FinanceExpandingAction::OnCreate() {
    _button = GetComponent<Button>();
    // Subscribed once for the component's life; the model is looked up at the click, so a row
    // given another model needs no new subscription. Without a model or an action, a click does
    // nothing.
    _button->OnClick()
        .Subscribe([this] {
            if (_latest && _latest->OnExpanding) _latest->OnExpanding();
        })
        .AddTo(this);
}

void FinanceExpandingAction::OnEnable() {
    // Follows the row's model only while enabled, and starts anew each time the row is enabled
    // again.
    GetModelObservableNotNull<IFinanceExpandingAction>(this)
        .Subscribe([this](const ModelHandle<IFinanceExpandingAction>& model) { _latest = model; })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
