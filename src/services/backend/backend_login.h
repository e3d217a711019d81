#pragma once

#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/reusable_subject.h"
#include "services/backend/backend_utils.h"

namespace paxhaven {

/// Turns the silent sign-in into one login to the backend.
class BackendLogin {
public:
    using OnSuccess = Function<void(const LoginResult&)>;

    ReadOnlyReactiveProperty<bool> LoggedIn() const { return _loggedIn; }
    const ReusableSubject<>& LoginSubject() const { return _loginSubject; }

    /// The outcome comes on LoginSubject. Throws when the remembered platform has no silent sign-in.
    void Login();

    // These only send the request: the caller's callbacks do the rest.
    static void AndroidLogin(OnSuccess onSuccess, BackendErrorHandler onError);
    static void LoginWithGooglePlayGames(std::string serverCode, OnSuccess onSuccess, BackendErrorHandler onError);
    static void LoginWithGoogle(std::string accountCode, OnSuccess onSuccess, BackendErrorHandler onError);
    static void LoginWithApple(std::string identityToken, OnSuccess onSuccess, BackendErrorHandler onError);
    static void LoginWithGameCenter(std::string playerId, OnSuccess onSuccess, BackendErrorHandler onError);
    static void LoginWithFacebook(std::string accessToken, OnSuccess onSuccess, BackendErrorHandler onError);

private:
    void OnLoginSuccess(const LoginResult& result);
    void OnLoginError(const Error& error);

    ReactiveProperty<bool> _loggedIn;
    ReusableSubject<> _loginSubject;
};

}  // namespace paxhaven
