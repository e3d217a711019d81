/*
 * Runs the booted game to check the popup that congratulates the player on a licence. The tests
 * hand it a model through the static SetModel, run a few frames so that the screen can react, then
 * read the outcome from the screen stack, the current model or the text in the scene. One test
 * replaces a model while the popup is open, and the other follows the note about a waiting cart as
 * the factory, the cart and its assignment come in turn.
 */
#include "airport/buildables/services/service_equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/vehicles/vehicle_interface.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/text.h"
#include "progression/licences/licence.h"
#include "progression/licences/licence_screen_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/running_game_test.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/licences/licence_screen_reward_popup.h"

namespace paxhaven {
namespace {

class LicenceRewardPopup : public RunningGameTest {
protected:
    void SetUp() override { Boot(); }

    // The index is not checked here, which is why the test asserts that there are at least two
    // licences before it asks for the second.
    static LicenceScreenRewardPopup::Model ModelOf(int index) {
        return Make<LicenceScreenRewardPopupModel>(
            LicenceScreenManager::Instance()->AllLicences()[index]->LicenceData());
    }
    static Ref<ScreenElement> Element() { return Assets::Load<ScreenElement>("LicenceRewardPopup"); }
    static bool Shown() { return Element()->IsInStack().Value(); }

    /// The line under the airlines, while the popup shows it.
    static std::optional<std::string> Note() {
        // A missing popup or a missing text object throws, while a note that is there but hidden
        // gives nullopt, so a renamed object cannot pass for a hidden note. Inactive children are
        // included for the same reason: without them a hidden note would be taken for a missing
        // one.
        const Ref<LicenceScreenRewardPopup> popup = FindObjectOfType<LicenceScreenRewardPopup>();
        if (!popup) throw std::logic_error("the popup is not there");
        for (const Ref<Text>& text : popup->GetSceneObject().GetComponentsInChildren<Text>(Inactive::Include)) {
            if (text->GetSceneObject().Name() != "Assign") continue;
            if (!text->GetSceneObject().ActiveInHierarchy()) return std::nullopt;
            return text->GetText();
        }
        throw std::logic_error("the popup has no note");
    }

    // The note is copied out before the popup closes, and the frames after Close let the screen
    // go, so that calls can follow one another within a test.
    static std::optional<std::string> NoteOn(const std::string& licence) {
        LicenceScreenRewardPopup::SetModel(
            Make<LicenceScreenRewardPopupModel>(Assets::Load<LicenceScreenLicenceData>(licence)));
        RunFrames(5);
        const std::optional<std::string> note = Note();
        Element()->Close();
        RunFrames(5);
        return note;
    }
};

TEST_F(LicenceRewardPopup, ASecondLicenceTakesThePopupOverAndLeavesNothingBehindWhenItGoes) {
    ASSERT_GE(LicenceScreenManager::Instance()->AllLicences().Count(), 2);
    LicenceScreenRewardPopup::SetModel(ModelOf(0));
    RunFrames(5);
    ASSERT_TRUE(Shown());

    // Kept in a variable so that the model handed over here is the very one compared with
    // CurrentModel below.
    const auto second = ModelOf(1);
    LicenceScreenRewardPopup::SetModel(second);
    RunFrames(5);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(LicenceScreenRewardPopup::CurrentModel().Value(), second) << "the first popup's end kept the second";

    // Closed by the screen stack, and not by its buttons.
    Element()->Close();
    RunFrames(5);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(LicenceScreenRewardPopup::CurrentModel().Value());
}

// The gift licence counts the carts bought, but a factory gives gifts only with a cart that it has taken: while the
// one bought still waits at the depot, the congratulations say where to put it to work, and only then.
TEST_F(LicenceRewardPopup, AServiceLicenceObtainedWithItsVehicleStillInTheDepotSaysWhereToPutItToWork) {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    EXPECT_FALSE(NoteOn("faro_gifts")) << "no factory stands yet";

    const Ref<ServiceEquipment> factory =
        buildables.SpawnBuildable("gift_factory", {140, -5, 8}, {}).As<ServiceEquipment>();
    ASSERT_TRUE(factory);
    RunFrames(3);
    EXPECT_FALSE(NoteOn("faro_gifts")) << "no cart was bought, so none waits";

    ASSERT_GT(buildables.All<VehicleDepot>().Count(), 0);
    const Ref<VehicleDepot> depot = buildables.All<VehicleDepot>()[0];
    // A depot with no room gets another slot first, so that the cart can be added however full the
    // depot was at boot.
    if (!depot->CanAddNewTruck()) depot->UnlockParkingSlot();
    const Ref<IVehicle> cart = depot->AddNewTruck(VehicleType::ChristmasCart);
    RunFrames(3);
    EXPECT_EQ(
        NoteOn("faro_gifts"),
        "Your Gift cart still waits at the depot: open the Gift factory's Overview and press + to put it to work.");
    EXPECT_FALSE(NoteOn("faro_short_haul")) << "a haul asks for no vehicle";
    EXPECT_FALSE(NoteOn("faro_fuel")) << "the fuel trucks are not the gift factory's";

    // Nothing but the cart's assignment changes between the last gift check and the next, so the
    // note's going can be put down to it.
    cart->SetServiceEquipment(factory);
    RunFrames(3);
    EXPECT_FALSE(NoteOn("faro_gifts")) << "the cart is at work";
}

}  // namespace
}  // namespace paxhaven
