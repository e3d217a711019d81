/*
 * Draws finance totals as a bar chart and lets one source at a time show its amounts. On an
 * interval change FinanceGraphScreen runs the refresher first, then fills the benefit/loss row and
 * redraws the bars, as both read the refreshed array model. The legend keys, the amount views and
 * the clear button do not call each other: they share one ActiveSourceTooltipHolder, found among
 * their parents. Each refresh clears that holder before the bars are replaced.
 */
#include "economy/finance/finance_graph_screen.h"

#include <algorithm>
#include <limits>

#include "economy/finance/finance_configuration.h"
#include "engine/reflect/contexts.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/ui_layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/charts/graph.h"
#include "ui/framework/charts/series_elements.h"

namespace paxhaven {

REFLECT(ActiveSourceTooltipHolder);
REFLECT(ActiveSourceTooltipToggle, _source);
REFLECT(FinanceBarSourceHolder, _source);
REFLECT(ActiveSourceTooltipView, _label, _value);
REFLECT(ClearTooltipsButton);
REFLECT(FinanceGraphScreen::SourceStyle, _style, _configuration);
REFLECT(FinanceGraphScreen, _graph, _graphStyleData, _refresher, _timeIntervalHolder, _benefitLossModelHolder,
        _arrayModelHolder, _activeTooltipSourceHolder, _targets, _sourceStyles, _zeroStyle, _emptyHint, _cellStyle,
        _minAxisTick, _maxAxisTick, _marginMin, _marginMax);

void ActiveSourceTooltipToggle::OnCreate() {
    _toggle = GetComponent<Toggle>();
    _holder = GetComponentInParent<ActiveSourceTooltipHolder>();
    _toggle->OnValueChangedAsObservable()
        .Subscribe([this](bool on) {
            if (on) {
                _holder->SetActiveSource(_source);
            } else if (_holder->ActiveSource().Value() == _source) {
                // Turned off by the player: its amounts go with it, or the key would read off over shown amounts.
                _holder->Clear();
            }
        })
        .AddTo(this);
    _holder->ActiveSource()
        .Subscribe([this](const Ref<FinanceSourceConfiguration>& active) {
            // Set without a notification, or each change of the active source would come back
            // through the handler above and could write to the holder again.
            _toggle->SetIsOnWithoutNotify(active && active == _source);
        })
        .AddTo(this);
}

void ActiveSourceTooltipView::OnCreate() {
    // SetEnable reads these three, so they are found before the subscription that can call it.
    _arrayModelHolder = GetComponentInParent<FinanceArrayModelHolder>();
    _sourceHolder = GetComponentInParent<FinanceBarSourceHolder>();
    _valueElement = GetComponentInParent<SeriesValueElement>();
    const Ref<ActiveSourceTooltipHolder> holder = GetComponentInParent<ActiveSourceTooltipHolder>();
    holder->ActiveSource()
        .Subscribe([this](const Ref<FinanceSourceConfiguration>& active) {
            SetEnable(active && active == _sourceHolder->Source());
        })
        .AddTo(this);
}

void ActiveSourceTooltipView::SetEnable(bool active) {
    const std::int64_t value = ToInt64(_valueElement->GetValue().y);
    GetSceneObject().SetActive(active && value != 0);
    if (!active || value == 0) return;

    _label->SetText(_sourceHolder->Source()->Label());
    _value->SetText(Utils::DisplayExactDollarValue(value));
    GetTransform().SetLocalEulerAngles({0, 0, value < 0 ? 180.F : 0.F});

    // The tooltips of the right half open towards the left, so that none leaves the chart.
    int count = 0, position = 0;
    if (const Ptr<const FinanceArrayModel>& model = _arrayModelHolder->ArrayModel().Value()) {
        count = static_cast<int>(model->Sources.size());
        const auto found = std::ranges::find_if(model->Sources, [this](const Ptr<IReadOnlyFinanceSource>& source) {
            return source->Configuration() == _sourceHolder->Source();
        });
        position = static_cast<int>(found - model->Sources.begin());
    }
    // Counted over all sources of the model, drawn or not: of 5, positions 0 to 2 get 1, while 3
    // and 4 get -1, as both are at least 2.5. Without a model, or for a source it lacks, position
    // equals count and the side is -1.
    const float side = static_cast<float>(position) >= static_cast<float>(count) * 0.5F ? -1.F : 1.F;
    // A scale of -1 mirrors the view, and a text directly under it would read backwards; the
    // text's own -1 cancels that.
    for (Transform* transform : {&GetTransform(), &_label->GetTransform(), &_value->GetTransform()}) {
        const Vector3 scale = transform->LocalScale();
        transform->SetLocalScale({side, scale.y, scale.z});
    }

    // Beyond the bar's end, unless that passes the chart's edge: then over the end of the bar itself.
    RectTransform& place = *RectTransform::Of(this);
    // Remembered once, since a later showing may find the negated offset that the last line left
    // here, and reading that would swap the two places.
    if (!_beyondEnd) _beyondEnd = place.AnchoredPosition().y;
    place.SetAnchoredPosition({place.AnchoredPosition().x, *_beyondEnd});
    const Ref<Graph> graph = GetComponentInParent<Graph>();
    if (!graph) return;
    // The new texts may change the view's size, so the layout is brought up to date before the
    // rectangles are compared.
    UiLayout::RebuildNow(place);
    const Rect chart = RectTransform::Of(graph)->WorldRect(), shown = place.WorldRect();
    if (shown.y < chart.y || shown.y + shown.height > chart.y + chart.height)
        place.SetAnchoredPosition({place.AnchoredPosition().x, -*_beyondEnd});
}

void ClearTooltipsButton::OnCreate() {
    BaseButton::OnCreate();
    _holder = GetComponentInParent<ActiveSourceTooltipHolder>();
    // While no source shows its amounts there is nothing to hide.
    _holder->ActiveSource()
        .Subscribe([this](const Ref<FinanceSourceConfiguration>& source) {
            GetButton()->SetInteractable(static_cast<bool>(source));
        })
        .AddTo(this);
}

// Clearing the source is enough: the holder's listeners hide the amounts, turn the legend key off
// and disable this button.
void ClearTooltipsButton::OnClick() {
    _holder->Clear();
}

FinanceGraphScreen::ValueRange FinanceGraphScreen::GetValueRange(const std::vector<std::vector<Vector2>>& series) {
    // Starts inverted, so the first point sets both ends. Without points the inverted range is
    // returned, so SetupGraph leaves early when it has no series.
    ValueRange range{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
    for (const std::vector<Vector2>& points : series) {
        for (const Vector2& point : points) {
            const std::int64_t y = ToInt64(point.y);
            range.Lowest = std::min(range.Lowest, y);
            range.Highest = std::max(range.Highest, y);
        }
    }
    return range;
}

// With margins of 0.1, a range of -500 to 1000 gives -550 and 1100. For 0 to 1000 the scaled low
// is 0, so the lower bound is taken from the upper one instead: -110.
std::pair<std::int64_t, std::int64_t> FinanceGraphScreen::GetAxisBounds(ValueRange range, float marginMin,
                                                                        float marginMax) {
    const float upper = std::trunc((marginMax + 1) * static_cast<float>(range.Highest));
    float lower = std::trunc((marginMin + 1) * static_cast<float>(range.Lowest));
    if (lower >= 0) lower = std::trunc(marginMin * -upper);
    return {ToInt64(lower), ToInt64(upper)};
}

// The sources interleave along x: of 3 sources, the one at offset 1 stands at 1, 4, 7 and so on. A
// period without a total still gets a point, of height 0, so that each period keeps its place.
std::vector<Vector2> FinanceGraphScreen::GetSeriesForSource(const IReadOnlyFinanceSource& source, int sourceCount,
                                                            int offset) {
    std::vector<Vector2> points;
    const FinanceTotals& totals = source.TotalPerTimeIndex();
    for (std::size_t period = 0; period < totals.size(); ++period) {
        points.emplace_back(static_cast<float>(static_cast<int>(period) * sourceCount + offset),
                            static_cast<float>(totals[period].value_or(0)));
    }
    return points;
}

// GetChartStyleData gives null for a source without an entry and SetupGraph hands its result to
// Draw untested, so a missing style must be caught here.
void FinanceGraphScreen::CheckContent(ContentCheck& check) const {
    for (const Ref<FinanceSourceConfiguration>& target : _targets) {
        check.Require(static_cast<bool>(GetChartStyleData(target)), "one of its targets has no style");
    }
    check.Require(!_targets.empty(), "it draws no source");
}

void FinanceGraphScreen::OpenActions() {
    // Set before the subscription exists, so no refresh runs for an interval left over from the
    // last opening.
    _timeIntervalHolder->SetTimeInterval(FinanceTimeInterval::Month);
    _serialDisposable = _timeIntervalHolder->TimeInterval().Subscribe(
        [this](FinanceTimeInterval) { Refresh(_timeIntervalHolder->TimeInterval().Value()); });
    UIWindow::OpenActions();
}

void FinanceGraphScreen::CloseActions() {
    _serialDisposable.Dispose();
    UIWindow::CloseActions();
}

void FinanceGraphScreen::Refresh(FinanceTimeInterval interval) {
    _refresher->Refresh(interval);
    _benefitLossModelHolder->SetModel(FinanceViewModelFactory::GetBenefitLossForGraph(
        _cellStyle, _arrayModelHolder->ArrayModel().Value()->BenefitLossTotals));
    _activeTooltipSourceHolder->Clear();
    SetupGraph();
}

// Keeps the order of the model, not that of _targets, so the bars of a group follow the finance
// table. A target that the model lacks is left out.
std::vector<Ptr<IReadOnlyFinanceSource>> FinanceGraphScreen::GetSeriesList() const {
    std::vector<Ptr<IReadOnlyFinanceSource>> drawn;
    for (const Ptr<IReadOnlyFinanceSource>& source : _arrayModelHolder->ArrayModel().Value()->Sources) {
        if (std::ranges::count(_targets, source->Configuration()) > 0) drawn.push_back(source);
    }
    return drawn;
}

Ref<ChartStyleData> FinanceGraphScreen::GetChartStyleData(const Ref<FinanceSourceConfiguration>& source) const {
    const auto found =
        std::ranges::find_if(_sourceStyles, [&](const SourceStyle& entry) { return entry.Configuration() == source; });
    return found == _sourceStyles.end() ? nullptr : found->Style();
}

void FinanceGraphScreen::SetupGraph() {
    const std::vector<Ptr<IReadOnlyFinanceSource>> sources = GetSeriesList();
    const int count = static_cast<int>(sources.size());
    std::vector<std::vector<Vector2>> series;
    for (int k = 0; k < count; ++k)
        series.push_back(GetSeriesForSource(*sources[static_cast<std::size_t>(k)], count, k));

    _graph->Clear();
    _graph->Init();
    if (series.empty()) return;
    const ValueRange range = GetValueRange(series);
    _emptyHint->SetActive(range.Lowest == 0 && range.Highest == 0);
    const auto [lower, upper] = GetAxisBounds(range, _marginMin, _marginMax);
    _graph->SetOptimalTicks(lower, upper, _minAxisTick, _maxAxisTick, false);
    for (int k = 0; k < count; ++k)
        _graph->Draw(series[static_cast<std::size_t>(k)],
                     GetChartStyleData(sources[static_cast<std::size_t>(k)]->Configuration()), -1, "");
    // Bars stand at whole numbers from 0: 2 sources over 6 periods end at 11, and the zero line
    // runs from -0.5 to 11.5, half a step past the outer bars.
    const float end = static_cast<float>(count * static_cast<int>(series.front().size()) - 1) + 0.5F;
    _graph->Draw(std::vector<Vector2>{{-0.5F, 0}, {end, 0}}, _zeroStyle, -1, "");
}

}  // namespace paxhaven
