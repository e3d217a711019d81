/*
 * Declares the title and the legend of a chart, which take their looks from style structures and
 * can be hidden by them.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "ui/framework/charts/chart_styles.h"

namespace paxhaven {

class Image;
class LayoutGrid;
class Series;
class Text;

class GraphTitle final : public Behaviour {
    REFLECTED(GraphTitle, Behaviour);

public:
    void SetStyle(const TitleStyle& style);
    void SetTitle(const std::string& title);

private:
    Ref<Text> _label;
};

/// The colour and the title of one series.
class GraphLegendElement final : public Behaviour {
    REFLECTED(GraphLegendElement, Behaviour);

public:
    // Has to come before Refresh, which logs an error and changes nothing without a series.
    void Init(const Ref<Series>& series);
    void Refresh();
    void SetStyle(const LegendStyle& style);

private:
    Ref<Image> _icon;
    Ref<Text> _label;
    Ref<Series> _series;
};

/// Shares its height between an entry for each series.
class GraphLegend final : public Behaviour {
    REFLECTED(GraphLegend, Behaviour);

public:
    void Show(bool show) { GetSceneObject().SetActive(show); }
    void SetStyle(const LegendStyle& style);
    // Replaces the whole list, so pass all the series to show; an empty list clears the entries.
    void Refresh(std::vector<Ref<Series>> series);

private:
    void ApplyCurrentStyle();

    Ref<Image> _background;
    Ref<LayoutGrid> _container;
    // Kept so that a new series list can be shown without passing the style again.
    LegendStyle _style;
    std::vector<Ref<Series>> _series;
};

}  // namespace paxhaven
