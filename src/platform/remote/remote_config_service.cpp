#include "platform/remote/remote_config_service.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/ptr.h"
#include "engine/core/statics.h"
#include "engine/io/yaml.h"
#include "engine/locale/parse.h"
#include "platform/local_service.h"

namespace paxhaven {

namespace {

/// Serves content/remote/config.yaml, and config_<type>.yaml for another type. All airports get the same values.
class LocalRemoteConfig final : public IRemoteConfigService, LocalService {
public:
    LocalRemoteConfig() : LocalService("config") {}

    Observable<Unit> Initialize(std::string) override {
        return Answer("Initialize", [] { return Unit(); });
    }

    bool IsSignedIn() const override { return _signedIn; }

    Observable<Unit> SignInAnonymously() override {
        return Answer("SignIn", [this] {
            _signedIn = true;
            return Unit();
        });
    }

    Observable<Unit> Fetch(AppAttributes, std::string configType) override {
        return AnswerEvenOffline("Fetch", [=, this] {
            const Json keys = Published(configType.empty() ? "config.yaml" : "config_" + configType + ".yaml");
            for (const auto& [key, value] : keys.items()) {
                _config->Set(key, value.is_string() ? value.get<std::string>() : value.dump());
            }
            return Unit();
        });
    }

    Ptr<RuntimeConfig> AppConfig() const override { return _config; }

private:
    /// The keys of a configuration, kept on the device as they were last read whole. A damaged one, which the game
    /// cannot tell from one cut short on its way, is refused and logged: the keys read last stand in for it, or none,
    /// and each key then has its default.
    Json Published(const std::string& file) const {
        const std::string kept = "last_" + file.substr(0, file.rfind('.')) + ".json";
        try {
            Json keys = ReadPublished(file);
            if (!keys.is_object()) throw ContentError(file + ": is not a map of keys");
            WriteStateLater(keys, kept);
            return keys;
        } catch (const ContentError& refusal) {
            Log::Error(
                fmt::format("The remote configuration is refused, and the one read last is used: {}", refusal.what()));
            return ReadState(kept);
        }
    }

    bool _signedIn = false;
    Ptr<RuntimeConfig> _config = Make<RuntimeConfig>();
};

Static<LocalRemoteConfig> service;

}  // namespace

IRemoteConfigService& IRemoteConfigService::Instance() {
    return *service;
}

std::string RuntimeConfig::GetJson(const std::string& key, std::string fallback) const {
    return GetString(key, std::move(fallback));
}

std::string RuntimeConfig::GetString(const std::string& key, std::string fallback) const {
    return HasKey(key) ? _values.at(key) : std::move(fallback);
}

int RuntimeConfig::GetInt(const std::string& key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

bool RuntimeConfig::GetBool(const std::string& key, bool fallback) const {
    return ParseBool(GetString(key)).value_or(fallback);
}

}  // namespace paxhaven
