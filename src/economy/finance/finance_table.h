#pragma once

#include "economy/finance/finance_view_models.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

class Button;
class Graphic;
class Image;
class Text;

/// The finance table: the three total rows, then each source with its categories, and the lines of the unfolded
/// ones. Rows are told apart by their titles.
class FinanceAdapter final : public MultiViewTypeAdapter {
    REFLECTED(FinanceAdapter, MultiViewTypeAdapter);

public:
    void RefreshContent(const Ptr<const FinanceArrayModel>& model);
    /// Shows the last model again, as after a category was unfolded.
    void Refresh();

private:
    void OnCreate() override;
    bool HasStableIds() const override { return true; }
    std::vector<TemplateAndType> GetViewHoldersAndTypes() override;

    Color _colorCategoryOnExpansion{1, 235.F / 255, 4.F / 255, 1};
    FinanceCellStyle _cellStyle;
    Ref<FinanceArrayModelHolder> _arrayModelHolder;
    Ptr<const FinanceArrayModel> _model;
    Ref<ViewHolder> _benefitLoss, _investments, _cashFlow, _category, _sourceHeader, _line;
};

/// Shows each model of the row that has that interface, while it is enabled.
template <class T>
class FinanceBaseView : public Behaviour {
protected:
    virtual void Set(const T& model) = 0;

    void OnEnable() override {
        _observeViewModel = GetModelObservableNotNull<T>(this);
        _observeViewModel.Subscribe([this](const auto& model) { Set(*model); }).AddToOnDisable(this);
    }

private:
    Observable<ModelHandle<T>> _observeViewModel;
};

/// Its button and its arrow show only for a category that can unfold.
class FinanceCanExpandView final : public FinanceBaseView<IFinanceCanExpandView> {
    REFLECTED(FinanceCanExpandView, Behaviour);
    void Set(const IFinanceCanExpandView& model) override;

    Ref<Button> _button;
    Ref<SceneObject> _toEnableWhenCanExpand;
};

class FinanceChangeColorWhenExpanded final : public FinanceBaseView<IFinanceLabelColorView> {
    REFLECTED(FinanceChangeColorWhenExpanded, Behaviour);
    void OnCreate() override;
    void Set(const IFinanceLabelColorView& model) override;

    Ref<Graphic> _graphic;
};

class FinanceColorBackgroundView final : public FinanceBaseView<IFinanceTotalColors> {
    REFLECTED(FinanceColorBackgroundView, Behaviour);
    void Set(const IFinanceTotalColors& model) override;

    std::vector<Ref<Image>> _images;
};

class FinanceColorTextView final : public FinanceBaseView<IFinanceTotalColors> {
    REFLECTED(FinanceColorTextView, Behaviour);
    void Set(const IFinanceTotalColors& model) override;

    std::vector<Ref<Text>> _texts;
};

/// Turns its arrow down while the category is unfolded.
class FinanceExpandableView final : public FinanceBaseView<IFinanceExpandableView> {
    REFLECTED(FinanceExpandableView, Behaviour);

public:
    static float GetAngle(bool expanded) { return expanded ? -90.F : 0.F; }

private:
    void Set(const IFinanceExpandableView& model) override;
};

class FinanceIconView final : public FinanceBaseView<IFinanceIcon> {
    REFLECTED(FinanceIconView, Behaviour);
    void OnCreate() override;
    void Set(const IFinanceIcon& model) override;

    Ref<Image> _image;
};

class FinanceLabelView final : public FinanceBaseView<IFinanceLabel> {
    REFLECTED(FinanceLabelView, Behaviour);
    void OnCreate() override;
    void Set(const IFinanceLabel& model) override;

    Ref<Text> _text;
};

class FinanceTotalsView final : public FinanceBaseView<IFinanceTotals> {
    REFLECTED(FinanceTotalsView, Behaviour);
    void Set(const IFinanceTotals& model) override;

    std::vector<Ref<Text>> _values;
};

/// Unfolds or folds the category of its row.
class FinanceExpandingAction final : public Behaviour {
    REFLECTED(FinanceExpandingAction, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<Button> _button;
    ModelHandle<IFinanceExpandingAction> _latest;
};

}  // namespace paxhaven
