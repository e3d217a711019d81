/*
 * Tests how notifications pass between the game and the desktop, and the file that keeps the
 * pending ones. The fixture puts one initialized manager into the scene; tests queue notifications
 * through it, then take the focus away or give it back, since that is when the queue moves to the
 * notification center and returns. The serializer is tested apart from the manager, on files in
 * the temporary folder, down to its bytes and to a writer killed at work.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/core/json.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "platform/notifications/notification_center.h"
#include "services/notification_package/default_serializer.h"
#include "services/notification_package/desktop_notifications_platform.h"
#include "services/notification_package/mobile_notifications_manager.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class NotificationPackage : public EngineTest {
protected:
    NotificationPackage() {
        // The component comes first, because Manager() dereferences the instance that it provides.
        // The object itself is ready by then, as members are made before the constructor's body
        // runs.
        object->AddComponent<MobileNotificationsManager>();
        Manager().Initialize({MobileNotificationChannel::Make("airport", "Your airport", "")});
        RunFrames(1);
    }

    static MobileNotificationsManager& Manager() { return *MobileNotificationsManager::Instance(); }
    static INotificationCenter& Center() { return INotificationCenter::Instance(); }
    static std::filesystem::path File() { return DataFolder::Path() / "notifications.bin"; }

    /// Without an id, the manager makes one of the time.
    static Ptr<IMobileNotification> Schedule(const std::string& title, double minutes, bool keep = false,
                                             std::optional<int> id = std::nullopt) {
        NotificationBuilder builder = MobileNotification::Builder(title, "body", WallClock::Now().AddMinutes(minutes));
        // The title doubles as the tag, so a test can tell from the payload alone which
        // notification it holds.
        builder.AddTag(title);
        if (id) builder.SetId(*id);
        if (keep) builder.EnsureDisplayWhileInBackground();
        return builder.BuildAndSchedule();
    }

    static std::vector<std::string> Titles(const std::vector<CenterNotification>& notifications) {
        std::vector<std::string> titles;
        for (const auto& each : notifications) titles.push_back(each.Title);
        return titles;
    }

    Ref<SceneObject> object = SceneObject::Create("Notifications");
};

TEST_F(NotificationPackage, AQueuedNotificationReachesTheDesktopOnlyWhenTheGameGoesAway) {
    Schedule("soon", 0.5, false, 1);
    Schedule("kept", 30, true, 2);
    Schedule("dropped", 30, false, 3);
    // 0.01 minutes are 0.6 seconds, so this one falls due within the two seconds run below, while
    // the nearest other waits for 30.
    const auto expiring = Schedule("expiring", 0.01);
    int expired = 0;
    Manager().LocalNotificationExpired().Subscribe([&](const auto&) { ++expired; }).AddTo(object.Get());
    EXPECT_TRUE(Center().Scheduled().empty()) << "in front, they wait";
    EXPECT_GE(*expiring->Id(), 0) << "a queued notification gets an id";
    RunFor(TimeSpan::FromSeconds(2));
    EXPECT_EQ(expired, 1);

    Engine::SetFocus(false);
    std::vector<std::string> scheduled = Titles(Center().Scheduled());
    // The center's order is not part of the check, so the titles are sorted first. The expired one
    // is missing from them.
    std::ranges::sort(scheduled);
    EXPECT_THAT(scheduled, testing::ElementsAre("dropped", "kept", "soon"));
    EXPECT_EQ(Center().Scheduled()[0].Number, 0) << "no badges while one has the desktop's initial number";
    // A minute passes the half minute of the first notification but not the thirty of the other
    // two.
    RunFor(TimeSpan::FromMinutes(1));
    EXPECT_THAT(Titles(Center().Shown()), testing::ElementsAre("soon")) << "shown when due, while away";

    // Back in front: what was scheduled is cancelled, and only what asked to survive is queued again.
    Engine::SetFocus(true);
    EXPECT_TRUE(Center().Scheduled().empty());
    // One was shown and one did not ask to be kept, which leaves one of three. Its tag shows that
    // the payload came back with it.
    ASSERT_EQ(Manager().PendingNotifications().size(), 1U);
    EXPECT_EQ(Manager().PendingNotifications()[0]->Notification->Title(), "kept");
    EXPECT_EQ(Manager().PendingNotifications()[0]->Notification->PayloadData()->Tags(),
              std::vector<std::string>{"kept"});
}

TEST_F(NotificationPackage, AClickOnAShownNotificationBringsTheGameForwardAndIsItsLastIntent) {
    const auto notification = Schedule("fuel", 1);
    Engine::SetFocus(false);
    RunFor(TimeSpan::FromMinutes(2));
    ASSERT_EQ(Center().Shown().size(), 1U);
    std::vector<std::string> intents;
    // The last intent can be null, and the filter keeps the handler from reading a payload that is
    // not there.
    Observable<Ptr<IMobileNotification>>(Manager().LastIntent())
        .Where([](const auto& intent) { return intent != nullptr; })
        .Subscribe([&](const auto& intent) { intents.push_back(intent->PayloadData()->Tags().at(0)); })
        .AddTo(object.Get());

    Center().Click(*notification->Id());
    EXPECT_TRUE(Engine::HasFocus());
    EXPECT_THAT(intents, testing::ElementsAre("fuel"));
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    EXPECT_THAT(intents, testing::ElementsAre("fuel")) << "the same notification is not reported twice";
}

TEST_F(NotificationPackage, TheBuilderDescribesTheNotificationAndTheManagerRefusesMisuse) {
    const auto notification = MobileNotification::Builder("Title", "Body", WallClock::Now().AddHours(1))
                                  .SetId(18)
                                  .SetSmallIcon("small")
                                  .SetLargeIcon("large")
                                  .AddTag("ConstructionFinished")
                                  .BigTextStyle()
                                  .Build();
    EXPECT_EQ(notification->Id(), 18);
    EXPECT_EQ(notification->Channel(), "airport") << "the default channel";
    EXPECT_EQ(notification->Group(), "airport");
    EXPECT_TRUE(notification->BigTextStyle());
    EXPECT_THAT(notification->PayloadData()->UniqueNotificationId(), testing::MatchesRegex("[0-9a-f-]{36}"));
    notification->SetBigPicture("");
    EXPECT_TRUE(notification->BigTextStyle()) << "an empty picture leaves the big text";
    // The badge number may be cleared, the delivery time may not.
    notification->SetBadgeNumber(std::nullopt);
    EXPECT_EQ(notification->BadgeNumber(), std::nullopt);
    EXPECT_THROW(notification->SetDeliveryTime(std::nullopt), std::invalid_argument);

    EXPECT_THROW(Manager().Initialize({}), std::logic_error);
    // Blank text gives nothing and logs nothing: the one error expected below is that of the
    // malformed text. Null lists read as empty ones.
    EXPECT_EQ(PayloadUtils::TryParse(" "), std::nullopt);
    EXPECT_EQ(PayloadUtils::TryParse("{\"UniqueNotificationId\":\"a\",\"Tags\":null,\"CustomData\":null}")->Tags(),
              std::vector<std::string>{});
    EXPECT_EQ(PayloadUtils::TryParse("not json"), std::nullopt);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("NotificationPayload cannot be parse")));
}

TEST_F(NotificationPackage, ThePendingFileKeepsEveryFieldAndRefusesATruncatedOne) {
    DefaultSerializer serializer(TempFolder() / "pending.bin");
    serializer.Serialize({});
    // A zero byte and a four-byte count, which is zero for an empty list.
    EXPECT_EQ(ReadFile(TempFolder() / "pending.bin"), std::string(5, '\0'));

    DesktopNotificationsPlatform platform({MobileNotificationChannel::Make("airport", "Your airport", "")});
    const auto written = platform.CreateNotification();
    written->SetId(-7);
    // Above 127 bytes, so that the length no longer fits into one byte of seven bits.
    written->SetTitle(std::string(200, 'T'));
    written->SetBody("Bodé");
    written->SetGroup("group");
    written->SetBadgeNumber(3);
    written->SetDeliveryTime(DateTime(2026, 3, 2, 12, 0, 0, DateTimeKind::Local));
    written->SetSmallIcon("small");
    written->SetShouldAutoCancel(true);
    written->SetPayloadData(NotificationPayload("id", std::vector<std::string>{"A", "B"}, "data"));
    written->SetBigTextStyle(true);
    written->SetCustomTimestamp(DateTime(2026, 3, 1));
    serializer.Serialize({Make<PendingNotification>(written)});
    const std::string bytes = ReadFile(TempFolder() / "pending.bin");
    EXPECT_EQ(bytes.substr(0, 5), std::string("\0\1\0\0\0", 5));
    // Lengths are written seven bits at a time, the lowest first, with the high bit set while more
    // follow: 200 is 72 + 128, so 0x48 becomes 0xC8 and a 1 follows.
    EXPECT_EQ(bytes.substr(10, 2), "\xC8\x01") << "a title of 200 bytes has a two-byte length";

    const auto read = serializer.Deserialize(platform);
    ASSERT_TRUE(read && read->size() == 1);
    const IMobileNotification& back = *read->front();
    EXPECT_EQ(back.Id(), -7);
    EXPECT_EQ(back.Title(), written->Title());
    EXPECT_EQ(back.Body(), "Bodé");
    EXPECT_EQ(back.Channel(), "airport");
    EXPECT_EQ(back.Group(), "group");
    EXPECT_EQ(back.BadgeNumber(), 3);
    EXPECT_EQ(back.DeliveryTime()->Ticks(), written->DeliveryTime()->Ticks());
    EXPECT_EQ(back.SmallIcon(), "small");
    EXPECT_EQ(back.PayloadData(), written->PayloadData());
    EXPECT_TRUE(back.BigTextStyle());
    EXPECT_EQ(back.CustomTimestamp()->Ticks(), DateTime(2026, 3, 1).Ticks());
    EXPECT_FALSE(back.Scheduled());

    // Three bytes short, the last field ends early, and the whole file is refused instead of
    // giving a partial notification.
    WriteFileAtomically(TempFolder() / "pending.bin", bytes.substr(0, bytes.size() - 3));
    EXPECT_THROW(serializer.Deserialize(platform), IoError);
    // Counts and lengths are held against what the file holds.
    WriteFileAtomically(TempFolder() / "pending.bin", std::string("\0\xFF\xFF\xFF\x7F", 5));
    // The count read here is 2,147,483,647, with no byte behind it.
    EXPECT_THROW(serializer.Deserialize(platform), IoError);
    // One notification whose five length bytes set all 32 bits, with only 20 bytes behind them.
    WriteFileAtomically(TempFolder() / "pending.bin",
                        std::string("\0\1\0\0\0\0\xFF\xFF\xFF\xFF\x0F", 11) + std::string(20, '\0'));
    EXPECT_THROW(serializer.Deserialize(platform), IoError);
    // The count decides where reading ends, so bytes after the last notification are ignored.
    WriteFileAtomically(TempFolder() / "pending.bin", bytes + "trailing");
    EXPECT_EQ(serializer.Deserialize(platform)->size(), 1U);
    EXPECT_EQ(DefaultSerializer(TempFolder() / "none.bin").Deserialize(platform), std::nullopt);
}

TEST_F(NotificationPackage, AKillWhileThePendingFileIsWrittenLeavesTheListOfOneDepartureWhole) {
    const std::filesystem::path file = TempFolder() / "pending.bin";
    DefaultSerializer serializer(file);
    DesktopNotificationsPlatform platform({MobileNotificationChannel::Make("airport", "Your airport", "")});
    std::vector<Ptr<PendingNotification>> many;
    // The titles alone make 40 * 4000 = 160,000 bytes, against the five bytes of an empty list.
    for (int i = 0; i < 40; ++i) {
        const auto notification = platform.CreateNotification();
        notification->SetTitle(std::string(4000, 'T'));
        many.push_back(Make<PendingNotification>(notification));
    }
    // The file must exist before the first child starts: one killed before its first write would
    // otherwise leave none, and reading would give no list.
    serializer.Serialize({});
    std::minstd_rand moments(2026);
    for (int run = 0; run < 30; ++run) {
        const int moment = std::uniform_int_distribution(300, 20'000)(moments);
        SCOPED_TRACE(fmt::format("run {}, killed after {} us", run, moment));
        const pid_t child = fork();
        if (child == 0) {
            // The game goes away again and again, with a long list and an empty one in turn.
            try {
                for (bool full = true;; full = !full) serializer.Serialize(full ? many : decltype(many){});
            } catch (...) {
            }
            // _exit skips the exit handlers and the buffered output that the child copied from the
            // test program.
            _exit(1);
        }
        // A failed fork gives -1, and kill(-1) would signal every process that this one may
        // signal.
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment));
        kill(child, SIGKILL);
        // The child must be gone before the file is read; waiting also clears away its process
        // entry.
        waitpid(child, nullptr, 0);

        std::optional<std::vector<Ptr<IMobileNotification>>> read;
        ASSERT_NO_THROW(read = serializer.Deserialize(platform));
        ASSERT_TRUE(read);
        // Either the empty list or all 40; a number in between would mean a half-written file.
        EXPECT_TRUE(read->empty() || read->size() == many.size()) << read->size();
    }
}

}  // namespace
}  // namespace paxhaven
