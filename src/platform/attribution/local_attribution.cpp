/*
 * Stands in for the attribution service by appending its start, events and deep links as JSON
 * records to a file. Events that come before Start wait in memory and are written right after the
 * start record, in the order they came.
 */
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/io/data_folder.h"
#include "platform/attribution/attribution.h"
#include "platform/local_service.h"

namespace paxhaven {

namespace {

/// Writes to "attribution.jsonl" in the data folder. The application token is the account's key: it is not written.
class LocalAttribution final : public IAttribution, LocalService {
public:
    LocalAttribution() : LocalService("attribution") {}

    void Start(const AttributionConfig& config) override {
        // A second start is ignored, so the first configuration stays in force.
        if (_started) return;
        _started = true;
        // Must be set before the waiting events are tracked, since Track reads it.
        _logLevel = config.LogLevel;
        Write({{"start", ToString(config.Environment)}, {"log_level", ToString(config.LogLevel)}});
        for (const AttributionEvent& event : std::exchange(_pending, {})) Track(event);
    }

    bool IsStarted() const override { return _started; }

    void TrackEvent(const AttributionEvent& event) override {
        if (_started)
            Track(event);
        else
            _pending.push_back(event);
    }

    void ProcessDeepLink(const std::string& link) override {
        // A link may carry a code, such as a sign-in's: only where it leads is written.
        Write({{"deeplink", link.substr(0, link.find_first_of("?#"))}});
    }

private:
    void Track(const AttributionEvent& event) const {
        Json parameters = Json::array();
        for (const auto& [name, value] : event.CallbackParameters) parameters.push_back(Json::array({name, value}));
        Json record = {{"event", event.Token}, {"parameters", parameters}};
        if (event.Revenue)
            record["revenue"] = {{"amount", event.Revenue->Amount}, {"currency", event.Revenue->Currency}};
        // Levels grow from Verbose to Suppress, so this logs for Verbose and Info and stays silent
        // from Warning on.
        if (_logLevel <= AttributionLogLevel::Info) Log::Info("Attribution event " + event.Token + " tracked.");
        Write(record);
    }

    static void Write(const Json& record) {
        if (DataFolder::IsOpen()) AppendRecord(DataFolder::Path() / "attribution.jsonl", record);
    }

    bool _started = false;
    AttributionLogLevel _logLevel = AttributionLogLevel::Info;
    std::vector<AttributionEvent> _pending;
};

Static<LocalAttribution> attribution;

}  // namespace

IAttribution& IAttribution::Instance() {
    return *attribution;
}

}  // namespace paxhaven
