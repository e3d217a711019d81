// The buttons of the navigation's developer scenes: the maze's and the apron graph's.

#include "engine/reflect/reflect.h"
#include "simulation/apron/developer/graph_test.h"
#include "simulation/navigation/developer/maze.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

/// Asks the maze's search for another pair of cells.
class TestGraphGeneratorRunButton final : public BaseButton {
    REFLECTED(TestGraphGeneratorRunButton, BaseButton);
    void OnClick() override { _testGraphGenerator->Run(); }

    Ref<TestGraphGenerator> _testGraphGenerator;
};
REFLECT(TestGraphGeneratorRunButton, _testGraphGenerator);

/// Builds a graph scene's graph anew, with or without resolving its overlaps.
class GraphTestRebuildButton final : public BaseButton {
    REFLECTED(GraphTestRebuildButton, BaseButton);
    void OnClick() override { _graphTest->Rebuild(_resolveOverlaps); }

    Ref<GraphTest> _graphTest;
    bool _resolveOverlaps = true;
};
REFLECT(GraphTestRebuildButton, _graphTest, _resolveOverlaps);

}  // namespace paxhaven
