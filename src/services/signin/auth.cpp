/*
 * Signs the player in through the platform's identity providers and hands the results on as
 * streams. Each Facebook route ends in FacebookToken, while GoogleSignIn does its own bookkeeping;
 * both report a success to SetSuccessfulAuthentication, which changes the live _current and the
 * stored number together. Username, UserId and IsAuthenticated follow _current and look up the
 * matching provider session, whereas AutoSignIn starts from the stored number.
 */
#include "services/signin/auth.h"

#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/logging/log_builder.h"
#include "platform/signin/sign_in_providers.h"

namespace paxhaven {

namespace {

using Platform = AuthenticationPlatform;

constexpr char kLastAuthenticationKey[] = "LastAuthentication";
constexpr LogBuilder kLimitedLog{"Logvane.FacebookLimitedSignIn"};

// Gives the provider's names for the flags that are set, in the order of the list below and not of
// the bits. MinimumSignIn is 3, that is 1 + 2, and so gives "email", then "public_profile"; None
// gives an empty list.
std::vector<std::string> ToCollectionOfString(FacebookPermissions permissions) {
    using enum FacebookPermissions;
    std::vector<std::string> names;
    // The loop takes the element type from the first entry, which is why that one alone spells out
    // std::pair.
    for (const auto& [flag, name] : {std::pair{Email, "email"},
                                     {PublicProfile, "public_profile"},
                                     {GamingUserLocal, "gaming_user_locale"},
                                     {UserFriends, "user_friends"}}) {
        if (HasFlag(permissions, flag)) names.emplace_back(name);
    }
    return names;
}

// A platform without a branch here has no session for the callers, and FacebookLimited is among
// them: its sign-in leaves IsAuthenticated false.
std::optional<ProviderSession> SessionOf(Platform platform) {
    if (platform == Platform::Facebook) return ISignInProviders::Instance().Session(IdentityProvider::Facebook);
    if (platform == Platform::GooglePlayGames)
        return ISignInProviders::Instance().Session(IdentityProvider::GooglePlayGames);
    return std::nullopt;
}

// Looks the session up anew whenever the platform is set, not when the session itself changes.
// Without a session the value is the field of a default-built ProviderSession, so subscribers
// always get a string.
ReadOnlyReactiveProperty<std::string> Follow(const Observable<Platform>& current,
                                             std::string ProviderSession::* field) {
    return ToReactiveProperty(current.Select(
        [field](Platform platform) -> std::string { return SessionOf(platform).value_or(ProviderSession()).*field; }));
}

/// Gives the stream's failure the class that callers know, and notes its success.
Observable<std::string> FacebookToken(const Observable<std::string>& token, Platform platform) {
    // Do runs before the token reaches the subscriber. A subscriber that then resets the
    // authentication, because the backend refuses the token, therefore has the last word.
    return token
        .Catch([](const Error& error) {
            return Observable<std::string>::Throw(FacebookSignInException(MessageOf(error)));
        })
        .Do([platform] { Auth::Instance().SetSuccessfulAuthentication(platform); });
}

// Throws inside the caller's Select, which turns the exception into an error of the stream. The
// nonce is compared before the token is looked at, since a session with another nonce does not
// answer this request.
std::string CheckedLimitedToken(const ProviderSession& session, const std::string& nonce) {
    if (session.Nonce.empty()) throw std::runtime_error("Unable to retrieve nonce from authentication result.");
    if (session.Nonce != nonce) throw std::runtime_error("Invalid nonce received from authentication result.");
    if (session.Token.empty()) throw std::runtime_error("Empty token received from authentication result.");
    kLimitedLog.Write("Authentication successful");
    return session.Token;
}

}  // namespace

// The cast checks nothing: a stored number that matches no platform comes through and ends in the
// default case of AutoSignIn.
Platform Auth::LastAuthenticationMode() {
    return static_cast<Platform>(Preferences::GetInt(kLastAuthenticationKey));
}

// None is stored like any other platform, so a reset also makes the next AutoSignIn forget whom to
// sign in.
void Auth::SetSuccessfulAuthentication(Platform platform) {
    _current.SetValue(platform);
    Preferences::SetInt(kLastAuthenticationKey, static_cast<int>(platform));
}

ReadOnlyReactiveProperty<std::string> Auth::Username() const {
    return Follow(_current, &ProviderSession::Username);
}

ReadOnlyReactiveProperty<std::string> Auth::UserId() const {
    return Follow(_current, &ProviderSession::UserId);
}

ReadOnlyReactiveProperty<bool> Auth::IsAuthenticated() const {
    return ToReactiveProperty(_current.Select([](Platform platform) { return SessionOf(platform).has_value(); }));
}

// The refusals are thrown by the call itself, before there is a stream, so a caller's error
// handler on the subscription does not see them. FacebookLimited has no case of its own and takes
// the default one.
Observable<AutoSignInResult> Auth::AutoSignIn() {
    switch (const Platform platform = LastAuthenticationMode()) {
        case Platform::None: return Observable<AutoSignInResult>::Return();
        case Platform::GooglePlayGames:
            // The credential stays empty here, because a Google sign-in yields a user and no code;
            // that comes from RequestGoogleToken.
            return QuickSignInWithGoogle().Select([=] { return AutoSignInResult{platform, {}}; });
        case Platform::Facebook:
            return QuickSignInWithFacebook(false).Select(
                [=](const std::string& token) { return AutoSignInResult{platform, token}; });
        case Platform::Apple: throw InvalidOperationError("Sign in with Apple is not supported on this device");
        case Platform::GameCenter:
            throw GameCenterSignInException("Target Linux is not supported for Game Center authentication");
        default: throw std::out_of_range("Auto sign in for platform isn't supported: " + ToString(platform));
    }
}

Observable<std::string> Auth::SignInWithFacebook(FacebookPermissions permissions) {
    const auto signIn =
        ISignInProviders::Instance().SignIn({IdentityProvider::Facebook, false, ToCollectionOfString(permissions)});
    return FacebookToken(signIn.Select([](const ProviderSession& session) { return session.Token; }),
                         Platform::Facebook);
}

// Deferred, so that the session is looked up at the subscription and not at the call. Without one
// the stream fails with FacebookQuickSignInException, which bypasses FacebookToken and so keeps
// its class. Unless a refresh is forced, the session's own token is returned and the provider is
// not asked.
Observable<std::string> Auth::QuickSignInWithFacebook(bool forceRefreshToken) {
    return Observable<std::string>::Defer([forceRefreshToken] {
        const auto session = SessionOf(Platform::Facebook);
        if (!session) return Observable<std::string>::Throw(FacebookQuickSignInException());
        return FacebookToken(forceRefreshToken
                                 ? ISignInProviders::Instance().RequestToken(IdentityProvider::Facebook, true)
                                 : Observable<std::string>::Return(session->Token),
                             Platform::Facebook);
    });
}

Observable<std::string> Auth::SignInWithFacebookLimited(FacebookPermissions permissions) {
    if (HasFlag(permissions, FacebookPermissions::GamingUserLocal)) {
        kLimitedLog.Warning().Write(
            "Removed FacebookPermissions.GamingUserLocal (not supported by FacebookLimitedSignIn).");
    }
    // The flag is masked out whether or not it was set: 7 & ~4 leaves 3, and 3 stays 3.
    return Observable<std::string>::Defer(
        [names = ToCollectionOfString(permissions & ~FacebookPermissions::GamingUserLocal)] {
            // Made inside Defer, so each subscription has a nonce of its own and cannot accept the
            // answer to another one.
            const std::string nonce = NewGuid();
            kLimitedLog.Write("SignIn with facebook using LoginTracking.LIMITED and nonce:{}", nonce);
            // The order of the steps matters. Catch stands before Select, so it replaces the
            // provider's errors only, and those of CheckedLimitedToken keep their text. DoOnError
            // comes after both and logs either kind.
            const auto token =
                ISignInProviders::Instance()
                    .SignIn({IdentityProvider::Facebook, false, names, nonce})
                    .Catch([](const Error&) {
                        return Observable<ProviderSession>::Throw(
                            std::runtime_error("Facebook's user is not logged in after authentication."));
                    })
                    .Select([nonce](const ProviderSession& session) { return CheckedLimitedToken(session, nonce); })
                    .DoOnError([](const Error& error) { kLimitedLog.Error().Write(MessageOf(error)); });
            return FacebookToken(token, Platform::FacebookLimited);
        });
}

// Tries without the provider's screen first, even when silently is false; the interactive request
// is then only the fallback.
Observable<GooglePlayGamesCredentials> Auth::GoogleSignIn(bool silently) {
    ISignInProviders& providers = ISignInProviders::Instance();
    Observable<ProviderSession> signIn = providers.SignIn({IdentityProvider::GooglePlayGames, true});
    // The fallback is built here but starts only when Catch subscribes to it, after the first
    // attempt has failed.
    if (!silently)
        signIn = signIn.Catch([manual = providers.SignIn({IdentityProvider::GooglePlayGames})] { return manual; });
    return Observable<GooglePlayGamesCredentials>::Create(
        [this, signIn](const Observer<GooglePlayGamesCredentials>& observer) {
            return signIn.Subscribe(
                [this, observer](const ProviderSession& session) {
                    observer.Finish({session.UserId, session.Username, session.AvatarUrl});
                    SetSuccessfulAuthentication(Platform::GooglePlayGames);
                },
                [observer](const Error&) {
                    // Whatever the provider reported, the subscriber gets the status Canceled.
                    observer.OnError(std::make_exception_ptr(GoogleSignInException(GoogleSignInStatus::Canceled)));
                });
        });
}

Observable<std::string> Auth::RequestGoogleToken(bool forceRefreshToken) {
    return ISignInProviders::Instance().RequestToken(IdentityProvider::GooglePlayGames, forceRefreshToken);
}

}  // namespace paxhaven
