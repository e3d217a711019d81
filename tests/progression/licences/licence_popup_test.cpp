/*
 * Follows licences from test content through their states in a running game: locked below their
 * level, unlocked at it, obtained once their conditions are met. The tests create these licences
 * themselves, start and stop their listening by hand, and drive the fuel condition by restoring
 * the state of the fuel licence that the manager holds. The popup's model is static, so the first
 * test clears it before and after use.
 */
#include "economy/wallet/player_level_manager.h"
#include "progression/licences/licence.h"
#include "progression/licences/licence_screen_manager.h"
#include "simulation/running_game_test.h"
#include "ui/progression/licences/licence_screen_reward_popup.h"

namespace paxhaven {
namespace {

class LicencePopup : public RunningGameTest {};

// A licence of the first level that a new airport holds from its first minute brings no popup; one of the same level
// earned later in the game (the winter event's gifts, for a gift factory and a gift cart) congratulates the
// player as a fuel licence does.
TEST_F(LicencePopup, AFirstLevelLicenceEarnedLaterCongratulatesAndOneHeldFromTheStartDoesNot) {
    WriteContent("t/first_level.assets.yaml", R"(type: LicenceScreenLicenceData

held_from_the_start:
  id: held_from_the_start
  title: Config/Licences/ShortHaul
  haulType: ShortHaul
  requiredLevel: 1
  conditions:
    - { ConditionData: owns_ramps, Amount: 1, Position: 1 }

earned_later:
  id: earned_later
  title: Config/Licences/Gifts
  _type: Service
  service: gift_service
  haulType: ShortHaul
  requiredLevel: 1
  conditions:
    - { ConditionData: holds_fuel_licence, Amount: 1, Position: 1 }
)");
    Boot();
    SeeTheDaysCalendars();
    const Ptr<LicenceScreenLicence> fuel = LicenceScreenManager::Instance()->FindServiceLicence("fuel");
    ASSERT_TRUE(fuel);
    ASSERT_NE(fuel->CurrentState().Value(), LicenceState::Obtained) << "a new game has no fuel licence";
    // Starts from an empty model, so that what booting may have left there is not taken for a
    // popup of the two licences below.
    LicenceScreenRewardPopup::SetModel(nullptr);

    LicenceScreenLicence held(Assets::Load<LicenceScreenLicenceData>("held_from_the_start"));
    LicenceScreenLicence later(Assets::Load<LicenceScreenLicenceData>("earned_later"));
    held.StartListening();
    later.StartListening();
    RunFrames(3);
    ASSERT_EQ(held.CurrentState().Value(), LicenceState::Obtained) << "a new airport owns a ramp";
    // Level 1 is reached, so the licence is not locked, but its fuel condition still stands at 0
    // of 1.
    EXPECT_EQ(later.CurrentState().Value(), LicenceState::Unlocked);
    EXPECT_FALSE(LicenceScreenRewardPopup::CurrentModel().Value()) << "nothing new was earned";

    // Sets the state directly, without meeting the fuel licence's own conditions; the condition of
    // the later licence then counts 1 of 1.
    fuel->Restore({fuel->LicenceData()->Id(), LicenceState::Obtained});
    RunFrames(3);
    EXPECT_EQ(later.CurrentState().Value(), LicenceState::Obtained);
    const LicenceScreenRewardPopup::Model shown = LicenceScreenRewardPopup::CurrentModel().Value();
    ASSERT_TRUE(shown) << "the licence earned later opens the popup";
    EXPECT_EQ(shown->Licence, later.LicenceData());

    // Both licences are locals, so their listening ends before they go out of scope.
    held.StopListening();
    later.StopListening();
    LicenceScreenRewardPopup::SetModel(nullptr);
    RunFrames(2);
}

// Taking new terms ends the count of the old conditions; a licence that stopped listening still unlocks at its level.
TEST_F(LicencePopup, NewTermsReplaceTheConditionsAndALicenceThatStoppedListeningStillUnlocks) {
    WriteContent("t/later_levels.assets.yaml", R"(type: LicenceScreenLicenceData

one_condition:
  id: one_condition
  title: Config/Licences/Gifts
  haulType: ShortHaul
  requiredLevel: 40
  conditions:
    - { ConditionData: holds_fuel_licence, Amount: 1, Position: 1 }

two_conditions:
  id: two_conditions
  title: Config/Licences/Gifts
  haulType: ShortHaul
  requiredLevel: 3
  conditions:
    - { ConditionData: holds_fuel_licence, Amount: 1, Position: 1 }
    - { ConditionData: owns_ramps, Amount: 1, Position: 2, LinkedToPreviousCondition: true }
)");
    Boot();
    SeeTheDaysCalendars();
    PlayerLevelManager& levels = *PlayerLevelManager::Instance();
    // The player must start below level 3, or the licence would unlock before the experience is
    // raised at the end.
    ASSERT_LT(levels.CurrentLevel(), 3);
    const Ptr<LicenceScreenLicence> fuel = LicenceScreenManager::Instance()->FindServiceLicence("fuel");
    ASSERT_TRUE(fuel);
    ASSERT_NE(fuel->CurrentState().Value(), LicenceState::Obtained);

    const Ptr<LicenceScreenLicence> licence = Assets::Load<LicenceScreenLicenceData>("one_condition")->Create();
    EXPECT_EQ(licence->CurrentState().Value(), LicenceState::Locked);
    licence->StartListening();
    // Held here so that the condition can still be read after new terms have replaced it in the
    // licence.
    const Ptr<LicenceScreenLicenceCondition> old = licence->Conditions().at(0);
    licence->Initialize(Assets::Load<LicenceScreenLicenceData>("two_conditions"));
    ASSERT_EQ(licence->Conditions().size(), 2U);
    EXPECT_EQ(licence->Conditions()[1]->Position(), 2);
    EXPECT_TRUE(licence->Conditions()[1]->LinkedToPreviousCondition());
    EXPECT_NE(licence->Conditions()[0], old);
    // This is the change that the old condition would count if it still listened; its value would
    // then be 1.
    fuel->Restore({fuel->LicenceData()->Id(), LicenceState::Obtained});
    EXPECT_EQ(old->CurrentValue(), 0) << "the old condition no longer counts";
    // Taken back so that the first of the two new conditions is not already met when the licence
    // listens again.
    fuel->Restore({fuel->LicenceData()->Id(), LicenceState::Locked});

    licence->StartListening();
    licence->StopListening();
    // Level 3 meets the new terms but is far below the 40 of the old ones, so unlocking also shows
    // that the required level was replaced.
    levels.SetExperience(levels.Settings()->GetXpFromLevel(3), false);
    RunFrames(2);
    EXPECT_EQ(licence->CurrentState().Value(), LicenceState::Unlocked) << "the state still follows the level";
}

}  // namespace
}  // namespace paxhaven
