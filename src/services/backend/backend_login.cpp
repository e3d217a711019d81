/*
 * Signs the player in without asking and turns the outcome into one backend login. Login() waits
 * for the automatic sign-in, and the platform it reports picks a static LoginWith… function, each
 * of which sends one credential to the backend client. The answers come back to OnLoginSuccess or
 * OnLoginError, which set the logged-in flag and notify the login subject. The static functions
 * touch no member, so other code can call them with callbacks of its own and leave that state
 * alone.
 */
#include "services/backend/backend_login.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "foundation/logging/logs.h"
#include "platform/service_settings.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_shop.h"
#include "services/signin/velkor_auth.h"

namespace paxhaven {

namespace {

// With createAccount true, the backend is asked to make an account when the credential has none.
// Device and Game Center logins pass true; the Google, Apple and Facebook ones pass false.
void Send(IdentityProvider provider, std::string secret, bool createAccount, BackendLogin::OnSuccess onSuccess,
          BackendErrorHandler onError) {
    BackendUtils::Send(IBackendClient::Instance().Login({provider, std::move(secret)}, createAccount), onSuccess,
                       onError);
}

void OnGameReady() {
    BackendShop::ApplyPlayerInventoryItems();
    BackendClientUtils::SendPlayerProfileToAnalytics();
}

}  // namespace

void BackendLogin::Login() {
    const OnSuccess onSuccess = [this](const LoginResult& result) { OnLoginSuccess(result); };
    // Connected is already false when the listeners of the login subject hear of the failure.
    const BackendErrorHandler onError = [this](const BackendError& error) {
        BackendManager::OnBackendRequestError(error);
        OnLoginError(std::make_exception_ptr(CustomBackendException(error)));
    };
    // No backend request has failed here, so Connected keeps its value; only the login itself ends
    // in an error.
    const auto onSignInError = [this](const Error& error) {
        Logs::Authentication.Error().Write("AutoSignin error: {}", MessageOf(error));
        OnLoginError(std::make_exception_ptr(std::runtime_error(MessageOf(error))));
    };
    // Captures copies, since Login() may have returned before the sign-in answers.
    const auto onSignedIn = [=](const AutoSignInResult& result) {
        switch (result.Platform) {
            case AuthenticationPlatform::None:
                Logs::Authentication.Write("Login with device ID");
                return AndroidLogin(onSuccess, onError);
            case AuthenticationPlatform::GooglePlayGames:
                Logs::Authentication.Write("Login with Google");
                // The sign-in's own credential is not used for Google: a server code is requested
                // first, and failing to get one counts as a sign-in error.
                return Auth::Instance()
                    .RequestGoogleToken(false)
                    .Subscribe([=](const std::string& code) { LoginWithGooglePlayGames(code, onSuccess, onError); },
                               onSignInError)
                    .Detach();
            case AuthenticationPlatform::Apple:
                Logs::Authentication.Write("Login with Apple");
                return LoginWithApple(result.Credential, onSuccess, onError);
            case AuthenticationPlatform::Facebook:
            case AuthenticationPlatform::FacebookLimited:
                Logs::Authentication.Write("Login with Facebook");
                return LoginWithFacebook(result.Credential, onSuccess, onError);
            case AuthenticationPlatform::GameCenter:
                Logs::Authentication.Write("Login with GameCenter");
                return LoginWithGameCenter(result.Credential, onSuccess, onError);
        }
    };
    Auth::Instance().AutoSignIn().Subscribe(onSignedIn, onSignInError).Detach();
}

void BackendLogin::AndroidLogin(OnSuccess onSuccess, BackendErrorHandler onError) {
    Send(IdentityProvider::AndroidDevice, ServiceSettings::Get().DeviceId, true, onSuccess, onError);
}

void BackendLogin::LoginWithGooglePlayGames(std::string serverCode, OnSuccess onSuccess, BackendErrorHandler onError) {
    Send(IdentityProvider::GooglePlayGames, std::move(serverCode), false, onSuccess, onError);
}

void BackendLogin::LoginWithGoogle(std::string accountCode, OnSuccess onSuccess, BackendErrorHandler onError) {
    Send(IdentityProvider::Google, std::move(accountCode), false, onSuccess, onError);
}

void BackendLogin::LoginWithApple(std::string identityToken, OnSuccess onSuccess, BackendErrorHandler onError) {
    Send(IdentityProvider::Apple, std::move(identityToken), false, onSuccess, onError);
}

void BackendLogin::LoginWithGameCenter(std::string playerId, OnSuccess onSuccess, BackendErrorHandler onError) {
    Send(IdentityProvider::GameCenter, std::move(playerId), true, onSuccess, onError);
}

// With limited login the given access token is ignored. A fresh ID token is requested and sent as
// an OpenID Connect credential, which has a third field and so cannot go through the Send helper
// above.
void BackendLogin::LoginWithFacebook(std::string accessToken, OnSuccess onSuccess, BackendErrorHandler onError) {
    if (!VelkorAuth::UseFacebookLimitedLogin()) {
        return Send(IdentityProvider::Facebook, std::move(accessToken), false, onSuccess, onError);
    }
    const auto logIn = [=](const std::string& idToken) {
        const BackendCredential credential{IdentityProvider::OpenIdConnect, idToken, "FacebookLimitedLogin"};
        BackendUtils::Send(IBackendClient::Instance().Login(credential, false), onSuccess, onError);
    };
    // The caller knows only backend errors, so a missing token is converted into one. In Login()
    // it therefore also sets Connected to false, unlike a failed Google token.
    const auto onNoToken = [=](const Error& error) {
        if (onError) onError(BackendUtils::ErrorOf(error));
    };
    Auth::Instance().SignInWithFacebookLimited(FacebookPermissions::MinimumSignIn).Subscribe(logIn, onNoToken).Detach();
}

void BackendLogin::OnLoginSuccess(const LoginResult& result) {
    Logs::Authentication.Write("Backend login successful!");
    // The player's id is stored before the flag turns true, so whoever waits for LoggedIn finds it
    // filled in.
    BackendManager::UpdateLoginInfo(result);
    _loggedIn.SetValue(true);
    // Only the inventory check and the profile wait for the game to be ready; the login itself
    // ends now.
    GameInitializationStatus::ObserveGameReady().Subscribe(&OnGameReady).Detach();
    _loginSubject.Trigger();
    BackendManager::OnBackendRequestSuccess();
}

void BackendLogin::OnLoginError(const Error& error) {
    _loginSubject.OnError(error);
    _loggedIn.SetValue(false);
}

}  // namespace paxhaven
