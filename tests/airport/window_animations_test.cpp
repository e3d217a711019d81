#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using WindowAnimations = EngineTest;

// A facade whose windows are not authored yet rolls its dice as any other and moves nothing, quietly.
TEST_F(WindowAnimations, AFacadeWithoutWindowsMovesNothing) {
    WriteContent("test/facade.prefab.yaml", "components: { RederavedeWindowAnimations: { _animators: [] } }");
    Instantiate(Assets::Load<SceneObject>("test/facade"));
    RunFor(TimeSpan::FromMinutes(3), 0.1);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace paxhaven
