#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "platform/backend/backend_client.h"
#include "services/backend/backend_manager.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class TextDisplays : public EngineTest {
protected:
    Ref<Text> Display(const std::string& component) {
        WriteContent("test/display.prefab.yaml", "components: { Text: {}, " + component + ": {} }\n");
        return Instantiate(Assets::Load<Text>("test/display"));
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

}  // namespace
}  // namespace paxhaven
