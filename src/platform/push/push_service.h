#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace paxhaven {

/// The push-notification service: it is told who the device's player is, and keeps tags on them that its campaigns
/// choose by.
class IPushService {
public:
    using Tags = std::map<std::string, std::string>;

    static IPushService& Instance();
    virtual ~IPushService() = default;

    /// With the game's application id, a UUID.
    virtual void Initialize(const std::string& applicationId) = 0;
    virtual void Login(const std::string& externalId) = 0;
    /// The device's user exists once the service is initialised.
    virtual bool HasUser() const = 0;
    virtual void AddTag(const std::string& key, const std::string& value) = 0;
    virtual void AddTags(const Tags& tags) = 0;
    virtual void RemoveTags(const std::vector<std::string>& keys) = 0;
    /// None when the service has none to give.
    virtual std::optional<Tags> GetTags() const = 0;
};

}  // namespace paxhaven
