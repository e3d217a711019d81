/*
 * Two terminal commands for trying out local notifications: one schedules a test notification, the
 * other shows the permission or asks for it. Both reach the MobileNotificationsManager singleton
 * at the moment they run and keep no reference to it between calls. For scheduling, the words
 * typed are parsed into Arguments, turned into a body text, and handed to a NotificationBuilder
 * that builds and schedules in one step. Autocompletion reads the same argument names and the
 * manager's channels, and changes nothing but the results list.
 */
#include "services/notification_package/notification_commands.h"

#include <algorithm>

#include <fmt/format.h>
#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/locale/parse.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/text/strings.h"
#include "services/notification_package/mobile_notifications_manager.h"
#include "services/notification_package/notification_logs.h"

namespace paxhaven {

REFLECT(LocalNotificationCommand, _defaultDelayInSeconds);
REFLECT(LocalNotificationPermissionCommand);

namespace {

constexpr auto& kLog = orvane::Logs::Notification;

// Logs the error itself when there is no manager, so a caller that gets null can just return.
MobileNotificationsManager* Manager() {
    const Ref<MobileNotificationsManager>& manager = MobileNotificationsManager::Instance();
    if (!manager) kLog.Error().Write("<b>MobileNotificationsManager.Instance</b> is not available.");
    return manager.Get();
}

}  // namespace

// No arguments at all gives the default delay, no channel and no tags. A repeated delay or channel
// replaces the earlier one, while tags add up: "tag a delay 5 tag b" gives Delay 5 and Tags {a,
// b}.
std::optional<LocalNotificationCommand::Arguments> LocalNotificationCommand::ParseArguments(CommandArguments arguments,
                                                                                            int defaultDelay) {
    Arguments parsed{defaultDelay, {}, {}};
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        // A name left without a value at the end reads as an empty string, which every branch
        // below rejects, so "delay 5 tag" fails as a whole.
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
        if (name == DelayArgument) {
            const std::optional<int> delay = ParseInt(value);
            if (value.empty() || !delay) return std::nullopt;
            parsed.Delay = *delay;
        } else if (name == ChannelArgument) {
            if (value.empty()) return std::nullopt;
            parsed.Channel = value;
        } else if (name == TagArgument) {
            if (value.empty()) return std::nullopt;
            parsed.Tags.push_back(value);
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

// Channel "news" with tags a and b gives: Notification test with ChannelId:"news" tag:[a b].
// Without them the quotes and brackets stay empty.
std::string LocalNotificationCommand::Body(const Arguments& arguments) {
    return fmt::format("Notification test with ChannelId:\"{}\" tag:[{}]", arguments.Channel,
                       Join(arguments.Tags, " "));
}

std::string LocalNotificationCommand::Help() const {
    return fmt::format(
        "Simple command to test schedule a notification.\n{0} [<args>]\n\n{1}\n\\#Test a basic notification with "
        "default values (schedule in {2}).\n\n{3} {4} [delay] {5} [channel_id] {6} [tag] ({7} [otherTag] ...)\n\\#Test "
        "a basic notification specifying its channel id, tag and delay in second.\n",
        Name(), Name(), _defaultDelayInSeconds, Name(), DelayArgument, ChannelArgument, TagArgument, TagArgument);
}

void LocalNotificationCommand::Process(CommandArguments arguments) {
    if (!Manager()) return;
    const std::optional<Arguments> parsed = ParseArguments(arguments, _defaultDelayInSeconds);
    // Any parse failure prints the usage text and schedules nothing.
    if (!parsed) return kLog.Warning().Write(Help());
    const std::string body = Body(*parsed);
    NotificationBuilder builder("TestNotification", body, WallClock::Now() + TimeSpan::FromSeconds(parsed->Delay));
    builder.BigTextStyle().EnsureDisplayWhileInBackground();
    // The parser refuses an empty channel value, so empty here means that none was given and the
    // builder keeps its own setting.
    if (!parsed->Channel.empty()) builder.SetChannelId(parsed->Channel);
    for (const std::string& tag : parsed->Tags) builder.AddTag(tag);
    builder.BuildAndSchedule();
    kLog.Write("Notification scheduled in {} seconds with body:\n {}.", parsed->Delay, body);
}

bool LocalNotificationCommand::TryGetAutoCompleteResult(CommandArguments arguments,
                                                        std::vector<std::string>& results) const {
    // Asks for the instance directly instead of through Manager(), so that completing a word logs
    // no error when there is no manager.
    const MobileNotificationsManager* manager = MobileNotificationsManager::Instance().Get();
    if (!manager) return false;
    const std::string search = arguments.empty() ? std::string() : arguments.back();
    const std::string previous = arguments.size() < 2 ? std::string() : arguments[arguments.size() - 2];
    const auto& channels = manager->Channels();
    // A last word that is exactly a channel id skips the channel list and the early return, and is
    // matched against the argument names instead.
    const bool isChannel =
        std::ranges::any_of(channels, [&](const MobileNotificationChannel& channel) { return channel.Id == search; });
    const std::vector<std::string> names{DelayArgument, ChannelArgument, TagArgument};
    if (!isChannel) {
        if (search == ChannelArgument || previous == ChannelArgument) {
            // Right after the name itself there is no text to filter by, so the first channels are
            // listed as they come.
            const std::string text = search == ChannelArgument ? std::string() : search;
            const std::string lower = ToLowerAscii(text);
            for (const MobileNotificationChannel& channel : channels) {
                // Same limit as AutoCompleteResultLimit; entries already in results count towards
                // it.
                if (results.size() >= 4) break;
                if (text.empty() || channel.Id.starts_with(text) || Contains(channel.Id, text) ||
                    Contains(ToLowerAscii(channel.Name), lower) || Strings::IsSimilar(channel.Id, text, 0.7F) ||
                    Strings::IsSimilar(channel.Name, text, 0.5F))
                    results.push_back(channel.Id);
            }
            return !results.empty();
        }
        // The last word is a complete argument name or the value of one, such as the 30 in "delay
        // 30", which has no suggestions.
        if (std::ranges::find(names, search) != names.end() || std::ranges::find(names, previous) != names.end())
            return false;
    }
    for (const std::string& name : names) {
        // Delay and channel are offered once, but a tag may be repeated. With "delay", "30" and an
        // empty last word, channelId and tag are offered.
        if (name != TagArgument && std::ranges::find(arguments, name) != arguments.end()) continue;
        if (results.size() >= 4) break;
        // The lowercase comparison lets "id" find channelId, which the case-sensitive one misses.
        if (search.empty() || name.starts_with(search) || Contains(name, search) ||
            Contains(ToLowerAscii(name), search) || Strings::IsSimilar(name, search, 0.5F))
            results.push_back(name);
    }
    return !results.empty();
}

std::string LocalNotificationPermissionCommand::Help() const {
    return "Display current notification permission or request the permission to be granted.\n" + Name() +
           " <option>\n\n" + Name() + "\n\\#Display the current permission granted for notifications.\n\n" + Name() +
           " request\n\\#Request the notification permission to be granted if it hasn't been granted yet.\n";
}

// No argument shows the status and a lone "request" asks for permission; other input is ignored
// without a message.
void LocalNotificationPermissionCommand::Process(CommandArguments arguments) {
    MobileNotificationsManager* manager = Manager();
    if (!manager) return;
    if (arguments.empty()) {
        return kLog.Write("Current notification permission \"{}\"", ToString(manager->PermissionStatus().Value()));
    }
    if (arguments.size() != 1 || arguments.front() != RequestOption) return;
    // Pending and denied both go on to a new request; a granted permission stops here.
    if (manager->PermissionStatus().Value() == NotificationsPermissionStatus::Granted)
        return kLog.Warning().Write("Notification permission already granted");
    kLog.Write("Requesting permission...");
    manager->RequestPermission();
}

// Offers the option for any single word that is not yet exactly "request", whether or not it
// resembles it.
bool LocalNotificationPermissionCommand::TryGetAutoCompleteResult(CommandArguments arguments,
                                                                  std::vector<std::string>& results) const {
    if (arguments.empty() || (arguments.size() == 1 && arguments.front() != RequestOption)) {
        results.emplace_back(RequestOption);
        return true;
    }
    return false;
}

}  // namespace paxhaven
