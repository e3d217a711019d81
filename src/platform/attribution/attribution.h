#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace paxhaven {

ENUM(AttributionEnvironment, Sandbox, Production);
ENUM(AttributionLogLevel, Verbose, Info, Warning, Error, Suppress);

struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Production;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
};

struct AttributionRevenue {
    double Amount = 0;
    std::string Currency;
};

/// One event for the attribution service: its token, perhaps a revenue, and its callback parameters in order.
struct AttributionEvent {
    explicit AttributionEvent(std::string token) : Token(std::move(token)) {}
    void SetRevenue(double amount, std::string currency) { Revenue = AttributionRevenue{amount, std::move(currency)}; }
    void AddCallbackParameter(std::string name, std::string value) {
        CallbackParameters.emplace_back(std::move(name), std::move(value));
    }

    std::string Token;
    std::optional<AttributionRevenue> Revenue;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

/// The service that measures where players come from and what they do afterwards.
class IAttribution {
public:
    static IAttribution& Instance();
    virtual ~IAttribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    /// Events tracked before the start are kept until it.
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    /// A link that opened the game, for re-attribution.
    virtual void ProcessDeepLink(const std::string& link) = 0;
};

}  // namespace paxhaven
