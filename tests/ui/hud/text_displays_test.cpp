#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/player/player_data.h"
#include "platform/backend/backend_client.h"
#include "save/player.h"
#include "services/backend/backend_manager.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class TextDisplays : public EngineTest {
protected:
    Ref<Text> Display(const std::string& component) {
        WriteContent("test/" + component + ".prefab.yaml", "components: { Text: {}, " + component + ": {} }\n");
        return Instantiate(Assets::Load<Text>("test/" + component));
    }
};

TEST_F(TextDisplays, ThePlayersIdIsLabelledOnlyOnceTheBackendHasGivenOne) {
    const Ref<Text> text = Display("UIPlayerIdText");
    EXPECT_EQ(text->GetText(), "");
    BackendManager::UpdateLoginInfo({.PlayerId = "7F3A19C2"});
    EXPECT_EQ(text->GetText(), "Player ID: 7F3A19C2");
    BackendManager::UpdateLoginInfo({});
    EXPECT_EQ(text->GetText(), "");
}

// The settings' row writes "ID" and the id once the backend has given one; offline there is nothing to show or copy.
TEST_F(TextDisplays, TheSettingsRowShowsTheIdOnceThereIsOne) {
    WriteContent("test/player_id_row.prefab.yaml", R"(components:
  UISettingsItemPlayerID: { _playerID: $id, _copyToClipboardButton: $copy }
children:
  - { id: id, name: id, components: { Text: {} } }
  - { id: copy, name: copy, components: { Image: {}, Button: {} } }
)");
    const Ref<SceneObject> row = Instantiate(Assets::Load<SceneObject>("test/player_id_row"));
    RunFrames(1);
    const Ref<Text> text = row->Find("id")->GetComponent<Text>();
    const Ref<Button> copy = row->Find("copy")->GetComponent<Button>();
    EXPECT_EQ(text->GetText(), "");
    EXPECT_FALSE(copy->IsInteractable());
    BackendManager::UpdateLoginInfo({.PlayerId = "7F3A19C2"});
    EXPECT_EQ(text->GetText(), "ID 7F3A19C2");
    EXPECT_TRUE(copy->IsInteractable());
    BackendManager::UpdateLoginInfo({});
    EXPECT_EQ(text->GetText(), "");
    TakeErrors();
}

// The profile's passenger figures follow the player's totals: the passengers grouped by thousands, and the share of
// the seats of departed flights that were boarded, a dash until the first passenger boards.
TEST_F(TextDisplays, TheProfilesPassengerFiguresFollowThePlayersTotals) {
    PlayerData& player = Player::Data();
    const Ref<Text> passengers = Display("PAXDisplay");
    const Ref<Text> boarded = Display("BoardingRateDisplay");
    EXPECT_EQ(passengers->GetText(), "0");
    EXPECT_EQ(boarded->GetText(), "-");
    player.SetTotalPaxCount(1234567);
    EXPECT_EQ(passengers->GetText(), "1,234,567");
    player.SetOnDepartureTotalPaxCount(400);
    player.SetTotalBoardedPaxCount(289);
    EXPECT_EQ(boarded->GetText(), "72 %") << "72.25 shows with no decimals";
    player.SetTotalBoardedPaxCount(300);
    EXPECT_EQ(boarded->GetText(), "75 %");
    // Boarded passengers with no seats counted give no rate, rather than an endless one.
    player.SetOnDepartureTotalPaxCount(0);
    player.SetTotalBoardedPaxCount(301);
    EXPECT_EQ(boarded->GetText(), "-");
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace paxhaven
