/*
 * Links further sign-in identities to the backend account. Each public function pairs its token or
 * id with the matching provider, and Link sends the request for all of them. Nothing is kept here:
 * the outcome reaches the caller through exactly the callbacks it passed in.
 */
#include "services/backend/backend_account_linker.h"

namespace paxhaven {

namespace BackendAccountLinker {
namespace {

// The credential and callbacks are taken by value and moved into the request, so they do not
// depend on the caller's variables while the answer is pending.
void Link(BackendCredential credential, OnLinked onSuccess, BackendErrorHandler onError, bool force) {
    BackendUtils::Send(IBackendClient::Instance().Link(std::move(credential), force), std::move(onSuccess),
                       std::move(onError));
}

}  // namespace

void LinkGooglePlayGamesAccount(std::string serverCode, OnLinked onSuccess, BackendErrorHandler onError, bool force) {
    Link({IdentityProvider::GooglePlayGames, std::move(serverCode)}, onSuccess, onError, force);
}

void LinkAppleAccountToBackend(std::string identityToken, OnLinked onSuccess, BackendErrorHandler onError, bool force) {
    Link({IdentityProvider::Apple, std::move(identityToken)}, onSuccess, onError, force);
}

void LinkGameCenterAccountToBackend(std::string gameCenterId, OnLinked onSuccess, BackendErrorHandler onError,
                                    bool force) {
    Link({IdentityProvider::GameCenter, std::move(gameCenterId)}, onSuccess, onError, force);
}

void LinkFacebookAccountToBackend(std::string accessToken, OnLinked onSuccess, BackendErrorHandler onError,
                                  bool force) {
    Link({IdentityProvider::Facebook, std::move(accessToken)}, onSuccess, onError, force);
}

void LinkOpenIdAccountToBackend(std::string idToken, OnLinked onSuccess, BackendErrorHandler onError, bool force) {
    // OpenID Connect serves many issuers, so this credential also carries a name for the
    // connection; the other providers need none.
    Link({IdentityProvider::OpenIdConnect, std::move(idToken), "FacebookLimitedLogin"}, onSuccess, onError, force);
}

void LinkIOSDeviceIdToBackend(std::string deviceId, OnLinked onSuccess, BackendErrorHandler onError, bool force) {
    Link({IdentityProvider::IOSDevice, std::move(deviceId)}, onSuccess, onError, force);
}

}  // namespace BackendAccountLinker

}  // namespace paxhaven
