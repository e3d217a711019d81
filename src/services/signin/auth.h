#pragma once

#include <stdexcept>

#include "engine/core/enum.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

/// The numbers are stored.
ENUM(AuthenticationPlatform, None = 0, GooglePlayGames = 100, Apple = 200, Facebook = 300, FacebookLimited = 301,
     GameCenter = 400);
FLAGS_ENUM(FacebookPermissions, None = 0, PublicProfile = 1, Email = 2, MinimumSignIn = 3, GamingUserLocal = 4,
           UserFriends = 8);
ENUM(GoogleSignInStatus, Success, InternalError, Canceled);

struct GooglePlayGamesCredentials {
    std::string Id, Username, AvatarUrl;
};

struct AutoSignInResult {
    AuthenticationPlatform Platform = AuthenticationPlatform::None;
    /// What the backend takes from that platform; empty when it has to be asked for.
    std::string Credential;
};

struct FacebookSignInException final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FacebookQuickSignInException final : std::runtime_error {
    FacebookQuickSignInException() : std::runtime_error("Nobody is logged in to Facebook") {}
};

struct GoogleSignInException final : std::runtime_error {
    explicit GoogleSignInException(GoogleSignInStatus status)
        : std::runtime_error("SignIn failed with status: " + ToString(status)), Status(status) {}
    GoogleSignInStatus Status;
};

struct GameCenterSignInException final : std::runtime_error {
    explicit GameCenterSignInException(const std::string& error)
        : std::runtime_error("SignIn failed with error: " + error) {}
};

/// The sign-in providers. A sign-in starts with the subscription, and its answer is ignored once the subscriber has
/// left. The platform of a successful one is remembered for AutoSignIn. The tokens must never be logged.
class Auth final : public Singleton<Auth> {
public:
    ReadOnlyReactiveProperty<AuthenticationPlatform> CurrentAuthentication() const { return _current; }
    static AuthenticationPlatform LastAuthenticationMode();
    void SetSuccessfulAuthentication(AuthenticationPlatform platform);
    void ResetCurrentAuthentication() { SetSuccessfulAuthentication(AuthenticationPlatform::None); }

    /// These three know only of the classic Facebook login and of Google.
    ReadOnlyReactiveProperty<std::string> Username() const;
    ReadOnlyReactiveProperty<std::string> UserId() const;
    ReadOnlyReactiveProperty<bool> IsAuthenticated() const;

    /// Silently, with the remembered platform. Throws at the call for one that cannot do that here.
    Observable<AutoSignInResult> AutoSignIn();

    Observable<std::string> SignInWithFacebook(FacebookPermissions permissions);
    Observable<std::string> QuickSignInWithFacebook(bool forceRefreshToken);
    Observable<std::string> SignInWithFacebookLimited(FacebookPermissions permissions);

    Observable<GooglePlayGamesCredentials> SignInWithGoogle() { return GoogleSignIn(false); }
    Observable<GooglePlayGamesCredentials> QuickSignInWithGoogle() { return GoogleSignIn(true); }
    /// The code that the backend exchanges.
    Observable<std::string> RequestGoogleToken(bool forceRefreshToken);

private:
    Observable<GooglePlayGamesCredentials> GoogleSignIn(bool silently);

    ReactiveProperty<AuthenticationPlatform> _current;
};

}  // namespace paxhaven
