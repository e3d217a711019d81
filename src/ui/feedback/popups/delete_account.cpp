/*
 * Deleting an account runs through a chain of shared popups. The settings button fills the choice
 * popup, its yes leads to the popup that wants a typed word, and that one's yes sends a flag to
 * the backend. The result appears in the information or the warning popup. Each step closes its
 * own popup before it goes on to the next.
 */
#include "engine/core/strings.h"
#include "engine/locale/culture.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "services/backend/backend_client_utils.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

namespace {

constexpr auto Translate = Translations::Translate;

GenericPopupScriptablesCollection& Popups() {
    return *GenericPopupScriptablesCollection::Instance();
}

// The caller picks the model type that fits the variable. The Ok button and the close button both
// get the popup's own close action, so either one just dismisses the message.
template <class Model>
void Tell(const Ref<GenericPopupModelReactiveVariable>& popup, std::string_view key) {
    popup->SetValue(Make<Model>(Translate("Menus/Settings/DeleteAccount"), Translate(key),
                                Translate("BaseTranslation/Ok"), popup->CloseAction(), popup->CloseAction()));
}

/// The backend deletes the accounts that are flagged; nothing is deleted here.
void RequestDeletion() {
    // Closed before the request goes out, so its yes button is not left on screen while the answer
    // is pending.
    Popups().DeleteAccountPopup()->Close();
    // The callback captures nothing, so it does not depend on the settings button still existing
    // when the answer comes.
    BackendClientUtils::SetStatistic("ToDelete", 1, [](bool sent) {
        if (sent) {
            Tell<GenericInformationPopupModel>(Popups().InformationPopup(), "Menus/Settings/DeleteAccountConfirmed");
        } else {
            Tell<GenericWarningPopupModel>(Popups().WarningPopup(), "Menus/Settings/DeleteAccountFailed");
        }
    });
}

void AskForTheWord() {
    Popups().ChoicePopup()->Close();
    const auto popup = Popups().DeleteAccountPopup();
    // The same upper-case string goes into the text and into the model as the required word. They
    // must stay identical, because the typed text is compared exactly: if the word is "DELETE",
    // typing "Delete" does not enable the button.
    const std::string word = Culture::Current().ToUpper(Translate("Menus/Settings/DeleteAccountConfirmationFinalWord"));
    popup->SetValue(Make<GenericDeleteAccountPopupModel>(
        Translate("Menus/Settings/DeleteAccount"),
        ReplaceAll(Translate("Menus/Settings/DeleteAccountConfirmationFinal"), "#DELETE", word),
        Translate("BaseTranslation/Cancel"), popup->CloseAction(), Translate("BaseTranslation/Yes"), &RequestDeletion,
        word, popup->CloseAction()));
}

}  // namespace

/// The button that deletes the player's account, after a question and a word that must be typed.
class UISettingsDeleteBackendAccount final : public BaseButton {
    REFLECTED(UISettingsDeleteBackendAccount, BaseButton);

    void OnClick() override {
        const auto popup = Popups().ChoicePopup();
        popup->SetValue(Make<GenericChoicePopupModel>(
            Translate("Menus/Settings/DeleteAccount"), Translate("Menus/Settings/DeleteAccountConfirmation"),
            Translate("BaseTranslation/Cancel"), popup->CloseAction(), Translate("BaseTranslation/Yes"), &AskForTheWord,
            popup->CloseAction()));
    }
};
REFLECT(UISettingsDeleteBackendAccount);

}  // namespace paxhaven
