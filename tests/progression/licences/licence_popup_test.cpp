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
    LicenceScreenRewardPopup::SetModel(nullptr);

    LicenceScreenLicence held(Assets::Load<LicenceScreenLicenceData>("held_from_the_start"));
    LicenceScreenLicence later(Assets::Load<LicenceScreenLicenceData>("earned_later"));
    held.StartListening();
    later.StartListening();
    RunFrames(3);
    ASSERT_EQ(held.CurrentState().Value(), LicenceState::Obtained) << "a new airport owns a ramp";
    EXPECT_EQ(later.CurrentState().Value(), LicenceState::Unlocked);
    EXPECT_FALSE(LicenceScreenRewardPopup::CurrentModel().Value()) << "nothing new was earned";

    fuel->Restore({fuel->LicenceData()->Id(), LicenceState::Obtained});
    RunFrames(3);
    EXPECT_EQ(later.CurrentState().Value(), LicenceState::Obtained);
    const LicenceScreenRewardPopup::Model shown = LicenceScreenRewardPopup::CurrentModel().Value();
    ASSERT_TRUE(shown) << "the licence earned later opens the popup";
    EXPECT_EQ(shown->Licence, later.LicenceData());

    held.StopListening();
    later.StopListening();
    LicenceScreenRewardPopup::SetModel(nullptr);
    RunFrames(2);
}

}  // namespace
}  // namespace paxhaven
