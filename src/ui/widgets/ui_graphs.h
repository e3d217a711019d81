#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

/// One column of a passenger chart: its stacked values, short, medium then long haul. 100 fills a row of the grid.
struct GraphData {
    REFLECTED(GraphData);

    float x = 0;
    std::vector<float> y;
};

/// The total of each column, as an area under a line. The chart fills the rectangle when its pivot is at the bottom
/// left.
class UIGraphRenderer final : public Graphic {
    REFLECTED(UIGraphRenderer, Graphic);

public:
    /// Keeps the list itself: a change to it shows at the next rebuild.
    void GenerateGraph(Vector2Int gridSize, const Ptr<std::vector<GraphData>>& list);
    static float GetMaxFlux(const std::vector<float>& values);

private:
    void OnPopulateMesh(UiMesh& mesh) override;

    Vector2Int _gridSize{1, 1};
    Ptr<std::vector<GraphData>> _graphDataList = Make<std::vector<GraphData>>();
    float _width = 0, _height = 0, _unitWidth = 0, _unitHeight = 0;
};

/// A stacked bar for each column, each category in its own colour. A category switched off closes up.
class UIGraphBarRenderer final : public Graphic {
    REFLECTED(UIGraphBarRenderer, Graphic);

public:
    void GenerateGraph(Vector2Int gridSize, const Ptr<std::vector<GraphData>>& list);
    void SetShPax() { Switch(ShowShPax); }
    void SetMhPax() { Switch(ShowMhPax); }
    void SetLhPax() { Switch(ShowLhPax); }

    /// Columns added to every bar's.
    float XPosCorrection = 0;
    std::vector<Color> DataColors;
    /// Each 1 to show its category, 0 to flatten it.
    int ShowShPax = 1, ShowMhPax = 1, ShowLhPax = 1;

private:
    void OnPopulateMesh(UiMesh& mesh) override;
    void Switch(int& multiplier);

    Vector2Int _gridSize{1, 1};
    Ptr<std::vector<GraphData>> _graphDataList = Make<std::vector<GraphData>>();
    float _width = 0, _height = 0, _unitWidth = 0, _unitHeight = 0;
    float _thickness = 0, _finalXGridPos = 0;
    int _offset = 0;
};

/// Fills both charts with made-up passengers, from a button.
class UIGraphManager final : public Behaviour {
    REFLECTED(UIGraphManager, Behaviour);

public:
    static constexpr int DataAmount = 3;

    void GenerateFakeDataButton() { GenerateFakeData(); }
    /// From one to `amount` values, none more than what the earlier ones left of the total.
    static std::vector<float> GetRandomValuesImproved(int total, int amount);

private:
    void GenerateFakeData();

    Ptr<std::vector<GraphData>> _graphData = Make<std::vector<GraphData>>();
    Ref<UIGraphRenderer> _uiGraphRenderer;
    Ref<UIGraphBarRenderer> _uiGraphBarRenderer;
    Vector2Int _gridSize{24, 5};
};

}  // namespace paxhaven
