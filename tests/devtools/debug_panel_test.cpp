/*
 * Tries the controls of the debug panel, mostly on small prefabs written by the tests. A control
 * is instantiated and activated, then given text, toggles or clicks, and the effect is read where
 * it lands: in a shared asset, a stored preference, another object's state or the request to quit.
 * Several controls take up a stored value when they wake, so what is stored before instantiating
 * matters as much as what is entered afterwards.
 */
#include "devtools/panel/debug_panel.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "app/config/settings/camera_info.h"
#include "app/startup/game_initialization_status.h"
#include "devtools/profiler/embedded_profiler_board.h"
#include "engine/assets/assets.h"
#include "engine/io/preferences.h"
#include "engine/io/version.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "foundation/core/developer_mode.h"
#include "foundation/reactive/variables/listener_variable.h"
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
    // Only the outcome of the last text is checked: the unreadable ones before it must not have
    // stopped the listening, or the limit would not reach 40.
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

// The rate comes from the frame times, smoothed, and stays as it is, however it was written, until it is more than half
// a frame per second away from what is measured.
TEST_F(DebugPanelTest, TheFrameRateFollowsTheFramesThroughItsVariableAndIgnoresHalfAFrame) {
    // The variable is an asset shared by the display and the test, so the test can both write the
    // rate and read what the display made of it.
    WriteContent("rate.asset.yaml", "{ type: tools::FloatVariable }");
    WriteContent("rate.prefab.yaml", "components: { Text: {}, FramerateDisplay: { _variable: rate } }");
    const Ref<SceneObject> label = Instantiate(Assets::Load<SceneObject>("rate"));
    label->SetActive(true);
    const Ref<tools::FloatVariable> rate = Assets::Load<tools::FloatVariable>("rate");
    const auto shows = [&](std::string_view frames) {
        return fmt::format("{}fps (v{})", frames, Version::OfGame().ToString());
    };
    // Slower frames first, so that the measure comes down to the faster ones and meets them (from below, what is left
    // of the way rounds the rate up).
    RunFrames(300, 0.1);
    // Frames of 0.1 s are 10 a second and frames of 0.025 s are 40. Three hundred of each give the
    // smoothed measure time to settle.
    RunFrames(300, 0.025);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), shows("40"));

    // 40.4 lies 0.4 from the measured 40, so it stays even over several frames, and the label
    // shows it with its decimal.
    rate->SetValue(40.4F);
    RunFrames(3, 0.025);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), shows("40.4"));
    // 39.4 lies 0.6 away, more than the half allowed, so a single frame puts back 40, in the
    // variable as well as in the label.
    rate->SetValue(39.4F);
    RunFrames(1, 0.025);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), shows("40"));
    EXPECT_FLOAT_EQ(rate->Value(), 40);
}

TEST_F(DebugPanelTest, TheNextLaunchsMinutesAreNotedAndTheGameQuitsOnlyForAWholeNumberAboveZero) {
    WriteContent("launch.prefab.yaml", R"(
children:
  - { use: ui/kit/input, id: minutes }
  - { use: ui/kit/button, id: quit, components: { LaunchSimulationDebugDisplay: { _minutes: $minutes, _button: $quit } } }
)");
    const Ref<SceneObject> card = Instantiate(Assets::Load<SceneObject>("launch"));
    card->SetActive(true);
    const Ref<InputField> minutes = card->Children().at(0)->GetComponent<InputField>();
    const Ref<Button> quit = card->Children().at(1)->GetComponent<Button>();
    // No text here is a whole number above zero: empty, zero, negative, a fraction and a word. The
    // valid number must come after them, since it leaves behind the key and the quit request that
    // these checks expect to be missing.
    for (const char* text : {"", "0", "-3", "1.5", "soon"}) {
        minutes->SetText(text);
        quit->OnClick().Invoke();
        EXPECT_FALSE(Preferences::HasKey(DebugPreferences::SimulationLaunchMinutesKey)) << text;
        EXPECT_FALSE(Engine::IsQuitRequested()) << text;
    }
    minutes->SetText("15");
    quit->OnClick().Invoke();
    EXPECT_EQ(DebugPreferences::GetSimulationLaunchMinutes(), 15);
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(DebugPanelTest, TheWayFindersOverlayFollowsItsSwitchFromTheMomentTheGameIsReady) {
    WriteContent("overlay.prefab.yaml", "components: { Canvas: {}, DebugPathfindingInfoDisplayer: {} }");
    WriteContent("switch.prefab.yaml", R"(
use: ui/kit/toggle
components: { ShowDebugPathfinding: { _toggle: $self } }
)");
    const Ref<SceneObject> overlay = Instantiate(Assets::Load<SceneObject>("overlay"));
    overlay->SetActive(true);
    const Ref<SceneObject> toggleObject = Instantiate(Assets::Load<SceneObject>("switch"));
    toggleObject->SetActive(true);
    const Ref<Toggle> toggle = toggleObject->GetComponent<Toggle>();
    const Ref<Canvas> canvas = overlay->GetComponent<Canvas>();
    EXPECT_FALSE(toggle->IsOn());

    // Before the game is ready the switch is only stored; nothing is registered to show.
    toggle->SetIsOn(true);
    // The fallback is the opposite of the value expected, so a key that was not written cannot
    // pass; the later check for 0 falls back on 1 for the same reason.
    EXPECT_EQ(Preferences::GetInt(DebugPreferences::ShowDebugPathfindingInfoKey, 0), 1);
    EXPECT_FALSE(DebugPathfindingInfoDisplayer::Instance());
    EXPECT_TRUE(canvas->Enabled());

    // Readiness is what registers the overlay. The switch was stored as on before that, so the
    // canvas stays enabled, and from here on a toggle reaches it at once.
    GameInitializationStatus::GameReady().SetValue(true);
    EXPECT_TRUE(DebugPathfindingInfoDisplayer::Instance());
    EXPECT_TRUE(canvas->Enabled());
    toggle->SetIsOn(false);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_EQ(Preferences::GetInt(DebugPreferences::ShowDebugPathfindingInfoKey, 1), 0);

    // A new one, once the game is ready, starts hidden as the switch says.
    const Ref<SceneObject> next = Instantiate(Assets::Load<SceneObject>("overlay"));
    next->SetActive(true);
    EXPECT_FALSE(next->GetComponent<Canvas>()->Enabled());
}

// The memory gauge's switch shows what was stored, on when nothing was, and the gauge follows it from the start.
TEST_F(DebugPanelTest, TheMemoryGaugeFollowsItsStoredSwitchFromTheStart) {
    WriteContent("memory.prefab.yaml", R"(
children:
  - { id: gauge, components: { Image: {}, MemoryUsedSlider: { _slider: $self } } }
  - { use: ui/kit/toggle, id: show, components: { ShowMemorySliderButton: { _toggle: $show } } }
)");
    const struct {
        std::optional<int> stored;
        bool shown;
    } cases[] = {{std::nullopt, true}, {0, false}, {1, true}};
    for (const auto& [stored, shown] : cases) {
        // A key left from before would spoil the first case, which needs nothing stored.
        Preferences::DeleteKey(DebugPreferences::MemorySliderKey);
        if (stored) Preferences::SetInt(DebugPreferences::MemorySliderKey, *stored);
        const Ref<SceneObject> card = Instantiate(Assets::Load<SceneObject>("memory"));
        card->SetActive(true);
        const std::string label = stored ? std::to_string(*stored) : "none stored";
        EXPECT_EQ(card->Children().at(1)->GetComponent<Toggle>()->IsOn(), shown) << label;
        EXPECT_EQ(card->Children().at(0)->ActiveSelf(), shown) << label;
        // With nothing stored, the default is also written back as 1; the fallback of -1 would
        // reveal a key still missing.
        EXPECT_EQ(Preferences::GetInt(DebugPreferences::MemorySliderKey, -1), shown ? 1 : 0) << label;
        DestroyImmediate(card.Get());
    }
}

TEST_F(DebugPanelTest, AProfilerBoardClosedByHandStaysClosedWhenThePanelsSwitchWakesAndFollowsItsChanges) {
    // The preference and the developer mode are both set before the prefab is instantiated, and
    // the board is then expected to be registered and active.
    DebugPreferences::SetEmbeddedProfilerBoard(true);
    DeveloperMode::SetLaunchOption(true);
    const Ref<SceneObject> prefab = Instantiate(Assets::Load<SceneObject>("devtools/profiler/board"));
    ASSERT_TRUE(EmbeddedProfilerBoard::Instance());
    const SceneObject& board = EmbeddedProfilerBoard::Instance()->GetSceneObject();
    ASSERT_TRUE(board.ActiveSelf());
    EmbeddedProfilerBoard::Instance()->Close();

    WriteContent("board_switch.prefab.yaml", R"(
use: ui/kit/toggle
components: { ShowEmbeddedProfilerBoardButton: { _toggle: $self } }
)");
    const Ref<SceneObject> switchObject = Instantiate(Assets::Load<SceneObject>("board_switch"));
    switchObject->SetActive(true);
    const Ref<Toggle> toggle = switchObject->GetComponent<Toggle>();
    // The switch wakes as on although the board was closed by hand, and waking must not open the
    // board again.
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(board.ActiveSelf());

    // The switch is already on, so it has to go off first: it takes a change to open the board
    // again.
    toggle->SetIsOn(false);
    EXPECT_FALSE(DebugPreferences::GetShowEmbeddedProfilerBoardValue());
    toggle->SetIsOn(true);
    EXPECT_TRUE(board.ActiveSelf());
    EXPECT_TRUE(DebugPreferences::GetShowEmbeddedProfilerBoardValue());
    DestroyImmediate(prefab.Get());
    // The launch option is set by a static call and does not go away with the prefab, so it is
    // switched off by hand.
    DeveloperMode::SetLaunchOption(false);
}

}  // namespace
}  // namespace paxhaven
