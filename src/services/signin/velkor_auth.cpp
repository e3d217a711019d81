/*
 * Joins a provider sign-in to the player's backend account and settles the case where that account
 * already belongs to another save. A sign-in leads to a link request, then to an upload of the
 * local save, and only then to the success message. If the account is claimed, accountConflict
 * turns true and the player's answer goes on through a KeepLocalSave function, which links by
 * force, or a ReplaceLocalSave function, which logs in to the other account and downloads its
 * save. A separate route signs in to Google through the browser. The steps share one State, since
 * they are spread over callbacks.
 */
#include "services/signin/velkor_auth.h"

#include "app/startup/first_loading_manager.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/input/desktop.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/locale/translations.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "platform/service_settings.h"
#include "save/gateway/user_save_manager.h"
#include "services/analytics/events/account_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_account_linker.h"
#include "services/backend/backend_manager.h"
#include "services/service_popups.h"

namespace paxhaven {

namespace VelkorAuth {
namespace {

using OnCode = Function<void(const std::string&)>;

constexpr char ProviderStringFacebook[] = "Facebook";
constexpr char ProviderStringGoogle[] = "GooglePlayGames";
constexpr int kMaxGoogleTokenRefreshes = 3;

struct State {
    // Outlives the sign-in, because the answer to a conflict comes later and needs the token
    // again.
    std::string facebookToken;
    /// What the browser has to bring back; empty while none is out.
    std::string browserState;
    bool tokenNeededThroughWebView = false;
    // Counts over a whole attempt; SignInAndLinkWithGoogle sets it back to zero.
    int googleTokenRefreshes = 0;
    ReactiveProperty<bool> accountConflict;
};

Static<State> state;

void ShowOverlay() {
    ServicePopups::ShowBusy("Auth/InProgress");
}

std::string Details(const BackendError& error) {
    return ToString(error.Code) + " ; " + error.Message;
}

// Ends an attempt for good. OnCancelLogin resets the current and the remembered platform, so the
// game does not show as connected to an account that was never linked.
void GiveUp(std::string_view textKey, const BackendError& error) {
    ServicePopups::HideBusy();
    ServicePopups::ShowFeedback(Translations::Translate(textKey) + '\n' + Details(error));
    OnCancelLogin();
}

void OnLinked(std::string_view textKey) {
    ServicePopups::HideBusy();
    ServicePopups::ShowFeedback(Translations::Translate(textKey));
    BackendManager::OnBackendRequestSuccess();
}

// Writes the running game to the local save first, if there is one, so that the upload holds the
// latest progress. A retry runs the whole function again and so saves again. The busy overlay
// stays up on success, and onSuccess has to take it down, as OnLinked does.
void UploadUpToDateSave(Action onSuccess) {
    ServicePopups::ShowBusy("Save/Upload/InProgress");
    if (UserSaveManager::UserSave()) UserSaveManager::ManualSave();
    const auto onFailure = [=](const std::string& error) {
        Log::Error(error);
        ServicePopups::HideBusy();
        ServicePopups::OfferRetry("Save/Upload/Failed", [=] { UploadUpToDateSave(onSuccess); });
    };
    BackendClientUtils::UploadUserSave(onSuccess, onFailure, BackendSaveType::Normal);
}

// For a login that replaces the player's account: the new login info is in place before the save
// is requested. SaveFileLoaded turns false before the airport loads, as the save that was loaded
// until then has been replaced.
void UpdateLoginInfoAndDownloadSave(const LoginResult& result, Action onSuccess) {
    BackendManager::UpdateLoginInfo(result);
    const auto onDownloaded = [=] {
        onSuccess();
        GameInitializationStatus::SaveFileLoaded().SetValue(false);
        GameMaster::Instance()->LoadLastAirportVisited(false);
    };
    BackendManager::DownloadAndReplaceSaveWithBackendSave(onDownloaded, BackendSaveType::Normal);
}

void OnFacebookLinkSuccess() {
    Logs::FacebookSignIn.Write("Facebook link successful!");
    OnLinked("Auth/Facebook/SignedIn");
}

// Both "claimed" codes count, since a Facebook account is linked either by its own token or as an
// OpenID account. A claimed account is not given up: the sign-in stays valid while the player
// decides.
void OnFacebookLinkError(const BackendError& error) {
    Logs::FacebookSignIn.Write("Error while linking Facebook account: {}", Details(error));
    BackendManager::OnBackendRequestError(error);
    const bool claimed = error.Code == BackendErrorCode::LinkedAccountAlreadyClaimed ||
                         error.Code == BackendErrorCode::LinkedIdentifierAlreadyClaimed;
    Logs::FacebookSignIn.Write(claimed ? "Account already claimed" : "Other error");
    if (!claimed) return GiveUp("Auth/Facebook/Error/FailedToSignIn", error);
    ServicePopups::HideBusy();
    EnableConflictProcess();
}

void OnFacebookSignInError(const Error& error) {
    ServicePopups::HideBusy();
    VelkorAnalytics::LogEvent(AuthSignInFailedEvent(ProviderStringFacebook));
    DebugUtils::ReportIssue(FacebookAuthException("Facebook auth failed: " + MessageOf(error), error));
    ServicePopups::ShowFeedback(Translations::Translate("Auth/Facebook/Error/TotallyFailedToSignIn"));
}

// Links with the kept token in the classic case. With the limited login it signs in anew for each
// link, forced or not, and keeps that token in place of the old one.
void LinkFacebookAccountToBackend(bool force) {
    const auto onLinked = [] { UploadUpToDateSave(&OnFacebookLinkSuccess); };
    if (!UseFacebookLimitedLogin()) {
        return BackendAccountLinker::LinkFacebookAccountToBackend(state->facebookToken, onLinked, &OnFacebookLinkError,
                                                                  force);
    }
    const auto link = [=](const std::string& token) {
        state->facebookToken = token;
        BackendAccountLinker::LinkOpenIdAccountToBackend(token, onLinked, &OnFacebookLinkError, force);
    };
    Auth::Instance()
        .SignInWithFacebookLimited(FacebookPermissions::MinimumSignIn)
        .Subscribe(link, &OnFacebookSignInError)
        .Detach();
}

void OnGoogleSignInError(const Error& error) {
    VelkorAnalytics::LogEvent(AuthSignInFailedEvent(ProviderStringGoogle));
    ServicePopups::HideBusy();
    ServicePopups::ShowFeedback(Translations::Translate("Auth/Google/Error/TotallyFailedToSignIn"));
    Logs::GoogleSignIn.Error().Write(MessageOf(error));
}

// Without a code nothing can be linked or logged in to, so a failure here also resets the sign-in
// that came before it.
void WithGoogleCode(bool forceRefresh, OnCode onCode) {
    const auto onError = [](const Error& error) {
        OnGoogleSignInError(error);
        OnCancelLogin();
    };
    Auth::Instance().RequestGoogleToken(forceRefresh).Subscribe(onCode, onError).Detach();
}

void OnGoogleLinkSuccess() {
    Logs::GoogleSignIn.Write("Google link successful!");
    OnLinked("Auth/Google/SignedIn");
}

void LinkGoogleAccountToBackend(const std::string& code, bool force);

void OnGoogleLinkError(const BackendError& error) {
    const LogLine log = Logs::GoogleSignIn.Error();
    log.Write("Error while linking Google account: {}", Details(error));
    BackendManager::OnBackendRequestError(error);
    // The counter is compared before it goes up: it passes at 0, 1 and 2, which allows three
    // refreshed codes. The next invalid token finds 3 and falls through to GiveUp. The code is
    // requested with a forced refresh, because the one just refused could otherwise come back.
    if (error.Code == BackendErrorCode::InvalidGoogleToken &&
        state->googleTokenRefreshes++ < kMaxGoogleTokenRefreshes) {
        log.Write("Invalid Google Token");
        WithGoogleCode(true, [](const std::string& code) { LinkGoogleAccountToBackend(code, false); });
    } else if (error.Code == BackendErrorCode::LinkedAccountAlreadyClaimed) {
        // The overlay goes, but the authentication is kept, as both answers to the conflict still
        // need it.
        log.Write("Account already claimed");
        ServicePopups::HideBusy();
        EnableConflictProcess();
    } else {
        log.Write("Other error");
        GiveUp("Auth/Google/Error/FailedToSignIn", error);
    }
}

void LinkGoogleAccountToBackend(const std::string& code, bool force) {
    const auto onLinked = [] {
        Logs::GoogleSignIn.Write("Google account successfully linked");
        UploadUpToDateSave(&OnGoogleLinkSuccess);
    };
    BackendAccountLinker::LinkGooglePlayGamesAccount(code, onLinked, &OnGoogleLinkError, force);
}

void BeginKeepingLocalSave(const LogBuilder& log) {
    log.Write("User chose to keep its local save");
    ShowOverlay();
    VelkorAnalytics::LogEvent(SignInConflictKeepLocalEvent());
}

// Finds a query parameter and returns its value still escaped: "page?code=a%2Fb&state=9" gives
// "a%2Fb" for "code". The name is compared together with its '=', so "code" does not match
// "codes=1". No query or no such parameter gives an empty string.
std::string ParameterOf(const std::string& url, const std::string& name) {
    const std::vector<std::string> pieces = Split(url, '?');
    for (const std::string& parameter : Split(pieces.size() > 1 ? pieces[1] : "", '&')) {
        if (parameter.starts_with(name + '=')) return Split(parameter, '=')[1];
    }
    return {};
}

void OnOldGoogleLoginSuccess() {
    Logs::GoogleSignIn.Write("Backend LoginWithGoogleAccount Success");
    // Cleared only once the Play Games account is linked too. If a step before that fails, the
    // next retry takes the browser again.
    state->tokenNeededThroughWebView = false;
    FirstLoadingManager::Instance()->RetryBackendLogin();
}

void OnOldGoogleLoginError(const BackendError& error) {
    BackendManager::OnBackendRequestError(error);
    Logs::GoogleSignIn.Error().Write("Backend LoginWithGoogleAccount Failure: {}", error.Report);
    // Goes into the subject that the login popup listens to, so a failure on the browser route is
    // shown like a failed backend login.
    BackendManager::LoginManager().LoginSubject().OnError(std::make_exception_ptr(CustomBackendException(error)));
}

// The browser login reaches the old account but does not tie Play Games to it. This link does, so
// that the login retried afterwards can find the account. Failing to get a code is turned into a
// backend error and takes the same way as a refused link.
void LinkGooglePlayGamesAfterBrowser(const LoginResult&) {
    Logs::GoogleSignIn.Write("Authentication to Google was successful. Now linking to Google Play Games.");
    const auto link = [](const std::string& code) {
        BackendAccountLinker::LinkGooglePlayGamesAccount(code, &OnOldGoogleLoginSuccess, &OnOldGoogleLoginError, false);
    };
    const auto onNoCode = [](const Error& error) { OnOldGoogleLoginError(BackendUtils::ErrorOf(error)); };
    Auth::Instance().RequestGoogleToken(false).Subscribe(link, onNoCode).Detach();
}

}  // namespace

// Puts up the overlay and leaves it there on either outcome; the callbacks have to see to it.
void SignInWithFacebook(OnCode onSuccess, OnError onError) {
    ShowOverlay();
    Auth::Instance().SignInWithFacebook(FacebookPermissions::MinimumSignIn).Subscribe(onSuccess, onError).Detach();
}

void SignInWithGoogle(Function<void(const GooglePlayGamesCredentials&)> onSuccess, OnError onError) {
    ShowOverlay();
    Auth::Instance().SignInWithGoogle().Subscribe(onSuccess, onError).Detach();
}

void SignInAndLinkWithFacebook() {
    const auto onSignedIn = [](const std::string& token) {
        state->facebookToken = token;
        Logs::FacebookSignIn.Write("Signed in with Facebook");
        VelkorAnalytics::LogEvent(AuthSignInSuccessEvent(ProviderStringFacebook));
        LinkFacebookAccountToBackend(false);
    };
    SignInWithFacebook(onSignedIn, &OnFacebookSignInError);
}

void SignInAndLinkWithGoogle() {
    state->googleTokenRefreshes = 0;
    const auto onSignedIn = [](const GooglePlayGamesCredentials& user) {
        Logs::GoogleSignIn.Write("Signed in with Google\nUser id: {}\nUser name: {}\nAvatar: {}", user.Id,
                                 user.Username, user.AvatarUrl);
        VelkorAnalytics::LogEvent(AuthSignInSuccessEvent(ProviderStringGoogle));
        // A Play Games sign-in gives only the user's details, so the code for the backend is a
        // second request. The first try takes it without a forced refresh.
        WithGoogleCode(false, [](const std::string& code) {
            Logs::GoogleSignIn.Write("Token retrieved");
            LinkGoogleAccountToBackend(code, false);
        });
    };
    SignInWithGoogle(onSignedIn, &OnGoogleSignInError);
}

ReadOnlyReactiveProperty<bool> AccountConflict() {
    return state->accountConflict;
}

void EnableConflictProcess() {
    state->accountConflict.SetValue(true);
}

void DisableConflictProcess() {
    state->accountConflict.SetValue(false);
}

// Undoes a sign-in that did not lead to a linked account. The remembered platform becomes None,
// and AutoSignIn then asks no provider.
void OnCancelLogin() {
    Auth::Instance().ResetCurrentAuthentication();
    DisableConflictProcess();
}

// The force flag moves the Facebook account to the current backend account. The upload that
// follows a successful link then sends the local save there.
void FacebookAuthKeepLocalSave() {
    BeginKeepingLocalSave(Logs::FacebookSignIn);
    Logs::FacebookSignIn.Write("Force link will now happen");
    LinkFacebookAccountToBackend(true);
}

void GoogleAuthKeepLocalSave() {
    BeginKeepingLocalSave(Logs::GoogleSignIn);
    // Only a fresh code can move the account.
    WithGoogleCode(true, [](const std::string& code) {
        Logs::GoogleSignIn.Write("Force link will now happen");
        LinkGoogleAccountToBackend(code, true);
    });
}

// Logs in with the token kept from the sign-in, so the player is not asked again. Errors go to the
// handler for linking, which gives up or reports the conflict again.
void FacebookAuthReplaceLocalSave() {
    ShowOverlay();
    VelkorAnalytics::LogEvent(AuthSignInConflictRetrieveAccountEvent());
    const auto onLogin = [](const LoginResult& result) {
        UpdateLoginInfoAndDownloadSave(result, &OnFacebookLinkSuccess);
    };
    BackendLogin::LoginWithFacebook(state->facebookToken, onLogin, &OnFacebookLinkError);
}

void GoogleAuthReplaceLocalSave() {
    ShowOverlay();
    WithGoogleCode(true, [](const std::string& code) {
        VelkorAnalytics::LogEvent(AuthSignInConflictRetrieveAccountEvent());
        const auto onLogin = [](const LoginResult& result) {
            UpdateLoginInfoAndDownloadSave(result, &OnGoogleLinkSuccess);
        };
        BackendLogin::LoginWithGooglePlayGames(code, onLogin, &OnGoogleLinkError);
    });
}

// A reference into the shared state, so that callers can write it as well: the handler of login
// errors sets it, and the retry button reads it.
bool& NewGoogleTokenNeededThroughWebView() {
    return state->tokenNeededThroughWebView;
}

void LaunchGoogleBrowserAuth() {
    const ServiceSettings& settings = ServiceSettings::Get();
    // Each launch makes a new value, 16 random bytes as 32 hex digits, so an answer to an earlier
    // launch no longer matches. Hex digits need no escaping in the address.
    state->browserState = ToHex(SecureRandomBytes(16));
    Browser::OpenUrl(fmt::format("{}?response_type=code&scope=profile&redirect_uri={}&client_id={}&state={}",
                                 settings.GoogleAuthorizationUrl, EscapeUrl(settings.GoogleRedirectUrl),
                                 settings.GoogleClientId, state->browserState));
}

void RetrieveTokenFromWebView(const std::string& url) {
    const std::string code = ParameterOf(url, "code");
    // An answer counts only if it has a code and brings back the value of the launch that is still
    // out. The empty check is needed too: with no launch out, an address without a state would
    // otherwise compare equal. A rejected answer leaves browserState as it is, so the right one
    // can still come.
    if (code.empty() || state->browserState.empty() || ParameterOf(url, "state") != state->browserState) {
        return Logs::GoogleSignIn.Error().Write("Error when getting Auth Code, it was null or empty");
    }
    // Cleared before the login, so the same address delivered twice is used once.
    state->browserState.clear();
    Logs::GoogleSignIn.Write("Authenticating to Backend using LoginWithGoogleAccount...");
    // Unescaped only now, after the address has been split, so that an escaped '&' or '=' in the
    // code is not taken for a separator.
    BackendLogin::LoginWithGoogle(UnescapeUrl(code), &LinkGooglePlayGamesAfterBrowser, &OnOldGoogleLoginError);
}

}  // namespace VelkorAuth

}  // namespace paxhaven
