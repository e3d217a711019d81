/*
 * Sends HTTP requests to the local cross-game service and checks its answers to linking,
 * collecting and sending rewards. Send builds the address, signs the request with a token from
 * TokenOf and runs frames until the answer is in; Collect and SendReward wrap it for the two
 * reward methods. The service remembers accounts and rewards from one request to the next, so the
 * order of requests within a test is part of what is checked.
 */
#include "platform/crossgame/cross_event_service.h"
#include "engine/core/json.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/http.h"
#include "platform/local_service.h"
#include "platform/service_settings.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class CrossEventServiceTest : public EngineTest {
protected:
    CrossEventServiceTest() { ServeCrossEventRequests(); }

    // Encrypts the text with the request key and vector from the settings and keeps the first 100
    // Base64 characters, which stand for 75 bytes. Escaping comes after the cut, since the escaped
    // form can be longer and must not be split.
    static std::string TokenOf(std::string_view text) {
        const ServiceSettings& settings = ServiceSettings::Get();
        const std::string base64 = ToBase64(AesEncrypt(text, settings.CrossEventRequestKey, settings.CrossEventVector));
        return "&encryption=" + EscapeUrl(base64.substr(0, 100));
    }

    static HttpResponse Send(const std::string& method, const std::optional<std::string>& body,
                             const std::string& query = {}, std::optional<std::string> token = {}) {
        // The token covers the body when there is one and otherwise the query from "method=" on. A
        // caller's own token replaces the computed one, which is how the refusals are provoked.
        const std::string signedText = "method=" + method + query;
        HttpRequest request{ServiceSettings::Get().CrossEventEndpoint + "?" + signedText +
                                token.value_or(TokenOf(body ? *body : signedText)),
                            body,
                            {"Content-Type: application/json"}};
        HttpResponse answer;
        Http::Send(request).Subscribe([&](const HttpResponse& response) { answer = response; }).Detach();
        // The answer arrives while frames run. Without them the default response would be
        // returned.
        RunFrames(3);
        return answer;
    }

    static HttpResponse Collect(const std::string& player) {
        return Send("collectRewardPXH", std::nullopt, "&pxh_id=" + player + "&pxh_server=production");
    }
    static HttpResponse SendReward(const std::string& player, const std::string& reward) {
        return Send("sendRewardToFL",
                    Json{{"pxh_id", player}, {"pxh_server", "production"}, {"reward_id", reward}}.dump());
    }
};

TEST_F(CrossEventServiceTest, ALinkedPlayerCollectsWhatTheOtherGameEarnedOnce) {
    EXPECT_EQ(Json::parse(Collect("P1").Body)["airline_xp"], 0) << "nothing waits before the accounts are linked";
    const std::string player = R"({"fl_id":4012,"fl_server":3,"pxh_id":"P1","pxh_server":"production"})";
    EXPECT_EQ(Send("register", player).StatusCode, 200);
    EXPECT_EQ(Send("register", player).StatusCode, 200) << "linking again hands out nothing more";

    const HttpResponse collected = Collect("P1");
    Json rewards = Json::parse(collected.Body);
    EXPECT_EQ(collected.StatusCode, 200) << collected.Body;
    // The accounts were linked twice, but the reward waits only once.
    EXPECT_EQ(rewards["airline_xp"], 450);
    EXPECT_EQ(rewards["currencies"], (Json{{"Dollar", 22000}, {"HardCurrency", 15}}));
    EXPECT_EQ(Json::parse(Collect("P1").Body)["airline_xp"], 0) << "what was served is gone";
    EXPECT_EQ(Send("unregister", R"({"pxh_id":"P1","pxh_server":"production"})").StatusCode, 200);
}

TEST_F(CrossEventServiceTest, ARewardForTheOtherGameIsTakenOnceAndAnUnknownOneNever) {
    // A second request for the same player and reward is a conflict, while a reward that is not
    // known is not found.
    EXPECT_EQ(SendReward("P1", "pxh_joint_travel_card_small").StatusCode, 200);
    EXPECT_EQ(SendReward("P1", "pxh_joint_travel_card_small").StatusCode, 409);
    EXPECT_EQ(SendReward("P2", "pxh_joint_travel_card_small").StatusCode, 200) << "each player has their own";
    EXPECT_EQ(SendReward("P1", "pxh_joint_free_airliner").StatusCode, 404);
}

TEST_F(CrossEventServiceTest, ARequestWhoseTokenDoesNotMatchItsTextIsRefused) {
    const std::string body = R"({"pxh_id":"P1","pxh_server":"production","reward_id":"pxh_joint_travel_card_large"})";
    // Same method and reward as the body sent, but for another player.
    const std::string forged = R"({"pxh_id":"P9","pxh_server":"production","reward_id":"pxh_joint_travel_card_large"})";
    const struct {
        const char* name;
        std::optional<std::string> token;
    } cases[] = {
        {"none", ""},
        {"another body's", TokenOf(forged)},
        {"made with another key",
         "&encryption=" +
             EscapeUrl(ToBase64(AesEncrypt(body, std::string(32, 'K'), ServiceSettings::Get().CrossEventVector))
                           .substr(0, 100))},
    };
    for (const auto& [name, token] : cases) EXPECT_EQ(Send("sendRewardToFL", body, "", token).StatusCode, 403) << name;
    // A refused request must not use up the reward. Had one done so, the answer here would be 409.
    EXPECT_EQ(Send("sendRewardToFL", body).StatusCode, 200) << "none of them was taken";
    // Without a body it is the query that is signed, and a token made from other text is refused
    // there as well.
    EXPECT_EQ(Send("collectRewardPXH", std::nullopt, "&pxh_id=P1&pxh_server=production", TokenOf("x")).StatusCode, 403);
    // The reward was taken just above, yet the answer is 500 and not 409, so the requested error
    // comes first. The token still fits, because it covers the body and not the added query.
    EXPECT_EQ(Send("sendRewardToFL", body, "&error=true").StatusCode, 500) << "a failure it was asked for";
}

TEST_F(CrossEventServiceTest, ItAnswersAsItIsToldTo) {
    // A condition can be set for one method or for the whole service.
    LocalService::SetCondition("crossevent/sendRewardToFL", ServiceCondition::Offline);
    EXPECT_EQ(SendReward("P1", "pxh_joint_travel_card_small").Result, WebRequestResult::ConnectionError);
    LocalService::SetCondition("crossevent", ServiceCondition::Fail);
    EXPECT_EQ(Collect("P1").StatusCode, 503);
    // Setting the whole service to Ok also lifts the Offline set for the single method, as the
    // next request shows.
    LocalService::SetCondition("crossevent", ServiceCondition::Ok);
    EXPECT_EQ(SendReward("P1", "pxh_joint_travel_card_small").StatusCode, 200) << "the failed ones took nothing";
}

}  // namespace
}  // namespace paxhaven
