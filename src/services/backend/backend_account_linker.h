#pragma once

#include "services/backend/backend_utils.h"

namespace paxhaven {

/// Adds an identity to the account that is logged in. `force` takes it away from another account that has it. The
/// callbacks get the backend's answer as it is; the caller reports to the connected flag.
namespace BackendAccountLinker {

using OnLinked = Function<void()>;

void LinkGooglePlayGamesAccount(std::string serverCode, OnLinked onSuccess, BackendErrorHandler onError, bool force);
void LinkAppleAccountToBackend(std::string identityToken, OnLinked onSuccess, BackendErrorHandler onError, bool force);
void LinkGameCenterAccountToBackend(std::string gameCenterId, OnLinked onSuccess, BackendErrorHandler onError,
                                    bool force);
void LinkFacebookAccountToBackend(std::string accessToken, OnLinked onSuccess, BackendErrorHandler onError, bool force);
/// For the limited Facebook login, whose token is an OpenID Connect id token.
void LinkOpenIdAccountToBackend(std::string idToken, OnLinked onSuccess, BackendErrorHandler onError, bool force);
void LinkIOSDeviceIdToBackend(std::string deviceId, OnLinked onSuccess, BackendErrorHandler onError, bool force);

}  // namespace BackendAccountLinker

}  // namespace paxhaven
