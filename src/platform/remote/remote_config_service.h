#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/ptr.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

/// The keys of the remote configuration. A key that is absent, or whose value is of another kind, gives the default.
class RuntimeConfig {
public:
    bool HasKey(const std::string& key) const { return _values.contains(key); }
    std::string GetJson(const std::string& key, std::string fallback = "{}") const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const;

    void Set(const std::string& key, std::string text) { _values[key] = std::move(text); }

private:
    std::map<std::string, std::string> _values;
};

struct AppAttributes {
    std::optional<std::string> airport;
};

/// The online services that hold the remote configuration. Every request answers on a later frame.
class IRemoteConfigService {
public:
    static IRemoteConfigService& Instance();
    virtual ~IRemoteConfigService() = default;

    virtual Observable<Unit> Initialize(std::string environment) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual Observable<Unit> SignInAnonymously() = 0;

    /// Adds the keys of that type of configuration, or of the default one, to AppConfig.
    virtual Observable<Unit> Fetch(AppAttributes attributes = {}, std::string configType = {}) = 0;
    /// One object for the whole run.
    virtual Ptr<RuntimeConfig> AppConfig() const = 0;
};

}  // namespace paxhaven
