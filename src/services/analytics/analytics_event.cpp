/*
 * Turns a listed event's fields into analytics parameters, in the order given. A field with a
 * reader is read when the parameters are formatted, not when the event is built.
 */
#include "services/analytics/analytics_event.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "services/backend/backend_manager.h"

namespace paxhaven {

ListedEvent::ListedEvent(std::string name, std::vector<Field> fields)
    : _name(std::move(name)), _fields(std::move(fields)) {}

AnalyticsParameters ListedEvent::FormatParameters() const {
    AnalyticsParameters parameters;
    for (const Field& field : _fields) parameters.push_back({field.Name, field.Read ? field.Read() : field.Value});
    return parameters;
}

ListedEvent::Field ListedEvent::AirportId() {
    return {"airport_id", {}, [] {
                // With no current airport the parameter is still sent, with an empty value.
                return Airport::Current() ? AnalyticsValue(Airport::Current()->Id()) : AnalyticsValue();
            }};
}

ListedEvent::Field ListedEvent::PlayerId() {
    return {"player_id", {}, [] {
                const std::string id = BackendManager::PlayerBackendId().Value();
                // An empty backend id is replaced by "---".
                return AnalyticsValue(id.empty() ? "---" : id);
            }};
}

}  // namespace paxhaven
