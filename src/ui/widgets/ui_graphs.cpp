/*
 * Draws columns of stacked values as an area and as bars, and can fill both charts with random
 * data. GenerateGraph stores the grid and the list and marks the mesh dirty; OnPopulateMesh then
 * measures the rectangle and builds the mesh from them. The manager and both renderers share one
 * list, which is cleared and refilled in place, so GenerateGraph has to follow each refill for the
 * charts to be redrawn.
 */
#include "ui/widgets/ui_graphs.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(GraphData, x, y);
REFLECT(UIGraphRenderer, _gridSize);
REFLECT(UIGraphBarRenderer, XPosCorrection, DataColors, ShowShPax, ShowMhPax, ShowLhPax, _gridSize, METHOD(SetShPax),
        METHOD(SetMhPax), METHOD(SetLhPax));
REFLECT(UIGraphManager, _uiGraphRenderer, _uiGraphBarRenderer, _gridSize, METHOD(GenerateFakeDataButton));

namespace {

/// The size of a column and of a row, for a grid of at least one of each.
void MeasureGrid(const Rect& rect, Vector2Int grid, float& width, float& height, float& unitWidth, float& unitHeight) {
    width = rect.width;
    height = rect.height;
    unitWidth = width / static_cast<float>(std::max(grid.x, 1));
    unitHeight = height / static_cast<float>(std::max(grid.y, 1));
}

}  // namespace

void UIGraphRenderer::GenerateGraph(Vector2Int gridSize, const Ptr<std::vector<GraphData>>& list) {
    _gridSize = gridSize;
    _graphDataList = list;
    SetVerticesDirty();
}

float UIGraphRenderer::GetMaxFlux(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0F);
}

void UIGraphRenderer::OnPopulateMesh(UiMesh& mesh) {
    mesh.Clear();
    if (!_graphDataList || _graphDataList->empty()) return;
    MeasureGrid(GetRectTransform().GetRect(), _gridSize, _width, _height, _unitWidth, _unitHeight);
    const Color color = GetColor();
    const auto addPoint = [&](float x, float total) {
        // With rows 40 high, a total of 250 gives 250 / 100 * 40 = 100. Nothing clamps it, so a
        // total beyond the grid's rows rises above the rectangle.
        const float top = total / 100.0F * _unitHeight;
        mesh.AddVertex({x * _unitWidth, top}, color);
        mesh.AddVertex({x * _unitWidth, 0}, color);
    };
    for (const GraphData& point : *_graphDataList) addPoint(point.x, GetMaxFlux(point.y));
    // The area closes on the base line at the grid's right edge.
    addPoint(static_cast<float>(_gridSize.x), 0);
    const int points = static_cast<int>(_graphDataList->size()) + 1;
    // Point k owns vertex 2k on the line and 2k + 1 on the base, and two triangles join it to the
    // next point. Three columns and the closing point make 8 vertices and 3 quads, the last of
    // which ends at index 7.
    for (int k = 0; k + 1 < points; ++k) {
        mesh.AddTriangle(2 * k, 2 * k + 1, 2 * k + 3);
        mesh.AddTriangle(2 * k + 3, 2 * k + 2, 2 * k);
    }
}

void UIGraphBarRenderer::GenerateGraph(Vector2Int gridSize, const Ptr<std::vector<GraphData>>& list) {
    _gridSize = gridSize;
    _graphDataList = list;
    SetVerticesDirty();
}

void UIGraphBarRenderer::Switch(int& multiplier) {
    multiplier = multiplier == 1 ? 0 : 1;
    SetVerticesDirty();
}

void UIGraphBarRenderer::OnPopulateMesh(UiMesh& mesh) {
    mesh.Clear();
    if (!_graphDataList || _graphDataList->empty()) return;
    MeasureGrid(GetRectTransform().GetRect(), _gridSize, _width, _height, _unitWidth, _unitHeight);
    _offset = 0;
    // Leaves 10 units between neighbouring bars: a column 50 wide gets a bar 40 wide.
    _thickness = _unitWidth - 10;
    const int multipliers[] = {ShowShPax, ShowMhPax, ShowLhPax};
    const float lastColumn = XPosCorrection + static_cast<float>(std::max(_gridSize.x, 1) - 1);
    std::size_t previousCount = 0;
    for (const GraphData& point : *_graphDataList) {
        // The column is rounded, shifted and kept on the grid. With 24 columns and a correction of
        // 0.5, an x of 2.5 rounds to 2 and lands on 2.5, and an x of 30 is held at 23.5.
        _finalXGridPos =
            std::clamp(static_cast<float>(RoundHalfToEven(point.x)) + XPosCorrection, XPosCorrection, lastColumn);
        const float centre = _finalXGridPos * _unitWidth;
        const float left = centre - _thickness / 2, right = centre + _thickness / 2;
        float base = 0, previousHeight = 0;
        for (std::size_t j = 0; j < point.y.size(); ++j) {
            // Only the first three values have a switch. A flattened value still adds its four
            // vertices, at height 0, so the index arithmetic below holds.
            const float scaled = j < 3 ? point.y[j] * static_cast<float>(multipliers[j]) : point.y[j];
            const float height = scaled / 100.0F * _unitHeight;
            // The base lags one value behind: heights 20, 40 and 12 stand on bases 0, 20 and 60.
            base += previousHeight;
            const Color color = j < DataColors.size() ? DataColors[j] : GetColor();
            mesh.AddVertex({left, base}, color);
            mesh.AddVertex({right, base}, color);
            mesh.AddVertex({left, base + height}, color);
            mesh.AddVertex({right, base + height}, color);
            previousHeight = height;
        }
        // The index of this bar's first vertex, four for each value drawn before. Bars of 3, 2 and
        // 3 values start at 0, 12 and 20.
        _offset += static_cast<int>(4 * previousCount);
        for (std::size_t j = 0; j < point.y.size(); ++j) {
            const int v = _offset + 4 * static_cast<int>(j);
            mesh.AddTriangle(v, v + 1, v + 3);
            mesh.AddTriangle(v + 3, v + 2, v);
        }
        previousCount = point.y.size();
    }
}

std::vector<float> UIGraphManager::GetRandomValuesImproved(int total, int amount) {
    RandomGenerator random;
    const int count = random.Range(1, amount + 1);
    std::vector<float> values;
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        // A random share of what is left: from 300, draws of 0.5 and 0.4 give 150 and then 60.
        const auto value = static_cast<float>((total - sum) * random.NextDouble());
        values.push_back(value);
        sum += value;
    }
    return values;
}

void UIGraphManager::GenerateFakeData() {
    _graphData->clear();
    for (int column = 0; column < _gridSize.x; ++column) {
        // Bounded by the grid's full height, 500 for 5 rows, so the stacked column fits.
        const int total = Random::Range(0, _gridSize.y * 100);
        _graphData->push_back({.x = static_cast<float>(column), .y = GetRandomValuesImproved(total, DataAmount)});
    }
    _uiGraphRenderer->GenerateGraph(_gridSize, _graphData);
    _uiGraphBarRenderer->GenerateGraph(_gridSize, _graphData);
}

}  // namespace paxhaven
