/*
 * Feeds level locks as JSON to a block manager of its own and follows one window's state as levels
 * and locks change.
 */
#include "economy/economy_test.h"
#include "economy/wallet/player_level_manager.h"
#include "ui/shell/screen_block_manager.h"
#include "ui/shell/screen_config.h"

namespace paxhaven {
namespace {

using ScreenBlocks = EconomyTest;

TEST_F(ScreenBlocks, AWindowUnlocksWithTheLevelOrWhenItsLockIsGone) {
    const auto blocks = SceneObject::Create("blocks")->AddComponent<UIScreenBlockManager>();
    const auto window = Assets::Load<WindowConfig>("DefaultWindowConfig");
    // The value is true while the window is open, and so from the start, when no lock is set.
    const ReadOnlyReactiveProperty<bool> unlocked(blocks->ObserveScreenBlocked(window));
    EXPECT_TRUE(unlocked.Value());

    blocks->SetScreenBlockByLevel(R"({"window_config_default": 2})");
    EXPECT_FALSE(unlocked.Value());
    PlayerLevelManager::Instance()->GrantExperience(100);
    EXPECT_TRUE(unlocked.Value());

    blocks->SetScreenBlockByLevel(R"({"window_config_default": 9})");
    EXPECT_FALSE(unlocked.Value());
    // A level that is no number logs an error and doesn't leave the former lock at 9 standing.
    blocks->SetScreenBlockByLevel(R"({"window_config_default": "soon"})");
    EXPECT_TRUE(unlocked.Value());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace paxhaven
