#include "devtools/panel/debug_panel.h"
#include "app/config/settings/camera_info.h"
#include "engine/assets/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/input_field.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class DebugPanelTest : public EngineTest {};

TEST_F(DebugPanelTest, AZoomFieldThatCannotBeReadYetGoesOnListening) {
    WriteContent("limits.asset.yaml",
                 "{ type: PlayerCameraInfo, zoomInMaxValueOnDevice: 8, zoomOutMaxValueOnDevice: 90 }");
    WriteContent("zoom.prefab.yaml", R"(
components:
  CameraZoomDistance: { _cameraInfo: limits, _zoomInInterior: $in, _zoomOutInterior: $out }
children:
  - { use: ui/kit/input, id: in }
  - { use: ui/kit/input, id: out }
)");
    const Ref<SceneObject> panel = Instantiate(Assets::Load<SceneObject>("zoom"));
    panel->SetActive(true);
    Engine::RunFrame(1.0 / 60);
    const Ref<PlayerCameraInfo> limits = Assets::Load<PlayerCameraInfo>("limits");
    const Ref<InputField> zoomIn = panel->Children().at(0)->GetComponent<InputField>();
    EXPECT_EQ(zoomIn->GetText(), "8");

    // Typing "-40", then clearing it, then something that is no number, then 40.
    for (const char* text : {"-", "-4", "-40", "", "4.5", "40"}) zoomIn->SetText(text);
    EXPECT_FLOAT_EQ(limits->ZoomInMaxValueOnDevice(), 40);
    EXPECT_FLOAT_EQ(limits->ZoomOutMaxValueOnDevice(), 90);

    // Disabled, it no longer listens; enabled again, it does.
    panel->SetActive(false);
    zoomIn->SetText("12");
    EXPECT_FLOAT_EQ(limits->ZoomInMaxValueOnDevice(), 40);
    panel->SetActive(true);
    zoomIn->SetText("12");
    EXPECT_FLOAT_EQ(limits->ZoomInMaxValueOnDevice(), 12);
}

}  // namespace
}  // namespace paxhaven
