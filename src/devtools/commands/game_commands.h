#pragma once

#include "devtools/terminal/command.h"

namespace paxhaven {

class FLCurrencyRewardInfo;
class Livery;
class NotificationBadgeTreeElement;

/// Completes livery objectives, or adds to their progress; their rewards are left to collect.
class LiveryObjectiveCommand final : public CompletingCommand {
    REFLECTED(LiveryObjectiveCommand, CompletingCommand);

public:
    static constexpr char ListOption[] = "list";

    std::string Help() const override;
    void Process(CommandArguments arguments) override;
    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;

private:
    /// How many it completed; nothing when there is no such livery.
    std::optional<int> CompleteLivery(std::string_view liveryId) const;
    void CompleteObjective(std::string_view liveryId, std::string_view objectiveId, const std::string* amount) const;
    void List(const std::string* liveryId) const;
};

/// Sets the badges of its trees to seen, or makes them all count again.
class NotificationBadgeCommand final : public CompletingCommand {
    REFLECTED(NotificationBadgeCommand, CompletingCommand);

public:
    static constexpr char ClearOption[] = "clear";
    static constexpr char ResetOption[] = "reset";

    std::string Help() const override;
    void Process(CommandArguments arguments) override;
    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;

private:
    std::vector<Ref<NotificationBadgeTreeElement>> _elements;
};

/// Fetches the shop's offers again.
class ShopCommands final : public CompletingCommand {
    REFLECTED(ShopCommands, CompletingCommand);

public:
    static constexpr char GetOffersOption[] = "get_offers";

    std::string Help() const override;
    void Process(CommandArguments arguments) override;
    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;
};

/// Drives the joint event with the other game's accounts.
class CrossEventCommands final : public CompletingCommand {
    REFLECTED(CrossEventCommands, CompletingCommand);

public:
    static constexpr char RegisterOption[] = "register";
    static constexpr char UnregisterOption[] = "unregister";
    static constexpr char CollectRewardsOption[] = "collect_rewards";
    static constexpr char SendRewardOption[] = "send_reward";
    static constexpr char FLPlayerIdArgument[] = "#FLPlayerId";
    static constexpr char FLRewardIdArgument[] = "#FLRewardId";
    static constexpr char ErrorArgument[] = "simulate_error";
    /// The other game's server of a player registered by hand.
    static constexpr int FLPlayerServer = 1;

    std::string Help() const override;
    void Process(CommandArguments arguments) override;
    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;

private:
    bool IsStringSearchExactlyMatching(std::string_view search) const;
    void GetFLRewardSuggestions(std::string_view search, std::vector<std::string>& results) const;

    std::vector<Ref<FLCurrencyRewardInfo>> _flCurrencyRewards;
};

/// Collects every airline-pass reward that waits.
class AirlinePassRewardCollectCommand final : public Command {
    REFLECTED(AirlinePassRewardCollectCommand, Command);

public:
    std::string Help() const override { return "Collect airline pass rewards ready to be collected."; }
    void Process(CommandArguments arguments) override;
};

}  // namespace paxhaven
