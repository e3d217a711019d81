#pragma once

#include "engine/reactive/observable.h"
#include "platform/backend/backend_client.h"

namespace paxhaven {

struct SignInRequest {
    IdentityProvider Provider;
    /// Succeeds only for a player who has signed in before, and shows nothing.
    bool Silent = false;
    std::vector<std::string> Permissions = {};
    std::string Nonce = {};
};

struct ProviderSession {
    std::string UserId, Username, AvatarUrl;
    /// Never log it.
    std::string Token;
    /// That of the request.
    std::string Nonce;
};

/// The identity providers. A request answers on a later frame, or fails.
class ISignInProviders {
public:
    static ISignInProviders& Instance();
    virtual ~ISignInProviders() = default;

    virtual Observable<ProviderSession> SignIn(SignInRequest request) = 0;
    /// Nothing while nobody is signed in there.
    virtual std::optional<ProviderSession> Session(IdentityProvider provider) const = 0;
    /// A token or a code that the backend accepts.
    virtual Observable<std::string> RequestToken(IdentityProvider provider, bool forceRefresh) = 0;
};

/// The social network's SDK, apart from its sign-in.
class ISocialSdk {
public:
    static ISocialSdk& Instance();
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// Calls back on a later frame, whether or not it has worked.
    virtual void Init(Action onDone) = 0;
    /// The callback, which may be empty, gets the link that led to the installation, or the empty text.
    virtual void FetchDeferredAppLink(Function<void(const std::string&)> callback) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const AnalyticsParameters& parameters) = 0;
    virtual void SetOption(const std::string& name, bool enabled) = 0;
};

}  // namespace paxhaven
