/*
 * Checks how a flat list of names and values becomes the settings of a test notification, and the
 * text that is built from them.
 */
#include <gtest/gtest.h>

#include "services/notification_package/notification_commands.h"

namespace paxhaven {
namespace {

TEST(NotificationCommand, ReadsItsArgumentsInPairsAndRefusesWhatDoesNotFit) {
    const std::vector<std::string> tagged{"delay", "10", "tag", "a", "tag", "b"};
    const auto parsed = LocalNotificationCommand::ParseArguments(tagged, 60);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Delay, 10);
    EXPECT_EQ(parsed->Tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(LocalNotificationCommand::Body(*parsed), "Notification test with ChannelId:\"\" tag:[a b]");

    // An empty list is valid: the delay falls back to the second argument.
    const auto defaults = LocalNotificationCommand::ParseArguments({}, 60);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->Delay, 60);
    EXPECT_EQ(LocalNotificationCommand::Body(*defaults), "Notification test with ChannelId:\"\" tag:[]");

    // A delay that is no number, two names without a value, an unknown name and an empty tag.
    const std::vector<std::vector<std::string>> refused{
        {"delay", "ten"}, {"delay"}, {"colour", "red"}, {"channelId"}, {"tag", ""}};
    for (const std::vector<std::string>& arguments : refused)
        EXPECT_FALSE(LocalNotificationCommand::ParseArguments(arguments, 60)) << arguments.front();
}

}  // namespace
}  // namespace paxhaven
