/*
 * Checks what the player is told when the store fails to start. The fixture brings in the shared
 * UI, the test hands failures straight to ShopAccessGranter, and Told reads the text back from the
 * warning popup's model.
 */
#include "engine/assets/assets.h"
#include "engine/ui/ui_test.h"
#include "services/store/iap_manager.h"
#include "shop/screens/shop_access_granter.h"
#include "ui/feedback/popups/generic_popup_models.h"

namespace paxhaven {
namespace {

class ShopAccess : public UiTest {
protected:
    ShopAccess() { Instantiate(Assets::Load<SceneObject>("ui/shell/shared_ui")); }

    // The cast gives null when there is no model or one of another type; the text returned then
    // makes the comparison fail instead of crashing the test.
    static std::string Told() {
        const auto* warning = dynamic_cast<const GenericWarningPopupModel*>(
            GenericPopupScriptablesCollection::Instance()->WarningPopup()->Value().get());
        return warning ? warning->DescriptionText : "no warning";
    }
};

// A store that fails to start again says why in the player's words, a time-out among the reasons; any other failure
// says what it was.
TEST_F(ShopAccess, AStoreThatCannotStartAgainSaysWhy) {
    // Held as exception_ptr so that failures of unrelated types fit one table. The first two
    // differ in their reason alone, which therefore decides the text.
    const struct {
        std::exception_ptr failure;
        std::string told;
    } cases[] = {
        {std::make_exception_ptr(PluginInitializationFailedException(InitializationPhase::Initialization,
                                                                     InitializationFailureReason::Timeout, "")),
         "The store did not answer in time."},
        {std::make_exception_ptr(PluginInitializationFailedException(
             InitializationPhase::Initialization, InitializationFailureReason::NoGooglePlayAccount, "")),
         "Sign in to the store to buy."},
        {std::make_exception_ptr(std::runtime_error("boom")), "The store could not start: boom"},
    };
    for (const auto& [failure, told] : cases) {
        ShopAccessGranter::OnIAPInitializationError(failure);
        EXPECT_EQ(Told(), told);
    }
    // Takes whatever errors were reported on the way, as the player's text is what is compared
    // here.
    TakeErrors();
}

}  // namespace
}  // namespace paxhaven
