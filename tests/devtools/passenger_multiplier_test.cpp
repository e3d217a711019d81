/*
 * Builds a small card around the developer's multiplier row and plays it as a developer would: by
 * clicking its buttons, choosing by index and recording passengers. The fixture writes the prefab,
 * and each test opens it and then finds the display in the scene. The row decides whether to stay
 * as it wakes, so a test that needs it turns the developer mode on before it opens the card.
 */
#include "devtools/panel/passenger_multiplier.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/core/developer_mode.h"
#include "simulation/core/game_date.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class PassengerMultiplier : public EngineTest {
protected:
    // One button is declared, yet the row ends up with four, one for each multiplier. 0.25 stands
    // last on purpose: the labels must come in the order listed, not sorted by value.
    PassengerMultiplier() {
        WriteContent("multipliers.prefab.yaml", R"(
children:
  - use: ui/kit/row
    id: row
    components:
      PAXMultiplierDisplay: { _multiplierItem: $item, _content: $row, _multipliers: [1, 1.5, 2, 0.25], _recordingText: $recording }
    children:
      - { use: ui/kit/button, id: item, active: false, components: { PAXMultiplierItem: { _buttonSelector: HeaderTabStyles } } }
  - { use: ui/kit/label, id: recording }
  - { use: ui/kit/toggle, id: mock, components: { TimeManagerMock: { _toggle: $mock } } }
)");
    }

    static Ref<SceneObject> Open() {
        const Ref<SceneObject> card = Instantiate(Assets::Load<SceneObject>("multipliers"));
        card->SetActive(true);
        RunFrames(1);
        return card;
    }
};

TEST_F(PassengerMultiplier, WithoutTheDevelopersSwitchTheRowIsGoneAsItWakes) {
    const Ref<SceneObject> card = Open();
    EXPECT_FALSE(FindObjectOfType<PAXMultiplierDisplay>());
    // The prefab has three children. The row has gone together with its display, which leaves the
    // recording label and the mock toggle.
    EXPECT_EQ(std::ssize(card->Children()), 2);
}

TEST_F(PassengerMultiplier, EachValueIsAButtonOfItsOwnAndTheOneChosenAloneWearsTheSelectedStyle) {
    DeveloperMode::SetLaunchOption(true);
    Open();
    const Ref<PAXMultiplierDisplay> row = FindObjectOfType<PAXMultiplierDisplay>();
    ASSERT_TRUE(row);
    std::vector<std::string> labels;
    for (const auto& item : row->Items()) labels.push_back(item->Label());
    EXPECT_EQ(labels, (std::vector<std::string>{"x1", "x1.5", "x2", "x0.25"}));
    // Nothing is chosen at first, not even x1, so a recording can also run with no multiplier.
    EXPECT_FALSE(row->Selected());

    const auto colourOf = [&](int index) { return row->Items()[index]->GetComponentInChildren<Text>()->GetColor(); };
    const Color normal = colourOf(0);
    row->Items()[1]->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(row->Selected(), 1.5F);
    EXPECT_NE(colourOf(1), normal);
    row->Items()[3]->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(row->Selected(), 0.25F);
    // Button 1 was chosen a moment ago, so this loop also proves that a new choice takes the style
    // off the old one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(colourOf(i), normal) << i;
    EXPECT_NE(colourOf(3), normal);

    DeveloperMode::SetLaunchOption(false);
}

TEST_F(PassengerMultiplier, ARecordingTellsHowLongItRanAndUnderWhichMultiplier) {
    DeveloperMode::SetLaunchOption(true);
    Open();
    const Ref<PAXMultiplierDisplay> row = FindObjectOfType<PAXMultiplierDisplay>();
    EXPECT_EQ(row->StopRecording(), "");

    row->StartRecording();
    EXPECT_TRUE(row->IsRecording());
    // 5400 seconds of game time are 1h30m; the clock is moved by hand, so no passenger comes
    // meanwhile.
    GameDate::Current().AddSeconds(5400);
    EXPECT_EQ(row->StopRecording(), "0 passengers came in 1h30m of game time, with no multiplier chosen.");
    EXPECT_FALSE(row->IsRecording());

    row->MultiplierSelector(2);
    row->StartRecording();
    // Index 2 is x2 and index 0 is x1. The choice changes while the recording runs, and the report
    // must still name the one it started under.
    row->MultiplierSelector(0);
    GameDate::Current().AddSeconds(600);
    EXPECT_EQ(row->StopRecording(), "0 passengers came in 0h10m of game time, with x2 chosen.");
    DeveloperMode::SetLaunchOption(false);
}

}  // namespace
}  // namespace paxhaven
