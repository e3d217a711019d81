#pragma once

#include "engine/ui/rect_transform.h"
#include "ui/framework/charts/chart_styles.h"

namespace paxhaven {

/// One run of points in a chart. It draws itself as its children: an object for each point, or one mesh.
class Series final : public UiBehaviour {
    REFLECTED(Series, UiBehaviour);

public:
    void Init(int index, const Ref<ChartStyleData>& style, std::string title);
    /// Unique in its chart. Stacked bars stand on those of lower indexes.
    int Index() const { return _index; }
    const std::string& Title() const { return _title; }
    const Ref<ChartStyleData>& GetStyle() const { return _style; }
    bool IsStackedBar() const { return _style->IsStackedBar(); }

    bool HasData() const { return !_values.empty(); }
    const std::vector<Vector2>& Values() const { return _values; }
    void SetValues(std::vector<Vector2> values) { _values = std::move(values); }
    /// Around the points. Its y leaves out those without a value, and is crossed when none has one.
    std::pair<Vector2, Vector2> GetMinMax() const;

    void DrawOn(const Ref<DrawArea>& drawArea);
    void Show(bool show = true);
    void Hide() { Show(false); }
    void Clear();
    void ClearDrawing();

private:
    void DrawLine();
    void DrawBars();
    void DrawLinks();
    template <class Element>
    void DrawElements(const Ref<Element>& elementTemplate);
    template <class Drawer>
    Ref<Drawer> AddMesh(const char* name);

    int _index = 0;
    std::string _title;
    Ref<ChartStyleData> _style;
    std::vector<Vector2> _values;
    Ref<DrawArea> _drawArea;
};

}  // namespace paxhaven
