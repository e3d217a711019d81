/*
 * Turns a notification's payload into JSON text and back, and builds channels from their three
 * texts. Text that cannot be read as a payload ends as a logged none and not as an exception, so
 * callers need to handle only a missing payload.
 */
#include "services/notification_package/mobile_notification.h"

#include "engine/core/json.h"
#include "engine/core/outside_json.h"
#include "engine/core/strings.h"
#include "services/notification_package/notification_logs.h"

namespace paxhaven {

// A missing tag list is flattened to an empty one, whereas missing custom data stays distinct from
// an empty text.
NotificationPayload::NotificationPayload(std::string uniqueNotificationId, std::optional<std::vector<std::string>> tags,
                                         std::optional<std::string> customData)
    : _uniqueNotificationId(std::move(uniqueNotificationId)),
      _tags(tags ? std::move(*tags) : std::vector<std::string>()),
      _customData(std::move(customData)) {}

// Missing and empty custom data look the same in this text.
std::string NotificationPayload::ToString() const {
    return "UniqueNotificationId=" + _uniqueNotificationId + " Tags=(" + Join(_tags, ", ") +
           ") CustomData=" + _customData.value_or("");
}

std::string PayloadUtils::Serialize(const NotificationPayload& payload) {
    Json json = Json::object();
    json["UniqueNotificationId"] = payload.UniqueNotificationId();
    json["Tags"] = payload.Tags();
    // An explicit null keeps missing custom data apart from an empty text when TryParse reads it
    // back.
    json["CustomData"] = payload.CustomData() ? Json(*payload.CustomData()) : Json(nullptr);
    return json.dump();
}

std::optional<NotificationPayload> PayloadUtils::TryParse(const std::string& json) {
    // Blank text simply means no payload, so it returns before the parser and logs nothing.
    if (Trim(json).empty()) return std::nullopt;
    try {
        const Json parsed = ParseOutsideJson(json);
        if (!parsed.is_object()) throw std::invalid_argument("not an object");
        // An absent key and a null both give none. A value of another type throws, and the catch
        // below then refuses the whole payload.
        const auto text = [&](const char* key) -> std::optional<std::string> {
            const auto found = parsed.find(key);
            if (found == parsed.end() || found->is_null()) return std::nullopt;
            return found->get<std::string>();
        };
        std::optional<std::vector<std::string>> tags;
        if (const auto found = parsed.find("Tags"); found != parsed.end() && !found->is_null())
            tags = found->get<std::vector<std::string>>();
        // A missing id becomes an empty text and does not refuse the payload: {"Tags":["a"]} gives
        // an empty id, one tag and no custom data.
        return NotificationPayload(text("UniqueNotificationId").value_or(""), std::move(tags), text("CustomData"));
    } catch (const std::exception& error) {
        orvane::Logs::Received.Error().Write("NotificationPayload cannot be parse from json={}.\nThe exception is {}",
                                             json, error.what());
        return std::nullopt;
    }
}

// The remaining fields keep the defaults of the struct.
MobileNotificationChannel MobileNotificationChannel::Make(std::string id, std::string name, std::string description) {
    MobileNotificationChannel channel;
    channel.Id = std::move(id);
    channel.Name = std::move(name);
    channel.Description = std::move(description);
    return channel;
}

}  // namespace paxhaven
