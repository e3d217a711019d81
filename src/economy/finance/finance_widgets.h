/*
 * Declares the components around the finance table: the interval filters, the column titles and
 * the figures of the present period. The filters and titles work through small holders, into which
 * FinanceFiltersBinder puts a model and from which the views on the same object or below read it.
 * The figures share two abstract bases that pick the numbers out of the FinanceArrayModel and
 * leave the showing to derived classes, one for a background and one for a text. Each derived
 * class extends OnCreate and must still call the base's, or it receives no models.
 */
#pragma once

#include "economy/finance/finance_model.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "ui/framework/navigation/reactive_components.h"

namespace paxhaven {

class Button;
class Image;
class Text;

// What one filter button needs: the action for a click and the colour that tells whether it is the
// chosen one. The field Color hides the type of that name, hence the qualified type.
struct FinanceFilterViewModel {
    Action OnClickedAction;
    paxhaven::Color Color;
    bool operator==(const FinanceFilterViewModel&) const = default;
};

struct FinanceColumnHeaderViewModel {
    // A localization key and not the finished text; FinanceTextView translates it. Empty means no
    // title.
    std::string HeaderKey;
    bool operator==(const FinanceColumnHeaderViewModel&) const = default;
};

class FinanceFilterViewModelHolder final : public Behaviour {
    REFLECTED(FinanceFilterViewModelHolder, Behaviour);

public:
    const ReadOnlyReactiveProperty<std::optional<FinanceFilterViewModel>>& ViewModel() const { return _viewModel; }
    // The property holds an optional, which is empty as long as no model was set. This setter
    // cannot empty it again, so views need the check only for the time before the first model.
    void SetViewModel(FinanceFilterViewModel model) { _viewModel.SetValue(std::move(model)); }

private:
    ReactiveProperty<std::optional<FinanceFilterViewModel>> _viewModel;
};

// Works like the filter's holder, but is a type of its own, so that a parent search by type finds
// the right one of the two.
class FinanceColumnHeaderViewModelHolder final : public Behaviour {
    REFLECTED(FinanceColumnHeaderViewModelHolder, Behaviour);

public:
    const ReadOnlyReactiveProperty<std::optional<FinanceColumnHeaderViewModel>>& ViewModel() const {
        return _viewModel;
    }
    void SetViewModel(FinanceColumnHeaderViewModel model) { _viewModel.SetValue(std::move(model)); }

private:
    ReactiveProperty<std::optional<FinanceColumnHeaderViewModel>> _viewModel;
};

/// The buttons that choose the period of the finance table, and the titles of its columns.
class FinanceFiltersBinder final : public Behaviour {
    REFLECTED(FinanceFiltersBinder, Behaviour);

public:
    // Pairs one button's holder with the interval that the button chooses.
    struct FinanceFilter {
        REFLECTED(FinanceFilter);

        Ref<FinanceFilterViewModelHolder> ModelHolder;
        FinanceTimeInterval TimeInterval = FinanceTimeInterval::Month;
    };
    struct FinanceColumnHeader {
        REFLECTED(FinanceColumnHeader);

        Ref<FinanceColumnHeaderViewModelHolder> ModelHolder;
        // The column's place in time: 0 is the present period and 3 the oldest with a title. Other
        // values lead to an empty title.
        int TimeIndex = 0;
    };

    /// The empty key for a column or an interval that has no title.
    static std::string GetLocalizationKey(FinanceTimeInterval interval, int columnIndex);

private:
    void OnCreate() override;
    void OnEnable() override;
    // Runs for a changed interval and also when the screen becomes visible, so it must give the
    // same result when repeated with the same interval.
    void OnTimeIntervalChanged(FinanceTimeInterval interval);
    FinanceFilterViewModel CreateFilterViewModel(FinanceTimeInterval chosen, FinanceTimeInterval filter);
    static FinanceColumnHeaderViewModel CreateHeaderViewModel(FinanceTimeInterval chosen, int columnIndex);

    // Holds the chosen interval. The binder reads it and the filters' actions write it, so the
    // choice is kept in one place.
    Ref<FinanceTimeIntervalHolder> _timeIntervalHolder;
    std::vector<FinanceFilter> _filters;
    std::vector<FinanceColumnHeader> _columnHeaders;
    Color _unselectedColor, _selectedColor;
};

class FinanceButtonActionView final : public Behaviour {
    REFLECTED(FinanceButtonActionView, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    // Both are looked up in OnCreate and used in OnEnable without a check, so the object needs a
    // Button and a holder on itself or above.
    Ref<Button> _button;
    Ref<FinanceFilterViewModelHolder> _viewHolder;
};

// Colours its image by the filter's model, while enabled.
class FinanceImageColorView final : public Behaviour {
    REFLECTED(FinanceImageColorView, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<Image> _image;
    Ref<FinanceFilterViewModelHolder> _viewHolder;
};

class FinanceTextView final : public Behaviour {
    REFLECTED(FinanceTextView, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<Text> _text;
    Ref<FinanceColumnHeaderViewModelHolder> _viewHolder;
};

/// How the present period's benefit/loss compares with the one before.
class FinanceBenefitsLossRatioView : public Behaviour {
    REFLECTED(FinanceBenefitsLossRatioView, Behaviour);

public:
    void SetValue(const FinanceArrayModel& model);

protected:
    // Starts following the models, so Display or Hide may run from then on. It is protected, not
    // private, because derived classes call it at the end of their own OnCreate.
    void OnCreate() override;
    // The difference carries the direction and the ratio is the size in percent, never negative.
    // Called only when the ratio does not round to 0.
    virtual void Display(std::int64_t difference, float ratio) = 0;
    // Called when a total is absent, the previous one is 0 or the change is too small to show. A
    // later Display must undo it.
    virtual void Hide() = 0;

private:
    Ref<FinanceArrayModelHolder> _arrayHolder;
};

class FinanceBenefitsLossRatioBackgroundView final : public FinanceBenefitsLossRatioView {
    REFLECTED(FinanceBenefitsLossRatioBackgroundView, FinanceBenefitsLossRatioView);

    void OnCreate() override;
    void Display(std::int64_t difference, float ratio) override;
    void Hide() override;

    // No neutral colour is needed, because a difference of 0 is hidden and not displayed.
    Color _positiveColor, _negativeColor;
    Ref<Image> _image;
};

class FinanceBenefitsLossRatioTextView final : public FinanceBenefitsLossRatioView {
    REFLECTED(FinanceBenefitsLossRatioTextView, FinanceBenefitsLossRatioView);

public:
    /// "#PERCENTAGE" of the month's text: an arrow, a sign, and the ratio with two decimals below 10.
    static std::string FormatRatio(std::int64_t difference, float ratio);

private:
    void OnCreate() override;
    void Display(std::int64_t difference, float ratio) override;
    void Hide() override;

    Ref<Text> _text;
};

/// The present period's benefit/loss.
class FinanceBenefitsLossTextView final : public Behaviour {
    REFLECTED(FinanceBenefitsLossTextView, Behaviour);

    void OnCreate() override;
    // Takes the first total of the model's benefit/loss and treats an absent one as 0.
    void SetText(const FinanceArrayModel& model);

    Ref<FinanceArrayModelHolder> _arrayHolder;
    Ref<Text> _text;
};

/// The present period's total of one source.
class FinanceSourceTotalView : public Behaviour {
    REFLECTED(FinanceSourceTotalView, Behaviour);

public:
    /// Throws std::invalid_argument when the model lacks the source.
    void SetValue(const FinanceArrayModel& model);

protected:
    void OnCreate() override;
    // Gets no value when the source has no total for the present period, so each derived class
    // decides how that looks.
    virtual void Display(std::optional<std::int64_t> total) = 0;

private:
    // Selects the source whose total is shown. It must be set before the first model arrives, as
    // SetValue compares with it and uses its key in the error.
    Ref<FinanceSourceConfiguration> _source;
    Ref<FinanceArrayModelHolder> _arrayHolder;
};

class FinanceSourceTotalBackgroundView final : public FinanceSourceTotalView {
    REFLECTED(FinanceSourceTotalBackgroundView, FinanceSourceTotalView);

    void OnCreate() override;
    void Display(std::optional<std::int64_t> total) override;

    // Chosen by the sign of the total, neutral for 0 or an absent one.
    Color _positiveColor, _negativeColor, _neutralColor;
    Ref<Image> _image;
};

class FinanceSourceTotalTextView final : public FinanceSourceTotalView {
    REFLECTED(FinanceSourceTotalTextView, FinanceSourceTotalView);

    void OnCreate() override;
    // Shows an absent total as an amount of 0, so the text is not left empty.
    void Display(std::optional<std::int64_t> total) override;

    Ref<Text> _text;
};

/// The player's dollars, with separators.
class MoneyDisplay final : public Text2DDisplayWithReactiveProperty<std::int64_t> {
    REFLECTED(MoneyDisplay, ReactiveComponent);

    Observable<std::int64_t> PropertyToObserve() override;
    void UpdateComponent(const std::int64_t& amount) override;
};

}  // namespace paxhaven
