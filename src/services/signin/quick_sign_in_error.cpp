/*
 * Reacts to errors of the backend login during the first loading, and lets the player try again.
 * The manager and the text both listen to the error subject of the login manager: one decides
 * whether to open the popup, the other fills in its words. The retry button signs in interactively
 * and repeats the backend login; if its sign-in fails, it sends the error into that same subject,
 * and the round starts again.
 */
#include "app/startup/first_loading_manager.h"
#include "app/startup/in_game_loading.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/logging/logs.h"
#include "services/backend/backend_login.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_utils.h"
#include "services/signin/velkor_auth.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

// What the player sees when the silent sign-in at the start does not get through to the backend.

using enum AuthenticationPlatform;

namespace {

const ReusableSubject<>& Logins() {
    return BackendManager::LoginManager().LoginSubject();
}

// An exception_ptr does not show its type, so the error is rethrown and caught to learn it. It
// must not be null. Other exceptions, and refusals with another code, give false.
bool IsAccountNotFound(const Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CustomBackendException& refusal) {
        return refusal.Error == BackendErrorCode::AccountNotFound;
    } catch (...) {
        return false;
    }
}

}  // namespace

class QuickSignInErrorManager final : public Behaviour {
    REFLECTED(QuickSignInErrorManager, Behaviour);

    void OnCreate() override {
        Logins().ErrorSubject().Subscribe([this](const Error& error) { OnLoginError(error); }).AddTo(this);
    }

    // Sorts the error by what can still be done about it. Errors from a missing connection, or
    // after the first login is complete, are passed over. Where another try with the same account
    // makes no sense, the game goes on offline; the rest opens the popup.
    void OnLoginError(const Error& error) {
        const std::string message = MessageOf(error);
        if (Utils::HasNoInternet(message) || FirstLoadingManager::Instance()->LoginCompleted().Value()) return;
        const AuthenticationPlatform platform = VelkorAuth::LastAuthentication();
        const bool isFacebook = platform == Facebook || platform == FacebookLimited;
        // With no remembered platform there is nothing to retry, and a Facebook token that the
        // backend calls invalid is not worth a popup either. The second case is recognised by the
        // message text, so a change in that wording would send it to the popup.
        if (platform == None || (isFacebook && message.find("Invalid Facebook token") != std::string::npos))
            return ContinueOffline();
        // Set before the popup opens, because the retry button reads it to choose the browser
        // instead of the provider's sign-in.
        if (platform == GooglePlayGames && IsAccountNotFound(error))
            VelkorAuth::NewGoogleTokenNeededThroughWebView() = true;
        _errorPopup->OpenInNewFlow(ScreenLayer::Popup, [] { return false; });
    }

    // Reports the backend login as completed although it failed, which lets the loading go on.
    // From then on OnLoginError is expected to find LoginCompleted true and to ignore later
    // errors. It is also exposed through METHOD below, so its name matters outside this class.
    void ContinueOffline() {
        _errorPopup->Close();
        FirstLoadingManager::Instance()->OnBackendLoginCompleted();
    }

    Ref<ScreenElement> _errorPopup;
};
REFLECT(QuickSignInErrorManager, _errorPopup, METHOD(ContinueOffline));

class QuickSignInErrorText final : public Component {
    REFLECTED(QuickSignInErrorText, Component);

    void OnCreate() override {
        Logins().ErrorSubject().Subscribe([this](const Error& error) { Show(error); }).AddTo(this);
    }

    void Show(const Error& error) {
        // A provider with a name of its own in the texts, as a stand-in on this desktop, is not named by its id.
        const std::string platform = ToString(VelkorAuth::LastAuthentication());
        const std::string key = "Auth/Provider/" + platform;
        // The lookup comes first so that a platform without an entry shows its plain name: with no
        // "Auth/Provider/Facebook" in the table, the text says "Facebook".
        const std::string provider = Translations::Table().Contains(key) ? Translations::Translate(key) : platform;
        const std::string text =
            ReplaceAll(Translations::Translate("Auth/QuickSignInError/Content"), "#PROVIDER", provider);
        // The error goes in last, so a "#PROVIDER" that happens to stand in its message is left
        // alone.
        GetComponent<Text>()->SetText(ReplaceAll(text, "#ERROR", MessageOf(error)));
    }
};
REFLECT(QuickSignInErrorText);

/// Signs in again, this time with the provider's own screen.
class RetryWithStrongAuthButton final : public BaseButton {
    REFLECTED(RetryWithStrongAuthButton, BaseButton);

    void OnClick() override {
        const AuthenticationPlatform platform = VelkorAuth::LastAuthentication();
        Logs::Authentication.Write("Trying to strong authenticate with {}", ToString(platform));
        // Checked before the popup is closed: for a platform that cannot be retried, the popup
        // stays open.
        if (platform != GooglePlayGames && platform != Facebook && platform != FacebookLimited)
            throw std::out_of_range("There is no strong authentication with " + ToString(platform));
        // First, because a sign-in that fails at once opens it again.
        _errorPopup->Close();
        if (platform != GooglePlayGames) {
            VelkorAuth::SignInWithFacebook([](const std::string&) { OnAuthRetrySuccess("Facebook"); },
                                           &OnAuthRetryError);
        } else if (VelkorAuth::NewGoogleTokenNeededThroughWebView()) {
            // There are no callbacks on this path. The browser's answer arrives later at
            // VelkorAuth::RetrieveTokenFromWebView, which carries on from there.
            VelkorAuth::LaunchGoogleBrowserAuth();
        } else {
            VelkorAuth::SignInWithGoogle([](const GooglePlayGamesCredentials&) { OnAuthRetrySuccess("Google"); },
                                         &OnAuthRetryError);
        }
    }

    static void OnAuthRetrySuccess(std::string_view provider) {
        Logs::Authentication.Write("Login with {} successful!", provider);
        InGameLoading::Hide(InGameLoadingIds::Auth);
        FirstLoadingManager::Instance()->RetryBackendLogin();
    }

    static void OnAuthRetryError(const Error& error) {
        Logs::Authentication.Write("Login retry failed with error: {}", MessageOf(error));
        InGameLoading::Hide(InGameLoadingIds::Auth);
        // Feeding the error back as a failed login makes OnLoginError judge it like the first one,
        // which is what brings the popup back.
        Logins().OnError(error);
    }

    Ref<ScreenElement> _errorPopup;
};
REFLECT(RetryWithStrongAuthButton, _errorPopup);

}  // namespace paxhaven
