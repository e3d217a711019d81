/*
 * Puts the services' messages on screen through the shared loading overlay, the feedback popup and
 * the generic warning popup. `ShowBusy` and `HideBusy` must be paired, as both work on the same
 * overlay id.
 */
#include "services/service_popups.h"

#include "app/startup/game_initialization_status.h"
#include "app/startup/in_game_loading.h"
#include "engine/locale/translations.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

void ServicePopups::ShowBusy(std::string_view textKey) {
    InGameLoading::Show(InGameLoadingIds::Auth, Translations::Translate(textKey));
}

void ServicePopups::HideBusy() {
    InGameLoading::Hide(InGameLoadingIds::Auth);
}

void ServicePopups::ShowFeedback(const std::string& text) {
    // Without a `UIManager` the text is dropped.
    if (const auto& ui = UIManager::Instance()) ui->OpenGenericFeedbackPopup(text);
}

void ServicePopups::OfferRetry(const std::string& keys, Action retry) {
    const auto& popups = GenericPopupScriptablesCollection::Instance();
    popups->ChoicePopup()->Close();
    const Action close = popups->WarningPopup()->CloseAction();
    // Closes first: a retry that fails at once may open this same warning again, and closing
    // afterwards would take the new one away.
    const auto closeAndRetry = [=] {
        close();
        retry();
    };
    // Before there is a save to play, giving up would leave the loading screen standing.
    const Action dismiss = GameInitializationStatus::SaveFileLoaded().Value() ? close : Action(closeAndRetry);
    // The keys are built from the prefix: "Save/Upload/Failed" gives "Save/Upload/Failed/Short" as
    // the title.
    popups->WarningPopup()->SetValue(Make<GenericWarningPopupModel>(
        Translations::Translate(keys + "/Short"),
        Translations::Translate(keys + "/Long") + ' ' + Translations::Translate("Save/Failed/Retry"),
        Translations::Translate("BaseTranslation/Retry"), closeAndRetry, dismiss, true));
}

}  // namespace paxhaven
