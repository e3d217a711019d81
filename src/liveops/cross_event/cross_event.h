#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/io/web_request.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"
#include "foundation/core/behaviour_singleton.h"

// The joint event with the studio's other game. A player who plays both links the accounts by opening this game from a
// link of the other one; rewards then travel both ways through the joint event's service.

namespace paxhaven {

class Airline;
class FLCurrencyRewardInfo;

struct CrossEventConstants {
    static constexpr std::string_view Server = "production";
    /// After these answers a send is not tried again.
    static constexpr int FLRewardAlreadyClaimedError = 409;
    static constexpr int FLRewardNotExistingError = 404;
    static constexpr std::string_view FLIdParameter = "fl_id";
    static constexpr std::string_view FLServerParameter = "fl_server";
    static constexpr std::string_view PXHIdParameter = "pxh_id";
    static constexpr std::string_view PXHServerParameter = "pxh_server";
};

/// This game's account.
struct CrossEventTarmaciaData {
    REFLECTED(CrossEventTarmaciaData);

    CrossEventTarmaciaData();
    bool operator==(const CrossEventTarmaciaData&) const = default;

    std::string _tarmaciaPlayerId;
    std::string _tarmaciaServer;
};

/// Both accounts, to link them.
struct CrossEventPlayer final : CrossEventTarmaciaData {
    REFLECTED(CrossEventPlayer, CrossEventTarmaciaData);

    bool operator==(const CrossEventPlayer&) const = default;

    std::int64_t _flotaniPlayerId = 0;
    int _flotaniServer = 0;
};

/// A reward of this game for the other one, by the other game's id.
struct CrossEventFlotaniReward final : CrossEventTarmaciaData {
    REFLECTED(CrossEventFlotaniReward, CrossEventTarmaciaData);

    bool operator==(const CrossEventFlotaniReward&) const = default;
    const std::string& RewardId() const { return _rewardId; }

    std::string _rewardId;
};

/// What the other game's player earned for this one.
struct CrossEventRewards {
    REFLECTED(CrossEventRewards);

    bool operator==(const CrossEventRewards&) const = default;
    std::string ToString() const;

    int AirlineXp = 0;
    /// By the name of a currency type.
    OrderedMap<std::string, int> Currencies;
};

/// The four requests of the service, each signed with a token that it can check.
class CrossEventRequests {
public:
    static constexpr std::string_view CollectRewardMethodValue = "collectRewardPXH";
    static constexpr std::string_view MethodArgument = "method=";
    static constexpr std::string_view TarmaciaIdArgument = "&pxh_id=";
    static constexpr std::string_view TarmaciaServerArgument = "&pxh_server=";
    static constexpr std::string_view EncryptionArgument = "&encryption=";
    static constexpr std::string_view ErrorArgument = "&error=true";

    static HttpRequest Register(const CrossEventPlayer& player, bool simulateError);
    static HttpRequest Unregister(const CrossEventTarmaciaData& player);
    static HttpRequest Collect(const std::string& playerId);
    static HttpRequest SendReward(const CrossEventFlotaniReward& reward, bool simulateError);

    /// "&encryption=" and the first 100 characters of the Base64 form of the text encrypted with the shared key,
    /// escaped for a URL.
    static std::string GetEncryption(std::string_view plaintext);
};

/// The rewards for the other game whose sending is still to be confirmed. They are kept on the device, apart from the
/// save, until the service has taken them or said that it never will.
class CrossEventUtils {
public:
    static constexpr std::string_view CrossEventRewardsPlayerPref = "cross_event_rewards";

    /// None when nothing was ever stored.
    static std::optional<std::vector<CrossEventFlotaniReward>> GetNotYetValidatedRewards();
    static void AddNotYetValidatedRewardIfNeeded(const std::string& rewardId);
    static void RemoveValidatedReward(const std::string& rewardId);
    static void ResetNotYetValidatedRewards();
};

/// Starts the joint event's requests and publishes what the other game gave.
class CrossEventRequester final : public BehaviourSingleton<CrossEventRequester> {
    REFLECTED(CrossEventRequester, BehaviourSingleton);

public:
    /// Links the accounts when the last link that reached the game names the other game's player.
    void Register(bool simulateError = false);
    /// Links this player with the other game's player `flPlayerId` of the server `flServer`.
    void Register(int flPlayerId, int flServer, bool simulateError = false);
    void Unregister();
    void CollectRewards();
    void SendFlotaniReward(const FLCurrencyRewardInfo& reward, bool simulateError = false);
    /// Keeps the reward until the service has answered it for good, so that a quit before the answer loses nothing.
    void SendFlotaniReward(const std::string& rewardId, bool simulateError = false);
    /// Sends again every reward still waiting for its answer.
    void RetryNotYetValidatedRewards();

    ReadOnlyReactiveProperty<Ptr<CrossEventRewards>> RewardsCollected() const { return _rewardsCollected; }

private:
    void ManageSendRewardError(const std::string& rewardId, const std::exception_ptr& error);

    ReactiveProperty<Ptr<CrossEventRewards>> _rewardsCollected;
};

/// Hands each collected reward to OnRewardReceived, the present one first.
class CrossEventRewardListener : public Behaviour {
    REFLECTED(CrossEventRewardListener, Behaviour);

protected:
    void OnStart() override;
    virtual void OnRewardReceived(const CrossEventRewards& rewards) = 0;
};

/// Grants what the other game gave: the joint event's airline pass experience, then the currencies.
class CrossEventRewardsCollector final : public CrossEventRewardListener {
    REFLECTED(CrossEventRewardsCollector, CrossEventRewardListener);

    void OnRewardReceived(const CrossEventRewards& rewards) override;

    Ref<Airline> _crossEventAirline;
};

}  // namespace paxhaven
