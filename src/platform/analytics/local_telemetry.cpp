/*
 * Stands in for the analytics service by appending events and non-fatal issues as JSON records to
 * a file in the data folder. Custom keys are held in memory and copied into issue records, not
 * into events.
 */
#include "engine/core/json.h"
#include "engine/core/statics.h"
#include "engine/io/data_folder.h"
#include "platform/analytics/telemetry.h"
#include "platform/local_service.h"

namespace paxhaven {

namespace {

/// Writes to "analytics.jsonl" in the data folder.
class LocalTelemetry final : public ITelemetry, LocalService {
public:
    LocalTelemetry() : LocalService("telemetry") {}

    Observable<Unit> CheckDependencies() override {
        return Answer("CheckDependencies", [] { return Unit(); });
    }

    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        Json pairs = Json::array();
        // Pairs in an array keep the parameters' order and any repeated names, which an object
        // would not. Values go in as text, so a level of 3 becomes ["level", "3"].
        for (const auto& [key, value] : parameters) pairs.push_back(Json::array({key, value.Text()}));
        Write({{"event", name}, {"parameters", pairs}});
    }

    void SetCustomKey(const std::string& key, const std::string& value) override { _keys[key] = value; }

    void RecordNonFatal(const std::string& kind, const std::string& message) override {
        Write({{"issue", kind}, {"message", message}, {"keys", _keys}});
    }

private:
    static void Write(const Json& record) {
        // Records made while the data folder is closed are dropped, not queued.
        if (DataFolder::IsOpen()) AppendRecord(DataFolder::Path() / "analytics.jsonl", record);
    }

    Json _keys = Json::object();
};

Static<LocalTelemetry> telemetry;

}  // namespace

ITelemetry& ITelemetry::Instance() {
    return *telemetry;
}

}  // namespace paxhaven
