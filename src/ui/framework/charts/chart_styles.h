#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "ui/framework/charts/value_formatter.h"

namespace paxhaven {

class AxisTick;
class DrawArea;
class GraphLegendElement;
class Material;
class SeriesBar;
class SeriesDot;
class SeriesLink;

ENUM(ChartType, Line, Bar, Area);
ENUM(LineChartType, Line, Dot, LineAndDot, Line_Mesh, Line_Mesh_AndDot);
ENUM(BarChartType, Standard, Standard_Mesh, Stacked_Mesh);

struct LineChartStyle {
    REFLECTED(LineChartStyle);

    bool IsMeshType() const { return Type == LineChartType::Line_Mesh || Type == LineChartType::Line_Mesh_AndDot; }
    bool HasDots() const { return Type != LineChartType::Line && Type != LineChartType::Line_Mesh; }

    LineChartType Type = LineChartType::Line;
    Ref<SeriesDot> DotTemplate;
    Ref<SeriesLink> LinkTemplate;
    int DotSize = 25;
    int LinkThickness = 5;
};

struct BarChartStyle {
    REFLECTED(BarChartStyle);

    bool IsMeshType() const { return Type != BarChartType::Standard; }
    /// Of each bar in a series of `count`.
    float GetThickness(const DrawArea& drawArea, int count) const;

    BarChartType Type = BarChartType::Standard;
    Ref<SeriesBar> BarTemplate;
    bool AutoThickness = false;
    int Thickness = 50;
    float AutoThicknessPrc = 0.9F;
};

/// How one series is drawn.
class ChartStyleData final : public Asset {
    REFLECTED(ChartStyleData, Asset);

public:
    /// Whether the series is one mesh, and not an object for each point.
    bool IsMesh() const;
    bool IsStackedBar() const { return Type == ChartType::Bar && BarChartStyle.Type == BarChartType::Stacked_Mesh; }

    ChartType Type = ChartType::Line;
    paxhaven::Color Color{0, 0, 1, 1};
    Ref<paxhaven::Material> Material;
    bool DisplayDataLabel = false;
    paxhaven::Color DataLabelColor = paxhaven::Color::White();
    int DataLabelFontSize = 40;
    bool SetDataLabelManually = false;
    ValueFormattingType FormattingType = ValueFormattingType::Personalized;
    std::string PersonalizedFormat = "{0:0.00}";
    paxhaven::LineChartStyle LineChartStyle;
    paxhaven::BarChartStyle BarChartStyle;
};

struct TitleStyle {
    REFLECTED(TitleStyle);

    bool IsVisible = true;
    paxhaven::Color Color = paxhaven::Color::White();
    int FontSize = 50;
};

struct DrawAreaStyle {
    REFLECTED(DrawAreaStyle);

    paxhaven::Color Color = paxhaven::Color::Black();
    int PaddingLeft = 0, PaddingRight = 0, PaddingTop = 0, PaddingBottom = 0;
};

struct LegendStyle {
    REFLECTED(LegendStyle);

    bool IsVisible = true;
    paxhaven::Color Color = paxhaven::Color::Black();
    Ref<GraphLegendElement> LegendElementTemplate;
    int FontSize = 40;
};

struct GridStyle {
    REFLECTED(GridStyle);

    bool IsHorizontalVisible = true, IsVerticalVisible = true;
    paxhaven::Color Color = paxhaven::Color::White();
    Ref<paxhaven::Material> Material;
    int Thickness = 5;
};

struct AxisTickStyle {
    REFLECTED(AxisTickStyle);

    Ref<AxisTick> Template;
    paxhaven::Color Color = paxhaven::Color::White();
    int Length = 20;
    int Thickness = 5;
    paxhaven::Color LabelColor = paxhaven::Color::White();
    int FontSize = 40;
    /// The labels are those of SetAxisTicksLabels.
    bool SetContentManually = false;
    ValueFormattingType FormattingType = ValueFormattingType::Personalized;
    std::string PersonalizedFormat = "{0:0.00}";
};

struct AxisStyle {
    REFLECTED(AxisStyle);

    bool IsVisible = true;
    Color AxisColor = Color::White();
    bool IsTitleVisible = true;
    Color TitleColor = Color::White();
    int FontSize = 40;
    bool ShowTicks = true;
    int NTicks = 5;
    AxisTickStyle TickStyle;
    /// A hidden tick has no label either.
    bool HideFirstTick = false, HideLastTick = false, HideFirstTickLabel = false, HideLastTickLabel = false;
};

/// How all of a chart but its series is drawn.
class GraphStyleData final : public Asset {
    REFLECTED(GraphStyleData, Asset);

public:
    DrawAreaStyle DrawArea;
    AxisStyle HorizontalAxis, VerticalAxis;
    GridStyle Grid;
    LegendStyle Legend;
    TitleStyle Title;
};

}  // namespace paxhaven
