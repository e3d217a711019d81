#include <optional>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "platform/local_service.h"
#include "platform/push/push_service.h"

namespace paxhaven {

namespace {

/// Keeps each player's tags in the services folder, as the service would keep them for the device's user. The
/// application id is the account's: it is not written.
class LocalPush final : public IPushService, LocalService {
public:
    LocalPush() : LocalService("push") {}

    void Initialize(const std::string& applicationId) override { _initialized = !applicationId.empty(); }

    void Login(const std::string& externalId) override {
        if (!_initialized) return;
        Json state = State();
        state["user"] = externalId;
        Keep(std::move(state));
    }

    bool HasUser() const override { return _initialized; }

    void AddTag(const std::string& key, const std::string& value) override { AddTags({{key, value}}); }

    void AddTags(const Tags& tags) override {
        if (!_initialized) return;
        Json state = State();
        Json& stored = state["tags"][User(state)];
        for (const auto& [key, value] : tags) stored[key] = value;
        Keep(std::move(state));
    }

    void RemoveTags(const std::vector<std::string>& keys) override {
        if (!_initialized) return;
        Json state = State();
        Json& stored = state["tags"][User(state)];
        for (const std::string& key : keys) stored.erase(key);
        Keep(std::move(state));
    }

    std::optional<Tags> GetTags() const override {
        if (!_initialized) return std::nullopt;
        const Json state = State();
        Tags tags;
        const auto all = state.find("tags");
        if (all == state.end()) return tags;
        const auto mine = all->find(User(state));
        if (mine == all->end()) return tags;
        for (const auto& [key, value] : mine->items()) {
            if (value.is_string()) tags[key] = value.get<std::string>();
        }
        return tags;
    }

    /// Writes what the frame has changed.
    void WriteKept() {
        if (!_kept) return;
        const auto [folder, state] = *std::exchange(_kept, std::nullopt);
        // What was kept for another data folder, as one test opens one after another, is not written.
        if (folder == Folder()) WriteStateLater(state);
    }

private:
    /// The state as the frame has left it so far. The game gives its tags one at a time, and a start gives several:
    /// they are written once, at the end of the frame, as the service's own library sends what it has gathered.
    Json State() const { return _kept && _kept->first == Folder() ? _kept->second : ReadState(); }
    void Keep(Json state) { _kept.emplace(Folder(), std::move(state)); }

    /// The device's own user until the player is known.
    static std::string User(const Json& state) {
        const auto user = state.find("user");
        return user != state.end() && user->is_string() ? user->get<std::string>() : "device";
    }

    bool _initialized = false;
    std::optional<std::pair<std::filesystem::path, Json>> _kept;
};

Static<LocalPush> push;
const FrameHook writeKept(FramePhase::EndOfFrame, [] {
    if (push.IsCreated()) push->WriteKept();
});

}  // namespace

IPushService& IPushService::Instance() {
    return *push;
}

}  // namespace paxhaven
