/*
 * Carries out the app-wide actions that other code asks for: quitting, wiping local data, opening
 * links in the browser and raising the two version popups. The functions keep no state of their
 * own. A popup is shown by setting a model, with its texts already translated, on one of the
 * shared popups of the generic collection, and the model carries the callbacks that its buttons
 * run.
 */
#include "services/remote/application_utils.h"

#include "app/startup/game_initialization_status.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/input/desktop.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/scene/engine.h"
#include "foundation/constants/application_info.h"
#include "foundation/core/velkor_player_prefs.h"
#include "platform/service_settings.h"
#include "save/gateway/user_save_manager.h"
#include "ui/feedback/popups/generic_popup_models.h"

namespace paxhaven {

void ApplicationUtils::Quit() {
    Engine::RequestQuit();
}

void ApplicationUtils::DeleteLocalSaveAndCache() {
    UserSaveManager::DeleteUserSave();
    VelkorPlayerPrefs::DeleteAll();
}

void ApplicationUtils::NavigateToStorePage() {
    // The address is a plain join, so the configured page must end exactly where the application's
    // domain begins.
    Browser::OpenUrl(ServiceSettings::Get().StorePageUrl + ApplicationInfo::Domain);
}

void ApplicationUtils::OpenRateMyApp() {
    NavigateToStorePage();
}

void ApplicationUtils::NavigateToDiscordServer() {
    const std::string& address = ServiceSettings::Get().CommunityInviteUrl;
    Browser::OpenUrl(address);
    // Nothing tells whether a browser answered the link: the player gets the address either way, in a popup that
    // stays until it is closed; a toast went by unread. It opens at the end of the frame: the popup that asked closes
    // after this call, and a screen that closes takes the popups above it away.
    Clipboard::SetText(address);
    // Translated now and copied into the callback, which runs after this function has returned.
    const std::string answer = ReplaceAll(Translations::Translate("Community/AddressCopied"), "#ADDRESS", address);
    EndOfFrame()
        .Subscribe([answer] {
            // Looked up when the frame ends, not before. Without a collection the popup is
            // dropped, but the address is already on the clipboard.
            const auto& popups = GenericPopupScriptablesCollection::Instance();
            if (!popups) return;
            const auto popup = popups->InformationPopup();
            popup->SetValue(Make<GenericInformationPopupModel>(Translations::Translate("Community/Title"), answer,
                                                               Translations::Translate("BaseTranslation/Ok"),
                                                               popup->CloseAction(), popup->CloseAction()));
        })
        .Detach();
}

void ApplicationUtils::DisplayForceUpdatePopup(Ref<Sprite> popupIcon) {
    // No sprite, which is the default argument, becomes a reference with an empty path.
    const AssetReference<Sprite> icon(popupIcon ? popupIcon->Path() : "");
    GenericPopupScriptablesCollection::Instance()->BlockingPopup()->SetValue(Make<GenericBlockingPopupModel>(
        Translations::Translate("Popup/Downgraded/Forced/Title"),
        Translations::Translate("Popup/Downgraded/Forced/Description"), Translations::Translate("BaseTranslation/Ok"),
        &NavigateToStorePage, icon, true));
}

void ApplicationUtils::DisplayRecommendUpdatePopup() {
    const auto popup = GenericPopupScriptablesCollection::Instance()->WarningPopup();
    // Dismissing the advice counts as a valid version, and the validity is set before the popup
    // closes. The Ok button gets `NavigateToStorePage` alone, which leaves the validity untouched.
    // The popup is captured by value because the callback outlives this call.
    const auto close = [popup] {
        GameInitializationStatus::AppVersionValid().SetValue(AppVersionValidity::Valid);
        popup->Close();
    };
    popup->SetValue(Make<GenericWarningPopupModel>(Translations::Translate("Popup/Downgraded/Recommended/Title"),
                                                   Translations::Translate("Popup/Downgraded/Recommended/Description"),
                                                   Translations::Translate("BaseTranslation/Ok"), &NavigateToStorePage,
                                                   close));
}

}  // namespace paxhaven
