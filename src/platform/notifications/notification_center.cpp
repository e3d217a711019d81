/*
 * Keeps a schedule of notifications and shows those that fall due on the desktop over D-Bus, or in
 * the log when that fails. Frames take due entries off the schedule; after the first send on the
 * real clock a watch thread does so too, and takes over the calls to the bus. Both work on one
 * locked state, which ties the server's ids to the notifications' own, so that a click can be
 * traced back. A click sets the last intent and asks for the foreground, and subscribers hear of
 * due notifications on the main thread.
 */
#include "platform/notifications/notification_center.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/input/desktop.h"
#include "engine/reactive/subject.h"
#include "engine/tasks/threads.h"

namespace paxhaven {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// The longest wait for one reply of the server, and so the longest that a single notification
// holds up the thread that shows it.
constexpr int kReplyMilliseconds = 1000;
// The longest sleep of the watch. While no frames run, a notification may appear about this much
// late.
constexpr auto kWatchPeriod = std::chrono::seconds(1);

/// Log listeners may touch the game, so lines written on the watch reach the log on the main thread.
void Note(std::string line) {
    if (MainThread::IsCurrent()) return Log::Info(line);
    MainThread::Post([line = std::move(line)] { Log::Info(line); });
}

/// The body may hold markup for some servers: the game's texts are shown as they are.
std::string EscapeMarkup(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        // One pass over the source text, so an ampersand that was added for another character is
        // not escaped again.
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

/// The connection to the session bus, opened at the first notification to show. Without one, or without a server on
/// it, notifications are logged.
class SessionBus {
public:
    ~SessionBus() {
        // libdbus requires a private connection to be closed before its last reference is dropped.
        if (_connection) {
            dbus_connection_close(_connection);
            dbus_connection_unref(_connection);
        }
    }

    /// The server's id of the notification, or none when it could not be shown.
    std::optional<std::uint32_t> Notify(const CenterNotification& notification, NotificationImportance importance) {
        if (!Connect()) return std::nullopt;
        DBusMessage* call = dbus_message_new_method_call(kService, kPath, kService, "Notify");
        if (!call) return std::nullopt;
        const std::string appName = "Paxhaven";
        const std::string body = EscapeMarkup(notification.Text);
        // libdbus takes the address of a char pointer for a string, hence the array. The body
        // needs its own variable, as the pointer has to stay valid until it is appended.
        const char* texts[] = {appName.c_str(), notification.SmallIcon.c_str(), notification.Title.c_str(),
                               body.c_str()};
        // Zero replaces nothing, so a notification sent again under the same id appears beside the
        // earlier one.
        const dbus_uint32_t replaces = 0;
        // -1 leaves it to the server how long the notification stays on the screen.
        const dbus_int32_t expires = -1;
        DBusMessageIter arguments;
        dbus_message_iter_init_append(call, &arguments);
        // The protocol fixes the order and types of the arguments: application, replaced id, icon,
        // title, body, actions, hints, expiry. The server would refuse a call with another
        // signature.
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &texts[0]);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &texts[1]);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &texts[2]);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &texts[3]);

        // The default action is a click on the notification itself.
        DBusMessageIter actions;
        // Actions are a flat list of key and label pairs. TakeClicks looks for the same key, so
        // the two must change together.
        const char* action[] = {"default", "Open"};
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions);
        for (const char*& each : action) dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &each);
        dbus_message_iter_close_container(&arguments, &actions);

        // Hints map a text to a variant, which takes four levels of iterators. Each container is
        // closed before its parent is appended to again.
        DBusMessageIter hints, entry, variant;
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
        dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        const char* urgencyKey = "urgency";
        // Importance up to Low becomes urgency 0, and anything above it 1. The critical level, 2,
        // is not used, as servers tend to keep such notifications on the screen until dismissed.
        const unsigned char urgency = importance <= NotificationImportance::Low ? 0 : 1;
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &urgencyKey);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "y", &variant);
        dbus_message_iter_append_basic(&variant, DBUS_TYPE_BYTE, &urgency);
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&hints, &entry);
        dbus_message_iter_close_container(&arguments, &hints);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &expires);

        DBusError error;
        dbus_error_init(&error);
        // Blocks until the reply or the timeout, so the lock of Shared must not be held here.
        // Signals that arrive meanwhile stay queued for TakeClicks.
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(_connection, call, kReplyMilliseconds, &error);
        dbus_message_unref(call);
        if (!reply) {
            Note(fmt::format("No desktop notification service: {}", error.message ? error.message : "?"));
            dbus_error_free(&error);
            return std::nullopt;
        }
        dbus_uint32_t id = 0;
        // A reply that does not begin with an unsigned number gives no id, and Show then treats
        // the notification as not shown.
        const bool read = dbus_message_get_args(reply, &error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_message_unref(reply);
        dbus_error_free(&error);
        return read ? std::optional<std::uint32_t>(id) : std::nullopt;
    }

    void Close(std::uint32_t serverId) {
        // Without a connection nothing has been shown, so none is opened just to close something.
        if (!_connection) return;
        DBusMessage* call = dbus_message_new_method_call(kService, kPath, kService, "CloseNotification");
        if (!call) return;
        dbus_message_append_args(call, DBUS_TYPE_UINT32, &serverId, DBUS_TYPE_INVALID);
        // No reply is waited for. The flush pushes the call out now; without it the call could
        // stay in the outgoing queue until the connection is next used.
        dbus_connection_send(_connection, call, nullptr);
        dbus_connection_flush(_connection);
        dbus_message_unref(call);
    }

    /// The server's ids of the notifications clicked since the last call.
    std::vector<std::uint32_t> TakeClicks() {
        std::vector<std::uint32_t> clicked;
        // With a timeout of zero this takes in what has already arrived and returns at once. False
        // means that the connection is gone.
        if (!_connection || !dbus_connection_read_write(_connection, 0)) return clicked;
        while (DBusMessage* message = dbus_connection_pop_message(_connection)) {
            dbus_uint32_t id = 0;
            const char* key = nullptr;
            // The key is read only after the arguments were unpacked, as it is null until then.
            // The id may belong to another program's notification; Record passes over ids it does
            // not know.
            if (dbus_message_is_signal(message, kService, "ActionInvoked") &&
                dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &key,
                                      DBUS_TYPE_INVALID) &&
                std::string_view(key) == "default") {
                clicked.push_back(id);
            }
            dbus_message_unref(message);
        }
        return clicked;
    }

private:
    bool Connect() {
        if (_connection) return true;
        // A failed attempt is final for this object: the reason is noted once, and later calls
        // return here without trying again.
        if (_failed) return false;
        // Without a session there is no bus to join, and none is started for the game.
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        std::error_code ignored;
        // An empty address counts as unset. The socket named "bus" in the runtime folder is then
        // enough to go on.
        if ((!address || !*address) &&
            (!runtime || !std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored))) {
            _failed = true;
            Note("No session bus for desktop notifications: they are written to the log");
            return false;
        }
        DBusError error;
        dbus_error_init(&error);
        // Private, so that closing it in the destructor cannot cut off other code in the process
        // that uses the shared connection.
        _connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        if (!_connection) {
            _failed = true;
            Note(fmt::format("No session bus for desktop notifications: {}", error.message ? error.message : "?"));
            dbus_error_free(&error);
            return false;
        }
        // Connections from dbus_bus_get_private end the process on a disconnect by default; losing
        // the bus must not end the game.
        dbus_connection_set_exit_on_disconnect(_connection, false);
        // Broadcast signals reach only connections that have asked for them, so clicks depend on
        // this rule. With no error to fill in, the call does not wait for the bus.
        dbus_bus_add_match(_connection, "type='signal',interface='org.freedesktop.Notifications'", nullptr);
        dbus_error_free(&error);
        return true;
    }

    DBusConnection* _connection = nullptr;
    bool _failed = false;
};

/// The latest of that id.
const CenterNotification* FindLast(const std::vector<CenterNotification>& notifications, int id) {
    // Searched from the back, where TakeDue appends. The result points into the list, so the lock
    // must be held for as long as it is used.
    for (auto each = notifications.rbegin(); each != notifications.rend(); ++each) {
        if (each->Id == id) return &*each;
    }
    return nullptr;
}

/// A notification due, with the importance of its channel.
struct Due {
    CenterNotification notification;
    NotificationImportance importance;
};

/// What the main thread and the watch share, under one lock. The bus is outside it: a call to the bus may wait for its
/// reply, so it is made unlocked, by the main thread until the watch starts and by the watch alone from then on.
struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::vector<NotificationChannelInfo> channels;
    // The schedule stays sorted by fire time, which Send relies on to insert.
    std::vector<CenterNotification> scheduled, shown;
    // From the server's id to the notification's own. Several server ids may lead to one
    // notification id when it was shown more than once.
    std::map<std::uint32_t, int> byServerId;
    std::optional<CenterNotification> lastIntent;
    /// What the main thread leaves to the watch: notifications to show, and server ids to close.
    std::vector<Due> toShow;
    std::vector<std::uint32_t> toClose;
    SessionBus bus;

    // A channel that was not registered counts as Default. Reads the channels, so the lock must be
    // held.
    NotificationImportance ImportanceOf(const std::string& channel) const {
        const auto found = std::ranges::find(channels, channel, &NotificationChannelInfo::Id);
        return found == channels.end() ? NotificationImportance::Default : found->Importance;
    }

    /// Takes what is due off the schedule and counts it as shown. Locked.
    std::vector<Due> TakeDue(DateTime now) {
        std::vector<Due> due;
        // A fire time equal to now is due. Taking an entry off and reporting it happen under one
        // lock, so a frame and the watch cannot both show the same one.
        std::erase_if(scheduled, [&](const CenterNotification& each) {
            if (each.FireTime > now) return false;
            due.push_back({each, ImportanceOf(each.Channel)});
            shown.push_back(each);
            return true;
        });
        return due;
    }

    /// Puts them on the desktop, or in the log without a server. Unlocked: the bus may wait.
    std::vector<std::pair<std::uint32_t, int>> Show(const std::vector<Due>& due) {
        std::vector<std::pair<std::uint32_t, int>> serverIds;
        for (const Due& each : due) {
            const CenterNotification& notification = each.notification;
            // Only what the server accepted gets a pair. A logged notification has no server id,
            // so no click on the bus can lead to it.
            if (const auto serverId = bus.Notify(notification, each.importance))
                serverIds.emplace_back(*serverId, notification.Id);
            else
                Note(fmt::format("Notification {} on \"{}\": {} - {}", notification.Id, notification.Channel,
                                 notification.Title, notification.Text));
        }
        return serverIds;
    }

    /// Notes which server ids stand for which notifications, and takes the clicks heard on the bus. Locked. True
    /// when one was clicked.
    bool Record(const std::vector<std::pair<std::uint32_t, int>>& serverIds, const std::vector<std::uint32_t>& clicks) {
        // New ids are entered before the clicks are looked up, so a click on something shown in
        // this same round is found.
        for (const auto& [serverId, id] : serverIds) byServerId[serverId] = id;
        bool clicked = false;
        for (const std::uint32_t serverId : clicks) {
            const auto found = byServerId.find(serverId);
            // Ids of other programs end here, and so do those whose notification was cancelled in
            // the meantime.
            if (found == byServerId.end()) continue;
            const CenterNotification* notification = FindLast(shown, found->second);
            if (!notification) continue;
            // Later clicks overwrite earlier ones: with two in one round, the second becomes the
            // intent.
            lastIntent = *notification;
            clicked = true;
        }
        return clicked;
    }
};

// Works in two modes, told apart by whether the watch is joinable. Before it starts, Tick takes,
// shows and announces what is due and reads the clicks; afterwards Tick hands the showing over and
// leaves the clicks to the watch.
class DesktopNotificationCenter final : public INotificationCenter {
public:
    DesktopNotificationCenter() {
        _frames = Scheduler::EveryFrames(1, FramePhase::Update, [this] { Tick(); });
    }

    ~DesktopNotificationCenter() override {
        {
            // Set under the lock, so the watch cannot miss it between its test and its wait. The
            // join below can still take a while, as the watch first finishes the bus calls it has
            // begun.
            const std::scoped_lock lock(_shared->mutex);
            _shared->stopping = true;
        }
        _shared->wake.notify_all();
        if (_watch.joinable()) _watch.join();
    }

    void RegisterChannelGroup(const NotificationChannelGroupInfo& /*group*/) override {
        // The desktop shows no groups: a channel keeps its group's id only.
    }

    void RegisterChannel(const NotificationChannelInfo& channel) override {
        const std::scoped_lock lock(_shared->mutex);
        // Registering an id again replaces the channel and moves it to the end of the list.
        std::erase_if(_shared->channels, [&](const auto& each) { return each.Id == channel.Id; });
        _shared->channels.push_back(channel);
    }

    std::vector<NotificationChannelInfo> Channels() const override {
        const std::scoped_lock lock(_shared->mutex);
        return _shared->channels;
    }

    int Send(const CenterNotification& notification, std::optional<int> id) override {
        StartWatch();
        const std::scoped_lock lock(_shared->mutex);
        CenterNotification sent = notification;
        // A given id is used as it is and does not move the counter; sends without one get 1, 2, 3
        // and so on. Whatever is still scheduled under the same id is replaced.
        sent.Id = id ? *id : _nextId++;
        std::erase_if(_shared->scheduled, [&](const auto& each) { return each.Id == sent.Id; });
        // Equal times keep the order of sending: among fire times 10, 20, 20, a new 20 goes last
        // and a 15 goes to index 1.
        const auto later =
            std::ranges::upper_bound(_shared->scheduled, sent.FireTime, {}, &CenterNotification::FireTime);
        _shared->scheduled.insert(later, sent);
        // Wakes a sleeping watch, so that something due already need not wait for the rest of the
        // period.
        _shared->wake.notify_all();
        return sent.Id;
    }

    void CancelScheduled(int id) override {
        const std::scoped_lock lock(_shared->mutex);
        std::erase_if(_shared->scheduled, [&](const auto& each) { return each.Id == id; });
    }

    void CancelDisplayed(int id) override {
        // Collected under the lock and closed after its release, because Close may lock the same
        // mutex, which a thread must not lock twice. With the entries gone, a late click on one is
        // ignored.
        std::vector<std::uint32_t> serverIds;
        {
            const std::scoped_lock lock(_shared->mutex);
            for (const auto& [serverId, ours] : _shared->byServerId) {
                if (ours == id) serverIds.push_back(serverId);
            }
            std::erase_if(_shared->byServerId, [&](const auto& each) { return each.second == id; });
        }
        Close(serverIds);
    }

    void CancelAllScheduled() override {
        const std::scoped_lock lock(_shared->mutex);
        _shared->scheduled.clear();
    }

    void CancelAllDisplayed() override {
        std::vector<std::uint32_t> serverIds;
        {
            const std::scoped_lock lock(_shared->mutex);
            for (const auto& [serverId, ours] : _shared->byServerId) serverIds.push_back(serverId);
            _shared->byServerId.clear();
        }
        Close(serverIds);
    }

    std::vector<CenterNotification> Scheduled() const override {
        const std::scoped_lock lock(_shared->mutex);
        return _shared->scheduled;
    }

    // A history of what has fallen due, including what went to the log. Cancelling a displayed
    // notification does not remove it from here.
    std::vector<CenterNotification> Shown() const override {
        const std::scoped_lock lock(_shared->mutex);
        return _shared->shown;
    }

    std::optional<CenterNotification> LastIntent() const override {
        const std::scoped_lock lock(_shared->mutex);
        return _shared->lastIntent;
    }

    void Click(int id) override {
        {
            const std::scoped_lock lock(_shared->mutex);
            // Looks up the notification's own id, not the server's, so it also works for one that
            // was only logged. An id that has not been shown changes nothing and leaves the window
            // alone.
            const CenterNotification* found = FindLast(_shared->shown, id);
            if (!found) return;
            _shared->lastIntent = *found;
        }
        RequestForeground();
    }

    Observable<CenterNotification> Received() override { return _received; }

    bool IsPermitted() const override { return true; }

private:
    void Tick() {
        std::vector<Due> due;
        {
            const std::scoped_lock lock(_shared->mutex);
            due = _shared->TakeDue(WallClock::Now());
            // With the watch running only the showing is handed over, since the bus is the watch's
            // from then on. Subscribers are still told below, in this frame.
            if (_watch.joinable() && !due.empty()) {
                _shared->toShow.insert(_shared->toShow.end(), due.begin(), due.end());
                _shared->wake.notify_all();
            }
        }
        if (!_watch.joinable()) {
            // Runs between two locked sections, so a slow server holds up this frame but not the
            // lock.
            const auto serverIds = _shared->Show(due);
            const auto clicks = _shared->bus.TakeClicks();
            bool clicked = false;
            {
                const std::scoped_lock lock(_shared->mutex);
                clicked = _shared->Record(serverIds, clicks);
            }
            if (clicked) RequestForeground();
        }
        // Called without the lock, as a subscriber may well send or cancel in turn, and those
        // methods lock the same mutex.
        for (const Due& each : due) _received.OnNext(each.notification);
    }

    /// Closes them on the desktop: here until the watch starts, then on the watch.
    void Close(const std::vector<std::uint32_t>& serverIds) {
        if (serverIds.empty()) return;
        if (!_watch.joinable()) {
            for (const std::uint32_t serverId : serverIds) _shared->bus.Close(serverId);
            return;
        }
        const std::scoped_lock lock(_shared->mutex);
        _shared->toClose.insert(_shared->toClose.end(), serverIds.begin(), serverIds.end());
        _shared->wake.notify_all();
    }

    /// On the real clock a minimised game runs no frames; a watch shows what falls due meanwhile, and hears the
    /// clicks that bring it back. From its start it alone speaks to the bus, and never while it holds the lock.
    void StartWatch() {
        // Asked at each send, so a center first used on a simulated clock gets its watch with the
        // first send on the real one. Until then everything follows the frames.
        if (_watch.joinable() || WallClock::IsSimulated()) return;
        // The thread holds its own share of the state and does not capture the center.
        _watch = std::thread([shared = _shared] {
            std::unique_lock lock(shared->mutex);
            while (!shared->stopping) {
                // Releases the lock while asleep. A round handles whatever it finds, so it does
                // not matter what woke it. A wake sent while the watch is busy with the bus is not
                // kept; the end of the period then picks up that work.
                shared->wake.wait_for(lock, kWatchPeriod);
                if (shared->stopping) break;
                const std::vector<Due> due = shared->TakeDue(WallClock::Now());
                // Taken and emptied in one locked step, so what the main thread adds during the
                // bus calls stays for the next round.
                std::vector<Due> toShow = std::exchange(shared->toShow, {});
                const std::vector<std::uint32_t> toClose = std::exchange(shared->toClose, {});
                lock.unlock();

                for (const std::uint32_t serverId : toClose) shared->bus.Close(serverId);
                toShow.insert(toShow.end(), due.begin(), due.end());
                const auto serverIds = shared->Show(toShow);
                const auto clicks = shared->bus.TakeClicks();
                lock.lock();
                const bool clicked = shared->Record(serverIds, clicks);
                lock.unlock();

                if (clicked) RequestForeground();
                // Only what this round took off the schedule is announced. Tick has already told
                // subscribers of the ones it left in toShow, and they would hear of them twice.
                if (!due.empty()) {
                    std::vector<CenterNotification> received;
                    for (const Due& each : due) received.push_back(each.notification);
                    // Posted as copies, because the subject's subscribers belong to the main
                    // thread. The center is looked up when the post runs.
                    MainThread::Post([received] {
                        auto& center = static_cast<DesktopNotificationCenter&>(INotificationCenter::Instance());
                        for (const CenterNotification& notification : received) center._received.OnNext(notification);
                    });
                }
                // The test of the loop and wait_for both need the lock held.
                lock.lock();
            }
        });
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    // Fired on the main thread, by Tick for what a frame took and by posts for what the watch
    // took.
    Subject<CenterNotification> _received;
    Subscription _frames;
    std::thread _watch;
    int _nextId = 1;
};

Static<DesktopNotificationCenter> center;

}  // namespace

INotificationCenter& INotificationCenter::Instance() {
    return *center;
}

}  // namespace paxhaven
