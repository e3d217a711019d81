/*
 * Drives the deletion of a backend account from the settings button through two confirming popups
 * to the backend's answer. The fixture logs in before the button is shown, ConfirmTwice walks both
 * popups, and the tests then run frames so that the answer can arrive. What is on screen is read
 * from one shared collection of popup variables, where a null value counts as no popup.
 */
#include "engine/assets/assets.h"
#include "engine/locale/translations.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_test.h"
#include "platform/local_service.h"
#include "services/backend/backend_manager.h"
#include "ui/feedback/popups/generic_popup_models.h"

namespace paxhaven {

namespace {

class AccountDeletion : public UiTest {
protected:
    AccountDeletion() {
        Instantiate(Assets::Load<SceneObject>("services/services"));
        BackendManager::LoginManager().Login();
        Instantiate(Assets::Load<SceneObject>("ui/shell/shared_ui"));
        Show("- { name: Delete, components: { Button: {}, UISettingsDeleteBackendAccount: {} } }");
        RunFrames(5);
    }

    static GenericPopupScriptablesCollection& Popups() { return *GenericPopupScriptablesCollection::Instance(); }

    template <class Model>
    static const Model* Showing(const GenericPopupScriptablesCollection::Variable& popup) {
        // The cast gives null both for an empty popup and for one that holds another kind of
        // model, so a single null check by the caller covers both.
        return dynamic_cast<const Model*>(popup->Value().get());
    }

    /// Answers yes to the question and confirms with the word.
    void ConfirmTwice() {
        Get<Button>("Delete")->OnClick().Invoke();
        const auto* question = Showing<GenericChoicePopupModel>(Popups().ChoicePopup());
        ASSERT_NE(question, nullptr);
        // Copied out of the model before the call, because answering empties the popup variable,
        // and the model that owns the callback may go with it while the callback still runs.
        Action yes = question->Button2Callback;
        yes();
        EXPECT_EQ(Popups().ChoicePopup()->Value(), nullptr);
        const auto* final = Showing<GenericDeleteAccountPopupModel>(Popups().DeleteAccountPopup());
        ASSERT_NE(final, nullptr);
        Action confirm = final->ButtonConditionalToggleCallback;
        confirm();
        EXPECT_EQ(Popups().DeleteAccountPopup()->Value(), nullptr);
    }
};

TEST_F(AccountDeletion, IsConfirmedOnlyOnceTheBackendHasTheRequest) {
    ConfirmTwice();
    // ConfirmTwice runs no frames, so the request is still unanswered here; a confirmation shown
    // on the click alone would already be visible.
    EXPECT_EQ(Popups().InformationPopup()->Value(), nullptr) << "confirmed before the answer";
    RunFrames(5);
    const auto* confirmed = Showing<GenericInformationPopupModel>(Popups().InformationPopup());
    ASSERT_NE(confirmed, nullptr);
    EXPECT_EQ(confirmed->DescriptionText, Translations::Translate("Menus/Settings/DeleteAccountConfirmed"));
    EXPECT_EQ(Popups().WarningPopup()->Value(), nullptr);
}

TEST_F(AccountDeletion, ARequestThatFailsIsAWarningAndNoConfirmation) {
    // Has to be set before ConfirmTwice, which is what sends the request.
    LocalService::SetCondition("backend/UpdateStatistic", ServiceCondition::Fail);
    ConfirmTwice();
    RunFrames(5);
    EXPECT_EQ(Popups().InformationPopup()->Value(), nullptr);
    const auto* warning = Showing<GenericWarningPopupModel>(Popups().WarningPopup());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->DescriptionText, Translations::Translate("Menus/Settings/DeleteAccountFailed"));
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace paxhaven
