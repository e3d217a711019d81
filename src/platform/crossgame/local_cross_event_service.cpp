// The joint event's service, as the other game's maker would run it, inside the game: it answers the address of
// ServiceSettings::CrossEventEndpoint. It links accounts, hands over once what a linked player earned in the other
// game, and takes this game's rewards for the other one, each once.
//
// Every request carries a token: the first 100 characters of the Base64 form of its signed text (a POST's body, or
// the query before the token) encrypted with the shared key and vector. A request whose token is missing or does not
// match is refused with 403 before anything else is read.

#include <set>

#include "engine/application/application.h"
#include "engine/core/json.h"
#include "engine/core/outside_json.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/web_request.h"
#include "platform/crossgame/cross_event_service.h"
#include "platform/local_service.h"
#include "platform/service_settings.h"

namespace paxhaven {

namespace {

constexpr std::string_view kTokenArgument = "&encryption=";
constexpr std::size_t kTokenLength = 100;

struct Query {
    /// What the token signs for a request without a body: the query up to the token.
    std::string signedText;
    std::map<std::string, std::string> arguments;
};

Query ReadQuery(std::string_view url) {
    Query query;
    const std::size_t start = url.find('?');
    if (start == std::string_view::npos) return query;
    const std::string_view text = url.substr(start + 1);
    const std::size_t token = text.find(kTokenArgument);
    query.signedText = std::string(text.substr(0, token));
    for (const std::string& pair : Split(text, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        query.arguments.emplace(pair.substr(0, equals), UnescapeUrl(pair.substr(equals + 1)));
    }
    return query;
}

/// A number of the published file, whose values are all texts, or of the service's own state.
int NumberIn(const Json& value) {
    if (value.is_number()) return value.get<int>();
    return value.is_string() ? std::stoi(value.get<std::string>()) : 0;
}

/// The player's list under that key of the state, or an empty one.
Json ListOf(const Json& state, const std::string& key, const std::string& player) {
    const auto lists = state.find(key);
    if (lists == state.end() || !lists->is_object()) return Json::array();
    const auto list = lists->find(player);
    return list != lists->end() && list->is_array() ? *list : Json::array();
}

/// A request's body, which a peer wrote: one that is not JSON is answered as a bad request.
Json BodyOf(const std::string& text) {
    std::string refusal;
    Json body = ParseOutsideJson(text, &refusal);
    if (body.is_discarded()) throw std::invalid_argument(refusal);
    return body;
}

HttpResponse Reply(int status, const Json& body = Json::object()) {
    return HttpResponse::WithStatus(status, body.dump());
}

class LocalCrossEventService final : LocalService {
public:
    LocalCrossEventService() : LocalService("crossevent") {}

    HttpResponse Serve(const HttpRequest& request) const {
        const Query query = ReadQuery(request.Url);
        const auto argument = [&](const std::string& name) {
            const auto found = query.arguments.find(name);
            return found == query.arguments.end() ? std::string() : found->second;
        };
        const std::string method = argument("method");
        switch (ConditionOf(method)) {
            case ServiceCondition::Hang: return {};
            case ServiceCondition::Offline: return HttpResponse::Offline();
            case ServiceCondition::Fail: return Reply(503);
            case ServiceCondition::Ok: break;
        }
        const std::string& signedText = request.Body ? *request.Body : query.signedText;
        if (!IsSigned(signedText, argument("encryption"))) return Reply(403, {{"error", "unrecognised request"}});
        if (argument("error") == "true") return Reply(500, {{"error", "simulated"}});
        try {
            if (method == "register" && request.Body) return Register(BodyOf(*request.Body));
            if (method == "unregister" && request.Body) return Unregister(BodyOf(*request.Body));
            if (method == "collectRewardPXH" && !request.Body) return Collect(argument("pxh_id"));
            if (method == "sendRewardToFL" && request.Body) return Receive(BodyOf(*request.Body));
        } catch (const std::exception& error) {
            return Reply(400, {{"error", error.what()}});
        }
        return Reply(400, {{"error", "unknown method"}});
    }

private:
    static bool IsSigned(std::string_view text, std::string_view token) {
        const ServiceSettings& settings = ServiceSettings::Get();
        const std::string expected =
            ToBase64(AesEncrypt(text, settings.CrossEventRequestKey, settings.CrossEventVector));
        return !token.empty() && token == std::string_view(expected).substr(0, kTokenLength);
    }

    static std::string PlayerOf(const Json& body) { return body.at("pxh_id").get<std::string>(); }

    HttpResponse Register(const Json& body) const {
        Json state = ReadState();
        const std::string player = PlayerOf(body);
        state["players"][player] = {{"fl_id", body.at("fl_id").get<std::int64_t>()},
                                    {"fl_server", body.at("fl_server").get<int>()}};
        // What the player earned over there waits for a collect, once for each player. The state is an ordered map,
        // so no reference into it outlives an insertion.
        Json handed = ListOf(state, "handed", player);
        Json waiting = ListOf(state, "waiting", player);
        for (const Json& reward : ReadPublished("cross_event.yaml").value("earned_in_other_game", Json::array())) {
            const std::string id = reward.at("reward_id").get<std::string>();
            if (std::ranges::count(handed, Json(id))) continue;
            handed.push_back(id);
            waiting.push_back(reward);
        }
        state["handed"][player] = handed;
        state["waiting"][player] = waiting;
        WriteState(state);
        return Reply(200);
    }

    HttpResponse Unregister(const Json& body) const {
        Json state = ReadState();
        if (state.contains("players")) state["players"].erase(PlayerOf(body));
        WriteState(state);
        return Reply(200);
    }

    /// Adds up what waits for the player, and forgets it.
    HttpResponse Collect(const std::string& player) const {
        Json state = ReadState();
        Json rewards = {{"airline_xp", 0}, {"currencies", Json::object()}};
        if (state.contains("waiting") && state["waiting"].contains(player)) {
            for (const Json& reward : state["waiting"][player]) {
                rewards["airline_xp"] = NumberIn(rewards["airline_xp"]) + NumberIn(reward.value("airline_xp", Json(0)));
                const Json currencies = reward.value("currencies", Json::object());
                for (const auto& [currency, amount] : currencies.items())
                    rewards["currencies"][currency] =
                        NumberIn(rewards["currencies"].value(currency, Json(0))) + NumberIn(amount);
            }
            state["waiting"].erase(player);
            WriteState(state);
        }
        return Reply(200, rewards);
    }

    /// A reward of this game for the other one: unknown is 404, given before is 409.
    HttpResponse Receive(const Json& body) const {
        const std::string player = PlayerOf(body);
        const std::string reward = body.at("reward_id").get<std::string>();
        const Json accepted = ReadPublished("cross_event.yaml").value("accepted_rewards", Json::array());
        if (!std::ranges::count(accepted, Json(reward))) return Reply(404, {{"error", "no such reward"}});
        Json state = ReadState();
        Json received = ListOf(state, "received", player);
        if (std::ranges::count(received, Json(reward))) return Reply(409, {{"error", "already claimed"}});
        received.push_back(reward);
        state["received"][player] = received;
        WriteState(state);
        return Reply(200);
    }
};

Static<LocalCrossEventService> service;

const StartHook serveFromTheStart(&ServeCrossEventRequests);

}  // namespace

void ServeCrossEventRequests() {
    WebRequest::ServeScheme("crossevent", [](const HttpRequest& request) { return service->Serve(request); });
}

}  // namespace paxhaven
