/*
 * Links the player's account with the cross-event service, collects the rewards granted there and
 * reports earned rewards back. CrossEventRequests builds each address with its token, and
 * CrossEventRequester sends it through WebRequestUtils and handles the answer. A reward to report
 * is first stored by CrossEventUtils in Preferences and leaves that list on success or final
 * refusal, so RetryNotYetValidatedRewards() can send whatever remains. Collected rewards travel
 * through _rewardsCollected to the listeners, and CrossEventRewardsCollector adds them to the
 * player's airline and currencies.
 */
#include "liveops/cross_event/cross_event.h"

#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/startup/in_game_loading.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/preferences.h"
#include "engine/locale/format.h"
#include "foundation/failures/custom_exception.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/web_request_utils.h"
#include "platform/service_settings.h"
#include "services/backend/backend_manager.h"
#include "services/links/application_link_manager.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

// The keys are the names used in the JSON sent to the service, so they must stay as they are even
// if a field is renamed.
REFLECT(CrossEventTarmaciaData, KEY(_tarmaciaPlayerId, "pxh_id"), KEY(_tarmaciaServer, "pxh_server"));
REFLECT(CrossEventPlayer, KEY(_flotaniPlayerId, "fl_id"), KEY(_flotaniServer, "fl_server"));
// This key is used twice, in the request and in the list kept in Preferences. Changing it would
// also make rewards stored earlier unreadable.
REFLECT(CrossEventFlotaniReward, KEY(_rewardId, "reward_id"));
REFLECT(CrossEventRewards, KEY(AirlineXp, "airline_xp"), KEY(Currencies, "currencies"));
REFLECT(CrossEventRequester);
REFLECT(CrossEventRewardListener);
REFLECT(CrossEventRewardsCollector, OPTIONAL(_crossEventAirline));

namespace {

using Requests = CrossEventRequests;

// Counted in Base64 characters before URL escaping, so the escaped token in the address can be
// longer.
constexpr std::size_t kTokenLength = 100;

// Joins the pieces as they are. Any separator between arguments has to come from the argument
// constants.
std::string AddressOf(std::string_view method) {
    return fmt::format("{}?{}{}", ServiceSettings::Get().CrossEventEndpoint, Requests::MethodArgument, method);
}

/// A POST whose token signs exactly the body it carries.
template <class Record>
HttpRequest Post(std::string_view method, const Record& record, bool simulateError) {
    // Turned into text once and used for both the token and the request, so the two cannot differ.
    const std::string body = ToJson(record);
    std::string url = AddressOf(method) + CrossEventRequests::GetEncryption(body);
    if (simulateError) url += Requests::ErrorArgument;
    return {std::move(url), body, {"Content-Type: application/json"}};
}

/// A decimal integer that fits in 32 bits, and nothing else.
std::optional<int> ReadLinkNumber(const std::map<std::string, std::string>& parameters, std::string_view name) {
    const auto found = parameters.find(std::string(name));
    if (found == parameters.end() || found->second.empty()) return std::nullopt;
    std::string_view digits = found->second;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    // Checked by hand because std::stoll alone would accept leading spaces, a plus sign and
    // trailing text: "12ab" would pass as 12. A lone "-" has no digits left and is refused too.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    try {
        const long long value = std::stoll(found->second);
        // 2147483647 passes and 2147483648 does not. Numbers too long even for long long end in
        // the catch below, with the same result.
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int>(value);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// Without a MicroMessageUI the message is dropped, so nothing may depend on the player having seen
// it.
void ShowMessage(std::string_view key, bool error = false) {
    if (const Ref<MicroMessageUI> message = MicroMessageUI::Instance())
        message->DisplayMessage(LocalizedString::FromKey(std::string(key)).ToString(), error);
}

// An exception_ptr can only be examined by throwing it again. Failures other than a web request,
// such as an answer that cannot be parsed, have no status and give nullopt.
std::optional<std::int64_t> StatusOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const EngineWebRequestException& failure) {
        return failure.StatusCode;
    } catch (...) {
        return std::nullopt;
    }
}

// Covers thrown values that are not a std::exception as well, so the error handlers always have
// something to log.
std::string TextOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown failure";
    }
}

// Replaces the whole stored list, so callers have to read it, change it and hand all of it back.
void WriteRewards(const std::vector<CrossEventFlotaniReward>& rewards) {
    Preferences::SetString(CrossEventUtils::CrossEventRewardsPlayerPref, ToJson(rewards));
}

}  // namespace

// Takes the backend id as it is at this moment. Create the object when the request is made rather
// than keeping one from before the id was known.
CrossEventTarmaciaData::CrossEventTarmaciaData()
    : _tarmaciaPlayerId(BackendManager::PlayerBackendId().Value()), _tarmaciaServer(CrossEventConstants::Server) {}

// For the log. With 50 experience and two currencies it reads: CrossEventRewards { AirlineXp = 50,
// Currencies = [gold, 100] , [gems, 5] }.
std::string CrossEventRewards::ToString() const {
    std::vector<std::string> pairs;
    for (const auto& [currency, amount] : Currencies) pairs.push_back(fmt::format("[{}, {}]", currency, amount));
    return fmt::format("CrossEventRewards {{ AirlineXp = {}, Currencies = {} }}", AirlineXp, Join(pairs, " , "));
}

HttpRequest CrossEventRequests::Register(const CrossEventPlayer& player, bool simulateError) {
    return Post("register", player, simulateError);
}

HttpRequest CrossEventRequests::Unregister(const CrossEventTarmaciaData& player) {
    return Post("unregister", player, false);
}

// Has no body, so the token is made from the query itself. The query is built once and used for
// both, and the token's own argument comes after it and is not part of what is encrypted.
HttpRequest CrossEventRequests::Collect(const std::string& playerId) {
    const std::string query =
        fmt::format("{}{}{}{}{}{}", Requests::MethodArgument, CollectRewardMethodValue, Requests::TarmaciaIdArgument,
                    playerId, Requests::TarmaciaServerArgument, CrossEventConstants::Server);
    return {fmt::format("{}?{}{}", ServiceSettings::Get().CrossEventEndpoint, query, GetEncryption(query)),
            std::nullopt,
            {}};
}

HttpRequest CrossEventRequests::SendReward(const CrossEventFlotaniReward& reward, bool simulateError) {
    return Post("sendRewardToFL", reward, simulateError);
}

// Encrypts the text, writes it as Base64 and keeps the first kTokenLength characters; a shorter
// result is kept whole. Cutting before escaping matters, as a cut afterwards could split a
// sequence such as %2B.
std::string CrossEventRequests::GetEncryption(std::string_view plaintext) {
    const ServiceSettings& settings = ServiceSettings::Get();
    const std::string cipher =
        ToBase64(AesEncrypt(plaintext, settings.CrossEventRequestKey, settings.CrossEventVector));
    return std::string(Requests::EncryptionArgument) + EscapeUrl(std::string_view(cipher).substr(0, kTokenLength));
}

// Nothing stored and unreadable text both give nullopt, the latter with an error in the log. A
// list that was emptied comes back as an empty vector instead.
std::optional<std::vector<CrossEventFlotaniReward>> CrossEventUtils::GetNotYetValidatedRewards() {
    const std::string stored = Preferences::GetString(CrossEventRewardsPlayerPref);
    if (IsBlank(stored)) return std::nullopt;
    try {
        return FromJson<std::vector<CrossEventFlotaniReward>>(stored);
    } catch (const std::exception& error) {
        Logs::WebRequest.Error().Write("{} cannot be read: {}", CrossEventRewardsPlayerPref, error.what());
        return std::nullopt;
    }
}

// Keeps each id in the list at most once, so it can be called again for a reward that is already
// waiting. A missing or unreadable list counts as empty and is replaced by the write.
void CrossEventUtils::AddNotYetValidatedRewardIfNeeded(const std::string& rewardId) {
    std::vector<CrossEventFlotaniReward> rewards =
        GetNotYetValidatedRewards().value_or(std::vector<CrossEventFlotaniReward>{});
    if (std::ranges::any_of(rewards, [&](const auto& reward) { return reward.RewardId() == rewardId; })) return;
    CrossEventFlotaniReward reward;
    reward._rewardId = rewardId;
    rewards.push_back(std::move(reward));
    WriteRewards(rewards);
}

// Writes only if something was taken off, so an unknown id leaves the preferences untouched.
void CrossEventUtils::RemoveValidatedReward(const std::string& rewardId) {
    std::optional<std::vector<CrossEventFlotaniReward>> rewards = GetNotYetValidatedRewards();
    if (!rewards) return;
    if (std::erase_if(*rewards, [&](const auto& reward) { return reward.RewardId() == rewardId; }) > 0)
        WriteRewards(*rewards);
}

// Stores an empty list rather than deleting the entry.
void CrossEventUtils::ResetNotYetValidatedRewards() {
    WriteRewards({});
}

// Registers the player named by the latest deep link. Without a link manager, a link or its
// parameters it does nothing and logs nothing.
void CrossEventRequester::Register(bool simulateError) {
    const Ref<ApplicationLinkManager> links = ApplicationLinkManager::Instance();
    const auto& link = links ? links->LatestDeepLinkDataReceived() : std::nullopt;
    if (!link || link->Parameters.empty()) return;
    const std::optional<int> id = ReadLinkNumber(link->Parameters, CrossEventConstants::FLIdParameter);
    const std::optional<int> server = ReadLinkNumber(link->Parameters, CrossEventConstants::FLServerParameter);
    // Both numbers are needed. Zero is a valid number here; only a missing or malformed one stops
    // the registration.
    if (!id || !server) return;
    Register(*id, *server, simulateError);
}

// The request leaves at once. AddTo(this) ties only the handling of the answer to this object, not
// the sending.
void CrossEventRequester::Register(int flPlayerId, int flServer, bool simulateError) {
    CrossEventPlayer player;
    player._flotaniPlayerId = flPlayerId;
    player._flotaniServer = flServer;
    WebRequestUtils::SendRequestObservable(CrossEventRequests::Register(player, simulateError))
        .Subscribe(
            [](const std::string&) {
                Logs::WebRequest.Write("Player registered");
                ShowMessage("Event/CrossEvent/AccountLinkSuccessful");
            },
            [](const std::exception_ptr& error) { Logs::WebRequest.Error().Write(TextOf(error)); })
        .AddTo(this);
}

// Identifies the player by the backend id, unlike Register(), which sends the numbers from the
// link.
void CrossEventRequester::Unregister() {
    WebRequestUtils::SendRequestObservable(CrossEventRequests::Unregister(CrossEventTarmaciaData()))
        .Subscribe([](const std::string&) { Logs::WebRequest.Write("Player unregistered"); },
                   [](const std::exception_ptr& error) { Logs::WebRequest.Error().Write(TextOf(error)); })
        .AddTo(this);
}

void CrossEventRequester::CollectRewards() {
    // Parsing happens inside the stream, so an answer that is not valid JSON reaches the error
    // handler below and _rewardsCollected keeps its value.
    WebRequestUtils::SendRequestObservable(CrossEventRequests::Collect(BackendManager::PlayerBackendId().Value()))
        .Select([](const std::string& body) { return Make<CrossEventRewards>(FromJson<CrossEventRewards>(body)); })
        .Subscribe(
            [this](const Ptr<CrossEventRewards>& rewards) {
                Logs::WebRequest.Write("Rewards retrieved: " + rewards->ToString());
                _rewardsCollected.SetValue(rewards);
            },
            [](const std::exception_ptr& error) { Logs::WebRequest.Error().Write(TextOf(error)); })
        .AddTo(this);
}

// The amount and currency appear only in the log. The service is sent nothing but the reward's id.
void CrossEventRequester::SendFlotaniReward(const FLCurrencyRewardInfo& reward, bool simulateError) {
    Logs::WebRequest.Write("Sending {}: {} {}", reward.FLRewardId(), ToText(reward.Amount(), "N0"),
                           reward.GetCurrencyInfo() ? reward.GetCurrencyInfo()->Id() : std::string());
    SendFlotaniReward(reward.FLRewardId(), simulateError);
}

// Serves new rewards and retries alike. For a retry the id is already stored, so storing it again
// changes nothing.
void CrossEventRequester::SendFlotaniReward(const std::string& rewardId, bool simulateError) {
    // Stored before the request leaves: a game that quits before the answer sends it again at its next start.
    CrossEventUtils::AddNotYetValidatedRewardIfNeeded(rewardId);
    CrossEventFlotaniReward reward;
    reward._rewardId = rewardId;
    // Shown before sending; each of the two handlers hides it first, whatever the outcome.
    InGameLoading::Show(InGameLoadingIds::CrossEventRequest);
    WebRequestUtils::SendRequestObservable(CrossEventRequests::SendReward(reward, simulateError))
        .Subscribe(
            [rewardId](const std::string&) {
                InGameLoading::Hide(InGameLoadingIds::CrossEventRequest);
                // Only an answer without failure takes the reward off the list. Removing it
                // earlier would lose it if the request failed.
                CrossEventUtils::RemoveValidatedReward(rewardId);
                Logs::WebRequest.Write("Reward sent to the server");
                ShowMessage("Event/CrossEvent/RewardSentToFL/Success");
            },
            [this, rewardId](const std::exception_ptr& error) {
                InGameLoading::Hide(InGameLoadingIds::CrossEventRequest);
                ManageSendRewardError(rewardId, error);
            })
        .AddTo(this);
}

// Separates final refusals from failures worth another try. A failure without a status equals
// neither constant, so its reward is kept.
void CrossEventRequester::ManageSendRewardError(const std::string& rewardId, const std::exception_ptr& error) {
    Logs::WebRequest.Error().Write(TextOf(error));
    const std::optional<std::int64_t> status = StatusOf(error);
    if (status == CrossEventConstants::FLRewardAlreadyClaimedError ||
        status == CrossEventConstants::FLRewardNotExistingError) {
        // The service will never take it: it is forgotten.
        CrossEventUtils::RemoveValidatedReward(rewardId);
        return;
    }
    // Usually the reward is still in the list and this does nothing. It puts the reward back if
    // the list was reset while the request was under way.
    CrossEventUtils::AddNotYetValidatedRewardIfNeeded(rewardId);
    ShowMessage("Event/CrossEvent/RewardSentToFL/Errror", true);
}

// Sends one request for each stored reward without waiting for the one before. The loop runs over
// its own copy, so answers that rewrite the stored list do not disturb it.
void CrossEventRequester::RetryNotYetValidatedRewards() {
    // The list stays as it is while the answers come: each one takes its own reward off.
    const auto rewards = CrossEventUtils::GetNotYetValidatedRewards();
    if (!rewards) return;
    for (const CrossEventFlotaniReward& reward : *rewards) SendFlotaniReward(reward.RewardId());
}

// The requester is looked up once, so it must exist by the time this starts; otherwise this
// listener never hears of rewards.
void CrossEventRewardListener::OnStart() {
    const Ref<CrossEventRequester> requester = CrossEventRequester::Instance();
    if (!requester) return;
    requester->RewardsCollected()
        .NotNull()
        .Subscribe([this](const Ptr<CrossEventRewards>& rewards) { OnRewardReceived(*rewards); })
        .AddTo(this);
}

// Experience needs both an airline manager and an airline set in the content, and is skipped
// without them. The currencies are added either way.
void CrossEventRewardsCollector::OnRewardReceived(const CrossEventRewards& rewards) {
    if (const Ref<PlayerAirlineManager> airlines = PlayerAirlineManager::Instance(); airlines && _crossEventAirline)
        airlines->UpdateAirlinePassExperience(*_crossEventAirline, rewards.AirlineXp);
    for (const auto& [currency, amount] : rewards.Currencies) CurrencyManager::TryAddAmount(currency, amount);
}

}  // namespace paxhaven
