#include "ui/framework/charts/chart_styles.h"

#include "engine/render/material.h"
#include "ui/framework/charts/draw_area.h"
#include "ui/framework/charts/graph_axis.h"
#include "ui/framework/charts/graph_legend.h"
#include "ui/framework/charts/series_elements.h"

namespace paxhaven {

REFLECT(LineChartStyle, Type, OPTIONAL(DotTemplate), OPTIONAL(LinkTemplate), DotSize, LinkThickness);
REFLECT(BarChartStyle, Type, OPTIONAL(BarTemplate), AutoThickness, Thickness, AutoThicknessPrc);
REFLECT(ChartStyleData, Type, Color, OPTIONAL(Material), DisplayDataLabel, DataLabelColor, DataLabelFontSize,
        SetDataLabelManually, FormattingType, PersonalizedFormat, LineChartStyle, BarChartStyle);
REFLECT(TitleStyle, IsVisible, Color, FontSize);
REFLECT(DrawAreaStyle, Color, PaddingLeft, PaddingRight, PaddingTop, PaddingBottom);
REFLECT(LegendStyle, IsVisible, Color, OPTIONAL(LegendElementTemplate), FontSize);
REFLECT(GridStyle, IsHorizontalVisible, IsVerticalVisible, Color, OPTIONAL(Material), Thickness);
REFLECT(AxisTickStyle, OPTIONAL(Template), Color, Length, Thickness, LabelColor, FontSize, SetContentManually,
        FormattingType, PersonalizedFormat);
REFLECT(AxisStyle, IsVisible, AxisColor, IsTitleVisible, TitleColor, FontSize, ShowTicks, NTicks, TickStyle,
        HideFirstTick, HideLastTick, HideFirstTickLabel, HideLastTickLabel);
REFLECT(GraphStyleData, DrawArea, HorizontalAxis, VerticalAxis, Grid, Legend, Title);

float BarChartStyle::GetThickness(const DrawArea& drawArea, int count) const {
    if (!AutoThickness) return static_cast<float>(Thickness);
    return AutoThicknessPrc * drawArea.PaddedWidth() / static_cast<float>(std::max(count, 1));
}

bool ChartStyleData::IsMesh() const {
    if (Type == ChartType::Line) return LineChartStyle.IsMeshType();
    return Type == ChartType::Area || BarChartStyle.IsMeshType();
}

}  // namespace paxhaven
