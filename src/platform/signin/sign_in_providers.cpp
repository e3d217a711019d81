/*
 * Stands in for the sign-in providers and the social SDK with state kept on this computer. A
 * sign-in that is not silent stores the permissions under the provider's name, and that entry is
 * what lets later silent sign-ins, Session and RequestToken succeed. The social part keeps its
 * options in a state of its own and appends its events to a file.
 */
#include "platform/signin/sign_in_providers.h"

#include "engine/core/json.h"
#include "engine/core/statics.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "platform/local_service.h"

namespace paxhaven {

namespace {

/// Every provider knows one player, who agrees to everything.
class LocalProviders final : public ISignInProviders, LocalService {
public:
    LocalProviders() : LocalService("signin") {}

    Observable<ProviderSession> SignIn(SignInRequest request) override {
        return Answer("SignIn", [=, this] {
            // A silent sign-in stores nothing, so it succeeds only where an earlier one has left
            // an entry.
            if (!request.Silent) {
                Json state = ReadState();
                state[ToString(request.Provider)] = request.Permissions;
                WriteState(state);
            }
            // Reads the state again, so the entry has to be written by now.
            ProviderSession session = RequireSession(request.Provider);
            session.Nonce = request.Nonce;
            return session;
        });
    }

    std::optional<ProviderSession> Session(IdentityProvider provider) const override {
        // Only the entry's presence counts: one with no permissions is still a session.
        if (!ReadState().contains(ToString(provider))) return std::nullopt;
        // The 16 random bytes become 32 hex digits, new at each call, so two sessions of the same
        // player differ in them.
        return ProviderSession{"local-player", "Local player", "", "local-player." + ToHex(SecureRandomBytes(16)), ""};
    }

    Observable<std::string> RequestToken(IdentityProvider provider, bool) override {
        return Answer("RequestToken", [=, this] { return RequireSession(provider).Token; });
    }

private:
    ProviderSession RequireSession(IdentityProvider provider) const {
        if (const auto session = Session(provider)) return *session;
        throw std::runtime_error("Nobody is signed in");
    }
};

class LocalSocialSdk final : public ISocialSdk, LocalService {
public:
    LocalSocialSdk() : LocalService("social") {}

    bool IsInitialized() const override { return _initialized; }

    void Init(Action onDone) override {
        // Only the Fail condition leaves the SDK uninitialised; the error passed in is not looked
        // at.
        Later("Init", [=, this](const Error&) {
            // It needs no network to start.
            _initialized = ConditionOf("Init") != ServiceCondition::Fail;
            // Called after a failed start too, and after the flag is set, so the caller can ask
            // IsInitialized how it went.
            onDone();
        });
    }

    void FetchDeferredAppLink(Function<void(const std::string&)> callback) override {
        if (callback) Later("FetchDeferredAppLink", [=](const Error&) { callback(""); });
    }

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const AnalyticsParameters& parameters) override {
        Json record{{"event", name}};
        // Tests for presence, not for the number, so a value of 0 is recorded.
        if (valueToSum) record["value"] = *valueToSum;
        for (const auto& [key, value] : parameters) value.WriteTo(record["parameters"][key]);
        AppendRecord(Folder() / "events.jsonl", record);
    }

    void SetOption(const std::string& name, bool enabled) override {
        Json state = ReadState();
        // A new option starts as null, which differs from false as well, so its first setting is
        // written either way; repeating a setting writes nothing.
        if (std::exchange(state[name], enabled) != enabled) WriteStateLater(state);
    }

private:
    bool _initialized = false;
};

Static<LocalProviders> providers;
Static<LocalSocialSdk> socialSdk;

}  // namespace

ISignInProviders& ISignInProviders::Instance() {
    return *providers;
}

ISocialSdk& ISocialSdk::Instance() {
    return *socialSdk;
}

}  // namespace paxhaven
