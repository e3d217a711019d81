/*
 * Shows the chart's title and a legend with one entry for each series. The legend keeps the latest
 * style and series list, and a change of either goes through ApplyCurrentStyle, which throws the
 * entries away and builds them again.
 */
#include "ui/framework/charts/graph_legend.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "ui/framework/charts/graph_utils.h"
#include "ui/framework/charts/series.h"

namespace paxhaven {

REFLECT(GraphTitle, _label);
REFLECT(GraphLegendElement, _icon, _label);
REFLECT(GraphLegend, _background, _container);

void GraphTitle::SetStyle(const TitleStyle& style) {
    GetSceneObject().SetActive(style.IsVisible);
    // A hidden title keeps its old colour and size until a visible style arrives.
    if (!style.IsVisible) return;
    _label->SetColor(style.Color);
    _label->SetFontSize(static_cast<float>(style.FontSize));
}

void GraphTitle::SetTitle(const std::string& title) {
    _label->SetText(title);
}

void GraphLegendElement::Init(const Ref<Series>& series) {
    _series = series;
    Refresh();
}

void GraphLegendElement::Refresh() {
    if (!_series) return Log::Error("Something went wrong, series was not init before refresh for legend element.");
    // Title and colour are read once, so a later change in the series shows only after another
    // refresh.
    _label->SetText(_series->Title());
    _icon->SetColor(_series->GetStyle()->Color);
}

void GraphLegendElement::SetStyle(const LegendStyle& style) {
    _label->SetFontSize(static_cast<float>(style.FontSize));
}

void GraphLegend::SetStyle(const LegendStyle& style) {
    _style = style;
    ApplyCurrentStyle();
}

void GraphLegend::Refresh(std::vector<Ref<Series>> series) {
    _series = std::move(series);
    ApplyCurrentStyle();
}

void GraphLegend::ApplyCurrentStyle() {
    Show(_style.IsVisible);
    // The stored series outlast hiding, so a later visible style can build their entries.
    if (!_style.IsVisible) return;
    _background->SetColor(_style.Color);
    GraphUtils::DestroyChildren(_container->GetSceneObject());
    // Old entries are gone by now, which leaves an emptied legend blank. It also keeps the
    // division below from meeting a count of zero.
    if (_series.empty()) return;

    for (const Ref<Series>& series : _series) {
        const Ref<GraphLegendElement> entry = Instantiate(_style.LegendElementTemplate, _container);
        entry->Init(series);
        entry->SetStyle(_style);
    }
    const Vector2 size = _container->GetRectTransform().Size();
    // Three series in a container of 200 by 120 get cells of 200 by 40.
    _container->SetCellSize({RoundToInt(size.x), RoundToInt(size.y / static_cast<float>(_series.size()))});
}

}  // namespace paxhaven
