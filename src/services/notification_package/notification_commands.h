#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/terminal/command.h"

namespace paxhaven {

/// Schedules a test notification, with a delay, a channel and tags if given.
class LocalNotificationCommand final : public Command, public IAutoCompleteProvider {
    REFLECTED(LocalNotificationCommand, Command);

public:
    static constexpr char DelayArgument[] = "delay", ChannelArgument[] = "channelId", TagArgument[] = "tag";

    struct Arguments {
        int Delay = 0;
        std::string Channel;
        std::vector<std::string> Tags;
    };
    /// Name, then value, in pairs. None when a name is unknown or its value does not fit it.
    static std::optional<Arguments> ParseArguments(CommandArguments arguments, int defaultDelay);
    static std::string Body(const Arguments& arguments);

    std::string Help() const override;
    void Process(CommandArguments arguments) override;
    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;
    int AutoCompleteResultLimit() const override { return 4; }
    int AutoCompleteTriggerLength() const override { return 0; }

private:
    int _defaultDelayInSeconds = 60;
};

/// Shows the notification permission, or asks for it.
class LocalNotificationPermissionCommand final : public Command, public IAutoCompleteProvider {
    REFLECTED(LocalNotificationPermissionCommand, Command);

public:
    static constexpr char RequestOption[] = "request";

    std::string Help() const override;
    void Process(CommandArguments arguments) override;
    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;
    int AutoCompleteResultLimit() const override { return 1; }
    int AutoCompleteTriggerLength() const override { return 0; }
};

}  // namespace paxhaven
