#pragma once

#include "economy/finance/finance_view_models.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class ChartStyleData;
class Graph;
class GraphStyleData;
class ModelHolder;
class SeriesValueElement;
class Text;
class Toggle;

/// Which source's bars show their amounts. None at first.
class ActiveSourceTooltipHolder final : public Behaviour {
    REFLECTED(ActiveSourceTooltipHolder, Behaviour);

public:
    const ReadOnlyReactiveProperty<Ref<FinanceSourceConfiguration>>& ActiveSource() const { return _activeSource; }
    void SetActiveSource(const Ref<FinanceSourceConfiguration>& source) { _activeSource.SetValue(source); }
    void Clear() { _activeSource.SetValue(nullptr); }

private:
    ReactiveProperty<Ref<FinanceSourceConfiguration>> _activeSource;
};

/// A key of the chart's legend: it makes its source the one that shows its amounts.
class ActiveSourceTooltipToggle final : public Behaviour {
    REFLECTED(ActiveSourceTooltipToggle, Behaviour);

    void OnCreate() override;

    Ref<FinanceSourceConfiguration> _source;
    Ref<Toggle> _toggle;
    Ref<ActiveSourceTooltipHolder> _holder;
};

/// Which source a bar of the chart belongs to.
class FinanceBarSourceHolder final : public Behaviour {
    REFLECTED(FinanceBarSourceHolder, Behaviour);

public:
    const Ref<FinanceSourceConfiguration>& Source() const { return _source; }

private:
    Ref<FinanceSourceConfiguration> _source;
};

/// The amount over one bar, while its source is the active one. A bar of 0 shows none.
class ActiveSourceTooltipView final : public Behaviour {
    REFLECTED(ActiveSourceTooltipView, Behaviour);

    void OnCreate() override;
    void SetEnable(bool active);

    Ref<Text> _label, _value;
    Ref<FinanceArrayModelHolder> _arrayModelHolder;
    Ref<FinanceBarSourceHolder> _sourceHolder;
    Ref<SeriesValueElement> _valueElement;
    /// How far from the bar's end its prefab hangs it.
    std::optional<float> _beyondEnd;
};

class ClearTooltipsButton final : public BaseButton {
    REFLECTED(ClearTooltipsButton, BaseButton);

    void OnCreate() override;
    void OnClick() override;

    Ref<ActiveSourceTooltipHolder> _holder;
};

/// The totals of some sources as bars, one group for each period with the present one on the left, over the
/// benefit/loss row. It opens on months.
class FinanceGraphScreen final : public UIWindow {
    REFLECTED(FinanceGraphScreen, UIWindow);

public:
    struct SourceStyle {
        REFLECTED(SourceStyle);

    public:
        const Ref<ChartStyleData>& Style() const { return _style; }
        const Ref<FinanceSourceConfiguration>& Configuration() const { return _configuration; }

        Ref<ChartStyleData> _style;
        Ref<FinanceSourceConfiguration> _configuration;
    };

    struct ValueRange {
        std::int64_t Lowest, Highest;
    };
    /// The least and the greatest height among the points.
    static ValueRange GetValueRange(const std::vector<std::vector<Vector2>>& series);
    /// The bounds of the value axis, with some room under zero even when nothing is below it.
    static std::pair<std::int64_t, std::int64_t> GetAxisBounds(ValueRange range, float marginMin, float marginMax);
    /// The bars of the source at `offset` among `sourceCount`, one for each period.
    static std::vector<Vector2> GetSeriesForSource(const IReadOnlyFinanceSource& source, int sourceCount, int offset);

    void CheckContent(ContentCheck& check) const override;

private:
    void OpenActions() override;
    void CloseActions() override;
    void Refresh(FinanceTimeInterval interval);
    void SetupGraph();
    std::vector<Ptr<IReadOnlyFinanceSource>> GetSeriesList() const;
    Ref<ChartStyleData> GetChartStyleData(const Ref<FinanceSourceConfiguration>& source) const;

    Ref<Graph> _graph;
    Ref<GraphStyleData> _graphStyleData;
    Ref<FinanceRefresher> _refresher;
    Ref<FinanceTimeIntervalHolder> _timeIntervalHolder;
    Ref<ModelHolder> _benefitLossModelHolder;
    Ref<FinanceArrayModelHolder> _arrayModelHolder;
    Ref<ActiveSourceTooltipHolder> _activeTooltipSourceHolder;
    std::vector<Ref<FinanceSourceConfiguration>> _targets;
    std::vector<SourceStyle> _sourceStyles;
    Ref<ChartStyleData> _zeroStyle;
    /// Over the chart while none of its bars has a height.
    Ref<SceneObject> _emptyHint;
    FinanceCellStyle _cellStyle;
    int _minAxisTick = 6;
    int _maxAxisTick = 10;
    float _marginMin = 0.1F;
    float _marginMax = 0.1F;
    Subscription _serialDisposable;
};

}  // namespace paxhaven
